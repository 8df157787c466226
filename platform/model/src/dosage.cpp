/*
 * Two dosages are equal only when all seven listed fields match, including the id and the entry
 * date and time.
 */
#include "model/dosage.h"

namespace Veskar {

bool Dosage::operator==(const Dosage &aOther) const
{
    return mPId == aOther.mPId && mPatientId == aOther.mPatientId && mDescription == aOther.mDescription
        && mDosage == aOther.mDosage && mTimesPerDay == aOther.mTimesPerDay && mDateEntry == aOther.mDateEntry
        && mTimeEntry == aOther.mTimeEntry;
}

} // namespace Veskar
