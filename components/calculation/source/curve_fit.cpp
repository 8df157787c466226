/*
 * Fits a least-squares polynomial of frequency against blue intensity. setup copies the points
 * into a PointNode chain and sums the powers of x and x times y. It builds the normal equations
 * from those sums and solves them by Gauss-Jordan elimination into the coefficients. It then
 * derives R² and the standard error; operator() evaluates the fitted polynomial. setup returns 0
 * on success and 4 on empty input or a singular system.
 */
#include "curve_fit.h"

#include "point_node.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace Veskar {

// The coefficient storage is sized once, to degree plus one, so setFitDegree can never raise the
// degree above the one given here.
CurveFit::CurveFit(std::uint16_t aFitDegree) : mCoefficients(std::size_t(aFitDegree) + 1, 0.0), mFitDegree(aFitDegree)
{
}

// For example, coefficients {1, 2} at x = 3 give 1 + 2·3 = 7.
double CurveFit::operator()(double aX) const
{
    double lSum = 0.0;
    for (int i = 0; i <= mFitDegree; ++i)
        lSum += mCoefficients[std::size_t(i)] * std::pow(aX, i);
    return lSum;
}

int CurveFit::setup(const std::vector<Point> &aPoints)
{
    PointNode *lHead = headNode(aPoints);
    // Empty input leaves the previous coefficients and statistics untouched.
    if (!lHead || mNumberOfPoints == 0) {
        freeCurveFit(lHead);
        return 4;
    }

    const std::size_t lDegree = mFitDegree;
    const double lCount = mNumberOfPoints;
    // lSx[k] sums x^k up to 2d and lSxy[k] sums y·x^k up to d; degree 1 needs x^0..x^2.
    std::vector<double> lSx(2 * lDegree + 1, 0.0);
    std::vector<double> lSxy(lDegree + 1, 0.0);
    double lSyy = 0.0;
    bool lAllFrequenciesEqual = true;
    const double lFirstFrequency = lHead->point.frequency();

    // x^0 is 1 for each point, so the zeroth sum is the count.
    lSx[0] = lCount;
    for (const PointNode *lNode = lHead; lNode; lNode = lNode->next) {
        const double lX = lNode->point.blueIntensity();
        const double lY = lNode->point.frequency();
        double lPower = 1.0;
        lSxy[0] += lY;
        for (std::size_t k = 1; k <= 2 * lDegree; ++k) {
            lPower *= lX;
            lSx[k] += lPower;
            if (k <= lDegree)
                lSxy[k] += lY * lPower;
        }
        lSyy += lY * lY;
        if (lY != lFirstFrequency)
            lAllFrequenciesEqual = false;
    }
    freeCurveFit(lHead);

    // Normal equations, augmented: row j = [Sx[j] .. Sx[j + d] | Sxy[j]].
    const std::size_t lRows = lDegree + 1;
    const std::size_t lColumns = lDegree + 2;
    std::vector<double> lMatrix(lRows * lColumns);
    // Row-major accessor into the augmented matrix, which is d+1 rows by d+2 columns.
    auto lAt = [&](std::size_t aRow, std::size_t aColumn) -> double & { return lMatrix[aRow * lColumns + aColumn]; };
    for (std::size_t j = 0; j < lRows; ++j) {
        for (std::size_t i = 0; i <= lDegree; ++i)
            lAt(j, i) = lSx[i + j];
        lAt(j, lDegree + 1) = lSxy[j];
    }

    // Gauss-Jordan without a search for the largest pivot: rows are swapped only when the
    // pivot is exactly zero.
    for (std::size_t k = 0; k < lRows; ++k) {
        // Swap in the first row below with a nonzero entry; if none exists the system is singular
        // and the old coefficients stay.
        if (lAt(k, k) == 0.0) {
            std::size_t lSwap = k + 1;
            while (lSwap < lRows && lAt(lSwap, k) == 0.0)
                ++lSwap;
            if (lSwap == lRows)
                return 4;
            for (std::size_t c = 0; c < lColumns; ++c)
                std::swap(lAt(k, c), lAt(lSwap, c));
        }
        // Scale the pivot row to 1, then clear column k from every other row, so the last column
        // ends as the solution.
        const double lInverse = 1.0 / lAt(k, k);
        for (std::size_t c = 0; c < lColumns; ++c)
            lAt(k, c) *= lInverse;
        for (std::size_t i = 0; i < lRows; ++i) {
            if (i == k)
                continue;
            const double lFactor = lAt(i, k);
            for (std::size_t c = 0; c < lColumns; ++c)
                lAt(i, c) -= lFactor * lAt(k, c);
        }
    }

    for (std::size_t j = 0; j < lRows; ++j)
        mCoefficients[j] = lAt(j, lDegree + 1);

    double lSsr = 0.0;
    for (std::size_t j = 1; j <= lDegree; ++j)
        lSsr += mCoefficients[j] * (lSxy[j] - lSx[j] * lSxy[0] / lCount);
    const double lSst = lSyy - lSxy[0] * lSxy[0] / lCount;
    // Constant frequencies have no variance, so R² is reported as 0 rather than dividing by zero.
    mR2 = (lAllFrequenciesEqual || lSst <= 0.0) ? 0.0 : lSsr / lSst;

    // With no more points than coefficients there are no degrees of freedom left; the
    // residual is then divided by 1 as for an exact fit. Rounding can leave a residual a
    // hair below zero for an exact fit, which is zero.
    const int lFreedom = mNumberOfPoints - int(lDegree) - 1;
    const double lResidual = lSst - lSsr;
    mStdError = std::sqrt((lResidual > 0.0 ? lResidual : 0.0) / (lFreedom > 0 ? lFreedom : 1));
    return 0;
}

PointNode *CurveFit::headNode(const std::vector<Point> &aPoints)
{
    if (aPoints.empty())
        return nullptr;
    PointNode *lHead = nullptr;
    PointNode *lTail = nullptr;
    for (const Point &lPoint : aPoints) {
        PointNode *lNode = new PointNode;
        lNode->point.setBlueIntensity(lPoint.blueIntensity());
        lNode->point.setFrequency(lPoint.frequency());
        if (lTail)
            lTail->next = lNode;
        else
            lHead = lNode;
        lTail = lNode;
    }
    // setup reads this count as n, so it must be set before the sums.
    mNumberOfPoints = std::int32_t(aPoints.size());
    return lHead;
}

int CurveFit::freeCurveFit(PointNode *aHead)
{
    delete aHead; // the first node releases the rest of its chain
    return 0;
}

// headNode overwrites this count at the start of each setup.
void CurveFit::setNumberSmoothPoints(int aNumber) { mNumberOfPoints = aNumber; }

std::uint16_t CurveFit::fitDegree() const { return mFitDegree; }

void CurveFit::setFitDegree(std::uint16_t aFitDegree)
{
    // For example, built with degree 3 (4 coefficients), setFitDegree(4) is ignored while 2 is
    // accepted.
    if (std::size_t(aFitDegree) + 1 <= mCoefficients.size())
        mFitDegree = aFitDegree;
}

double CurveFit::stdError() const { return mStdError; }

double CurveFit::r2() const { return mR2; }

} // namespace Veskar
