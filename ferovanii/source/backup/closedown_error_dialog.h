#pragma once

#include <QDialog>

class BackupManager;

// PLACEHOLDER for the close-down backup error dialog: its three answers and the request for
// the backup settings; until the backup screens are built.
class ClosedownErrorDialog : public QDialog
{
    Q_OBJECT
public:
    ClosedownErrorDialog(BackupManager *aBackupManager, int aStatus, QWidget *parent = nullptr);

signals:
    void signal_RequestBackupSettingsDialog();
};
