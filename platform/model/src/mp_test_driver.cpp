/*
 * Gives tests control over the simulated MP test: it swaps the clock that resultClockNow reads,
 * switches the sequence between timer-driven and manual stepping, and picks the outcome and the
 * injected failure. It can also advance the model's current sequence or drain its event queue. The
 * clock is a mutex-guarded global shared by setClock and resultClockNow. The step functions act on
 * whatever sequence the model holds at the time of the call.
 */
#include "model/mp_test_driver.h"

#include "model/model.h"
#include "model_private.h"
#include "mp_test_sequence.h"

#include <mutex>

namespace Veskar {

namespace {
std::mutex gClockMutex;
std::function<QDateTime()> gClock;
} // namespace

QDateTime resultClockNow()
{
    std::lock_guard<std::mutex> lLock(gClockMutex);
    // An empty function falls back to the system clock, so passing an empty function to setClock
    // restores real time.
    return gClock ? gClock() : QDateTime::currentDateTime();
}

void MPTestDriver::setClock(const std::function<QDateTime()> &aNow)
{
    std::lock_guard<std::mutex> lLock(gClockMutex);
    gClock = aNow;
}

void MPTestDriver::setManual(bool aManual)
{
    MPTestSequence::setManual(aManual);
}

bool MPTestDriver::step()
{
    ModelPrivate *lModel = Model::instance()->d.get();
    // Having no sequence counts as nothing to do, so step returns false rather than failing.
    return lModel->sequence && lModel->sequence->step();
}

int MPTestDriver::runToEnd()
{
    int lSteps = 0;
    // Stops at the first step that returns false: no sequence, an idle one or a paused one.
    while (step())
        ++lSteps;
    return lSteps;
}

bool MPTestDriver::isRunning()
{
    ModelPrivate *lModel = Model::instance()->d.get();
    return lModel->sequence && lModel->sequence->isRunning();
}

void MPTestDriver::setOutcome(Outcome aOutcome)
{
    MPTestSequence::setOutcome(aOutcome);
}

void MPTestDriver::injectFailure(ErrorCode aCode)
{
    Model::instance()->d->injectedFailure = aCode;
}

void MPTestDriver::waitForEvents()
{
    Model::instance()->d->events.flush();
}

double MPTestDriver::observerMacularPigment(FerovanPid aPatientId)
{
    // splitmix64 of the id: a fixed, well-spread value per patient between 0.15 and 0.75
    uint64_t lX = static_cast<uint64_t>(aPatientId) + 0x9E3779B97F4A7C15ull;
    lX = (lX ^ (lX >> 30)) * 0xBF58476D1CE4E5B9ull;
    lX = (lX ^ (lX >> 27)) * 0x94D049BB133111EBull;
    lX ^= lX >> 31;
    // lX % 1001 gives 0..1000, so the result runs from 0.15 to 0.75 in steps of 0.0006; a
    // remainder of 500 gives 0.45.
    return 0.15 + 0.6 * static_cast<double>(lX % 1001) / 1000.0;
}

} // namespace Veskar
