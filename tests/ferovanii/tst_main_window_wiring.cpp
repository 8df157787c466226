/*
 * Tests the main window's page wiring from the pages' side. Each data row shows a starting page
 * and finds the sending page in the window's page stack by index and class. It then invokes one of
 * that page's signals directly and checks the page shown, the dialogs opened, the enabled states
 * of the switched menu actions and the operator. Before a page switch the actions are set opposite
 * to the expected states, so only a real reset can pass. Each test gets a fresh fixture and
 * patient in init, and cleanup aborts any test run, returns the instrument to Ready and only then
 * drops the fixture.
 */
#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "testing/testing_form.h"

#include "instrument/instrument.h"
#include "model/mp_test_driver.h"

#include <QSignalSpy>

// The main window's wiring, seen from its pages: each request a page sends (its signal,
// emitted on the page the window holds) shows the page asked for, sets the menu actions for
// that page and passes the operator on. The pages are whatever screens the program has; only
// their names and signals are used.
class TstMainWindowWiring : public QObject
{
    Q_OBJECT

private:
    // Holds the configured practice for one test; created in init and reset last in cleanup.
    std::unique_ptr<ModelFixture> mFixture;
    // Stays -1 until init reads the added patient's id; the id is sent with every "patient"
    // argument.
    Veskar::FerovanPid mPatient = -1;

    // Returns null when there is no widget at aIndex or it is not of aClass, so a moved page fails
    // a check instead of sending from the wrong object.
    static QObject *pageAt(MainWindow &aWindow, int aIndex, const char *aClass)
    {
        QWidget *lPage = Probe::pages(aWindow)->widget(aIndex);
        return lPage && lPage->inherits(aClass) ? lPage : nullptr;
    }

    // The menu actions and the Configuration menu, whose states follow the page shown.
    static QList<QObject *> switched(MainWindow &aWindow)
    {
        // Seven entries in a fixed order (six actions, then the menu) that matches the positions
        // in expectedStates; Probe::action may give null, which the other helpers handle.
        QList<QObject *> lSwitched;
        for (const char *lName : {"actionExportResults", "actionReports", "actionConfigurationWizard",
                                  "actionView_Audit_Log", "actionEditPractice", "actionManage_Backups"})
            lSwitched << Probe::action(aWindow, lName);
        lSwitched << aWindow.findChild<QMenu *>(QStringLiteral("menuConfiguration"));
        return lSwitched;
    }

    // Their states, a word each: "on" or "off".
    static QStringList actionStates(MainWindow &aWindow)
    {
        QStringList lStates;
        for (QObject *lObject : switched(aWindow))
            lStates << (lObject && lObject->property("enabled").toBool() ? QStringLiteral("on") : QStringLiteral("off"));
        return lStates;
    }

    // Sets each of them the other way from aStates, so that only a request that sets them
    // again can give aStates.
    static void setOpposite(MainWindow &aWindow, const QStringList &aStates)
    {
        // Matches aStates by position, so aStates needs at least as many entries as the list; null
        // entries are skipped.
        const QList<QObject *> lSwitched = switched(aWindow);
        for (int i = 0; i < lSwitched.size(); ++i)
            if (lSwitched.at(i))
                lSwitched.at(i)->setProperty("enabled", aStates.at(i) != QLatin1String("on"));
    }

    // What the rule gives with an operator set: everything on the home screen, only the
    // practice and backups elsewhere.
    static QStringList expectedStates(int aPage)
    {
        if (aPage == MainWindow::HomePage)
            return QStringList{"on", "on", "on", "on", "on", "on", "on"};
        // For example, page 1 (the search) expects only actionEditPractice and
        // actionManage_Backups on, and the Configuration menu off.
        return QStringList{"off", "off", "off", "off", "on", "on", "off"};
    }

private slots:
    void initTestCase()
    {
        Veskar::MPTestDriver::setManual(true);
    }

    void init()
    {
        // A null fixture fails the test here rather than later in a page check.
        mFixture = Probe::configuredPractice(QStringLiteral("wiring"));
        QVERIFY(mFixture);
        QVERIFY(ModelFixture::addPatient(QStringLiteral("Wired")));
        Veskar::Patient lPatient;
        // getEntry must return 0 and fill lPatient, whose id is kept for the rows that pass a
        // patient.
        QCOMPARE(Veskar::Model::instance()->getEntry(lPatient), 0);
        mPatient = lPatient.pId();
    }

    void cleanup()
    {
        // This order stops any running test and waits for the driver's events before the
        // instrument is set back to Ready and the fixture dropped.
        Veskar::Model::instance()->abortMPTest();
        Veskar::MPTestDriver::waitForEvents();
        Veskar::Instrument::instance()->setState(Veskar::Instrument::Ready);
        mFixture.reset();
    }

