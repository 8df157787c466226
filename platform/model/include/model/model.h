#pragma once

#include "event_listener.h"
#include "instrument/e_date.h"
#include "instrument/listener_set.h"
#include "logging/log_per_component.h"
#include "logging/logging.h"
#include "model/adaptors.h"
#include "model/audit.h"
#include "model/database_change_event.h"
#include "model/db_manager.h"
#include "model/dosage.h"
#include "model/model_types.h"
#include "model/mp_test_event.h"
#include "model/operator.h"
#include "model/patient.h"
#include "model/practice.h"
#include "model/result.h"
#include "tessel/point.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Veskar {

class ModelPrivate;
class MPTestDriver;

// Limits of one backup or restore. stallTimeoutMs: how long its client programs may go
// without progress (no output, a dump file that does not grow) before they are ended and
// the call fails with nothing changed. waitHandler: called on the calling thread about
// every 50 ms while the call waits for them, e.g. to keep a window painted; empty: nothing.
// While a restore holds the tables, a read of this thread's session waits for a lock at
// most a few seconds and then fails, so a handler that reads cannot stop the restore.
struct ClientLimits
{
    int stallTimeoutMs = 10 * 60 * 1000;
    std::function<void()> waitHandler;
};

// The practice's data in PostgreSQL and the running of an MP test. One object for the whole
// program, never deleted. Database operations may be called from any thread (each thread gets
// a session of its own); the MP test and its current result belong to the thread that starts
// the test, the GUI thread in the program. Listeners are called on the model's own event
// thread, after the change they report has been committed, never from inside an operation. A
// listener set's lock is held while its listeners are called, so that once erase() returns the
// listener is never called again; a handler must therefore only hand the event on (a queued
// signal), never wait for the thread that erases. A write waits a few seconds at most for a
// record that another session holds, then returns 10 (InUse) with nothing written. Every
// operation that writes (restoreDb aside) returns 11 (DatabaseNewer), nothing written, once a
// newer version of the program brought the database up to its own schema.
class Model
{
public:
    static Model *instance();
    static LogPerComponent &logPerComponent();

    // Opens the database named by the libpq environment (PGHOST, PGPORT, PGUSER, PGDATABASE,
    // else the settings "database/host", "database/port", "database/user", "database/name")
    // and creates or upgrades the schema. 0 ready; 2 the database cannot be opened; 4 the
    // schema could not be brought up to date; 11 a schema older than any this version can
    // upgrade. May be called again, e.g. after the environment changed.
    int initialise(bool aXpOr2003);

    ListenerSet<EventListener<MPTestEvent>> mpTestListeners;
    ListenerSet<EventListener<DatabaseChangeEvent>> databaseChangeListeners;
    DbManager *dbManager;

    // Reads one record by its identifier, or the newest row when the record has none.
    template <class T>
    int getEntry(T &aEntry);
    // Appends every row of T's table (with aClause between the table name and the ';'). A
    // clause that only orders the rows gets the table's identifier as its last key, so that
    // rows with equal keys come back in one order (see DbManager::withStableOrder).
    template <class T>
    int getAll(const std::string &aClause, std::vector<T> &aEntries);
    template <class T>
    int getAll(std::vector<T> &aEntries)
    {
        return getAll(std::string(), aEntries);
    }

