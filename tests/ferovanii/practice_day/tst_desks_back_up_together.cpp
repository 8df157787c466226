// Two desks of one practice back up into the folder they share, in the same second (the
// default daily 16:00 makes this likely): the front desk with Backup Now in Manage Backups,
// the back desk's program with its scheduled backup, both dumps running at once. Both desks
// pick the same name; the back desk claims it first, between the front desk's pick and its
// claim, so the front desk takes the next name. Both backups succeed under names of their
// own, neither desk removes the other's file, and each file is a whole backup.
#include "day_screens.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "backup/backup_environment.h"
#include "main_window.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PracticeDay;

namespace {

const QString FrontDesk = QStringLiteral("Ann Baker");
const QDateTime BackupTime(QDate(2025, 3, 7), QTime(16, 0, 5));

// The front desk's clock, standing in the second both desks back up in. Before its first
// backup, once its name is picked, it runs aBeforeFirst (the other desk claims that name).
class DeskClock : public BackupEnvironment
{
public:
    DeskClock(const QDateTime &aAt, const std::function<void()> &aBeforeFirst)
        : mAt(aAt)
        , mBeforeFirst(aBeforeFirst)
    {
        install();
    }
    QDateTime now() const override { return mAt; }
    int backupDb(const std::string &aAuthor, const std::string &aFilePath) override
    {
        names << QFileInfo(QString::fromStdString(aFilePath)).fileName();
        if (names.size() == 1)
            mBeforeFirst();
        return BackupEnvironment::backupDb(aAuthor, aFilePath);
    }

    // The names the desk's backups were asked for, in order.
    QStringList names;

private:
    QDateTime mAt;
    std::function<void()> mBeforeFirst;
};

int count(FvTest::TestDatabase &aDatabase, const QString &aSql)
{
    QSqlQuery lQuery(aDatabase.connection());
    return lQuery.exec(aSql) && lQuery.next() ? lQuery.value(0).toInt() : -1;
}

// Dumps of this test's database waiting for the lock below.
int waitingDumps(FvTest::TestDatabase &aDatabase)
{
    return count(aDatabase, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                                           " AND (application_name = 'pg_dump' OR application_name LIKE 'pg_dump %')"
                                           " AND wait_event_type = 'Lock'"));
}

bool isWholeBackup(const QString &aFile)
{
    QProcess lList;
    lList.start(QStringLiteral("pg_restore"), {QStringLiteral("--list"), aFile});
    return lList.waitForFinished(60000) && lList.exitStatus() == QProcess::NormalExit && lList.exitCode() == 0
           && lList.readAllStandardOutput().contains("TABLE DATA public patients");
}

} // namespace

