/*
 * Gives the model a direct libpq path beside QtSql on the same session. It takes the PGconn out of
 * the QPSQL driver handle and checks whether that connection is alive, idle or in a transaction.
 * It runs a statement with text parameters, turning '?' placeholders into $n ones, and converts
 * the result rows into runQuery's text form. A caller takes freeNativeConnection, then execNative,
 * then appendRows, then frees the result with PQclear.
 */
#include "native_rows.h"

#include "logging/logging.h"
#include "sql_text.h"

#include <QSqlDriver>

#include <vector>

namespace Veskar {

namespace {

// The session's libpq connection; null when the session is not QPSQL or not connected.
PGconn *nativeConnection(QSqlDatabase &aDb)
{
    if (!aDb.isValid())
        return nullptr;
    // The driver hands over its connection as a QVariant holding a PGconn pointer; the type name
    // check keeps other drivers' handles from being read as one.
    const QVariant lHandle = aDb.driver()->handle();
    if (!lHandle.isValid() || qstrcmp(lHandle.typeName(), "PGconn*") != 0)
        return nullptr;
    return *static_cast<PGconn *const *>(lHandle.data());
}

} // namespace

bool isConnectionLost(QSqlDatabase &aDb)
{
    // A closed session counts as lost without touching libpq.
    if (!aDb.isOpen())
        return true;
    PGconn *lConnection = nativeConnection(aDb);
    // Without a libpq connection nothing can be learned, so the session is taken as sound.
    if (lConnection == nullptr)
        return false;
    // Only an idle session: the input of a running command belongs to QtSql. Two reads: the
    // first takes what was sent, the second meets the end of the stream.
    for (int i = 0; i < 2 && PQstatus(lConnection) == CONNECTION_OK && PQtransactionStatus(lConnection) == PQTRANS_IDLE;
         ++i) {
        // A failed read means the connection broke; PQstatus below then reports it.
        if (PQconsumeInput(lConnection) == 0)
            break;
    }
    return PQstatus(lConnection) != CONNECTION_OK;
}

bool isInTransaction(QSqlDatabase &aDb)
{
    PGconn *lConnection = nativeConnection(aDb);
    if (lConnection == nullptr)
        return false;
    const PGTransactionStatusType lState = PQtransactionStatus(lConnection);
    // A running command (ACTIVE) or an unknown state counts as outside a transaction.
    return lState == PQTRANS_INTRANS || lState == PQTRANS_INERROR;
}

PGconn *freeNativeConnection(QSqlDatabase &aDb)
{
    PGconn *lConnection = nativeConnection(aDb);
    if (lConnection == nullptr || PQstatus(lConnection) != CONNECTION_OK)
        return nullptr;
    const PGTransactionStatusType lState = PQtransactionStatus(lConnection);
    // An aborted transaction (INERROR) and a running command (ACTIVE) both leave the caller on
    // QtSql.
    return lState == PQTRANS_IDLE || lState == PQTRANS_INTRANS ? lConnection : nullptr;
}

QByteArray numberedPlaceholders(const QString &aSql)
{
    QByteArray lSql;
    int lNumber = 0;
    for (const QChar lChar : aSql) {
        if (lChar == QLatin1Char('?'))
            lSql += '$' + QByteArray::number(++lNumber);
        else
            lSql += QString(lChar).toUtf8();
    }
    return lSql;
}

int execNative(PGconn *aConnection, const Statement &aStatement, PGresult *&aResult, bool aBinary)
{
    std::vector<QByteArray> lValues;
    std::vector<const char *> lPointers;
    lValues.reserve(static_cast<std::size_t>(aStatement.values.size()));
    for (const QVariant &lValue : aStatement.values)
        lValues.push_back(lValue.isNull() ? QByteArray() : boundValue(lValue).toString().toUtf8());
    for (int i = 0; i < aStatement.values.size(); ++i)
        lPointers.push_back(aStatement.values.at(i).isNull() ? nullptr : lValues[static_cast<std::size_t>(i)].constData());
    // Without values the text goes as it is: a '?' in it is then not a placeholder.
    const QByteArray lSql =
        aStatement.values.isEmpty() ? aStatement.sql.toUtf8() : numberedPlaceholders(aStatement.sql);
    // A null type array lets the server infer each parameter's type; every parameter goes as text.
    aResult = PQexecParams(aConnection, lSql.constData(),
                           static_cast<int>(lPointers.size()), nullptr, lPointers.data(), nullptr, nullptr, aBinary ? 1 : 0);
    // Only a row-returning result counts as success; a statement that ends in PGRES_COMMAND_OK is
    // treated as a failure here.
    if (PQresultStatus(aResult) == PGRES_TUPLES_OK)
        return 0;
    PQclear(aResult);
    aResult = nullptr;
    Logging::log(Model::logPerComponent().error, std::string("Model: statement failed: ") + PQerrorMessage(aConnection));
    // A broken connection is reported as NoConnection, so callers can tell it apart from a
    // statement the server rejected.
    return PQstatus(aConnection) == CONNECTION_OK ? ErrorCodes::Failed : ErrorCodes::NoConnection;
}

void appendRows(const PGresult *aResult, DbRows &aRows)
{
    const int lRows = PQntuples(aResult);
    const int lColumns = PQnfields(aResult);
    // Boolean columns are found once per result from their type, so each value can be mapped
    // without checking the type again.
    std::vector<bool> lBoolean(static_cast<std::size_t>(lColumns));
    for (int c = 0; c < lColumns; ++c)
        lBoolean[static_cast<std::size_t>(c)] = PQftype(aResult, c) == BooleanOid;
    aRows.reserve(aRows.size() + static_cast<std::size_t>(lRows));
    for (int r = 0; r < lRows; ++r) {
        std::vector<std::string> lRow;
        lRow.reserve(static_cast<std::size_t>(lColumns));
        for (int c = 0; c < lColumns; ++c) {
            // NULL and an empty text both end up as an empty string, so the two cannot be told
            // apart afterwards.
            if (PQgetisnull(aResult, r, c))
                lRow.emplace_back();
            else if (lBoolean[static_cast<std::size_t>(c)])
                lRow.emplace_back(*PQgetvalue(aResult, r, c) == 't' ? "1" : "0");
            else
                lRow.emplace_back(PQgetvalue(aResult, r, c), static_cast<std::size_t>(PQgetlength(aResult, r, c)));
        }
        aRows.push_back(std::move(lRow));
    }
}

} // namespace Veskar
