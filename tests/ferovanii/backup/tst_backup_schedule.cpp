/*
 * Tests the backup calendar: the next backup time for each frequency, measured from a fixed clock
 * set on a FakeBackupEnvironment, the day set's round trip through its stored text, loading
 * defaults and saved values from QSettings, and flagging at load a backup that fell due while the
 * program was closed. init clears the settings before every test, so no stored key carries over
 * from one test to the next. main pins the time zone before any test runs, so the daylight-saving
 * rows give the same answers on every machine. Rows named daily, weekly and monthly pass
 * frequencies 1, 2 and 3.
 */
#include "fake_backup_environment.h"
#include "shell_test_support.h"

#include "backup/backup_schedule.h"

#include <QSettings>
#include <QtTest>

#include <ctime>

// Registering QSet<int> as a metatype lets it be a test-data column and a QFETCH type in the
// day-set rows.
Q_DECLARE_METATYPE(QSet<int>)

// The calendar of scheduled backups: next times from a clock that stands still, the stored
// keys and the detection of a backup missed while the program was not running. Local time is
// Europe/London, whose clocks skip 01:00 to 02:00 on 30 March 2025.
class TstBackupSchedule : public QObject
{
    Q_OBJECT

private:
    // Builds a local date-time, so with TZ set in main every value here is a London wall-clock
    // time, DST included.
    static QDateTime at(int aYear, int aMonth, int aDay, int aHour, int aMinute)
    {
        return QDateTime(QDate(aYear, aMonth, aDay), QTime(aHour, aMinute));
    }

private slots:
    void init()
    {
        // Without this, a nextScheduledBackup or backupDaysOfWeek written by one test would be
        // loaded by the next.
        FvShellTest::clearSettings();
    }

