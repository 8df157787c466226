// A desk whose connection breaks during the commit of a write, between the desk and the
// server: the server may have committed (its answer was lost) or not (the commit never got
// there). The desk tells which truthfully, and a write sent again never stores twice.
#include "model_through_proxy.h"
#include "recording_listeners.h"
#include "test_database.h"

#include "model/model.h"
#include "model/mp_test_driver.h"

#include "instrument/instrument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using namespace Veskar;

namespace {

int scalar(QSqlDatabase aDb, const QString &aSql)
{
    QSqlQuery lQuery(aDb);
    return lQuery.exec(aSql) && lQuery.next() ? lQuery.value(0).toInt() : -1;
}

// Sessions of the database that are inside a transaction they do not go on with, as one
// whose COMMIT the proxy holds back.
int stalledSessions(QSqlDatabase aDb)
{
    return scalar(aDb, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                                      " AND state = 'idle in transaction'"));
}

// What a commit held back for a session waited for before it was let through.
enum class Waited
{
    SessionEnded, // the session was ended (by the next save)
    LockWaiter,   // another session waited for a lock (the next save, for the session's locks)
    Bound         // neither, within the bound
};

// Waits, up to 30 s, on a session of its own straight to the server (for the thread it runs on)
// until the session aPid that began at aStart is gone, or a session of the database waits for a
// lock.
Waited awaitEndOrLockWait(const QByteArray &aHost, qint64 aPid, const QString &aStart)
{
    const QString lName = QStringLiteral("fvtest_lock_watch");
    Waited lWaited = Waited::Bound;
    {
        QSqlDatabase lDb = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), lName);
        lDb.setHostName(QString::fromLocal8Bit(aHost));
        lDb.setPort(qEnvironmentVariableIntValue("PGPORT"));
        lDb.setUserName(qEnvironmentVariable("PGUSER"));
        lDb.setDatabaseName(qEnvironmentVariable("PGDATABASE"));
        QSqlQuery lQuery(lDb);
        const bool lPrepared =
            lDb.open()
            && lQuery.prepare(QStringLiteral(
                "SELECT (SELECT count(*) FROM pg_stat_activity WHERE pid = ? AND backend_start::text = ?),"
                " (SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND wait_event_type = 'Lock')"));
        if (lPrepared) {
            lQuery.bindValue(0, aPid);
            lQuery.bindValue(1, aStart);
        }
        QElapsedTimer lTimer;
        lTimer.start();
        while (lPrepared && lTimer.elapsed() < 30000) {
            if (lQuery.exec() && lQuery.next()) {
                if (lQuery.value(0).toInt() == 0) {
                    lWaited = Waited::SessionEnded;
                    break;
                }
                if (lQuery.value(1).toInt() > 0) {
                    lWaited = Waited::LockWaiter;
                    break;
                }
            }
            lQuery.finish();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        lQuery = QSqlQuery();
        lDb.close();
    }
    QSqlDatabase::removeDatabase(lName);
    return lWaited;
}

} // namespace

class TestModelLostCommit : public QObject
{
    Q_OBJECT

    Model *mModel = Model::instance();

    // A stored patient under test with a finished central test of the right eye.
    FerovanPid testedPatient()
    {
        Patient lPatient;
        lPatient.setName(Name("Lost", "Commit"));
        lPatient.setDateBirth(EDate(1960, 5, 4, false));
        if (mModel->addThisPatient(lPatient, "op") != 0)
            return -1;
        Patient lFilled;
        if (mModel->setPatientUnderTest(lPatient.pId(), EyeRight, lFilled) != 0)
            return -1;
        mModel->clearCurrentResult();
        Instrument::instance()->setState(Instrument::Ready);
        if (mModel->startMPTest(lPatient.pId(), EyeRight, true) != 0)
            return -1;
        MPTestDriver::runToEnd();
        return lPatient.pId();
    }

private slots:
    void initTestCase() { MPTestDriver::setManual(true); }

