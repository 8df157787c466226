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

    static Parameters parameters();
    // Adds (or replaces) the named connection and opens it; check isOpen() and lastError().
    static QSqlDatabase createConnection(const QString &aConnectionName);
};

} // namespace Veskar
