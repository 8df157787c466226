/*
 * Drives MainWindow through start-up. Each case builds a database with ModelFixture, seeds
 * operators and settings, and then constructs the window while a ModalBoxAnswerer records and
 * answers every modal box or dialog it opens. Operator choice and the backup scheduler start only
 * after construction has returned. So most cases wait with QTRY_ until the scheduler runs or an
 * operator is current before they read labels, pages, actions or settings. Settings the window
 * writes on destruction are read only after the scope that held the window has closed.
 */
#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "administration/select_user_dialog.h"
#include "backup/backup_manager.h"
#include "patients/add_patient_form.h"
#include "testing/testing_form.h"

#include "logging/log_capture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QStatusBar>
#include <QWizard>

// Start-up of the main window: database outcomes, the deferred choice of the operator, the
// configuration wizard, and what the window leaves behind when it goes.
class TstMainWindowStart : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        FvShellTest::clearSettings();
        // A stub installed by an earlier row of databaseStartOutcomes would otherwise go on
        // deciding the database result of every later case, so an empty initialiser is set first.
        MainWindow::setDatabaseInitialiser(MainWindow::DatabaseInitialiser());
    }

    void cleanup()
    {
        // Cleared again here so the stub does not outlive the last case either.
        MainWindow::setDatabaseInitialiser(MainWindow::DatabaseInitialiser());
    }

    // Each row gives the initialiser's result and whether the real model produces it or a stub
    // returns it. It also gives the title and icon of the single message box expected (an empty
    // title means none) and whether the window comes up fully enabled. Result 11 shows a box yet
    // still yields a full window, while 7 shows no box and is handled like 0.
    void databaseStartOutcomes_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("realModel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("fullWindow");
        QTest::newRow("0 ready") << 0 << true << QString() << 0 << true;
        QTest::newRow("2 cannot open") << 2 << true << QStringLiteral("Error opening the database") << int(QMessageBox::Critical) << false;
        QTest::newRow("3 import problems") << 3 << false << QStringLiteral("Error importing the database") << int(QMessageBox::Information) << false;
        QTest::newRow("4 import failed") << 4 << false << QStringLiteral("Database import error") << int(QMessageBox::Critical) << false;
        QTest::newRow("11 unsupported old database") << 11 << false << QStringLiteral("Unsupported database version found") << int(QMessageBox::Information) << true;
        QTest::newRow("7 taken as ready") << 7 << false << QString() << 0 << true;
    }

    void databaseStartOutcomes()
    {
        QFETCH(int, result);
        QFETCH(bool, realModel);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(bool, fullWindow);

        ModelFixture lFixture(QStringLiteral("start"));
        QVERIFY(lFixture.isReady());
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
        Probe::setConfigured(true);

        // PGHOST is kept so it can be put back once the window has tried to connect. Only the
        // real-model row for result 2 points it at a socket that does not exist. The stub answers
        // -1 when called with true and the row's result otherwise.
        const QByteArray lHost = qgetenv("PGHOST");
        if (realModel && result == 2)
            qputenv("PGHOST", "/nonexistent/fv-socket");
        else if (!realModel)
            MainWindow::setDatabaseInitialiser([result](bool aXp) { return aXp ? -1 : result; });

        Veskar::LogCapture lLog;
        ModalBoxAnswerer lAnswerer;
        // Ok is queued only when a box is expected, so any other box counts as unexpected and
        // fails the final check.
        if (!title.isEmpty())
            lAnswerer.pressButton(QMessageBox::Ok);
        auto *lWindow = new MainWindow;
        // Put back straight after construction so the model can be re-initialised against the real
        // database, which must return 0.
        qputenv("PGHOST", lHost);
        QCOMPARE(Veskar::Model::instance()->initialise(false), 0);

        QCOMPARE(lAnswerer.seen().size(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty()) {
            QCOMPARE(lAnswerer.seen().first().title, title);
            QCOMPARE(int(lAnswerer.seen().first().icon), icon);
            QVERIFY(lAnswerer.seen().first().text.startsWith(QStringLiteral("<p align='left'><b>")));
        }
        // The success line must be logged exactly when the result is 0, so row 7, though taken as
        // ready, logs nothing.
        QCOMPARE(lLog.contains("Successfully initialised database connections.", 5), result == 0);

        // Every one of the first four pages, the menu bar, the instrument state label, the backup
        // manager and a single database change listener exist or are enabled only in a full
        // window. Page 0 is current in both kinds of window.
        for (int lPage = 0; lPage < 4; ++lPage)
            QCOMPARE(Probe::pages(*lWindow)->widget(lPage)->isEnabled(), fullWindow);
        QCOMPARE(lWindow->menuBar()->isEnabled(), fullWindow);
        QCOMPARE(Probe::label(*lWindow, "instrumentStateLabel") != nullptr, fullWindow);
        QCOMPARE(lWindow->backups() != nullptr, fullWindow);
        QCOMPARE(Veskar::Model::instance()->databaseChangeListeners.count(Probe::databaseListener(lWindow)), size_t(fullWindow ? 1 : 0));
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), 0);

        // The deferred start chooses the only operator, only in a fully built window; it ends
        // by starting the backup scheduler. A window without its database schedules nothing:
        // a timer of ours, due after the deferred start would be (200 ms after the window was
        // built), marks the point, since due timers run in the order they fall due however
        // late the event loop gets to them.
        if (fullWindow) {
            QTRY_VERIFY(lWindow->backups()->schedulerRunning);
        } else {
            QTimer lMarker;
            lMarker.setSingleShot(true);
            QSignalSpy lPassed(&lMarker, &QTimer::timeout);
            // Waiting up to 30 s only bounds a stalled event loop, since the spy returns as soon
            // as the marker fires.
            lMarker.start(300);
            QVERIFY(lPassed.wait(30000));
        }
        QCOMPARE(lWindow->currentOperator(), fullWindow ? QStringLiteral("Ann") : QString());
        QCOMPARE(lAnswerer.unexpected(), 0);

        delete lWindow;
        // The listener list must be empty once the window is deleted, so the window unregisters
        // itself on destruction.
        QCOMPARE(Veskar::Model::instance()->databaseChangeListeners.size(), size_t(0));
    }

    void theWindowWritesItsSettingsWhenItGoes()
    {
        ModelFixture lFixture(QStringLiteral("settings"));
        QVERIFY(lFixture.isReady());
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
        Probe::setConfigured(true);
        {
            MainWindow lWindow;
            QTRY_COMPARE(lWindow.currentOperator(), QStringLiteral("Ann"));
            // The entry is removed while the window is alive, so finding it afterwards proves the
            // window writes it on destruction.
            QSettings().remove(QStringLiteral("lastsessionuser"));
        }
        QSettings lSettings;
        // init cleared the settings, so these values can only have come from the window as it
        // went.
        QCOMPARE(lSettings.value(QStringLiteral("language")).toString(), QStringLiteral("en_gb"));
        QCOMPARE(lSettings.value(QStringLiteral("useprevioususer")).toBool(), false);
        QCOMPARE(lSettings.value(QStringLiteral("lastsessionuser")).toString(), QStringLiteral("Ann"));
    }

    void operatorAtStart_data()
    {
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("inactive");
        QTest::addColumn<bool>("usePrevious");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("dialog");     // the dialog expected, or empty
        QTest::addColumn<QString>("answer");     // name chosen in the selection dialog; empty cancels
        QTest::addColumn<QString>("current");
        // With a single active operator no dialog appears, even when the flag names an inactive
        // previous operator.
        QTest::newRow("one active among inactive, flag set")
            << QStringList{"Ann"} << QStringList{"Bob", "Cy"} << true << "Bob" << "" << "" << "Ann";
        QTest::newRow("one active, flag clear") << QStringList{"Ann"} << QStringList{} << false << "" << "" << "" << "Ann";
        // Several active operators with the flag set and the previous one still active: Bob is
        // taken silently.
        QTest::newRow("several, previous active, flag set")
            << QStringList{"Ann", "Bob"} << QStringList{} << true << "Bob" << "" << "" << "Bob";
        QTest::newRow("several, previous deactivated, flag set")
            << QStringList{"Ann", "Bob"} << QStringList{"Cy"} << true << "Cy" << "SelectUserDialog" << "Bob" << "Bob";
        QTest::newRow("several, flag clear, chosen")
            << QStringList{"Ann", "Bob"} << QStringList{} << false << "Ann" << "SelectUserDialog" << "Bob" << "Bob";
        QTest::newRow("several, dialog cancelled")
            << QStringList{"Ann", "Bob"} << QStringList{} << false << "Ann" << "SelectUserDialog" << "" << "";
        // With no active operator, Manage Operators is opened instead of the selection dialog.
        QTest::newRow("only inactive operators")
            << QStringList{} << QStringList{"Ann"} << false << "" << "ManageUsersDialog" << "" << "";
    }

    void operatorAtStart()
    {
        QFETCH(QStringList, active);
        QFETCH(QStringList, inactive);
        QFETCH(bool, usePrevious);
        QFETCH(QString, previous);
        QFETCH(QString, dialog);
        QFETCH(QString, answer);
        QFETCH(QString, current);

        ModelFixture lFixture(QStringLiteral("operators"));
        QVERIFY(lFixture.isReady());
        for (const QString &lName : active)
            QVERIFY(ModelFixture::addOperator(lName, true));
        for (const QString &lName : inactive)
            QVERIFY(ModelFixture::addOperator(lName, false));
        Probe::setConfigured(true);
        QSettings().setValue(QStringLiteral("useprevioususer"), usePrevious);
        QSettings().setValue(QStringLiteral("lastsessionuser"), previous);

        ModalBoxAnswerer lAnswerer;
        QString lPreselected;
        if (dialog == QLatin1String("SelectUserDialog")) {
            // The handler records which name the combo box preselected. It then either rejects the
            // dialog or selects the answer, ticks usePreviousOperator and accepts. This is why the
            // flag is expected set whenever an answer was given.
            lAnswerer.then([&](QWidget *aDialog) {
                auto *lCombo = aDialog->findChild<QComboBox *>(QStringLiteral("comboBox"));
                lPreselected = lCombo->currentText();
                auto *lDialog = static_cast<QDialog *>(aDialog);
                if (answer.isEmpty()) {
                    lDialog->reject();
                } else {
                    lCombo->setCurrentText(answer);
                    aDialog->findChild<QCheckBox *>(QStringLiteral("usePreviousOperator"))->setChecked(true);
                    lDialog->accept();
                }
            });
        } else if (!dialog.isEmpty()) {
            // Even an accepted Manage Operators leaves no operator: none is active.
            lAnswerer.accept();
        }

        MainWindow lWindow;
        lWindow.show();
        // The scheduler starting marks the end of the deferred start. After it, the chosen
        // operator must have reached the label, the backup manager, the add-patient page (index
        // 2), the testing page (index 3) and the reports action.
        QTRY_VERIFY(lWindow.backups()->schedulerRunning);
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(lAnswerer.seen().size(), dialog.isEmpty() ? 0 : 1);
        if (!dialog.isEmpty())
            QCOMPARE(lAnswerer.seen().first().className, dialog);
        QCOMPARE(lWindow.currentOperator(), current);
        QCOMPARE(Probe::labelText(lWindow, "operatorNameLabel"), current.isEmpty() ? QStringLiteral("No Operator") : current);
        QCOMPARE(lWindow.backups()->operatorName, current);
        QCOMPARE(Probe::page<AddPatientForm>(lWindow, 2)->currentOperatorName(), current);
        QCOMPARE(Probe::page<TestingForm>(lWindow, 3)->operatorName, current);
        QCOMPARE(Probe::action(lWindow, "actionReports")->isEnabled(), !current.isEmpty());
        if (dialog == QLatin1String("SelectUserDialog")) {
            // The previous run's operator is offered first, when still active.
            QCOMPARE(lPreselected, active.contains(previous) ? previous : active.first());
            QCOMPARE(QSettings().value(QStringLiteral("useprevioususer")).toBool(), usePrevious || !answer.isEmpty());
        }
    }

    // No operator is added and setConfigured is not called, so the database starts empty and the
    // configuration wizard is due.
    void anEmptyDatabaseGetsTheDefaultOperatorAndTheWizard()
    {
        ModelFixture lFixture(QStringLiteral("first_run"));
        QVERIFY(lFixture.isReady());
        // Kept on the heap and deleted only after the first window's scope has closed, before the
        // second start creates its own answerer.
        auto *lAnswerer = new ModalBoxAnswerer;
        bool lPaused = false;
        lAnswerer->then([&](QWidget *aWizard) {
            // Records whether the pages are already visible and the scheduler has not yet started
            // when the wizard appears. This shows the wizard runs inside the deferred start.
            lPaused = !Probe::pages(*static_cast<MainWindow *>(aWizard->parentWidget()))->isHidden()
                      && !static_cast<MainWindow *>(aWizard->parentWidget())->backups()->schedulerRunning;
            static_cast<QDialog *>(aWizard)->reject();
        });
        {
            MainWindow lWindow;
            QTRY_COMPARE(lAnswerer->seen().size(), 1);
            QCOMPARE(lAnswerer->seen().first().className, QStringLiteral("ConfigWizard"));
            QVERIFY(lPaused);
            QTRY_VERIFY(lWindow.backups()->schedulerRunning);
            // The default operator is added and made current even though the wizard was rejected.
            QCOMPARE(lWindow.currentOperator(), QStringLiteral("Default Operator"));
            QCOMPARE(ModelFixture::operatorNames(), QStringList{QStringLiteral("Default Operator")});
        }
        delete lAnswerer;
        // A cancelled wizard comes back at the next start.
        QCOMPARE(QSettings().value(QStringLiteral("firstTimeConfigPerformed"), false).toBool(), false);

        {
            ModalBoxAnswerer lAgain;
            // Accepting the wizard this time sets firstTimeConfigPerformed, so the third start
            // must show nothing.
            lAgain.accept();
            {
                MainWindow lWindow;
                QTRY_COMPARE(lAgain.seen().size(), 1);
                QCOMPARE(lAgain.seen().first().className, QStringLiteral("ConfigWizard"));
            }
        }
        QCOMPARE(QSettings().value(QStringLiteral("firstTimeConfigPerformed")).toBool(), true);

        // Created before the third window so it would catch the wizard if that window showed one.
        ModalBoxAnswerer lNone;
        {
            MainWindow lWindow;
            // The scheduler runs once the deferred start has returned, and the wizard would
            // have run modally within it.
            QTRY_VERIFY(lWindow.backups()->schedulerRunning);
        }
        QCOMPARE(lNone.seen().size(), 0);
    }

    void operatorTableUnusable_data()
    {
        QTest::addColumn<QString>("sql");
        // Adding the default operator fails: no operator (-3).
        QTest::newRow("add fails") << QStringLiteral("ALTER TABLE operators ADD CONSTRAINT refuse CHECK (false)");
        // The operator list cannot be read (-4).
        QTest::newRow("read fails") << QStringLiteral("ALTER TABLE operators RENAME TO operators_gone");
    }

    // Whichever way the operators table is broken, start-up still completes with no current
    // operator, "No Operator" shown and exporting disabled.
    void operatorTableUnusable()
    {
        QFETCH(QString, sql);
        ModelFixture lFixture(QStringLiteral("no_operators"));
        QVERIFY(lFixture.isReady());
        QVERIFY(lFixture.exec(sql));
        Probe::setConfigured(true);
        MainWindow lWindow;
        lWindow.show();
        QTRY_VERIFY(lWindow.backups()->schedulerRunning);
        QCOMPARE(lWindow.currentOperator(), QString());
        QCOMPARE(Probe::labelText(lWindow, "operatorNameLabel"), QStringLiteral("No Operator"));
        QVERIFY(!Probe::action(lWindow, "actionExportResults")->isEnabled());
    }

    void theWizardsOperatorBecomesCurrentEverywhere()
    {
        ModelFixture lFixture(QStringLiteral("wizard_operator"));
        QVERIFY(lFixture.isReady());
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Bob"), true));
        // Marked unconfigured so the wizard runs even though two active operators exist. The
        // settings name Ann, so the wizard's choice must override them.
        Probe::setConfigured(false);
        QSettings().setValue(QStringLiteral("useprevioususer"), true);
        QSettings().setValue(QStringLiteral("lastsessionuser"), QStringLiteral("Ann"));

        ModalBoxAnswerer lAnswerer;
        lAnswerer.then([](QWidget *aDialog) {
            // Past the password, Bob chosen on the operators page, then Finish.
            auto *lWizard = static_cast<QWizard *>(aDialog);
            // The first page is skipped. The delivered administrator password with Return then
            // moves the wizard on to the operators page.
            lWizard->next();
            auto *lPassword = lWizard->currentPage()->findChild<QLineEdit *>(QStringLiteral("passwordEditor"));
            lPassword->setText(FvShellTest::deliveredAdministratorPassword());
            QTest::keyClick(lPassword, Qt::Key_Return);
            auto *lTable = lWizard->currentPage()->findChild<QTableView *>(QStringLiteral("tableView"));
            // Column 3 is matched against "Bob". If no row matches, nothing is selected and Finish
            // keeps whatever was current.
            for (int lRow = 0; lRow < lTable->model()->rowCount(); ++lRow)
                if (lTable->model()->index(lRow, 3).data().toString() == QLatin1String("Bob"))
                    lTable->setCurrentIndex(lTable->model()->index(lRow, 3));
            lWizard->button(QWizard::FinishButton)->click();
        });
        {
            MainWindow lWindow;
            lWindow.show();
            QTRY_COMPARE(lAnswerer.seen().size(), 1);
            QTRY_COMPARE(lWindow.currentOperator(), QStringLiteral("Bob"));
            QCOMPARE(Probe::labelText(lWindow, "operatorNameLabel"), QStringLiteral("Bob"));
            QCOMPARE(lWindow.backups()->operatorName, QStringLiteral("Bob"));
            QCOMPARE(Probe::page<AddPatientForm>(lWindow, 2)->currentOperatorName(), QStringLiteral("Bob"));
            QCOMPARE(Probe::page<TestingForm>(lWindow, 3)->operatorName, QStringLiteral("Bob"));
        }
        // The wizard's operator, not the earlier "Ann", is what the window writes on destruction.
        QCOMPARE(QSettings().value(QStringLiteral("lastsessionuser")).toString(), QStringLiteral("Bob"));
        QCOMPARE(QSettings().value(QStringLiteral("firstTimeConfigPerformed")).toBool(), true);
    }

    void aRenamedOperatorIsFollowed()
    {
        ModelFixture lFixture(QStringLiteral("rename"));
        QVERIFY(lFixture.isReady());
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
        Probe::setConfigured(true);
        {
            MainWindow lWindow;
            lWindow.show();
            QTRY_COMPARE(lWindow.currentOperator(), QStringLiteral("Ann"));
            ModalBoxAnswerer lAnswerer;
            lAnswerer.then([](QWidget *aDialog) {
                // The first rename names someone who is not current and must be ignored. The
                // second renames the current operator, and the window must follow it.
                QMetaObject::invokeMethod(aDialog, "signal_CurrentOperatorNameChanged",
                                          Q_ARG(QString, QStringLiteral("Someone else")), Q_ARG(QString, QStringLiteral("X")));
                QMetaObject::invokeMethod(aDialog, "signal_CurrentOperatorNameChanged",
                                          Q_ARG(QString, QStringLiteral("Ann")), Q_ARG(QString, QStringLiteral("Anna")));
                static_cast<QDialog *>(aDialog)->reject();
            });
            Probe::action(lWindow, "actionManageUsers")->trigger();
            // Triggering the action runs the dialog modally, so it has been seen and closed before
            // trigger returns and no QTRY is needed.
            QCOMPARE(lAnswerer.seen().size(), 1);
            QCOMPARE(lWindow.currentOperator(), QStringLiteral("Anna"));
            QCOMPARE(Probe::labelText(lWindow, "operatorNameLabel"), QStringLiteral("Anna"));
        }
        // The followed name is the one written as the last session's operator.
        QCOMPARE(QSettings().value(QStringLiteral("lastsessionuser")).toString(), QStringLiteral("Anna"));
    }

    void aRefusedTestScreenKeepsThePage()
    {
        ModelFixture lFixture(QStringLiteral("test_screen"));
        QVERIFY(lFixture.isReady());
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
        QVERIFY(ModelFixture::addPatient(QStringLiteral("Tested")));
        std::vector<Veskar::Patient> lPatients;
        QCOMPARE(Veskar::Model::instance()->getAll(lPatients), 0);
        QCOMPARE(int(lPatients.size()), 1);
        Probe::setConfigured(true);

        MainWindow lWindow;
        QTRY_COMPARE(lWindow.currentOperator(), QStringLiteral("Ann"));
        lWindow.slot_RequestPageSwitch(1);
        // Only one patient exists, so its id plus 1000 matches none. The request fails and page 1
        // stays current, while the real id returns 0 and switches to page 3.
        QVERIFY(lWindow.slot_RequestFreshTestScreen(lPatients.front().pId() + 1000, true) != 0);
        QCOMPARE(Probe::pages(lWindow)->currentIndex(), 1);
        QCOMPARE(lWindow.slot_RequestFreshTestScreen(lPatients.front().pId(), true), 0);
        QCOMPARE(Probe::pages(lWindow)->currentIndex(), 3);
    }
};

FV_SHELL_TEST_MAIN(TstMainWindowStart)
#include "tst_main_window_start.moc"