    void eachPageRequestIsFollowed_data()
    {
        // "from" is the page shown before sending, "shown" the page expected after, and "dialogs"
        // the class names of the modal dialogs expected, in the order they open.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("pageIndex");  // the page that sends
        QTest::addColumn<QByteArray>("pageClass");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("arguments"); // "", "page N", "patient", "patient, new test"
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("dialogs");

        const QByteArray lHome("HomeScreenForm");
        const QByteArray lSearch("PatientSearchForm");
        const QByteArray lAdd("AddPatientForm");
        const QByteArray lTesting("TestingForm");
        QTest::newRow("home: test an existing patient")
            << 0 << 0 << lHome << QByteArray("signal_RequestPageSwitch") << "page 1" << 1 << QStringList{};
        QTest::newRow("home: test a new patient")
            << 0 << 0 << lHome << QByteArray("signal_AddNewPatient") << "" << 2 << QStringList{};
        // A dialog row stays on page 0, and its actions are not flipped beforehand because opening
        // the dialog leaves them as they are.
        QTest::newRow("home: view reports")
            << 0 << 0 << lHome << QByteArray("signal_ViewReports") << "" << 0 << QStringList{"ReportsDialog"};
        QTest::newRow("search: back home")
            << 1 << 1 << lSearch << QByteArray("signal_RequestPageSwitch") << "page 0" << 0 << QStringList{};
        QTest::newRow("search: edit the patient")
            << 1 << 1 << lSearch << QByteArray("signal_EditExistingPatient") << "patient" << 2 << QStringList{};
        QTest::newRow("search: add a patient")
            << 1 << 1 << lSearch << QByteArray("signal_AddNewPatient") << "" << 2 << QStringList{};
        // "patient, new test" sends mPatient and true, and the window is expected to show page 3.
        QTest::newRow("search: new test")
            << 1 << 1 << lSearch << QByteArray("signal_RequestNewTestScreen") << "patient, new test" << 3 << QStringList{};
        QTest::newRow("add patient: to the search")
            << 2 << 2 << lAdd << QByteArray("signal_RequestPageSwitch") << "page 1" << 1 << QStringList{};
        QTest::newRow("add patient: test the patient")
            << 2 << 2 << lAdd << QByteArray("signal_RequestNewTestScreen") << "patient, new test" << 3 << QStringList{};
        QTest::newRow("testing: back home")
            << 3 << 3 << lTesting << QByteArray("signal_RequestPageSwitch") << "page 0" << 0 << QStringList{};
        QTest::newRow("testing: to the search")
            << 3 << 3 << lTesting << QByteArray("signal_RequestPageSwitch") << "page 1" << 1 << QStringList{};
        QTest::newRow("testing: edit the patient")
            << 3 << 3 << lTesting << QByteArray("signal_EditExistingPatient") << "patient" << 2 << QStringList{};
    }

