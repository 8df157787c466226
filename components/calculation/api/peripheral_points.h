#pragma once

#include "macular_points.h"

namespace Veskar {

// The series of the peripheral test. A set-up that fails leaves a series that is not valid.
class CALCULATION_EXPORT PeripheralPoints : public MacularPoints
{
public:
    PeripheralPoints(const std::vector<Point> &aRawPoints, std::uint16_t aFitDegree);
    ~PeripheralPoints() override;
};

} // namespace Veskar