    // The save reports what the database holds, and the patient's tests are counted once,
    // however often the user presses Save.
    void aSaveTellsTruthfullyWhetherTheResultWasStored_data()
    {
        QTest::addColumn<int>("loss");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("stored");
        QTest::newRow("the answer to the commit is lost") << int(FvTest::CommitProxy::AnswerLost) << 0 << 1;
        QTest::newRow("the commit never arrives") << int(FvTest::CommitProxy::CommitLost) << 2 << 0;
    }
    void aSaveTellsTruthfullyWhetherTheResultWasStored()
    {
        QFETCH(int, loss);
        QFETCH(int, code);
        QFETCH(int, stored);
        FvTest::TestDatabase lDb("lostsave");
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        const FerovanPid lPatient = testedPatient();
        QVERIFY(lPatient > 0);
        const QString lCount = QStringLiteral("SELECT count(*) FROM results WHERE patient_id = %1").arg(lPatient);
        const QString lTests = QStringLiteral("SELECT tests_right FROM patients WHERE patient_id = %1").arg(lPatient);

        lThrough.proxy().arm(FvTest::CommitProxy::Loss(loss));
        QCOMPARE(mModel->saveCurrentResultToDb("op"), code);
        QVERIFY(lThrough.proxy().hasActed());
        QCOMPARE(scalar(lThrough.direct(), lCount), stored);
        QCOMPARE(scalar(lThrough.direct(), lTests), stored);
        QCOMPARE(mModel->getCurrentResult()->pId() > 0, stored == 1);

        // Save once more, as the user does after a failure: one result in the end.
        if (code != 0)
            QCOMPARE(mModel->saveCurrentResultToDb("op"), 0);
        QCOMPARE(scalar(lThrough.direct(), lCount), 1);
        QCOMPARE(scalar(lThrough.direct(), lTests), 1);
    }

    // When the database cannot be reached to look the result up, the save says it cannot
    // tell; sent again once it can, it finds the result stored and stores nothing twice.
    void aSaveSentAgainAfterAnUntoldOutcomeStoresOnce()
    {
        FvTest::TestDatabase lDb("untoldsave");
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        const FerovanPid lPatient = testedPatient();
        QVERIFY(lPatient > 0);
        const QString lCount = QStringLiteral("SELECT count(*) FROM results WHERE patient_id = %1").arg(lPatient);

        lThrough.proxy().arm(FvTest::CommitProxy::AnswerLost, true);
        QCOMPARE(mModel->saveCurrentResultToDb("op"), ErrorCodes::Unconfirmed);
        QCOMPARE(scalar(lThrough.direct(), lCount), 1);
        lThrough.proxy().setRefusing(false);
        QCOMPARE(mModel->saveCurrentResultToDb("op"), 0);
        QCOMPARE(scalar(lThrough.direct(), lCount), 1);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT tests_right FROM patients WHERE patient_id = %1").arg(lPatient)), 1);
        QVERIFY(mModel->getCurrentResult()->pId() > 0);
    }

