#pragma once

#include <QString>
#include <QStringList>

class QSqlQuery;

namespace Veskar {

// The database's tables: the statements that made version 1, then one migration per later
// version. A new database is made as version 1 and migrated like an old one, so the two can
// never differ. Each call runs in the caller's transaction: a failure leaves it to be rolled
// back, and the database as it was.
//
// A migration's statements name every object with its schema: a restore runs them where the
// search path is empty. A restore of an older backup drops and remakes the tables the backup
// holds, but leaves what the current version added outside them (sequences, functions), so
// those are made with IF NOT EXISTS or OR REPLACE.
class Schema
{
public:
    // Makes version 1 and migrates it to the current version.
    static bool create(QSqlQuery &aQuery, QString &aError);
    // Brings a database of version aFrom (1 or later) to ModelPrivate::SchemaVersion and records
    // that version.
    static bool migrate(QSqlQuery &aQuery, int aFrom, QString &aError);
    // The statements of migrate, for a script that psql runs (each ends with ";\n").
    static QString migrationScript(int aFrom);
    // The tables that the migrations after version aVersion create: a backup of that version
    // holds none of them.
    static QStringList tablesAddedAfter(int aVersion);

private:
    static QStringList migrationStatements(int aFrom);
};

} // namespace Veskar
