#pragma once

#include "model/model_types.h"
#include "tessel/point.h"

#include <cstdint>
#include <vector>

namespace Veskar {

// The measured and derived data of one eye in one result: the flicker threshold points, the
// raw points of the main test, the smoothed points, the minima and the values computed from
// them. Centre and peripheral (detailed mode) are kept apart.
class ResultData
{
public:
    ResultData() = default;

    int64_t pId() const { return mPId; }
    void setPId(int64_t aId) { mPId = aId; }

    bool containsCentralResult() const { return !mCentreRawPoints.empty(); }
    bool containsPeripheralResult() const { return !mPeripheralRawPoints.empty(); }
    // aCentral: the central test, else the peripheral one.
    bool containsResult(bool aCentral) const { return aCentral ? containsCentralResult() : containsPeripheralResult(); }
    bool isDirty() const { return mDirty; }
    void setDirty(bool aDirty) { mDirty = aDirty; }
    // False once the data has been marked unusable (Result::setInvalidData).
    bool isValid() const { return mValid; }
    void setValid(bool aValid) { mValid = aValid; }
    // True when the central points could not be evaluated.
    bool invalidCentrePoints() const { return mInvalidCentrePoints; }
    void setInvalidCentrePoints(bool aInvalid) { mInvalidCentrePoints = aInvalid; }

    const std::vector<Point> &centreFlickerPoints() const { return mCentreFlickerPoints; }
    const std::vector<Point> &peripheralFlickerPoints() const { return mPeripheralFlickerPoints; }
    const std::vector<Point> &centreRawPoints() const { return mCentreRawPoints; }
    const std::vector<Point> &peripheralRawPoints() const { return mPeripheralRawPoints; }
    const std::vector<Point> &centreSmoothPoints() const { return mCentreSmoothPoints; }
    const std::vector<Point> &peripheralSmoothPoints() const { return mPeripheralSmoothPoints; }
    std::vector<Point> &centreFlickerPoints() { return mCentreFlickerPoints; }
    std::vector<Point> &peripheralFlickerPoints() { return mPeripheralFlickerPoints; }
    std::vector<Point> &centreRawPoints() { return mCentreRawPoints; }
    std::vector<Point> &peripheralRawPoints() { return mPeripheralRawPoints; }
    std::vector<Point> &centreSmoothPoints() { return mCentreSmoothPoints; }
    std::vector<Point> &peripheralSmoothPoints() { return mPeripheralSmoothPoints; }

    unsigned long numberCentreSmoothPoints() const { return mCentreSmoothPoints.size(); }
    unsigned long numberPeripheralSmoothPoints() const { return mPeripheralSmoothPoints.size(); }
    // The point at that index, or Point() when there is none.
    Point centreSmoothPoint(unsigned long aIndex) const;
    Point peripheralSmoothPoint(unsigned long aIndex) const;

    // Minima of the fitted curves (blue intensity, frequency); Point() when not computed.
    const Point &minimumCentrePoint() const { return mMinimumCentrePoint; }
    void setMinimumCentrePoint(const Point &aPoint) { mMinimumCentrePoint = aPoint; }
    const Point &minimumPeripheralPoint() const { return mMinimumPeripheralPoint; }
    void setMinimumPeripheralPoint(const Point &aPoint) { mMinimumPeripheralPoint = aPoint; }
    // The flicker sensitivity found in the flicker phase, in Hz.
    double centreFlickerAdjustment() const { return mCentreFlickerAdjustment; }
    void setCentreFlickerAdjustment(double aHz) { mCentreFlickerAdjustment = aHz; }
    double peripheralFlickerAdjustment() const { return mPeripheralFlickerAdjustment; }
    void setPeripheralFlickerAdjustment(double aHz) { mPeripheralFlickerAdjustment = aHz; }

    // MP values by source; hasMpValue is false where none was computed.
    double mpValue(MPValueSource aSource) const;
    bool hasMpValue(MPValueSource aSource) const;
    void setMpValue(MPValueSource aSource, double aValue);
    void clearMpValue(MPValueSource aSource);

    // Blue intensity of the minimum the operator picked on this eye's fitted curve (graph
    // adjustment); 0 when none was picked. Each eye keeps its own: a pick on one eye's curve
    // says nothing about the other's.
    double centreGraphEstimatedBlueIntensity() const { return mCentreGraphBlueIntensity; }
    void setCentreGraphEstimatedBlueIntensity(double aValue) { mCentreGraphBlueIntensity = aValue; }
    double peripheralGraphEstimatedBlueIntensity() const { return mPeripheralGraphBlueIntensity; }
    void setPeripheralGraphEstimatedBlueIntensity(double aValue) { mPeripheralGraphBlueIntensity = aValue; }

    ConfidenceLevel centreConfidenceLevel() const { return mCentreConfidence; }
    void setCentreConfidenceLevel(ConfidenceLevel aLevel) { mCentreConfidence = aLevel; }
    ConfidenceLevel peripheralConfidenceLevel() const { return mPeripheralConfidence; }
    void setPeripheralConfidenceLevel(ConfidenceLevel aLevel) { mPeripheralConfidence = aLevel; }
    // 0 low, 1 medium, 2 high, 3 not available.
    int gradedMacularPigment() const { return mGrade; }
    void setGradedMacularPigment(int aGrade) { mGrade = aGrade; }

    // Empties the central (aCentral) or the peripheral part with the values derived from it,
    // the pick on that side's curve included.
    void reset(bool aCentral);
    // Empties everything.
    void clear();

    bool operator==(const ResultData &aOther) const;
    bool operator!=(const ResultData &aOther) const { return !(*this == aOther); }

private:
    int64_t mPId = -1;
    bool mDirty = false;
    bool mValid = true;
    bool mInvalidCentrePoints = false;
    std::vector<Point> mCentreFlickerPoints;
    std::vector<Point> mPeripheralFlickerPoints;
    std::vector<Point> mCentreRawPoints;
    std::vector<Point> mPeripheralRawPoints;
    std::vector<Point> mCentreSmoothPoints;
    std::vector<Point> mPeripheralSmoothPoints;
    Point mMinimumCentrePoint;
    Point mMinimumPeripheralPoint;
    double mCentreFlickerAdjustment = 0.0;
    double mPeripheralFlickerAdjustment = 0.0;
    double mCentreGraphBlueIntensity = 0.0;
    double mPeripheralGraphBlueIntensity = 0.0;
    double mMpValue[3] = {0.0, 0.0, 0.0};
    bool mHasMpValue[3] = {false, false, false};
    ConfidenceLevel mCentreConfidence = ConfidenceNotMeasured;
    ConfidenceLevel mPeripheralConfidence = ConfidenceNotMeasured;
    int mGrade = 3;
};

} // namespace Veskar
