#pragma once

#include <QDialog>
#include <QString>

class BackupManager;
class BackupManagerForm;

namespace Ui {
class BackupManagerDialog;
}

// Manage Backups: the backup settings, read-only until the administrator's password is given.
// Backup Now works while locked. OK hands the settings to the manager; Cancel leaves the
// schedule as it was (a folder typed meanwhile has reached the manager already).
class BackupManagerDialog : public QDialog
{
    Q_OBJECT
public:
    BackupManagerDialog(BackupManager *aBackupManager, const QString &aAdminPassword, QWidget *parent = nullptr);
    ~BackupManagerDialog() override;

    void accept() override;

    BackupManagerForm *form() const { return mForm; }

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;
    void showEvent(QShowEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_unlockButton_clicked();

private:
    QString adminPassword;
    Ui::BackupManagerDialog *ui;
    BackupManagerForm *mForm;
};
