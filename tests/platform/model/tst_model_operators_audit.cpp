#include "recording_listeners.h"
#include "test_database.h"

#include "model/model.h"

#include <QSqlQuery>
#include <QtTest>

using namespace Veskar;

namespace {

// Makes the database refuse every change of that operator column, as a failing server would.
bool refuseChangesOf(FvTest::TestDatabase &aDb, const QString &aColumn)
{
    QSqlQuery lQuery(aDb.connection());
    return lQuery.exec("CREATE OR REPLACE FUNCTION fv_test_refuse() RETURNS trigger LANGUAGE plpgsql AS"
                       " $$ BEGIN RAISE EXCEPTION 'refused by the test'; END $$")
           && lQuery.exec(QStringLiteral("CREATE TRIGGER fv_test_refuse BEFORE UPDATE ON operators FOR EACH ROW"
                                         " WHEN (OLD.%1 IS DISTINCT FROM NEW.%1) EXECUTE FUNCTION fv_test_refuse()")
                              .arg(aColumn));
}

Operator storedOperator(int64_t aId)
{
    Operator lOperator{static_cast<long long>(aId)};
    Model::instance()->getEntry(lOperator);
    return lOperator;
}

} // namespace

// The operator update as one transaction, operator names unique as the name check sees them,
// and the audit trail's order and index.
class TestModelOperatorsAudit : public QObject
{
    Q_OBJECT

    Model *mModel = Model::instance();

private slots:
    void anOperatorUpdateStoresBothChangesOrNeither_data()
    {
        QTest::addColumn<QString>("refused"); // the column the database refuses to change; empty: none
        QTest::addColumn<bool>("stored");
        QTest::newRow("both stored") << QString() << true;
        QTest::newRow("activation refused: no rename either") << "active" << false;
        QTest::newRow("rename refused: no activation either") << "name" << false;
    }
    void anOperatorUpdateStoresBothChangesOrNeither()
    {
        QFETCH(QString, refused);
        QFETCH(bool, stored);
        FvTest::TestDatabase lDb("operator_update");
        QCOMPARE(mModel->initialise(false), 0);
        Operator lOperator("Ann", true);
        QCOMPARE(mModel->addThisOperator(lOperator, "admin"), 0);
        // The addition's own change event must not be counted as the update's.
        MPTestDriver::waitForEvents();
        if (!refused.isEmpty())
            QVERIFY(refuseChangesOf(lDb, refused));

        // The add's own notice is sent on the model's thread: let it pass before listening.
        MPTestDriver::waitForEvents();
        RecordingListeners lListeners;
        const int lResult = mModel->updateOperator("Ann", "Ann O'Hara", false, lOperator.pId());
        QCOMPARE(lResult == 0, stored);
        const Operator lStored = storedOperator(lOperator.pId());
        QCOMPARE(lStored.name(), std::string(stored ? "Ann O'Hara" : "Ann"));
        QCOMPARE(lStored.active(), !stored);

        QSqlQuery lQuery(lDb.connection());
        QVERIFY(lQuery.exec("SELECT value, database_response, operator_name FROM audit_log ORDER BY audit_id DESC LIMIT 1"));
        QVERIFY(lQuery.next());
        QCOMPARE(lQuery.value(0).toString(), QStringLiteral("Rename operator Ann to Ann O'Hara and deactivate it"));
        QCOMPARE(lQuery.value(1).toString().startsWith(QLatin1String("Failed: ")), !stored);
        const std::vector<std::string> lEvents = lListeners.take();
        QCOMPARE(std::count(lEvents.begin(), lEvents.end(), "db " + std::to_string(DatabaseChangeEvent::OperatorsChanged)),
                 stored ? 1L : 0L);
    }

    void anUpdateOfAnUnknownOperatorChangesNothing()
    {
        FvTest::TestDatabase lDb("operator_unknown");
        QCOMPARE(mModel->initialise(false), 0);
        Operator lOperator("Ann", true);
        QCOMPARE(mModel->addThisOperator(lOperator, "admin"), 0);
        QCOMPARE(mModel->updateOperator("Bob", "Bea", false, lOperator.pId() + 10), 3);
        QCOMPARE(storedOperator(lOperator.pId()).name(), std::string("Ann"));
        QVERIFY(storedOperator(lOperator.pId()).active());
    }

