#pragma once

#include <QSqlDatabase>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

typedef struct pg_conn PGconn;

namespace Veskar {

typedef std::vector<std::vector<std::string>> DbRows;

// The model's connection to its PostgreSQL database. Each thread that uses it gets a session
// of its own, opened from the same parameters.
class DbConnection
{
public:
    explicit DbConnection(const std::string &aConnectionName);
    virtual ~DbConnection();
    DbConnection(const DbConnection &) = delete;
    DbConnection &operator=(const DbConnection &) = delete;

    // Rows of a table (a plain identifier: letters, digits, underscores). 0 on success; any
    // other value is an error and aCount is not to be used.
    virtual int countRows(const std::string &aTable, int64_t &aCount);
    // Runs one SQL statement and appends its rows as UTF-8 texts (NULL as empty text, booleans
    // as "1"/"0", timestamps as "yyyy-MM-dd hh:mm:ss", dates as "yyyy-MM-dd"). Only for SQL
    // built from constants and numbers: outside text goes through the model's operations,
    // which bind it. 0 on success.
    virtual int runQuery(const std::string &aSql, std::vector<std::vector<std::string>> &aRows);

    // The name the QtSql connections of this object start with.
    const std::string &connectionName() const { return mConnectionName; }
    // True when a session of the calling thread is open or can be opened.
    bool isOpen();
    // The calling thread's session, opened on demand, and opened again when the server has
    // ended it since its last use (a restart), so that the next action works; check isOpen()
    // on it.
    QSqlDatabase database();
    // Runs a read (aRead gives 0 or a model error code) on the calling thread's session. A read
    // that lost its connection runs once more on a new session: it changes nothing, so it is
    // safe to repeat, unless it was part of a transaction, whose earlier statements were lost
    // with the connection. 2 when no session can be opened.
    int read(const std::function<int(QSqlDatabase &)> &aRead);
    // Runs a read on aDb through libpq when the session's connection can take a statement now
    // (aNative), else through QtSql (aQtSql): every read of the model takes this fork here.
    static int readOn(QSqlDatabase &aDb, const std::function<int(PGconn *)> &aNative,
                      const std::function<int(QSqlDatabase &)> &aQtSql);
    // The same on the calling thread's session, once more on a new session when the connection
    // was lost, as read() does.
    int read(const std::function<int(PGconn *)> &aNative, const std::function<int(QSqlDatabase &)> &aQtSql);
    // Closes the calling thread's session after a connection failure, so the next use reopens.
    void dropSession();
    // Closes and forgets every session (before a restore and when the model reopens).
    void closeAll();

private:
    QString sessionName() const;

    std::string mConnectionName;
};

} // namespace Veskar
