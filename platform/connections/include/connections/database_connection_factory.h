#pragma once

#include "logging/log_per_component.h"

#include <QSqlDatabase>
#include <QString>

namespace Veskar {

// Opens QtSql (QPSQL) connections to the practice's database. Parameters come from libpq's
// environment (PGHOST, PGPORT, PGUSER, PGDATABASE; PGPASSWORD or a pgpass file are read by
// libpq itself) and, where a variable is unset, from the settings "database/host",
// "database/port", "database/user" and "database/name" (organisation "Corlith", application
// "FerovanII"). Without either, libpq's own defaults apply.
class DatabaseConnectionFactory
{
public:
    struct Parameters
    {
        QString host;
        int port = -1;
        QString user;
        QString database;
    };

    static LogPerComponent &logPerComponent();

    // How long a session of the program may sit idle inside a transaction before the server
    // ends it and rolls the transaction back. The program's own transactions send their
    // statements one after the other, so they stay far below it; a transaction whose desk
    // stopped in the middle of it (a lost answer, a hung network, a crashed machine) holds its
    // locks no longer than this.
    static constexpr int IdleInTransactionMs = 5 * 60 * 1000;
    // How long a desk or the server goes on with a peer that does not answer: keepalive probes
    // begin after KeepaliveIdleS idle seconds, every KeepaliveIntervalS, and after
    // KeepaliveCount unanswered probes the connection is given up; data that stays
    // unacknowledged for UserTimeoutMs ends it as well. Both come to under a minute.
    static constexpr int KeepaliveIdleS = 20;
    static constexpr int KeepaliveIntervalS = 5;
    static constexpr int KeepaliveCount = 4;
    static constexpr int UserTimeoutMs = 50000;

    static Parameters parameters();
    // libpq connection parameters (space separated) that bound how long the client waits on a
    // server it lost: connect time-out and keepalives.
    static QString clientOptions();
    // Options for the server's side of a session (libpq's "options", PGOPTIONS): its own
    // keepalives, so that it notices a desk that went away, and the idle-in-transaction bound
    // aIdleInTransactionMs. Options already in PGOPTIONS come first.
    static QString serverOptions(int aIdleInTransactionMs = IdleInTransactionMs);
    // A connection-string value in single quotes, as libpq reads it.
    static QString quotedValue(const QString &aValue);
    // Adds (or replaces) the named connection and opens it with clientOptions() and
    // serverOptions(); check isOpen() and lastError(). A reopened connection keeps them.
    static QSqlDatabase createConnection(const QString &aConnectionName);
};

} // namespace Veskar
