#pragma once

#include "model_private.h"

#include <QMutex>
#include <QString>
#include <QVariantList>

#include <map>
#include <string>

namespace Veskar {

// The adds and edits of patients. A write whose connection broke during its commit is looked
// up on a new session, as a result's save is: the add by the key it was sent under
// (Patient::addKey), the edit by the row version its UPDATE drew. 0 when it was stored, 2 when
// it was not, 9 when that cannot be told yet. A write of that last kind is kept here until it
// is sent again: the send again first ends its session, so that it can no longer commit
// unseen, and finds what it stored. So a stored add is never added twice, and a stored edit is
// never refused as a change made at another desk. Any thread may write; the kept writes are
// shared under a lock.
class PatientWrites
{
public:
    explicit PatientWrites(ModelPrivate &aModel);

    int add(Patient &aPatient, const std::string &aAuthor);
    int edit(Patient &aPatient, const std::string &aAuthor);

private:
    // A write whose outcome could not be told.
    struct Untold
    {
        // Its session, while it may still be open; none once ended.
        ModelPrivate::SessionMark session;
        // An edit's: the version it was sent over.
        qint64 fromVersion = 0;
        // The version the row has if the write was stored; 0 when the answer to its statement
        // never came, and with it no commit was sent.
        qint64 writtenVersion = 0;
        // The values an edit of the patient stores, as that write sent them.
        QVariantList values;
    };

    int addNew(Patient &aPatient, const std::string &aAuthor);
    // The add sent again whose earlier send is aEarlier.
    int addAgain(Patient &aPatient, const std::string &aAuthor, Untold aEarlier);
    // Stores aValues over the patient's row of version aFrom.
    int editOver(Patient &aPatient, const std::string &aAuthor, qint64 aFrom, const QVariantList &aValues);
    // The patient as an earlier edit stored it, at aWritten, now at aFound: the same when
    // nothing changed since; otherwise aValues go over what that edit stored (8 when another
    // desk changed it since).
    int goOnFromStored(Patient &aPatient, const std::string &aAuthor, qint64 aWritten, qint64 aFound,
                       const QVariantList &aSentValues, const QVariantList &aValues);
    // Ends the earlier write's session, when it has one still to end, then runs aLookUp.
    int lookUp(const Untold &aEarlier, const Statement &aLookUp, DbRows &aRows);
    // Change events of a write whose commit was not announced when it happened.
    void announce(int aHint);

    template <class Key>
    bool take(std::map<Key, Untold> &aWrites, const Key &aKey, Untold &aUntold);
    template <class Key>
    void keep(std::map<Key, Untold> &aWrites, const Key &aKey, Untold aUntold);

    ModelPrivate &d;
    QMutex mMutex;
    // By add key, and by patient.
    std::map<QString, Untold> mAdds;
    std::map<qint64, Untold> mEdits;
};

} // namespace Veskar
