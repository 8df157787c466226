#pragma once

#include "calculation_export.h"
#include "i_calculation.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Veskar {

class CentrePoints;
class MacularPoints;
class PeripheralPoints;

// MP values, grade, confidence levels and test status of one eye, computed afresh on every
// call from the two series built by setup.
class CALCULATION_EXPORT Calculation : public ICalculation
{
public:
    // Thresholds of the rules, published for callers. The rules themselves use literals of
    // the same values (the central MP floor of the rules is 0.001, not mCentreMpVLow).
    static const int mCentreHighMpMinPoints;
    static const double mCentreHighMpMinIntensity;
    static const double mAgeDifferenceLow;
    static const double mAgeDifferenceHigh;
    static const double mCentreMpVLow;
    static const double mCentreMpDifference;
    static const double mPeripheralMpLow;
    static const double mCentreMpLow;
    static const double mPeripheralMpHigh;
    static const double mCentreMpHigh;
    static const double mPeripheralMaxMinRetest;
    static const double mCentreMaxMinRetest;
    static const double mPeripheralMaxMinPoor;
    static const double mCentreMaxMinPoor;
    static const double mPeripheralMaxMinFair;
    static const double mCentreMaxMinFair;
    static const double mPeripheralDataPoint;
    static const double mCentreDataPoint;
    static const double mPeripheralMpVHigh;
    static const double mCentreMpVHigh;
    static const double mPeripheralMinHigh;
    static const double mCentreMinHigh;
    static const double mPeripheralMaxHighFlicker;
    static const double mCentreMaxHighFlicker;
    static const double mPeripheralAverage;
    static const double mCentreAverage;
    static const double mPeripheralAverage5;
    static const double mCentreAverage5;
    static const double mPeripheralR2Retest;
    static const double mCentreR2Retest;
    static const double mPeripheralR2Poor;
    static const double mCentreR2Poor;
    static const double mPeripheralR2Fair;
    static const double mCentreR2Fair;
    static const double mUpperMPValueLimit;
    static const double mLowerMPValueLimit;

    Calculation();
    ~Calculation() override;
    Calculation(const Calculation &) = delete;
    Calculation &operator=(const Calculation &) = delete;

    // A second call replaces the series of the first.
    void setup(const std::vector<Point> &aCentrePoints, const std::vector<Point> &aPeripheralPoints,
               double aReferenceMp, std::uint16_t aEyeAge) override;
    int minimumCentrePoint(Point &aPoint) const override;
    int minimumPeripheralPoint(Point &aPoint) const override;
    // The series' smoothed points without the last one; the vector is left alone when the
    // calculation was never set up.
    int smoothedCentrePoints(std::vector<Point> &aPoints) const override;
    int smoothedPeripheralPoints(std::vector<Point> &aPoints) const override;
    // Always 0; the grade is GradeNotAvailable when no MP value can be computed.
    int gradedMacularPigment(GradedMacularPigment &aGrade) const override;
    int centreConfidenceLevel(ConfidenceLevel &aLevel) const override;
    int peripheralConfidenceLevel(ConfidenceLevel &aLevel) const override;
    // Always 0. A calculation that was never set up has no usable centre curve and gets
    // TestStatusReferenceOrCentreCurve.
    int centreStatusLevel(TestStatus &aStatus) const override;
    int peripheralStatusLevel(TestStatus &aStatus) const override;
    int estimatedMpValue(double &aMp) const override;
    int cubicFitEstimatedMpValue(double &aMp) const override;
    int graphEstimatedMpValue(const Point &aCentrePoint, const Point &aPeripheralPoint, double &aMp) const override;
    int absoluteMpValue(double &aMp) const override;
    int cubicFitAbsoluteMpValue(double &aMp) const override;
    double calculatedCentreFrequency(double aBlueIntensity) const override;
    double calculatedPeripheralFrequency(double aBlueIntensity) const override;

    std::uint16_t eyeAge() const;
    // Expected minimum blue intensity of the peripheral test for the eye's age.
    double ageEstimate() const;
    // The age that the fitted peripheral minimum implies; 0 when it cannot be computed.
    double peripheralAgeEstimate() const;
    // Lowest frequency (rounded to 0.001) of the points, the intensity there (the mean of the
    // first and the last tied point) and the first and last index of the tie. 4 for no points.
    int minimumFromPoints(const std::vector<Point> &aPoints, double &aMinimumFrequency, double &aIntensity,
                          int &aFirstIndex, int &aLastIndex) const;
    // The series' fitted minimum when the chosen point lies within 0.3 of the smoothed
    // minimum's frequency, else the chosen point.
    Point minimumPoint(const Point &aChosenPoint, const MacularPoints *aSeries) const;
    // Linear interpolation between the smoothed points; 0 outside them (below the first or at
    // and above the last intensity) and for a missing or invalid series.
    double calculatedFrequency(const MacularPoints *aSeries, double aBlueIntensity) const;
    bool centreExists() const;
    bool peripheralExists() const;
    // aValue to aDigits significant digits, halves away from zero. 0 and values that are not
    // finite come back unchanged.
    double setPrecision(double aValue, int aDigits) const;

    int peripheralConfidenceStatus(int (&aReject)[7], int (&aStatus)[9], ConfidenceLevel &aLevel) const;
    int centreConfidenceStatus(int (&aFair)[2], int (&aPoor)[5], int (&aReject)[8], int (&aStatus)[6],
                               ConfidenceLevel &aLevel) const;

private:
    std::unique_ptr<CentrePoints> mCentrePoints;
    std::unique_ptr<PeripheralPoints> mPeripheralPoints;
    double referenceMp = 0.0;
    std::uint16_t mEyeAge = 0;
};

} // namespace Veskar
