#include "test_database.h"

#include "model/model.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace Veskar;

namespace {

constexpr int gDesks = 5;
constexpr int gReads = 30;
// How many transactions a desk may store per read the test has made. Each transaction
// rewrites all of its desk's names, so a desk left to run free on a fast machine beside slow
// reads (a sanitizer build on two busy cores) grows the tables and with them every later read
// without bound; held to this, the reads still overlap a stream of writes.
constexpr int gTransactionsPerRead = 8;

// Another desk of the practice on its own connection, storing results of both eyes as the
// model does (the result, then each eye's data, in one transaction) until it is told to stop.
// Each of its transactions also adds a patient ("Desk <n>") and an operator with a result of
// their own, and then writes the number of that transaction into every patient and operator
// the desk added: a read that takes the results and the names at different moments shows
// names of a later transaction than its results.
class WritingDesk
{
public:
    WritingDesk(const QString &aDatabase, qlonglong aPatient, int aNumber, const std::atomic<int> &aReadsMade)
        : mReadsMade(aReadsMade)
        , mThread([this, aDatabase, aPatient, aNumber]() { run(aDatabase, aPatient, aNumber); })
    {
    }
    ~WritingDesk()
    {
        mStop = true;
        mThread.join();
    }
    int stored() const { return mStored; }
    QString error() const { return mError; }
    void waitForFirstResult() const
    {
        QTRY_VERIFY_WITH_TIMEOUT(mStored > 0 || !mError.isEmpty(), 30000);
    }

private:
    void run(const QString &aDatabase, qlonglong aPatient, int aNumber)
    {
        const QString lName = QStringLiteral("desk_%1").arg(aNumber);
        {
            QSqlDatabase lDb = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), lName);
            lDb.setHostName(qEnvironmentVariable("PGHOST"));
            lDb.setPort(qEnvironmentVariableIntValue("PGPORT"));
            lDb.setUserName(qEnvironmentVariable("PGUSER"));
            lDb.setDatabaseName(aDatabase);
            if (!lDb.open())
                mError = lDb.lastError().text();
            QSqlQuery lQuery(lDb);
            const QString lDesk = QStringLiteral("Desk %1").arg(aNumber);
            const auto lResult = [&lQuery](qlonglong aPatientId, qlonglong aOperator) {
                return lQuery.exec(QStringLiteral("INSERT INTO results (patient_id, operator_id, date_entry, time_entry)"
                                                  " VALUES (%1, %2, current_date, localtime(0)) RETURNING result_id")
                                       .arg(aPatientId)
                                       .arg(aOperator))
                    && lQuery.next()
                    && lQuery.exec(QStringLiteral("INSERT INTO result_data (result_id, eye, mp_estimated)"
                                                  " VALUES (%1, 0, 0.4), (%1, 1, 0.5)")
                                       .arg(lQuery.value(0).toLongLong()));
            };
            while (!mStop && mError.isEmpty()) {
                if (mStored >= (mReadsMade + 2) * gTransactionsPerRead) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    continue;
                }
                const int lTransaction = mStored + 1;
                qlonglong lPatient = -1;
                qlonglong lOperator = -1;
                bool lOk = lDb.transaction()
                    && lQuery.exec(QStringLiteral("INSERT INTO patients (family_name, family_folded) VALUES ('%1', '%2')"
                                                  " RETURNING patient_id")
                                       .arg(lDesk, lDesk.toLower()))
                    && lQuery.next();
                if (lOk)
                    lPatient = lQuery.value(0).toLongLong();
                lOk = lOk
                    && lQuery.exec(QStringLiteral("INSERT INTO operators (name, name_key) VALUES ('%1 new', gen_random_uuid()::text)"
                                                  " RETURNING operator_id")
                                       .arg(lDesk))
                    && lQuery.next();
                if (lOk)
                    lOperator = lQuery.value(0).toLongLong();
                lOk = lOk && lResult(aPatient, lOperator) && lResult(lPatient, lOperator)
                    && lQuery.exec(QStringLiteral("UPDATE patients SET given_name = '%1' WHERE family_name = '%2'")
                                       .arg(lTransaction)
                                       .arg(lDesk))
                    // A rename states a key with the name, as the database requires.
                    && lQuery.exec(QStringLiteral("UPDATE operators SET name = '%1 op ' || operator_id || ' of %2',"
                                                  " name_key = gen_random_uuid()::text WHERE name LIKE '%1 %'")
                                       .arg(lDesk)
                                       .arg(lTransaction))
                    && lDb.commit();
                if (!lOk)
                    mError = lQuery.lastError().text() + lDb.lastError().text();
                else
                    ++mStored;
            }
            lQuery.clear();
            lDb.close();
        }
        QSqlDatabase::removeDatabase(lName);
    }

    const std::atomic<int> &mReadsMade;
    std::atomic<bool> mStop{false};
    std::atomic<int> mStored{0};
    QString mError;
    std::thread mThread;
};

