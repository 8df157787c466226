#pragma once

#include "macular_points.h"

namespace Veskar {

// The series of the central test. A set-up that fails leaves a series that is not valid.
class CALCULATION_EXPORT CentrePoints : public MacularPoints
{
public:
    CentrePoints(const std::vector<Point> &aRawPoints, std::uint16_t aFitDegree);
    ~CentrePoints() override;
};

} // namespace Veskar
