#include "native_rows.h"

#include "logging/logging.h"

#include <QSqlDriver>

#include <vector>

namespace Veskar {

PGconn *freeNativeConnection(QSqlDatabase &aDb)
{
    const QVariant lHandle = aDb.driver()->handle();
    if (!lHandle.isValid() || qstrcmp(lHandle.typeName(), "PGconn*") != 0)
        return nullptr;
    PGconn *lConnection = *static_cast<PGconn *const *>(lHandle.data());
    if (lConnection == nullptr || PQstatus(lConnection) != CONNECTION_OK)
        return nullptr;
    const PGTransactionStatusType lState = PQtransactionStatus(lConnection);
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
        lValues.push_back(lValue.isNull() ? QByteArray() : lValue.toString().toUtf8());
    for (int i = 0; i < aStatement.values.size(); ++i)
        lPointers.push_back(aStatement.values.at(i).isNull() ? nullptr : lValues[static_cast<std::size_t>(i)].constData());
    // Without values the text goes as it is: a '?' in it is then not a placeholder.
    const QByteArray lSql =
        aStatement.values.isEmpty() ? aStatement.sql.toUtf8() : numberedPlaceholders(aStatement.sql);
    aResult = PQexecParams(aConnection, lSql.constData(),
                           static_cast<int>(lPointers.size()), nullptr, lPointers.data(), nullptr, nullptr, aBinary ? 1 : 0);
    if (PQresultStatus(aResult) == PGRES_TUPLES_OK)
        return 0;
    PQclear(aResult);
    aResult = nullptr;
    Logging::log(Model::logPerComponent().error, std::string("Model: statement failed: ") + PQerrorMessage(aConnection));
    return PQstatus(aConnection) == CONNECTION_OK ? ErrorCodes::Failed : ErrorCodes::NoConnection;
}

void appendRows(const PGresult *aResult, DbRows &aRows)
{
    const int lRows = PQntuples(aResult);
    const int lColumns = PQnfields(aResult);
    std::vector<bool> lBoolean(static_cast<std::size_t>(lColumns));
    for (int c = 0; c < lColumns; ++c)
        lBoolean[static_cast<std::size_t>(c)] = PQftype(aResult, c) == BooleanOid;
    aRows.reserve(aRows.size() + static_cast<std::size_t>(lRows));
    for (int r = 0; r < lRows; ++r) {
        std::vector<std::string> lRow;
        lRow.reserve(static_cast<std::size_t>(lColumns));
        for (int c = 0; c < lColumns; ++c) {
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
