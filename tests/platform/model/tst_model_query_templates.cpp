/*
 * Tests the model's generic read templates getEntry and getAll, first with a ScriptedConnection
 * put in place of the model's DbConnection and then against a real test database. The scripted
 * cases check the exact SQL sent, how rows become the record, the return code and the two log
 * entries each read writes. ConnectionSwap holds the swap for one test's scope and puts back the
 * saved connection when it is destroyed. initTestCase turns logging on and keeps the model's error
 * and info levels, so expected log entries can be matched by level without fixed numbers.
 */
#include "test_database.h"

#include "logging/log_capture.h"
#include "model/model.h"

#include <QSqlQuery>
#include <QtTest>

using namespace Veskar;

namespace {

// Stands in for the database session: records the SQL and answers with set rows and code.
class ScriptedConnection : public DbConnection
{
public:
    ScriptedConnection() : DbConnection("scripted") {}
    // Each SQL text is recorded in order; rows are appended to aRows only when result is 0, so a
    // failing code always comes with no rows.
    int runQuery(const std::string &aSql, std::vector<std::vector<std::string>> &aRows) override
    {
        sql.push_back(aSql);
        if (result == 0)
            aRows.insert(aRows.end(), rows.begin(), rows.end());
        return result;
    }
    std::vector<std::string> sql;
    DbRows rows;
    // Returned as runQuery's code; 0 is success.
    int result = 0;
};

// Swaps the model's connection for the time of one test.
class ConnectionSwap
{
public:
    // The previous pointer is kept before it is overwritten and restored in the destructor; no
    // ownership is taken, so the scripted connection, declared before the swap, outlives it, and
    // nullptr may be swapped in.
    explicit ConnectionSwap(DbConnection *aConnection) : mSaved(Model::instance()->dbManager->connection)
    {
        Model::instance()->dbManager->connection = aConnection;
    }
    ~ConnectionSwap() { Model::instance()->dbManager->connection = mSaved; }

private:
    DbConnection *mSaved;
};

// Columns in the order the SQL selects them: operator_id, name, active.
const std::vector<std::string> gOperatorRow7{"7", "Ann", "1"};
const std::vector<std::string> gOperatorRow9{"9", "Bob", "0"};

} // namespace

class TestModelQueryTemplates : public QObject
{
    Q_OBJECT

    Model *mModel = Model::instance();
    int mError = 0;
    int mInfo = 0;

private slots:
    void initTestCase()
    {
        Model::logPerComponent().enableLogging(5);
        // Read after logging is enabled, these are the levels the model's template entries are
        // compared against.
        mError = Model::logPerComponent().error;
        mInfo = Model::logPerComponent().info;
    }

