// A practice's database made by an earlier version of the program opens in this one: it is
// migrated in one transaction and keeps every row, and ends up as a new database is made.
#include "operator_names.h"
#include "test_database.h"

#include "model/model.h"

#include <algorithm>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace Veskar;

namespace {

const QString VersionOne = QStringLiteral(FV_MODEL_FIXTURES "/practice_schema_v1.sql");
const QString VersionFive = QStringLiteral(FV_MODEL_FIXTURES "/practice_schema_v5.sql");

QStringList column(QSqlDatabase aDb, const QString &aSql)
{
    QSqlQuery lQuery(aDb);
    QStringList lValues;
    if (!lQuery.exec(aSql)) {
        lValues << QStringLiteral("failed: ") + lQuery.lastError().text();
        return lValues;
    }
    while (lQuery.next())
        lValues << lQuery.value(0).toString();
    return lValues;
}

QString value(QSqlDatabase aDb, const QString &aSql)
{
    return column(aDb, aSql).value(0);
}

typedef QMap<QString, QStringList> TableColumns;

// The columns of every table, in table order.
TableColumns tableColumns(QSqlDatabase aDb)
{
    TableColumns lTables;
    for (const QString &lTable : column(aDb, QStringLiteral("SELECT table_name FROM information_schema.tables"
                                                            " WHERE table_schema = 'public' ORDER BY 1")))
        lTables[lTable] = column(aDb, QStringLiteral("SELECT quote_ident(column_name) FROM information_schema.columns"
                                                     " WHERE table_schema = 'public' AND table_name = '%1'"
                                                     " ORDER BY ordinal_position")
                                          .arg(lTable));
    return lTables;
}

// A table's rows over those columns (aWhere picks rows): their count and one digest of all.
QString rowsDigest(QSqlDatabase aDb, const QString &aTable, const QStringList &aColumns, const QString &aWhere = QString())
{
    const QString lRow = QStringLiteral("row(%1)::text").arg(aColumns.join(QStringLiteral(", ")));
    return value(aDb, QStringLiteral("SELECT count(*) || ' ' || md5(coalesce(string_agg(%1, E'\\n' ORDER BY %1), ''))"
                                     " FROM public.%2 %3")
                          .arg(lRow, aTable, aWhere));
}

// Everything a database's schema is made of, one line per column (in table order), index,
// constraint, trigger, function and sequence.
QStringList schemaShape(QSqlDatabase aDb)
{
    return column(
        aDb,
        QStringLiteral(
            "SELECT 'column ' || table_name || ' ' || ordinal_position || ' ' || column_name || ' ' || data_type"
            "  || ' ' || is_nullable || ' ' || coalesce(column_default, '-')"
            "  FROM information_schema.columns WHERE table_schema = 'public'"
            " UNION ALL SELECT 'index ' || indexdef FROM pg_indexes WHERE schemaname = 'public'"
            " UNION ALL SELECT 'constraint ' || conrelid::regclass || ' ' || conname || ' ' || pg_get_constraintdef(oid)"
            "  FROM pg_constraint WHERE connamespace = 'public'::regnamespace"
            " UNION ALL SELECT 'trigger ' || pg_get_triggerdef(oid) FROM pg_trigger WHERE NOT tgisinternal"
            " UNION ALL SELECT 'function ' || pg_get_functiondef(oid) FROM pg_proc WHERE pronamespace = 'public'::regnamespace"
            " UNION ALL SELECT 'sequence ' || sequencename FROM pg_sequences WHERE schemaname = 'public'"
            " ORDER BY 1"));
}

} // namespace

class TestModelSchemaMigration : public QObject
{
    Q_OBJECT

    Model *mModel = Model::instance();
    int mNewVersion = 0;
    QStringList mNewShape;

private slots:
    void initTestCase()
    {
        FvTest::TestDatabase lNew("new_schema");
        QVERIFY2(lNew.isReady(), qPrintable(lNew.error()));
        QCOMPARE(mModel->initialise(false), 0);
        mNewVersion = value(lNew.connection(), QStringLiteral("SELECT schema_version FROM fv_meta")).toInt();
        QVERIFY(mNewVersion > 1);
        mNewShape = schemaShape(lNew.connection());
    }

