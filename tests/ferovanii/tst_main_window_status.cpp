/*
 * Checks the status bar of a configured MainWindow. Each case gets a fresh practice in init, opens
 * a window, then drives the instrument singleton, the backup manager and its restore signals, and
 * reads the labels. Instrument states are set from a std::thread joined before the check, so the
 * window must take up changes that arrive off its own thread. Because the instrument is shared
 * across cases, cleanup returns it to Ready before the practice is dropped. Dialogs opened by
 * double-clicks, failed restores and start-up are recorded and answered by a ModalBoxAnswerer.
 */
#include "backup/fake_backup_environment.h"
#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "backup/backup_manager.h"
#include "patients/patient_search_form.h"

#include "instrument/instrument.h"

#include <QTemporaryDir>

#include <thread>

// The status bar: instrument state from the instrument's own thread, the backup state and
// errors, the outcome of a restore, and double-clicks on the entries.
class TstMainWindowStatus : public QObject
{
    Q_OBJECT

private:
    // Created in init and reset in cleanup, so each case's database lives exactly as long as that
    // case.
    std::unique_ptr<ModelFixture> mFixture;

    static void setStateFromAnotherThread(int aState)
    {
        // Joining guarantees the state is set before returning, but the label may update only
        // later through the event loop, which is why callers use QTRY.
        std::thread([aState]() { Veskar::Instrument::instance()->setState(aState); }).join();
    }

private slots:
    void init()
    {
        mFixture = Probe::configuredPractice(QStringLiteral("status"));
        QVERIFY(mFixture);
    }

    void cleanup()
    {
        // The instrument outlives every case, so its state is reset to keep one row's state from
        // becoming the next row's start.
        Veskar::Instrument::instance()->setState(Veskar::Instrument::Ready);
        mFixture.reset();
    }

