#include "test_database.h"

#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

#include <memory>
#include <vector>

// The desks of a practice share one database; on the first morning they may all be switched
// on together while it is still empty.
class TestModelDesksStartTogether : public QObject
{
    Q_OBJECT

private slots:
    void everyDeskOpensANewDatabaseThatTheyStartOnTogether()
    {
        for (int lRound = 0; lRound < 3; ++lRound) {
            FvTest::TestDatabase lDb(QStringLiteral("desks"));
            QVERIFY(lDb.isReady());
            std::vector<std::unique_ptr<QProcess>> lDesks;
            for (int lDesk = 0; lDesk < 6; ++lDesk) {
                lDesks.emplace_back(new QProcess);
                lDesks.back()->setProcessChannelMode(QProcess::ForwardedChannels);
                lDesks.back()->start(QStringLiteral(FV_DESK_START), QStringList());
            }
            QList<int> lCodes;
            for (auto &lDesk : lDesks) {
                QVERIFY(lDesk->waitForFinished(60000));
                lCodes << (lDesk->exitStatus() == QProcess::NormalExit ? lDesk->exitCode() : -1);
            }
            QCOMPARE(lCodes, (QList<int>{0, 0, 0, 0, 0, 0}));

            // One schema, made once.
            QSqlQuery lQuery(lDb.connection());
            QVERIFY(lQuery.exec(QStringLiteral("SELECT count(*), min(schema_version) FROM fv_meta")));
            QVERIFY(lQuery.next());
            QCOMPARE(lQuery.value(0).toInt(), 1);
            QCOMPARE(lQuery.value(1).toInt(), 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestModelDesksStartTogether)
#include "tst_model_desks_start_together.moc"
