#pragma once

#include <QDateTime>

// PLACEHOLDER for the backup calendar: only the values the main window reads.
struct BackupSchedule
{
    QDateTime nextScheduledBackup;
    bool backupOnClosedown = false;
    bool missedBackup = false;
};
