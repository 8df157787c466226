#pragma once

#include "backup_schedule.h"

#include <QDateTime>
#include <QObject>
#include <QString>

// PLACEHOLDER for the backup manager: the members, operations and signals the main window
// uses, with a plain manual backup into the backup folder; the schedule's timers are left to
// the database backup screens.
class BackupManager : public QObject
{
    Q_OBJECT
public:
    enum BackupType
    {
        BackupNone = 0,
        BackupManual = 1,
        BackupScheduled = 2,
        BackupOnClosedown = 3
    };

    BackupManager();
    ~BackupManager() override;

    void setCurrentOperatorName(const QString &aName);
    void startScheduler();
    void pauseScheduledBackupCheck(bool aPause);
    bool isBackupRequired();
    QString formatDateTime(const QDateTime &aDateTime, bool aWithSeconds);
    // 0 written; 1 folder not accessible; 2 not writeable; 3 the dump failed.
    int backupDatabase(int aType);

    BackupSchedule schedule;
    QDateTime lastBackupDate;
    int lastBackupType = BackupNone;
    int lastBackupStatus = 0;
    QString lastBackupFile;
    QString backupDirectory;
    bool schedulerRunning = false;
    QString operatorName;

signals:
    void signal_BackupSettingsChanged();
    void signal_BackupCompleted();
    void signal_BackupUnsuccessful();
    void signal_BackupLocationFull();
    void signal_RestoreCorruptFileUnsuccessful();
    void signal_BackupDirectoryReserved();
    void signal_BackupDirectoryNotWriteable();
    void signal_BackupDirectoryDoesntExist();
    void signal_RestoreSuccessful();
    void signal_RestoreUnsuccessful();
};
