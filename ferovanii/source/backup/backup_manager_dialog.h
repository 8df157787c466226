#pragma once

#include <QDialog>
#include <QString>

class BackupManager;

// PLACEHOLDER for the Manage Backups dialog, until the backup screens are built.
class BackupManagerDialog : public QDialog
{
    Q_OBJECT
public:
    BackupManagerDialog(BackupManager *aBackupManager, const QString &aAdminPassword, QWidget *parent = nullptr);
};
