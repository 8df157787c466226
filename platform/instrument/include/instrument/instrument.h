#pragma once

#include "event_listener.h"
#include "instrument/i_test_control.h"
#include "instrument/instrument_state_event.h"
#include "instrument/listener_set.h"
#include "logging/log_per_component.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

namespace Veskar {

// The attached instrument. Here it is simulated: it is attached and ready from the start
// (state 2) unless the environment variable FV_INSTRUMENT_DISCONNECTED is set to a non-empty
// value other than 0, and its serial number comes from the setting "instrument/serialNumber"
// (organisation "Corlith", application "FerovanII"), default "T7-100001". The model's test
// sequence moves it between Ready and Running Test.
class Instrument : public ITestControl
{
public:
    enum State
    {
        Disconnected = 0,
        Initialising = 1,
        Ready = 2,
        RunningTest = 3,
        RunningDiagnostics = 4,
        RunningCalibration = 5,
        RequiresReset = 6
    };

    // Created on first use; the program deletes it at exit, after which a later call creates
    // a new one.
    static Instrument *instance();
    static LogPerComponent &logPerComponent();

    virtual ~Instrument();
    Instrument(const Instrument &) = delete;
    Instrument &operator=(const Instrument &) = delete;

    virtual int state();
    virtual std::string serialNumber();
    // Adding twice keeps one entry; removing a listener that was never added does nothing.
    virtual void addListener(EventListener<InstrumentStateEvent> *aListener);
    virtual void removeListener(EventListener<InstrumentStateEvent> *aListener);

    // Stops the running test through the handler the model registered; 1 when no test runs.
    int abortTest() override;

    // Sets the state and, when it changed, notifies every listener on the calling thread. The
    // model calls it from its own event thread; tests call it from any thread.
    void setState(int aState);
    // setState on the current instrument, if there is one, while the program cannot delete it:
    // for threads that report a state while the program may be closing.
    static bool applyState(int aState);
    void setSerialNumber(const std::string &aSerial);
    // Who stops a running test (the model); returns 0 when it stopped one.
    void setAbortHandler(std::function<int()> aHandler);
    // Test seam: called on the adding thread just after each addListener registered its
    // listener (no lock held), so that a test can report a change at that very moment.
    using ListenerAddedHook = std::function<void(EventListener<InstrumentStateEvent> *)>;
    void setListenerAddedHook(ListenerAddedHook aHook);
    // Test seam: takes aState as a device reported it, also a value outside the table (as a
    // newer firmware may send), and notifies the listeners as setState does.
    void reportStateForTests(int aState);

private:
    Instrument();

    std::atomic<int> mState;
    std::mutex mMutex;
    std::string mSerialNumber;
    std::function<int()> mAbortHandler;
    ListenerAddedHook mListenerAddedHook;
    ListenerSet<EventListener<InstrumentStateEvent>> mListeners;
};

} // namespace Veskar
