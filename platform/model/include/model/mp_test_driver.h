#pragma once

#include "model/model_types.h"

#include <QDateTime>

#include <functional>

namespace Veskar {

// For tests: runs the model's MP test sequence by hand instead of on its timer, scripts its
// outcome and waits for the model's event thread. Everything here is called on the thread
// that owns the test (the GUI thread in the program).
class MPTestDriver
{
public:
    enum Outcome
    {
        Succeed = 0,        // hint 6
        Fail = 1,           // hint 7: the observer never settles
        InstrumentFault = 2 // hint 10 in the main test, then hint 7
    };

    // Manual: the sequence moves only on step(). Automatic (the default): a timer steps it
    // every FV_MP_TEST_STEP_MS milliseconds (default 150).
    static void setManual(bool aManual);
    // Performs the next step of a running, unpaused test; false when there is nothing to do.
    static bool step();
    // Steps until the test has ended; the number of steps taken.
    static int runToEnd();
    static bool isRunning();
    static void setOutcome(Outcome aOutcome);
    // The next start, pause, unpause or save returns this code once, doing nothing else.
    static void injectFailure(ErrorCode aCode);
    // Returns when every event queued so far has been delivered.
    static void waitForEvents();
    // The clock a test's result is dated by when its test ends; an empty function gives back
    // the computer's own clock.
    static void setClock(const std::function<QDateTime()> &aNow);
    // The macular pigment the simulated observer has for that patient (deterministic).
    static double observerMacularPigment(FerovanPid aPatientId);
};

} // namespace Veskar
