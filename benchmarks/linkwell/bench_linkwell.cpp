// A leased simple request (REQUEST_GET_VERSION) from the call to its completion event, over
// the simulated USB bus to the simulated instrument in this process. Besides the mean that
// Google Benchmark prints, the counters give the median and the 99th percentile in
// microseconds.
#include "event_listener.h"
#include "firmware.h"
#include "linkwell.h"
#include "linkwell_factory.h"
#include "usb_message.h"
#include "usb_message_factory.h"

#include <tovrek7sim/simulator.h>

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

using namespace Veskar::USB;

namespace {

// Counts events that arrive from the linkwell's side and lets the benchmark thread block until a
// total is reached. The count is never reset, so callers pass a running total.
template <class T> class Waiter : public Veskar::EventListener<QSharedPointer<T>>
{
public:
    void changeEventHandler(QSharedPointer<T> &) override
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        ++mCount;
        mArrived.notify_all();
    }
    bool waitFor(int aCount)
    {
        std::unique_lock<std::mutex> lLock(mMutex);
        // Returns false if the count has not reached aCount within 30 seconds. The predicate also
        // covers events that arrived before the wait began.
        return mArrived.wait_for(lLock, std::chrono::seconds(30), [&] { return mCount >= aCount; });
    }

private:
    std::mutex mMutex;
    std::condition_variable mArrived;
    int mCount = 0;
};

// Nearest rank on a sorted copy, rounded: with 2,000 samples, 0.99 gives index 0.99 × 1999 + 0.5 =
// 1979.51, which becomes 1979, and 0.5 gives 1000.
double percentile(std::vector<double> aSamples, double aFraction)
{
    std::sort(aSamples.begin(), aSamples.end());
    const size_t lIndex = std::min(aSamples.size() - 1, size_t(aFraction * double(aSamples.size() - 1) + 0.5));
    return aSamples[lIndex];
}

void BM_LeasedGetVersion(benchmark::State &aState)
{
    QTemporaryDir lBus;
    // The simulator gets the folder through its options, and the rest of the process gets it
    // through TOVREK7_USB_BUS.
    setenv("TOVREK7_USB_BUS", lBus.path().toLocal8Bit().constData(), 1);
    Tovrek7Sim::Options lOptions;
    lOptions.busFolder = lBus.path().toStdString();
    Tovrek7Sim::Simulator lSimulator(lOptions);
    std::string lError;
    if (!lSimulator.start(&lError)) {
        aState.SkipWithError(lError.c_str());
        return;
    }
    // This is a static setting, so it holds for every linkwell in the process.
    CFirmware::mRequiredFirmwareVersion = CFirmware::NO_VERSION_CHECK;
    Waiter<CUSBDeviceConnectionEvent> lConnections;
    Waiter<CMsgCompletionEvent> lCompletions;
    QSharedPointer<CLinkwell> lLinkwell = CLinkwell_Factory::getLinkwell_Factory()->create("tovrek7.bin");
    lLinkwell->addListener(&lConnections);
    lLinkwell->start();
    // Leasing starts only after the first connection event.
    if (!lConnections.waitFor(1)) {
        aState.SkipWithError("the instrument was not seen");
        return;
    }
    QSharedPointer<CMessageFactory> lMessages = lLinkwell->getMessageFactory(lCompletions);
    if (!lMessages) {
        aState.SkipWithError("lease refused");
        return;
    }

    std::vector<double> lSamples;
    int lCompleted = 0;
    for (auto _ : aState) {
        const auto lStart = std::chrono::steady_clock::now();
        QSharedPointer<CMsg> lMsg = lMessages->get_firmwareVersion();
        // lCompleted is the running total of completions that Waiter expects.
        if (!lCompletions.waitFor(++lCompleted) || !lMsg->isSuccess()) {
            aState.SkipWithError("request failed");
            break;
        }
        const std::chrono::duration<double> lElapsed = std::chrono::steady_clock::now() - lStart;
        aState.SetIterationTime(lElapsed.count());
        lSamples.push_back(lElapsed.count() * 1e6);
    }
    if (!lSamples.empty()) {
        aState.counters["median_us"] = percentile(lSamples, 0.5);
        aState.counters["p99_us"] = percentile(lSamples, 0.99);
    }
    lMessages.clear();
    lLinkwell->removeListener(&lConnections);
    lLinkwell.clear();
}

// With manual time, only the SetIterationTime values are reported, and 2,000 samples give the 99th
// percentile about 20 samples above it.
BENCHMARK(BM_LeasedGetVersion)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