    void aVersionOneDatabaseIsMigratedKeepingEveryRow_data()
    {
        QTest::addColumn<QString>("prepare");
        QTest::newRow("as version 1 made it") << QString();
        // Databases made as version 1 before the audit trail was indexed have no index.
        QTest::newRow("made before the audit index") << QStringLiteral("DROP INDEX audit_log_time");
    }
    void aVersionOneDatabaseIsMigratedKeepingEveryRow()
    {
        QFETCH(QString, prepare);
        FvTest::TestDatabase lDb("v1");
        QVERIFY2(lDb.isReady(), qPrintable(lDb.error()));
        const QString lLoaded = lDb.runScript(VersionOne);
        QVERIFY2(lLoaded.isEmpty(), qPrintable(lLoaded));
        QSqlDatabase lSql = lDb.connection();
        if (!prepare.isEmpty())
            QVERIFY(QSqlQuery(lSql).exec(prepare));
        const QString lLastAudit = value(lSql, QStringLiteral("SELECT max(audit_id) FROM audit_log"));
        const QString lFirstAudits = QStringLiteral("WHERE audit_id <= %1").arg(lLastAudit);
        const TableColumns lColumns = tableColumns(lSql);
        QCOMPARE(lColumns.size(), 8);
        QMap<QString, QString> lBefore;
        for (auto lIt = lColumns.cbegin(); lIt != lColumns.cend(); ++lIt)
            lBefore[lIt.key()] = rowsDigest(lSql, lIt.key(), lIt.value(), lIt.key() == "audit_log" ? lFirstAudits : QString());

        QCOMPARE(mModel->initialise(false), 0);

        QCOMPARE(value(lSql, QStringLiteral("SELECT schema_version FROM fv_meta")).toInt(), mNewVersion);
        QCOMPARE(schemaShape(lSql), mNewShape);
        // Every row is there with every value it had: repeated operator names are told apart,
        // the renames are added to the trail and counted as changes, as is the filling in of
        // the operators' name key.
        for (auto lIt = lColumns.cbegin(); lIt != lColumns.cend(); ++lIt) {
            if (lIt.key() == "operators" || lIt.key() == "fv_meta")
                continue;
            QCOMPARE(rowsDigest(lSql, lIt.key(), lIt.value(), lIt.key() == "audit_log" ? lFirstAudits : QString()),
                     lBefore.value(lIt.key()));
        }
        QCOMPARE(column(lSql, QStringLiteral("SELECT operator_id || ' ' || name || ' ' || active FROM operators ORDER BY 1")),
                 (QStringList{QStringLiteral("1 Ann Baker true"), QStringLiteral("2 Ben Carter false"),
                              QString::fromUtf8("3 Zoë Ølberg true"), QStringLiteral("4 Ann Baker (2) true"),
                              QStringLiteral("5 ANN BAKER (3) true"), QStringLiteral("6 ben carter (2) true")}));
        QCOMPARE(column(lSql, QStringLiteral("SELECT operator_name || '|' || value || '|' || database_response FROM audit_log"
                                             " WHERE audit_id > %1 ORDER BY audit_id")
                                  .arg(lLastAudit)),
                 (QStringList{QStringLiteral("System|Rename operator Ann Baker to Ann Baker (2)|OK"),
                              QString::fromUtf8("System|Rename operator ANN BAKER\u3000 to ANN BAKER (3)|OK"),
                              QString::fromUtf8("System|Rename operator ben carter\u00a0 to ben carter (2)|OK")}));
        QCOMPARE(column(lSql, QStringLiteral("SELECT schema_version || ' ' || change_count || ' ' || backup_count FROM fv_meta")),
                 QStringList{QStringLiteral("%1 22 0").arg(mNewVersion)});

        // The program works on what it found.
        Patient lPatient;
        lPatient.setPId(1);
        QCOMPARE(mModel->getPatient(lPatient), 0);
        QCOMPARE(lPatient.name().familyName(), std::string("O'Brien"));
        QCOMPARE(lPatient.notes(), std::string("first line\nsecond, \"quoted\"\\"));
        QCOMPARE(lPatient.numberOfTests(EyeLeft), 1);
        QVERIFY(lPatient.rowVersion() > 0);
        lPatient.setNotes("after the migration");
        QCOMPARE(mModel->editThisPatient(lPatient, "Ann Baker"), 0);
        std::vector<Result> lResults;
        QCOMPARE(mModel->getAllResultsBetweenDates(Operator(), EDate(), EDate(), lResults), 0);
        QCOMPARE(lResults.size(), std::size_t(2));
        QCOMPARE(lResults[0].note(), std::string("note for Ann Baker"));
    }

