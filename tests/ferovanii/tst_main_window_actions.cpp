/*
 * Tests the main window's menus and actions on a configured practice that init makes fresh for
 * every slot and cleanup drops. It covers which actions are enabled for an operator and a page,
 * what each menu holds, the CSV export behind its password prompt and the failure messages it
 * gives, the instruction manual, the audit viewer, and the dialogs the actions open. typePassword
 * and chooseFile queue answers on a ModalBoxAnswerer that are used in turn as modal dialogs
 * appear. The order of the then, reject and pressButton calls must therefore match the order in
 * which the window opens its dialogs. UrlRecorder takes over the desktop's file URL handler, so
 * nothing is really opened.
 */
#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"
#include "silent_desk.h"

#include "administration/audit_viewer_dialog.h"
#include "backup/backup_manager.h"
#include "built_in_passwords.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

// Records what the desktop would be asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Every URL passed to open, in the order of the calls.
    QList<QUrl> opened;
public slots:
    // Registered by name as the file URL handler, so it has to stay a slot named open.
    void open(const QUrl &aUrl) { opened << aUrl; }
};

// The menus: which actions are usable when, the export behind its password, the manual and
// the dialogs the actions open.
class TstMainWindowActions : public QObject
{
    Q_OBJECT

private:
    // The practice database for the current slot. It is reset in cleanup, so each slot gets a
    // freshly configured one.
    std::unique_ptr<ModelFixture> mFixture;

    // Queues an answer that fills the password field and presses Submit. If the prompt is still
    // visible after that, the password was refused, so the prompt is rejected and the action can
    // go on.
    static void typePassword(ModalBoxAnswerer &aAnswerer, const QString &aPassword)
    {
        aAnswerer.then([aPassword](QWidget *aDialog) {
            auto *lEdit = aDialog->findChild<QLineEdit *>(QStringLiteral("passwordEditor"));
            lEdit->setText(aPassword);
            // A wrong password keeps the prompt open; give up on it then.
            ModalBoxAnswerer::clickButtonWithText(aDialog, QStringLiteral("Submit"));
            if (aDialog->isVisible())
                static_cast<QDialog *>(aDialog)->reject();
        });
    }

    // Queues an answer for a file dialog. When asked, it records the first file the dialog
    // proposed. With an empty path it rejects the dialog; otherwise it types in the path's folder
    // and name and accepts. Any other kind of dialog gets no action from this answer.
    static void chooseFile(ModalBoxAnswerer &aAnswerer, const QString &aPath, QString *aProposed)
    {
        aAnswerer.then([aPath, aProposed](QWidget *aDialog) {
            auto *lDialog = qobject_cast<QFileDialog *>(aDialog);
            if (!lDialog)
                return;
            if (aProposed && !lDialog->selectedFiles().isEmpty())
                *aProposed = lDialog->selectedFiles().first();
            if (aPath.isEmpty()) {
                lDialog->reject();
                return;
            }
            // Typed into the dialog as a user would.
            lDialog->setDirectory(QFileInfo(aPath).absolutePath());
            lDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(aPath).fileName());
            // Accepting with the typed name makes the dialog take it as the chosen file.
            QMetaObject::invokeMethod(lDialog, "accept");
        });
    }

