/*
 * Works out when the next scheduled backup falls and keeps the schedule in the settings store.
 * nextScheduledDateTime picks a date by frequency, using nextWeeklyDate for weekly schedules, and
 * atScheduleTime gives that date its time; calculateNextScheduledBackup stores the result in
 * nextScheduledBackup. load() decides missedBackup by comparing the stored next backup with the
 * backup environment's clock.
 */
#include "backup_schedule.h"

#include "backup_environment.h"
#include "display/display_helpers.h"
#include "settings/settings_writer.h"

#include <QSettings>

namespace {

// Shared by save() and load(); renaming one loses what was stored under the old name.
const char *const OnClosedownKey = "backupOnClosedown";
const char *const DayOfMonthKey = "backupDayOfMonth";
const char *const FrequencyKey = "backupFrequency";
const char *const NextBackupKey = "nextScheduledBackup";
const char *const ScheduleTimeKey = "backupScheduleTime";
const char *const DaysOfWeekKey = "backupDaysOfWeek";

} // namespace

// With 1 as Monday, a new schedule is daily at defaultBackupTime and at close-down, with Friday
// preset for weekly and the 1st for monthly.
BackupSchedule::BackupSchedule()
    : scheduleTime(defaultBackupTime),
      backupOnClosedown(true),
      daysOfWeek({5}),
      dayOfMonth(1),
      frequency(Daily),
      missedBackup(false)
{
}

QDate BackupSchedule::nextWeeklyDate() const
{
    return nextWeeklyDate(BackupEnvironment::current().now());
}

QDate BackupSchedule::nextWeeklyDate(const QDateTime &aNow) const
{
    const QDateTime &lNow = aNow;
    const QDate lToday = lNow.date();
    const int lDayOfWeek = lToday.dayOfWeek();
    if (daysOfWeek.contains(lDayOfWeek) && lNow.time() < scheduleTime)
        return lToday;
    for (int i = 1; i <= 7; ++i) {
        // Wraps within 1 to 7: from Saturday (6), i = 2 gives (6 + 1) % 7 + 1 = 1, Monday. i = 7
        // is today's weekday a week on, so only a set with no day from 1 to 7 falls through.
        if (daysOfWeek.contains((lDayOfWeek + i - 1) % 7 + 1))
            return lToday.addDays(i);
    }
    return QDate();
}

QDateTime BackupSchedule::nextScheduledDateTime() const
{
    return nextScheduledDateTime(BackupEnvironment::current().now());
}

QDateTime BackupSchedule::nextScheduledDateTime(const QDateTime &aNow) const
{
    const QDateTime &lNow = aNow;
    const QDate lToday = lNow.date();
    QDate lDate;
    switch (frequency) {
    case Daily:
        // At exactly scheduleTime the backup is still today; only a later time gives tomorrow.
        lDate = scheduleTime < lNow.time() ? lToday.addDays(1) : lToday;
        break;
    case Weekly:
        lDate = nextWeeklyDate(lNow);
        break;
    case Monthly: {
        // Day 31 in April gives the 30th. Day 15 on 20 June has already passed and gives 15 July.
        const int lDay = qMin(dayOfMonth, lToday.daysInMonth());
        lDate = QDate(lToday.year(), lToday.month(), lDay);
        if (lDay < lToday.day() || (lDay == lToday.day() && scheduleTime < lNow.time()))
            lDate = lDate.addMonths(1);
        break;
    }
    // None, and any other stored number, gives an invalid date-time.
    default:
        break;
    }
    return lDate.isValid() ? atScheduleTime(lDate) : QDateTime();
}

QDateTime BackupSchedule::atScheduleTime(const QDate &aDate) const
{
    QDateTime lResult(aDate, scheduleTime);
    // A time the clocks skip does not exist that day; the backup then runs when they resume,
    // rather than never.
    for (QTime lTime = scheduleTime; !lResult.isValid() && lTime < QTime(23, 59); ) {
        // Drops the seconds, then steps a minute: 02:30 in a gap from 02:00 to 03:00 tries 02:31
        // onwards until 03:00 is valid. Once 23:59 is reached the loop stops, and the result stays
        // invalid if it still is.
        lTime = QTime(lTime.hour(), lTime.minute()).addSecs(60);
        lResult = QDateTime(aDate, lTime);
    }
    return lResult;
}

QDateTime BackupSchedule::calculateNextScheduledBackup()
{
    nextScheduledBackup = nextScheduledDateTime();
    return nextScheduledBackup;
}

QDateTime BackupSchedule::calculateNextScheduledBackup(const QDateTime &aNow)
{
    nextScheduledBackup = nextScheduledDateTime(aNow);
    return nextScheduledBackup;
}

QString BackupSchedule::daysOfWeekString() const
{
    QString lText;
    // The digits come out ascending whatever the set's order: {5, 1} gives "15".
    for (int lDay = 1; lDay <= 7; ++lDay) {
        if (daysOfWeek.contains(lDay))
            lText += QString::number(lDay);
    }
    return lText;
}

void BackupSchedule::setDaysOfWeekFromString(const QString &aText)
{
    // Digits outside 1 to 7 and other characters are dropped. Text without a digit from 1 to 7
    // leaves no day, and a weekly schedule then finds no date.
    daysOfWeek.clear();
    for (const QChar lChar : aText) {
        const int lDay = lChar.digitValue();
        if (lDay >= 1 && lDay <= 7)
            daysOfWeek.insert(lDay);
    }
}

void BackupSchedule::save() const
{
    QSettings lSettings;
    save(lSettings);
    SettingsWriter::commit(lSettings);
}

void BackupSchedule::save(QSettings &aSettings) const
{
    aSettings.setValue(OnClosedownKey, backupOnClosedown);
    aSettings.setValue(DayOfMonthKey, dayOfMonth);
    aSettings.setValue(FrequencyKey, frequency);
    if (!missedBackup)
        aSettings.setValue(NextBackupKey, nextScheduledBackup);
    aSettings.setValue(ScheduleTimeKey, scheduleTime);
    aSettings.setValue(DaysOfWeekKey, daysOfWeekString());
}

void BackupSchedule::load()
{
    QSettings lSettings;
    backupOnClosedown = lSettings.value(OnClosedownKey, false).toBool();
    storedNextBackup = lSettings.value(NextBackupKey).toDateTime();
    bool lChanged = true;
    BackupEnvironment::current().dirtyDatabase(lChanged);
    // missedBackup is set afresh only while lChanged is still true after dirtyDatabase; otherwise
    // it keeps its earlier value.
    if (lChanged)
        missedBackup = storedNextBackup.isValid() && storedNextBackup < BackupEnvironment::current().now();
    scheduleTime = lSettings.value(ScheduleTimeKey, defaultBackupTime).toTime();
    frequency = lSettings.value(FrequencyKey, int(Daily)).toInt();
    dayOfMonth = lSettings.value(DayOfMonthKey, 1).toInt();
    setDaysOfWeekFromString(lSettings.value(DaysOfWeekKey, QStringLiteral("1")).toString());
    if (!scheduleTime.isValid())
        scheduleTime = defaultBackupTime;
}