    // --- Patients ---
    // aSurnameAndBirth false: patients whose given name, family name and medical reference
    // contain the probe's texts (case-insensitive; an empty text matches all), by family
    // name, given name, id; each with what a list shows (identifier, name, sex, date of birth,
    // address lines, city, province, zip, medical reference, test counts), the other fields
    // at their unknown values (getPatient gives them). True: whole patients with the probe's
    // family name (trimmed, case-insensitive) and date of birth. Appends to aPatients.
    int findPatient(const std::string &aOperatorName, const Patient &aProbe, std::vector<Patient> &aPatients,
                    bool aSurnameAndBirth);
    // Every stored patient as a list to choose one from shows them: identifier, title, given
    // and family name, date of birth and first address line set, every other field at its
    // unknown value; in the order the database keeps them. aEach is called once a patient, on
    // the calling thread, with a record it may copy but not keep and the number of patients
    // read. 0, or the failure code (the patients passed on by then stay passed on).
    int forEachPatientChoice(const std::function<void(const Patient &, std::size_t)> &aEach);
    // Fills the patient whose identifier is set, the test counts included. aWithoutCounts
    // true leaves the counts at 0.
    int getPatient(Patient &aPatient, bool aWithoutCounts = false);
    // Stores a new patient and writes its identifier and row version into aPatient. When the
    // connection breaks during the commit, whether the patient was stored is looked up on a new
    // session: 0 when it was, 2 when it was not, 9 when that cannot be told yet. After 9,
    // aPatient keeps the key the add was sent under (Patient::addKey): added again with it, the
    // patient is stored once, as aPatient is then, whatever the earlier sends did; 8 (with the
    // identifier set) when an earlier send stored it and another desk has changed it since.
    int addThisPatient(Patient &aPatient, const std::string &aOperatorName);
    // Overwrites the stored patient with aPatient's identifier, but only while it is still the
    // version aPatient was read as; the new version is written into aPatient. 8 (Changed) when
    // the patient was changed since, 3 when it no longer exists: nothing is written then. A
    // commit whose answer is lost is looked up as an add's is (0, 2 or 9); an edit sent again
    // after 9 goes on from what its first send stored, never refused as a change made elsewhere.
    int editThisPatient(Patient &aPatient, const std::string &aOperatorName);
    // Appends the patient's dosages, oldest first.
    int getDosagesFromThisPatient(const Patient &aPatient, std::vector<Dosage> &aDosages);
    // Stores the dosage, stamped with the date and time of entry (written back into aDosage).
    int addThisDosage(Dosage &aDosage, const std::string &aOperatorName);
    int addThisDosage(const Dosage &aDosage, const std::string &aOperatorName);

    // --- Operators and practice ---
    // Stores a new operator and writes its identifier and stored name into aOperator. Names
    // are stored as Operator::normalisedName makes them; one that shows nothing as the first
    // free Operator::numberedName ("Unnamed operator", "Unnamed operator (2)" ...), here and
    // in the renames below.
    int addThisOperator(Operator &aOperator, const std::string &aAuthor);
    int renameOperator(const std::string &aOldName, const std::string &aNewName, int64_t aId);
    int activateOperator(const std::string &aName, bool aActive, int64_t aId);
    // Renames and (de)activates the operator with that identifier in one transaction: both
    // changes are stored, or neither. 3 when no operator has the identifier.
    int updateOperator(const std::string &aOldName, const std::string &aNewName, bool aActive, int64_t aId);
    // Stores the practice record, which a desk adds when it read none, and writes its
    // identifier and row version into aPractice. 8 (Changed) when a practice is stored
    // already (another desk added it since): nothing is written then.
    int addThePractice(Practice &aPractice, const std::string &aAuthor);
    // Updates the current (newest) practice record, which aPractice must be as read (its
    // identifier and row version), and writes the new version into it. A practice read when
    // none was stored (no identifier) is added, unless one was stored since. 8 (Changed) when
    // the record was changed or a newer one stored since, 3 when it no longer exists: nothing
    // is written then.
    int editThePractice(Practice &aPractice, const std::string &aAuthor);

    // --- Results ---
    // What a read of stored results fills: everything, or all but the eyes' point series,
    // which only a plot of the measured curves draws and which are most of a result's size.
    enum class ResultParts
    {
        All,
        WithoutPointSeries
    };
    // Appends the stored results (both eyes' data loaded) dated between the two days, both
    // included; a 0/0/0 date is an open end. Oldest first (date, time, id). An operator
    // without an identifier gives every operator's results. One read sees one state of the
    // database: a result another desk stores meanwhile is there whole or not at all.
    int getAllResultsBetweenDates(const Patient &aPatient, const EDate &aStart, const EDate &aEnd,
                                  std::vector<Result> &aResults, ResultParts aParts = ResultParts::All);
    int getAllResultsBetweenDates(const Operator &aOperator, const EDate &aStart, const EDate &aEnd,
                                  std::vector<Result> &aResults, ResultParts aParts = ResultParts::All);
    // Reloads both eyes' data of a stored result from the database.
    int loadResultData(Result &aResult);
    // The eye's MP value from that source with two decimals ('.' always); aHigh above 0.9,
    // aNone when there is no value.
    std::string getMpValueString(MPValueSource aSource, const Result *aResult, Eye aEye, const std::string &aHigh,
                                 const std::string &aNone);
    // Graph adjusted when set, else absolute when the eye has peripheral data, else
    // estimated; aValue and aLevel get that value and the matching confidence level.
    MPValueSource getAppropriateMPValue(Eye aEye, const Result &aResult, double &aValue, ConfidenceLevel &aLevel);
    // The smoothed curve's frequency at that blue intensity; 0 outside it.
    double calculatedCentreFrequency(const ResultData &aData, double aBlueIntensity);
    double calculatedPeripheralFrequency(const ResultData &aData, double aBlueIntensity);
    // Whether a graph adjustment may be made on a test with that level.
    bool isConfidenceLevelAcceptable(ConfidenceLevel aLevel);

