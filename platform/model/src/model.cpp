/*
 * Implements the Model singleton's database work on PostgreSQL, mostly through ModelPrivate:
 * schema creation and migration at start-up, reads and writes of patients, dosages, operators and
 * the practice, and change events. Reads go through DbConnection::read via select, query and
 * selectPatients, so one that lost its session may be retried once. Writes go through
 * ModelPrivate::write, which wraps each body in a single transaction together with a lock timeout,
 * a schema version check and an audit row, and then posts change events to the event thread.
 * select, query and write return NoConnection while initialise() has left no connection set.
 */
#include "model/model.h"

#include "memory_hints.h"
#include "model_private.h"
#include "native_rows.h"
#include "patient_columns.h"
#include "patient_writes.h"
#include "practice_columns.h"
#include "patient_list_reader.h"
#include "mp_test_sequence.h"
#include "row_reader.h"
#include "schema.h"
#include "sql_text.h"

#include "instrument/instrument.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>

#include <algorithm>
#include <set>

namespace Veskar {

namespace {

// The key of the server-wide lock under which a desk creates the schema ("FVSC").
constexpr qint64 SchemaCreationLock = 0x46565343;

// fromStdString reads the bytes as UTF-8.
QVariant text(const std::string &aText)
{
    return QVariant(QString::fromStdString(aText));
}

// What a search reads: every field of the record, the test counts and the folded names to
// sort by, at the places of PatientColumns.
const QString &patientSelect()
{
    // Built on the first call and reused; C++ makes the initialisation of a function-local static
    // thread-safe.
    static const QString sSelect = QStringLiteral("SELECT ") + QString::fromStdString(PatientColumns::list())
                                   + QStringLiteral(" FROM patients");
    return sSelect;
}

std::string textAt(const QSqlQuery &aQuery, int aColumn)
{
    return aQuery.value(aColumn).toString().toStdString();
}

// One row of patientSelect(), read straight from the query: searches return thousands of rows.
Patient readPatient(const QSqlQuery &aQuery)
{
    namespace C = PatientColumns;
    // Every field is read by its PatientColumns index. A NULL integer column reads as 0 and a NULL
    // text column as an empty string.
    const auto lInt = [&aQuery](std::size_t aColumn) { return aQuery.value(static_cast<int>(aColumn)).toInt(); };
    const auto lText = [&aQuery](std::size_t aColumn) { return textAt(aQuery, static_cast<int>(aColumn)); };
    Patient lPatient;
    lPatient.setPId(aQuery.value(C::Id).toLongLong());
    lPatient.setName(Name(lText(C::FamilyName), lText(C::GivenName), lText(C::Title)));
    lPatient.setSex(static_cast<Sex>(lInt(C::Sex)));
    lPatient.setDateBirth(EDate(static_cast<uint16_t>(lInt(C::BirthYear)), static_cast<uint16_t>(lInt(C::BirthMonth)),
                                static_cast<uint16_t>(lInt(C::BirthDay)), false));
    Address lAddress;
    lAddress.setAddressLine1(lText(C::AddressLine1));
    lAddress.setAddressLine2(lText(C::AddressLine2));
    lAddress.setCity(lText(C::City));
    lAddress.setProvince(lText(C::Province));
    lAddress.setZip(lText(C::Zip));
    lAddress.setCountry(lText(C::Country));
    lAddress.setTelephone(lText(C::Telephone));
    lAddress.setMobile(lText(C::Mobile));
    lAddress.setFax(lText(C::Fax));
    lAddress.setEmail(lText(C::Email));
    lAddress.setWebsite(lText(C::Website));
    lPatient.setAddress(lAddress);
    lPatient.setMedicalReference(lText(C::MedicalReference));
    lPatient.setNotes(lText(C::Notes));
    lPatient.setIntraOcularLensFitted(EyeLeft, aQuery.value(C::IolLeft).toBool());
    lPatient.setIntraOcularLensFitted(EyeRight, aQuery.value(C::IolRight).toBool());
    lPatient.setEyeAge(EyeLeft, static_cast<uint16_t>(lInt(C::EyeAgeLeft)));
    lPatient.setEyeAge(EyeRight, static_cast<uint16_t>(lInt(C::EyeAgeRight)));
    lPatient.setDiabetes(static_cast<Answer>(lInt(C::Diabetes)));
    lPatient.setWeight(aQuery.value(C::Weight).toDouble());
    lPatient.setHeight(aQuery.value(C::Height).toDouble());
    lPatient.setFagsPerDay(lInt(C::FagsPerDay));
    lPatient.setAlcoholPerWeek(lInt(C::AlcoholPerWeek));
    lPatient.setVegetablePortionsPerDay(lInt(C::VegetablePortionsPerDay));
    lPatient.setAMDFamilyHistory(static_cast<Answer>(lInt(C::AmdFamilyHistory)));
    lPatient.setEyeColour(static_cast<EyeColour>(lInt(C::EyeColour)));
    lPatient.setNumberOfTests(EyeLeft, lInt(C::TestsLeft));
    lPatient.setNumberOfTests(EyeRight, lInt(C::TestsRight));
    lPatient.setRowVersion(aQuery.value(C::RowVersion).toLongLong());
    lPatient.setAddKey(lText(C::AddKey));
    return lPatient;
}

// An operator's name in the trail as it was given, unless it showed nothing and is stored
// under another.
std::string shownInTrail(const std::string &aGiven, const std::string &aStored)
{
    // When the given name normalises to nothing, the trail shows the name actually stored, e.g.
    // the numbered name that visibleOperatorName chose.
    return Operator::normalisedName(aGiven).empty() ? aStored : aGiven;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ModelPrivate

ModelPrivate::ModelPrivate(Model *aModel) : q(aModel), patientWrites(new PatientWrites(*this))
{
}

ModelPrivate::~ModelPrivate() = default;

QSqlDatabase ModelPrivate::database()
{
    // Without a connection, a default QSqlDatabase is returned. It is not open, so write() reports
    // NoConnection and createOrCheckSchema() reports CannotOpen.
    if (q->dbManager->connection == nullptr)
        return QSqlDatabase();
    return q->dbManager->connection->database();
}

bool ModelPrivate::exec(QSqlQuery &aQuery, const Statement &aStatement, QString &aError)
{
    // Values are bound by position, in the order of aStatement.values, one for each ? mark.
    if (!aQuery.prepare(aStatement.sql)) {
        aError = aQuery.lastError().text();
        return false;
    }
    for (const QVariant &lValue : aStatement.values)
        aQuery.addBindValue(boundValue(lValue));
    if (!aQuery.exec()) {
        // Only execution failures are logged here; a failed prepare just fills aError.
        aError = aQuery.lastError().text();
        Logging::log(Model::logPerComponent().error, "Model: statement failed: " + aError.toStdString());
        return false;
    }
    return true;
}

bool ModelPrivate::insertRow(QSqlQuery &aQuery, const QString &aTable, const QString &aColumns,
                             const QVariantList &aValues, const QString &aKeyColumn, qint64 &aNewKey, QString &aError)
{
    QString lMarks;
    // One mark per value, e.g. three values give "?, ?, ?".
    for (int i = 0; i < aValues.size(); ++i)
        lMarks += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    // The table, the column list and the key column are pasted in as text; only the values are
    // bound.
    const QString lSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                             .arg(aTable, aColumns, lMarks, aKeyColumn);
    // The RETURNING row carries the new key, and no row counts as failure.
    if (!exec(aQuery, {lSql, aValues}, aError) || !aQuery.next())
        return false;
    aNewKey = aQuery.value(0).toLongLong();
    return true;
}

int ModelPrivate::missingOrChanged(QSqlQuery &aQuery, const QString &aTable, const QString &aKeyColumn, qint64 aKey,
                                   QString &aError)
{
    // Used after an update that matched no row. If the row still exists it was changed since it
    // was read (Changed); otherwise it is gone (NotFound).
    if (!exec(aQuery, {QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?)").arg(aTable, aKeyColumn), {aKey}},
              aError)
        || !aQuery.next())
        return ErrorCodes::Failed;
    return aQuery.value(0).toBool() ? ErrorCodes::Changed : ErrorCodes::NotFound;
}

int ModelPrivate::failureCode(const QSqlQuery &aQuery, QSqlDatabase &aDb)
{
    // QtSql reports a statement that met a broken connection as a failed statement.
    if (aQuery.lastError().type() == QSqlError::ConnectionError || isConnectionLost(aDb)) {
        // Assumes a connection is set. Dropping the session makes the next database() call on this
        // thread open a new one.
        q->dbManager->connection->dropSession();
        return ErrorCodes::NoConnection;
    }
    return ErrorCodes::Failed;
}

bool ModelPrivate::insertAudit(QSqlQuery &aQuery, const std::string &aAuthor, const std::string &aText,
                               const std::string &aResponse, QString &aError)
{
    // aResponse records the outcome: "OK" for a committed write, or "Failed: " with the error
    // text.
    return exec(aQuery,
                {QStringLiteral("INSERT INTO audit_log (value, database_response, operator_name) VALUES (?, ?, ?)"),
                 {text(aText), text(aResponse), text(aAuthor)}},
                aError);
}

// SET LOCAL lasts only until the current transaction ends, so this runs right after write() opens
// one.
int ModelPrivate::limitLockWait(QSqlQuery &aQuery, QSqlDatabase &aDb, QString &aError, int aMilliseconds)
{
    // Not prepared: the server prepares no SET.
    if (aQuery.exec(QStringLiteral("SET LOCAL lock_timeout = %1").arg(aMilliseconds)))
        return 0;
    aError = aQuery.lastError().text();
    return failureCode(aQuery, aDb);
}

// Checked by write() after any failing step, before the rollback.
bool ModelPrivate::waitedTooLongForALock(const QSqlQuery &aQuery)
{
    // lock_not_available: the statement gave up waiting and the transaction is to be rolled back.
    return aQuery.lastError().nativeErrorCode() == QLatin1String("55P03");
}

// Steps in order: open a transaction (once more on a fresh session if that fails), cap lock waits,
// refuse a newer schema, run aBody, add the audit row, run aFinish, commit. Any failure that is
// not a lost connection is rolled back, and the failure is then written to the trail on its own.
// Success posts each hint and then AuditChanged.
int ModelPrivate::write(const std::string &aAuthor, const std::string &aAuditText,
                        const std::function<int(QSqlDatabase &, QSqlQuery &, QString &)> &aBody,
                        const std::vector<int> &aHints, const std::function<int(QString &)> &aFinish)
{
    QSqlDatabase lDb = database();
    if (!lDb.isOpen())
        return ErrorCodes::NoConnection;
    if (!lDb.transaction()) {
        // Nothing that could be stored was sent: on a new session the write starts once more.
        q->dbManager->connection->dropSession();
        lDb = database();
        if (!lDb.isOpen() || !lDb.transaction()) {
            q->dbManager->connection->dropSession();
            return ErrorCodes::NoConnection;
        }
    }
    QSqlQuery lQuery(lDb);
    QString lError;
    // Each later step runs only while every step before it returned 0.
    int lResult = limitLockWait(lQuery, lDb, lError);
    if (lResult == 0)
        lResult = refuseNewerSchema(lDb, lQuery, lError);
    if (lResult == 0)
        lResult = aBody(lDb, lQuery, lError);
    // The audit row shares the body's transaction, so both are committed together or neither is.
    if (lResult == 0 && !insertAudit(lQuery, aAuthor, aAuditText, "OK", lError))
        lResult = failureCode(lQuery, lDb);
    // A lock timeout surfaces as a failed statement; here it is reported as InUse rather than
    // Failed.
    if (lResult != 0 && lResult != ErrorCodes::NoConnection && waitedTooLongForALock(lQuery))
        lResult = ErrorCodes::InUse;
    // aFinish runs after the audit row and before the commit, so a failure in it still rolls
    // everything back.
    if (lResult == 0 && aFinish)
        lResult = aFinish(lError);
    // A failed commit becomes Failed here, and becomes NoConnection below if the connection was
    // lost.
    if (lResult == 0 && !lDb.commit()) {
        lError = lDb.lastError().text();
        lResult = ErrorCodes::Failed;
    }
    // A write whose connection broke is reported as such and never run again: one that broke
    // during the commit may have been stored.
    if (lResult != 0 && lResult != ErrorCodes::NoConnection && isConnectionLost(lDb))
        lResult = ErrorCodes::NoConnection;
    // No rollback and no failure audit are tried on the broken session; it is dropped instead.
    if (lResult == ErrorCodes::NoConnection) {
        Logging::log(Model::logPerComponent().error, "Model: " + aAuditText + " failed, the connection was lost: "
                                                         + lError.toStdString());
        q->dbManager->connection->dropSession();
        return lResult;
    }
    if (lResult != 0) {
        // Rolled back first, because the failure audit needs a transaction of its own.
        lDb.rollback();
        Logging::log(Model::logPerComponent().error, "Model: " + aAuditText + " failed: " + lError.toStdString());
        // The failure is recorded only when there is error text to record. A body that returns a
        // code without setting aError, such as NotFound from an operator update, leaves no failure
        // row.
        if (!lError.isEmpty() && lDb.transaction()) {
            // The failure itself goes into the trail, on its own, so the attempt is not lost;
            // but never at the cost of a wait on a trail that a restore holds.
            QSqlQuery lAudit(lDb);
            QString lIgnored;
            // Waits at most FailureAuditLockWaitMs for the trail's lock. AuditChanged is posted
            // only if that row is committed.
            if (limitLockWait(lAudit, lDb, lIgnored, FailureAuditLockWaitMs) == 0
                && insertAudit(lAudit, aAuthor, aAuditText, "Failed: " + lError.toStdString(), lIgnored) && lDb.commit())
                notifyDatabaseChange(DatabaseChangeEvent::AuditChanged);
            else
                lDb.rollback();
        }
        return lResult;
    }
    // Posted only after a successful commit, so listeners hear only of stored changes. They are
    // called later, on the event thread.
    for (int lHint : aHints)
        notifyDatabaseChange(lHint);
    notifyDatabaseChange(DatabaseChangeEvent::AuditChanged);
    return 0;
}

int ModelPrivate::refuseNewerSchema(QSqlDatabase &aDb, QSqlQuery &aQuery, QString &aError)
{
    // The row stays locked for the share of a key: writes do not wait for each other, but a
    // desk that migrates takes the row for update first, so a write ends before the migration
    // starts or reads the version it leaves.
    if (!exec(aQuery, {QStringLiteral("SELECT schema_version FROM fv_meta FOR KEY SHARE"), {}}, aError))
        return failureCode(aQuery, aDb);
    if (!aQuery.next()) {
        aError = QStringLiteral("the database holds no schema version");
        return ErrorCodes::Failed;
    }
    // An equal or older version passes; only a database newer than SchemaVersion blocks the write.
    const int lVersion = aQuery.value(0).toInt();
    // finish() releases this result set, so the same query object can run the body's statements
    // next.
    aQuery.finish();
    if (lVersion <= SchemaVersion)
        return 0;
    // Nothing goes into the trail either: its table may be another now.
    Logging::log(Model::logPerComponent().error, "Model: nothing written, the database is of a newer version: ", lVersion);
    return ErrorCodes::DatabaseNewer;
}

// Records the server process id and start time of this session. The pair still identifies it if
// the id is later reused by another process.
bool ModelPrivate::markSession(QSqlQuery &aQuery, SessionMark &aMark, QString &aError)
{
    if (!exec(aQuery,
              {QStringLiteral("SELECT pid, backend_start::text FROM pg_catalog.pg_stat_activity WHERE pid = pg_catalog.pg_backend_pid()"),
               {}},
              aError)
        || !aQuery.next())
        return false;
    aMark.pid = aQuery.value(0).toLongLong();
    aMark.start = aQuery.value(1).toString();
    return true;
}

// After a write lost its connection, ends the old server session, waits until it is gone, then
// runs aLookUp so that the caller can see whether the write was stored.
int ModelPrivate::settleLostWrite(const SessionMark &aMark, const Statement &aLookUp, DbRows &aRows)
{
    // No mark was taken, so the outcome stays unknown.
    if (aMark.pid <= 0)
        return ErrorCodes::NoConnection;
    // Left alone, a session whose client went away may hold its transaction open for as long
    // as the network takes to notice; a commit sent before the break could still arrive.
    const Statement lSession{QStringLiteral("SELECT pg_catalog.pg_terminate_backend(pid) FROM pg_catalog.pg_stat_activity"
                                            " WHERE pid = ? AND backend_start::text = ?"),
                             {aMark.pid, aMark.start}};
    DbRows lIgnored;
    // select() reaches the server through this thread's session, which database() reopens if it
    // was dropped.
    if (select(lSession, lIgnored) != 0)
        return ErrorCodes::NoConnection;
    QElapsedTimer lWaited;
    lWaited.start();
    for (;;) {
        DbRows lLeft;
        if (select({QStringLiteral("SELECT 1 FROM pg_catalog.pg_stat_activity WHERE pid = ? AND backend_start::text = ?"),
                    {aMark.pid, aMark.start}},
                   lLeft)
            != 0)
            return ErrorCodes::NoConnection;
        if (lLeft.empty())
            break;
        // Polls every 20 ms and gives up after 10 seconds, i.e. after about 500 checks.
        if (lWaited.elapsed() > 10000) {
            Logging::log(Model::logPerComponent().error, "Model: the session of a lost write does not end");
            return ErrorCodes::NoConnection;
        }
        QThread::msleep(20);
    }
    // Only once the old session has ended can no late commit overtake this look-up.
    return select(aLookUp, aRows);
}

// Runs aReads in one repeatable-read, read-only transaction so that every read sees one snapshot.
// The reads go through this thread's session, where DbConnection::read sees the open transaction
// and does not retry after a lost connection.
int ModelPrivate::readInOneSnapshot(const std::function<int()> &aReads)
{
    QSqlDatabase lDb = database();
    if (!lDb.isOpen())
        return ErrorCodes::NoConnection;
    if (!lDb.transaction()) {
        q->dbManager->connection->dropSession();
        return ErrorCodes::NoConnection;
    }
    QSqlQuery lQuery(lDb);
    // Not prepared: the server prepares no SET.
    if (!lQuery.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"))) {
        Logging::log(Model::logPerComponent().error, "Model: statement failed: " + lQuery.lastError().text().toStdString());
        const int lFailed = failureCode(lQuery, lDb);
        lDb.rollback();
        return lFailed;
    }
    // The SET's result is released before aReads reuse the session.
    lQuery.finish();
    const int lResult = aReads();
    // Nothing was written: ending it either way only lets the snapshot go.
    lDb.rollback();
    return lResult;
}

int ModelPrivate::queryOn(QSqlDatabase &aDb, const Statement &aStatement, QSqlQuery &aQuery)
{
    // A fresh query on the given session. Forward-only lets the driver skip keeping rows for
    // scrolling back.
    aQuery = QSqlQuery(aDb);
    aQuery.setForwardOnly(true);
    QString lError;
    if (!exec(aQuery, aStatement, lError))
        return failureCode(aQuery, aDb);
    return 0;
}

int ModelPrivate::query(const Statement &aStatement, QSqlQuery &aQuery)
{
    if (q->dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    // Through read(), a failed query with a lost connection is retried once on a new session,
    // unless a transaction was open.
    return q->dbManager->connection->read([&](QSqlDatabase &aDb) { return queryOn(aDb, aStatement, aQuery); });
}

int ModelPrivate::select(const Statement &aStatement, DbRows &aRows)
{
    if (q->dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    return q->dbManager->connection->read(
        [&](PGconn *aConnection) {
            PGresult *lResult = nullptr;
            if (const int lFailed = execNative(aConnection, aStatement, lResult))
                return lFailed;
            // Rows are appended, so rows already in aRows stay in front.
            appendRows(lResult, aRows);
            PQclear(lResult);
            return 0;
        },
        [&](QSqlDatabase &aDb) {
            QSqlQuery lQuery;
            if (const int lResult = queryOn(aDb, aStatement, lQuery))
                return lResult;
            readRows(lQuery, aRows);
            return 0;
        });
}

int Model::auditTrailGeneration(std::string &aGeneration)
{
    DbRows lRows;
    // pg_relation_filenode returns the number of the trail table's storage file. PostgreSQL
    // changes it when the table is rewritten, for example by TRUNCATE, so a different value means
    // the trail's storage was replaced. The name is quoted through setDbTableName and cast with
    // ::regclass.
    const int lResult = d->select({QStringLiteral("SELECT pg_catalog.pg_relation_filenode(?::regclass)"),
                                   {QString::fromStdString(dbManager->setDbTableName(AuditAdaptor::tableNameStr))}},
                                  lRows);
    if (lResult != 0)
        return lResult;
    // Exactly one non-empty cell is accepted.
    if (lRows.size() != 1 || lRows.front().size() != 1 || lRows.front().front().empty())
        return ErrorCodes::Failed;
    aGeneration = lRows.front().front();
    return 0;
}

void ModelPrivate::notifyDatabaseChange(int aHint)
{
    // Only the Model pointer and the hint are captured, because the job runs later on the event
    // thread. Listeners are therefore called there, in the order posted.
    Model *lModel = q;
    events.post([lModel, aHint] {
        lModel->databaseChangeListeners.forEach([aHint](EventListener<DatabaseChangeEvent> *aListener) {
            DatabaseChangeEvent lEvent(aHint);
            aListener->changeEventHandler(lEvent);
        });
    });
}

void ModelPrivate::notifyMPTest(MPTestEvent::Hint aHint, bool aIsCentre)
{
    Model *lModel = q;
    // The hint is logged on the caller's thread before it is posted.
    Logging::log(Model::logPerComponent().info, "Model: MP test hint ", static_cast<int>(aHint));
    events.post([lModel, aHint, aIsCentre] {
        lModel->mpTestListeners.forEach([aHint, aIsCentre](EventListener<MPTestEvent> *aListener) {
            MPTestEvent lEvent(aHint, aIsCentre);
            aListener->changeEventHandler(lEvent);
        });
    });
}

void ModelPrivate::postInstrumentState(int aState)
{
    // pendingInstrumentState holds the newest state not yet applied. For example, posting 3 and
    // then 5 sets it to 5; the job for 3 then finds 5 and leaves it, and the job for 5 resets it
    // to -1.
    pendingInstrumentState = aState;
    events.post([this, aState] {
        Instrument::applyState(aState);
        int lExpected = aState;
        pendingInstrumentState.compare_exchange_strong(lExpected, -1);
    });
}

// At start-up, decides whether to create the schema, accept it, refuse it or migrate it. It
// returns InitialiseCodes, not ErrorCodes.
int ModelPrivate::createOrCheckSchema()
{
    QSqlDatabase lDb = database();
    if (!lDb.isOpen())
        return InitialiseCodes::CannotOpen;
    QSqlQuery lQuery(lDb);
    QString lError;
    // to_regclass gives NULL for a missing table instead of failing, so this first look needs no
    // transaction.
    if (!exec(lQuery, {QStringLiteral("SELECT to_regclass('public.fv_meta') IS NOT NULL"), {}}, lError)
        || !lQuery.next())
        return InitialiseCodes::CannotOpen;
    bool lHasMeta = lQuery.value(0).toBool();
    if (!lHasMeta) {
        if (!lDb.transaction())
            return InitialiseCodes::CannotOpen;
        // The desks of a practice may start together on a new, empty database: one of them
        // creates the schema while the others wait here, then find it made. They look in the
        // catalogue's rows, which one statement sees as committed all together: the name
        // look-ups above may see a schema that another desk commits between them half made
        // (the patients without the version marker).
        if (!exec(lQuery, {QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {SchemaCreationLock}}, lError)
            || !exec(lQuery, {QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_tables"
                                             " WHERE schemaname = 'public' AND tablename = 'fv_meta'),"
                                             " EXISTS (SELECT 1 FROM pg_catalog.pg_tables"
                                             " WHERE schemaname = 'public' AND tablename = 'patients')"), {}}, lError)
            || !lQuery.next()) {
            lDb.rollback();
            return InitialiseCodes::CannotOpen;
        }
        // Another desk may have created the schema while this one waited for the lock.
        lHasMeta = lQuery.value(0).toBool();
        const bool lHasPatients = lQuery.value(1).toBool();
        lQuery.finish();
        if (lHasMeta) {
            // Rolling back also releases the transaction-scoped advisory lock.
            lDb.rollback();
        } else if (lHasPatients) {
            // Patient data without our version marker comes from a program version we cannot read.
            lDb.rollback();
            return InitialiseCodes::UnsupportedOldVersion;
        }
    }
    // For a new schema this is reached with the transaction and the advisory lock still held, so
    // the schema is created under the lock and committed once.
    if (!lHasMeta) {
        if (!Schema::create(lQuery, lError)) {
            Logging::log(Model::logPerComponent().error, "Model: could not create the schema: " + lError.toStdString());
            lDb.rollback();
            return InitialiseCodes::ImportFailed;
        }
        if (!lDb.commit())
            return InitialiseCodes::ImportFailed;
        Logging::log(Model::logPerComponent().info, "Model: created the database schema, version ", SchemaVersion);
        return InitialiseCodes::Success;
    }
    // No lock is taken for this look; migrateSchema reads the version again under the lock.
    if (!exec(lQuery, {QStringLiteral("SELECT schema_version FROM fv_meta"), {}}, lError) || !lQuery.next())
        return InitialiseCodes::ImportFailed;
    const int lVersion = lQuery.value(0).toInt();
    lQuery.finish();
    // A version below 1 is refused as too old; a non-numeric value also reads as 0.
    if (lVersion < 1)
        return InitialiseCodes::UnsupportedOldVersion;
    // A newer database is reported as ImportFailed; there is no separate start-up code for it.
    if (lVersion > SchemaVersion) {
        Logging::log(Model::logPerComponent().error, "Model: the database is of a newer version: ", lVersion);
        return InitialiseCodes::ImportFailed;
    }
    if (lVersion == SchemaVersion)
        return InitialiseCodes::Success;
    return migrateSchema(lDb);
}

int ModelPrivate::migrateSchema(QSqlDatabase &aDb)
{
    if (!aDb.transaction())
        return InitialiseCodes::CannotOpen;
    // Desks that start together on an older database: one migrates while the others wait
    // here, then find the version they need. The version row is taken for update before
    // anything changes: a write under way at a desk left running ends first, and every later
    // one reads the new version (refuseNewerSchema).
    QSqlQuery lQuery(aDb);
    QString lError;
    if (!exec(lQuery, {QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {SchemaCreationLock}}, lError)
        || !exec(lQuery, {QStringLiteral("SELECT schema_version FROM fv_meta FOR UPDATE"), {}}, lError)
        || !lQuery.next()) {
        aDb.rollback();
        return InitialiseCodes::ImportFailed;
    }
    const int lVersion = lQuery.value(0).toInt();
    lQuery.finish();
    // Checked again under the lock, since another desk may have migrated the schema meanwhile.
    if (lVersion > SchemaVersion) {
        aDb.rollback();
        Logging::log(Model::logPerComponent().error, "Model: the database is of a newer version: ", lVersion);
        return InitialiseCodes::ImportFailed;
    }
    // If another desk already migrated, nothing runs and the empty transaction commits.
    if (lVersion < SchemaVersion && !Schema::migrate(lQuery, lVersion, lError)) {
        Logging::log(Model::logPerComponent().error, "Model: could not migrate the schema from version "
                                                         + std::to_string(lVersion) + ": " + lError.toStdString());
        aDb.rollback();
        return InitialiseCodes::ImportFailed;
    }
    if (!aDb.commit()) {
        // Rolled back so that the session does not stay inside a failed transaction.
        aDb.rollback();
        return InitialiseCodes::ImportFailed;
    }
    if (lVersion < SchemaVersion)
        Logging::log(Model::logPerComponent().info, "Model: migrated the database schema from version "
                                                        + std::to_string(lVersion) + " to " + std::to_string(SchemaVersion));
    return InitialiseCodes::Success;
}

// ---------------------------------------------------------------------------------------------
// Model

Model *Model::instance()
{
    // Never deleted: listeners and the event thread may still be in use while the program
    // exits.
    static Model *sInstance = new Model();
    return sInstance;
}

LogPerComponent &Model::logPerComponent()
{
    // Built on first use and shared by all the logging in this file.
    static LogPerComponent sLog;
    return sLog;
}

Model::Model() : dbManager(new DbManager()), d(new ModelPrivate(this))
{
}

Model::~Model()
{
    delete dbManager;
}

// Replaces any earlier connection, opens a new one and checks the schema. On failure no connection
// is left set, so later reads and writes return NoConnection.
int Model::initialise(bool aXpOr2003)
{
    (void)aXpOr2003;
    DbConnection *lOld = dbManager->connection;
    // The pointer is cleared before the delete so that it never points at a deleted connection.
    dbManager->connection = nullptr;
    delete lOld;
    // The unique_ptr frees the new connection if it does not open.
    std::unique_ptr<DbConnection> lConnection(new DbConnection("fv_model"));
    if (!lConnection->isOpen()) {
        Logging::log(logPerComponent().error, "Model: the database cannot be opened.");
        return InitialiseCodes::CannotOpen;
    }
    // Set before the schema check, which reaches the database through dbManager->connection.
    dbManager->connection = lConnection.release();
    const int lResult = d->createOrCheckSchema();
    if (lResult != InitialiseCodes::Success) {
        DbConnection *lFailed = dbManager->connection;
        dbManager->connection = nullptr;
        delete lFailed;
    }
    return lResult;
}

// --- Patients --------------------------------------------------------------------------------

int Model::findPatient(const std::string &aOperatorName, const Patient &aProbe, std::vector<Patient> &aPatients,
                       bool aSurnameAndBirth)
{
    (void)aOperatorName;
    // Substring search: each non-empty probe field adds one strpos condition on its folded column.
    // For example, a probe with a given name and a reference but no family name gives "true AND
    // strpos(given_folded, ?) > 0 AND strpos(reference_folded, ?) > 0" with two folded values.
    // With every field empty, only "true" remains, which matches every row.
    if (!aSurnameAndBirth) {
        QString lWhere = QStringLiteral("true");
        QVariantList lValues;
        const std::pair<const char *, const std::string *> lFragments[] = {
            {" AND strpos(given_folded, ?) > 0", &aProbe.name().givenName()},
            {" AND strpos(family_folded, ?) > 0", &aProbe.name().familyName()},
            {" AND strpos(reference_folded, ?) > 0", &aProbe.medicalReference()}};
        for (const auto &lFragment : lFragments) {
            if (lFragment.second->empty())
                continue;
            lWhere += QString::fromLatin1(lFragment.first);
            lValues << folded(*lFragment.second);
        }
        return PatientListReader(*d).read(lWhere, lValues, aPatients);
    }
    // Exact match: the trimmed, folded family name and the full birth date must all match.
    Statement lStatement;
    lStatement.sql = patientSelect() + QStringLiteral(" WHERE true");
    const EDate &lBirth = aProbe.dateBirth();
    lStatement.sql += QStringLiteral(" AND family_folded = ? AND birth_year = ? AND birth_month = ? AND birth_day = ?");
    lStatement.values << folded(trimmed(aProbe.name().familyName())) << lBirth.year() << lBirth.month() << lBirth.day();
    // The given name narrows the match only when it is not blank after trimming.
    if (!trimmed(aProbe.name().givenName()).empty()) {
        lStatement.sql += QStringLiteral(" AND given_folded = ?");
        lStatement.values << folded(trimmed(aProbe.name().givenName()));
    }
    // Sorted here rather than by the server, which would have to sort the whole wide rows.
    return d->selectPatients(lStatement, aPatients, true);
}

// Runs aStatement and appends one patient per row to aPatients. With aSorted, only the appended
// block is reordered: by folded family name, then folded given name, then id.
int ModelPrivate::selectPatients(const Statement &aStatement, std::vector<Patient> &aPatients, bool aSorted)
{
    QSqlQuery lQuery;
    if (const int lResult = query(aStatement, lQuery))
        return lResult;
    // One sort key per appended row; index is the row's absolute position in aPatients.
    struct Key
    {
        std::string family;
        std::string given;
        int64_t id;
        std::size_t index;
    };
    // Read straight into the caller's vector: each patient is large, so it is moved as little
    // as possible.
    const std::size_t lFirst = aPatients.size();
    std::vector<Key> lKeys;
    while (lQuery.next()) {
        aPatients.push_back(readPatient(lQuery));
        // The folded names come from the row itself, because readPatient does not keep them.
        if (aSorted)
            lKeys.push_back({textAt(lQuery, PatientColumns::FamilyFolded), textAt(lQuery, PatientColumns::GivenFolded),
                             aPatients.back().pId(), aPatients.size() - 1});
    }
    if (!aSorted)
        return 0;
    // UTF-8 compares by code point, as the server's C collation would.
    std::sort(lKeys.begin(), lKeys.end(), [](const Key &aFirst, const Key &aSecond) {
        // Byte-wise std::string comparison gives the code point order that the existing comment
        // relies on.
        if (aFirst.family != aSecond.family)
            return aFirst.family < aSecond.family;
        if (aFirst.given != aSecond.given)
            return aFirst.given < aSecond.given;
        // The id makes the order total, so patients with equal names always come out in the same
        // order.
        return aFirst.id < aSecond.id;
    });
    // Keys hold absolute indices; subtracting lFirst gives the place within the appended block.
    // For example, with 10 patients already present, the row at index 12 is place 2.
    placeInOrder(aPatients, lFirst, lKeys.size(), [&lKeys, lFirst](std::size_t aPlace) { return lKeys[aPlace].index - lFirst; });
    return 0;
}

int Model::getPatient(Patient &aPatient, bool aWithoutCounts)
{
    std::vector<Patient> lFound;
    // The patient is looked up by aPatient's id alone; on success every field of aPatient is
    // replaced by the stored row.
    const int lResult =
        d->selectPatients({patientSelect() + QStringLiteral(" WHERE patient_id = ?"), {qlonglong(aPatient.pId())}}, lFound);
    if (lResult != 0)
        return lResult;
    if (lFound.empty())
        return ErrorCodes::NotFound;
    aPatient = lFound.front();
    // The counts are still read from the database and then set to zero here.
    if (aWithoutCounts) {
        aPatient.setNumberOfTests(EyeLeft, 0);
        aPatient.setNumberOfTests(EyeRight, 0);
    }
    return 0;
}

int Model::addThisPatient(Patient &aPatient, const std::string &aOperatorName)
{
    return d->patientWrites->add(aPatient, aOperatorName);
}

int Model::editThisPatient(Patient &aPatient, const std::string &aOperatorName)
{
    return d->patientWrites->edit(aPatient, aOperatorName);
}

int Model::getDosagesFromThisPatient(const Patient &aPatient, std::vector<Dosage> &aDosages)
{
    DbRows lRows;
    // Ordered by entry date and time, then by id, so that dosages entered at the same moment keep
    // one order.
    const int lResult = d->select({QStringLiteral("SELECT dosage_id, patient_id, description, dosage, times_per_day,"
                                                  " date_entry, time_entry FROM dosages WHERE patient_id = ?"
                                                  " ORDER BY date_entry, time_entry, dosage_id"),
                                   {qlonglong(aPatient.pId())}},
                                  lRows);
    if (lResult != 0)
        return lResult;
    std::vector<Dosage> lFound;
    for (const std::vector<std::string> &lRow : lRows) {
        // The reader expects seven cells, one for each selected column.
        RowReader lReader(lRow, 7);
        Dosage lDosage;
        lDosage.setPId(lReader.integer(0, -1));
        lDosage.setPatientId(lReader.integer(1, -1));
        lDosage.setDescription(lReader.text(2));
        lDosage.setDosage(lReader.number(3));
        lDosage.setTimesPerDay(static_cast<uint16_t>(lReader.integer(4)));
        lDosage.setDateEntry(lReader.date(5));
        lDosage.setTimeEntry(lReader.time(6));
        // Any unreadable cell fails the whole read.
        if (!lReader.ok())
            return ErrorCodes::Failed;
        lFound.push_back(lDosage);
    }
    // Appended only after every row was read, so a failure leaves aDosages as it was.
    aDosages.insert(aDosages.end(), lFound.begin(), lFound.end());
    return 0;
}

int Model::addThisDosage(Dosage &aDosage, const std::string &aOperatorName)
{
    // A negative patient id is refused before any database work.
    if (aDosage.patientId() < 0)
        return ErrorCodes::InvalidArgument;
    // The date and time are taken once, before the write, so the stored row and the values copied
    // into aDosage agree.
    const EDate lDate = EDate::today();
    const ETime lTime = ETime::now();
    int64_t lNewId = -1;
    const int lResult = d->write(
        aOperatorName, "Add dosage for patient " + std::to_string(aDosage.patientId()),
        [&](QSqlDatabase &, QSqlQuery &aQuery, QString &aError) {
            // Built without zero padding and cast on the server with ::date and ::time.
            const QString lDateText = QStringLiteral("%1-%2-%3").arg(lDate.year()).arg(lDate.month()).arg(lDate.day());
            const QString lTimeText = QStringLiteral("%1:%2:%3").arg(lTime.hour()).arg(lTime.minute()).arg(lTime.second());
            if (!d->exec(aQuery,
                         {QStringLiteral("INSERT INTO dosages (patient_id, description, dosage, times_per_day,"
                                         " date_entry, time_entry) VALUES (?, ?, ?, ?, ?::date, ?::time)"
                                         " RETURNING dosage_id"),
                          {qlonglong(aDosage.patientId()), text(aDosage.description()), aDosage.dosage(),
                           aDosage.timesPerDay(), lDateText, lTimeText}},
                         aError)
                || !aQuery.next())
                return ErrorCodes::Failed;
            lNewId = aQuery.value(0).toLongLong();
            return 0;
        },
        {DatabaseChangeEvent::DosagesChanged});
    // aDosage changes only after a commit; a failed write leaves it as it was given.
    if (lResult == 0) {
        aDosage.setPId(lNewId);
        aDosage.setDateEntry(lDate);
        aDosage.setTimeEntry(lTime);
    }
    return lResult;
}

int Model::addThisDosage(const Dosage &aDosage, const std::string &aOperatorName)
{
    // Writes a copy, so the new id and the entry date and time do not reach the caller.
    Dosage lCopy(aDosage);
    return addThisDosage(lCopy, aOperatorName);
}

// --- Operators and practice ------------------------------------------------------------------

int ModelPrivate::visibleOperatorName(const std::string &aName, int64_t aOwnId, std::string &aStored)
{
    // A name that normalises to non-empty text is used as it is; only an empty result is replaced
    // by a numbered name below.
    aStored = Operator::normalisedName(aName);
    if (!aStored.empty())
        return 0;
    DbRows lKeys;
    // aOwnId excludes the operator being renamed, so its own current key does not count as taken.
    // addThisOperator passes -1.
    if (const int lResult = select({QStringLiteral("SELECT name_key FROM operators WHERE operator_id <> ?"), {qlonglong(aOwnId)}},
                                   lKeys))
        return lResult;
    std::set<std::string> lTaken;
    for (const std::vector<std::string> &lRow : lKeys)
        lTaken.insert(lRow.empty() ? std::string() : lRow.front());
    // Another desk may take the same name meanwhile: the database's unique key then refuses
    // this write, as it would any name taken at the same moment.
    for (int lNumber = 1; aStored.empty() || lTaken.count(Operator::nameKey(aStored)) > 0; ++lNumber)
        aStored = Operator::numberedName(aName, lNumber);
    // The result is non-empty and its key is held by no other operator, e.g. numberedName's first
    // name, or the second if the first one's key is taken.
    return 0;
}

int Model::addThisOperator(Operator &aOperator, const std::string &aAuthor)
{
    int64_t lNewId = -1;
    std::string lName;
    // The name is chosen by its own read, before the write's transaction opens.
    if (const int lNamed = d->visibleOperatorName(aOperator.name(), -1, lName))
        return lNamed;
    const int lResult = d->write(
        aAuthor, "Add operator " + shownInTrail(aOperator.name(), lName),
        [&](QSqlDatabase &, QSqlQuery &aQuery, QString &aError) {
            if (!d->exec(aQuery,
                         {QStringLiteral("INSERT INTO operators (name, active, name_key) VALUES (?, ?, ?)"
                                         " RETURNING operator_id"),
                          {text(lName), aOperator.active(), text(Operator::nameKey(lName))}},
                         aError)
                || !aQuery.next())
                return ErrorCodes::Failed;
            lNewId = aQuery.value(0).toLongLong();
            return 0;
        },
        {DatabaseChangeEvent::OperatorsChanged});
    // aOperator takes the stored name, which may differ from the one given.
    if (lResult == 0) {
        aOperator.setPId(lNewId);
        aOperator.setName(lName);
    }
    return lResult;
}

int Model::renameOperator(const std::string &aOldName, const std::string &aNewName, int64_t aId)
{
    std::string lName;
    if (const int lNamed = d->visibleOperatorName(aNewName, aId, lName))
        return lNamed;
    // aNewName is passed as the trail's author.
    return d->write(
        aNewName, "Rename operator " + aOldName + " to " + shownInTrail(aNewName, lName),
        [&](QSqlDatabase &, QSqlQuery &aQuery, QString &aError) {
            if (!d->exec(aQuery,
                         {QStringLiteral("UPDATE operators SET name = ?, name_key = ? WHERE operator_id = ?"),
                          {text(lName), text(Operator::nameKey(lName)), qlonglong(aId)}},
                         aError))
                return ErrorCodes::Failed;
            // No matching row gives NotFound. write() then rolls back, and with no error text set
            // it adds no failure row to the trail.
            return aQuery.numRowsAffected() == 1 ? 0 : ErrorCodes::NotFound;
        },
        {DatabaseChangeEvent::OperatorsChanged});
}

int Model::activateOperator(const std::string &aName, bool aActive, int64_t aId)
{
    // The operator's own name, aName, is passed as the trail's author.
    return d->write(
        aName, std::string(aActive ? "Activate" : "Deactivate") + " operator " + aName,
        [&](QSqlDatabase &, QSqlQuery &aQuery, QString &aError) {
            if (!d->exec(aQuery, {QStringLiteral("UPDATE operators SET active = ? WHERE operator_id = ?"), {aActive, qlonglong(aId)}},
                         aError))
                return ErrorCodes::Failed;
            return aQuery.numRowsAffected() == 1 ? 0 : ErrorCodes::NotFound;
        },
        {DatabaseChangeEvent::OperatorsChanged});
}

int Model::updateOperator(const std::string &aOldName, const std::string &aNewName, bool aActive, int64_t aId)
{
    std::string lName;
    if (const int lNamed = d->visibleOperatorName(aNewName, aId, lName))
        return lNamed;
    // aNewName is the trail's author. The name and the active flag change in one statement, so
    // both are stored or neither is.
    return d->write(
        aNewName,
        "Rename operator " + aOldName + " to " + shownInTrail(aNewName, lName) + " and "
            + (aActive ? "activate" : "deactivate") + " it",
        [&](QSqlDatabase &, QSqlQuery &aQuery, QString &aError) {
            if (!d->exec(aQuery,
                         {QStringLiteral("UPDATE operators SET name = ?, name_key = ?, active = ? WHERE operator_id = ?"),
                          {text(lName), text(Operator::nameKey(lName)), aActive, qlonglong(aId)}},
                         aError))
                return ErrorCodes::Failed;
            return aQuery.numRowsAffected() == 1 ? 0 : ErrorCodes::NotFound;
        },
        {DatabaseChangeEvent::OperatorsChanged});
}

int Model::addThePractice(Practice &aPractice, const std::string &aAuthor)
{
    int64_t lNewId = -1;
    int64_t lVersion = 0;
    const int lResult = d->write(
        aAuthor, "Add practice " + aPractice.name(),
        [&](QSqlDatabase &aDb, QSqlQuery &aQuery, QString &aError) {
            return d->insertFirstPractice(aDb, aQuery, aPractice, lNewId, lVersion, aError);
        },
        {DatabaseChangeEvent::PracticeChanged});
    if (lResult == 0) {
        aPractice.setPId(lNewId);
        aPractice.setRowVersion(lVersion);
    }
    return lResult;
}

int ModelPrivate::insertFirstPractice(QSqlDatabase &aDb, QSqlQuery &aQuery, const Practice &aPractice, int64_t &aId,
                                      int64_t &aVersion, QString &aError)
{
    // The practice is one record: a desk that read none adds it only while none is stored, so
    // a second desk's add never hides the first one's behind a newer row. The lock makes the
    // adds of two desks take turns; LOCK cannot be prepared, so it goes as it is.
    if (!aQuery.exec(QStringLiteral("LOCK TABLE practices IN SHARE ROW EXCLUSIVE MODE"))) {
        aError = aQuery.lastError().text();
        return failureCode(aQuery, aDb);
    }
    namespace C = PracticeColumns;
    // The INSERT ... SELECT ... WHERE NOT EXISTS returns no row when a practice is already stored;
    // that case is reported as Changed below.
    const QVariantList lValues = C::Table.writtenValues(C::practiceRow(aPractice), true);
    if (!exec(aQuery,
              {QStringLiteral("INSERT INTO practices (") + C::Table.writtenList(true) + QStringLiteral(") SELECT ")
                   + placeholders(lValues.size())
                   + QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM practices) RETURNING practice_id, row_version"),
               lValues},
              aError))
        return ErrorCodes::Failed;
    if (!aQuery.next())
        return ErrorCodes::Changed;
    aId = aQuery.value(0).toLongLong();
    aVersion = aQuery.value(1).toLongLong();
    return 0;
}

int Model::editThePractice(Practice &aPractice, const std::string &aAuthor)
{
    int64_t lId = -1;
    int64_t lVersion = 0;
    bool lAdded = false;
    const int lResult = d->write(
        aAuthor, "Edit practice " + aPractice.name(),
        [&](QSqlDatabase &aDb, QSqlQuery &aQuery, QString &aError) {
            namespace C = PracticeColumns;
            const QVariantList lValues = C::Table.writtenValues(C::practiceRow(aPractice), false);
            // Per the comments below, a valid practice is one that was read from the database; an
            // invalid one means none was stored when the caller read.
            if (aPractice.isValid()) {
                // The current practice is the newest record, stored only over the version that
                // was read.
                if (!d->exec(aQuery,
                             {QStringLiteral("UPDATE practices SET (") + C::Table.writtenList(false)
                                  + QStringLiteral(") = (") + placeholders(lValues.size())
                                  + QStringLiteral(") WHERE practice_id = ? AND row_version = ?"
                                                   " AND practice_id = (SELECT max(practice_id) FROM practices)"
                                                   " RETURNING practice_id, row_version"),
                              lValues + QVariantList{qlonglong(aPractice.pId()), qlonglong(aPractice.rowVersion())}},
                             aError))
                    return ErrorCodes::Failed;
                // No row means a wrong id, a stale row version, or a record that is no longer the
                // newest; missingOrChanged turns the last two into Changed and a missing row into
                // NotFound.
                if (!aQuery.next())
                    return d->missingOrChanged(aQuery, QStringLiteral("practices"), QStringLiteral("practice_id"),
                                               aPractice.pId(), aError);
                lId = aQuery.value(0).toLongLong();
                lVersion = aQuery.value(1).toLongLong();
                return 0;
            }
            // None was stored when the caller read: the edit creates it, unless another desk
            // has done so since.
            lAdded = true;
            return d->insertFirstPractice(aDb, aQuery, aPractice, lId, lVersion, aError);
        },
        {DatabaseChangeEvent::PracticeChanged});
    if (lResult == 0) {
        aPractice.setPId(lId);
        aPractice.setRowVersion(lVersion);
        // Logged only after the commit.
        if (lAdded)
            Logging::log(logPerComponent().info, "Model: no practice was stored; the edit added one.");
    }
    return lResult;
}

std::string Model::systemUser()
{
    // Tries USER, then LOGNAME, then USERNAME, and returns an empty string if none is set.
    QString lUser = qEnvironmentVariable("USER");
    if (lUser.isEmpty())
        lUser = qEnvironmentVariable("LOGNAME");
    if (lUser.isEmpty())
        lUser = qEnvironmentVariable("USERNAME");
    return lUser.toStdString();
}

} // namespace Veskar