    void instrumentStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QStringLiteral("Disconnected");
        QTest::newRow("1") << 1 << QStringLiteral("Initialising");
        QTest::newRow("2") << 2 << QStringLiteral("Ready");
        QTest::newRow("3") << 3 << QStringLiteral("Running Test");
        QTest::newRow("4") << 4 << QStringLiteral("Running Diagnostics");
        QTest::newRow("5") << 5 << QStringLiteral("Running Calibration");
        QTest::newRow("6") << 6 << QStringLiteral("Instrument Requires Reset");
    }

    void instrumentStates()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        // Starts from a state that differs from the target so the later set is a real change. Row
        // 1 starts at 0, and every other row starts at 1.
        Veskar::Instrument::instance()->setState(state == 1 ? 0 : 1);
        auto lWindow = Probe::openWindow();
        setStateFromAnotherThread(state);
        QTRY_COMPARE(Probe::labelText(*lWindow, "instrumentStateLabel"), text);

        // A value outside the table (a newer firmware's) reaches the window and leaves the text
        // as it was.
        std::thread([]() { Veskar::Instrument::instance()->reportStateForTests(7); }).join();
        QCOMPARE(Veskar::Instrument::instance()->state(), 7);
        // Posted events are delivered first so the unknown state has reached the window before the
        // text is compared.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Probe::labelText(*lWindow, "instrumentStateLabel"), text);
    }

    void theStateAtStartIsShown()
    {
        // Set before construction, so the label must be filled from the current state without any
        // change event.
        Veskar::Instrument::instance()->setState(Veskar::Instrument::Disconnected);
        MainWindow lWindow;
        QCOMPARE(Probe::labelText(lWindow, "instrumentStateLabel"), QStringLiteral("Disconnected"));
    }

    // A change reported the moment the window starts to listen, before its construction has
    // ended, reaches the status bar.
    void aChangeWhileTheWindowStartsToListenIsShown()
    {
        Veskar::Instrument *lInstrument = Veskar::Instrument::instance();
        lInstrument->setState(Veskar::Instrument::Ready);
        QString lInstrumentShown;
        QString lBackupShown;
        // The hook runs as each listener is added, while the window is still being constructed. It
        // ignores listeners that are not a MainWindow. For the window it changes the state and
        // feeds a database change to the window's listener, then records both labels to show they
        // are already in place and answering.
        lInstrument->setListenerAddedHook([&](Veskar::EventListener<Veskar::InstrumentStateEvent> *aListener) {
            auto *lWindow = dynamic_cast<MainWindow *>(aListener);
            if (!lWindow)
                return;
            lInstrument->setState(Veskar::Instrument::RequiresReset);
            Veskar::DatabaseChangeEvent lChange(2);
            Probe::databaseListener(lWindow)->changeEventHandler(lChange);
            lInstrumentShown = Probe::labelText(*lWindow, "instrumentStateLabel");
            lBackupShown = Probe::labelText(*lWindow, "lastBackupStatusText");
        });
        MainWindow lWindow;
        // Removed as soon as construction ends so later listeners, in this or other cases, do not
        // trigger it.
        lInstrument->setListenerAddedHook(nullptr);
        QCOMPARE(lInstrumentShown, QStringLiteral("Instrument Requires Reset"));
        QVERIFY2(lBackupShown.startsWith(QStringLiteral("Next Backup: ")), qPrintable(lBackupShown));
        QCOMPARE(Probe::labelText(lWindow, "instrumentStateLabel"), QStringLiteral("Instrument Requires Reset"));
    }

    void backupStates_data()
    {
        QTest::addColumn<int>("situation"); // 0 missed, 1 required, 2 backed up, 3..6 error slots, 7..8 failures,
                                            // 9..10 a backup whose record was not confirmed, 11 one whose
                                            // record was refused
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inError");
        QTest::newRow("missed") << 0 << QStringLiteral("Backup Missed") << true;
        QTest::newRow("required") << 1 << QStringLiteral("Next Backup: ") << false;
        QTest::newRow("backed up") << 2 << QStringLiteral("Last Backup: ") << false;
        QTest::newRow("location full") << 3 << QStringLiteral("Backup error") << true;
        QTest::newRow("not writeable") << 4 << QStringLiteral("Backup error") << true;
        QTest::newRow("reserved") << 5 << QStringLiteral("Backup error") << true;
        QTest::newRow("does not exist") << 6 << QStringLiteral("Backup error") << true;
        QTest::newRow("dump failed") << 7 << QStringLiteral("Backup error") << true;
        QTest::newRow("failed, then the data changed") << 8 << QStringLiteral("Backup error") << true;
        QTest::newRow("record not confirmed") << 9 << QStringLiteral("Backup not confirmed") << true;
        QTest::newRow("record not confirmed, then the data changed") << 10 << QStringLiteral("Backup not confirmed") << true;
        QTest::newRow("record refused, then the data changed") << 11 << QStringLiteral("Backup error") << true;
    }

    void backupStates()
    {
        QFETCH(int, situation);
        QFETCH(QString, text);
        QFETCH(bool, inError);

        QTemporaryDir lBackups;
        auto lWindow = Probe::openWindow();
        // Each situation either sets schedule flags and emits the settings signal, runs a backup
        // into a temporary directory, or emits an error signal. Afterwards the label must begin
        // with the row's text, and its inerror property must match.
        BackupManager *lManager = lWindow->backups();
        QLabel *lStatus = Probe::label(*lWindow, "lastBackupStatusText");
        QVERIFY(lStatus);
        // The scheduler's start already showed a state: the database changed since no backup.
        QCOMPARE(lStatus->text(),
                 QStringLiteral("Next Backup: ") + lManager->formatDateTime(lManager->schedule.nextScheduledBackup, false));

        switch (situation) {
        case 0:
            lManager->schedule.missedBackup = true;
            emit lManager->signal_BackupSettingsChanged();
            break;
        case 1:
            emit lManager->signal_BackupSettingsChanged();
            break;
        case 2:
            // A real manual backup into the temporary directory succeeds with 0 and turns the
            // label to "Last Backup: " plus a time.
            lManager->backupDirectory = lBackups.path();
            QCOMPARE(lManager->backupDatabase(BackupManager::BackupManual), 0);
            break;
        case 3:
            emit lManager->signal_BackupLocationFull();
            break;
        case 4:
            emit lManager->signal_BackupDirectoryNotWriteable();
            break;
        case 5:
            emit lManager->signal_BackupDirectoryReserved();
            break;
        case 6:
            emit lManager->signal_BackupDirectoryDoesntExist();
            break;
        case 7: {
            lManager->backupDirectory = lBackups.path();
            // With no connection swapped in, the backup must return 3.
            ConnectionSwap lNoDatabase(nullptr);
            QCOMPARE(lManager->backupDatabase(BackupManager::BackupManual), 3);
            break;
        }
        case 9:
        case 10: {
            lManager->backupDirectory = lBackups.path();
            FakeBackupEnvironment lLost;
            // The fake environment hands back Unconfirmed as the first backup result. Row 10 then
            // reports a data change, and the label must still say the backup is not confirmed.
            lLost.backupResults = {Veskar::ErrorCodes::Unconfirmed};
            QCOMPARE(lManager->backupDatabase(BackupManager::BackupManual), int(BackupManager::BackupUnconfirmed));
            if (situation == 10)
                emit lWindow->signal_DatabaseStateChanged();
            break;
        }
        case 11: {
            lManager->backupDirectory = lBackups.path();
            FakeBackupEnvironment lHeld;
            // An InUse result maps to RecordInUse, and the later data change turns the label into
            // a plain backup error.
            lHeld.backupResults = {Veskar::ErrorCodes::InUse};
            QCOMPARE(lManager->backupDatabase(BackupManager::BackupManual), int(BackupManager::RecordInUse));
            emit lWindow->signal_DatabaseStateChanged();
            break;
        }
        default:
            // Only row 8 reaches here. A scheduled backup into a directory that does not exist
            // returns 1, and a later settings change must not clear the error.
            lManager->backupDirectory = lBackups.filePath(QStringLiteral("gone"));
            QCOMPARE(lManager->backupDatabase(BackupManager::BackupScheduled), 1);
            emit lManager->signal_BackupSettingsChanged();
            break;
        }
        QVERIFY2(lStatus->text().startsWith(text), qPrintable(lStatus->text()));
        if (situation == 2)
            QVERIFY(lStatus->text().size() > text.size() && !lStatus->text().endsWith(QStringLiteral("Unknown")));
        QCOMPARE(lStatus->property("inerror").toBool(), inError);
        // The icon must hold a pixmap in every state, error or not.
        QVERIFY(!Probe::label(*lWindow, "backupIconLabel")->pixmap(Qt::ReturnByValue).isNull());
    }

    void aDatabaseChangeFromTheModelsThreadRefreshesTheBackupState()
    {
        QTemporaryDir lBackups;
        auto lWindow = Probe::openWindow();
        lWindow->backups()->backupDirectory = lBackups.path();
        QCOMPARE(lWindow->backups()->backupDatabase(BackupManager::BackupManual), 0);
        QVERIFY(Probe::labelText(*lWindow, "lastBackupStatusText").startsWith(QStringLiteral("Last Backup: ")));
        // A patient added after the backup: the model reports the change on its own thread.
        QVERIFY(ModelFixture::addPatient(QStringLiteral("Changed")));
        QTRY_COMPARE(Probe::labelText(*lWindow, "lastBackupStatusText"),
                     QStringLiteral("Next Backup: ")
                         + lWindow->backups()->formatDateTime(lWindow->backups()->schedule.nextScheduledBackup, false));
    }

    void restoreOutcomes_data()
    {
        QTest::addColumn<int>("change"); // 0 none, 1 operator removed by rename, 2 deactivated, 3 read fails
        QTest::addColumn<bool>("keepsOperator");
        QTest::newRow("operator still there") << 0 << true;
        QTest::newRow("operator renamed away") << 1 << false;
        QTest::newRow("operator deactivated") << 2 << false;
        QTest::newRow("operators unreadable") << 3 << false;
    }

    // Before the restore signal, the operator Ann is renamed, deactivated or made unreadable
    // through a failing connection, so the window's re-read after the restore meets that change.
    void restoreOutcomes()
    {
        QFETCH(int, change);
        QFETCH(bool, keepsOperator);
        auto lWindow = Probe::openWindow();
        std::vector<Veskar::Operator> lOperators;
        QCOMPARE(Veskar::Model::instance()->getAll(lOperators), 0);
        const int64_t lId = lOperators.front().pId();
        std::unique_ptr<ConnectionSwap> lSwap;
        if (change == 1)
            QCOMPARE(Veskar::Model::instance()->renameOperator("Ann", "Annie", lId), 0);
        else if (change == 2)
            QCOMPARE(Veskar::Model::instance()->activateOperator("Ann", false, lId), 0);
        else if (change == 3)
            lSwap.reset(new ConnectionSwap(new FailingConnection(0, 1)));

        auto *lSearch = Probe::page<PatientSearchForm>(*lWindow, 1);
        const int lReloads = lSearch->reloadCount();
        // Handled synchronously. The swap is undone right after, so the checks that follow read
        // the real database.
        emit lWindow->backups()->signal_RestoreSuccessful();
        lSwap.reset();

        QCOMPARE(lSearch->reloadCount(), lReloads + 1);
        QCOMPARE(lWindow->currentOperator(), keepsOperator ? QStringLiteral("Ann") : QString());
        QCOMPARE(Probe::labelText(*lWindow, "operatorNameLabel"), keepsOperator ? QStringLiteral("Ann") : QStringLiteral("No Operator"));
        // Editing the practice and exporting results stay enabled only while an operator remains
        // current.
        QCOMPARE(Probe::action(*lWindow, "actionEditPractice")->isEnabled(), keepsOperator);
        QCOMPARE(Probe::action(*lWindow, "actionExportResults")->isEnabled(), keepsOperator);
    }

    void failedRestores_data()
    {
        QTest::addColumn<bool>("corruptFile");
        QTest::newRow("restore failed") << false;
        QTest::newRow("file refused") << true;
    }

    void failedRestores()
    {
        QFETCH(bool, corruptFile);
        auto lWindow = Probe::openWindow();
        auto *lSearch = Probe::page<PatientSearchForm>(*lWindow, 1);
        const int lReloads = lSearch->reloadCount();

        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        // The restore ran under a wait cursor, of which the failure takes back one level.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        // The arrow underneath is a marker. If the handler pops no level, the wait cursor stays on
        // top, and if it pops two, the arrow is gone. The test pops the arrow itself afterwards.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (corruptFile)
            emit lWindow->backups()->signal_RestoreCorruptFileUnsuccessful();
        else
            emit lWindow->backups()->signal_RestoreUnsuccessful();
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        QApplication::restoreOverrideCursor();

        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().title, QStringLiteral("Restoring the database failed"));
        QCOMPARE(lAnswerer.seen().first().text,
                 QStringLiteral("<p align='left'><b>Could not restore with this backup file.</b><br>Restore with another backup file.</p>"));
        // Both kinds of failed restore show this same warning box.
        QCOMPARE(int(lAnswerer.seen().first().icon), int(QMessageBox::Warning));
        // After a refused file the database may still have changed: it is read again.
        QCOMPARE(lSearch->reloadCount(), lReloads + (corruptFile ? 1 : 0));
    }

    void doubleClicks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("labelName");
        QTest::addColumn<QString>("dialog"); // empty: the click does nothing
        // On the home page the backup and operator entries open their dialogs, while on the search
        // page they do nothing. The instrument entries open the About box on both pages.
        QTest::newRow("home, backup text") << 0 << QByteArray("lastBackupStatusText") << QStringLiteral("BackupManagerDialog");
        QTest::newRow("home, backup icon") << 0 << QByteArray("backupIconLabel") << QStringLiteral("BackupManagerDialog");
        QTest::newRow("home, operator name") << 0 << QByteArray("operatorNameLabel") << QStringLiteral("ManageUsersDialog");
        QTest::newRow("home, operator icon") << 0 << QByteArray("operatorIconLabel") << QStringLiteral("ManageUsersDialog");
        QTest::newRow("home, instrument") << 0 << QByteArray("instrumentStateLabel") << QStringLiteral("AboutBox");
        QTest::newRow("search, backup text") << 1 << QByteArray("lastBackupStatusText") << QString();
        QTest::newRow("search, operator name") << 1 << QByteArray("operatorNameLabel") << QString();
        QTest::newRow("search, instrument icon") << 1 << QByteArray("instrumentIconLabel") << QStringLiteral("AboutBox");
    }

    void doubleClicks()
    {
        QFETCH(int, page);
        QFETCH(QByteArray, labelName);
        QFETCH(QString, dialog);
        auto lWindow = Probe::openWindow();
        lWindow->slot_RequestPageSwitch(page);
        ModalBoxAnswerer lAnswerer;
        // A reject is queued so whichever dialog opens closes at once.
        lAnswerer.reject();
        // The double-click runs its dialog modally before it returns.
        QTest::mouseDClick(Probe::label(*lWindow, labelName.constData()), Qt::LeftButton);
        QCOMPARE(lAnswerer.seen().size(), dialog.isEmpty() ? 0 : 1);
        if (!dialog.isEmpty())
            QCOMPARE(lAnswerer.seen().first().className, dialog);
    }

    void aLongOperatorNameIsElided()
    {
        const QString lLong = QStringLiteral("Dr Maximilian Alexander Fotheringham-Worthington of Ballinasloe and Athenry");
        QVERIFY(ModelFixture::addOperator(lLong, true));
        ModalBoxAnswerer lAnswerer;
        lAnswerer.reject();
        auto lWindow = std::unique_ptr<MainWindow>(new MainWindow);
        lWindow->show();
        // The start opens one dialog here, which is rejected, and the operator is then set
        // directly.
        QTRY_COMPARE(lAnswerer.seen().size(), 1);
        lWindow->setCurrentOperator(lLong);
        QLabel *lName = Probe::label(*lWindow, "operatorNameLabel");
        QVERIFY(lName->text() != lLong);
        // The label shows the name cut down and ending with an ellipsis, and the tooltip keeps the
        // whole name.
        QVERIFY(lName->text().endsWith(QChar(0x2026)));
        QCOMPARE(lName->toolTip(), lLong);
    }
};

FV_SHELL_TEST_MAIN(TstMainWindowStatus)
#include "tst_main_window_status.moc"
