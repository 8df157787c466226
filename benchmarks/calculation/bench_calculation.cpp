// One eye as the test sequence computes it: set-up of a 30-point centre and a 25-point
// peripheral series, every MP value, the grade and both confidence levels.

#include "calculation.h"
#include "calculation_factory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Builds aCount points from aFirst in steps of aStep on the parabola aFloor + aScale·(x −
// aMinimumAt)², each shifted by a wobble that repeats 0.4, −0.3, 0.1 by index mod 3. For example,
// valley(3.5, 0.2, 30, 6.5, 22, 1.2) starts at x = 3.5 with y = 22 + 1.2·9 + 0.4 = 33.2.
std::vector<Veskar::Point> valley(double aFirst, double aStep, int aCount, double aMinimumAt, double aFloor,
                                  double aScale)
{
    std::vector<Veskar::Point> lPoints;
    for (int i = 0; i < aCount; ++i) {
        const double lX = aFirst + aStep * i;
        // A little measurement wobble so that the fit has work to do.
        const double lWobble = (i % 3 == 0) ? 0.4 : ((i % 3 == 1) ? -0.3 : 0.1);
        lPoints.emplace_back(lX, aFloor + aScale * (lX - aMinimumAt) * (lX - aMinimumAt) + lWobble);
    }
    return lPoints;
}

void BM_WholeEye(benchmark::State &aState)
{
    // The centre series runs from x = 3.5 to 3.5 + 0.2·29 = 9.3 around a low at 6.5. The
    // peripheral series runs from 3.25 to 3.25 + 0.15·24 = 6.85 around a low at 5.0.
    const std::vector<Veskar::Point> lCentre = valley(3.5, 0.2, 30, 6.5, 22, 1.2);
    const std::vector<Veskar::Point> lPeripheral = valley(3.25, 0.15, 25, 5.0, 25, 2);
    for (auto _ : aState) {
        // The calculation is made inside the timed loop, so its set-up on both series is measured
        // in every iteration; the unique_ptr frees it at the end of each pass.
        std::unique_ptr<Veskar::ICalculation> lCalculation(
            Veskar::CalculationFactory::pelloriCalculation(lCentre, lPeripheral, 0.36, 50));
        Veskar::Point lCentreMinimum, lPeripheralMinimum;
        double lEstimated = 0, lAbsolute = 0, lCubic = 0, lGraph = 0, lCubicAbsolute = 0;
        Veskar::GradedMacularPigment lGrade;
        Veskar::ConfidenceLevel lCentreLevel, lPeripheralLevel;
        lCalculation->minimumCentrePoint(lCentreMinimum);
        lCalculation->minimumPeripheralPoint(lPeripheralMinimum);
        lCalculation->estimatedMpValue(lEstimated);
        lCalculation->absoluteMpValue(lAbsolute);
        lCalculation->cubicFitEstimatedMpValue(lCubic);
        // This call takes the two minima found by the calls just above, so those calls must come
        // first.
        lCalculation->graphEstimatedMpValue(lCentreMinimum, lPeripheralMinimum, lGraph);
        lCalculation->cubicFitAbsoluteMpValue(lCubicAbsolute);
        lCalculation->gradedMacularPigment(lGrade);
        lCalculation->centreConfidenceLevel(lCentreLevel);
        lCalculation->peripheralConfidenceLevel(lPeripheralLevel);
        // The results are summed and passed to DoNotOptimize so that none of the calls can be
        // dropped as unused.
        benchmark::DoNotOptimize(lEstimated + lAbsolute + lCubic + lGraph + lCubicAbsolute);
        benchmark::DoNotOptimize(int(lGrade) + int(lCentreLevel) + int(lPeripheralLevel));
    }
}
BENCHMARK(BM_WholeEye)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
