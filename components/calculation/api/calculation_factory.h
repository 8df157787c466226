#pragma once

#include "calculation_export.h"
#include "i_calculation.h"

namespace Veskar {

class CALCULATION_EXPORT CalculationFactory
{
public:
    // A calculation set up from one eye's points. The caller owns it and deletes it through
    // the interface; unusable points show up in the status results of the later calls.
    static ICalculation *pelloriCalculation(const std::vector<Point> &aCentrePoints,
                                            const std::vector<Point> &aPeripheralPoints, double aReferenceMp,
                                            std::uint16_t aEyeAge);
};

} // namespace Veskar