    // --- The MP test ---
    // Makes the patient the one under test and fills aPatient; a different patient gets a
    // fresh current result, the earlier one let go as clearCurrentResult() does.
    int setPatientUnderTest(FerovanPid aPatientId, Eye aEye, Patient &aPatient);
    // Starts a central (or peripheral) test of that eye; 0 accepted, then the events follow
    // from the model's thread. Refused (6) unless the instrument is ready and no test runs.
    // The result counts as a detailed-mode result once a peripheral test ran, or as soon as a
    // test of a patient with diabetes starts (such patients are always tested in detail).
    int startMPTest(FerovanPid aPatientId, Eye aEye, bool aCentral);
    int pauseMPTest();
    int unpauseMPTest();
    bool isPausedMPTest();
    // Stops a running test (hint 7, instrument back to ready); harmless without one.
    int abortMPTest();
    // The result being measured; the same object for the model's life. Null only before a
    // patient was set under test.
    Result *getCurrentResult();
    // Lets the current result go. When a save of it ended with 9 (outcome not known), its
    // session is ended on the server and the result looked up, so that it can no longer be
    // stored unseen; what was found is kept for takeEarlierSaveOutcome(). The same happens
    // when setPatientUnderTest() takes another patient.
    void clearCurrentResult();
    void clearCurrentResult(Eye aEye);
    void clearCurrentResult(bool aCentral, Eye aEye);
    // The operator identifier that saving the current result now under that operator name
    // would store (-1 when no operator has the name), so that its report names whom saving
    // will name. 0, or the database's failure code.
    int getOperatorIdForResult(const std::string &aOperatorName, int64_t &aOperatorId);
    // Stores the current result for the patient under test; 7 when it holds nothing. Its date,
    // time and instrument are those of its last successful test (now, for a result without
    // one). 3 when the patient is no longer stored (a restore at another desk): nothing is
    // written, and the result stays as it is. When the connection breaks during the commit,
    // whether the result was stored is looked up on a new session: 0 when it was, 2 when it
    // was not, 9 when that cannot be told. The result carries a key from its first save until
    // it is stored or cleared, so a save sent again never stores it twice. A save after a 9
    // first ends that save's session (9 again when it cannot).
    int saveCurrentResultToDb(const std::string &aOperatorName);
    // What became of a save of unknown outcome (9) of a result that was let go unsaved since.
    enum class EarlierSave
    {
        NothingToTell, // no such save, or it was not stored
        Stored,        // it was stored after all: the result is among the patient's results
        NotKnown       // the database could not be asked: whether it was stored is still not known
    };
    // The last such outcome, once: NothingToTell until a result is let go again.
    EarlierSave takeEarlierSaveOutcome();
    // Sets the graph-adjusted minimum of the current result's eye under test and its MP value.
    int setGraphEstimatedMPValue(const Point &aPoint, bool aCentral);
    // The same for a caller that knows which eye it picked on: refused (6) for any other eye
    // than the one under test, whose curve the point does not lie on.
    int setGraphEstimatedMPValue(const Point &aPoint, bool aCentral, Eye aEye);

    // A text that changes when a restore replaces the audit trail (the table gets a new file);
    // the trail is otherwise only ever added to. 0, or the failure code.
    int auditTrailGeneration(std::string &aGeneration);

    // --- Export, backup and restore ---

