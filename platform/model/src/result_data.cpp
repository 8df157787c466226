/*
 * Holds one eye's test data, centre and peripheral, with three MP values kept as value-and-flag
 * pairs indexed by MPValueSource. Reads by index or source that fall outside the range return a
 * default Point or 0.0 rather than failing. reset clears one side together with the MP values that
 * need both, and operator== compares every field but mDirty.
 */
#include "model/result_data.h"

namespace Veskar {

namespace {
int sourceIndex(MPValueSource aSource)
{
    // The enumerator's own value is the slot number; any other source gives -1, which every caller
    // here treats as no slot.
    return aSource >= MPValueEstimated && aSource <= MPValueGraphAdjusted ? static_cast<int>(aSource) : -1;
}
} // namespace

Point ResultData::centreSmoothPoint(unsigned long aIndex) const
{
    return aIndex < mCentreSmoothPoints.size() ? mCentreSmoothPoints[aIndex] : Point();
}

Point ResultData::peripheralSmoothPoint(unsigned long aIndex) const
{
    return aIndex < mPeripheralSmoothPoints.size() ? mPeripheralSmoothPoints[aIndex] : Point();
}

double ResultData::mpValue(MPValueSource aSource) const
{
    const int lIndex = sourceIndex(aSource);
    return lIndex < 0 ? 0.0 : mMpValue[lIndex];
}

bool ResultData::hasMpValue(MPValueSource aSource) const
{
    const int lIndex = sourceIndex(aSource);
    return lIndex >= 0 && mHasMpValue[lIndex];
}

void ResultData::setMpValue(MPValueSource aSource, double aValue)
{
    const int lIndex = sourceIndex(aSource);
    if (lIndex < 0)
        return;
    mMpValue[lIndex] = aValue;
    // Presence lives in the flag, so 0.0 can be stored as a real value.
    mHasMpValue[lIndex] = true;
}

void ResultData::clearMpValue(MPValueSource aSource)
{
    const int lIndex = sourceIndex(aSource);
    if (lIndex < 0)
        return;
    // Zeroing the value as well keeps two cleared slots equal under operator==.
    mMpValue[lIndex] = 0.0;
    mHasMpValue[lIndex] = false;
}

void ResultData::reset(bool aCentral)
{
    if (aCentral) {
        mCentreFlickerPoints.clear();
        mCentreRawPoints.clear();
        mCentreSmoothPoints.clear();
        mMinimumCentrePoint = Point();
        mCentreGraphBlueIntensity = 0.0;
        mCentreFlickerAdjustment = 0.0;
        mCentreConfidence = ConfidenceNotMeasured;
        mInvalidCentrePoints = false;
        // Only the centre reset drops the estimated MP value, and mGrade returns to 3, the default
        // of the database's grade column.
        clearMpValue(MPValueEstimated);
        mGrade = 3;
    } else {
        mPeripheralFlickerPoints.clear();
        mPeripheralRawPoints.clear();
        mPeripheralSmoothPoints.clear();
        mMinimumPeripheralPoint = Point();
        mPeripheralGraphBlueIntensity = 0.0;
        mPeripheralFlickerAdjustment = 0.0;
        mPeripheralConfidence = ConfidenceNotMeasured;
    }
    // Both of these need the two series.
    clearMpValue(MPValueAbsolute);
    clearMpValue(MPValueGraphAdjusted);
    // Resetting also undoes setInvalidData.
    mValid = true;
    // Dirty only if the other side still holds a result: resetting the centre when
    // containsPeripheralResult() is false leaves mDirty false.
    mDirty = containsCentralResult() || containsPeripheralResult();
}

void ResultData::clear()
{
    *this = ResultData();
}

bool ResultData::operator==(const ResultData &aOther) const
{
    for (int i = 0; i < 3; ++i)
        if (mHasMpValue[i] != aOther.mHasMpValue[i] || mMpValue[i] != aOther.mMpValue[i])
            return false;
    // mDirty is left out, so equal content compares equal whether or not either side awaits
    // saving.
    return mCentreFlickerPoints == aOther.mCentreFlickerPoints
        && mPeripheralFlickerPoints == aOther.mPeripheralFlickerPoints && mCentreRawPoints == aOther.mCentreRawPoints
        && mPeripheralRawPoints == aOther.mPeripheralRawPoints && mCentreSmoothPoints == aOther.mCentreSmoothPoints
        && mPeripheralSmoothPoints == aOther.mPeripheralSmoothPoints
        && mMinimumCentrePoint == aOther.mMinimumCentrePoint
        && mMinimumPeripheralPoint == aOther.mMinimumPeripheralPoint
        && mCentreGraphBlueIntensity == aOther.mCentreGraphBlueIntensity
        && mPeripheralGraphBlueIntensity == aOther.mPeripheralGraphBlueIntensity
        && mCentreFlickerAdjustment == aOther.mCentreFlickerAdjustment
        && mPeripheralFlickerAdjustment == aOther.mPeripheralFlickerAdjustment
        && mCentreConfidence == aOther.mCentreConfidence && mPeripheralConfidence == aOther.mPeripheralConfidence
        && mGrade == aOther.mGrade && mInvalidCentrePoints == aOther.mInvalidCentrePoints && mValid == aOther.mValid;
}

} // namespace Veskar
