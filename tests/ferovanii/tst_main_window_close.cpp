/*
 * Checks what happens when the main window is asked to close: which questions and dialogs appear,
 * whether close() reports success, and what is left behind afterwards. A ModalBoxAnswerer is given
 * its answers before close() is called, because the boxes run modally inside close(). Afterwards
 * it reports what it saw and counts any box it had no answer for. Each test starts from a fresh
 * configured practice made in init. Cleanup releases it and puts the shared instrument back to
 * Ready, so a running-test row cannot carry over into the next test.
 */
#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "backup/backup_manager.h"
#include "patients/add_patient_form.h"

#include "instrument/instrument.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

// Closing the main window: the testing screen and the patient page may keep it open, and a
// failed close-down backup lets the user decide.
class TstMainWindowClose : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModelFixture> mFixture;

    // QDir::entryList returns an empty list for a folder that does not exist, so a backup folder
    // that was never created counts as 0.
    static int backupFiles(const QString &aFolder)
    {
        return QDir(aFolder).entryList({QStringLiteral("FerovanII_*.backup")}, QDir::Files).size();
    }

private slots:
    void init()
    {
        mFixture = Probe::configuredPractice(QStringLiteral("close"));
        QVERIFY(mFixture);
    }

    void cleanup()
    {
        // The instrument is a process-wide instance, so the RunningTest state set by a row must be
        // undone here.
        Veskar::Instrument::instance()->setState(Veskar::Instrument::Ready);
        mFixture.reset();
    }

    void screensMayKeepTheProgramOpen_data()
    {
        QTest::addColumn<bool>("testRunning");
        QTest::addColumn<QString>("abortAnswer");     // "Yes"/"No" to the running-test question
        QTest::addColumn<bool>("unsavedPatient");
        QTest::addColumn<QString>("patientAnswer");   // "Save"/"Discard"/"Cancel"
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("closed");
        // The questions list holds box titles in the order they are expected. In "test aborted,
        // then unsaved patient cancelled" the running-test question comes first, and answering Yes
        // to it does not close the window while the patient page then cancels.
        QTest::newRow("nothing to ask") << false << "" << false << "" << QStringList{} << true;
        QTest::newRow("test running, keep it") << true << "No" << false << "" << QStringList{"A test is still running"} << false;
        QTest::newRow("test running, abort it") << true << "Yes" << false << "" << QStringList{"A test is still running"} << true;
        QTest::newRow("unsaved patient, cancel")
            << false << "" << true << "Cancel" << QStringList{"Patient Data Not Saved"} << false;
        QTest::newRow("test aborted, then unsaved patient cancelled")
            << true << "Yes" << true << "Cancel" << QStringList{"A test is still running", "Patient Data Not Saved"} << false;
        QTest::newRow("unsaved patient, discard")
            << false << "" << true << "Discard" << QStringList{"Patient Data Not Saved"} << true;
    }

    void screensMayKeepTheProgramOpen()
    {
        QFETCH(bool, testRunning);
        QFETCH(QString, abortAnswer);
        QFETCH(bool, unsavedPatient);
        QFETCH(QString, patientAnswer);
        QFETCH(QStringList, questions);
        QFETCH(bool, closed);

        auto lWindow = Probe::openWindow();
        if (unsavedPatient) {
            // This opens the add-patient form, which is fetched below as page 2 of the window so
            // that its surname editor can be given text that is never saved.
            lWindow->slot_AddNewPatient();
            lWindow->slot_RequestPageSwitch(0);
            // A surname typed and not saved.
            Probe::page<AddPatientForm>(*lWindow, 2)->findChild<QLineEdit *>(QStringLiteral("familyNameEditor"))->setText(QStringLiteral("Unsaved"));
        }
        if (testRunning)
            Veskar::Instrument::instance()->setState(Veskar::Instrument::RunningTest);

        ModalBoxAnswerer lAnswerer;
        if (!abortAnswer.isEmpty())
            lAnswerer.pressButton(abortAnswer == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No);
        if (!patientAnswer.isEmpty())
            lAnswerer.pressButtonText(patientAnswer);

        // Whether close() succeeded must match the row, and visibility is then checked against it.
        // A refused close leaves the window shown.
        QCOMPARE(lWindow->close(), closed);
        QCOMPARE(lAnswerer.seenTitles(), questions);
        // A count of zero means no box appeared beyond those that had an answer ready.
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(lWindow->isVisible(), !closed);
    }

    void closeDownBackup_data()
    {
        QTest::addColumn<bool>("onClose");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("files");
        QTest::addColumn<QStringList>("dialogs");
        QTest::newRow("switched off") << false << true << "" << true << 0 << QStringList{};
        QTest::newRow("backup written") << true << true << "" << true << 1 << QStringList{};
        QTest::newRow("failed, cancel close") << true << false << "Cancel Close" << false << 0
                                              << QStringList{"ClosedownErrorDialog"};
        QTest::newRow("failed, close anyway") << true << false << "Close Anyway" << true << 0
                                              << QStringList{"ClosedownErrorDialog"};
        QTest::newRow("failed, edit settings") << true << false << "Edit Backup Settings..." << false << 0
                                               << QStringList{"ClosedownErrorDialog", "BackupManagerDialog"};
    }

    void closeDownBackup()
    {
        QFETCH(bool, onClose);
        QFETCH(bool, folderExists);
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(int, files);
        QFETCH(QStringList, dialogs);

        QTemporaryDir lFolder;
        // In the failing rows the backup goes to a "gone" subfolder that is never created, so
        // writing fails. The file count at the end still looks in the existing temp folder and
        // therefore finds 0.
        const QString lBackupFolder = folderExists ? lFolder.path() : lFolder.filePath(QStringLiteral("gone"));
        auto lWindow = Probe::openWindow();
        lWindow->backups()->schedule.backupOnClosedown = onClose;
        lWindow->backups()->backupDirectory = lBackupFolder;

        bool lPausedDuringDialog = false;
        ModalBoxAnswerer lAnswerer;
        if (!answer.isEmpty()) {
            // Runs when the close-down error dialog opens. It records whether the backup scheduler
            // was stopped while the dialog was up, then clicks the row's button by its text.
            lAnswerer.then([&](QWidget *aDialog) {
                lPausedDuringDialog = !lWindow->backups()->schedulerRunning;
                ModalBoxAnswerer::clickButtonWithText(aDialog, answer);
            });
        }
        // Only "Edit Backup Settings..." opens a second dialog, the backup manager. reject()
        // dismisses it, and the close then stays cancelled.
        if (dialogs.size() > 1)
            lAnswerer.reject();

        QCOMPARE(lWindow->close(), closed);
        QStringList lOpened;
        for (const auto &lSeen : lAnswerer.seen())
            lOpened << lSeen.className;
        QCOMPARE(lOpened, dialogs);
        QCOMPARE(lAnswerer.unexpected(), 0);
        // The scheduler must be paused only in rows where an error dialog was answered. The next
        // check requires it to be running again once close() returns, in every row.
        QCOMPARE(lPausedDuringDialog, !answer.isEmpty());
        QVERIFY(lWindow->backups()->schedulerRunning);
        QCOMPARE(backupFiles(lFolder.path()), files);
        // No busy cursor may be left over once the backup attempt is finished.
        QVERIFY(!QApplication::overrideCursor());
    }

    void aWindowWithoutDatabaseStillCloses()
    {
        // The injected initialiser returns 2 whatever it is passed. The test expects exactly one
        // box, answered with Ok, during construction. The hook is reset straight after
        // construction so that later windows use the default initialiser.
        MainWindow::setDatabaseInitialiser([](bool) { return 2; });
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        MainWindow lWindow;
        MainWindow::setDatabaseInitialiser(MainWindow::DatabaseInitialiser());
        lWindow.show();
        QVERIFY(lWindow.close());
        QCOMPARE(lAnswerer.seen().size(), 1);
    }
};

FV_SHELL_TEST_MAIN(TstMainWindowClose)
#include "tst_main_window_close.moc"
