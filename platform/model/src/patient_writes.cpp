#include "patient_writes.h"

#include "patient_columns.h"
#include "sql_text.h"

#include <QMutexLocker>
#include <QUuid>

#include <utility>

namespace Veskar {

namespace {

namespace C = PatientColumns;

// The patient an add stored under its key: its identifier and row version.
Statement addedUnder(const QString &aKey)
{
    return {QStringLiteral("SELECT patient_id, row_version FROM patients WHERE add_key = ?::uuid"), {aKey}};
}

Statement versionOf(qint64 aPatientId)
{
    return {QStringLiteral("SELECT row_version FROM patients WHERE patient_id = ?"), {aPatientId}};
}

qint64 number(const std::string &aText)
{
    return QString::fromStdString(aText).toLongLong();
}

void setStored(Patient &aPatient, qint64 aId, qint64 aVersion)
{
    aPatient.setPId(aId);
    aPatient.setRowVersion(aVersion);
}

} // namespace

PatientWrites::PatientWrites(ModelPrivate &aModel)
    : d(aModel)
{
}

template <class Key>
bool PatientWrites::take(std::map<Key, Untold> &aWrites, const Key &aKey, Untold &aUntold)
{
    const QMutexLocker lLock(&mMutex);
    const auto lFound = aWrites.find(aKey);
    if (lFound == aWrites.end())
        return false;
    aUntold = std::move(lFound->second);
    aWrites.erase(lFound);
    return true;
}

template <class Key>
void PatientWrites::keep(std::map<Key, Untold> &aWrites, const Key &aKey, Untold aUntold)
{
    const QMutexLocker lLock(&mMutex);
    aWrites[aKey] = std::move(aUntold);
}

void PatientWrites::announce(int aHint)
{
    d.notifyDatabaseChange(aHint);
    d.notifyDatabaseChange(DatabaseChangeEvent::AuditChanged);
}

int PatientWrites::add(Patient &aPatient, const std::string &aAuthor)
{
    // A key this model did not send an untold add under is no send again: a patient read
    // from the database carries the key it was stored under.
    const QString lKey = QString::fromStdString(aPatient.addKey());
    Untold lEarlier;
    const bool lSentBefore = !lKey.isEmpty() && take(mAdds, lKey, lEarlier);
    if (!lSentBefore)
        aPatient.setAddKey(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
    const int lResult = lSentBefore ? addAgain(aPatient, aAuthor, std::move(lEarlier)) : addNew(aPatient, aAuthor);
    // Only an add whose outcome is not known keeps its key, for its send again.
    if (lResult != ErrorCodes::Unconfirmed)
        aPatient.setAddKey(std::string());
    if (lResult == 0) {
        aPatient.setNumberOfTests(EyeLeft, 0);
        aPatient.setNumberOfTests(EyeRight, 0);
        Logging::log(Model::logPerComponent().info, "Model: added patient ", static_cast<long long>(aPatient.pId()));
    }
    return lResult;
}

int PatientWrites::addNew(Patient &aPatient, const std::string &aAuthor)
{
    const QString lKey = QString::fromStdString(aPatient.addKey());
    const ColumnList<C::Count>::Row lRow = C::patientRow(aPatient);
    ModelPrivate::SessionMark lSession;
    qint64 lId = -1;
    qint64 lVersion = 0;
    const int lResult = d.write(
        aAuthor, "Add patient",
        [&](QSqlDatabase &aDb, QSqlQuery &aQuery, QString &aError) {
            if (!d.markSession(aQuery, lSession, aError))
                return d.failureCode(aQuery, aDb);
            if (!d.insertRow(aQuery, QStringLiteral("patients"), C::Table.writtenList(true), C::Table.writtenValues(lRow, true),
                             QStringLiteral("patient_id, row_version"), lId, aError))
                return ErrorCodes::Failed;
            lVersion = aQuery.value(1).toLongLong();
            return 0;
        },
        {DatabaseChangeEvent::PatientAdded});
    if (lResult == 0) {
        setStored(aPatient, lId, lVersion);
        return 0;
    }
    if (lResult != ErrorCodes::NoConnection || lSession.pid <= 0)
        return lResult;
    // The answer to the commit may be what was lost: whether the key is stored decides.
    DbRows lRows;
    if (d.settleLostWrite(lSession, addedUnder(lKey), lRows) != 0) {
        Untold lUntold;
        lUntold.session = lSession;
        lUntold.writtenVersion = lVersion;
        lUntold.values = C::Table.writtenValues(lRow, false);
        keep(mAdds, lKey, std::move(lUntold));
        return ErrorCodes::Unconfirmed;
    }
    if (lRows.empty())
        return ErrorCodes::NoConnection;
    Logging::log(Model::logPerComponent().info, "Model: the connection broke during the commit; the patient was stored");
    announce(DatabaseChangeEvent::PatientAdded);
    const qint64 lFound = number(lRows[0][1]);
    setStored(aPatient, number(lRows[0][0]), lFound);
    // Changed at another desk in the moment since: stored, but no longer as sent.
    return lFound == lVersion ? 0 : ErrorCodes::Changed;
}

int PatientWrites::lookUp(const Untold &aEarlier, const Statement &aLookUp, DbRows &aRows)
{
    return aEarlier.session.pid > 0 ? d.settleLostWrite(aEarlier.session, aLookUp, aRows) : d.select(aLookUp, aRows);
}

int PatientWrites::addAgain(Patient &aPatient, const std::string &aAuthor, Untold aEarlier)
{
    const QString lKey = QString::fromStdString(aPatient.addKey());
    DbRows lRows;
    if (lookUp(aEarlier, addedUnder(lKey), lRows) != 0) {
        keep(mAdds, lKey, std::move(aEarlier));
        return ErrorCodes::Unconfirmed;
    }
    if (lRows.empty())
        return addNew(aPatient, aAuthor);
    if (aEarlier.session.pid > 0) {
        Logging::log(Model::logPerComponent().info, "Model: an add sent again found the patient stored by the earlier send");
        announce(DatabaseChangeEvent::PatientAdded);
    }
    const qint64 lFound = number(lRows[0][1]);
    const qint64 lWritten = aEarlier.writtenVersion > 0 ? aEarlier.writtenVersion : lFound;
    aPatient.setPId(number(lRows[0][0]));
    if (lFound == lWritten && aEarlier.values == C::Table.writtenValues(C::patientRow(aPatient), false)) {
        aPatient.setRowVersion(lFound);
        return 0;
    }
    // Changed on the page since that send: the change is an edit of what it stored, and only of
    // that; an edit of it sent before, whose outcome was not known either, is gone on from.
    aPatient.setRowVersion(lWritten);
    const int lResult = edit(aPatient, aAuthor);
    if (lResult == ErrorCodes::Unconfirmed) {
        // Its session is ended and the patient found: a send again needs only the look-up.
        aEarlier.session = ModelPrivate::SessionMark();
        keep(mAdds, lKey, std::move(aEarlier));
    }
    return lResult;
}

int PatientWrites::goOnFromStored(Patient &aPatient, const std::string &aAuthor, qint64 aWritten, qint64 aFound,
                                  const QVariantList &aSentValues, const QVariantList &aValues)
{
    // The caller's copy is of that version from here on, whatever follows, so that a send again
    // of this edit is known as one.
    aPatient.setRowVersion(aWritten);
    if (aFound == aWritten && aSentValues == aValues)
        return 0;
    // Changed on the page since that send: the change goes over what it stored, and only over
    // that.
    return editOver(aPatient, aAuthor, aWritten, aValues);
}

int PatientWrites::edit(Patient &aPatient, const std::string &aAuthor)
{
    if (!aPatient.isValid())
        return ErrorCodes::InvalidArgument;
    const QVariantList lValues = C::Table.writtenValues(C::patientRow(aPatient), false);
    Untold lEarlier;
    if (take(mEdits, qint64(aPatient.pId()), lEarlier)) {
        // An earlier edit of this patient may still hold the row, or have stored it: a send
        // again of that edit goes on from what it stored, any other edit over what it read.
        DbRows lRows;
        if (lookUp(lEarlier, versionOf(aPatient.pId()), lRows) != 0) {
            keep(mEdits, qint64(aPatient.pId()), std::move(lEarlier));
            return ErrorCodes::Unconfirmed;
        }
        const qint64 lFound = lRows.empty() ? 0 : number(lRows[0][0]);
        if (lEarlier.writtenVersion > 0 && lFound == lEarlier.writtenVersion) {
            Logging::log(Model::logPerComponent().info, "Model: an earlier edit whose outcome was not known was stored");
            announce(DatabaseChangeEvent::PatientEdited);
            if (lEarlier.fromVersion == aPatient.rowVersion())
                return goOnFromStored(aPatient, aAuthor, lEarlier.writtenVersion, lFound, lEarlier.values, lValues);
        }
    }
    return editOver(aPatient, aAuthor, aPatient.rowVersion(), lValues);
}

int PatientWrites::editOver(Patient &aPatient, const std::string &aAuthor, qint64 aFrom, const QVariantList &aValues)
{
    const qint64 lId = aPatient.pId();
    ModelPrivate::SessionMark lSession;
    qint64 lWritten = 0;
    const int lResult = d.write(
        aAuthor, "Edit patient " + std::to_string(lId),
        [&](QSqlDatabase &aDb, QSqlQuery &aQuery, QString &aError) {
            if (!d.markSession(aQuery, lSession, aError))
                return d.failureCode(aQuery, aDb);
            // Stored only over the version that was read: another desk's change since then is
            // never overwritten. The database draws the new version, for every writer alike.
            if (!d.exec(aQuery,
                        {QStringLiteral("UPDATE patients SET (") + C::Table.writtenList(false) + QStringLiteral(") = (")
                             + placeholders(aValues.size())
                             + QStringLiteral(") WHERE patient_id = ? AND row_version = ? RETURNING row_version"),
                         aValues + QVariantList{lId, aFrom}},
                        aError))
                return ErrorCodes::Failed;
            if (aQuery.next()) {
                lWritten = aQuery.value(0).toLongLong();
                return 0;
            }
            return d.missingOrChanged(aQuery, QStringLiteral("patients"), QStringLiteral("patient_id"), lId, aError);
        },
        {DatabaseChangeEvent::PatientEdited});
    if (lResult == 0) {
        aPatient.setRowVersion(lWritten);
        return 0;
    }
    if (lResult != ErrorCodes::NoConnection || lSession.pid <= 0)
        return lResult;
    // The version the edit drew is in the row exactly when the edit was stored: the sequence
    // gives it out once.
    DbRows lRows;
    if (d.settleLostWrite(lSession, versionOf(lId), lRows) != 0) {
        Untold lUntold;
        lUntold.session = lSession;
        lUntold.fromVersion = aFrom;
        lUntold.writtenVersion = lWritten;
        lUntold.values = aValues;
        keep(mEdits, lId, std::move(lUntold));
        return ErrorCodes::Unconfirmed;
    }
    if (lRows.empty())
        return ErrorCodes::NotFound;
    const qint64 lFound = number(lRows[0][0]);
    if (lWritten > 0 && lFound == lWritten) {
        Logging::log(Model::logPerComponent().info, "Model: the connection broke during the commit; the patient's edit was stored");
        announce(DatabaseChangeEvent::PatientEdited);
        aPatient.setRowVersion(lFound);
        return 0;
    }
    return lFound == aFrom ? ErrorCodes::NoConnection : ErrorCodes::Changed;
}

} // namespace Veskar
