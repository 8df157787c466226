#pragma once

#include "calculation_export.h"

#include <tessel/point.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Veskar {

class CurveFit;

// One test series: the smoothed raw points without outliers, a polynomial fitted through
// them and the points that lie on it. A series is valid with at least two smoothed and two
// calculated points; every search returns Point() on a series that is not.
class CALCULATION_EXPORT MacularPoints
{
public:
    explicit MacularPoints(std::uint16_t aFitDegree);
    virtual ~MacularPoints();
    MacularPoints(const MacularPoints &) = delete;
    MacularPoints &operator=(const MacularPoints &) = delete;

    // Smooths, cleans and fits the raw points: 0 on success, 4 for fewer than two raw points
    // (nothing changes) or a failed fit (the cleaned smoothed points are kept).
    int setup(const std::vector<Point> &aRawPoints);
    void initCalculatedPoints();
    void validPoints(std::vector<Point> &aPoints);
    double calculatedCurve(double aBlueIntensity) const;

    void setSmoothPoints(const std::vector<Point> &aPoints);
    void setCalculatedPoints(const std::vector<Point> &aPoints);
    const std::vector<Point> &smoothedPoints() const;
    const std::vector<Point> &calculatedPoints() const;

    unsigned int numberOfPoints() const;
    bool emptyPoints() const;
    bool isValid() const;
    double r2() const;

    Point minSmoothFrequency() const;
    Point minCalculatedFrequency() const;
    Point maxCalculatedFrequency() const;
    Point firstCalculatedPoint() const;
    Point lastCalculatedPoint() const;

private:
    std::unique_ptr<CurveFit> mCurveFit;
    std::vector<Point> mCalculatedPoints;
    std::vector<Point> mSmoothedPoints;
};

} // namespace Veskar
