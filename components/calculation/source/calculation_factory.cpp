/*
 * Builds a Calculation on the heap, runs its setup with the given points, reference value and age,
 * and returns it as an ICalculation the caller then owns.
 */
#include "calculation_factory.h"

#include "calculation.h"

namespace Veskar {

ICalculation *CalculationFactory::pelloriCalculation(const std::vector<Point> &aCentrePoints,
                                                     const std::vector<Point> &aPeripheralPoints, double aReferenceMp,
                                                     std::uint16_t aEyeAge)
{
    Calculation *lCalculation = new Calculation;
    lCalculation->setup(aCentrePoints, aPeripheralPoints, aReferenceMp, aEyeAge);
    return lCalculation;
}

} // namespace Veskar
