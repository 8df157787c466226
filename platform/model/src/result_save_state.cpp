/*
 * Tracks what the saves of the current result sent, so that none stores it twice. send() keeps one
 * key while the content stays the same; otherwise it retires that key into mSuperseded and makes a
 * fresh one. Inside a save's transaction, removeSuperseded deletes what the retired keys stored.
 * untold() marks an unknown outcome and the session that may still commit it, and endUntoldSession
 * and forget() settle that session before anything is looked up.
 */
#include "result_save_state.h"

#include "model_private.h"

#include <QSqlQuery>
#include <QUuid>

namespace Veskar {

ResultSaveState::ResultSaveState(ModelPrivate &aModel) : mModel(aModel)
{
}

int ResultSaveState::endUntoldSession()
{
    if (mUntoldSession.pid <= 0)
        return 0;
    DbRows lIgnored;
    // A trivial look-up is enough, since only ending the session matters here; on a nonzero answer
    // the mark stays for a later try.
    if (mModel.settleLostWrite(mUntoldSession, {QStringLiteral("SELECT 1"), {}}, lIgnored) != 0)
        return ErrorCodes::Unconfirmed;
    mUntoldSession = SessionMark();
    return 0;
}

bool ResultSaveState::send(const QByteArray &aContent)
{
    // A test or note added after an unknown outcome would otherwise be taken for stored.
    if (!mKey.isEmpty() && mContent != aContent) {
        mSuperseded << mKey;
        mKey.clear();
    }
    if (!mKey.isEmpty())
        return true;
    mKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    mContent = aContent;
    return false;
}

Statement ResultSaveState::storedLookUp() const
{
    return {QStringLiteral("SELECT r.result_id, r.operator_id, d.eye, d.result_data_id FROM results r"
                           " LEFT JOIN result_data d ON d.result_id = r.result_id WHERE r.save_key = ?::uuid"),
            {mKey}};
}

bool ResultSaveState::removeSuperseded(QSqlQuery &aQuery, qint64 aPatientId, int aReplaced[2], QString &aError)
{
    aReplaced[0] = aReplaced[1] = 0;
    if (mSuperseded.isEmpty())
        return true;
    // Only this patient's: a key is never shared, but a delete reaches no further than it must.
    const Statement lSuperseded{QStringLiteral(" FROM results r WHERE r.patient_id = ? AND r.save_key = ANY (?::uuid[])"),
                                {aPatientId, QLatin1Char('{') + mSuperseded.join(QLatin1Char(',')) + QLatin1Char('}')}};
    // The retired keys travel as one array literal, for example {k1,k2}, bound to a single
    // placeholder, and each eye's tests are counted before the delete removes them.
    if (!mModel.exec(aQuery,
                     {QStringLiteral("SELECT d.eye, count(*) FROM result_data d WHERE d.result_id IN (SELECT r.result_id")
                          + lSuperseded.sql + QStringLiteral(") GROUP BY d.eye"),
                      lSuperseded.values},
                     aError))
        return false;
    // Any eye other than right counts in the left slot.
    while (aQuery.next())
        aReplaced[aQuery.value(0).toInt() == EyeRight ? 1 : 0] += aQuery.value(1).toInt();
    // The DELETE reuses the same FROM and WHERE that were counted, and result_data rows go with it
    // through the schema's ON DELETE CASCADE.
    return mModel.exec(aQuery, {QStringLiteral("DELETE") + lSuperseded.sql, lSuperseded.values}, aError);
}

void ResultSaveState::untold(const SessionMark &aSession)
{
    mUntold = true;
    // Without a pid an earlier mark stays in place, while mUntold is set either way.
    if (aSession.pid > 0)
        mUntoldSession = aSession;
}

void ResultSaveState::stored()
{
    clear();
}

void ResultSaveState::forget()
{
    if (!mUntold) {
        clear();
        return;
    }
    QStringList lKeys = mSuperseded;
    if (!mKey.isEmpty())
        lKeys << mKey;
    const Statement lLookUp{QStringLiteral("SELECT count(*) FROM results WHERE save_key = ANY (?::uuid[])"),
                            {QLatin1Char('{') + lKeys.join(QLatin1Char(',')) + QLatin1Char('}')}};
    DbRows lRows;
    // Its session ends first: until then a commit on its way could still store it.
    const int lAsked = mUntoldSession.pid > 0 ? mModel.settleLostWrite(mUntoldSession, lLookUp, lRows)
                                              : mModel.select(lLookUp, lRows);
    // Cleared before the answer is judged, so a failed look-up still lets the result go.
    clear();
    // Anything but one row holding a count, such as a server that cannot be asked, leaves the
    // outcome NotKnown.
    if (lAsked != 0 || lRows.size() != 1 || lRows[0].empty()) {
        Logging::log(Model::logPerComponent().error,
                     "Model: a result let go had a save of unknown outcome, which still cannot be looked up");
        mOutcome = Model::EarlierSave::NotKnown;
        return;
    }
    if (lRows[0][0] == "0")
        return;
    Logging::log(Model::logPerComponent().info, "Model: a result let go had been stored by a save of unknown outcome");
    mOutcome = Model::EarlierSave::Stored;
    // Its commit's events were never sent: lists that show results and test counts reload now.
    for (int lHint : {DatabaseChangeEvent::ResultsChanged, DatabaseChangeEvent::PatientEdited,
                      DatabaseChangeEvent::AuditChanged})
        mModel.notifyDatabaseChange(lHint);
}

Model::EarlierSave ResultSaveState::takeOutcome()
{
    const Model::EarlierSave lOutcome = mOutcome;
    mOutcome = Model::EarlierSave::NothingToTell;
    return lOutcome;
}

void ResultSaveState::clear()
{
    // mOutcome is not reset here, so forget()'s finding outlives its own clear() until takeOutcome
    // reads it.
    mKey.clear();
    mContent.clear();
    mSuperseded.clear();
    mUntoldSession = SessionMark();
    mUntold = false;
}

} // namespace Veskar