    // Whatever a desk sends, the database itself never holds two operators whose names are
    // equal without white space of any kind at either end, without format characters, in
    // composed form and without regard to case.
    void theDatabaseRefusesARepeatedOperatorName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the same name") << "Ann Baker" << true;
        QTest::newRow("another case") << "ANN BAKER" << true;
        QTest::newRow("a no-break space after") << QString::fromUtf8("Ann Baker\u00a0") << true;
        QTest::newRow("an ideographic space before") << QString::fromUtf8("\u3000ann baker") << true;
        QTest::newRow("tabs, line and paragraph separators")
            << QString::fromUtf8("\t\u2028Ann BAKER\u2029\u205f") << true;
        QTest::newRow("another case outside ASCII") << QString::fromUtf8("\u00d6ZIL") << true;
        QTest::newRow("decomposed") << QString::fromUtf8("o\u0308zil") << true;
        QTest::newRow("decomposed, another case") << QString::fromUtf8("O\u0308ZIL") << true;
        QTest::newRow("a zero-width space after") << QString::fromUtf8("Ann Baker\u200b") << true;
        QTest::newRow("a zero-width space inside") << QString::fromUtf8("Ann\u200b Baker") << true;
        QTest::newRow("a soft hyphen and a word joiner") << QString::fromUtf8("Ann Ba\u00adker\u2060") << true;
        // The NUL goes before the name is composed: the mark then composes with its letter.
        QTest::newRow("a NUL between a letter and its mark") << QString::fromUtf8("o\0\xcc\x88zil", 7) << true;
        QTest::newRow("a no-break space inside") << QString::fromUtf8("Ann\u00a0Baker") << false;
        QTest::newRow("another name") << "Ann Bakers" << false;
    }
    void theDatabaseRefusesARepeatedOperatorName()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        FvTest::TestDatabase lDb("operator_names");
        QCOMPARE(mModel->initialise(false), 0);
        Operator lAnn("Ann Baker", true);
        Operator lOzil(QString::fromUtf8("\u00f6zil").toStdString(), true);
        Operator lBob("Bob", true);
        for (Operator *lOperator : {&lAnn, &lOzil, &lBob})
            QCOMPARE(mModel->addThisOperator(*lOperator, "admin"), 0);
        const std::string lName = name.toStdString();

        Operator lNew(lName, true);
        QCOMPARE(mModel->addThisOperator(lNew, "admin"), refused ? 1 : 0);
        if (!refused)
            return;
        QCOMPARE(mModel->renameOperator("Bob", lName, lBob.pId()), 1);
        QCOMPARE(mModel->updateOperator("Bob", lName, false, lBob.pId()), 1);
        std::vector<Operator> lStored;
        QCOMPARE(mModel->getAll(" ORDER BY operator_id", lStored), 0);
        QCOMPARE(lStored.size(), std::size_t(3));
        QCOMPARE(lStored[2].name(), std::string("Bob"));
        // The operator itself may take its own name in another case.
        QCOMPARE(mModel->renameOperator("Ann Baker", "ANN BAKER", lAnn.pId()), 0);
    }

    // Another writer (a desk of an earlier version left running after the update, or plain
    // SQL) that changes a name without its key, or leaves no key, fails: a name can no longer
    // be stored under a key that lets a look-alike in beside it. Whoever states the key with
    // the name, as the program does, is not held up.
    void anotherWriterChangesANameOnlyWithItsKey_data()
    {
        QTest::addColumn<QString>("statement"); // %1: the operator's identifier
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("stored"); // name|key afterwards
        QTest::newRow("a rename alone") << "UPDATE operators SET name = 'Eve' WHERE operator_id = %1" << true << "Ann|ann";
        QTest::newRow("a change of case alone") << "UPDATE operators SET name = 'ANN' WHERE operator_id = %1" << true
                                                << "Ann|ann";
        QTest::newRow("a rename with its key") << "UPDATE operators SET name = 'Eve', name_key = 'eve' WHERE operator_id = %1"
                                               << false << "Eve|eve";
        QTest::newRow("a change of case with the key as it was")
            << "UPDATE operators SET name_key = 'ann', name = 'ANN' WHERE operator_id = %1" << false << "ANN|ann";
        QTest::newRow("the key taken away") << "UPDATE operators SET name_key = NULL WHERE operator_id = %1" << true
                                            << "Ann|ann";
        QTest::newRow("an operator added without a key") << "INSERT INTO operators (name) VALUES ('Eve')" << true
                                                         << "Ann|ann";
        QTest::newRow("a deactivation") << "UPDATE operators SET active = false WHERE operator_id = %1" << false
                                        << "Ann|ann";
    }
    void anotherWriterChangesANameOnlyWithItsKey()
    {
        QFETCH(QString, statement);
        QFETCH(bool, refused);
        QFETCH(QString, stored);
        FvTest::TestDatabase lDb("operator_key_kept");
        QCOMPARE(mModel->initialise(false), 0);
        Operator lAnn("Ann", true);
        QCOMPARE(mModel->addThisOperator(lAnn, "admin"), 0);

        QSqlQuery lQuery(lDb.connection());
        QCOMPARE(lQuery.exec(statement.arg(lAnn.pId())), !refused);
        QVERIFY(lQuery.exec(QStringLiteral("SELECT name || '|' || name_key, (SELECT count(*) FROM operators) FROM operators"
                                           " WHERE operator_id = %1")
                                .arg(lAnn.pId())));
        QVERIFY(lQuery.next());
        QCOMPARE(lQuery.value(0).toString(), stored);
        QCOMPARE(lQuery.value(1).toInt(), 1);
        // The program's own change of case still goes through.
        QCOMPARE(mModel->renameOperator(stored.section('|', 0, 0).toStdString(), "eve", lAnn.pId()), 0);
    }

    // A name that shows nothing is stored under a visible one, numbered when another operator
    // holds it, and the trail names what was stored.
    void aNameThatShowsNothingIsStoredUnderAVisibleOne()
    {
        FvTest::TestDatabase lDb("operator_invisible");
        QCOMPARE(mModel->initialise(false), 0);
        Operator lFirst(QString::fromUtf8("\u200b").toStdString(), true);
        QCOMPARE(mModel->addThisOperator(lFirst, "admin"), 0);
        QCOMPARE(lFirst.name(), std::string("Unnamed operator"));
        Operator lSecond(QString::fromUtf8(" \u2060 ").toStdString(), true);
        QCOMPARE(mModel->addThisOperator(lSecond, "admin"), 0);
        Operator lBob("Bob", true);
        QCOMPARE(mModel->addThisOperator(lBob, "admin"), 0);
        QCOMPARE(mModel->renameOperator("Bob", QString::fromUtf8("\u00a0").toStdString(), lBob.pId()), 0);
        // Its own visible name is not another's.
        QCOMPARE(mModel->updateOperator("Unnamed operator", QString(QChar(0xfeff)).toStdString(), false, lFirst.pId()), 0);

        QSqlQuery lQuery(lDb.connection());
        QVERIFY(lQuery.exec("SELECT name || '|' || name_key || '|' || active FROM operators ORDER BY operator_id"));
        QStringList lStored;
        while (lQuery.next())
            lStored << lQuery.value(0).toString();
        QCOMPARE(lStored, (QStringList{"Unnamed operator|unnamed operator|false", "Unnamed operator (2)|unnamed operator (2)|true",
                                       "Unnamed operator (3)|unnamed operator (3)|true"}));
        QVERIFY(lQuery.exec("SELECT value FROM audit_log ORDER BY audit_id"));
        QStringList lTrail;
        while (lQuery.next())
            lTrail << lQuery.value(0).toString();
        QCOMPARE(lTrail, (QStringList{"Add operator Unnamed operator", "Add operator Unnamed operator (2)", "Add operator Bob",
                                      "Rename operator Bob to Unnamed operator (3)",
                                      "Rename operator Unnamed operator to Unnamed operator and deactivate it"}));
    }

    void orderedReadsEndWithTheIdentifier_data()
    {
        QTest::addColumn<QString>("clause");
        QTest::addColumn<QString>("sent");
        QTest::newRow("newest first") << " order by time DESC" << " order by time DESC, audit_id DESC";
        QTest::newRow("upper case, trailing blank") << " ORDER BY time desc " << " ORDER BY time desc, audit_id DESC";
        QTest::newRow("ascending") << " order by time" << " order by time, audit_id";
        QTest::newRow("two keys") << " order by operator_name ASC, time DESC" << " order by operator_name ASC, time DESC, audit_id DESC";
        QTest::newRow("already by id") << " order by time DESC, audit_id" << " order by time DESC, audit_id";
        QTest::newRow("no clause") << "" << "";
        QTest::newRow("a filter") << " where operator_name = 'x'" << " where operator_name = 'x'";
        QTest::newRow("a limit") << " order by time DESC limit 5" << " order by time DESC limit 5";
    }
    void orderedReadsEndWithTheIdentifier()
    {
        QFETCH(QString, clause);
        QFETCH(QString, sent);
        QCOMPARE(QString::fromStdString(mModel->dbManager->withStableOrder(clause.toStdString(), "audit_id")), sent);
    }

    // Entries written in the same second (one transaction writes several) keep one order:
    // the later entry first, like the later second.
    void theAuditTrailReadsNewestFirstWithEntriesOfOneSecondByEntry()
    {
        FvTest::TestDatabase lDb("audit_order");
        QCOMPARE(mModel->initialise(false), 0);
        QSqlQuery lQuery(lDb.connection());
        QVERIFY(lQuery.exec("INSERT INTO audit_log (time, value) VALUES ('2025-01-02 10:00:00', 'a'),"
                            " ('2025-01-02 10:00:05', 'b'), ('2025-01-02 10:00:05', 'c'), ('2025-01-02 10:00:05', 'd'),"
                            " ('2025-01-02 10:00:09', 'e'), ('2025-01-02 10:00:05', 'f')"));
        for (int lRead = 0; lRead < 3; ++lRead) {
            std::vector<Audit> lAudit;
            QCOMPARE(mModel->getAll(" order by time DESC", lAudit), 0);
            std::string lOrder;
            for (const Audit &lEntry : lAudit)
                lOrder += lEntry.value();
            QCOMPARE(QString::fromStdString(lOrder), QStringLiteral("efdcba"));
        }

        QVERIFY(lQuery.exec("SELECT indexdef FROM pg_indexes WHERE tablename = 'audit_log' AND indexname = 'audit_log_time'"));
        QVERIFY(lQuery.next());
        QVERIFY2(lQuery.value(0).toString().endsWith(QLatin1String("(\"time\", audit_id)")),
                 qPrintable(lQuery.value(0).toString()));
    }
};

QTEST_GUILESS_MAIN(TestModelOperatorsAudit)
#include "tst_model_operators_audit.moc"
