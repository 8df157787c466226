/*
 * Checks that each test database helper gives a ready, open database of its own: the first one's
 * name is what PGDATABASE holds, a table made there stores and returns an awkward text through
 * bound values, and a second helper gets a different database where that table does not exist.
 */
#include "test_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

class TestDatabaseFixture : public QObject
{
    Q_OBJECT
private slots:
    void eachTestGetsAWorkingDatabaseOfItsOwn()
    {
        FvTest::TestDatabase lFirst("fixture");
        QVERIFY2(lFirst.isReady(), qPrintable(lFirst.error()));
        QCOMPARE(qEnvironmentVariable("PGDATABASE"), lFirst.name());
        QSqlDatabase lDb = lFirst.connection();
        QVERIFY2(lDb.isOpen(), qPrintable(lDb.lastError().text()));

        QSqlQuery lQuery(lDb);
        QVERIFY2(lQuery.exec("CREATE TABLE t (id serial PRIMARY KEY, name text NOT NULL)"), qPrintable(lQuery.lastError().text()));
        // Quotes, a semicolon, a comment marker, a non-ASCII letter and a newline would all change
        // or break a statement built by splicing, so an equal read-back shows bound values carry
        // the text whole.
        const QString lName = QString::fromUtf8("O'Brien; DROP TABLE t; -- Zoë\nline two");
        QVERIFY(lQuery.prepare("INSERT INTO t (name) VALUES (?) RETURNING id"));
        lQuery.addBindValue(lName);
        QVERIFY2(lQuery.exec(), qPrintable(lQuery.lastError().text()));
        QVERIFY(lQuery.next());
        const int lId = lQuery.value(0).toInt();

        QVERIFY(lQuery.prepare("SELECT name FROM t WHERE id = ?"));
        lQuery.addBindValue(lId);
        QVERIFY(lQuery.exec());
        QVERIFY(lQuery.next());
        QCOMPARE(lQuery.value(0).toString(), lName);

        // A second database does not see the first one's table.
        FvTest::TestDatabase lSecond("fixture");
        QVERIFY(lSecond.isReady());
        QVERIFY(lSecond.name() != lFirst.name());
        QSqlQuery lOther(lSecond.connection());
        QVERIFY(!lOther.exec("SELECT count(*) FROM t"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseFixture)
#include "tst_database_fixture.moc"
