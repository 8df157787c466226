/*
 * Loads raw points for the given fit degree; calculated points are initialised only when setup
 * returns zero.
 */
#include "centre_points.h"

namespace Veskar {

CentrePoints::CentrePoints(const std::vector<Point> &aRawPoints, std::uint16_t aFitDegree) : MacularPoints(aFitDegree)
{
    if (setup(aRawPoints) == 0)
        initCalculatedPoints();
}

CentrePoints::~CentrePoints() = default;

} // namespace Veskar
