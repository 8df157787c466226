#include "closedown_error_dialog.h"
#include "ui_closedownerrordialog.h"

#include "backup_manager.h"

#include <QEvent>

ClosedownErrorDialog::ClosedownErrorDialog(BackupManager *aBackupManager, int aStatus, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::ClosedownErrorDialog)
{
    ui->setupUi(this);
    if (aBackupManager != nullptr)
        ui->errorDetailstext->setText(aBackupManager->backupResultMessage(aStatus));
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
    // The failure's text comes from the manager and keeps the language it was made in.
    if (aEvent->type() == QEvent::LanguageChange) {
        const QString lDetails = ui->errorDetailstext->text();
        ui->retranslateUi(this);
        ui->errorDetailstext->setText(lDetails);
    }
    QDialog::changeEvent(aEvent);
}