    // Writes every stored result as CSV (RFC 4180), one row per result and tested eye, from
    // one state of the database. The file takes its name only as the export is recorded: a
    // refused record (10, 11) leaves no file.
    int exportDb(const std::string &aPath, const std::string &aOperatorName);
    // 0 written; 5 not written because the folder is missing or the disk is full; 1 other
    // (also when a file of that name exists or the name is claimed: a backup never replaces a
    // file). The name is claimed (under a hidden name of its own) before the dump starts, so no
    // other desk can write under it meanwhile; no file exists under the name until the backup
    // is whole, a failed backup leaves none, and a backup never removes a file it did not
    // write, except another's dump in progress that is provably left behind. 9 when the
    // connection broke during the commit and the backup's record cannot be looked up: the
    // whole file is kept. 10 and 11 when its record is refused, and a newer database (11) is
    // found before the dump. The file gets the permissions the process's umask gives a new file.
    int backupDb(const std::string &aAuthor, const std::string &aFilePath, const ClientLimits &aLimits = ClientLimits());
    // Whether a backup cannot be made under that name: a file (or link) of that name exists, or
    // a backup under it is in progress.
    static bool isBackupNameTaken(const std::string &aFilePath);
    // 0 restored and recorded in the audit trail, in one transaction; 4 the file is not a
    // complete backup of this system's version (nothing changed); 2 no connection; 1 the
    // restore failed (nothing changed).
    int restoreDb(const std::string &aAuthor, const std::string &aFilePath, const ClientLimits &aLimits = ClientLimits());
    // aChanged: the data changed since the last backup. 0 answered; 2 no connection.
    int dirtyDatabase(bool &aChanged);
    // The account the program runs under.
    std::string systemUser();

private:
    Model();
    ~Model();
    Model(const Model &) = delete;
    Model &operator=(const Model &) = delete;

    friend class ModelPrivate;
    friend class MPTestDriver;
    std::unique_ptr<ModelPrivate> d;
};

template <class T>
int Model::getEntry(T &aEntry)
{
    typedef typename AdaptorOf<T>::type Adaptor;
    LogPerComponent &lLog = logPerComponent();
    const std::string lTable = dbManager->setDbTableName(Adaptor::tableNameStr);
    if (dbManager->connection == nullptr) {
        Logging::log(6, "Model: Failed to get all entries. The database has not been initialised.");
        Logging::log(lLog.error, "Model: Could not get " + lTable + " with primary_id: " + std::to_string(aEntry.pId()));
        return 2;
    }
    std::string lSql;
    if (aEntry.isValid())
        lSql = "SELECT " + Adaptor::columnsStr + " FROM " + lTable + " WHERE " + Adaptor::pIdStr + " = " + dbManager->setDbFormatField(aEntry.pId()) + ";";
    else
        lSql = "SELECT " + Adaptor::columnsStr + " FROM " + lTable + " ORDER BY " + Adaptor::pIdStr + " desc limit 1;";

    std::vector<std::vector<std::string>> lRows;
    int lResult = dbManager->connection->runQuery(lSql, lRows);
    if (lResult != 0) {
        Logging::log(2, "Model: Failed to get all the entries");
    } else {
        Logging::log(6, "Model: Successfully got all the entries.");
        std::vector<T> lEntries;
        lResult = dbManager->formatEntries(lRows, lEntries);
        if (lResult == 0)
            for (const T &lEntry : lEntries)
                aEntry = lEntry;
    }
    if (lResult != 0)
        Logging::log(lLog.error, "Model: Could not get " + lTable + " with primary_id: " + std::to_string(aEntry.pId()));
    else
        Logging::log(lLog.info, "Model: Successfully got " + lTable + " primary_id: " + std::to_string(aEntry.pId()));
    return lResult;
}

template <class T>
int Model::getAll(const std::string &aClause, std::vector<T> &aEntries)
{
    typedef typename AdaptorOf<T>::type Adaptor;
    LogPerComponent &lLog = logPerComponent();
    const std::string lTable = dbManager->setDbTableName(Adaptor::tableNameStr);
    int lResult = 0;
    if (dbManager->connection == nullptr) {
        Logging::log(6, "Model: Failed to get all entries. The database has not been initialised.");
        lResult = 2;
    } else {
        std::vector<std::vector<std::string>> lRows;
        lResult = dbManager->connection->runQuery(
            "SELECT " + Adaptor::columnsStr + " FROM " + lTable + dbManager->withStableOrder(aClause, Adaptor::pIdStr) + ";", lRows);
        if (lResult != 0) {
            Logging::log(2, "Model: Failed to get all the entries in the " + lTable + " table.");
        } else {
            Logging::log(6, "Model: Successfully got all the entries in the " + lTable + " table.");
            lResult = dbManager->formatEntries(lRows, aEntries);
        }
    }
    if (lResult != 0)
        Logging::log(lLog.error, "Model: Could not get all the entries in " + lTable);
    else
        Logging::log(lLog.info, "Model: Successfully got all the entries in " + lTable);
    return lResult;
}

} // namespace Veskar
