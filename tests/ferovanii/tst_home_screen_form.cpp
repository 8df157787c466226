/*
 * Tests the home screen form against a throwaway database from ModelFixture. It covers which of
 * its four tool buttons are enabled for a given operator and stored-patient count, how a failing
 * or missing connection during the count is handled, what clicking the existing-patient button
 * does, and which signal each button and its shortcut send. ConnectionSwap objects held in
 * unique_ptr put a failing connection or none in place, and when they are created decides which
 * count meets the failure. ModalBoxAnswerer answers the message boxes the form raises and records
 * them for checking.
 */
#include "home_screen_form.h"
#include "model_fixture.h"
#include "modal_box_answerer.h"
#include "shell_test_support.h"

#include <QSignalSpy>
#include <QToolButton>

// The home screen's buttons follow the operator and the number of stored patients.
class TstHomeScreenForm : public QObject
{
    Q_OBJECT

private:
    // Looks up a tool button on the form by its object name.
    static QToolButton *button(HomeScreenForm &aForm, const char *aName)
    {
        return aForm.findChild<QToolButton *>(QLatin1String(aName));
    }

    // Lists the enabled buttons in a fixed order, separated by spaces, so one string comparison
    // checks all four and a mismatch shows which buttons differ.
    static QString enabledButtons(HomeScreenForm &aForm)
    {
        QStringList lEnabled;
        for (const char *lName : {"enrolPatientButton", "existingPatientButton", "viewReportsButton", "changeOperatorButton"})
            if (button(aForm, lName)->isEnabled())
                lEnabled << QLatin1String(lName);
        return lEnabled.join(QLatin1Char(' '));
    }

private slots:
    void buttonsFollowOperatorAndPatients_data()
    {
        QTest::addColumn<QString>("operatorName");
        QTest::addColumn<int>("patients");
        QTest::addColumn<int>("connection"); // 0 the real one, 1 counting fails, 2 none
        QTest::addColumn<QString>("enabled");
        const QString lAll = QStringLiteral("enrolPatientButton existingPatientButton viewReportsButton changeOperatorButton");
        const QString lNoExisting = QStringLiteral("enrolPatientButton viewReportsButton changeOperatorButton");
        // Without an operator only changeOperatorButton is enabled, whatever the patient count.
        QTest::newRow("no operator") << QString() << 2 << 0 << QStringLiteral("changeOperatorButton");
        QTest::newRow("operator, no patients") << QStringLiteral("Ann") << 0 << 0 << lNoExisting;
        QTest::newRow("operator, patients") << QStringLiteral("Ann") << 2 << 0 << lAll;
        // A failed count, or no connection at all, is treated like zero patients: the
        // existing-patient button stays off and the rest are on.
        QTest::newRow("operator, count fails") << QStringLiteral("Ann") << 2 << 1 << lNoExisting;
        QTest::newRow("operator, no database") << QStringLiteral("Ann") << 2 << 2 << lNoExisting;
    }

    void buttonsFollowOperatorAndPatients()
    {
        QFETCH(QString, operatorName);
        QFETCH(int, patients);
        QFETCH(int, connection);
        QFETCH(QString, enabled);

        ModelFixture lFixture(QStringLiteral("home"));
        QVERIFY(lFixture.isReady());
        // Patients are added before the form is built, so the count made by setOperatorName sees
        // them.
        for (int i = 0; i < patients; ++i)
            QVERIFY(ModelFixture::addPatient(QStringLiteral("Patient%1").arg(i)));

        HomeScreenForm lForm{QString()};
        // Built without an operator, only the change-operator button can be used.
        QVERIFY(!button(lForm, "enrolPatientButton")->isEnabled());

        std::unique_ptr<ConnectionSwap> lSwap;
        // The connection is swapped only after the form is built, so only the count made by
        // setOperatorName meets the failing or missing connection.
        if (connection == 1)
            lSwap.reset(new ConnectionSwap(new FailingConnection(1, 1)));
        else if (connection == 2)
            lSwap.reset(new ConnectionSwap(nullptr));

        // setOperatorName must emit signal_NameTextEdited exactly once, with 'No operator' in
        // place of an empty name.
        QSignalSpy lNames(&lForm, &HomeScreenForm::signal_NameTextEdited);
        lForm.setOperatorName(operatorName);
        QCOMPARE(enabledButtons(lForm), enabled);
        QCOMPARE(lNames.count(), 1);
        QCOMPARE(lNames.first().first().toString(), operatorName.isEmpty() ? QStringLiteral("No operator") : operatorName);
    }

