/*
 * Gives each thread its own named QtSql session per DbConnection and runs reads on it, with one
 * retry after a lost connection. database() reuses or reopens the calling thread's session, or
 * records a new name in gSessions and has the factory create it. read() and its native-or-QtSql
 * variant run a callback; if it reports NoConnection outside a transaction, read() drops the
 * session and tries once more. closeAll() removes every session whose name carries this
 * connection's prefix. runQuery() and countRows() build on read() and turn cells into strings
 * through readRows() and cellText().
 */
#include "model/db_connection.h"

#include "connections/database_connection_factory.h"
#include "logging/logging.h"
#include "model/model.h"
#include "native_rows.h"
#include "sql_text.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <mutex>
#include <set>

namespace Veskar {

namespace {
// Guards gSessions, which all DbConnection objects on all threads share.
std::mutex gSessionsMutex;
// Every session name handed to the factory, so that closeAll() can also find sessions that other
// threads created.
std::set<QString> gSessions;
} // namespace

void readRows(QSqlQuery &aQuery, std::vector<std::vector<std::string>> &aRows)
{
    const int lColumns = aQuery.record().count();
    while (aQuery.next()) {
        std::vector<std::string> lRow;
        lRow.reserve(static_cast<std::size_t>(lColumns));
        for (int i = 0; i < lColumns; ++i)
            lRow.push_back(cellText(aQuery.value(i)));
        aRows.push_back(std::move(lRow));
    }
}

std::string cellText(const QVariant &aValue)
{
    // NULL becomes an empty string, so a NULL cell cannot be told apart from an empty text value.
    if (aValue.isNull())
        return std::string();
    switch (static_cast<int>(aValue.type())) {
    case QMetaType::Bool:
        // Booleans come out as "1" and "0", not as Qt's "true" and "false".
        return aValue.toBool() ? "1" : "0";
    case QMetaType::Double:
    case QMetaType::Float:
        // 17 significant digits let any double round-trip, e.g. 0.1 prints as 0.10000000000000001.
        return QString::number(aValue.toDouble(), 'g', 17).toStdString();
    case QMetaType::QDateTime:
        // Dates and times use fixed, locale-independent patterns, so callers can parse them back.
        return aValue.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
    case QMetaType::QDate:
        return aValue.toDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    case QMetaType::QTime:
        return aValue.toTime().toString(QStringLiteral("hh:mm:ss")).toStdString();
    default:
        return aValue.toString().toStdString();
    }
}

DbConnection::DbConnection(const std::string &aConnectionName) : mConnectionName(aConnectionName)
{
}

DbConnection::~DbConnection()
{
    // Closes and unregisters the sessions of every thread opened under this connection name.
    closeAll();
}

QString DbConnection::sessionName() const
{
    // The thread id is appended in hex, e.g. fv_model_1a2b. A QSqlDatabase connection may only be
    // used on the thread that made it, so each thread gets its own session.
    return QString::fromStdString(mConnectionName) + QLatin1Char('_')
        + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()), 16);
}

QSqlDatabase DbConnection::database()
{
    const QString lName = sessionName();
    // An existing session is checked for a server-side end and then reopened if it is closed. A
    // failed open still returns a closed database, which read() reports as NoConnection.
    if (QSqlDatabase::contains(lName)) {
        QSqlDatabase lDb = QSqlDatabase::database(lName, false);
        if (lDb.isOpen() && isConnectionLost(lDb)) {
            Logging::log(Model::logPerComponent().info, "DbConnection: the server ended the session; opening a new one");
            lDb.close();
        }
        if (!lDb.isOpen())
            lDb.open();
        return lDb;
    }
    {
        std::lock_guard<std::mutex> lLock(gSessionsMutex);
        // The name is recorded before creation so that closeAll() can remove it later. The lock
        // covers only the set, not the creation.
        gSessions.insert(lName);
    }
    // Reached only on this thread's first call for this connection; later calls take the branch
    // above.
    return DatabaseConnectionFactory::createConnection(lName);
}

bool DbConnection::isOpen()
{
    return database().isOpen();
}

