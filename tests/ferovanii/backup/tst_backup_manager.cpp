/*
 * Tests BackupManager against a fresh test database and a temporary folder, with a
 * FakeBackupEnvironment steering the clock, dump and restore results, free space and folder rights
 * where a case needs it. init clears the settings and builds a new fixture and folder before each
 * test, and cleanup drops both, so settings written by one backup never reach the next test. Each
 * outcome is checked through the returned status, lastBackupStatus, the signals a SignalLog
 * collects, the files left in the folder and the record in QSettings. Scheduler tests move the
 * fake clock and call the manager's slots directly instead of waiting for its timers.
 */
#include "fake_backup_environment.h"
#include "model_fixture.h"
#include "shell_test_support.h"
#include "silent_desk.h"
#include "table_lock.h"

#include "backup/backup_manager.h"

#include "logging/log_capture.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The order of this list is the order in which SignalLog::names() reports signals, so expected
// lists must follow it and not the order of emission.
const char *const Signals[] = {
    SIGNAL(signal_BackupSettingsChanged()),       SIGNAL(signal_BackupCompleted()),
    SIGNAL(signal_BackupUnsuccessful()),          SIGNAL(signal_BackupLocationFull()),
    SIGNAL(signal_RestoreCorruptFileUnsuccessful()), SIGNAL(signal_BackupDirectoryReserved()),
    SIGNAL(signal_BackupDirectoryNotWriteable()), SIGNAL(signal_BackupDirectoryDoesntExist()),
    SIGNAL(signal_RestoreSuccessful()),           SIGNAL(signal_RestoreUnsuccessful()),
    SIGNAL(signal_BackupUnconfirmed())};

