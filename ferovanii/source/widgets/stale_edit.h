#pragma once

#include "model/address.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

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

// One field of the address of a record that holds one (a practice, a patient).
template <class Record, void (Veskar::Address::*Set)(std::string), const std::string &(Veskar::Address::*Get)() const>
void copyAddressField(const Record &aFrom, Record &aTo)
{
    Veskar::Address lAddress = aTo.address();
    (lAddress.*Set)((aFrom.address().*Get)());
    aTo.setAddress(lAddress);
}

// aFields and every field of the record's address, each on its own.
template <class Record>
std::vector<Field<Record>> withAddressFields(std::vector<Field<Record>> aFields)
{
    using A = Veskar::Address;
    aFields.insert(aFields.end(), {
        &copyAddressField<Record, &A::setAddressLine1, &A::addressLine1>,
        &copyAddressField<Record, &A::setAddressLine2, &A::addressLine2>,
        &copyAddressField<Record, &A::setCity, &A::city>,
        &copyAddressField<Record, &A::setProvince, &A::province>,
        &copyAddressField<Record, &A::setZip, &A::zip>,
        &copyAddressField<Record, &A::setCountry, &A::country>,
        &copyAddressField<Record, &A::setTelephone, &A::telephone>,
        &copyAddressField<Record, &A::setMobile, &A::mobile>,
        &copyAddressField<Record, &A::setFax, &A::fax>,
        &copyAddressField<Record, &A::setEmail, &A::email>,
        &copyAddressField<Record, &A::setWebsite, &A::website>,
    });
    return aFields;
}

// Reads the record as stored now with aLoad (which fills the record it is given and returns
// the model's code) into aRead. With aKeepChanges, aEdited becomes that record with every
// field in which aEdited differed from the old aRead (a field of aFields) set as aEdited had
// it; otherwise aEdited becomes the stored record. aLoad's code; on a failure nothing changes.
template <class Record>
int reload(Record &aRead, Record &aEdited, bool aKeepChanges, const std::function<int(Record &)> &aLoad,
           const std::vector<Field<Record>> &aFields)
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
