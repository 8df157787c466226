/*
 * Per-eye patient fields (intraocular lens, eye age, test count) are kept in two-element arrays
 * indexed through index(aEye), and each accessor reads or writes one slot. clear resets every
 * field to a default-constructed Patient. Equality compares the stored fields one by one but
 * leaves out the test counts.
 */
#include "model/patient.h"

namespace Veskar {

bool Patient::isIntraOcularLensFitted(Eye aEye) const
{
    return mIntraOcularLens[index(aEye)];
}

void Patient::setIntraOcularLensFitted(Eye aEye, bool aFitted)
{
    mIntraOcularLens[index(aEye)] = aFitted;
}

uint16_t Patient::eyeAge(Eye aEye) const
{
    return mEyeAge[index(aEye)];
}

void Patient::setEyeAge(Eye aEye, uint16_t aAge)
{
    mEyeAge[index(aEye)] = aAge;
}

int Patient::numberOfTests(Eye aEye) const
{
    return mNumberOfTests[index(aEye)];
}

void Patient::setNumberOfTests(Eye aEye, int aCount)
{
    mNumberOfTests[index(aEye)] = aCount;
}

// Assigning a fresh Patient resets every field, the per-eye arrays included, to what the default
// constructor gives.
void Patient::clear()
{
    *this = Patient();
}

bool Patient::operator==(const Patient &aOther) const
{
    // Both slots of the lens and eye-age arrays are compared, but mNumberOfTests is not, so
    // patients that differ only in test counts compare equal.
    return mPId == aOther.mPId && mName == aOther.mName && mSex == aOther.mSex && mDateBirth == aOther.mDateBirth
        && mAddress == aOther.mAddress && mMedicalReference == aOther.mMedicalReference && mNotes == aOther.mNotes
        && mIntraOcularLens[0] == aOther.mIntraOcularLens[0] && mIntraOcularLens[1] == aOther.mIntraOcularLens[1]
        && mEyeAge[0] == aOther.mEyeAge[0] && mEyeAge[1] == aOther.mEyeAge[1] && mDiabetes == aOther.mDiabetes
        && mWeight == aOther.mWeight && mHeight == aOther.mHeight && mFagsPerDay == aOther.mFagsPerDay
        && mAlcoholPerWeek == aOther.mAlcoholPerWeek && mVegetablePortionsPerDay == aOther.mVegetablePortionsPerDay
        && mAMDFamilyHistory == aOther.mAMDFamilyHistory && mEyeColour == aOther.mEyeColour;
}

} // namespace Veskar
