/*
 * Turns raw (blue intensity, frequency) points into smoothed points, fits a curve through them,
 * and evaluates that curve back at each smoothed intensity. setup() smooths, filters with
 * PointRemover and hands the survivors to the owned CurveFit. initCalculatedPoints() must follow a
 * successful setup, since it evaluates that fit. isValid() needs at least two smoothed and two
 * calculated points, and until it holds the extremum and end-point queries return a default Point.
 * The setters replace either list directly without refitting.
 */
#include "macular_points.h"

#include "curve_fit.h"

#include <logging/logging.h>
#include <tessel/point.h>

#include <algorithm>

namespace Veskar {

// The fit is owned through mCurveFit and built with the degree given here; setup, calculatedCurve
// and r2 all dereference it.
MacularPoints::MacularPoints(std::uint16_t aFitDegree) : mCurveFit(new CurveFit(aFitDegree)) {}

MacularPoints::~MacularPoints() = default;

int MacularPoints::setup(const std::vector<Point> &aRawPoints)
{
    const std::size_t lCount = aRawPoints.size();
    // With fewer than two points setup returns 4 and leaves the stored points and fit as they
    // were.
    if (lCount < 2)
        return 4;

    // Each end is repeated so that the end points have a neighbour on both sides.
    std::vector<double> lFrequencies;
    lFrequencies.reserve(lCount + 2);
    lFrequencies.push_back(aRawPoints.front().frequency());
    for (const Point &lPoint : aRawPoints)
        lFrequencies.push_back(lPoint.frequency());
    lFrequencies.push_back(aRawPoints.back().frequency());

    std::vector<Point> lSmoothed;
    lSmoothed.reserve(lCount);
    // Worked example: frequencies 10, 20, 30 pad to 10, 10, 20, 30, 30 and smooth to 12.5, 20 and
    // 27.5 with weights 0.25, 0.5 and 0.25.
    for (std::size_t i = 0; i < lCount; ++i) {
        const double lPrevious = lFrequencies[i];
        const double lCurrent = lFrequencies[i + 1];
        const double lNext = lFrequencies[i + 2];
        double lSmooth = 0.0;
        // When the next frequency is not positive the first formula is skipped. A positive current
        // then gives 0.25·previous + 0.75·current, so 10, 20, 0 gives 17.5. A non-positive current
        // leaves 0.
        if (lNext > 0.0)
            lSmooth = (0.25 * lPrevious + 0.5 * lCurrent) + 0.25 * lNext;
        // No flicker seen at the next point: lean on the predecessor alone.
        if (lCurrent > 0.0 && lSmooth == 0.0)
            lSmooth = (0.25 * lPrevious + 0.5 * lCurrent) + 0.25 * lCurrent;
        // Each smoothed point keeps its raw blue intensity; only the frequency is replaced.
        lSmoothed.emplace_back(aRawPoints[i].blueIntensity(), lSmooth);
    }

    // Filtering runs after smoothing, so a point removed here still contributed to its neighbours'
    // averages.
    validPoints(lSmoothed);
    mSmoothedPoints = std::move(lSmoothed);
    // The fit's own return code becomes setup's result; PeripheralPoints takes 0 as success.
    return mCurveFit->setup(mSmoothedPoints);
}

void MacularPoints::initCalculatedPoints()
{
    std::vector<Point> lCalculated;
    lCalculated.reserve(mSmoothedPoints.size());
    for (const Point &lPoint : mSmoothedPoints)
        lCalculated.emplace_back(lPoint.blueIntensity(), calculatedCurve(lPoint.blueIntensity()));
    mCalculatedPoints = std::move(lCalculated);
}

void MacularPoints::validPoints(std::vector<Point> &aPoints)
{
    const PointRemover lRemover;
    // Erase-remove: every point for which PointRemover returns true is dropped, and the survivors
    // keep their order.
    aPoints.erase(std::remove_if(aPoints.begin(), aPoints.end(), lRemover), aPoints.end());
}

double MacularPoints::calculatedCurve(double aBlueIntensity) const { return (*mCurveFit)(aBlueIntensity); }

void MacularPoints::setSmoothPoints(const std::vector<Point> &aPoints) { mSmoothedPoints = aPoints; }

void MacularPoints::setCalculatedPoints(const std::vector<Point> &aPoints) { mCalculatedPoints = aPoints; }

const std::vector<Point> &MacularPoints::smoothedPoints() const { return mSmoothedPoints; }

const std::vector<Point> &MacularPoints::calculatedPoints() const { return mCalculatedPoints; }

unsigned int MacularPoints::numberOfPoints() const { return static_cast<unsigned int>(mSmoothedPoints.size()); }

bool MacularPoints::emptyPoints() const { return mSmoothedPoints.empty(); }

bool MacularPoints::isValid() const { return mSmoothedPoints.size() >= 2 && mCalculatedPoints.size() >= 2; }

double MacularPoints::r2() const { return mCurveFit->r2(); }

Point MacularPoints::minSmoothFrequency() const
{
    if (!isValid()) {
        Logging::log(4, "Model: Calculated centre points is empty for minimum smooth frequency.Returning default 0,0 point.");
        return Point();
    }
    // A point replaces the current best only when the comparator orders it before that best.
    const PointComparator lBefore;
    Point lBest = mSmoothedPoints.front();
    for (const Point &lPoint : mSmoothedPoints) {
        if (lBefore(lPoint, lBest))
            lBest = lPoint;
    }
    Logging::log(6, "Model: Successfully got minimum smooth point.");
    return lBest;
}

Point MacularPoints::minCalculatedFrequency() const
{
    if (!isValid())
        return Point();
    Point lBest = mCalculatedPoints.front();
    for (const Point &lPoint : mCalculatedPoints) {
        // A later point wins only when it is lower by more than 1e-9, so near-ties keep the
        // earliest one. Unlike the other two queries, the invalid case returns here without
        // logging.
        if (lPoint.frequency() < lBest.frequency() - 1e-9)
            lBest = lPoint;
    }
    Logging::log(6, "Model: Successfully got minimum calculated point.");
    return lBest;
}

Point MacularPoints::maxCalculatedFrequency() const
{
    if (!isValid()) {
        Logging::log(4, "Model: Calculated centre points is empty for max calculated frequency.Returning default 0,0 point.");
        return Point();
    }
    Point lBest = mCalculatedPoints.front();
    for (const Point &lPoint : mCalculatedPoints) {
        // The 1e-12 margin keeps the earliest of near-equal maxima.
        if (lPoint.frequency() > lBest.frequency() + 1e-12)
            lBest = lPoint;
    }
    Logging::log(6, "Model: Successfully got maximum calculated point.");
    return lBest;
}

// Both end points come from the calculated list, which follows the smoothed points' order after
// filtering.
Point MacularPoints::firstCalculatedPoint() const { return isValid() ? mCalculatedPoints.front() : Point(); }

Point MacularPoints::lastCalculatedPoint() const { return isValid() ? mCalculatedPoints.back() : Point(); }

} // namespace Veskar
