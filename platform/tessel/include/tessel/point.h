#pragma once

namespace Veskar {

// One measured point: a blue intensity and a flicker frequency. The default point (both
// zero) stands for "no result".
class Point
{
public:
    Point() = default;
    Point(double aBlueIntensity, double aFrequency) : mBlueIntensity(aBlueIntensity), mFrequency(aFrequency) {}

    double blueIntensity() const { return mBlueIntensity; }
    double frequency() const { return mFrequency; }
    void setBlueIntensity(double aValue) { mBlueIntensity = aValue; }
    void setFrequency(double aValue) { mFrequency = aValue; }

    // False for the default point and for a point with a value that is not a finite number.
    bool isValid() const;

    bool operator==(const Point &aOther) const
    {
        return mBlueIntensity == aOther.mBlueIntensity && mFrequency == aOther.mFrequency;
    }
    bool operator!=(const Point &aOther) const { return !(*this == aOther); }

private:
    double mBlueIntensity = 0.0;
    double mFrequency = 0.0;
};

// Orders points by frequency, lowest first; equal frequencies by blue intensity, lowest
// first. A point with a NaN value comes after every point with numbers, so that a search for
// the lowest frequency never settles on it. A strict weak ordering.
class PointComparator
{
public:
    bool operator()(Point aFirst, Point aSecond) const;
};

// Outlier criterion of a series: a point is removed when its blue intensity or its frequency
// is not a finite number, or is negative. Measured values are never negative; a zero
// frequency ("no flicker seen") is kept, since the calculation treats it as data.
class PointRemover
{
public:
    bool operator()(Point aPoint) const;
};

} // namespace Veskar
