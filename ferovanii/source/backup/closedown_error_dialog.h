#pragma once

#include <QDialog>

class BackupManager;

namespace Ui {
class ClosedownErrorDialog;
}

// Shown when the backup at close-down failed: why, and whether to close anyway, open the
// backup settings, or keep the program open (the default, also for Enter and Escape).
class ClosedownErrorDialog : public QDialog
{
    Q_OBJECT
public:
    ClosedownErrorDialog(BackupManager *aBackupManager, int aStatus, QWidget *parent = nullptr);
    ~ClosedownErrorDialog() override;

signals:
    void signal_RequestBackupSettingsDialog();

protected:
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_continueButton_clicked();
    void on_editBackupSettings_clicked();

private:
    void showDetails();

    Ui::ClosedownErrorDialog *ui;
    BackupManager *mManager;
    int mStatus;
};