    void showingThePageCountsAgain()
    {
        ModelFixture lFixture(QStringLiteral("home_show"));
        QVERIFY(lFixture.isReady());
        HomeScreenForm lForm{QString()};
        lForm.setOperatorName(QStringLiteral("Ann"));
        // The operator is set while no patients are stored, so the button starts off.
        QVERIFY(!button(lForm, "existingPatientButton")->isEnabled());
        QVERIFY(ModelFixture::addPatient(QStringLiteral("Later")));
        // Showing the form counts again and picks up the patient added in the meantime.
        lForm.show();
        QVERIFY(button(lForm, "existingPatientButton")->isEnabled());
    }

    void existingPatientClick_data()
    {
        QTest::addColumn<int>("patients");
        QTest::addColumn<bool>("countFails");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("pageRequests");
        QTest::newRow("patients stored") << 1 << false << QString() << 0 << 1;
        // A count of zero at click time gives a warning box and no page switch. A failing count
        // gives a critical box instead.
        QTest::newRow("last patient gone") << 0 << false << QStringLiteral("No Existing Patients") << int(QMessageBox::Warning) << 0;
        QTest::newRow("count fails") << 1 << true << QStringLiteral("Database Error") << int(QMessageBox::Critical) << 0;
    }

    void existingPatientClick()
    {
        QFETCH(int, patients);
        QFETCH(bool, countFails);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(int, pageRequests);

        ModelFixture lFixture(QStringLiteral("home_click"));
        QVERIFY(lFixture.isReady());
        for (int i = 0; i < patients; ++i)
            QVERIFY(ModelFixture::addPatient(QStringLiteral("P%1").arg(i)));
        HomeScreenForm lForm{QString()};
        lForm.setOperatorName(QStringLiteral("Ann"));
        // Enabled by an earlier count, whatever has happened since.
        button(lForm, "existingPatientButton")->setEnabled(true);
        // The failing connection is put in place after the button is forced on, so only the count
        // made by the click fails.
        std::unique_ptr<ConnectionSwap> lSwap(countFails ? new ConnectionSwap(new FailingConnection(2, 0)) : nullptr);

        QSignalSpy lRequests(&lForm, &HomeScreenForm::signal_RequestPageSwitch);
        ModalBoxAnswerer lAnswerer;
        // The expected box is answered with Ok. When no box is expected, no answer is queued.
        if (!title.isEmpty())
            lAnswerer.pressButton(QMessageBox::Ok);
        button(lForm, "existingPatientButton")->click();

        QCOMPARE(lRequests.count(), pageRequests);
        if (pageRequests)
            QCOMPARE(lRequests.first().first().toInt(), 1);
        QCOMPARE(lAnswerer.seen().size(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty()) {
            QCOMPARE(lAnswerer.seen().first().title, title);
            QCOMPARE(int(lAnswerer.seen().first().icon), icon);
        }
        // No busy cursor may be left set on any of the three paths.
        QVERIFY(!QApplication::overrideCursor());
    }

    void buttonsAndShortcutsSendRequests_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("new patient") << "enrolPatientButton" << QKeySequence(QStringLiteral("Ctrl+Alt+F1"))
                                     << QByteArray(SIGNAL(signal_AddNewPatient()));
        QTest::newRow("reports") << "viewReportsButton" << QKeySequence(QStringLiteral("Ctrl+Alt+F3"))
                                 << QByteArray(SIGNAL(signal_ViewReports()));
        QTest::newRow("operators") << "changeOperatorButton" << QKeySequence(QStringLiteral("Ctrl+Alt+F4"))
                                   << QByteArray(SIGNAL(signal_RequestManageUsers()));
    }

    void buttonsAndShortcutsSendRequests()
    {
        QFETCH(QString, buttonName);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QByteArray, signal);

        ModelFixture lFixture(QStringLiteral("home_keys"));
        QVERIFY(lFixture.isReady());
        HomeScreenForm lForm{QString()};
        lForm.setOperatorName(QStringLiteral("Ann"));
        lForm.show();
        lForm.activateWindow();
        // A window shortcut only fires in the active window, so the slot waits for activation
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&lForm));
        // The spy is built from the SIGNAL() string in the row, because the signal differs from
        // row to row.
        QSignalSpy lSpy(&lForm, signal.constData());

        QToolButton *lButton = lForm.findChild<QToolButton *>(buttonName);
        // The shortcut is read from the button itself. After that, the click and the key sequence
        // each add one emission.
        QCOMPARE(lButton->shortcut(), shortcut);
        lButton->click();
        QCOMPARE(lSpy.count(), 1);
        QTest::keySequence(&lForm, shortcut);
        // A shortcut animates the click, which comes a moment later.
        QTRY_COMPARE(lSpy.count(), 2);
    }
};

FV_SHELL_TEST_MAIN(TstHomeScreenForm)
#include "tst_home_screen_form.moc"
