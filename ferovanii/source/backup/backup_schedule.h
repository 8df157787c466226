#pragma once

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QTime>

class QSettings;

// The calendar of scheduled backups: never, every day, every week on chosen days or every
// month on a chosen day, always at one time of day; and whether to back up at every close.
// A value: the backup manager holds one, the settings form edits a copy. "Now" is the backup
// environment's clock.
class BackupSchedule
{
public:
    enum BackupFrequency
    {
        None = 0,
        Daily = 1,
        Weekly = 2,
        Monthly = 3
    };

    BackupSchedule();

    // The next date on one of the days of the week, today while the time of day is still to
    // come; invalid when no day is set.
    QDate nextWeeklyDate() const;
    QDate nextWeeklyDate(const QDateTime &aNow) const;
    // The next backup time for the frequency, from now; invalid when nothing is scheduled.
    QDateTime nextScheduledDateTime() const;
    QDateTime nextScheduledDateTime(const QDateTime &aNow) const;
    // nextScheduledBackup = nextScheduledDateTime(); returns it.
    QDateTime calculateNextScheduledBackup();
    QDateTime calculateNextScheduledBackup(const QDateTime &aNow);

    // One digit 1 to 7 per day; reading keeps only those digits.
    QString daysOfWeekString() const;
    void setDaysOfWeekFromString(const QString &aText);

    // The settings keys of the default settings store. The next backup is saved only while
    // no backup is missed, so a missed one is found again at the next start.
    void save() const;
    // The same keys set in aSettings, for the caller to write with others.
    void save(QSettings &aSettings) const;
    void load();

    // Local time of the next scheduled backup; invalid when nothing is scheduled.
    QDateTime nextScheduledBackup;
    // What the settings held as the next backup when loaded; decides whether one was missed.
    QDateTime storedNextBackup;
    QTime scheduleTime;
    bool backupOnClosedown;
    // 1 Monday to 7 Sunday.
    QSet<int> daysOfWeek;
    // 1 to 31.
    int dayOfMonth;
    int frequency;
    // A scheduled backup fell due while the program was not running, and the data changed.
    bool missedBackup;

private:
    // That day at scheduleTime; inside a daylight-saving gap, the first valid time after it.
    QDateTime atScheduleTime(const QDate &aDate) const;
};