    void getEntryReadsByIdOrTheNewestRow_data()
    {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<int>("result");
        // Row 3 is {"x", "Bad"}: too few columns and a non-numeric identifier.
        QTest::addColumn<int>("rows"); // 0 none, 1 one row (id 7), 2 two rows (7 then 9), 3 a malformed row
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lastLog");
        // The log names the record's identifier after the read, so id -1 is logged as 7 and two
        // rows log the last one, 9.
        QTest::newRow("valid id")
            << 7LL << 0 << 1 << "SELECT operator_id, name, active FROM operators WHERE operator_id = 7;" << 0 << "Ann"
            << "Model: Successfully got operators primary_id: 7";
        QTest::newRow("no id: newest row")
            << -1LL << 0 << 1 << "SELECT operator_id, name, active FROM operators ORDER BY operator_id desc limit 1;" << 0 << "Ann"
            << "Model: Successfully got operators primary_id: 7";
        // With no row the code is still 0 and the record keeps its old name.
        QTest::newRow("id without a row leaves the record")
            << 12LL << 0 << 0 << "SELECT operator_id, name, active FROM operators WHERE operator_id = 12;" << 0 << "Old"
            << "Model: Successfully got operators primary_id: 12";
        QTest::newRow("several rows: the last one stays")
            << -1LL << 0 << 2 << "SELECT operator_id, name, active FROM operators ORDER BY operator_id desc limit 1;" << 0 << "Bob"
            << "Model: Successfully got operators primary_id: 9";
        QTest::newRow("failed query passes its code")
            << 7LL << 5 << 1 << "SELECT operator_id, name, active FROM operators WHERE operator_id = 7;" << 5 << "Old"
            << "Model: Could not get operators with primary_id: 7";
        // A malformed row gives 1 and leaves the name "Old", not "Bad"; the query itself
        // succeeded, so the first log entry is still the success one.
        QTest::newRow("malformed row fails the conversion")
            << 7LL << 0 << 3 << "SELECT operator_id, name, active FROM operators WHERE operator_id = 7;" << 1 << "Old"
            << "Model: Could not get operators with primary_id: 7";
    }
    void getEntryReadsByIdOrTheNewestRow()
    {
        QFETCH(qlonglong, id);
        QFETCH(int, result);
        QFETCH(int, rows);
        QFETCH(QString, sql);
        QFETCH(int, expected);
        QFETCH(QString, name);
        QFETCH(QString, lastLog);
        ScriptedConnection lConnection;
        ConnectionSwap lSwap(&lConnection);
        lConnection.result = result;
        if (rows >= 1)
            lConnection.rows.push_back(rows == 3 ? std::vector<std::string>{"x", "Bad"} : gOperatorRow7);
        if (rows == 2)
            lConnection.rows.push_back(gOperatorRow9);

        Operator lOperator("Old", true);
        // An id of -1 asks for the newest row instead of a WHERE clause.
        lOperator.setPId(id);
        LogCapture lLog;
        QCOMPARE(mModel->getEntry(lOperator), expected);
        // Exactly one statement must have been sent.
        QCOMPARE(lConnection.sql, std::vector<std::string>{sql.toStdString()});
        QCOMPARE(QString::fromStdString(lOperator.name()), name);

        const std::vector<LogCapture::Entry> lEntries = lLog.entries();
        QCOMPARE(lEntries.size(), std::size_t(2));
        // The first entry is the connection layer's, at 6 on success and 2 on failure of the
        // query; the second is the template's own, at info or error depending on the returned
        // code.
        QCOMPARE(lEntries[0].level, result == 0 ? 6 : 2);
        QCOMPARE(lEntries[0].text, std::string(result == 0 ? "Model: Successfully got all the entries." : "Model: Failed to get all the entries"));
        QCOMPARE(lEntries[1].level, expected == 0 ? mInfo : mError);
        QCOMPARE(QString::fromStdString(lEntries[1].text), lastLog);
    }

    void getEntryOfAPracticeUsesThePracticeTable()
    {
        ScriptedConnection lConnection;
        ConnectionSwap lSwap(&lConnection);
        // Fourteen columns, ending with row_version, in the order the expected SELECT lists them.
        lConnection.rows.push_back({"3", "Clinic", "l1", "l2", "city", "prov", "zip", "country", "tel", "mob", "fax", "mail", "web", "42"});
        Practice lPractice;
        // A default Practice has no identifier, so the newest row of practices is read.
        QCOMPARE(mModel->getEntry(lPractice), 0);
        QCOMPARE(lConnection.sql, std::vector<std::string>{"SELECT practice_id, name, address_line1, address_line2, city, province, zip, country, telephone, mobile,"
                                                                     " fax, email, website, row_version FROM practices ORDER BY practice_id desc limit 1;"});
        QCOMPARE(lPractice.pId(), int64_t(3));
        QCOMPARE(lPractice.address().website(), std::string("web"));
        QCOMPARE(lPractice.address().city(), std::string("city"));
        QCOMPARE(lPractice.rowVersion(), int64_t(42));
    }

