// Pictures of the backup screens in English and German, for a person to look at:
//   backup_screenshots OUTPUT_FOLDER
// Each screen is built on a manager with a made-up state and saved as <screen>_<language>.png.

#include "fake_backup_environment.h"
#include "application_resources.h"
#include "shell_test_support.h"
#include "style_sheet.h"

#include "backup/backup_manager.h"
#include "backup/backup_manager_dialog.h"
#include "backup/backup_manager_form.h"
#include "backup/backup_manager_page.h"
#include "backup/closedown_error_dialog.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QRadioButton>
#include <QTranslator>
#include <QWizard>

#include <cstdio>
#include <utility>

namespace {

// Shows the widget and handles pending events before grabbing, so the layout and the application's
// style sheet have settled and the picture has the widget's final size. It then prints the file
// path and the pixel size, so a person can match each picture to its screen.
void save(QWidget &aWidget, const QString &aFile)
{
    aWidget.show();
    QApplication::processEvents();
    aWidget.grab().save(aFile);
    std::printf("%s %dx%d\n", qPrintable(aFile), aWidget.width(), aWidget.height());
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before the application object is built, so its system locale is en_GB in both language
    // passes and the dates on the screens are written the same way each time.
    qputenv("LC_ALL", "en_GB.UTF-8");
    FvShellTest::prepareEnvironment();
    QApplication lApp(argc, argv);
    initialiseApplicationResources();
    FvShellTest::prepareApplication();
    lApp.setStyleSheet(StyleSheet::read());
    // The first argument names the output folder, and the system's temporary folder is used
    // without one. mkpath also creates any missing parent folders, so a nested path such as
    // out/screens works.
    const QString lOutput = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(lOutput);

    // One fake environment serves the whole run. The fixed clock keeps every time shown on the
    // screens the same from run to run. dirtyResult 0 with changed true answers each check of the
    // database as changed, without asking the real database.
    FakeBackupEnvironment lEnvironment;
    lEnvironment.clock = QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30));
    lEnvironment.dirtyResult = 0;
    lEnvironment.changed = true;
    // Each pass makes one picture of every screen in one language. English uses the source texts,
    // so translators are loaded only for German. The application's translator is installed last,
    // and Qt searches the most recently installed translator first.
    for (const QString &lLanguage : {QStringLiteral("en"), QStringLiteral("de")}) {
        QTranslator lApplication;
        QTranslator lToolkit;
        if (lLanguage != QLatin1String("en")) {
            lApplication.load(QStringLiteral("FerovanII_") + lLanguage, QStringLiteral(FV_LANGUAGES));
            lToolkit.load(QStringLiteral("qt_") + lLanguage, QStringLiteral(FV_LANGUAGES));
            QCoreApplication::installTranslator(&lToolkit);
            QCoreApplication::installTranslator(&lApplication);
        }
        // A fresh manager in each pass holds a scheduled backup from the day before, whose
        // location could not be reached. The dialogs built from it show that status.
        BackupManager lManager;
        lManager.backupDirectory = QStringLiteral("/media/practice/backups");
        lManager.lastBackupDate = QDateTime(QDate(2025, 3, 6), QTime(16, 0));
        lManager.lastBackupType = BackupManager::BackupScheduled;
        lManager.lastBackupStatus = BackupManager::LocationNotAccessible;

        // The first picture is taken before the form is made editable, which is what the file name
        // "locked" marks. The radio buttons are then found by object name. The form's buttons must
        // keep these names, because findChild gives a null pointer for a name it cannot find.
        BackupManagerDialog lDialog(&lManager, QStringLiteral("unused"));
        save(lDialog, lOutput + QStringLiteral("/manage_backups_locked_%1.png").arg(lLanguage));
        lDialog.form()->setReadOnly(false);
        lDialog.form()->findChild<QRadioButton *>(QStringLiteral("everyWeekButton"))->click();
        save(lDialog, lOutput + QStringLiteral("/manage_backups_weekly_%1.png").arg(lLanguage));
        lDialog.form()->findChild<QRadioButton *>(QStringLiteral("doNotBackupButton"))->click();
        save(lDialog, lOutput + QStringLiteral("/manage_backups_none_%1.png").arg(lLanguage));

        // The location is cleared before the wizard page is built, so the page starts with no
        // backup folder chosen.
        lManager.backupDirectory.clear();
        QWizard lWizard;
        // addPage hands the page to the wizard, which then owns it. The raw pointer stays valid
        // for the clicks below while the wizard lives.
        auto *lPage = new BackupManagerPage(&lManager);
        lWizard.addPage(lPage);
        save(lWizard, lOutput + QStringLiteral("/wizard_page_%1.png").arg(lLanguage));
        lPage->form()->findChild<QRadioButton *>(QStringLiteral("everyWeekButton"))->click();
        save(lWizard, lOutput + QStringLiteral("/wizard_page_weekly_%1.png").arg(lLanguage));
        lPage->form()->findChild<QRadioButton *>(QStringLiteral("everyMonthButton"))->click();
        save(lWizard, lOutput + QStringLiteral("/wizard_page_monthly_%1.png").arg(lLanguage));

        ClosedownErrorDialog lClosedown(&lManager, BackupManager::DumpFailed, nullptr);
        save(lClosedown, lOutput + QStringLiteral("/closedown_error_%1.png").arg(lLanguage));

        // A backup whose file was kept but whose record could not be confirmed.
        lManager.backupDirectory = QStringLiteral("/media/practice/backups");
        // The status is set together with the kept file's path, which the unconfirmed dialogs
        // name.
        lManager.lastBackupStatus = BackupManager::BackupUnconfirmed;
        lManager.unconfirmedBackupFile = QStringLiteral("/media/practice/backups/FerovanII_2025_03_07_10_15_30.backup");
        BackupManagerDialog lUnconfirmed(&lManager, QStringLiteral("unused"));
        save(lUnconfirmed, lOutput + QStringLiteral("/manage_backups_unconfirmed_%1.png").arg(lLanguage));
        ClosedownErrorDialog lClosedownUnconfirmed(&lManager, BackupManager::BackupUnconfirmed, nullptr);
        save(lClosedownUnconfirmed, lOutput + QStringLiteral("/closedown_unconfirmed_%1.png").arg(lLanguage));

        // Backups whose record the database refused.
        for (const auto &lRefusal : {std::make_pair(int(BackupManager::RecordInUse), QStringLiteral("in_use")),
                                     std::make_pair(int(BackupManager::DatabaseNewer), QStringLiteral("newer"))}) {
            // The status is set before each widget is built, so each group of pictures shows one
            // refusal. The file names take the refusal's tag and then the language; for example,
            // in_use and de give manage_backups_in_use_de.png.
            lManager.lastBackupStatus = lRefusal.first;
            BackupManagerDialog lRefused(&lManager, QStringLiteral("unused"));
            save(lRefused, lOutput + QStringLiteral("/manage_backups_%1_%2.png").arg(lRefusal.second, lLanguage));
            ClosedownErrorDialog lClosedownRefused(&lManager, lRefusal.first, nullptr);
            save(lClosedownRefused, lOutput + QStringLiteral("/closedown_%1_%2.png").arg(lRefusal.second, lLanguage));
            // Stands for the box that a "backup now" would show, built from the manager's own
            // title and message for this status.
            QMessageBox lBox(QMessageBox::Critical, lManager.backupResultTitle(lRefusal.first),
                             lManager.backupResultMessage(lRefusal.first), QMessageBox::Ok);
            save(lBox, lOutput + QStringLiteral("/backup_now_%1_%2.png").arg(lRefusal.second, lLanguage));
            // A new wizard for each refusal, because each page is owned by the wizard it was added
            // to.
            QWizard lRefusedWizard;
            lRefusedWizard.addPage(new BackupManagerPage(&lManager));
            save(lRefusedWizard, lOutput + QStringLiteral("/wizard_page_%1_%2.png").arg(lRefusal.second, lLanguage));
        }
        // Removes the translators before they go out of scope at the end of the pass. For English
        // they were never installed, and removeTranslator then just returns false.
        QCoreApplication::removeTranslator(&lApplication);
        QCoreApplication::removeTranslator(&lToolkit);
    }
    // The exit code is 0 whether or not each picture could be saved. The printed lines are the
    // only record of what was written.
    return 0;
}
