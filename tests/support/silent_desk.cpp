/*
 * Holds a transaction open on a named Qt connection of its own and watches it from a second
 * thread. If the desk is not let go within the bound, the watchdog ends that backend through
 * another connection. hold() reads the backend pid before beginning the transaction, so the
 * watchdog can aim at exactly this session. letGo() wakes and joins the watchdog before closing
 * and removing the connection, and the destructor calls letGo().
 */
#include "silent_desk.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <chrono>

namespace FvTest {

namespace {

// Counts desks in the process, so each one's connection name differs.
QAtomicInt gDesks;

QSqlDatabase openSession(const QString &aName)
{
    QSqlDatabase lDb = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), aName);
    lDb.setHostName(qEnvironmentVariable("PGHOST"));
    lDb.setPort(qEnvironmentVariableIntValue("PGPORT"));
    lDb.setUserName(qEnvironmentVariable("PGUSER"));
    lDb.setDatabaseName(qEnvironmentVariable("PGDATABASE"));
    lDb.open();
    return lDb;
}

} // namespace

SilentDesk::SilentDesk(int aWatchdogSeconds)
    : mName(QStringLiteral("fvtest_silent_%1").arg(gDesks.fetchAndAddOrdered(1)))
    , mWatchdogSeconds(aWatchdogSeconds)
{
}

SilentDesk::~SilentDesk()
{
    letGo();
}

bool SilentDesk::hold(const QString &aSql)
{
    QSqlDatabase lDb = openSession(mName);
    QSqlQuery lQuery(lDb);
    // The pid is read outside the transaction because the watchdog needs it to terminate this
    // session from elsewhere.
    if (!lDb.isOpen() || !lQuery.exec(QStringLiteral("SELECT pg_backend_pid()")) || !lQuery.next()) {
        mError = lDb.lastError().text();
        return false;
    }
    const qlonglong lPid = lQuery.value(0).toLongLong();
    if (!lDb.transaction() || !lQuery.exec(aSql)) {
        mError = lQuery.lastError().text();
        return false;
    }
    // The thread starts only after the statement succeeded. On an earlier failure there is no
    // watchdog, and letGo() only removes the registered connection.
    mWatchdog = std::thread([this, lPid] { watch(lPid); });
    return true;
}

void SilentDesk::letGo()
{
    if (mWatchdog.joinable()) {
        {
            // mDone is set under the mutex, so the wait's predicate sees it and the wakeup cannot
            // be lost between check and sleep.
            std::lock_guard<std::mutex> lLock(mMutex);
            mDone = true;
        }
        mLetGo.notify_all();
        mWatchdog.join();
    }
    if (QSqlDatabase::contains(mName)) {
        QSqlDatabase::database(mName, false).close();
        QSqlDatabase::removeDatabase(mName);
    }
}

bool SilentDesk::wasCutOff() const
{
    std::lock_guard<std::mutex> lLock(mMutex);
    return mCutOff;
}

void SilentDesk::watch(qlonglong aPid)
{
    {
        std::unique_lock<std::mutex> lLock(mMutex);
        // Returns true as soon as letGo() sets mDone, and false once mWatchdogSeconds pass; with
        // the default 60, a desk still held after a minute is cut off.
        if (mLetGo.wait_for(lLock, std::chrono::seconds(mWatchdogSeconds), [this] { return mDone; }))
            return;
        // The lock is released at the end of this scope, before the slow terminate runs, so
        // wasCutOff() does not block on it.
        mCutOff = true;
    }
    // A session of the watchdog's own thread, which alone may use it.
    const QString lName = mName + QStringLiteral("_watchdog");
    {
        QSqlDatabase lDb = openSession(lName);
        QSqlQuery lQuery(lDb);
        lQuery.prepare(QStringLiteral("SELECT pg_terminate_backend(?)"));
        lQuery.addBindValue(aPid);
        lQuery.exec();
        lDb.close();
    }
    QSqlDatabase::removeDatabase(lName);
}

} // namespace FvTest