    // A result tested further after a save of unknown outcome is not the one that save sent:
    // the next save stores it whole, in place of what the earlier one stored, if anything.
    // The earlier one's session may also still be open on the server, its commit on the way:
    // the next save ends it before deciding what to store, so a commit arriving late stores
    // nothing beside it.
    void aResultChangedAfterAnUntoldOutcomeIsStoredWhole_data()
    {
        QTest::addColumn<int>("loss");
        // When a held commit reaches the server: 0 never (it was not held), 1 before the next
        // save, whose delete must then take its result away, 2 once the next save is under way.
        // A save that does not end the old session first waits for its locks, and the commit
        // then arrives while it waits; one that does end it first finds it, and the commit
        // arriving after that stores nothing.
        QTest::addColumn<int>("lateCommit");
        QTest::newRow("the answer to the commit is lost") << int(FvTest::CommitProxy::AnswerLost) << 0;
        QTest::newRow("the commit arrives late") << int(FvTest::CommitProxy::CommitHeld) << 1;
        QTest::newRow("the commit arrives during the next save") << int(FvTest::CommitProxy::CommitHeld) << 2;
    }
    void aResultChangedAfterAnUntoldOutcomeIsStoredWhole()
    {
        QFETCH(int, loss);
        QFETCH(int, lateCommit);
        FvTest::TestDatabase lDb("changedafter");
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        const FerovanPid lPatient = testedPatient();
        QVERIFY(lPatient > 0);
        const QString lResults = QStringLiteral("SELECT count(*) FROM results WHERE patient_id = %1").arg(lPatient);

        lThrough.proxy().arm(FvTest::CommitProxy::Loss(loss), true);
        QCOMPARE(mModel->saveCurrentResultToDb("op"), ErrorCodes::Unconfirmed);
        lThrough.proxy().setRefusing(false);
        if (lateCommit == 1) {
            lThrough.proxy().release();
            QTRY_COMPARE(scalar(lThrough.direct(), lResults), 1);
        }
        Patient lFilled;
        QCOMPARE(mModel->setPatientUnderTest(lPatient, EyeLeft, lFilled), 0);
        QCOMPARE(mModel->startMPTest(lPatient, EyeLeft, true), 0);
        MPTestDriver::runToEnd();
        qint64 lHeldPid = 0;
        QString lHeldStart;
        if (lateCommit == 2) {
            QSqlQuery lHeld(lThrough.direct());
            QVERIFY(lHeld.exec(QStringLiteral("SELECT pid, backend_start::text FROM pg_stat_activity"
                                              " WHERE datname = current_database() AND state = 'idle in transaction'")));
            QVERIFY(lHeld.next());
            lHeldPid = lHeld.value(0).toLongLong();
            lHeldStart = lHeld.value(1).toString();
            QVERIFY(!lHeld.next());
        }
        Waited lWaited = Waited::Bound;
        std::thread lLate([&] {
            if (lateCommit != 2)
                return;
            lWaited = awaitEndOrLockWait(lThrough.serverHost(), lHeldPid, lHeldStart);
            lThrough.proxy().release();
        });
        const int lSaved = mModel->saveCurrentResultToDb("op");
        lLate.join();
        if (lateCommit == 2)
            QVERIFY2(lWaited == Waited::SessionEnded,
                     lWaited == Waited::LockWaiter ? "the next save waited for the locks of the held session"
                                                   : "the next save neither ended the held session nor waited within 30 s");
        QCOMPARE(lSaved, 0);

        // The left eye's test is stored with the result the screen showed as saved.
        const qint64 lShown = mModel->getCurrentResult()->pId();
        QVERIFY(lShown > 0);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT count(*) FROM result_data WHERE result_id = %1 AND eye = %2")
                                                .arg(lShown)
                                                .arg(int(EyeLeft))),
                 1);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT tests_left FROM patients WHERE patient_id = %1").arg(lPatient)), 1);
        // And the right eye's test, which the earlier save did store, is not stored a second
        // time beside it: one result, each eye once.
        QCOMPARE(scalar(lThrough.direct(), lResults), 1);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT count(*) FROM result_data d JOIN results r USING (result_id)"
                                                          " WHERE r.patient_id = %1 AND d.eye = %2")
                                                .arg(lPatient)
                                                .arg(int(EyeRight))),
                 1);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT tests_right FROM patients WHERE patient_id = %1").arg(lPatient)), 1);
        // The trail says which save took the earlier one's place.
        QCOMPARE(scalar(lThrough.direct(), "SELECT count(*) FROM audit_log WHERE value LIKE 'Save result%in place of%'"), 1);
    }

    // The same save sent again while the session of the first one is still open on the server,
    // its commit never arriving: the retry ends that session rather than wait for it (which
    // would last until the server noticed the lost client), and stores the result once.
    void aSaveSentAgainDoesNotWaitForTheUntoldSession()
    {
        FvTest::TestDatabase lDb("heldsave");
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        const FerovanPid lPatient = testedPatient();
        QVERIFY(lPatient > 0);

        lThrough.proxy().arm(FvTest::CommitProxy::CommitHeld, true);
        QCOMPARE(mModel->saveCurrentResultToDb("op"), ErrorCodes::Unconfirmed);
        lThrough.proxy().setRefusing(false);
        // A save that waits without end is let go after a generous bound, and fails the test.
        std::mutex lMutex;
        std::condition_variable lDone;
        bool lReturned = false;
        bool lLetGo = false;
        std::thread lWatch([&] {
            std::unique_lock<std::mutex> lLock(lMutex);
            if (!lDone.wait_for(lLock, std::chrono::seconds(60), [&] { return lReturned; })) {
                lLetGo = true;
                lThrough.proxy().release();
            }
        });
        const int lSaved = mModel->saveCurrentResultToDb("op");
        {
            std::lock_guard<std::mutex> lLock(lMutex);
            lReturned = true;
        }
        lDone.notify_all();
        lWatch.join();
        QVERIFY2(!lLetGo, "the save waited for the session of the untold one");
        QCOMPARE(lSaved, 0);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT count(*) FROM results WHERE patient_id = %1").arg(lPatient)), 1);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT tests_right FROM patients WHERE patient_id = %1").arg(lPatient)), 1);
    }

    // A result whose save ended with an outcome that could not be told is let go unsaved
    // (cleared, or its patient left): its session is ended on the server and the result looked
    // up, so that a commit on its way can no longer store it unseen, and what was found is
    // there to be told, once. A result found stored is announced, so lists reload.
    void aResultLetGoAfterAnUntoldSaveIsLookedUp_data()
    {
        QTest::addColumn<int>("loss");
        QTest::addColumn<bool>("reachable");     // the database can be asked when it is let go
        QTest::addColumn<bool>("otherPatient");  // let go by putting another patient under test
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("stored");
        const int lHeld = FvTest::CommitProxy::CommitHeld;
        const int lLost = FvTest::CommitProxy::AnswerLost;
        const int lNothing = int(Model::EarlierSave::NothingToTell);
        const int lStored = int(Model::EarlierSave::Stored);
        QTest::newRow("stored after all, cleared") << lLost << true << false << lStored << 1;
        QTest::newRow("stored after all, another patient") << lLost << true << true << lStored << 1;
        QTest::newRow("commit held, cleared") << lHeld << true << false << lNothing << 0;
        QTest::newRow("commit held, another patient") << lHeld << true << true << lNothing << 0;
        QTest::newRow("the database cannot be asked") << lLost << false << false << int(Model::EarlierSave::NotKnown) << 1;
    }
    void aResultLetGoAfterAnUntoldSaveIsLookedUp()
    {
        QFETCH(int, loss);
        QFETCH(bool, reachable);
        QFETCH(bool, otherPatient);
        QFETCH(int, outcome);
        QFETCH(int, stored);
        FvTest::TestDatabase lDb("letgo");
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        Patient lOther;
        lOther.setName(Name("Next", "Patient"));
        QCOMPARE(mModel->addThisPatient(lOther, "op"), 0);
        const FerovanPid lPatient = testedPatient();
        QVERIFY(lPatient > 0);
        const QString lResults = QStringLiteral("SELECT count(*) FROM results WHERE patient_id = %1").arg(lPatient);

        lThrough.proxy().arm(FvTest::CommitProxy::Loss(loss), true);
        QCOMPARE(mModel->saveCurrentResultToDb("op"), ErrorCodes::Unconfirmed);
        lThrough.proxy().setRefusing(!reachable);
        RecordingListeners lListeners;
        if (otherPatient) {
            Patient lFilled;
            QCOMPARE(mModel->setPatientUnderTest(lOther.pId(), EyeRight, lFilled), 0);
        } else {
            mModel->clearCurrentResult();
        }
        QCOMPARE(int(mModel->takeEarlierSaveOutcome()), outcome);
        QCOMPARE(int(mModel->takeEarlierSaveOutcome()), int(Model::EarlierSave::NothingToTell));
        const std::vector<std::string> lEvents = lListeners.take();
        QCOMPARE(std::count(lEvents.begin(), lEvents.end(), "db " + std::to_string(DatabaseChangeEvent::ResultsChanged)),
                 outcome == int(Model::EarlierSave::Stored) ? 1 : 0);

        // A held commit sent on now finds its session gone.
        lThrough.proxy().setRefusing(false);
        lThrough.proxy().release();
        QTRY_COMPARE(stalledSessions(lThrough.direct()), 0);
        QCOMPARE(scalar(lThrough.direct(), lResults), stored);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT tests_right FROM patients WHERE patient_id = %1").arg(lPatient)),
                 stored);
        // What is tested next is a result of its own.
        if (!otherPatient) {
            QCOMPARE(mModel->startMPTest(lPatient, EyeRight, true), 0);
            MPTestDriver::runToEnd();
            QCOMPARE(mModel->saveCurrentResultToDb("op"), 0);
            QCOMPARE(scalar(lThrough.direct(), lResults), stored + 1);
        }
    }

    // Desk A's save is held on its way to the server; A is told that its outcome is not known
    // and discards the result. Desk B then saves a result for the same patient: B's save neither
    // waits for A's session nor ends up beside A's result. The patient's results are what each
    // user was told: none of A's, B's one.
    void aDiscardedUntoldSaveHoldsNoOtherDesk()
    {
        FvTest::TestDatabase lDb("deskheld");
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        for (const char *lName : {"Desk A", "Desk B"}) {
            Operator lOperator(lName, true);
            QCOMPARE(mModel->addThisOperator(lOperator, "op"), 0);
        }
        const FerovanPid lPatient = testedPatient();
        QVERIFY(lPatient > 0);

        lThrough.proxy().arm(FvTest::CommitProxy::CommitHeld, true);
        QCOMPARE(mModel->saveCurrentResultToDb("Desk A"), ErrorCodes::Unconfirmed);
        lThrough.proxy().setRefusing(false);
        mModel->clearCurrentResult();
        QCOMPARE(int(mModel->takeEarlierSaveOutcome()), int(Model::EarlierSave::NothingToTell));

        QProcess lDeskB;
        QProcessEnvironment lEnvironment = QProcessEnvironment::systemEnvironment();
        lEnvironment.insert(QStringLiteral("PGHOST"), QFile::decodeName(lThrough.serverHost()));
        lDeskB.setProcessEnvironment(lEnvironment);
        lDeskB.start(QStringLiteral(FV_DESK_SAVE), {QString::number(lPatient)});
        QVERIFY(lDeskB.waitForStarted());
        // A save that waits on A's session without end is let go by sending A's commit on,
        // after a generous bound, and fails the test.
        const bool lReturned = lDeskB.waitForFinished(60000);
        lThrough.proxy().release();
        QVERIFY2(lReturned, "desk B's save waited for desk A's session");
        QCOMPARE(lDeskB.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lDeskB.readAllStandardOutput().trimmed(), QByteArray("saved 0"));
        QTRY_COMPARE(stalledSessions(lThrough.direct()), 0);
        QCOMPARE(scalar(lThrough.direct(),
                        QStringLiteral("SELECT count(*) FROM results r JOIN operators o USING (operator_id)"
                                       " WHERE r.patient_id = %1 AND o.name = 'Desk B'")
                            .arg(lPatient)),
                 1);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT count(*) FROM results WHERE patient_id = %1").arg(lPatient)), 1);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT tests_right FROM patients WHERE patient_id = %1").arg(lPatient)), 1);
    }

    // A backup whose record was committed keeps its file and counts as the last backup; one
    // whose record was not leaves no file and the database still needs a backup. When the
    // record cannot be looked up, the whole file stays.
    void aBackupKeepsItsFileExactlyWhenRecorded_data()
    {
        QTest::addColumn<int>("loss");
        QTest::addColumn<bool>("refusing");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<bool>("fileKept");
        QTest::newRow("the answer to the commit is lost") << int(FvTest::CommitProxy::AnswerLost) << false << 0 << true << true;
        QTest::newRow("the commit never arrives") << int(FvTest::CommitProxy::CommitLost) << false << 2 << false << false;
        QTest::newRow("the record cannot be looked up") << int(FvTest::CommitProxy::AnswerLost) << true << int(ErrorCodes::Unconfirmed)
                                                        << true << true;
    }
    void aBackupKeepsItsFileExactlyWhenRecorded()
    {
        QFETCH(int, loss);
        QFETCH(bool, refusing);
        QFETCH(int, code);
        QFETCH(bool, recorded);
        QFETCH(bool, fileKept);
        FvTest::TestDatabase lDb("lostbackup");
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        Patient lPatient;
        lPatient.setName(Name("Backed", "Up"));
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup");

        lThrough.proxy().arm(FvTest::CommitProxy::Loss(loss), refusing);
        QCOMPARE(mModel->backupDb("op", lFile.toStdString()), code);
        QVERIFY(lThrough.proxy().hasActed());
        lThrough.proxy().setRefusing(false);
        QCOMPARE(QFileInfo::exists(lFile), fileKept);
        QCOMPARE(scalar(lThrough.direct(), "SELECT count(*) FROM fv_backups"), recorded ? 1 : 0);
        bool lChanged = true;
        QCOMPARE(mModel->dirtyDatabase(lChanged), 0);
        QCOMPARE(lChanged, !recorded);
        // Nothing else is left in the folder: no claim, no dump in progress.
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::Files | QDir::Hidden),
                 fileKept ? QStringList{QFileInfo(lFile).fileName()} : QStringList());
    }
    // An add whose commit went wrong says what the database holds: stored (0), not stored (2),
    // or not known yet (9). Saved again, as the user does after anything but 0, the patient is
    // there once, as the last save had it, under the identifier the desk was given; a commit
    // still held is ended by the save again, so it can never add the patient a second time.
    void anAddTellsWhetherThePatientWasStoredAndIsStoredOnce_data() { patientLosses(); }
    void anAddTellsWhetherThePatientWasStoredAndIsStoredOnce()
    {
        QFETCH(int, loss);
        QFETCH(bool, refusing);
        QFETCH(bool, changedBeforeRetry);
        QFETCH(int, code);
        FvTest::TestDatabase lDb("lostadd");
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        const QString lCount = QStringLiteral("SELECT count(*) FROM patients WHERE family_name = 'Added'");
        Patient lPatient;
        lPatient.setName(Name("Added", "Once"));
        lPatient.setDateBirth(EDate(1970, 3, 2, false));
        lPatient.setNotes("as first sent");

        lThrough.proxy().arm(FvTest::CommitProxy::Loss(loss), refusing);
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), code);
        QVERIFY(lThrough.proxy().hasActed());
        lThrough.proxy().setRefusing(false);
        const bool lStored = loss == FvTest::CommitProxy::AnswerLost;
        QCOMPARE(scalar(lThrough.direct(), lCount), lStored ? 1 : 0);
        QCOMPARE(lPatient.pId() > 0, code == 0);
        // Only an add whose outcome is not known keeps the key it was sent under.
        QCOMPARE(lPatient.addKey().empty(), code != int(ErrorCodes::Unconfirmed));

        if (code != 0) {
            if (changedBeforeRetry)
                lPatient.setNotes("changed before the retry");
            HeldCommitWatch lWatch(lThrough.proxy());
            const int lRetried = mModel->addThisPatient(lPatient, "op");
            QVERIFY2(!lWatch.returned(), "the save again waited for the session of the first send");
            QCOMPARE(lRetried, 0);
        }
        lThrough.proxy().release();
        QVERIFY(lPatient.pId() > 0);
        QVERIFY(lPatient.addKey().empty());
        QCOMPARE(scalar(lThrough.direct(), lCount), 1);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT patient_id FROM patients WHERE family_name = 'Added'")),
                 int(lPatient.pId()));
        QCOMPARE(text(lThrough.direct(), QStringLiteral("SELECT notes FROM patients")),
                 QString::fromStdString(lPatient.notes()));
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT count(*) FROM audit_log WHERE value = 'Add patient'")), 1);
        // The desk goes on from the version stored: its next edit is not refused.
        lPatient.setNotes("edited afterwards");
        QCOMPARE(mModel->editThisPatient(lPatient, "op"), 0);
        QCOMPARE(text(lThrough.direct(), QStringLiteral("SELECT notes FROM patients")), QStringLiteral("edited afterwards"));
    }

    // The same for an edit: saved again, it is stored once, never refused as a change made at
    // another desk when it was its own first send that changed the patient.
    void anEditTellsWhetherItWasStoredAndIsNotRefusedAsAnotherDesks_data() { patientLosses(); }
    void anEditTellsWhetherItWasStoredAndIsNotRefusedAsAnotherDesks()
    {
        QFETCH(int, loss);
        QFETCH(bool, refusing);
        QFETCH(bool, changedBeforeRetry);
        QFETCH(int, code);
        FvTest::TestDatabase lDb("lostedit");
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        Patient lPatient;
        lPatient.setName(Name("Edited", "Once"));
        lPatient.setDateBirth(EDate(1970, 3, 2, false));
        lPatient.setNotes("as added");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        const QString lNotes = QStringLiteral("SELECT notes FROM patients WHERE patient_id = %1").arg(lPatient.pId());
        const QString lEdits =
            QStringLiteral("SELECT count(*) FROM audit_log WHERE value = 'Edit patient %1' AND database_response = 'OK'")
                .arg(lPatient.pId());
        lPatient.setNotes("as first sent");

        lThrough.proxy().arm(FvTest::CommitProxy::Loss(loss), refusing);
        QCOMPARE(mModel->editThisPatient(lPatient, "op"), code);
        QVERIFY(lThrough.proxy().hasActed());
        lThrough.proxy().setRefusing(false);
        const bool lStored = loss == FvTest::CommitProxy::AnswerLost;
        QCOMPARE(text(lThrough.direct(), lNotes), lStored ? QStringLiteral("as first sent") : QStringLiteral("as added"));

        int lStoredEdits = lStored ? 1 : 0;
        if (code != 0) {
            if (changedBeforeRetry)
                lPatient.setNotes("changed before the retry");
            HeldCommitWatch lWatch(lThrough.proxy());
            const int lRetried = mModel->editThisPatient(lPatient, "op");
            QVERIFY2(!lWatch.returned(), "the save again waited for the session of the first send");
            QCOMPARE(lRetried, 0);
            // A send again of what is stored already writes nothing more.
            if (!lStored || changedBeforeRetry)
                ++lStoredEdits;
        }
        lThrough.proxy().release();
        QCOMPARE(text(lThrough.direct(), lNotes), QString::fromStdString(lPatient.notes()));
        QCOMPARE(scalar(lThrough.direct(), lEdits), lStoredEdits);
        QCOMPARE(scalar(lThrough.direct(), QStringLiteral("SELECT row_version FROM patients WHERE patient_id = %1")
                                               .arg(lPatient.pId())),
                 int(lPatient.rowVersion()));
        lPatient.setNotes("edited afterwards");
        QCOMPARE(mModel->editThisPatient(lPatient, "op"), 0);
        QCOMPARE(text(lThrough.direct(), lNotes), QStringLiteral("edited afterwards"));
    }

    // An add of unknown outcome that did store the patient, changed at another desk before the
    // add is sent again: the send again adds nothing, overwrites nothing, and says the patient
    // was changed elsewhere, with the identifier it is stored under.
    void anAddSentAgainOverAnotherDesksChangeOverwritesNothing()
    {
        FvTest::TestDatabase lDb("lostaddchanged");
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        Patient lPatient;
        lPatient.setName(Name("Added", "Once"));
        lPatient.setNotes("as first sent");
        lThrough.proxy().arm(FvTest::CommitProxy::AnswerLost, true);
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), int(ErrorCodes::Unconfirmed));
        lThrough.proxy().setRefusing(false);
        QSqlQuery lElsewhere(lThrough.direct());
        QVERIFY(lElsewhere.exec("UPDATE patients SET city = 'Elsewhere'"));

        lPatient.setNotes("changed before the retry");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), int(ErrorCodes::Changed));
        QCOMPARE(scalar(lThrough.direct(), "SELECT count(*) FROM patients"), 1);
        QCOMPARE(scalar(lThrough.direct(), "SELECT patient_id FROM patients"), int(lPatient.pId()));
        QCOMPARE(text(lThrough.direct(), "SELECT notes || ' ' || city FROM patients"), QStringLiteral("as first sent Elsewhere"));
    }

    // A save again whose own answer is lost too, the user changing the patient in between:
    // each send goes on from what the one before stored, so the last one stores the patient
    // once, as the user left it, and none is refused as another desk's change.
    void aSendAgainWhoseAnswerIsLostTooGoesOnFromWhatWasStored_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("an add") << true;
        QTest::newRow("an edit") << false;
    }
    void aSendAgainWhoseAnswerIsLostTooGoesOnFromWhatWasStored()
    {
        QFETCH(bool, adding);
        FvTest::TestDatabase lDb("lostagain");
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        Patient lPatient;
        lPatient.setName(Name("Sent", "Often"));
        if (!adding)
            QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        const auto lSave = [&] {
            return adding ? mModel->addThisPatient(lPatient, "op") : mModel->editThisPatient(lPatient, "op");
        };
        for (const char *lNotes : {"first", "second"}) {
            lPatient.setNotes(lNotes);
            lThrough.proxy().arm(FvTest::CommitProxy::AnswerLost, true);
            QCOMPARE(lSave(), int(ErrorCodes::Unconfirmed));
            lThrough.proxy().setRefusing(false);
            QCOMPARE(text(lThrough.direct(), "SELECT notes FROM patients"), QString::fromLatin1(lNotes));
        }
        lPatient.setNotes("third");
        QCOMPARE(lSave(), 0);
        QCOMPARE(scalar(lThrough.direct(), "SELECT count(*) FROM patients"), 1);
        QCOMPARE(scalar(lThrough.direct(), "SELECT patient_id FROM patients"), int(lPatient.pId()));
        QCOMPARE(text(lThrough.direct(), "SELECT notes FROM patients"), QStringLiteral("third"));
        lPatient.setNotes("afterwards");
        QCOMPARE(mModel->editThisPatient(lPatient, "op"), 0);
        QCOMPARE(text(lThrough.direct(), "SELECT notes FROM patients"), QStringLiteral("afterwards"));
    }

