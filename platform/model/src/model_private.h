#pragma once

#include "event_thread.h"
#include "model/model.h"
#include "result_save_state.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Veskar {

class MPTestSequence;
class PatientWrites;

// Now, as the results of tests are dated (MPTestDriver::setClock).
QDateTime resultClockNow();

// One statement with its bound values.
struct Statement
{
    QString sql;
    QVariantList values;
};

class ModelPrivate
{
public:
    explicit ModelPrivate(Model *aModel);
    ~ModelPrivate();

    static constexpr int SchemaVersion = 6;

    // The calling thread's session, or an invalid one when the model is not initialised.
    QSqlDatabase database();
    // Runs a statement with its bound values; false with aError set when it failed.
    bool exec(QSqlQuery &aQuery, const Statement &aStatement, QString &aError);
    // INSERT of one row (aColumns in the order of aValues) that reads back its new key.
    bool insertRow(QSqlQuery &aQuery, const QString &aTable, const QString &aColumns, const QVariantList &aValues,
                   const QString &aKeyColumn, qint64 &aNewKey, QString &aError);
    // After an UPDATE that stated the row version it read and changed no row: NotFound when the
    // row is gone, Changed when it is there in another version (Failed if that cannot be told).
    int missingOrChanged(QSqlQuery &aQuery, const QString &aTable, const QString &aKeyColumn, qint64 aKey,
                         QString &aError);
    // Inside a write: stores aPractice as the first practice record, with its new identifier
    // and row version in aId and aVersion; Changed (nothing written) when one is stored.
    int insertFirstPractice(QSqlDatabase &aDb, QSqlQuery &aQuery, const Practice &aPractice, int64_t &aId,
                            int64_t &aVersion, QString &aError);
    // Maps a failed query to the model's code: 2 when the server is gone, else 1.
    int failureCode(const QSqlQuery &aQuery, QSqlDatabase &aDb);

    // How long a write waits for a lock that another session holds (a desk in the middle of
    // its own write, or one that went away in the middle of it) before it gives up with
    // InUse: long enough for any sound write of another desk to end, short enough that the
    // user can be told and try again.
    static constexpr int WriteLockWaitMs = 5000;
    // How long the audit row of a failed write waits for the trail. Rows are added to it
    // without waiting for each other: only a restore under way holds it, and the write's user
    // has waited once already.
    static constexpr int FailureAuditLockWaitMs = 1000;
    // Inside a transaction: no statement of it waits longer than aMilliseconds for a lock.
    int limitLockWait(QSqlQuery &aQuery, QSqlDatabase &aDb, QString &aError, int aMilliseconds = WriteLockWaitMs);
    // Whether the query's last statement failed because it waited too long for a lock.
    static bool waitedTooLongForALock(const QSqlQuery &aQuery);
    // Runs aBody and writes the audit row in one transaction; the change hints are sent after
    // the commit. A failure rolls everything back and is audited on its own; a statement that
    // could not get its lock in time makes it InUse. aFinish, when given, runs last, after the
    // audit row, so that what it does outside the database (a file taking its name) happens
    // only when nothing but the commit is left to refuse the write; its failure fails it.
    int write(const std::string &aAuthor, const std::string &aAuditText,
              const std::function<int(QSqlDatabase &, QSqlQuery &, QString &)> &aBody, const std::vector<int> &aHints,
              const std::function<int(QString &)> &aFinish = {});
    bool insertAudit(QSqlQuery &aQuery, const std::string &aAuthor, const std::string &aText,
                     const std::string &aResponse, QString &aError);
    // Inside a write, before it changes anything: DatabaseNewer when the database was brought
    // to a newer schema than this program's since it started, whose rules this desk does not
    // know; 0 to go on; else the failure code.
    int refuseNewerSchema(QSqlDatabase &aDb, QSqlQuery &aQuery, QString &aError);
    // The name an operator is stored under: aName as Operator::normalisedName makes it, or,
    // when that shows nothing, the first Operator::numberedName that no other operator than
    // aOwnId (-1: none) holds.
    int visibleOperatorName(const std::string &aName, int64_t aOwnId, std::string &aStored);
    // The session a keyed write runs on, read inside its transaction: after a connection that
    // broke during the commit, settleLostWrite ends that very session, if it still runs, so
    // that its transaction is over one way or the other before the write is looked up.
    using SessionMark = Veskar::SessionMark;
    bool markSession(QSqlQuery &aQuery, SessionMark &aMark, QString &aError);
    // After a write on the marked session ended with 2: on a new session, ends that session
    // and waits a bounded time until it is gone, then runs aLookUp. 0 with aRows read; 2 when
    // that cannot be done (the write's outcome is not known).
    int settleLostWrite(const SessionMark &aMark, const Statement &aLookUp, DbRows &aRows);
    // Runs aReads, reads on this thread's session, in one transaction that sees one state of
    // the database (repeatable read, read only); their result, or the transaction's failure.
    int readInOneSnapshot(const std::function<int()> &aReads);
    // Reads rows through bound values, in runQuery's text form.
    int select(const Statement &aStatement, DbRows &aRows);
    // Runs a read on the calling thread's session, forward only; 0, or the failure code. A read
    // that lost its connection runs once more on a new session (DbConnection::read).
    int query(const Statement &aStatement, QSqlQuery &aQuery);
    // The same on that session, run once.
    int queryOn(QSqlDatabase &aDb, const Statement &aStatement, QSqlQuery &aQuery);

    void notifyDatabaseChange(int aHint);
    void notifyMPTest(MPTestEvent::Hint aHint, bool aIsCentre);
    void postInstrumentState(int aState);

    int createOrCheckSchema();
    // Brings an older schema to SchemaVersion in one transaction; an InitialiseCodes value.
    int migrateSchema(QSqlDatabase &aDb);
    // Age of the lens of the patient under test: years since an intra-ocular lens was fitted,
    // else the patient's age; 50 when neither is known.
    int eyeAge(Eye aEye) const;
    // Appends the patients a query of the search's column list gives; aSorted: by folded
    // family name, folded given name and id.
    int selectPatients(const Statement &aStatement, std::vector<Patient> &aPatients, bool aSorted = false);
    int loadResults(const QString &aWhere, const QVariantList &aValues, std::vector<Result> &aResults,
                    Model::ResultParts aParts = Model::ResultParts::All);
    // The operator a result saved under that name is credited to: the active one of that name
    // before an inactive one, the oldest first; -1 when none has it. False when the query
    // failed.
    bool operatorIdByName(QSqlQuery &aQuery, const std::string &aName, int64_t &aId, QString &aError);
    // Marks the current result with when its last test ended and the instrument it ran on:
    // what its report shows before it is saved and what saving then stores.
    void stampCurrentResult();

    Model *q;
    EventThread events;
    // Adds and edits of patients, with those whose outcome could not be told.
    std::unique_ptr<PatientWrites> patientWrites;

    // The MP test; touched only on the thread that runs the test.
    std::unique_ptr<MPTestSequence> sequence;
    Result currentResult;
    // What the saves of the current result have sent.
    ResultSaveState currentResultSave{*this};
    bool hasPatientUnderTest = false;
    Patient patientUnderTest;
    Eye eyeUnderTest = EyeRight;
    ErrorCode injectedFailure = 0;
    // The instrument state the model has posted but its event thread has not applied yet
    // (-1: none), so that a test may start again as soon as the previous one has finished.
    std::atomic<int> pendingInstrumentState{-1};
};

} // namespace Veskar