    void nextTimes_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<QSet<int>>("days");
        QTest::addColumn<int>("dayOfMonth");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("next");
        const QTime lFour(16, 0);
        // Daily and monthly rows also pass this Monday set; their expected times show the day set
        // has no effect for those frequencies.
        const QSet<int> lMonday{1};
        // 10 March 2025 is a Monday.
        QTest::newRow("daily, before the time") << 1 << lMonday << 1 << lFour << at(2025, 3, 7, 15, 59) << at(2025, 3, 7, 16, 0);
        // At 16:01 today's 16:00 has passed, so the answer moves to 16:00 on 8 March.
        QTest::newRow("daily, after the time") << 1 << lMonday << 1 << lFour << at(2025, 3, 7, 16, 1) << at(2025, 3, 8, 16, 0);
        QTest::newRow("daily, across the year") << 1 << lMonday << 1 << lFour << at(2025, 12, 31, 17, 0) << at(2026, 1, 1, 16, 0);
        // Monday 15:00 is before the time on a chosen day, so the backup is that same Monday.
        QTest::newRow("weekly on Monday, Monday before") << 2 << lMonday << 1 << lFour << at(2025, 3, 10, 15, 0) << at(2025, 3, 10, 16, 0);
        QTest::newRow("weekly on Monday, Monday after") << 2 << lMonday << 1 << lFour << at(2025, 3, 10, 17, 0) << at(2025, 3, 17, 16, 0);
        // Thursday 13 March with days 3 (Wednesday) and 7 (Sunday): the nearest chosen day ahead
        // is Sunday 16 March.
        QTest::newRow("weekly Wed and Sun, on Thursday") << 2 << QSet<int>{3, 7} << 1 << lFour << at(2025, 3, 13, 9, 0) << at(2025, 3, 16, 16, 0);
        QTest::newRow("weekly on Sunday, Saturday") << 2 << QSet<int>{7} << 1 << lFour << at(2025, 3, 15, 20, 0) << at(2025, 3, 16, 16, 0);
        // With no day chosen, a weekly schedule has no next time and returns an invalid QDateTime.
        QTest::newRow("weekly, no day") << 2 << QSet<int>{} << 1 << lFour << at(2025, 3, 10, 15, 0) << QDateTime();
        // February has no 31st, so the backup lands on its last day, the 28th.
        QTest::newRow("monthly on 31, February") << 3 << lMonday << 31 << lFour << at(2025, 2, 10, 12, 0) << at(2025, 2, 28, 16, 0);
        // Once 28 February has passed, the expected next is 28 March, not 31 March.
        QTest::newRow("monthly on 31, February gone") << 3 << lMonday << 31 << lFour << at(2025, 2, 28, 17, 0) << at(2025, 3, 28, 16, 0);
        // In a leap year, the last day of February is the 29th.
        QTest::newRow("monthly on 31, leap year") << 3 << lMonday << 31 << lFour << at(2024, 2, 10, 12, 0) << at(2024, 2, 29, 16, 0);
        QTest::newRow("monthly on 15, the 20th") << 3 << lMonday << 15 << lFour << at(2025, 3, 20, 12, 0) << at(2025, 4, 15, 16, 0);
        QTest::newRow("monthly on 15, that morning") << 3 << lMonday << 15 << lFour << at(2025, 3, 15, 9, 0) << at(2025, 3, 15, 16, 0);
        QTest::newRow("monthly, December to January") << 3 << lMonday << 5 << lFour << at(2025, 12, 20, 9, 0) << at(2026, 1, 5, 16, 0);
        // Frequency 0 and an unrecognised frequency both yield an invalid time.
        QTest::newRow("none") << 0 << lMonday << 1 << lFour << at(2025, 3, 7, 15, 0) << QDateTime();
        QTest::newRow("unknown frequency") << 7 << lMonday << 1 << lFour << at(2025, 3, 7, 15, 0) << QDateTime();
        // The clocks go from 01:00 to 02:00: 01:30 does not exist that day.
        QTest::newRow("daily, in the DST gap") << 1 << lMonday << 1 << QTime(1, 30) << at(2025, 3, 30, 0, 30) << at(2025, 3, 30, 2, 0);
        // From 03:00 on the change day, the next 01:30 is on 31 March, where it exists again.
        QTest::newRow("daily, after the DST gap") << 1 << lMonday << 1 << QTime(1, 30) << at(2025, 3, 30, 3, 0) << at(2025, 3, 31, 1, 30);
        // 01:00 is itself the first minute skipped, so a Sunday backup at 01:00 becomes 02:00.
        QTest::newRow("weekly, in the DST gap") << 2 << QSet<int>{7} << 1 << QTime(1, 0) << at(2025, 3, 29, 12, 0) << at(2025, 3, 30, 2, 0);
        QTest::newRow("monthly, in the DST gap") << 3 << lMonday << 30 << QTime(1, 59) << at(2025, 3, 20, 12, 0) << at(2025, 3, 30, 2, 0);
        // On 26 October, 01:30 occurs twice; the expected value is built by the same at() call, so
        // it is whichever of the two Qt picks.
        QTest::newRow("daily, clocks go back") << 1 << lMonday << 1 << QTime(1, 30) << at(2025, 10, 26, 0, 30) << at(2025, 10, 26, 1, 30);
    }
    void nextTimes()
    {
        QFETCH(int, frequency);
        QFETCH(QSet<int>, days);
        QFETCH(int, dayOfMonth);
        QFETCH(QTime, time);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, next);
        // Guards the table itself: each now must be a real local time, which is why no row starts
        // inside the gap.
        QVERIFY(now.isValid());
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = now;
        BackupSchedule lSchedule;
        lSchedule.frequency = frequency;
        lSchedule.daysOfWeek = days;
        lSchedule.dayOfMonth = dayOfMonth;
        lSchedule.scheduleTime = time;
        // The result is both returned and stored in nextScheduledBackup, and both must match.
        QCOMPARE(lSchedule.calculateNextScheduledBackup(), next);
        QCOMPARE(lSchedule.nextScheduledBackup, next);
        // Invariant: a valid next time is always strictly after now, never equal to it.
        QVERIFY(!next.isValid() || next > now);
    }

    void daysOfWeekText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QSet<int>>("days");
        QTest::addColumn<QString>("written");
        // Non-digits and the out-of-range 9 are dropped, and the day set is written back in
        // ascending order, 5 then 7.
        QTest::newRow("foreign characters") << "7a5x9" << QSet<int>{5, 7} << "57";
        QTest::newRow("every day") << "1234567" << QSet<int>{1, 2, 3, 4, 5, 6, 7} << "1234567";
        // The repeated 3 collapses into one day, the commas are dropped, and 0 is not a weekday.
        QTest::newRow("repeated") << "3,3,0" << QSet<int>{3} << "3";
        QTest::newRow("empty") << "" << QSet<int>{} << "";
    }
    void daysOfWeekText()
    {
        QFETCH(QString, stored);
        QFETCH(QSet<int>, days);
        QFETCH(QString, written);
        BackupSchedule lSchedule;
        lSchedule.setDaysOfWeekFromString(stored);
        QCOMPARE(lSchedule.daysOfWeek, days);
        QCOMPARE(lSchedule.daysOfWeekString(), written);
    }

    void aFreshStoreLoadsTheDefaults()
    {
        FakeBackupEnvironment lEnvironment;
        // load consults the fake's dirty result; 0 is the value the missed-backup rows treat as an
        // answered query.
        lEnvironment.dirtyResult = 0;
        BackupSchedule lSchedule;
        lSchedule.load();
        QCOMPARE(lSchedule.frequency, int(BackupSchedule::Daily));
        QCOMPARE(lSchedule.scheduleTime, QTime(16, 0));
        QCOMPARE(lSchedule.daysOfWeek, QSet<int>{1});
        QCOMPARE(lSchedule.dayOfMonth, 1);
        QCOMPARE(lSchedule.backupOnClosedown, false);
        QCOMPARE(lSchedule.missedBackup, false);
        // With nothing stored there is no saved next backup, so nothing can be reported as missed.
        QVERIFY(!lSchedule.storedNextBackup.isValid());
    }

    void anUnreadableTimeBecomesFourOClock()
    {
        FakeBackupEnvironment lEnvironment;
        lEnvironment.dirtyResult = 0;
        // A time that cannot be parsed falls back to the default 16:00 instead of staying invalid.
        QSettings().setValue("backupScheduleTime", "half past nine");
        BackupSchedule lSchedule;
        lSchedule.load();
        QCOMPARE(lSchedule.scheduleTime, QTime(16, 0));
    }

    void savedValuesComeBack()
    {
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = at(2025, 3, 7, 12, 0);
        lEnvironment.dirtyResult = 0;
        BackupSchedule lSaved;
        lSaved.frequency = BackupSchedule::Monthly;
        lSaved.scheduleTime = QTime(7, 45);
        lSaved.daysOfWeek = {2, 6};
        lSaved.dayOfMonth = 23;
        lSaved.backupOnClosedown = true;
        // Computing before save gives the stored next backup a value: from noon on 7 March,
        // monthly on the 23rd at 07:45 gives 23 March 07:45.
        lSaved.calculateNextScheduledBackup();
        lSaved.save();
        BackupSchedule lLoaded;
        lLoaded.load();
        QCOMPARE(lLoaded.frequency, lSaved.frequency);
        QCOMPARE(lLoaded.scheduleTime, lSaved.scheduleTime);
        QCOMPARE(lLoaded.daysOfWeek, lSaved.daysOfWeek);
        QCOMPARE(lLoaded.dayOfMonth, lSaved.dayOfMonth);
        QCOMPARE(lLoaded.backupOnClosedown, true);
        QCOMPARE(lLoaded.storedNextBackup, at(2025, 3, 23, 7, 45));
        // The day set is stored as its digit string: {2, 6} becomes "26".
        QCOMPARE(QSettings().value("backupDaysOfWeek").toString(), QStringLiteral("26"));
    }

    void missedBackups_data()
    {
        QTest::addColumn<QDateTime>("stored");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("dirtyResult");
        QTest::addColumn<bool>("missed");
        // 6 March 16:00 is the day before the clock's noon on 7 March, so it fell due while the
        // program was closed.
        const QDateTime lPast = at(2025, 3, 6, 16, 0);
        QTest::newRow("due while closed, data changed") << lPast << true << 0 << true;
        // A past due time alone is not enough: with no data change and an answered query, nothing
        // counts as missed.
        QTest::newRow("due while closed, no change") << lPast << false << 0 << false;
        // A dirty result of 2 counts as missed even though the fake reports no change.
        QTest::newRow("due while closed, no answer") << lPast << false << 2 << true;
        // 16:00 on 7 March is still ahead of the 12:00 clock, so it is not missed.
        QTest::newRow("still to come") << at(2025, 3, 7, 16, 0) << true << 0 << false;
        QTest::newRow("nothing stored") << QDateTime() << true << 0 << false;
    }
    void missedBackups()
    {
        QFETCH(QDateTime, stored);
        QFETCH(bool, changed);
        QFETCH(int, dirtyResult);
        QFETCH(bool, missed);
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = at(2025, 3, 7, 12, 0);
        lEnvironment.changed = changed;
        lEnvironment.dirtyResult = dirtyResult;
        // Written straight into the store before load, as a program that closed with this time
        // saved would have left it.
        QSettings().setValue("nextScheduledBackup", stored);
        BackupSchedule lSchedule;
        lSchedule.load();
        QCOMPARE(lSchedule.missedBackup, missed);

        // A missed backup keeps its time in the store, so the next start finds it again.
        lSchedule.calculateNextScheduledBackup();
        lSchedule.save();
        // A missed backup leaves its old time in the store; otherwise save writes the newly
        // computed next time.
        QCOMPARE(QSettings().value("nextScheduledBackup").toDateTime(), missed ? stored : lSchedule.nextScheduledBackup);
    }
};

int main(int argc, char *argv[])
{
    // TZ is set and tzset called before the test object exists, so every local QDateTime in the
    // rows uses London rules.
    qputenv("TZ", "Europe/London");
    ::tzset();
    return FvShellTest::exec<TstBackupSchedule>(argc, argv);
}

#include "tst_backup_schedule.moc"
