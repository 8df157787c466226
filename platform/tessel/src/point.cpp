/*
 * Validity, ordering and outlier tests for measured points; the comparator and remover are
 * stateless functors, so they can be passed to sorting and removal algorithms.
 */
#include "tessel/point.h"

#include <cmath>

namespace Veskar {

bool Point::isValid() const
{
    return std::isfinite(mBlueIntensity) && std::isfinite(mFrequency) && !(mBlueIntensity == 0.0 && mFrequency == 0.0);
}

namespace {

// NaN sorts last: -1 for a < b, 0 for equal, 1 for a > b.
int compareValues(double aFirst, double aSecond)
{
    const bool lFirstNaN = std::isnan(aFirst);
    const bool lSecondNaN = std::isnan(aSecond);
    if (lFirstNaN || lSecondNaN)
        return lFirstNaN == lSecondNaN ? 0 : (lFirstNaN ? 1 : -1);
    if (aFirst < aSecond)
        return -1;
    return aFirst > aSecond ? 1 : 0;
}

} // namespace

bool PointComparator::operator()(Point aFirst, Point aSecond) const
{
    const int lByFrequency = compareValues(aFirst.frequency(), aSecond.frequency());
    if (lByFrequency != 0)
        return lByFrequency < 0;
    // A tie on frequency falls to blue intensity, so Point(1, 5) sorts before Point(2, 5).
    return compareValues(aFirst.blueIntensity(), aSecond.blueIntensity()) < 0;
}

bool PointRemover::operator()(Point aPoint) const
{
    const double lIntensity = aPoint.blueIntensity();
    const double lFrequency = aPoint.frequency();
    return !std::isfinite(lIntensity) || !std::isfinite(lFrequency) || lIntensity < 0.0 || lFrequency < 0.0;
}

} // namespace Veskar
