#include "test_database.h"

#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Starts six desks at once on the database of PGDATABASE; the exit code of each.
QList<int> startDesksTogether()
{
    std::vector<std::unique_ptr<QProcess>> lDesks;
    for (int lDesk = 0; lDesk < 6; ++lDesk) {
        lDesks.emplace_back(new QProcess);
        lDesks.back()->setProcessChannelMode(QProcess::ForwardedChannels);
        lDesks.back()->start(QStringLiteral(FV_DESK_START), QStringList());
    }
    QList<int> lCodes;
    for (auto &lDesk : lDesks)
        lCodes << (lDesk->waitForFinished(60000) && lDesk->exitStatus() == QProcess::NormalExit ? lDesk->exitCode() : -1);
    return lCodes;
}

int scalar(FvTest::TestDatabase &aDb, const QString &aSql)
{
    QSqlQuery lQuery(aDb.connection());
    return lQuery.exec(aSql) && lQuery.next() ? lQuery.value(0).toInt() : -1;
}

} // namespace

// The desks of a practice share one database; on the first morning they may all be switched
// on together while it is still empty, and after an update while it is of the older version.
class TestModelDesksStartTogether : public QObject
{
    Q_OBJECT

    int mVersion = 0;

private slots:
    void everyDeskOpensANewDatabaseThatTheyStartOnTogether()
    {
        for (int lRound = 0; lRound < 3; ++lRound) {
            FvTest::TestDatabase lDb(QStringLiteral("desks"));
            QVERIFY(lDb.isReady());
            QCOMPARE(startDesksTogether(), (QList<int>{0, 0, 0, 0, 0, 0}));

            // One schema, made once.
            QCOMPARE(scalar(lDb, QStringLiteral("SELECT count(*) FROM fv_meta")), 1);
            mVersion = scalar(lDb, QStringLiteral("SELECT schema_version FROM fv_meta"));
            QVERIFY(mVersion >= 1);
        }
    }

    void everyDeskOpensAnOlderDatabaseThatTheyStartOnTogether()
    {
        QVERIFY(mVersion > 1);
        for (int lRound = 0; lRound < 3; ++lRound) {
            FvTest::TestDatabase lDb(QStringLiteral("desks_v1"));
            QVERIFY(lDb.isReady());
            const QString lLoaded = lDb.runScript(QStringLiteral(FV_MODEL_FIXTURES "/practice_schema_v1.sql"));
            QVERIFY2(lLoaded.isEmpty(), qPrintable(lLoaded));
            QCOMPARE(startDesksTogether(), (QList<int>{0, 0, 0, 0, 0, 0}));

            // Migrated once: its renames of repeated operator names are made once.
            QCOMPARE(scalar(lDb, QStringLiteral("SELECT schema_version FROM fv_meta")), mVersion);
            QCOMPARE(scalar(lDb, QStringLiteral("SELECT count(*) FROM audit_log WHERE value LIKE 'Rename operator %'")), 3);
            QCOMPARE(scalar(lDb, QStringLiteral("SELECT count(*) FROM operators WHERE name LIKE '% (_)'")), 3);
        }
    }
};

QTEST_GUILESS_MAIN(TestModelDesksStartTogether)
#include "tst_model_desks_start_together.moc"
