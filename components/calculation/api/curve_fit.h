#pragma once

#include "calculation_export.h"

#include <tessel/point.h>

#include <cstdint>
#include <vector>

namespace Veskar {

class PointNode;

// Least-squares polynomial of frequency on blue intensity.
//
// When every fitted frequency is the same, r² is 0/0; it is then reported as 0 (the fit
// explains no variation), never as NaN, so that the quality rules always see a number.
class CALCULATION_EXPORT CurveFit
{
public:
    explicit CurveFit(std::uint16_t aFitDegree);

    // Sum of c_i · x^i for i = 0 .. degree.
    double operator()(double aX) const;

    // Fits the points: 0 on success, 4 when there is no point or the normal equations have a
    // column without a non-zero pivot. A failed fit keeps the coefficients, r² and standard
    // error it had.
    int setup(const std::vector<Point> &aPoints);

    // A new chain with one node per point, in order (null for no points). The caller releases
    // it with freeCurveFit.
    PointNode *headNode(const std::vector<Point> &aPoints);
    int freeCurveFit(PointNode *aHead);

    void setNumberSmoothPoints(int aNumber);
    std::uint16_t fitDegree() const;
    // The coefficient array keeps the size of construction, so a degree above the
    // construction's is refused and the stored degree stays as it was.
    void setFitDegree(std::uint16_t aFitDegree);
    double stdError() const;
    double r2() const;

private:
    std::vector<double> mCoefficients;
    double mStdError = 0.0;
    double mR2 = 0.0;
    std::uint16_t mFitDegree;
    std::int32_t mNumberOfPoints = 0;
};

} // namespace Veskar