class TstDesksBackUpTogether : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installBesideProgram()); }

    void twoDesksBackUpIntoOneFolderInTheSameSecond()
    {
        FvShellTest::clearSettings();
        QSettings().setValue(QStringLiteral("firstTimeConfigPerformed"), true);
        ModelFixture lFixture(QStringLiteral("desks_backup"));
        QVERIFY(lFixture.isReady());
        QVERIFY(ModelFixture::addOperator(FrontDesk, true));
        QVERIFY(ModelFixture::addPatient(QStringLiteral("Shared")));
        QTemporaryDir lShared;
        QSettings().setValue(QStringLiteral("backupDirectory"), lShared.path());
        QProcess lBackDesk;
        lBackDesk.setProcessChannelMode(QProcess::SeparateChannels);
        FvTest::TestDatabase *lDatabase = &lFixture.database();
        // The back desk starts once the front desk has picked its name; its dump then waits
        // for the lock below with the name claimed.
        DeskClock lClock(BackupTime, [&]() {
            lBackDesk.start(QStringLiteral(FV_BACKUP_DESK),
                            {QStringLiteral("--folder"), lShared.path(), QStringLiteral("--at"), BackupTime.toString(Qt::ISODate)});
            QVERIFY(lBackDesk.waitForStarted());
            QTRY_COMPARE_WITH_TIMEOUT(waitingDumps(*lDatabase), 1, 60000);
        });

        DialogWatchdog lWatchdog;
        MainWindow lWindow;
        lWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWindow));
        QTRY_COMPARE(text(&lWindow, QStringLiteral("operatorNameLabel")), FrontDesk);

        // A long transaction of another desk holds the patients: both dumps start and wait
        // for it, and end together when it ends.
        QProcess lHolder;
        lHolder.start(QStringLiteral("psql"),
                      {QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"), QStringLiteral("--dbname"), lFixture.database().name(),
                       QStringLiteral("--command"),
                       QStringLiteral("BEGIN; LOCK TABLE patients IN ACCESS EXCLUSIVE MODE; SELECT pg_sleep(120); COMMIT;")});
        QTRY_COMPARE_WITH_TIMEOUT(count(lFixture.database(),
                                        QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation"
                                                       " WHERE c.relname = 'patients' AND l.mode = 'AccessExclusiveLock' AND l.granted")),
                                  1, 30000);

        // The front desk's Backup Now; once its dump waits beside the other, the other desk's
        // transaction ends.
        bool lBothWaited = false;
        QTimer lRelease;
        connect(&lRelease, &QTimer::timeout, this, [&]() {
            if (waitingDumps(lFixture.database()) != 2)
                return;
            lBothWaited = true;
            lRelease.stop();
            QSqlQuery lEnd(lFixture.database().connection());
            lEnd.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                     " WHERE datname = current_database() AND application_name = 'psql'"));
        });
        lRelease.start(50);
        ModalBoxAnswerer lAnswerer;
        lAnswerer.then([](QWidget *aDialog) {
            click(aDialog, QStringLiteral("backupNowButton"));
            qobject_cast<QDialog *>(aDialog)->reject();
        });
        lAnswerer.pressButton(QMessageBox::Ok);
        find<QAction>(&lWindow, QStringLiteral("actionManage_Backups"))->trigger();
        QVERIFY2(lAnswerer.seenTitles().value(1) == QLatin1String("Database Backed Up Successfully"), seenDialogs(lAnswerer).constData());
        // Both desks picked one name; the front desk found it taken and took the next.
        QCOMPARE(lClock.names, (QStringList{QStringLiteral("FerovanII_2025_03_07_16_00_05.backup"),
                                            QStringLiteral("FerovanII_2025_03_07_16_00_05_2.backup")}));
        QVERIFY(QTest::qWaitFor([&]() { return lBackDesk.state() == QProcess::NotRunning; }, 60000));
        const QByteArray lBackReport = lBackDesk.readAllStandardOutput();
        QCOMPARE(lBackDesk.exitStatus(), QProcess::NormalExit);
        QVERIFY2(lBackDesk.exitCode() == 0, lBackReport.constData());
        lHolder.waitForFinished(10000);

        // Two backups of that second, one of each desk, both whole; nothing else in the folder.
        const QStringList lFiles = QDir(lShared.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(lFiles, (QStringList{QStringLiteral("FerovanII_2025_03_07_16_00_05.backup"),
                                      QStringLiteral("FerovanII_2025_03_07_16_00_05_2.backup")}));
        const QString lBackFile = QFileInfo(QString::fromLocal8Bit(lBackReport).section(QStringLiteral(" file "), 1).trimmed()).fileName();
        const QString lFrontFile = lFiles.value(lFiles.indexOf(lBackFile) == 0 ? 1 : 0);
        QVERIFY2(lFiles.contains(lBackFile), lBackReport.constData());
        QVERIFY2(lAnswerer.seen().value(1).text.contains(lFrontFile), seenDialogs(lAnswerer).constData());
        for (const QString &lFile : lFiles)
            QVERIFY2(isWholeBackup(lShared.filePath(lFile)), qPrintable(lFile));
        // Both dumps ran at once, the front desk's window painting meanwhile.
        QVERIFY(lBothWaited);
        // The front desk counts as backed up.
        QTRY_VERIFY(text(&lWindow, QStringLiteral("lastBackupStatusText")).startsWith(ui("MainWindow", "Last Backup: %1").section('%', 0, 0)));
        QVERIFY2(lWatchdog.closed().isEmpty(), qPrintable(lWatchdog.closed().join(QStringLiteral(", "))));
    }
};

int main(int argc, char *argv[])
{
    return PracticeDay::exec<TstDesksBackUpTogether>(argc, argv);
}

#include "tst_desks_back_up_together.moc"
