#pragma once

namespace Veskar {

// One step of a running MP test. Points never travel in the event: the receiver reads the
// model's current result, which already holds them when the event is sent.
class MPTestEvent
{
public:
    enum Hint
    {
        FlickerTestStarted = 0,
        NewFlickerDataPointAvailable = 1,
        FlickerTestCompletedSuccessfully = 2,
        MainTestStarted = 3,
        NewMainTestDataPointAvailable = 4,
        NewCalculationAvailable = 5,
        TestCompletedSuccessfully = 6,
        TestCompletedUnsuccessfully = 7,
        TestPaused = 8,
        TestUnpaused = 9,
        InstrumentError = 10
    };

    MPTestEvent(Hint aHint, bool aIsCentre) : mHint(aHint), mIsCentre(aIsCentre) {}

    Hint getHint() const { return mHint; }
    // True while the central test runs, false for the peripheral one.
    bool getIsCentre() const { return mIsCentre; }

private:
    Hint mHint;
    bool mIsCentre;
};

} // namespace Veskar
