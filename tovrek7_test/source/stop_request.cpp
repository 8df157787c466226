#include "stop_request.h"

#include <atomic>
#include <csignal>

#include <signal.h>

namespace {

// Set from a signal handler: a lock-free atomic is safe there.
std::atomic<int> gStopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the stop request is set from a signal handler");

void onStopSignal(int aSignal)
{
    gStopSignal.store(aSignal);
}

} // namespace

void installStopSignals()
{
    struct sigaction lAction = {};
    lAction.sa_handler = &onStopSignal;
    sigemptyset(&lAction.sa_mask);
    // The handler runs once; the next signal has its usual effect. Calls it interrupts go on.
    lAction.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &lAction, nullptr);
    sigaction(SIGTERM, &lAction, nullptr);
}

int stopSignal()
{
    return gStopSignal.load();
}

void requestStop(int aSignal)
{
    gStopSignal.store(aSignal);
}