// Counts every signal of a manager; names() lists those that came, in signal order.
class SignalLog
{
public:
    // Connects one spy per signal when it is built, so signals the manager sent earlier, such as
    // during its own construction, are not counted.
    explicit SignalLog(BackupManager &aManager)
    {
        for (const char *lSignal : Signals)
            mSpies.emplace_back(new QSignalSpy(&aManager, lSignal));
    }
    // Lists each signal that fired at least once, without a count. A signal sent twice appears
    // once. signal_BackupSettingsChanged is left out unless asked for, so the outcome checks do
    // not depend on it.
    QStringList names(bool aWithSettings = false) const
    {
        QStringList lNames;
        for (const auto &lSpy : mSpies) {
            // Keeps the name before the parameter list; "signal_BackupCompleted()" becomes
            // "signal_BackupCompleted".
            const QString lName = QString::fromLatin1(lSpy->signal()).section(QLatin1Char('('), 0, 0);
            if (!lSpy->isEmpty() && (aWithSettings || lName != QLatin1String("signal_BackupSettingsChanged")))
                lNames << lName;
        }
        return lNames;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> mSpies;
};

// Hidden and system files are included, so a leftover hidden dump would show up in the
// comparisons. QDir sorts the names by default, which the comparisons with sorted lists rely on.
QStringList filesIn(const QString &aFolder)
{
    return QDir(aFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// All dates fall in March 2025 in local time; for example, at(7, 16, 0, 5) is 7 March 16:00:05,
// the time behind the name FerovanII_2025_03_07_16_00_05.backup.
QDateTime at(int aDay, int aHour, int aMinute, int aSecond = 0)
{
    return QDateTime(QDate(2025, 3, aDay), QTime(aHour, aMinute, aSecond));
}

// What a manager holds of its last backup, as one text: file, type, time, and whether a backup
// was missed.
QString lastBackupRecord(const BackupManager &aManager)
{
    // An invalid date gives an empty field. So the record set by giveEarlierRecord, a scheduled
    // backup (type 2) with no date and a missed backup, reads "before|2||missed".
    return QStringList{aManager.lastBackupFile, QString::number(aManager.lastBackupType),
                       aManager.lastBackupDate.toString(Qt::ISODate),
                       aManager.schedule.missedBackup ? QStringLiteral("missed") : QString()}
        .join(QLatin1Char('|'));
}

// The record of a scheduled backup made some time ago, with one missed since: what a backup
// that made nothing must leave as it is.
const QString EarlierRecord = QStringLiteral("before|2||missed");

// Sets exactly the fields that lastBackupRecord reads, so any field a failed backup overwrites
// shows up as a difference from EarlierRecord.
void giveEarlierRecord(BackupManager &aManager)
{
    aManager.lastBackupFile = QStringLiteral("before");
    aManager.lastBackupType = BackupManager::BackupScheduled;
    aManager.lastBackupDate = QDateTime();
    aManager.schedule.missedBackup = true;
}

} // namespace

// The backup manager: the location check, each backup and restore outcome with its status,
// signals and record, and the scheduler on a clock that stands still.
class TstBackupManager : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init can build a new fixture for each test and cleanup can destroy
    // it between tests.
    std::unique_ptr<ModelFixture> mFixture;
    // Resetting this pointer deletes the temporary folder and all that a test left in it.
    std::unique_ptr<QTemporaryDir> mFolderOwner;
    QTemporaryDir &mFolder() { return *mFolderOwner; }

private slots:
    // Settings are cleared first, so each manager a test builds reads defaults and not the
    // schedule or record of an earlier test. A failed QVERIFY here fails the test function before
    // its body runs.
    void init()
    {
        FvShellTest::clearSettings();
        mFixture.reset(new ModelFixture(QStringLiteral("backupmanager")));
        QVERIFY(mFixture->isReady());
        mFolderOwner.reset(new QTemporaryDir);
        QVERIFY(mFolder().isValid());
    }

    void cleanup()
    {
        mFixture.reset();
        mFolderOwner.reset();
    }

    // Status codes as the outcome tests pair them with signals: 0 usable, 1 missing, 2 not
    // writeable, 4 reserved, 5 full. "<folder>" becomes the temporary folder. A "#" suffix sets a
    // condition in the fake environment: read-only, or a given number of free bytes.
    void locations_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        // The data folder and its pgdata folder are created, so the rows that name them test
        // existing folders and not missing ones.
        const QString lData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/FerovanII";
        QDir().mkpath(lData + "/pgdata");
        // The first folder found under /usr/lib/postgresql stands for the database server's
        // installation.
        const QString lServer = QDir("/usr/lib/postgresql").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot).value(0).absoluteFilePath();
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("missing") << "<folder>/gone" << 1;
        QTest::newRow("a file") << QCoreApplication::applicationFilePath() << 1;
        QTest::newRow("the program's folder") << QCoreApplication::applicationDirPath() << 4;
        QTest::newRow("a program folder") << "/usr" << 4;
        QTest::newRow("inside a program folder") << "/usr/lib" << 4;
        QTest::newRow("... written another way") << "/usr//bin/../lib/" << 4;
        QTest::newRow("the database server's") << lServer << 4;
        QTest::newRow("inside the data folder") << lData + "/pgdata" << 4;
        QTest::newRow("the data folder itself") << lData << 0;
        // On a file system with case-sensitive names this folder does not exist, so it is reported
        // missing (1), not reserved.
        QTest::newRow("another case (case-sensitive names)") << "/USR/LIB" << 1;
        QTest::newRow("a writeable folder") << "<folder>" << 0;
        QTest::newRow("read-only") << "<folder>#readonly" << 2;
        // Zero free bytes and an unknown amount (-1) both count as full, while a single free byte
        // passes.
        QTest::newRow("no free space") << "<folder>#free=0" << 5;
        QTest::newRow("free space unknown") << "<folder>#free=-1" << 5;
        QTest::newRow("one byte free") << "<folder>#free=1" << 0;
    }
    // Splits each row at '#'. For example, "<tmp>#free=0" gives the folder "<tmp>" and the
    // condition "free=0", so freeSpace is 0. Rows without a condition get 1,000,000 free bytes, so
    // only the folder itself decides the result.
    void locations()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        FakeBackupEnvironment lEnvironment;
        path.replace("<folder>", mFolder().path());
        const QString lFolder = path.section('#', 0, 0);
        const QString lCondition = path.section('#', 1);
        if (lCondition == "readonly")
            lEnvironment.readOnlyFolders << lFolder;
        else if (lCondition.startsWith("free="))
            lEnvironment.freeSpace = lCondition.mid(5).toLongLong();
        else
            lEnvironment.freeSpace = 1000000;
        // A file of the user's with the name the probe once had is never touched.
        QFile lUsers(mFolder().filePath("__ferovanii.tst"));
        QVERIFY(lUsers.open(QIODevice::WriteOnly));
        lUsers.write("mine");
        lUsers.close();

        BackupManager lManager;
        QCOMPARE(lManager.checkBackupLocation(lFolder), status);
        // After the check the folder still holds only the user's file, so the check leaves no
        // probe file of its own behind.
        QCOMPARE(filesIn(mFolder().path()), QStringList{"__ferovanii.tst"});
        QVERIFY(lUsers.open(QIODevice::ReadOnly));
        QCOMPARE(lUsers.readAll(), QByteArray("mine"));
    }

    // The folder itself decides whether there is room: a full file system mounted below a
    // roomy one is full.
    void theFreeSpaceIsThatOfTheFolder()
    {
        // Uses the real free space: the temporary folder and / report room, while /proc reports
        // none. This is how the test shows the answer follows the folder's own file system and not
        // its parent's.
        BackupManager lManager;
        QVERIFY(!lManager.isLocationFull(mFolder().path()));
        QVERIFY(lManager.isLocationFull("/proc"));
        QVERIFY(!lManager.isLocationFull("/"));
    }

    // The dump's results as the model gives them: a failed dump leaves nothing under the
    // backup's name (it writes to a hidden file and takes the name only when complete). A file
    // that stands under the name after a failure is another desk's backup that took the name
    // first: it stays, and this backup takes the next name.
    void outcomes_data()
    {
        // situation is a dump result given to the fake ("5", "1" and so on), a scene staged around
        // the dump, or a folder condition. dumps is how many times the model's dump was called.
        // Dump results 1 and 2 both map to status 3, 10 to 7, and 11 to 8.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("signalsSent");
        QTest::addColumn<int>("dumps");
        QTest::newRow("written") << "0" << 0 << QStringList{"signal_BackupCompleted"} << 1;
        QTest::newRow("full during the dump") << "5" << 5 << QStringList{"signal_BackupLocationFull"} << 1;
        QTest::newRow("folder gone during the dump") << "5 gone" << 1 << QStringList{"signal_BackupDirectoryDoesntExist"} << 1;
        QTest::newRow("the dump failed") << "1" << 3 << QStringList{"signal_BackupUnsuccessful"} << 1;
        QTest::newRow("no connection") << "2" << 3 << QStringList{"signal_BackupUnsuccessful"} << 1;
        QTest::newRow("the record held at another desk") << "10" << 7 << QStringList{"signal_BackupUnsuccessful"} << 1;
        QTest::newRow("the database is newer") << "11" << 8 << QStringList{"signal_BackupUnsuccessful"} << 1;
        // The first dump fails after another desk writes a file under the backup's name. The
        // manager then dumps again under the name with _2 added, and that real dump succeeds, so
        // there are two dumps and status 0.
        QTest::newRow("another desk took the name") << "taken" << 0 << QStringList{"signal_BackupCompleted"} << 2;
        // The four folder conditions are refused before any dump starts, so no dump is called (0
        // dumps).
        QTest::newRow("missing folder") << "missing" << 1 << QStringList{"signal_BackupDirectoryDoesntExist"} << 0;
        QTest::newRow("read-only folder") << "readonly" << 2 << QStringList{"signal_BackupDirectoryNotWriteable"} << 0;
        QTest::newRow("reserved folder") << "reserved" << 4 << QStringList{"signal_BackupDirectoryReserved"} << 0;
        QTest::newRow("full folder") << "full" << 5 << QStringList{"signal_BackupLocationFull"} << 0;
    }
    void outcomes()
    {
        QFETCH(QString, situation);
        QFETCH(int, status);
        QFETCH(QStringList, signalsSent);
        QFETCH(int, dumps);
        FakeBackupEnvironment lEnvironment;
        // The fixed clock sets the backup's name, so lName is known before the backup runs.
        lEnvironment.clock = at(7, 16, 0, 5);
        QTemporaryDir lFolder;
        BackupManager lManager;
        lManager.backupDirectory = lFolder.path();
        giveEarlierRecord(lManager);
        const QString lName = lFolder.filePath("FerovanII_2025_03_07_16_00_05.backup");
        const QString lOwnName = situation == "taken" ? lFolder.filePath("FerovanII_2025_03_07_16_00_05_2.backup") : lName;
        // Another desk's backups in the shared folder: an earlier one, and in one row one that
        // takes this backup's name while its dump runs.
        QFile lEarlier(lFolder.filePath("FerovanII_2025_03_07_15_00_00.backup"));
        QVERIFY(lEarlier.open(QIODevice::WriteOnly));
        lEarlier.write("another desk's backup");
        lEarlier.close();
        QStringList lOtherDesks{QFileInfo(lEarlier).fileName()};
        // One queued result covers the single dump. Any further dump would find the queue empty
        // and run the real one.
        if (QStringList{"5", "1", "2", "10", "11"}.contains(situation)) {
            lEnvironment.backupResults = {situation.toInt()};
        } else if (situation == "5 gone") {
            lEnvironment.backupResults = {5};
            // The folder vanishes while the dump runs, so the full-location result is reported as
            // a missing folder (1). The signal changes to match.
            lEnvironment.duringDump = [&](const QString &) { lFolder.remove(); };
        } else if (situation == "taken") {
            lEnvironment.backupResults = {1};
            // Writes only under the first name, so the retry under the _2 name goes through
            // untouched.
            lEnvironment.duringDump = [&](const QString &aFile) {
                QFile lTheirs(aFile);
                if (aFile == lName && lTheirs.open(QIODevice::WriteOnly))
                    lTheirs.write("another desk's backup");
            };
            lOtherDesks << QFileInfo(lName).fileName();
        } else if (situation == "missing") {
            lManager.backupDirectory = lFolder.filePath("gone");
        } else if (situation == "readonly") {
            lEnvironment.readOnlyFolders << lFolder.path();
        } else if (situation == "reserved") {
            lManager.backupDirectory = "/usr/share";
        } else if (situation == "full") {
            lEnvironment.freeSpace = 0;
        }
        // The log is built after the setup, so it counts only the signals of the backup under
        // test.
        SignalLog lSignals(lManager);

        QCOMPARE(lManager.backupDatabase(BackupManager::BackupManual), status);
        QCOMPARE(lManager.lastBackupStatus, status);
        QCOMPARE(lSignals.names(), signalsSent);
        // The list's value() gives the default when the index is missing. With no dumps, both
        // checks compare lName and lOwnName with themselves and pass. With two dumps, the first
        // went to the clock's name and the last to the _2 name.
        QCOMPARE(lEnvironment.files.size(), dumps);
        QCOMPARE(lEnvironment.files.value(0, lName), lName);
        QCOMPARE(lEnvironment.files.value(dumps - 1, lOwnName), lOwnName);
        // The folder was removed in this row, together with the other desk's file, so there is
        // nothing to read.
        if (situation != "5 gone") {
            // Nothing of another desk is ever removed.
            for (const QString &lTheirs : lOtherDesks) {
                QFile lFile(lFolder.filePath(lTheirs));
                QVERIFY2(lFile.open(QIODevice::ReadOnly), qPrintable(lTheirs));
                QCOMPARE(lFile.readAll(), QByteArray("another desk's backup"));
            }
        }
        // On success the folder holds the other desks' files and this backup, and the record and
        // its saved settings all point to the new file. lastBackupType is saved as 1 for a manual
        // backup, and the missed flag is cleared.
        if (status == 0) {
            QStringList lExpected = lOtherDesks + QStringList{QFileInfo(lOwnName).fileName()};
            lExpected.sort();
            QCOMPARE(filesIn(lFolder.path()), lExpected);
            QCOMPARE(lManager.lastBackupFile, lOwnName);
            QCOMPARE(lManager.lastBackupType, int(BackupManager::BackupManual));
            QCOMPARE(lManager.lastBackupDate, lEnvironment.clock);
            QVERIFY(!lManager.schedule.missedBackup);
            QSettings lSettings;
            QCOMPARE(lSettings.value("lastBackupFilename").toString(), lOwnName);
            QCOMPARE(lSettings.value("lastBackupType").toInt(), 1);
            QCOMPARE(lSettings.value("lastBackupDate").toDateTime(), lEnvironment.clock);
        } else {
            // The record is the old one.
            if (situation != "5 gone")
                QCOMPARE(filesIn(lFolder.path()), lOtherDesks);
            // For every failure the folder, the record and the missed flag stay as they were.
            QCOMPARE(lastBackupRecord(lManager), EarlierRecord);
        }
    }

    // A dump whose record could not be confirmed (the connection to the database broke while
    // it was recorded) leaves its whole file, which the model keeps: it is not taken for
    // another desk's backup under the name, and it is neither counted as the last backup nor
    // as a failure. It is told in words of its own, with the file's name.
    void aBackupWhoseRecordIsNotConfirmedKeepsItsFileUncounted()
    {
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = at(7, 16, 0, 5);
        QTemporaryDir lFolder;
        BackupManager lManager;
        lManager.backupDirectory = lFolder.path();
        giveEarlierRecord(lManager);
        const QString lName = lFolder.filePath("FerovanII_2025_03_07_16_00_05.backup");
        // The queued result makes the dump report an unconfirmed record, while the lambda leaves a
        // whole file under the name, as the model keeps it.
        lEnvironment.backupResults = {Veskar::ErrorCodes::Unconfirmed};
        lEnvironment.duringDump = [](const QString &aFile) {
            QFile lKept(aFile);
            if (lKept.open(QIODevice::WriteOnly))
                lKept.write("a whole backup");
        };
        SignalLog lSignals(lManager);

        QCOMPARE(lManager.backupDatabase(BackupManager::BackupManual), int(BackupManager::BackupUnconfirmed));
        QCOMPARE(lManager.lastBackupStatus, int(BackupManager::BackupUnconfirmed));
        QCOMPARE(lSignals.names(), QStringList{"signal_BackupUnconfirmed"});
        // Only one dump is made. The kept file is not mistaken for another desk's file under the
        // name, which would have led to a second dump under _2.
        QCOMPARE(lEnvironment.files, QStringList{lName});
        QCOMPARE(filesIn(lFolder.path()), QStringList{QFileInfo(lName).fileName()});
        QCOMPARE(lManager.unconfirmedBackupFile, lName);
        // Nothing is claimed: the record of the last backup is the old one, and a backup that
        // was missed is still missed.
        QCOMPARE(lastBackupRecord(lManager), EarlierRecord);
        // No settings are written for an unconfirmed backup.
        QVERIFY(!QSettings().contains("lastBackupFilename"));
        QCOMPARE(lManager.backupResultTitle(lManager.lastBackupStatus), QStringLiteral("Backup could not be confirmed"));
        QCOMPARE(lManager.backupResultMessage(lManager.lastBackupStatus),
                 QStringLiteral("The backup file \"%1\" was written and is kept, but the connection to the database was "
                                "lost while the backup was being recorded, so it cannot be confirmed as the last backup. "
                                "Check the connection to the database and back up again.")
                     .arg(lName));
    }

    // The database refuses the backup's record: another desk holds it past a few seconds (a
    // desk that stopped in the middle of its own write), or it is of a newer program. No file
    // is left, nothing is recorded as the last backup, and the user reads why, not that the
    // installation is at fault. The same backup works once the other desk is gone.
    void aRefusedRecordLeavesNoBackupAndSaysWhy_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Each row pairs the way the database refuses with the status and the exact message the
        // user reads.
        QTest::newRow("another desk holds the record")
            << false << int(BackupManager::RecordInUse) << "The record is in use at another desk; try again";
        QTest::newRow("the database is newer")
            << true << int(BackupManager::DatabaseNewer)
            << "This database was updated by a newer version of the program; close the program and update it.";
    }
    void aRefusedRecordLeavesNoBackupAndSaysWhy()
    {
        QFETCH(bool, newer);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir lFolder;
        BackupManager lManager;
        lManager.backupDirectory = lFolder.path();
        giveEarlierRecord(lManager);
        SignalLog lSignals(lManager);
        {
            // The other desk lives only inside this block. It is gone before the backup is
            // repeated below, where that same backup must succeed.
            FvTest::SilentDesk lElsewhere;
            if (newer)
                QVERIFY(mFixture->exec(QStringLiteral("UPDATE fv_meta SET schema_version = schema_version + 1")));
            else
                QVERIFY2(lElsewhere.hold(QStringLiteral("UPDATE fv_meta SET change_count = change_count + 1")),
                         qPrintable(lElsewhere.error()));
            QCOMPARE(lManager.backupDatabase(BackupManager::BackupManual), status);
            // The failed backup must not have ended the other desk's session.
            QVERIFY(!lElsewhere.wasCutOff());
        }
        QCOMPARE(lManager.lastBackupStatus, status);
        QCOMPARE(lSignals.names(), QStringList{"signal_BackupUnsuccessful"});
        QCOMPARE(filesIn(lFolder.path()), QStringList());
        QCOMPARE(lastBackupRecord(lManager), EarlierRecord);
        QVERIFY(!QSettings().contains("lastBackupFilename"));
        QCOMPARE(lManager.backupResultTitle(status), QStringLiteral("Database could not be backed up"));
        QCOMPARE(lManager.backupResultMessage(status), message);

        // The raised schema version is lowered again only for the repeat, which must then make
        // exactly one file.
        if (newer)
            QVERIFY(mFixture->exec(QStringLiteral("UPDATE fv_meta SET schema_version = schema_version - 1")));
        QCOMPARE(lManager.backupDatabase(BackupManager::BackupManual), int(BackupManager::BackupSucceeded));
        QCOMPARE(filesIn(lFolder.path()), QStringList{QFileInfo(lManager.lastBackupFile).fileName()});
    }

    void authors_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("author");
        QTest::addColumn<int>("systemUserCalls");
        // The author of a manual backup is the operator. Scheduled and close-down backups use the
        // system user and ask for it once. Type 0 writes "Unknown" without asking.
        QTest::newRow("manual") << 1 << true << "Ann" << 0;
        QTest::newRow("scheduled") << 2 << true << "svc" << 1;
        QTest::newRow("on close-down") << 3 << true << "svc" << 1;
        QTest::newRow("none") << 0 << true << "Unknown" << 0;
        // With a missing folder no dump runs, so no author is recorded (an empty string). The
        // system user is still asked once, so it is fetched before the location is checked.
        QTest::newRow("scheduled, missing folder") << 2 << false << "" << 1;
    }
    void authors()
    {
        QFETCH(int, type);
        QFETCH(bool, folderExists);
        QFETCH(QString, author);
        QFETCH(int, systemUserCalls);
        FakeBackupEnvironment lEnvironment;
        lEnvironment.systemUserName = "svc";
        lEnvironment.backupResults = {0};
        BackupManager lManager;
        lManager.setCurrentOperatorName("Ann");
        lManager.backupDirectory = folderExists ? mFolder().path() : mFolder().filePath("gone");
        lManager.backupDatabase(type);
        QCOMPARE(lEnvironment.authors.value(0), author);
        QCOMPARE(lEnvironment.systemUserCalls, systemUserCalls);
    }

    // Real dumps: two started within one second both stay, under names of their own.
    void backupsInTheSameSecondKeepEachOther()
    {
        // The clock stands still, so both backups fall in the same second. The second one must
        // take the _2 name instead of replacing the first, which keeps its content (size above
        // zero).
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = at(7, 16, 0, 5);
        BackupManager lManager;
        lManager.backupDirectory = mFolder().path();
        QCOMPARE(lManager.backupDatabase(BackupManager::BackupManual), 0);
        const QString lFirst = lManager.lastBackupFile;
        QVERIFY(ModelFixture::addPatient("Second"));
        QCOMPARE(lManager.backupDatabase(BackupManager::BackupManual), 0);
        QCOMPARE(QFileInfo(lFirst).fileName(), QStringLiteral("FerovanII_2025_03_07_16_00_05.backup"));
        QCOMPARE(QFileInfo(lManager.lastBackupFile).fileName(), QStringLiteral("FerovanII_2025_03_07_16_00_05_2.backup"));
        QCOMPARE(filesIn(mFolder().path()).size(), 2);
        QVERIFY(QFileInfo(lFirst).size() > 0);
    }

    // A dump that stands still (a lock held at another desk, a hung share) is ended after the
    // time the settings give and counts as failed: no file, no record, still to be backed up.
    void aBackupThatStandsStillFailsAfterTheSetTime()
    {
        // The stall limit is set to 2 s, and the dump must wait on the patients table that
        // TableLock holds. So it is ended and counts as failed (3), leaving no file and no date.
        QSettings().setValue("backupStallSeconds", 2);
        QVERIFY(ModelFixture::addPatient("Waiting"));
        BackupManager lManager;
        lManager.backupDirectory = mFolder().path();
        TableLock lLock(mFixture->database());
        QVERIFY(lLock.isHeld());
        SignalLog lSignals(lManager);
        QCOMPARE(lManager.backupDatabase(BackupManager::BackupManual), 3);
        QCOMPARE(lSignals.names(), QStringList{"signal_BackupUnsuccessful"});
        QVERIFY(filesIn(mFolder().path()).isEmpty());
        QVERIFY(!lManager.lastBackupDate.isValid());
        // The lock is released before isBackupRequired, so only the backup ran while it was held.
        // The database still needs a backup, because none was recorded.
        lLock.release();
        QVERIFY(lManager.isBackupRequired());
    }

    void aRestoreUndoesLaterChanges()
    {
        BackupManager lManager;
        lManager.setCurrentOperatorName("Restorer");
        lManager.backupDirectory = mFolder().path();
        QVERIFY(ModelFixture::addPatient("Kept"));
        QCOMPARE(lManager.backupDatabase(BackupManager::BackupManual), 0);
        QVERIFY(!lManager.isBackupRequired());
        QVERIFY(ModelFixture::addPatient("Later"));
        QVERIFY(lManager.isBackupRequired());
        SignalLog lSignals(lManager);

        // Restores the backup made before "Later" was added, so only "Kept" is left. The last
        // audit entry bears the restoring operator's name.
        QVERIFY(lManager.restoreDatabase(lManager.lastBackupFile));
        QCOMPARE(lSignals.names(), QStringList{"signal_RestoreSuccessful"});
        std::vector<Veskar::Patient> lPatients;
        Veskar::Model::instance()->findPatient("", Veskar::Patient(), lPatients, false);
        QCOMPARE(lPatients.size(), size_t(1));
        QCOMPARE(lPatients[0].name().familyName(), std::string("Kept"));
        std::vector<Veskar::Audit> lAudit;
        QCOMPARE(Veskar::Model::instance()->getAll(" order by audit_id", lAudit), 0);
        QCOMPARE(lAudit.back().operatorName(), std::string("Restorer"));
    }

    void restoreFailures_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("signalSent");
        // The fake restore result decides the signal: 4 means the file is no backup, while 1 and 2
        // are ordinary failures. In each case the operator is passed as the author.
        QTest::newRow("not a backup") << 4 << "signal_RestoreCorruptFileUnsuccessful";
        QTest::newRow("failed") << 1 << "signal_RestoreUnsuccessful";
        QTest::newRow("no connection") << 2 << "signal_RestoreUnsuccessful";
    }
    void restoreFailures()
    {
        QFETCH(int, result);
        QFETCH(QString, signalSent);
        FakeBackupEnvironment lEnvironment;
        lEnvironment.restoreResult = result;
        BackupManager lManager;
        lManager.setCurrentOperatorName("Ann");
        SignalLog lSignals(lManager);
        QVERIFY(!lManager.restoreDatabase("/somewhere/FerovanII_x.backup"));
        QCOMPARE(lSignals.names(), QStringList{signalSent});
        QCOMPARE(lEnvironment.restoredBy, QStringList{"Ann"});
    }

    void aRealFileThatIsNoBackupIsRefused()
    {
        // A real restore of a file whose content is no dump is refused as a corrupt file, whatever
        // its name says.
        QFile lFile(mFolder().filePath("FerovanII_2025_01_01_00_00_00.backup"));
        QVERIFY(lFile.open(QIODevice::WriteOnly));
        lFile.write("not a dump");
        lFile.close();
        BackupManager lManager;
        SignalLog lSignals(lManager);
        QVERIFY(!lManager.restoreDatabase(lFile.fileName()));
        QCOMPARE(lSignals.names(), QStringList{"signal_RestoreCorruptFileUnsuccessful"});
    }

    void aMissedBackupShowsAtConstruction()
    {
        FakeBackupEnvironment lEnvironment;
        // The saved next backup was yesterday at 16:00 and it is now 12:00, so the manager reports
        // a missed backup and status 3 as soon as it is built. The missed backup alone keeps a
        // backup required after the database reports no change.
        lEnvironment.clock = at(7, 12, 0);
        lEnvironment.dirtyResult = 0;
        lEnvironment.changed = true;
        QSettings().setValue("nextScheduledBackup", at(6, 16, 0));
        BackupManager lManager;
        QVERIFY(lManager.schedule.missedBackup);
        QCOMPARE(lManager.lastBackupStatus, 3);
        lEnvironment.changed = false;
        QVERIFY(lManager.isBackupRequired());
    }

    void settingsAreKept()
    {
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = at(7, 12, 0);
        {
            // The first manager lives only inside this block. The second one, built after it, must
            // read back the folder, the weekly schedule and the scheduled backup's record from the
            // settings.
            BackupManager lManager;
            // Where the platform has several data folders there is no default folder.
            QCOMPARE(lManager.backupDirectory,
                     QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation).size() == 1
                         ? QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation).value(0)
                         : QString());
            lManager.backupDirectory = mFolder().path();
            lManager.schedule.frequency = BackupSchedule::Weekly;
            lManager.schedule.daysOfWeek = {3};
            QCOMPARE(lManager.backupDatabase(BackupManager::BackupScheduled), 0);
        }
        BackupManager lManager;
        QCOMPARE(lManager.backupDirectory, mFolder().path());
        QCOMPARE(lManager.schedule.frequency, int(BackupSchedule::Weekly));
        QCOMPARE(lManager.schedule.daysOfWeek, QSet<int>{3});
        QCOMPARE(lManager.lastBackupDate, lEnvironment.clock);
        QCOMPARE(lManager.lastBackupType, int(BackupManager::BackupScheduled));
        // The backup ran at 12:00:00 on the fixed clock, which gives the name
        // FerovanII_2025_03_07_12_00_00.backup.
        QCOMPARE(QFileInfo(lManager.lastBackupFile).fileName(), QStringLiteral("FerovanII_2025_03_07_12_00_00.backup"));
    }

    // Under en_GB, and under the system locale of each of its other runs
    // (tst_backup_manager_de_DE and the others): the day and the date as the system writes
    // them, the year in full, and the time of day as the backup screens always show it.
    void formatDateTime()
    {
        // An empty run name means the default run under en_GB. The expected day and date come from
        // a table of the known locales, and a locale missing from the table fails the test with
        // its name. The time is always written HH:mm, with :ss when asked for, and an invalid date
        // reads "Unknown".
        const QString lRun = FvShellTest::systemLocaleRun();
        QCOMPARE(QLocale::system().name(), lRun.isEmpty() ? QStringLiteral("en_GB") : lRun);
        const QHash<QString, QString> lDays{
            {"en_GB", "Fri 07/03/2025"}, {"de_DE", "Fr. 07.03.2025"}, {"en_US", "Fri 3/7/2025"}};
        QVERIFY2(lDays.contains(QLocale::system().name()), qPrintable(QLocale::system().name()));
        const QString lDay = lDays[QLocale::system().name()];
        BackupManager lManager;
        QCOMPARE(lManager.formatDateTime(QDateTime(), false), QStringLiteral("Unknown"));
        QCOMPARE(lManager.formatDateTime(at(7, 16, 0, 5), false), lDay + QStringLiteral(" 16:00"));
        QCOMPARE(lManager.formatDateTime(at(7, 16, 0, 5), true), lDay + QStringLiteral(" 16:00:05"));
    }

    void resultTexts()
    {
        BackupManager lManager;
        lManager.backupDirectory = "/media/stick";
        lManager.lastBackupFile = "/media/stick/FerovanII_2025_03_07_16_00_05.backup";
        // Status 1 names the backup folder, status 3 refers to PostgreSQL, and status 0 quotes the
        // last backup file. A status without a text of its own, such as 17, gets the same title as
        // 0.
        QCOMPARE(lManager.backupResultTitle(1), QStringLiteral("Cannot access backup location"));
        QVERIFY(lManager.backupResultMessage(1).startsWith("The backup location \"/media/stick\" is not accessible."));
        QVERIFY(lManager.backupResultMessage(3).contains("PostgreSQL"));
        QCOMPARE(lManager.backupResultMessage(0),
                 QStringLiteral("The following backup file has been successfully created:\n \"%1\".").arg(lManager.lastBackupFile));
        QCOMPARE(lManager.backupResultTitle(17), lManager.backupResultTitle(0));
    }

    // --- The scheduler ---------------------------------------------------------------------

    void theOneShotIsArmedForTheNextBackup_data()
    {
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("logged");
        // At 10:00 the next backup at 16:00 is 6 h away, 21,600,000 ms. Forty days later that
        // would be 3,477,600,000 ms, above the largest int, so the timer is set to 2,147,483,647
        // ms. That is the 2,147,483 s, or 596 h 31 min 23 s, that the log shows.
        QTest::newRow("this afternoon") << 0 << 6 * 3600 * 1000 << "Scheduling one shot for 6h 0m 0s from now";
        QTest::newRow("40 days ahead") << 40 << 2147483647 << "Scheduling one shot for 596h 31m 23s from now";
    }
    void theOneShotIsArmedForTheNextBackup()
    {
        QFETCH(int, daysAhead);
        QFETCH(int, interval);
        QFETCH(QString, logged);
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = at(7, 10, 0);
        Veskar::LogCapture lLog;
        BackupManager lManager;
        // The schedule is copied, changed and handed back through setSchedule, which arms the
        // one-shot timer.
        BackupSchedule lSchedule = lManager.schedule;
        lSchedule.nextScheduledBackup = at(7, 16, 0).addDays(daysAhead);
        lManager.setSchedule(lSchedule);
        QVERIFY(lManager.oneShotTimer->isActive());
        QVERIFY(lManager.oneShotTimer->isSingleShot());
        QCOMPARE(lManager.oneShotTimer->interval(), interval);
        QVERIFY(lLog.contains(logged.toStdString()));
    }

    void nothingIsScheduledWithoutANextTime()
    {
        FakeBackupEnvironment lEnvironment;
        // A frequency of 0 leaves no next time, and no timer is armed.
        QSettings().setValue("backupFrequency", 0);
        BackupManager lManager;
        QVERIFY(!lManager.schedule.nextScheduledBackup.isValid());
        QVERIFY(!lManager.oneShotTimer->isActive());
    }

    // Due backups start only while the scheduler runs: not before its start, not while paused.
    void dueBackupsWaitForTheScheduler()
    {
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = at(7, 15, 0);
        lEnvironment.backupResults = {0, 0, 0};
        BackupManager lManager;
        lManager.backupDirectory = mFolder().path();
        // Built at 15:00, the manager sets its next backup for 16:00 the same day. At 16:00:01
        // both slots do nothing, because the scheduler has not started.
        QCOMPARE(lManager.schedule.nextScheduledBackup, at(7, 16, 0));
        lEnvironment.clock = at(7, 16, 0, 1);
        lManager.slot_ScheduleHandler();
        lManager.slot_CheckForBackup();
        QCOMPARE(lEnvironment.files.size(), 0);

        // The start makes up the backup that fell due.
        lManager.startScheduler();
        QVERIFY(lManager.schedulerRunning);
        QCOMPARE(lManager.checkTimer->interval(), 60000);
        QVERIFY(lManager.checkTimer->isActive());
        QCOMPARE(lEnvironment.files.size(), 1);
        QCOMPARE(lManager.lastBackupType, int(BackupManager::BackupScheduled));
        QCOMPARE(lManager.schedule.nextScheduledBackup, at(8, 16, 0));

        // Two pauses stop the check timer. A due time passing while paused makes no backup.
        lManager.pauseScheduledBackupCheck(true);
        lManager.pauseScheduledBackupCheck(true);
        QVERIFY(!lManager.checkTimer->isActive());
        lEnvironment.clock = at(8, 16, 0, 1);
        lManager.slot_ScheduleHandler();
        QCOMPARE(lEnvironment.files.size(), 1);
        // One resume ends any number of pauses; the next check makes the backup.
        lManager.pauseScheduledBackupCheck(false);
        QVERIFY(lManager.schedulerRunning);
        QVERIFY(lManager.checkTimer->isActive());
        lManager.slot_CheckForBackup();
        QCOMPARE(lEnvironment.files.size(), 2);
        // A second start makes no backup, because the next one is now tomorrow's.
        lManager.startScheduler();
        QCOMPARE(lEnvironment.files.size(), 2);
    }

    void aMissedBackupIsMadeUpAtStart()
    {
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = at(7, 12, 0);
        lEnvironment.dirtyResult = 0;
        lEnvironment.backupResults = {0};
        // The saved next backup lies before the construction time, so the backup counts as missed
        // until the start of the scheduler makes it up.
        QSettings().setValue("nextScheduledBackup", at(6, 16, 0));
        BackupManager lManager;
        lManager.backupDirectory = mFolder().path();
        QVERIFY(lManager.schedule.missedBackup);
        lManager.startScheduler();
        QCOMPARE(lEnvironment.files.size(), 1);
        QVERIFY(!lManager.schedule.missedBackup);
        QCOMPARE(lManager.lastBackupStatus, 0);
    }

    // A failed scheduled backup keeps its time and is tried again at every check, each time
    // into a file of its own name, until one succeeds. So does one whose record could not be
    // confirmed: the database may not hold it.
    void aFailedBackupIsRetried_data()
    {
        QTest::addColumn<int>("dumpResult");
        QTest::addColumn<int>("status");
        QTest::newRow("the dump failed") << 1 << int(BackupManager::DumpFailed);
        QTest::newRow("the record could not be confirmed")
            << int(Veskar::ErrorCodes::Unconfirmed) << int(BackupManager::BackupUnconfirmed);
        QTest::newRow("the record held at another desk") << int(Veskar::ErrorCodes::InUse) << int(BackupManager::RecordInUse);
        QTest::newRow("the database is newer") << int(Veskar::ErrorCodes::DatabaseNewer) << int(BackupManager::DatabaseNewer);
    }
    void aFailedBackupIsRetried()
    {
        QFETCH(int, dumpResult);
        QFETCH(int, status);
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = at(7, 15, 0);
        // Two failing results and then a success. The first dump runs at the 16:00:30 start and
        // the two retries at the checks at 16:01 and 16:02. The clock moves by a minute each time,
        // so the three dumps get three different names. The next time stays at today's 16:00 until
        // the success moves it to tomorrow.
        lEnvironment.backupResults = {dumpResult, dumpResult, 0};
        BackupManager lManager;
        lManager.backupDirectory = mFolder().path();
        lEnvironment.clock = at(7, 16, 0, 30);
        lManager.startScheduler();
        QCOMPARE(lEnvironment.files.size(), 1);
        QCOMPARE(lManager.lastBackupStatus, status);
        QVERIFY(!lManager.lastBackupDate.isValid());
        QCOMPARE(lManager.schedule.nextScheduledBackup, at(7, 16, 0));
        for (int lMinute = 1; lMinute <= 2; ++lMinute) {
            lEnvironment.clock = at(7, 16, lMinute);
            lManager.slot_CheckForBackup();
        }
        QCOMPARE(lEnvironment.files.size(), 3);
        QCOMPARE(QSet<QString>(lEnvironment.files.begin(), lEnvironment.files.end()).size(), 3);
        QCOMPARE(lManager.lastBackupStatus, 0);
        QCOMPARE(lManager.schedule.nextScheduledBackup, at(8, 16, 0));
        lEnvironment.clock = at(7, 16, 3);
        // After the success, a further check makes no more dumps.
        lManager.slot_CheckForBackup();
        QCOMPARE(lEnvironment.files.size(), 3);
    }

    // A backup that ends within the moment it fell due is that day's backup: the next one is
    // tomorrow's, not another one at once.
    void aBackupEndingAtItsTimeIsNotRepeated()
    {
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = at(7, 15, 0);
        BackupManager lManager;
        lManager.backupDirectory = mFolder().path();
        // At 15:00 nothing is due, so the start makes no backup. At exactly 16:00 the handler
        // makes one. The clock still reads 16:00 when it ends, which must not count as due again.
        lManager.startScheduler();
        lEnvironment.backupResults = {0, 0};
        lEnvironment.clock = at(7, 16, 0);
        lManager.slot_ScheduleHandler();
        QCOMPARE(lEnvironment.files.size(), 1);
        QCOMPARE(lManager.schedule.nextScheduledBackup, at(8, 16, 0));
    }

    void aScheduledBackupNeedsTheDatabase_data()
    {
        QTest::addColumn<int>("dirtyResult");
        QTest::addColumn<QString>("logged");
        // A dirty check that fails (2 for no connection, 1 for a failed query) makes no scheduled
        // backup and writes its own log line.
        QTest::newRow("no connection") << 2 << "Database connection does not exist.";
        QTest::newRow("query failed") << 1 << "Database cannot be found to be in need of backup";
    }
    void aScheduledBackupNeedsTheDatabase()
    {
        QFETCH(int, dirtyResult);
        QFETCH(QString, logged);
        FakeBackupEnvironment lEnvironment;
        lEnvironment.clock = at(7, 15, 0);
        BackupManager lManager;
        lManager.backupDirectory = mFolder().path();
        lEnvironment.clock = at(7, 16, 30);
        lEnvironment.dirtyResult = dirtyResult;
        Veskar::LogCapture lLog;
        lManager.startScheduler();
        QCOMPARE(lEnvironment.files.size(), 0);
        QVERIFY(lLog.contains(logged.toStdString()));
    }
};

int main(int argc, char *argv[])
{
    // Day names and the short date of formatDateTime follow the system's locale: en_GB, but
    // for the runs under another one.
    if (FvShellTest::systemLocaleRun().isEmpty())
        qputenv("LC_ALL", "en_GB.UTF-8");
    // LC_ALL is set only for the default run, before the test application starts, so the runs
    // under another system locale keep theirs.
    return FvShellTest::exec<TstBackupManager>(argc, argv);
}

#include "tst_backup_manager.moc"
