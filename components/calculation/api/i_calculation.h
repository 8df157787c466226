#pragma once

#include "calculation_export.h"
#include "confidence_level.h"
#include "graded_macular_pigment.h"
#include "test_status.h"

#include <tessel/point.h>

#include <cstdint>
#include <vector>

namespace Veskar {

// The library's boundary. The order of these operations is part of the exported contract:
// add nothing in between.
//
// Status results: 0 success, 2 the calculation was never set up, 3 a series is not valid or
// its minimum cannot be found, 4 the value cannot be computed. Out-parameters are cleared
// first (the smoothed-point copies excepted).
class CALCULATION_EXPORT ICalculation
{
public:
    virtual ~ICalculation();
    virtual void setup(const std::vector<Point> &aCentrePoints, const std::vector<Point> &aPeripheralPoints,
                       double aReferenceMp, std::uint16_t aEyeAge) = 0;
    virtual int minimumCentrePoint(Point &aPoint) const = 0;
    virtual int minimumPeripheralPoint(Point &aPoint) const = 0;
    virtual int smoothedCentrePoints(std::vector<Point> &aPoints) const = 0;
    virtual int smoothedPeripheralPoints(std::vector<Point> &aPoints) const = 0;
    virtual int gradedMacularPigment(GradedMacularPigment &aGrade) const = 0;
    virtual int centreConfidenceLevel(ConfidenceLevel &aLevel) const = 0;
    virtual int peripheralConfidenceLevel(ConfidenceLevel &aLevel) const = 0;
    virtual int centreStatusLevel(TestStatus &aStatus) const = 0;
    virtual int peripheralStatusLevel(TestStatus &aStatus) const = 0;
    virtual int estimatedMpValue(double &aMp) const = 0;
    virtual int cubicFitEstimatedMpValue(double &aMp) const = 0;
    virtual int graphEstimatedMpValue(const Point &aCentrePoint, const Point &aPeripheralPoint, double &aMp) const = 0;
    virtual int absoluteMpValue(double &aMp) const = 0;
    virtual int cubicFitAbsoluteMpValue(double &aMp) const = 0;
    virtual double calculatedCentreFrequency(double aBlueIntensity) const = 0;
    virtual double calculatedPeripheralFrequency(double aBlueIntensity) const = 0;
};

} // namespace Veskar
