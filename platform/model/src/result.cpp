/*
 * Gives a result's two per-eye data sets, kept in mData and reached through index(), so that an
 * eye other than left or right reads a neutral value (null, -1, ConfidenceNotMeasured, 0.0 or
 * false) and changes nothing. A result counts as dirty when its note or either eye's data is, and
 * setClean clears all three flags together.
 */
#include "model/result.h"

namespace Veskar {

namespace {
bool isEye(Eye aEye)
{
    return aEye == EyeLeft || aEye == EyeRight;
}
} // namespace

ResultData *Result::getResultData(Eye aEye)
{
    return isEye(aEye) ? &mData[index(aEye)] : nullptr;
}

const ResultData *Result::getResultData(Eye aEye) const
{
    return isEye(aEye) ? &mData[index(aEye)] : nullptr;
}

int64_t Result::resultDataPId(Eye aEye) const
{
    return isEye(aEye) ? mData[index(aEye)].pId() : -1;
}

bool Result::isDirty() const
{
    // Both slots are read directly, without index(): dirtiness covers the two eyes whatever their
    // order.
    return mNoteDirty || mData[0].isDirty() || mData[1].isDirty();
}

bool Result::containsResult(bool aCentral) const
{
    return mData[0].containsResult(aCentral) || mData[1].containsResult(aCentral);
}

bool Result::containsResult(Eye aEye, bool aCentral) const
{
    return isEye(aEye) && mData[index(aEye)].containsResult(aCentral);
}

ConfidenceLevel Result::centreConfidenceLevel(Eye aEye) const
{
    return isEye(aEye) ? mData[index(aEye)].centreConfidenceLevel() : ConfidenceNotMeasured;
}

ConfidenceLevel Result::peripheralConfidenceLevel(Eye aEye) const
{
    return isEye(aEye) ? mData[index(aEye)].peripheralConfidenceLevel() : ConfidenceNotMeasured;
}

double Result::centreGraphEstimatedBlueIntensity(Eye aEye) const
{
    return isEye(aEye) ? mData[index(aEye)].centreGraphEstimatedBlueIntensity() : 0.0;
}

double Result::peripheralGraphEstimatedBlueIntensity(Eye aEye) const
{
    return isEye(aEye) ? mData[index(aEye)].peripheralGraphEstimatedBlueIntensity() : 0.0;
}

void Result::resetEyeResult(bool aCentral, Eye aEye)
{
    if (isEye(aEye))
        mData[index(aEye)].reset(aCentral);
}

void Result::setInvalidData(Eye aEye)
{
    if (isEye(aEye))
        mData[index(aEye)].setValid(false);
}

void Result::setNote(const std::string &aNote)
{
    // An unchanged note leaves the dirty flag alone, so setting the same text again after setClean
    // keeps the result clean.
    if (aNote == mNote)
        return;
    mNote = aNote;
    // A stored result is never saved again, so only the current one can become dirty here.
    if (mPId == -1)
        mNoteDirty = true;
}

void Result::clear()
{
    // The reset empties the note and both eyes but keeps mPatientId, so the cleared result stays
    // bound to the same patient.
    const FerovanPid lPatient = mPatientId;
    *this = Result();
    mPatientId = lPatient;
}

void Result::setClean()
{
    mNoteDirty = false;
    mData[0].setDirty(false);
    mData[1].setDirty(false);
}

} // namespace Veskar
