#pragma once

#include <QString>

#include <cstddef>
#include <functional>

class QWidget;

// A save refused because another desk changed (or first entered) the record after this desk
// read it. The user reloads the record as stored now, or keeps their changes; either way the
// screen goes on from the stored record, so that its next save goes over that version: kept
// changes are the fields the user changed, put back on it for the user to review and save.
namespace StaleEdit {

// Asks with a warning box whose buttons read aReload (the default) and aKeep (Escape).
// True: reload.
bool askReload(QWidget *aParent, const QString &aTitle, const QString &aText, const QString &aReload,
               const QString &aKeep);

// Copies one field of a record from aFrom to aTo.
template <class Record>
using Field = void (*)(const Record &aFrom, Record &aTo);

// Reads the record as stored now with aLoad (which fills the record it is given and returns
// the model's code) into aRead. With aKeepChanges, aEdited becomes that record with every
// field in which aEdited differed from the old aRead (a field of aFields) set as aEdited had
// it; otherwise aEdited becomes the stored record. aLoad's code; on a failure nothing changes.
template <class Record, std::size_t N>
int reload(Record &aRead, Record &aEdited, bool aKeepChanges, const std::function<int(Record &)> &aLoad,
           const Field<Record> (&aFields)[N])
{
    Record lCurrent = aRead;
    if (const int lResult = aLoad(lCurrent))
        return lResult;
    Record lNext = lCurrent;
    if (aKeepChanges) {
        for (const Field<Record> lCopy : aFields) {
            Record lProbe = aRead;
            lCopy(aEdited, lProbe);
            if (!(lProbe == aRead))
                lCopy(aEdited, lNext);
        }
    }
    aRead = lCurrent;
    aEdited = lNext;
    return 0;
}

} // namespace StaleEdit
