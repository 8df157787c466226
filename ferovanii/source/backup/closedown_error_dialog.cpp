/*
 * Dialog that shows the result message for a failed close-down backup status. The message comes
 * from the backup manager for mStatus, both at construction and after each language change. The
 * continue button accepts; the settings button rejects and then asks for the backup settings
 * dialog by signal.
 */
#include "closedown_error_dialog.h"
#include "ui_closedownerrordialog.h"

#include "backup_manager.h"

#include <QEvent>

ClosedownErrorDialog::ClosedownErrorDialog(BackupManager *aBackupManager, int aStatus, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::ClosedownErrorDialog)
    , mManager(aBackupManager)
    , mStatus(aStatus)
{
    ui->setupUi(this);
    showDetails();
}

void ClosedownErrorDialog::showDetails()
{
    // Without a manager, the details text keeps what the form gave it.
    if (mManager != nullptr)
        ui->errorDetailstext->setText(mManager->backupResultMessage(mStatus));
}

ClosedownErrorDialog::~ClosedownErrorDialog()
{
    delete ui;
}

void ClosedownErrorDialog::on_continueButton_clicked()
{
    accept();
}

void ClosedownErrorDialog::on_editBackupSettings_clicked()
{
    reject();
    emit signal_RequestBackupSettingsDialog();
}

void ClosedownErrorDialog::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showDetails();
    }
    QDialog::changeEvent(aEvent);
}