    // The vector starts with "Kept", which stays first: success appends both rows (3 in all),
    // failure appends none (1).
    void getAllAppendsEveryRow_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("logs");
        QTest::newRow("success")
            << 0 << 0 << 3
            << QStringList{"6:Model: Successfully got all the entries in the operators table.",
                           "I:Model: Successfully got all the entries in operators"};
        QTest::newRow("failure")
            << 4 << 4 << 1
            << QStringList{"2:Model: Failed to get all the entries in the operators table.",
                           "E:Model: Could not get all the entries in operators"};
    }
    void getAllAppendsEveryRow()
    {
        QFETCH(int, result);
        QFETCH(int, expected);
        QFETCH(int, size);
        QFETCH(QStringList, logs);
        ScriptedConnection lConnection;
        ConnectionSwap lSwap(&lConnection);
        lConnection.result = result;
        lConnection.rows = {gOperatorRow7, gOperatorRow9};
        std::vector<Operator> lOperators{Operator("Kept", true)};
        LogCapture lLog;
        QCOMPARE(mModel->getAll(std::string(), lOperators), expected);
        QCOMPARE(lConnection.sql, std::vector<std::string>{"SELECT operator_id, name, active FROM operators;"});
        QCOMPARE(int(lOperators.size()), size);
        QCOMPARE(lOperators[0].name(), std::string("Kept"));
        if (size == 3)
            QCOMPARE(lOperators[2].name(), std::string("Bob"));
        QStringList lSeen;
        for (const LogCapture::Entry &lEntry : lLog.entries()) {
            const QString lLevel = lEntry.level == mInfo ? "I" : lEntry.level == mError ? "E" : QString::number(lEntry.level);
            lSeen << lLevel + ":" + QString::fromStdString(lEntry.text);
        }
        QCOMPARE(lSeen, logs);
    }

    void getAllWithoutAConnectionGivesTwo()
    {
        // With no connection, both getAll and getEntry return 2.
        ConnectionSwap lSwap(nullptr);
        std::vector<Operator> lOperators;
        LogCapture lLog;
        QCOMPARE(mModel->getAll(lOperators), 2);
        QVERIFY(lLog.contains("Model: Failed to get all entries. The database has not been initialised.", 6));
        QVERIFY(lLog.contains("Model: Could not get all the entries in operators", mError));
        Practice lPractice;
        QCOMPARE(mModel->getEntry(lPractice), 2);
    }

    void theAuditTrailReadsNewestFirstFromTheRealDatabase()
    {
        FvTest::TestDatabase lDb("audit");
        QCOMPARE(mModel->initialise(false), 0);
        QSqlQuery lQuery(lDb.connection());
        QVERIFY(lQuery.exec("INSERT INTO audit_log (time, value, database_response, operator_name) VALUES"
                            " ('2024-03-01 10:00:05', 'older', 'OK', 'Ann'), ('2025-01-02 03:04:05', 'newer', 'OK', 'Bob')"));
        std::vector<Audit> lAudit;
        QCOMPARE(mModel->getAll(" order by time DESC", lAudit), 0);
        QCOMPARE(lAudit.size(), std::size_t(2));
        QCOMPARE(lAudit[0].value(), std::string("newer"));
        QCOMPARE(lAudit[0].operatorName(), std::string("Bob"));
        // The stored time comes back split into a date and a time of day.
        QVERIFY(lAudit[0].auditTime().first == EDate(2025, 1, 2, false));
        QVERIFY(lAudit[0].auditTime().second == ETime(3, 4, 5));
        QCOMPARE(lAudit[1].value(), std::string("older"));

        // The real tables answer the templates too.
        Operator lFirst("First", true), lSecond("Second", false);
        // The operators are added one after the other, so a getEntry without an identifier reads
        // "Second", the newer.
        QCOMPARE(mModel->addThisOperator(lFirst, ""), 0);
        QCOMPARE(mModel->addThisOperator(lSecond, ""), 0);
        Operator lNewest;
        QCOMPARE(mModel->getEntry(lNewest), 0);
        QCOMPARE(lNewest.name(), std::string("Second"));
        Operator lById(static_cast<long long>(lFirst.pId()));
        QCOMPARE(mModel->getEntry(lById), 0);
        QCOMPARE(lById.name(), std::string("First"));
        QCOMPARE(lById.active(), true);
    }
};

QTEST_GUILESS_MAIN(TestModelQueryTemplates)
#include "tst_model_query_templates.moc"