// What an export's rows (fields: result, date, time, patient, title, given name, family
// name, birth, reference, operator, ...) name from another moment than their results: a
// desk's patients and operators carry the number of its last transaction, which in one
// state of the database is the number of that desk's own patients with a result.
QString namesOfAnotherMoment(const QList<QStringList> &aRows)
{
    QMap<QString, QSet<QString>> lPatientsOfDesk;
    for (const QStringList &lRow : aRows)
        if (lRow.size() > 9 && lRow.at(6).startsWith(QLatin1String("Desk ")))
            lPatientsOfDesk[lRow.at(6)].insert(lRow.at(3));
    for (const QStringList &lRow : aRows) {
        if (lRow.size() <= 9)
            return QStringLiteral("a short row: ") + lRow.join(QLatin1Char(','));
        const QString lOperator = lRow.at(9);
        const QString lDesk = lOperator.left(lOperator.indexOf(QLatin1String(" op ")));
        const QString lShown = QString::number(lPatientsOfDesk.value(lDesk).size());
        if (!lOperator.endsWith(QLatin1String(" of ") + lShown))
            return QStringLiteral("operator \"%1\" beside %2 results of its desk").arg(lOperator, lShown);
        if (lRow.at(6) == lDesk && lRow.at(5) != lShown)
            return QStringLiteral("patient of transaction %1 beside %2 results of its desk").arg(lRow.at(5), lShown);
    }
    return QString();
}

} // namespace

// Reports and the export read the practice's results while other desks keep saving theirs:
// every read succeeds and shows each result with the data of both eyes it was stored with.
class TestModelResultsBesideWriters : public QObject
{
    Q_OBJECT

    Model *mModel = Model::instance();

private slots:
    void everyReadSeesWholeResultsWhileOtherDesksSave_data()
    {
        QTest::addColumn<QString>("read");
        QTest::newRow("practice timeline") << "practice";
        QTest::newRow("practice timeline without point series") << "practice values";
        QTest::newRow("patient timeline") << "patient";
        QTest::newRow("export") << "export";
    }

    void everyReadSeesWholeResultsWhileOtherDesksSave()
    {
        QFETCH(QString, read);
        FvTest::TestDatabase lDb(QStringLiteral("beside_writers"));
        QVERIFY2(lDb.isReady(), qPrintable(lDb.error()));
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient;
        lPatient.setName(Name("Busy", "Practice"));
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        QTemporaryDir lDir;

        std::atomic<int> lReadsMade{0};
        std::vector<std::unique_ptr<WritingDesk>> lDesks;
        for (int i = 0; i < gDesks; ++i)
            lDesks.emplace_back(new WritingDesk(lDb.name(), qlonglong(lPatient.pId()), i, lReadsMade));
        for (const auto &lDesk : lDesks)
            lDesk->waitForFirstResult();
        if (QTest::currentTestFailed())
            return;

        int lFailed = 0;
        QString lBroken;
        for (int i = 0; i < gReads; ++i) {
            std::vector<Result> lResults;
            int lCode = 0;
            if (read == QLatin1String("export")) {
                const QString lPath = lDir.filePath(QStringLiteral("export%1.csv").arg(i));
                lCode = mModel->exportDb(lPath.toStdString(), "op");
                QFile lFile(lPath);
                // Each stored result has two rows, one per eye, one after the other.
                if (lCode == 0 && lFile.open(QIODevice::ReadOnly)) {
                    const QList<QByteArray> lLines = lFile.readAll().split('\n');
                    QStringList lIds;
                    QList<QStringList> lRows;
                    for (int l = 1; l < lLines.size(); ++l)
                        if (!lLines.at(l).trimmed().isEmpty()) {
                            lIds << QString::fromUtf8(lLines.at(l).left(lLines.at(l).indexOf(',')));
                            lRows << QString::fromUtf8(lLines.at(l).trimmed()).split(QLatin1Char(','));
                        }
                    for (int l = 0; l < lIds.size(); l += 2)
                        if (l + 1 >= lIds.size() || lIds.at(l) != lIds.at(l + 1))
                            lBroken = QStringLiteral("result %1 exported with one eye").arg(lIds.at(l));
                    const QString lNames = namesOfAnotherMoment(lRows);
                    if (!lNames.isEmpty())
                        lBroken = lNames;
                }
            } else if (read == QLatin1String("patient")) {
                lCode = mModel->getAllResultsBetweenDates(lPatient, EDate(), EDate(), lResults);
            } else {
                lCode = mModel->getAllResultsBetweenDates(Operator(), EDate(), EDate(), lResults,
                                                          read == QLatin1String("practice values")
                                                              ? Model::ResultParts::WithoutPointSeries
                                                              : Model::ResultParts::All);
            }
            if (lCode != 0)
                ++lFailed;
            for (const Result &lResult : lResults)
                if (lResult.resultDataPId(EyeLeft) <= 0 || lResult.resultDataPId(EyeRight) <= 0)
                    lBroken = QStringLiteral("result %1 read with one eye").arg(lResult.pId());
            ++lReadsMade;
        }
        int lStored = 0;
        for (const auto &lDesk : lDesks) {
            QVERIFY2(lDesk->error().isEmpty(), qPrintable(lDesk->error()));
            lStored += lDesk->stored();
        }
        lDesks.clear();
        QVERIFY2(lFailed == 0, qPrintable(QStringLiteral("%1 of %2 reads failed while %3 results were stored")
                                              .arg(lFailed).arg(gReads).arg(lStored)));
        QVERIFY2(lBroken.isEmpty(), qPrintable(lBroken));
    }
};

QTEST_GUILESS_MAIN(TestModelResultsBesideWriters)
#include "tst_model_results_beside_writers.moc"
