#include "mp_test_sequence.h"

#include <algorithm>
#include <cmath>

namespace Veskar {

// NOT DONE: these values are to come from the calculation library (smoothing, minima, MP
// values, grade and confidence levels) once it is available; until then a three-point moving
// average and the plain minimum stand in, and confidence is Accept for any measured series.
void computeEyeValues(ResultData &aData, int aAge)
{
    auto lSmooth = [](const std::vector<Point> &aRaw) {
        std::vector<Point> lSmoothed;
        for (std::size_t i = 0; i < aRaw.size(); ++i) {
            if (i == 0 || i + 1 == aRaw.size()) {
                lSmoothed.push_back(aRaw[i]);
                continue;
            }
            const double lFrequency = (aRaw[i - 1].frequency() + aRaw[i].frequency() + aRaw[i + 1].frequency()) / 3.0;
            lSmoothed.push_back(Point(aRaw[i].blueIntensity(), lFrequency));
        }
        return lSmoothed;
    };
    auto lMinimum = [](const std::vector<Point> &aPoints) {
        Point lBest;
        for (const Point &lPoint : aPoints)
            if (!lBest.isValid() || lPoint.frequency() < lBest.frequency())
                lBest = lPoint;
        return lBest;
    };
    auto lClamp = [](double aValue) { return std::round(std::min(1.0, std::max(0.0, aValue)) * 100.0) / 100.0; };

    aData.centreSmoothPoints() = lSmooth(aData.centreRawPoints());
    aData.peripheralSmoothPoints() = lSmooth(aData.peripheralRawPoints());
    if (aData.containsCentralResult()) {
        aData.setMinimumCentrePoint(lMinimum(aData.centreSmoothPoints()));
        const double lEstimated = lClamp((aData.minimumCentrePoint().blueIntensity() - (4.0 + 0.02 * aAge)) * 0.24);
        aData.setMpValue(MPValueEstimated, lEstimated);
        aData.setCentreConfidenceLevel(ConfidenceAccept);
        aData.setGradedMacularPigment(lEstimated > 0.6 ? 2 : lEstimated > 0.385 ? 1 : 0);
    }
    if (aData.containsPeripheralResult()) {
        aData.setMinimumPeripheralPoint(lMinimum(aData.peripheralSmoothPoints()));
        aData.setPeripheralConfidenceLevel(ConfidenceAccept);
    }
    if (aData.containsCentralResult() && aData.containsPeripheralResult())
        aData.setMpValue(MPValueAbsolute, lClamp((aData.minimumCentrePoint().blueIntensity()
                                                   - aData.minimumPeripheralPoint().blueIntensity())
                                                  * 0.24));
}

} // namespace Veskar
