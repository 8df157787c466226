#pragma once

#include "model_private.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <libpq-fe.h>

#include <string>

namespace Veskar {

// The server's type identifier of boolean (pg_type.oid; fixed since the first releases).
constexpr Oid BooleanOid = 16;

// Reads that return many rows go straight to libpq on the session's own connection: QtSql
// converts every value through a QVariant and a QString, which costs more than the query
// itself for the patient list and the stored results.

// The session's libpq connection when it can take a statement now: QPSQL, connected, and no
// command of QtSql's still running on it. Null otherwise (the caller then uses QtSql).
PGconn *freeNativeConnection(QSqlDatabase &aDb);

// Whether the session's connection is gone: the server restarted, ended the session or can no
// longer be reached. libpq learns of it only when it next reads, so an idle session reads what
// the server sent meanwhile: nothing on a sound connection; its farewell and the end of the
// stream on one the server has closed. Sends nothing.
bool isConnectionLost(QSqlDatabase &aDb);
// Whether the session is inside a transaction (also one that failed).
bool isInTransaction(QSqlDatabase &aDb);

// Our own SQL only: '?' never stands inside a literal.
QByteArray numberedPlaceholders(const QString &aSql);

// Runs the statement with its values bound as text parameters. On success (0) aResult holds
// the rows and must be freed with PQclear; otherwise aResult is null, the failure is logged
// and the code is NoConnection when the connection broke, else Failed. aBinary: the rows come
// in the server's binary form (texts as they are, numbers in network byte order).
int execNative(PGconn *aConnection, const Statement &aStatement, PGresult *&aResult, bool aBinary = false);

// Appends the rows of a successful result in runQuery's text form: NULL as an empty text,
// booleans as "1"/"0", everything else as the server writes it.
void appendRows(const PGresult *aResult, DbRows &aRows);

} // namespace Veskar
