#pragma once

#include "event_thread.h"
#include "model/model.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace Veskar {

class MPTestSequence;

// One statement with its bound values.
struct Statement
{
    QString sql;
    QVariantList values;
};

// Reserves room for aCapacity elements and asks the kernel to back the untouched room with
// huge pages. A list of 100,000 patients is about 60 MB (a year of results, a tenth of that):
// with 4 KB pages, filling it takes 15,000 page faults, which cost more than the filling
// itself. Only whole huge pages (2 MB, x86-64's) inside the room are advised; a kernel
// without transparent huge pages ignores it.
template <class T>
void reserveInHugePages(std::vector<T> &aVector, std::size_t aCapacity)
{
    try {
        aVector.reserve(aCapacity);
    } catch (const std::bad_alloc &) {
        // An estimate far beyond what the list needs: room is then made as the rows come.
        return;
    }
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t HugePage = uintptr_t(2) << 20;
    const uintptr_t lBegin =
        (reinterpret_cast<uintptr_t>(aVector.data() + aVector.size()) + HugePage - 1) & ~(HugePage - 1);
    const uintptr_t lEnd = reinterpret_cast<uintptr_t>(aVector.data() + aVector.capacity()) & ~(HugePage - 1);
    if (lEnd > lBegin)
        madvise(reinterpret_cast<void *>(lBegin), lEnd - lBegin, MADV_HUGEPAGE);
#endif
}

// Puts the patients from aFirst on in a new order: place aFirst + k takes the patient that
// stood at aFirst + aFrom(k), for k below aCount. Each patient is moved once, along its cycle
// of places, so the order costs no second copy of a list that may hold 100,000 of them.
template <class FromAt>
void placeInOrder(std::vector<Patient> &aPatients, std::size_t aFirst, std::size_t aCount, const FromAt &aFrom)
{
    std::vector<bool> lPlaced(aCount, false);
    for (std::size_t lStart = 0; lStart < aCount; ++lStart) {
        if (lPlaced[lStart])
            continue;
        Patient lHeld = std::move(aPatients[aFirst + lStart]);
        std::size_t lTo = lStart;
        for (;;) {
            lPlaced[lTo] = true;
            const std::size_t lFrom = aFrom(lTo);
            if (lFrom == lStart) {
                aPatients[aFirst + lTo] = std::move(lHeld);
                break;
            }
            // The patient after this one is fetched while this one moves: the places lie
            // anywhere in a list of up to 60 MB, and waiting for each in turn costs a third
            // of the time.
            if (const std::size_t lNext = aFrom(lFrom); lNext != lStart) {
                const char *lAt = reinterpret_cast<const char *>(&aPatients[aFirst + lNext]);
                for (std::size_t lByte = 0; lByte < sizeof(Patient); lByte += 64)
                    __builtin_prefetch(lAt + lByte);
            }
            aPatients[aFirst + lTo] = std::move(aPatients[aFirst + lFrom]);
            lTo = lFrom;
        }
    }
}

class ModelPrivate
{
public:
    explicit ModelPrivate(Model *aModel);
    ~ModelPrivate();

    static constexpr int SchemaVersion = 4;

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

    // Runs aBody and writes the audit row in one transaction; the change hints are sent after
    // the commit. A failure rolls everything back and is audited on its own.
    int write(const std::string &aAuthor, const std::string &aAuditText,
              const std::function<int(QSqlDatabase &, QSqlQuery &, QString &)> &aBody, const std::vector<int> &aHints);
    bool insertAudit(QSqlQuery &aQuery, const std::string &aAuthor, const std::string &aText,
                     const std::string &aResponse, QString &aError);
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

    // The MP test; touched only on the thread that runs the test.
    std::unique_ptr<MPTestSequence> sequence;
    Result currentResult;
    bool hasPatientUnderTest = false;
    Patient patientUnderTest;
    Eye eyeUnderTest = EyeRight;
    ErrorCode injectedFailure = 0;
    // The instrument state the model has posted but its event thread has not applied yet
    // (-1: none), so that a test may start again as soon as the previous one has finished.
    std::atomic<int> pendingInstrumentState{-1};
};

} // namespace Veskar
