// One main-test hint of the flicker plot: the slot work of a new point (raw and smoothed
// curves re-read from the result) and the repaint of an 800 x 500 plot on the offscreen
// platform, with about 30 points a curve. Run: QT_QPA_PLATFORM=offscreen bin/bench_plot
#include "plot.h"

#include "model/result.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

using namespace Veskar;

namespace {

class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *aEvent) override
    {
        if (aEvent->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

std::vector<Point> curve(double aFirst, double aMinimum, int aCount)
{
    std::vector<Point> lPoints;
    for (int i = 0; i < aCount; ++i) {
        const double lX = aFirst + 0.22 * i;
        lPoints.emplace_back(lX, 22.0 + 2.3 * std::abs(lX - aMinimum));
    }
    return lPoints;
}

// The state of a central test late in its main phase, after a peripheral one.
Result lateMainTest()
{
    Result lResult;
    ResultData &lData = *lResult.getResultData(EyeRight);
    lData.centreRawPoints() = curve(3.2, 6.9, 30);
    lData.centreSmoothPoints() = curve(3.2, 6.9, 29);
    lData.peripheralRawPoints() = curve(3.2, 5.2, 30);
    lData.peripheralSmoothPoints() = curve(3.2, 5.2, 29);
    lData.setCentreConfidenceLevel(ConfidenceAccept);
    lData.setPeripheralConfidenceLevel(ConfidenceAccept);
    return lResult;
}

void BM_MainTestHint(benchmark::State &aState)
{
    const bool lDetailed = aState.range(0) != 0;
    Plot lPlot;
    lPlot.resize(800, 500);
    lPlot.show();
    lPlot.resetPlot(lDetailed);
    Result lResult = lateMainTest();
    lPlot.setResult(&lResult, EyeRight);
    QCoreApplication::processEvents();
    PaintCounter lCounter;
    lPlot.canvas()->installEventFilter(&lCounter);
    MPTestEvent lEvent(MPTestEvent::NewMainTestDataPointAvailable, true);
    for (auto lIteration : aState) {
        lPlot.changeEventHandler(lEvent);
        QCoreApplication::processEvents();
    }
    // The canvas must really have been painted each time, or the figure means nothing.
    aState.counters["paints_per_hint"] = benchmark::Counter(double(lCounter.paints) / double(aState.iterations()));
    if (lCounter.paints < aState.iterations())
        aState.SkipWithError("the canvas was not painted after every hint");
}
BENCHMARK(BM_MainTestHint)->ArgName("detailed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication lApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
