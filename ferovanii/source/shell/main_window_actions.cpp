// Menus and actions of the main window: the enabling rule, the export, the manual and the
// dialogs the menus open.
#include "main_window.h"
#include "ui_mainwindow.h"

#include "about_box.h"
#include "administration/audit_viewer_dialog.h"
#include "administration/password_dialog.h"
#include "administration/practice_details_dialog.h"
#include "backup/backup_manager.h"
#include "backup/backup_manager_dialog.h"
#include "built_in_passwords.h"
#include "display/display_helpers.h"
#include "display/file_dialogs.h"
#include "reports/reports_dialog.h"

#include "model/model.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

// Export, reports, the configuration wizard and the audit log need both an operator and the home
// page; practice details and backups need only an operator; the configuration menu needs only the
// home page. The two flags at the end decide whether eventFilter lets a double-click on the backup
// or operator entries of the status bar open a dialog, so they are only as current as the last
// call here.
void MainWindow::updateActionStates()
{
    const bool lOperatorSet = !currentOperatorName.isEmpty();
    const bool lHome = ui->stackedWidget->currentIndex() == HomePage;

    ui->actionExportResults->setEnabled(lOperatorSet && lHome);
    ui->actionReports->setEnabled(lOperatorSet && lHome);
    ui->actionConfigurationWizard->setEnabled(lOperatorSet && lHome);
    ui->actionView_Audit_Log->setEnabled(lOperatorSet && lHome);
    ui->actionEditPractice->setEnabled(lOperatorSet);
    ui->actionManage_Backups->setEnabled(lOperatorSet);
    ui->menuConfiguration->setEnabled(lHome);

    backupLabelsActive = lOperatorSet && lHome;
    operatorLabelsActive = lHome;
}

// The time is written as a four-digit year followed by two-digit month, day, hour, minute and
// second, each joined by "_". QDir::separator() gives the native separator, so on Windows the
// folder and name are joined by a backslash.
QString MainWindow::exportFileName(const QString &aFolder, const QDateTime &aTime)
{
    return aFolder + QDir::separator() + QStringLiteral("FerovanII_")
           + aTime.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".csv");
}

void MainWindow::on_actionExportResults_triggered()
{
    // Without a model there is nothing to export, and the action returns without a message.
    if (!model)
        return;

    // The export needs the built-in export password, which the dialog checks against its stored
    // hash; a wrong password or a cancel ends the action here.
    if (!PasswordDialog::confirm(UserTypeExport, BuiltInPasswords::exportPasswordHash(), this))
        return;

    // The proposal goes into the first application-data folder, or into the home folder when the
    // platform lists none.
    const QStringList lLocations = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    const QString lProposed = exportFileName(lLocations.isEmpty() ? QDir::homePath() : lLocations.first(),
                                             QDateTime::currentDateTime());
    const QString lFile = FileDialogs::saveFileName(this, tr("Export to CSV File"), lProposed, tr("CSV file (*.csv)"));
    // An empty name means the save dialog was cancelled.
    if (lFile.isEmpty())
        return;

    // exportDb runs on the GUI thread, so the wait cursor covers the whole call. It is restored
    // before any message box opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both the path and the operator name reach the model as UTF-8. A result of 0 means the file
    // was written; any other value is handed to writeRefusalText to choose the reason.
    const int lResult = model->exportDb(lFile.toUtf8().toStdString(), currentOperatorName.toUtf8().toStdString());
    QApplication::restoreOverrideCursor();
    // A failed export must not look like a written file. Another desk holding the record, or a
    // newer database, is no fault of the folder.
    if (lResult != 0) {
        const QString lReason
            = writeRefusalText(lResult, tr("Check that the folder exists and can be written to, then try again."));
        QMessageBox::warning(this, tr("Export Failed"),
                             QStringLiteral("<p align='left'><b>") + tr("The results could not be exported.")
                                 + QStringLiteral("</b><br>") + lReason + QStringLiteral("</p>"),
                             QMessageBox::Ok);
    }
}

void MainWindow::on_actionView_Instruction_Manual_triggered()
{
    // The manual's name comes from the current language code, so "de_de" gives
    // "Instruction_Manual_FerovanII_de_de.chm". It is looked up relative to the working directory,
    // and the British English manual is used when the language's own is absent.
    QString lFile = QStringLiteral("Instruction_Manual_FerovanII_") + currentLanguage + QStringLiteral(".chm");
    if (!QFile::exists(lFile))
        lFile = QStringLiteral("Instruction_Manual_FerovanII_en_gb.chm");

    // Desktops here report success as soon as their opener starts, even for a missing file, so
    // a missing manual is caught before asking them.
    const bool lOpened = QFile::exists(lFile)
                         && QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(lFile).absoluteFilePath()));
    // One message covers both a missing file (the fallback included) and an opener that refused.
    if (!lOpened) {
        QMessageBox::critical(this, tr("Unable to Open Manual"),
                              tr("There was a problem opening the Instruction Manual. Ensure that the file exists "
                                 "and that you have an application capable of viewing .CHM files."),
                              QMessageBox::Ok);
    }
}

void MainWindow::on_actionAbout_triggered()
{
    AboutBox lAbout;
    lAbout.exec();
}

void MainWindow::on_actionExit_triggered()
{
    // close() goes through closeEvent, so the menu's Exit gets the same questions and close-down
    // backup as the window's close button.
    close();
}

void MainWindow::on_actionReports_triggered()
{
    ReportsDialog lReports(currentOperatorName, this);
    lReports.exec();
}

void MainWindow::on_actionView_Audit_Log_triggered()
{
    // The audit viewer is made once, parented to the window, and then kept. Later calls show that
    // same dialog again without blocking, so it keeps its state between openings.
    if (!auditLogViewer)
        auditLogViewer = new AuditViewerDialog(this);
    auditLogViewer->show();
}

void MainWindow::on_actionEditPractice_triggered()
{
    // The connection lets database changes made in the dialog refresh the backup status while the
    // dialog is still open.
    PracticeDetailsDialog lPractice(currentOperatorName, adminPassword(), currentLanguage, this);
    connect(&lPractice, SIGNAL(signal_DatabaseChanged()), this, SLOT(slot_DatabaseChanged()));
    lPractice.exec();
}

void MainWindow::on_actionManageUsers_triggered()
{
    // The result is dropped here; manageOperators itself makes the dialog's operator current on
    // accept.
    manageOperators();
}

bool MainWindow::on_actionManage_Backups_triggered()
{
    // Also reached from the close-down error dialog's request for the backup settings, through the
    // connection made in showClosedownBackupError.
    return manageBackups();
}

bool MainWindow::manageBackups()
{
    if (!backupManager)
        return false;
    // The scheduled backup check stays paused while the dialog is open, and is resumed whether the
    // dialog was accepted or not.
    backupManager->pauseScheduledBackupCheck(true);
    BackupManagerDialog lDialog(backupManager, adminPassword(), this);
    const bool lAccepted = lDialog.exec() == QDialog::Accepted;
    backupManager->pauseScheduledBackupCheck(false);
    return lAccepted;
}