    // Names that the earlier key told apart but that look alike (composed and decomposed, a
    // zero-width space, a soft hyphen) are renamed on migration, later rows first, and the
    // program refuses them from then on.
    void lookAlikeOperatorNamesAreToldApartOnMigration_data()
    {
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("decomposed") << QString::fromUtf8("Zoe\u0308 \u00d8lberg") << QString::fromUtf8("Zo\u00eb \u00d8lberg (2)");
        QTest::newRow("a zero-width space") << QString::fromUtf8("Ann\u200b Baker") << QStringLiteral("Ann Baker (4)");
        QTest::newRow("a soft hyphen, another case") << QString::fromUtf8("BEN CAR\u00adTER") << QStringLiteral("BEN CARTER (3)");
        QTest::newRow("a zero-width no-break space") << QString::fromUtf8("Ann\ufeff Baker") << QStringLiteral("Ann Baker (4)");
        QTest::newRow("unlike any other") << QStringLiteral("Cid Dunn") << QString();
    }
    void lookAlikeOperatorNamesAreToldApartOnMigration()
    {
        QFETCH(QString, added);
        QFETCH(QString, renamed);
        FvTest::TestDatabase lDb("v1_look_alike");
        QVERIFY2(lDb.isReady(), qPrintable(lDb.error()));
        const QString lLoaded = lDb.runScript(VersionOne);
        QVERIFY2(lLoaded.isEmpty(), qPrintable(lLoaded));
        QSqlDatabase lSql = lDb.connection();
        QSqlQuery lQuery(lSql);
        QVERIFY(lQuery.prepare(QStringLiteral("INSERT INTO operators (name) VALUES (?) RETURNING operator_id")));
        lQuery.addBindValue(added);
        QVERIFY2(lQuery.exec() && lQuery.next(), qPrintable(lQuery.lastError().text()));
        const QString lId = lQuery.value(0).toString();

        QCOMPARE(mModel->initialise(false), 0);

        QCOMPARE(value(lSql, QStringLiteral("SELECT name FROM operators WHERE operator_id = %1").arg(lId)),
                 renamed.isEmpty() ? added : renamed);
        if (!renamed.isEmpty()) {
            QSqlQuery lAudit(lSql);
            QVERIFY(lAudit.prepare(QStringLiteral("SELECT count(*) FROM audit_log WHERE value = ? AND operator_name = 'System'")));
            lAudit.addBindValue(QStringLiteral("Rename operator %1 to %2").arg(added, renamed));
            QVERIFY(lAudit.exec() && lAudit.next());
            QCOMPARE(lAudit.value(0).toInt(), 1);
        }
        // Each stored name holds the key the program makes of it.
        QSqlQuery lKeys(lSql);
        QVERIFY(lKeys.exec(QStringLiteral("SELECT name, name_key FROM operators")));
        while (lKeys.next())
            QCOMPARE(lKeys.value(1).toString().toStdString(), Operator::nameKey(lKeys.value(0).toString().toStdString()));
        // The look-alike is refused as a new name now.
        Operator lAgain(added.toStdString(), true);
        QCOMPARE(mModel->addThisOperator(lAgain, "admin"), int(ErrorCodes::Failed));
    }

