#pragma once

#include <QSqlDatabase>
#include <QString>

namespace FvTest {

// A database of its own for one test, in the throwaway cluster of the test run (libpq's
// PGHOST/PGPORT/PGUSER, set by CTest). The constructor creates it and points PGDATABASE at
// it, so code that opens its connection from the environment uses it; the destructor drops it.
class TestDatabase
{
public:
    explicit TestDatabase(const QString &aTag);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    bool isReady() const { return mReady; }
    QString error() const { return mError; }
    QString name() const { return mName; }

    // A QPSQL connection to this database, opened on first use, named after it.
    QSqlDatabase connection();
    // Runs an SQL script (such as a plain pg_dump) with psql in this database, stopping at the
    // first error; an empty text on success, else psql's errors.
    QString runScript(const QString &aPath);

private:
    QString mName;
    QString mError;
    QString mPreviousDatabase;
    bool mReady = false;
};

} // namespace FvTest