private:
    // Sends a held COMMIT on after a generous bound, so that a write that waits for the session
    // holding it ends the test with a failure instead of hanging it; let go (true) when that was
    // needed.
    class HeldCommitWatch
    {
    public:
        explicit HeldCommitWatch(FvTest::CommitProxy &aProxy)
            : mThread([this, &aProxy] {
                std::unique_lock<std::mutex> lLock(mMutex);
                if (!mDone.wait_for(lLock, std::chrono::seconds(60), [this] { return mReturned; })) {
                    mLetGo = true;
                    aProxy.release();
                }
            })
        {
        }
        ~HeldCommitWatch() { returned(); }
        // The write returned; true when the held commit had to be let go for it to return.
        bool returned()
        {
            {
                std::lock_guard<std::mutex> lLock(mMutex);
                mReturned = true;
            }
            mDone.notify_all();
            if (mThread.joinable())
                mThread.join();
            return mLetGo;
        }

    private:
        std::mutex mMutex;
        std::condition_variable mDone;
        bool mReturned = false;
        bool mLetGo = false;
        std::thread mThread;
    };

    // The ways a write's commit goes wrong, for the patients' writes: the loss, whether the
    // database can be reached afterwards to look the write up, whether the user changes the
    // patient before saving again, and what the first save answers.
    static void patientLosses()
    {
        QTest::addColumn<int>("loss");
        QTest::addColumn<bool>("refusing");
        QTest::addColumn<bool>("changedBeforeRetry");
        QTest::addColumn<int>("code");
        QTest::newRow("the answer to the commit is lost") << int(FvTest::CommitProxy::AnswerLost) << false << false << 0;
        QTest::newRow("the commit never arrives") << int(FvTest::CommitProxy::CommitLost) << false << false << 2;
        QTest::newRow("the commit is held") << int(FvTest::CommitProxy::CommitHeld) << false << false << 2;
        QTest::newRow("stored, cannot be looked up")
            << int(FvTest::CommitProxy::AnswerLost) << true << false << int(ErrorCodes::Unconfirmed);
        QTest::newRow("stored, cannot be looked up, changed before the retry")
            << int(FvTest::CommitProxy::AnswerLost) << true << true << int(ErrorCodes::Unconfirmed);
        QTest::newRow("held, cannot be looked up")
            << int(FvTest::CommitProxy::CommitHeld) << true << false << int(ErrorCodes::Unconfirmed);
        QTest::newRow("held, cannot be looked up, changed before the retry")
            << int(FvTest::CommitProxy::CommitHeld) << true << true << int(ErrorCodes::Unconfirmed);
    }

    static QString text(QSqlDatabase aDb, const QString &aSql)
    {
        QSqlQuery lQuery(aDb);
        return lQuery.exec(aSql) && lQuery.next() ? lQuery.value(0).toString() : QStringLiteral("<none>");
    }
};

QTEST_GUILESS_MAIN(TestModelLostCommit)
#include "tst_model_lost_commit.moc"
