#pragma once

#include "test_database.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QTest>

// The patients table locked by a session of its own, as another desk's long transaction holds
// it: a dump or restore waits for it. Held from construction until released (at the latest
// after 60 s); its session is ended on release.
class TableLock
{
public:
    explicit TableLock(FvTest::TestDatabase &aDatabase)
        : mDatabase(aDatabase)
    {
        QProcessEnvironment lEnvironment = QProcessEnvironment::systemEnvironment();
        lEnvironment.insert(QStringLiteral("PGAPPNAME"), QStringLiteral("fv-test-lock"));
        mHolder.setProcessEnvironment(lEnvironment);
        mHolder.start(QStringLiteral("psql"), {QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"), QStringLiteral("--dbname"),
                                               aDatabase.name(), QStringLiteral("--command"),
                                               QStringLiteral("BEGIN; LOCK TABLE patients IN ACCESS EXCLUSIVE MODE;"
                                                              " SELECT pg_sleep(60); COMMIT;")});
    }
    ~TableLock()
    {
        release();
        mHolder.waitForFinished(10000);
    }

    // Waits until the lock is held.
    bool isHeld()
    {
        return QTest::qWaitFor([this]() { return count("SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation"
                                                       " WHERE c.relname = 'patients' AND l.mode = 'AccessExclusiveLock'"
                                                       " AND l.granted") == 1; },
                               30000);
    }

    void release()
    {
        QSqlQuery lQuery(mDatabase.connection());
        lQuery.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = 'fv-test-lock'"
                                   " AND datname = current_database()"));
    }

    // Sessions of a client program (by the start of its application name) that wait for a lock.
    int waiting(const QString &aProgram)
    {
        return count(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                                    " AND (application_name = '%1' OR application_name LIKE '%1 %')"
                                    " AND wait_event_type = 'Lock'")
                         .arg(aProgram));
    }

private:
    int count(const QString &aSql)
    {
        QSqlQuery lQuery(mDatabase.connection());
        return lQuery.exec(aSql) && lQuery.next() ? lQuery.value(0).toInt() : -1;
    }

    FvTest::TestDatabase &mDatabase;
    QProcess mHolder;
};