private slots:
    void init()
    {
        mFixture = Probe::configuredPractice(QStringLiteral("actions"));
        QVERIFY(mFixture);
    }

    void cleanup()
    {
        mFixture.reset();
    }

    void actionsFollowOperatorAndPage_data()
    {
        QTest::addColumn<bool>("operatorSet");
        QTest::addColumn<int>("page");
        QTest::newRow("operator, home") << true << 0;
        QTest::newRow("operator, search") << true << 1;
        QTest::newRow("operator, add patient") << true << 2;
        QTest::newRow("no operator, home") << false << 0;
        QTest::newRow("no operator, search") << false << 1;
    }

    void actionsFollowOperatorAndPage()
    {
        QFETCH(bool, operatorSet);
        QFETCH(int, page);
        auto lWindow = Probe::openWindow();
        if (!operatorSet)
            lWindow->setCurrentOperator(QString());
        lWindow->slot_RequestPageSwitch(page);
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), page);

        // Export, reports, wizard and audit need both an operator and the home page (index 0).
        // Practice and backup management need only an operator. The rest are always enabled.
        const bool lHome = page == 0;
        const struct
        {
            const char *name;
            bool enabled;
        } lExpected[] = {
            {"actionExportResults", operatorSet && lHome},
            {"actionReports", operatorSet && lHome},
            {"actionConfigurationWizard", operatorSet && lHome},
            {"actionView_Audit_Log", operatorSet && lHome},
            {"actionEditPractice", operatorSet},
            {"actionManage_Backups", operatorSet},
            {"actionAbout", true},
            {"actionExit", true},
            {"actionManageUsers", true},
            {"actionView_Instruction_Manual", true},
        };
        // The action name is the failure message, so a mismatch names the action.
        for (const auto &lAction : lExpected)
            QVERIFY2(Probe::action(*lWindow, lAction.name)->isEnabled() == lAction.enabled, lAction.name);
        // The configuration menu as a whole follows the page only.
        QCOMPARE(lWindow->findChild<QMenu *>(QStringLiteral("menuConfiguration"))->isEnabled(), lHome);

        // The backup entry opens Manage Backups only with an operator on the home page.
        ModalBoxAnswerer lAnswerer;
        // One reject for each dialog the two double-clicks may open.
        lAnswerer.reject();
        lAnswerer.reject();
        QTest::mouseDClick(Probe::label(*lWindow, "lastBackupStatusText"), Qt::LeftButton);
        QTest::mouseDClick(Probe::label(*lWindow, "operatorNameLabel"), Qt::LeftButton);
        // Each double-click runs its dialog modally before it returns.
        QStringList lOpened;
        for (const auto &lSeen : lAnswerer.seen())
            lOpened << lSeen.className;
        QStringList lExpectedDialogs;
        // With an operator on page 0 both dialogs open, backups first. On page 0 without an
        // operator only ManageUsersDialog opens. On other pages neither opens.
        if (operatorSet && lHome)
            lExpectedDialogs << QStringLiteral("BackupManagerDialog");
        if (lHome)
            lExpectedDialogs << QStringLiteral("ManageUsersDialog");
        QCOMPARE(lOpened, lExpectedDialogs);
    }

    void theMenusHoldTheirActions()
    {
        MainWindow lWindow;
        // Separators are listed as '-', so the order of the actions and their grouping are
        // compared together.
        const auto lNames = [&](const char *aMenu) {
            QStringList lList;
            for (QAction *lAction : lWindow.findChild<QMenu *>(QLatin1String(aMenu))->actions())
                lList << (lAction->isSeparator() ? QStringLiteral("-") : lAction->objectName());
            return lList;
        };
        QCOMPARE(lNames("menuFile"), (QStringList{"-", "actionExportResults", "actionReports", "-", "actionExit"}));
        QCOMPARE(lNames("menuConfiguration"), (QStringList{"actionConfigurationWizard", "-", "actionManageUsers",
                                                          "actionEditPractice", "actionManage_Backups"}));
        QCOMPARE(lNames("menuHelp"), (QStringList{"actionView_Instruction_Manual", "actionAbout", "-", "actionView_Audit_Log"}));
        QCOMPARE(lWindow.windowTitle(), QStringLiteral("Corlith Ferovan II"));
        QCOMPARE(lWindow.minimumSize(), QSize(990, 759));
        QCOMPARE(Probe::action(lWindow, "actionView_Instruction_Manual")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void exportFileNameFromTheTime()
    {
        // The file name is built from the time in the given folder, with zero-padded fields:
        // 09:05:03 on 7 March 2025 gives 2025_03_07_09_05_03, and it ends in .csv.
        QCOMPARE(MainWindow::exportFileName(QStringLiteral("/data"), QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3))),
                 QStringLiteral("/data/FerovanII_2025_03_07_09_05_03.csv"));
    }

    void exportBehindThePassword_data()
    {
        QTest::addColumn<QString>("password");     // typed; empty cancels the prompt
        QTest::addColumn<bool>("pickFile");
        QTest::addColumn<bool>("connection");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("failureBox");
        QTest::newRow("right password, file chosen") << QStringLiteral("marlo62") << true << true << true << QString();
        // A refused password ends the export with no file dialog and no error box.
        QTest::newRow("wrong password") << QStringLiteral("marlo61") << true << true << false << QString();
        QTest::newRow("prompt cancelled") << QString() << true << true << false << QString();
        QTest::newRow("file dialog cancelled") << QStringLiteral("marlo62") << false << true << false << QString();
        // The password and the file are both given but there is no connection, so the export
        // itself fails and shows a box.
        QTest::newRow("export fails") << QStringLiteral("marlo62") << true << false << false << QStringLiteral("Export Failed");
    }

    void exportBehindThePassword()
    {
        QFETCH(QString, password);
        QFETCH(bool, pickFile);
        QFETCH(bool, connection);
        QFETCH(bool, written);
        QFETCH(QString, failureBox);

        QTemporaryDir lFolder;
        const QString lPath = lFolder.filePath(QStringLiteral("results.csv"));
        auto lWindow = Probe::openWindow();

        ModalBoxAnswerer lAnswerer;
        // Answers are queued in the order the window shows its dialogs: the prompt, then the file
        // dialog only after the delivered password, then the failure box.
        if (password.isEmpty())
            lAnswerer.reject();
        else
            typePassword(lAnswerer, password);
        QString lProposed;
        if (password == FvShellTest::deliveredExportPassword())
            chooseFile(lAnswerer, pickFile ? lPath : QString(), &lProposed);
        if (!failureBox.isEmpty())
            lAnswerer.pressButton(QMessageBox::Ok);

        // No connection from here until the action returns. The swap is reset right after, so the
        // checks run against the real connection again.
        std::unique_ptr<ConnectionSwap> lSwap(connection ? nullptr : new ConnectionSwap(nullptr));
        Probe::action(*lWindow, "actionExportResults")->trigger();
        lSwap.reset();

        // Every queued answer was used, and no dialog appeared that had no answer queued for it.
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(QFile::exists(lPath), written);
        if (password == FvShellTest::deliveredExportPassword()) {
            // The file dialog is the second box seen, after the password prompt. The name it
            // proposed must be built from the time.
            QCOMPARE(lAnswerer.seen().at(1).title, QStringLiteral("Export to CSV File"));
            QVERIFY2(QFileInfo(lProposed).fileName().startsWith(QStringLiteral("FerovanII_")), qPrintable(lProposed));
            QVERIFY(lProposed.endsWith(QStringLiteral(".csv")));
        }
        if (!failureBox.isEmpty())
            QCOMPARE(lAnswerer.seen().last().title, failureBox);
        // No busy cursor may be left set, whichever way the export ended.
        QVERIFY(!QApplication::overrideCursor());
    }

    // An export the database refuses says why: another desk holding the record and a newer
    // database in the words every screen uses for them, not as a fault of the folder, which
    // every other failure still points at. No file is left behind in any case.
    void aRefusedExportSaysWhy_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("reason");
        QTest::newRow("another desk holds the record") << "held" << "The record is in use at another desk; try again";
        QTest::newRow("the database is newer")
            << "newer"
            << "This database was updated by a newer version of the program; close the program and update it.";
        QTest::newRow("no connection") << "gone" << "Check that the folder exists and can be written to, then try again.";
    }
    void aRefusedExportSaysWhy()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, reason);
        QTemporaryDir lFolder;
        auto lWindow = Probe::openWindow();
        ModalBoxAnswerer lAnswerer;
        typePassword(lAnswerer, FvShellTest::deliveredExportPassword());
        chooseFile(lAnswerer, lFolder.filePath(QStringLiteral("results.csv")), nullptr);
        lAnswerer.pressButton(QMessageBox::Ok);

        FvTest::SilentDesk lElsewhere;
        std::unique_ptr<ConnectionSwap> lSwap;
        // held means another session locks the meta row; newer means the schema version is raised
        // past the program's; anything else means no connection.
        if (refusal == "held")
            QVERIFY2(lElsewhere.hold(QStringLiteral("SELECT 1 FROM fv_meta FOR UPDATE")), qPrintable(lElsewhere.error()));
        else if (refusal == "newer")
            QVERIFY(mFixture->exec(QStringLiteral("UPDATE fv_meta SET schema_version = schema_version + 1")));
        else
            lSwap.reset(new ConnectionSwap(nullptr));
        Probe::action(*lWindow, "actionExportResults")->trigger();
        lSwap.reset();

        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
        // The other session must not have been ended by the refused export.
        QVERIFY(!lElsewhere.wasCutOff());
        QCOMPARE(lAnswerer.seen().last().title, QStringLiteral("Export Failed"));
        QCOMPARE(lAnswerer.seen().last().text, QStringLiteral("<p align='left'><b>The results could not be exported.</b><br>")
                                                   + reason + QStringLiteral("</p>"));
        // The folder must be empty afterwards, hidden files included, so no partial file is left.
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A practice's own export password, left in plain text by an earlier version, goes on
    // working; the delivered one then no longer does. (How it is kept: tst_stored_passwords.)
    void theExportPasswordIsASetting()
    {
        // A plain-text value stored under the export password key is expected to replace the
        // delivered password.
        QSettings().setValue(QLatin1String(BuiltInPasswords::exportPasswordKey), QStringLiteral("practice-own"));
        QTemporaryDir lFolder;
        const QString lPath = lFolder.filePath(QStringLiteral("results.csv"));
        auto lWindow = Probe::openWindow();
        ModalBoxAnswerer lAnswerer;
        typePassword(lAnswerer, FvShellTest::deliveredExportPassword());
        Probe::action(*lWindow, "actionExportResults")->trigger();
        // Only the prompt was seen: the delivered password was refused, so no file dialog
        // followed.
        QCOMPARE(lAnswerer.seen().size(), 1);
        QVERIFY(!QFile::exists(lPath));

        // A second try with the practice's own password goes on to the file dialog and writes the
        // file.
        typePassword(lAnswerer, QStringLiteral("practice-own"));
        chooseFile(lAnswerer, lPath, nullptr);
        Probe::action(*lWindow, "actionExportResults")->trigger();
        QCOMPARE(lAnswerer.pending(), 0);
        QVERIFY(QFile::exists(lPath));
    }

    void instructionManual_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("opened"); // empty: the error box
        QTest::newRow("current language") << QStringList{"Instruction_Manual_FerovanII_en_gb.chm"} << "Instruction_Manual_FerovanII_en_gb.chm";
        QTest::newRow("no manual at all") << QStringList{} << QString();
    }

    void instructionManual()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        QDir lWork(FvShellTest::workDir());
        for (const QString &lFile : files) {
            QFile lManual(lWork.filePath(lFile));
            QVERIFY(lManual.open(QIODevice::WriteOnly));
        }
        UrlRecorder lRecorder;
        // Routes file URLs to the recorder so the manual is not really opened. The handler is
        // unset right after the action, so later slots are not affected.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &lRecorder, "open");
        auto lWindow = Probe::openWindow();
        ModalBoxAnswerer lAnswerer;
        if (opened.isEmpty())
            lAnswerer.pressButton(QMessageBox::Ok);
        Probe::action(*lWindow, "actionView_Instruction_Manual")->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The empty manual files made for this row are removed again.
        for (const QString &lFile : files)
            QFile::remove(lWork.filePath(lFile));

        if (opened.isEmpty()) {
            QCOMPARE(lRecorder.opened.size(), 0);
            QCOMPARE(lAnswerer.seen().size(), 1);
            QCOMPARE(lAnswerer.seen().first().title, QStringLiteral("Unable to Open Manual"));
            QCOMPARE(int(lAnswerer.seen().first().icon), int(QMessageBox::Critical));
        } else {
            // The manual must be opened from the work directory as a local file URL.
            QCOMPARE(lRecorder.opened, QList<QUrl>{QUrl::fromLocalFile(lWork.filePath(opened))});
            QCOMPARE(lAnswerer.seen().size(), 0);
        }
    }

    void theAuditViewerIsMadeOnceAndKept()
    {
        auto lWindow = Probe::openWindow();
        Probe::action(*lWindow, "actionView_Audit_Log")->trigger();
        auto *lFirst = lWindow->findChild<AuditViewerDialog *>();
        QVERIFY(lFirst);
        QVERIFY(lFirst->isVisible());
        // trigger has returned while the viewer is still visible, so the viewer is shown without
        // running its own event loop.
        QCOMPARE(lFirst->windowModality(), Qt::WindowModal);
        // Hidden, not closed, so the second trigger must show this same object again rather than
        // make a new one.
        lFirst->hide();
        Probe::action(*lWindow, "actionView_Audit_Log")->trigger();
        QCOMPARE(lWindow->findChildren<AuditViewerDialog *>().size(), 1);
        QCOMPARE(lWindow->findChild<AuditViewerDialog *>(), lFirst);
        QVERIFY(lFirst->isVisible());
    }

    void actionsOpenTheirDialogs_data()
    {
        QTest::addColumn<QByteArray>("actionName");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("about") << QByteArray("actionAbout") << QStringLiteral("AboutBox");
        QTest::newRow("reports") << QByteArray("actionReports") << QStringLiteral("ReportsDialog");
        QTest::newRow("practice") << QByteArray("actionEditPractice") << QStringLiteral("PracticeDetailsDialog");
        QTest::newRow("backups") << QByteArray("actionManage_Backups") << QStringLiteral("BackupManagerDialog");
        QTest::newRow("operators") << QByteArray("actionManageUsers") << QStringLiteral("ManageUsersDialog");
        QTest::newRow("wizard") << QByteArray("actionConfigurationWizard") << QStringLiteral("ConfigWizard");
    }

    void actionsOpenTheirDialogs()
    {
        QFETCH(QByteArray, actionName);
        QFETCH(QString, dialog);
        auto lWindow = Probe::openWindow();
        bool lSchedulerPaused = false;
        ModalBoxAnswerer lAnswerer;
        lAnswerer.then([&](QWidget *aDialog) {
            // Read while the dialog is open: for backups and the wizard the scheduler must be
            // stopped at that moment.
            lSchedulerPaused = !lWindow->backups()->schedulerRunning;
            static_cast<QDialog *>(aDialog)->reject();
        });
        Probe::action(*lWindow, actionName.constData())->trigger();
        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().className, dialog);
        // Backups and the wizard stop the scheduled check while they run, and start it again.
        QCOMPARE(lSchedulerPaused, actionName == "actionManage_Backups" || actionName == "actionConfigurationWizard");
        // After every dialog closes, the scheduler must be running again.
        QVERIFY(lWindow->backups()->schedulerRunning);
    }

    void practiceChangesRefreshTheBackupState()
    {
        auto lWindow = Probe::openWindow();
        QTemporaryDir lBackups;
        // Makes one real backup in a temporary folder, then clears the remembered backup date.
        lWindow->backups()->backupDirectory = lBackups.path();
        QCOMPARE(lWindow->backups()->backupDatabase(BackupManager::BackupManual), 0);
        lWindow->backups()->lastBackupDate = QDateTime();
        ModalBoxAnswerer lAnswerer;
        lAnswerer.then([](QWidget *aDialog) {
            // The dialog announces a database change as an edit to the practice would. The window
            // must then refresh the status label, which shows Unknown because of the cleared date.
            QMetaObject::invokeMethod(aDialog, "signal_DatabaseChanged");
            static_cast<QDialog *>(aDialog)->reject();
        });
        Probe::action(*lWindow, "actionEditPractice")->trigger();
        QCOMPARE(Probe::labelText(*lWindow, "lastBackupStatusText"), QStringLiteral("Last Backup: Unknown"));
    }
};

FV_SHELL_TEST_MAIN(TstMainWindowActions)
#include "tst_main_window_actions.moc"