int DbConnection::read(const std::function<int(QSqlDatabase &)> &aRead)
{
    // aRead runs at most twice. A second attempt happens only when the first reported NoConnection
    // and no transaction was open before it.
    for (int lAttempt = 0;; ++lAttempt) {
        QSqlDatabase lDb = database();
        if (!lDb.isOpen())
            return ErrorCodes::NoConnection;
        // Sampled before the read: work done in a transaction is lost with its session and cannot
        // be resumed on a new one, so such a read is not repeated.
        const bool lInTransaction = isInTransaction(lDb);
        const int lResult = aRead(lDb);
        if (lResult != ErrorCodes::NoConnection)
            return lResult;
        // Every NoConnection result closes the session, so the next database() call on this thread
        // opens a fresh one.
        dropSession();
        if (lAttempt > 0 || lInTransaction)
            return lResult;
    }
}

int DbConnection::readOn(QSqlDatabase &aDb, const std::function<int(PGconn *)> &aNative,
                         const std::function<int(QSqlDatabase &)> &aQtSql)
{
    // The native client connection is used when freeNativeConnection supplies one; otherwise the
    // QtSql callback runs on the same session.
    if (PGconn *lConnection = freeNativeConnection(aDb))
        return aNative(lConnection);
    return aQtSql(aDb);
}

int DbConnection::read(const std::function<int(PGconn *)> &aNative, const std::function<int(QSqlDatabase &)> &aQtSql)
{
    return read([&](QSqlDatabase &aDb) { return readOn(aDb, aNative, aQtSql); });
}

void DbConnection::dropSession()
{
    const QString lName = sessionName();
    if (QSqlDatabase::contains(lName))
        QSqlDatabase::database(lName, false).close();
}

void DbConnection::closeAll()
{
    // The trailing underscore keeps this prefix from matching a connection whose name merely
    // starts with this one's, e.g. "fv_model2_1a2b" for "fv_model".
    const QString lPrefix = QString::fromStdString(mConnectionName) + QLatin1Char('_');
    std::lock_guard<std::mutex> lLock(gSessionsMutex);
    for (auto lIt = gSessions.begin(); lIt != gSessions.end();) {
        if (lIt->startsWith(lPrefix)) {
            if (QSqlDatabase::contains(*lIt)) {
                QSqlDatabase::database(*lIt, false).close();
                QSqlDatabase::removeDatabase(*lIt);
            }
            // The name leaves the set even when Qt no longer knows the connection.
            lIt = gSessions.erase(lIt);
        } else {
            ++lIt;
        }
    }
}

int DbConnection::countRows(const std::string &aTable, int64_t &aCount)
{
    // A table name cannot be bound as a parameter, so only plain identifiers are pasted into the
    // SQL.
    if (!isPlainIdentifier(aTable))
        return ErrorCodes::InvalidArgument;
    std::vector<std::vector<std::string>> lRows;
    const int lResult = runQuery("SELECT count(*) FROM \"" + aTable + "\";", lRows);
    if (lResult != 0)
        return lResult;
    // Exactly one row with one column is accepted; anything else is Failed.
    if (lRows.size() != 1 || lRows[0].size() != 1)
        return ErrorCodes::Failed;
    bool lOk = false;
    // runQuery returns text, so the count is parsed back; a non-numeric cell gives Failed and
    // leaves aCount unchanged.
    const qlonglong lCount = QString::fromStdString(lRows[0][0]).toLongLong(&lOk);
    if (!lOk)
        return ErrorCodes::Failed;
    aCount = lCount;
    return 0;
}

int DbConnection::runQuery(const std::string &aSql, std::vector<std::vector<std::string>> &aRows)
{
    return read(
        [&](PGconn *aConnection) {
            PGresult *lResult = nullptr;
            const int lFailed = execNative(aConnection, {QString::fromStdString(aSql), {}}, lResult);
            if (lFailed != 0)
                return lFailed;
            appendRows(lResult, aRows);
            PQclear(lResult);
            return 0;
        },
        [&](QSqlDatabase &aDb) {
            QSqlQuery lQuery(aDb);
            lQuery.setForwardOnly(true);
            if (!lQuery.exec(QString::fromStdString(aSql))) {
                const QSqlError lError = lQuery.lastError();
                Logging::log(Model::logPerComponent().error, "DbConnection: query failed: " + lError.text().toStdString());
                // Only a connection error, or a session the server ended, maps to NoConnection,
                // which is the code that lets read() retry; every other error is Failed.
                return lError.type() == QSqlError::ConnectionError || isConnectionLost(aDb) ? ErrorCodes::NoConnection
                                                                                            : ErrorCodes::Failed;
            }
            readRows(lQuery, aRows);
            return 0;
        });
}

} // namespace Veskar