    void eachPageRequestIsFollowed()
    {
        QFETCH(int, from);
        QFETCH(int, pageIndex);
        QFETCH(QByteArray, pageClass);
        QFETCH(QByteArray, signal);
        QFETCH(QString, arguments);
        QFETCH(int, shown);
        QFETCH(QStringList, dialogs);

        auto lWindow = Probe::openWindow();
        QCOMPARE(lWindow->currentOperator(), QStringLiteral("Ann"));
        // The testing page can only be reached through a fresh test screen for the patient, which
        // must return 0; the other pages are shown by a plain page switch.
        if (from == MainWindow::TestingPage)
            QCOMPARE(lWindow->slot_RequestFreshTestScreen(mPatient, true), 0);
        else
            lWindow->slot_RequestPageSwitch(from);
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), from);
        QObject *lSender = pageAt(*lWindow, pageIndex, pageClass.constData());
        QVERIFY2(lSender, "the page is not where the window keeps it");

        // A page switch sets the actions again; opening a dialog leaves them.
        if (dialogs.isEmpty())
            setOpposite(*lWindow, expectedStates(shown));

        ModalBoxAnswerer lAnswerer;
        // One reject is queued per expected dialog, so each modal dialog closes and the direct
        // call below can return.
        for (int i = 0; i < dialogs.size(); ++i)
            lAnswerer.reject();
        bool lSent = false;
        if (arguments.isEmpty()) {
            // A direct call emits the signal and runs the window's slots before invokeMethod
            // returns, so the checks that follow see their effect.
            lSent = QMetaObject::invokeMethod(lSender, signal.constData(), Qt::DirectConnection);
        } else if (arguments.startsWith(QLatin1String("page "))) {
            // For example, "page 1" gives mid(5) = "1", so the page signal gets the int 1.
            lSent = QMetaObject::invokeMethod(lSender, signal.constData(), Qt::DirectConnection,
                                              Q_ARG(int, arguments.mid(5).toInt()));
        } else if (arguments == QLatin1String("patient")) {
            lSent = QMetaObject::invokeMethod(lSender, signal.constData(), Qt::DirectConnection,
                                              Q_ARG(Veskar::FerovanPid, mPatient));
        } else {
            lSent = QMetaObject::invokeMethod(lSender, signal.constData(), Qt::DirectConnection,
                                              Q_ARG(Veskar::FerovanPid, mPatient), Q_ARG(bool, true));
        }
        // invokeMethod returns false when the page has no signal with this name and these argument
        // types.
        QVERIFY2(lSent, "the page has no such signal");

        QStringList lOpened;
        for (const auto &lSeen : lAnswerer.seen())
            lOpened << lSeen.className;
        QCOMPARE(lOpened, dialogs);
        // A nonzero count means a dialog opened that the row did not plan for.
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), shown);
        QCOMPARE(actionStates(*lWindow), expectedStates(shown));
        QCOMPARE(lWindow->currentOperator(), QStringLiteral("Ann"));
    }

    // Change Operator on the home screen opens Manage Operators; a new name of the current
    // operator there reaches every place that shows or records the operator.
    void changingTheOperatorFromHomeIsHandedOn()
    {
        auto lWindow = Probe::openWindow();
        QObject *lHome = pageAt(*lWindow, MainWindow::HomePage, "HomeScreenForm");
        QVERIFY(lHome);
        // Records what the home page is told when the operator's name changes.
        QSignalSpy lHomeName(lHome, SIGNAL(signal_NameTextEdited(QString)));

        ModalBoxAnswerer lAnswerer;
        // Runs on the opened dialog: it emits the dialog's rename signal (old name, then new) and
        // rejects it, so the change arrives while the dialog is still open.
        lAnswerer.then([](QWidget *aDialog) {
            QMetaObject::invokeMethod(aDialog, "signal_CurrentOperatorNameChanged", Q_ARG(QString, QStringLiteral("Ann")),
                                      Q_ARG(QString, QStringLiteral("Bob")));
            static_cast<QDialog *>(aDialog)->reject();
        });
        QVERIFY(QMetaObject::invokeMethod(lHome, "signal_RequestManageUsers", Qt::DirectConnection));

        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().className, QStringLiteral("ManageUsersDialog"));
        // The new name must reach the window, its label, the testing form and the home page's
        // signal, and the home page and its action states must be unchanged.
        QCOMPARE(lWindow->currentOperator(), QStringLiteral("Bob"));
        QCOMPARE(Probe::labelText(*lWindow, "operatorNameLabel"), QStringLiteral("Bob"));
        QCOMPARE(Probe::page<TestingForm>(*lWindow, MainWindow::TestingPage)->operatorName, QStringLiteral("Bob"));
        QVERIFY(!lHomeName.isEmpty());
        QCOMPARE(lHomeName.last().first().toString(), QStringLiteral("Bob"));
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), int(MainWindow::HomePage));
        QCOMPARE(actionStates(*lWindow), expectedStates(MainWindow::HomePage));
    }

    // Both of the window's instrument listeners, its own and the testing screen's, are
    // registered, in that order.
    void theTestingScreenListensToTheInstrument()
    {
        QList<QObject *> lAdded;
        // The hook records each listener added while the window is being built; it is cleared
        // right after, so later listeners are not recorded.
        Veskar::Instrument::instance()->setListenerAddedHook(
            [&](Veskar::EventListener<Veskar::InstrumentStateEvent> *aListener) {
                // A listener that is not a QObject becomes null and fails the comparisons below.
                lAdded << dynamic_cast<QObject *>(aListener);
            });
        MainWindow lWindow;
        Veskar::Instrument::instance()->setListenerAddedHook(nullptr);
        QCOMPARE(lAdded.size(), 2);
        QCOMPARE(lAdded.at(0), static_cast<QObject *>(&lWindow));
        QCOMPARE(lAdded.at(1), static_cast<QObject *>(Probe::pages(lWindow)->widget(MainWindow::TestingPage)));
    }

    // The window stops a running test itself when it closes, whatever its screens did.
    void closingStopsARunningTest()
    {
        auto lWindow = Probe::openWindow();
        Veskar::Patient lFilled;
        // The patient must be set under test before startMPTest can succeed.
        QCOMPARE(Veskar::Model::instance()->setPatientUnderTest(mPatient, Veskar::EyeRight, lFilled), 0);
        QCOMPARE(Veskar::Model::instance()->startMPTest(mPatient, Veskar::EyeRight, true), 0);
        QVERIFY(Veskar::MPTestDriver::isRunning());
        // The test is started directly through the model, so only the window's own close can be
        // what stops it.
        QVERIFY(lWindow->closeUnattended());
        QVERIFY(!Veskar::MPTestDriver::isRunning());
    }
};

FV_SHELL_TEST_MAIN(TstMainWindowWiring)
#include "tst_main_window_wiring.moc"
