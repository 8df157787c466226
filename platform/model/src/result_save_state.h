#pragma once

#include "model/model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSqlQuery;

namespace Veskar {

class ModelPrivate;
struct Statement;

// The server session a write ran on, read inside its transaction, so that the session can be
// ended after its connection broke (ModelPrivate::markSession, settleLostWrite).
struct SessionMark
{
    qlonglong pid = 0;
    QString start;
};

// What the saves of the current result have sent, so that none of them stores a test twice
// and none is stored without the user being told:
// - the key the result is stored under, made at its first save, and what was sent under it:
//   a save sent again after a lost answer finds the result stored rather than storing it
//   twice, while a result changed since gets a key of its own, so that the change is stored;
// - the keys of earlier sends, changed since, that may have been stored: the save that stores
//   the result as it is now removes what they stored;
// - the session of a send whose outcome could not be told (9), which may still commit.
// Used on the thread that owns the current result.
class ResultSaveState
{
public:
    explicit ResultSaveState(ModelPrivate &aModel);

    // Before a save: ends the session of a send whose outcome could not be told, so that it can
    // neither commit after this save looked nor hold it up. 0, or Unconfirmed when the server
    // cannot be asked.
    int endUntoldSession();
    // Takes aContent as what this save sends. True when the same was sent before under the
    // current key (so it may be stored); otherwise the result gets a new key, in place of the
    // old one, and false.
    bool send(const QByteArray &aContent);
    // The look-up of what is stored under the current key: result id, operator id, and eye and
    // data id of each eye (one row each, the eye empty without data).
    Statement storedLookUp() const;
    // Whether this save replaces what earlier sends may have stored.
    bool replaces() const { return !mSuperseded.isEmpty(); }
    // Inside the save's transaction: removes what the earlier sends stored for the patient;
    // aReplaced gets the tests it counted, left and right. False with aError on failure.
    bool removeSuperseded(QSqlQuery &aQuery, qint64 aPatientId, int aReplaced[2], QString &aError);
    // The save's outcome could not be told; aSession, when it has a pid, may still commit.
    void untold(const SessionMark &aSession = SessionMark());
    // The result was stored: whatever is tested and saved from here on is a result of its own.
    void stored();
    // The result is let go unsaved. When a send of it had an outcome that could not be told,
    // ends that send's session and looks up whether any send was stored after all, for
    // takeOutcome(); the change is announced when one was.
    void forget();
    // What forget() found, once; NothingToTell afterwards.
    Model::EarlierSave takeOutcome();

    const QString &key() const { return mKey; }

private:
    void clear();

    ModelPrivate &mModel;
    QString mKey;
    QByteArray mContent;
    QStringList mSuperseded;
    SessionMark mUntoldSession;
    // A send may have been stored without the user being told so (a save gave 9 since the
    // result was last stored).
    bool mUntold = false;
    Model::EarlierSave mOutcome = Model::EarlierSave::NothingToTell;
};

} // namespace Veskar