    // A name that shows nothing (format characters and white space only) is given a visible
    // one on migration, audited, and never one that starts with a space; further ones, and
    // one whose visible name another operator holds, are numbered.
    void namesThatShowNothingAreGivenVisibleOnes_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("format characters only") << QStringList{QString::fromUtf8("\u200b\u2060")}
                                                << QStringList{"Unnamed operator"};
        QTest::newRow("white space only") << QStringList{QString::fromUtf8("\u3000 ")} << QStringList{"Unnamed operator"};
        QTest::newRow("three of them")
            << QStringList{QString::fromUtf8("\u200b"), QStringLiteral("  "), QString(QChar(0xfeff))}
            << QStringList{"Unnamed operator", "Unnamed operator (2)", "Unnamed operator (3)"};
        QTest::newRow("after an operator of that name") << QStringList{"Unnamed operator", QString::fromUtf8("\u200b")}
                                                        << QStringList{"Unnamed operator", "Unnamed operator (2)"};
        QTest::newRow("before an operator of that name") << QStringList{QString::fromUtf8("\u200b"), "UNNAMED OPERATOR"}
                                                         << QStringList{"Unnamed operator (2)", "UNNAMED OPERATOR"};
    }
    void namesThatShowNothingAreGivenVisibleOnes()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, stored);
        FvTest::TestDatabase lDb("v1_invisible");
        QVERIFY2(lDb.isReady(), qPrintable(lDb.error()));
        const QString lLoaded = lDb.runScript(VersionOne);
        QVERIFY2(lLoaded.isEmpty(), qPrintable(lLoaded));
        QSqlDatabase lSql = lDb.connection();
        const QString lLastOperator = value(lSql, QStringLiteral("SELECT max(operator_id) FROM operators"));
        QSqlQuery lQuery(lSql);
        for (const QString &lName : added) {
            QVERIFY(lQuery.prepare(QStringLiteral("INSERT INTO operators (name) VALUES (?)")));
            lQuery.addBindValue(lName);
            QVERIFY2(lQuery.exec(), qPrintable(lQuery.lastError().text()));
        }

        QCOMPARE(mModel->initialise(false), 0);

        QCOMPARE(column(lSql, QStringLiteral("SELECT name FROM operators WHERE operator_id > %1 ORDER BY operator_id")
                                  .arg(lLastOperator)),
                 stored);
        for (int i = 0; i < added.size(); ++i) {
            if (added[i] == stored[i])
                continue;
            QSqlQuery lAudit(lSql);
            QVERIFY(lAudit.prepare(QStringLiteral("SELECT count(*) FROM audit_log WHERE value = ? AND operator_name = 'System'")));
            lAudit.addBindValue(QStringLiteral("Rename operator %1 to %2").arg(added[i], stored[i]));
            QVERIFY(lAudit.exec() && lAudit.next());
            QCOMPARE(lAudit.value(0).toInt(), 1);
        }
    }

    // A database that version 5 migrated holds the keys it computed in SQL: U+FEFF kept in
    // the key of a name that carried it, so that a look-alike of that name was stored beside
    // it, and a name that showed nothing kept. The program's own keys replace them, the
    // look-alike is renamed and the invisible names get visible ones, each audited.
    void aVersionFiveDatabaseGetsTheProgramsKeys()
    {
        FvTest::TestDatabase lDb("v5");
        QVERIFY2(lDb.isReady(), qPrintable(lDb.error()));
        const QString lLoaded = lDb.runScript(VersionFive);
        QVERIFY2(lLoaded.isEmpty(), qPrintable(lLoaded));
        QSqlDatabase lSql = lDb.connection();
        const QString lLastAudit = value(lSql, QStringLiteral("SELECT max(audit_id) FROM audit_log"));

        QCOMPARE(mModel->initialise(false), 0);

        QCOMPARE(value(lSql, QStringLiteral("SELECT schema_version FROM fv_meta")).toInt(), mNewVersion);
        QCOMPARE(schemaShape(lSql), mNewShape);
        QCOMPARE(column(lSql, QStringLiteral("SELECT operator_id || ' ' || name || '|' || name_key FROM operators"
                                             " ORDER BY operator_id")),
                 (QStringList{"1 Ann Baker|ann baker", "2 Ben Carter|ben carter", QString::fromUtf8("3 Zoë Ølberg|zoë ølberg"),
                              "4 Ann Baker (2)|ann baker (2)", "5 ANN BAKER (3)|ann baker (3)", "6 ben carter (2)|ben carter (2)",
                              QString::fromUtf8("7 Cid\ufeff Dunn|cid dunn"), "8 Cid Dunn (2)|cid dunn (2)",
                              "9 Unnamed operator|unnamed operator", "10 Unnamed operator (2)|unnamed operator (2)"}));
        QCOMPARE(column(lSql, QStringLiteral("SELECT operator_name || '|' || value || '|' || database_response FROM audit_log"
                                             " WHERE audit_id > %1 ORDER BY audit_id")
                                  .arg(lLastAudit)),
                 (QStringList{"System|Rename operator Cid Dunn to Cid Dunn (2)|OK",
                              QString::fromUtf8("System|Rename operator \u200b to Unnamed operator|OK"),
                              QString::fromUtf8("System|Rename operator \ufeff to Unnamed operator (2)|OK")}));

        // The operator that kept its name can be deactivated under it, and its look-alike is
        // refused as a new name.
        const std::string lCid = QString::fromUtf8("Cid\ufeff Dunn").toStdString();
        QCOMPARE(mModel->updateOperator(lCid, lCid, false, 7), 0);
        Operator lAgain("CID DUNN", true);
        QCOMPARE(mModel->addThisOperator(lAgain, "admin"), int(ErrorCodes::Failed));
    }

    // Every code point the key treats apart from a plain letter, in names stored by an earlier
    // version under keys that are not the program's: each gets the key the program computes.
    void everyKeyedCodePointGetsTheProgramsKeyOnMigration()
    {
        FvTest::TestDatabase lDb("v5_code_points");
        QVERIFY2(lDb.isReady(), qPrintable(lDb.error()));
        const QString lLoaded = lDb.runScript(VersionFive);
        QVERIFY2(lLoaded.isEmpty(), qPrintable(lLoaded));
        QSqlDatabase lSql = lDb.connection();
        const QStringList lNames = namesOverEveryKeyedCodePoint();
        QVERIFY(lNames.size() > 3000);
        const QString lAdded = addOperatorsWithStaleKeys(lSql, lNames);
        QVERIFY2(lAdded.isEmpty(), qPrintable(lAdded));
        const QMap<qlonglong, QString> lBefore = operatorNames(lSql);

        QCOMPARE(mModel->initialise(false), 0);

        const QString lWrong = keyedAsTheProgramKeysThem(lSql, lBefore);
        QVERIFY2(lWrong.isEmpty(), qPrintable(lWrong));
    }

    // A result kept one pick per side for both eyes; each eye now keeps its own. The picks go to
    // the eyes whose graph-adjusted MP is stored, the value they were picked for, and where no
    // eye has one, to every eye of the result, as the program showed them.
    void graphPicksGoToTheirEyes_data()
    {
        QTest::addColumn<QStringList>("adjusted");
        QTest::addColumn<bool>("rightEyeOnly");
        QTest::addColumn<QStringList>("picked");
        QTest::newRow("right eye adjusted") << QStringList{"right"} << false << QStringList{"right"};
        QTest::newRow("left eye adjusted") << QStringList{"left"} << false << QStringList{"left"};
        QTest::newRow("both eyes adjusted") << QStringList{"left", "right"} << false << QStringList{"left", "right"};
        QTest::newRow("no eye adjusted") << QStringList{} << false << QStringList{"left", "right"};
        QTest::newRow("one eye tested, not adjusted") << QStringList{} << true << QStringList{"right"};
    }
    void graphPicksGoToTheirEyes()
    {
        QFETCH(QStringList, adjusted);
        QFETCH(bool, rightEyeOnly);
        QFETCH(QStringList, picked);
        FvTest::TestDatabase lDb("v1_picks");
        QVERIFY2(lDb.isReady(), qPrintable(lDb.error()));
        const QString lLoaded = lDb.runScript(VersionOne);
        QVERIFY2(lLoaded.isEmpty(), qPrintable(lLoaded));
        QSqlDatabase lSql = lDb.connection();
        QSqlQuery lQuery(lSql);
        QVERIFY(lQuery.exec(QStringLiteral("UPDATE results SET centre_graph_bi = 6.5, peripheral_graph_bi = 5.25"
                                           " WHERE result_id = 1")));
        QVERIFY(lQuery.exec(QStringLiteral("UPDATE result_data SET mp_graph = NULL")));
        for (const QString &lEye : adjusted)
            QVERIFY(lQuery.exec(QStringLiteral("UPDATE result_data SET mp_graph = 0.375 WHERE result_id = 1 AND eye = %1")
                                    .arg(lEye == QLatin1String("right") ? 1 : 0)));
        if (rightEyeOnly)
            QVERIFY(lQuery.exec(QStringLiteral("DELETE FROM result_data WHERE result_id = 1 AND eye = 0")));

        QCOMPARE(mModel->initialise(false), 0);

        QStringList lExpected;
        for (const QString &lEye : {QStringLiteral("left"), QStringLiteral("right")})
            if (lEye == QLatin1String("right") || !rightEyeOnly)
                lExpected << lEye + (picked.contains(lEye) ? QStringLiteral(" 6.5 5.25") : QStringLiteral(" 0 0"));
        QCOMPARE(column(lSql, QStringLiteral("SELECT CASE eye WHEN 0 THEN 'left' ELSE 'right' END || ' ' || centre_graph_bi"
                                             " || ' ' || peripheral_graph_bi FROM result_data WHERE result_id = 1"
                                             " ORDER BY eye")),
                 lExpected);
        QCOMPARE(column(lSql, QStringLiteral("SELECT DISTINCT centre_graph_bi || ' ' || peripheral_graph_bi FROM result_data"
                                             " WHERE result_id = 2")),
                 QStringList{QStringLiteral("0 0")});

        // The program reads them per eye.
        std::vector<Result> lResults;
        QCOMPARE(mModel->getAllResultsBetweenDates(Operator(), EDate(), EDate(), lResults), 0);
        const auto lFirst = std::find_if(lResults.begin(), lResults.end(), [](const Result &aResult) { return aResult.pId() == 1; });
        QVERIFY(lFirst != lResults.end());
        for (Eye lEye : {EyeLeft, EyeRight}) {
            const bool lPicked = picked.contains(lEye == EyeRight ? QLatin1String("right") : QLatin1String("left"));
            QCOMPARE(lFirst->centreGraphEstimatedBlueIntensity(lEye), lPicked ? 6.5 : 0.0);
            QCOMPARE(lFirst->peripheralGraphEstimatedBlueIntensity(lEye), lPicked ? 5.25 : 0.0);
        }
    }

    void aMigrationThatFailsChangesNothing()
    {
        FvTest::TestDatabase lDb("v1_blocked");
        QVERIFY2(lDb.isReady(), qPrintable(lDb.error()));
        const QString lLoaded = lDb.runScript(VersionOne);
        QVERIFY2(lLoaded.isEmpty(), qPrintable(lLoaded));
        QSqlDatabase lSql = lDb.connection();
        // An object in the way of the migration's last step.
        QVERIFY(QSqlQuery(lSql).exec(QStringLiteral("CREATE INDEX operators_name_key ON patients (patient_id)")));
        const QStringList lShape = schemaShape(lSql);
        const QStringList lOperators = column(lSql, QStringLiteral("SELECT name FROM operators ORDER BY operator_id"));
        const QString lAudits = value(lSql, QStringLiteral("SELECT count(*) FROM audit_log"));

        QCOMPARE(mModel->initialise(false), 4);
        QVERIFY(mModel->dbManager->connection == nullptr);
        QCOMPARE(schemaShape(lSql), lShape);
        QCOMPARE(value(lSql, QStringLiteral("SELECT schema_version FROM fv_meta")), QStringLiteral("1"));
        QCOMPARE(column(lSql, QStringLiteral("SELECT name FROM operators ORDER BY operator_id")), lOperators);
        QCOMPARE(value(lSql, QStringLiteral("SELECT count(*) FROM audit_log")), lAudits);

        // Once it is out of the way, the next start migrates.
        QVERIFY(QSqlQuery(lSql).exec(QStringLiteral("DROP INDEX operators_name_key")));
        QCOMPARE(mModel->initialise(false), 0);
        QCOMPARE(schemaShape(lSql), mNewShape);
    }
};

QTEST_GUILESS_MAIN(TestModelSchemaMigration)
#include "tst_model_schema_migration.moc"
