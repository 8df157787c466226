/*
 * Runs the macular pigment calculations for one test result and stores their outputs back into it.
 * Each entry point builds a fresh calculation through calculationFor, from the result's centre and
 * peripheral raw points and the eye's age, and copies what it reports into ResultData.
 * computeSmoothedPoints refreshes one side's smoothed curve only. computeEyeValues resets every
 * derived value and then recomputes it. computeGraphMpValue evaluates two chosen points without
 * changing the result.
 */
#include "mp_test_sequence.h"

#include <calculation_factory.h>

#include <memory>

namespace Veskar {

namespace {

std::unique_ptr<ICalculation> calculationFor(const ResultData &aData, int aEyeAge, double aReferenceMp = 0.0)
{
    // The unique_ptr takes ownership of the factory's object, so it is freed when each entry point
    // returns.
    return std::unique_ptr<ICalculation>(CalculationFactory::pelloriCalculation(
        aData.centreRawPoints(), aData.peripheralRawPoints(), aReferenceMp, static_cast<std::uint16_t>(aEyeAge)));
}

} // namespace

void computeSmoothedPoints(ResultData &aData, bool aCentral, int aEyeAge)
{
    // The curve is cleared before the early return, so a side with fewer than two raw points ends
    // with no smoothed points rather than stale ones.
    std::vector<Point> &lSmooth = aCentral ? aData.centreSmoothPoints() : aData.peripheralSmoothPoints();
    lSmooth.clear();
    // A single raw point cannot be set up as a series.
    if ((aCentral ? aData.centreRawPoints() : aData.peripheralRawPoints()).size() < 2)
        return;
    // No reference value is passed, so the calculation gets the default of 0.0.
    const std::unique_ptr<ICalculation> lCalculation = calculationFor(aData, aEyeAge);
    if (aCentral)
        lCalculation->smoothedCentrePoints(lSmooth);
    else
        lCalculation->smoothedPeripheralPoints(lSmooth);
}

void computeEyeValues(ResultData &aData, int aEyeAge, double aReferenceMp)
{
    const std::unique_ptr<ICalculation> lCalculation = calculationFor(aData, aEyeAge, aReferenceMp);
    // Every derived value is reset first. An absent side, or a query that does not return 0, then
    // leaves the cleared default rather than a value from an earlier run.
    aData.centreSmoothPoints().clear();
    aData.peripheralSmoothPoints().clear();
    aData.setMinimumCentrePoint(Point());
    aData.setMinimumPeripheralPoint(Point());
    for (MPValueSource lSource : {MPValueEstimated, MPValueAbsolute, MPValueGraphAdjusted})
        aData.clearMpValue(lSource);
    aData.setCentreConfidenceLevel(ConfidenceNotMeasured);
    aData.setPeripheralConfidenceLevel(ConfidenceNotMeasured);
    aData.setInvalidCentrePoints(false);

    double lValue = 0.0;
    Point lPoint;
    ConfidenceLevel lLevel = ConfidenceNotMeasured;
    if (aData.containsCentralResult()) {
        lCalculation->smoothedCentrePoints(aData.centreSmoothPoints());
        // A non-zero return marks the centre points invalid, but lPoint is stored whether or not
        // the call succeeded.
        const bool lCentreUsable = lCalculation->minimumCentrePoint(lPoint) == 0;
        aData.setInvalidCentrePoints(!lCentreUsable);
        aData.setMinimumCentrePoint(lPoint);
        if (lCalculation->estimatedMpValue(lValue) == 0)
            aData.setMpValue(MPValueEstimated, lValue);
        if (lCalculation->centreConfidenceLevel(lLevel) == 0)
            aData.setCentreConfidenceLevel(lLevel);
    }
    if (aData.containsPeripheralResult()) {
        lCalculation->smoothedPeripheralPoints(aData.peripheralSmoothPoints());
        // Unlike the centre, the peripheral minimum is stored only when the call returns 0.
        if (lCalculation->minimumPeripheralPoint(lPoint) == 0)
            aData.setMinimumPeripheralPoint(lPoint);
        if (lCalculation->peripheralConfidenceLevel(lLevel) == 0)
            aData.setPeripheralConfidenceLevel(lLevel);
    }
    // The absolute value needs both a central and a peripheral result.
    if (aData.containsCentralResult() && aData.containsPeripheralResult() && lCalculation->absoluteMpValue(lValue) == 0)
        aData.setMpValue(MPValueAbsolute, lValue);
    GradedMacularPigment lGrade = GradeNotAvailable;
    // The return code is not checked: lGrade starts as GradeNotAvailable and is stored with
    // whatever value the call leaves in it.
    lCalculation->gradedMacularPigment(lGrade);
    aData.setGradedMacularPigment(lGrade);
}

bool computeGraphMpValue(const ResultData &aData, int aEyeAge, const Point &aCentre, const Point &aPeripheral, double &aValue)
{
    // Uses the default reference of 0.0. The result is true only when the calculation returns 0,
    // and aValue is then whatever the call wrote.
    return calculationFor(aData, aEyeAge)->graphEstimatedMpValue(aCentre, aPeripheral, aValue) == 0;
}

} // namespace Veskar
