#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QSqlQuery;

namespace Veskar {

// Where a migration runs, always inside the caller's transaction: the program's own session,
// or psql's in a restore. Values reach the server as data, never as part of a statement's text.
class MigrationSession
{
public:
    virtual ~MigrationSession() = default;
    virtual bool exec(const QString &aSql, QString &aError) = 0;
    // The rows of a query, each column as text; NULL as a null QString.
    virtual bool rows(const QString &aSql, QVector<QStringList> &aRows, QString &aError) = 0;
    // Adds rows to a table (its columns named in the order of each row's values; a null
    // QString stores NULL).
    virtual bool append(const QString &aTable, const QStringList &aColumns, const QVector<QStringList> &aRows,
                        QString &aError) = 0;
};

// The database's tables: the statements that made version 1, then one migration per later
// version. A new database is made as version 1 and migrated like an old one, so the two can
// never differ. Each call runs in the caller's transaction: a failure leaves it to be rolled
// back, and the database as it was.
//
// A migration is statements and, where a rule of the program must hold for the rows already
// stored, a step that reads those rows and computes them with the program's own code (an
// operator's name key is Operator::nameKey, never an SQL copy of it that could differ). So
// that a restore of an older backup can run it too, inside its one transaction, a migration
// reaches the database only through a MigrationSession.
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
    static bool migrate(MigrationSession &aSession, int aFrom, QString &aError);
    // The tables that the migrations after version aVersion create, read from their
    // statements: a backup of that version holds none of them.
    static QStringList tablesAddedAfter(int aVersion);
};

} // namespace Veskar
