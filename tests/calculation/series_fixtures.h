#pragma once

// Point series shared by the calculation tests. reference.py builds the same series with the
// same formulas and prints the quantities (r², fitted minima and maxima, ranges) that the
// tests' expectations are derived from.

#include <tessel/point.h>

#include <QMetaType>
#include <QPointF>
#include <QVector>

#include <vector>

namespace FvTest {

using Series = std::vector<Veskar::Point>;

// Points at minimumAt + step·(i − before), i = 0 .. before + after, with frequency
// floor + scale·(x − minimumAt)² + amplitude·noise[i].
inline Series valley(double aMinimumAt, double aStep, int aBefore, int aAfter, double aFloor, double aScale,
                     const std::vector<double> &aNoise = {}, double aAmplitude = 0.0)
{
    Series lPoints;
    for (int i = 0; i <= aBefore + aAfter; ++i) {
        const double lX = aMinimumAt + aStep * (i - aBefore);
        const double lNoise = std::size_t(i) < aNoise.size() ? aNoise[std::size_t(i)] : 0.0;
        lPoints.emplace_back(lX, aFloor + aScale * (lX - aMinimumAt) * (lX - aMinimumAt) + aAmplitude * lNoise);
    }
    return lPoints;
}

// Points at first + step·i with frequency startFrequency + slope·(step·i).
inline Series line(double aFirst, double aStep, int aCount, double aStartFrequency, double aSlope)
{
    Series lPoints;
    for (int i = 0; i < aCount; ++i)
        lPoints.emplace_back(aFirst + aStep * i, aStartFrequency + aSlope * (aStep * i));
    return lPoints;
}

// Six-long blocks for the peripheral series; symmetric about the minimum for the central ones.
inline const std::vector<double> &p6()
{
    static const std::vector<double> sPattern{1, 1, 1, -1, -1, -1, 1, 1, 1, -1, -1, -1, 1, 1, 1, -1, -1, -1};
    return sPattern;
}
inline const std::vector<double> &q2()
{
    static const std::vector<double> sPattern{0, 0, 1, 1, -1, -1, -1, 1, 1, 0, 0, 0};
    return sPattern;
}

// The everyday pair: centre minimum at 6.5 (12 points), peripheral minimum at 5.0 (13 points).
inline Series centreGood() { return valley(6.5, 0.5, 5, 6, 22, 1.2); }
inline Series peripheralGood() { return valley(5.0, 0.25, 6, 6, 25, 2); }

inline Series fromQt(const QVector<QPointF> &aPoints)
{
    Series lPoints;
    for (const QPointF &lPoint : aPoints)
        lPoints.emplace_back(lPoint.x(), lPoint.y());
    return lPoints;
}

} // namespace FvTest

Q_DECLARE_METATYPE(Veskar::Point)
Q_DECLARE_METATYPE(FvTest::Series)
