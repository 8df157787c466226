/*
 * Smooths and fits the raw points at construction, then builds the calculated points only when
 * setup returns 0.
 */
#include "peripheral_points.h"

namespace Veskar {

PeripheralPoints::PeripheralPoints(const std::vector<Point> &aRawPoints, std::uint16_t aFitDegree) : MacularPoints(aFitDegree)
{
    if (setup(aRawPoints) == 0)
        initCalculatedPoints();
}

PeripheralPoints::~PeripheralPoints() = default;

} // namespace Veskar
