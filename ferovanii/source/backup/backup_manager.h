#pragma once

#include "backup_schedule.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class QSettings;
class QTimer;
class QWidget;

// The one object that backs the database up and restores it. It checks the backup folder
// before every backup, keeps the record of the last backup, and holds the backup schedule with
// the two timers that run scheduled backups. The dump and the restore are the model library's;
// this class decides when they run, under whose name and into which file, and turns their
// results into statuses, signals and settings. GUI thread only: a backup or restore runs inside
// the call, and signals reach their receivers directly, inside the emitting operation.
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

    // The result of a backup and of the location check.
    enum BackupStatus
    {
        BackupSucceeded = 0,
        LocationNotAccessible = 1,
        LocationNotWriteable = 2,
        DumpFailed = 3,
        LocationReserved = 4,
        LocationFull = 5,
        // The file was written and is kept, but the connection to the database broke while the
        // backup was recorded: whether it counts as the last backup is not known.
        BackupUnconfirmed = 6,
        // The database refused the backup's record, and no file is kept: another desk held the
        // record past a few seconds, or the database is of a newer program than this one.
        RecordInUse = 7,
        DatabaseNewer = 8
    };

    BackupManager();
    // Saves the schedule, the backup folder and the last backup.
    ~BackupManager() override;

    // Writes the schedule, the backup folder and the last backup to the settings now, as the
    // backup page and the Manage Backups dialog do when they apply the settings.
    void saveSettings();
    // Whether a backup or restore of this manager is running (a window kept painting while it
    // runs may deliver a timer meanwhile).
    bool isBusy() const { return mBusy; }

    // The author of manual backups and of restores.
    void setCurrentOperatorName(const QString &aName);
    // Lets scheduled backups start, once; makes up a backup that fell due meanwhile or was
    // missed while the program was not running.
    void startScheduler();
    // Pauses do not nest: one resume after any number of pauses runs the scheduler again.
    void pauseScheduledBackupCheck(bool aPause);
    bool isBackupRequired();
    QString formatDateTime(const QDateTime &aDateTime, bool aWithSeconds);

    // Runs one backup of that type into backupDirectory; its BackupStatus.
    int backupDatabase(int aType);
    // Restores the database from the file; true when restored. Reports through its signals.
    bool restoreDatabase(const QString &aFile);
    // 0 usable; 1 missing or empty; 2 not writeable; 4 reserved; 5 full.
    int checkBackupLocation(const QString &aPath);
    bool isLocationFull(const QString &aPath);

    QString backupResultTitle(int aStatus);
    QString backupResultMessage(int aStatus);
    void showBackupResult(int aStatus, QWidget *aParent);

    // Takes the schedule with its next backup as given and re-arms the timer.
    void setSchedule(const BackupSchedule &aSchedule);
    // Computes the next backup from now and re-arms the timer.
    void reschedule();
    void saveLastBackup(QSettings &aSettings);
    // Arms the one-shot timer for that long.
    void startOneShot(int aMilliseconds);
    // Starts a scheduled backup when the scheduler runs and the database answers.
    void startScheduledBackup();

    // The folders where a backup must not go, in the sense of the platform: programs and
    // the database's own places. Sub-folders of the first list are reserved, and the
    // program's own folder and the program folders themselves; of the second, folders
    // directly inside them.
    static QStringList reservedParentFolders();
    static QStringList programFolders();
    static QStringList databaseFolders();

    BackupSchedule schedule;
    QDateTime lastBackupDate;
    int lastBackupType = BackupNone;
    int lastBackupStatus = BackupSucceeded;
    QString lastBackupFile;
    // The file of the last backup whose record could not be confirmed (BackupUnconfirmed).
    QString unconfirmedBackupFile;
    QString backupDirectory;
    bool schedulerRunning = false;
    QString operatorName;

    QTimer *oneShotTimer = nullptr;
    QTimer *checkTimer = nullptr;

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
    // A backup wrote its file, which is kept, but its record could not be confirmed.
    void signal_BackupUnconfirmed();

public slots:
    void slot_ScheduleHandler();
    void slot_CheckForBackup();
    void slot_BackupCompleted();

private:
    // The name of a backup started at that time, which no file has yet.
    QString backupFileName(const QDateTime &aStart) const;
    // The dump under that name, or under the next free one while other desks' backups take
    // the names first.
    int dump(const QString &aAuthor, const QDateTime &aStart, QString &aFile);

    bool mBusy = false;
};
