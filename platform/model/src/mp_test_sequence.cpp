/*
 * Simulates one macular pigment test with an observer whose flicker minimum is set from age and
 * MP. start sets up the run, then each step, from the timer or a manual call, does one piece of
 * work. The phases run Idle, Flicker (FlickerPoints points, then the adjustment), Main (MainPoints
 * raw points, smoothed as they grow), Calculate, and back to Idle through finish. Manual mode and
 * the outcome are process-wide atomics: the outcome is read at start, and manual mode whenever the
 * timer would start. Each data change is made before the hint that announces it is sent.
 */
#include "mp_test_sequence.h"

#include "model_private.h"

#include "instrument/instrument.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Veskar {

namespace {
std::atomic<bool> gManual{false};
std::atomic<int> gOutcome{MPTestDriver::Succeed};

int stepMilliseconds()
{
    bool lOk = false;
    const int lValue = qEnvironmentVariableIntValue("FV_MP_TEST_STEP_MS", &lOk);
    // A missing, non-numeric, zero or negative FV_MP_TEST_STEP_MS falls back to 150 ms per step.
    return lOk && lValue > 0 ? lValue : 150;
}
} // namespace

MPTestSequence::MPTestSequence(ModelPrivate *aModel) : d(aModel)
{
    // Each tick runs one step and drops its result; finish stops the timer itself.
    connect(&mTimer, &QTimer::timeout, this, [this] { step(); });
}

void MPTestSequence::setManual(bool aManual)
{
    gManual = aManual;
}

bool MPTestSequence::isManual()
{
    return gManual;
}

void MPTestSequence::setOutcome(MPTestDriver::Outcome aOutcome)
{
    gOutcome = aOutcome;
}

ResultData &MPTestSequence::data()
{
    // The data of the eye chosen at start, in the model's current result.
    return *d->currentResult.getResultData(mEye);
}

int MPTestSequence::start(Eye aEye, bool aCentral, double aMacularPigment, int aAge, uint64_t aSeed)
{
    mEye = aEye;
    mCentral = aCentral;
    mPaused = false;
    mIndex = 0;
    // The outcome is captured once, so a setOutcome during a run affects only the next start.
    mOutcome = static_cast<MPTestDriver::Outcome>(gOutcome.load());
    mNoise.seed(aSeed);
    mMacularPigment = aMacularPigment;
    // Heterochromatic flicker photometry: the flicker is hardest to see (lowest frequency) at
    // the blue intensity that balances the green; macular pigment absorbs blue in the centre,
    // so the central minimum lies higher by MP / 0.24.
    const double lPeripheral = 4.0 + 0.02 * aAge;
    // For example, age 50 and MP 0.48 give a peripheral minimum of 4 + 1.0 = 5.0 and a central one
    // of 5.0 + 2.0 = 7.0.
    mMinimumBlueIntensity = aCentral ? lPeripheral + aMacularPigment / 0.24 : lPeripheral;
    mMinimumFrequency = aCentral ? 24.0 : 21.0;
    data().reset(aCentral);
    if (!aCentral)
        d->currentResult.setExpertModeResult(true);
    mPhase = Flicker;
    mTimer.setInterval(stepMilliseconds());
    d->postInstrumentState(Instrument::RunningTest);
    d->notifyMPTest(MPTestEvent::FlickerTestStarted, mCentral);
    // In manual mode the timer stays off, and the test moves on only through step calls.
    if (!gManual)
        mTimer.start();
    return 0;
}

double MPTestSequence::observedFrequency(double aBlueIntensity)
{
    std::normal_distribution<double> lNoise(0.0, 0.15);
    const double lDistance = aBlueIntensity - mMinimumBlueIntensity;
    const double lSlope = lDistance < 0 ? 2.0 : 2.6;
    // The curve is V-shaped, steeper above the minimum (2.6 per unit) than below (2.0), plus noise
    // with standard deviation 0.15 from the seeded generator, so one seed repeats a run. With a
    // minimum at 7.0 and 24 Hz, blue 6.0 gives about 26.0.
    return mMinimumFrequency + lSlope * std::fabs(lDistance) + lNoise(mNoise);
}

bool MPTestSequence::step()
{
    // Idle or paused steps do nothing and report false, which ends MPTestDriver::runToEnd.
    if (mPhase == Idle || mPaused)
        return false;
    ResultData &lData = data();
    switch (mPhase) {
    case Flicker: {
        if (mIndex < FlickerPoints) {
            // The threshold search closes in on the observer's flicker sensitivity.
            const double lTarget = mMinimumFrequency + 10.0;
            // The frequencies alternate around the target with a halving gap: indices 0..4 give
            // +4, -2, +1, -0.5, +0.25. With a minimum of 24 that is 38, 32, 35, 33.5, 34.25.
            const double lFrequency = lTarget + 4.0 * std::pow(-0.5, mIndex);
            std::vector<Point> &lPoints = mCentral ? lData.centreFlickerPoints() : lData.peripheralFlickerPoints();
            // Blue intensities run 2.5, 3.5, 4.5 and so on, one per point.
            lPoints.push_back(Point(FirstFlickerBlueIntensity + mIndex, lFrequency));
            lData.setDirty(true);
            ++mIndex;
            d->notifyMPTest(MPTestEvent::NewFlickerDataPointAvailable, mCentral);
            return true;
        }
        const std::vector<Point> &lPoints = mCentral ? lData.centreFlickerPoints() : lData.peripheralFlickerPoints();
        // The step after the last flicker point takes the final frequency as the adjustment and
        // moves to Main within that same step.
        if (mCentral)
            lData.setCentreFlickerAdjustment(lPoints.back().frequency());
        else
            lData.setPeripheralFlickerAdjustment(lPoints.back().frequency());
        mPhase = Main;
        mIndex = 0;
        d->notifyMPTest(MPTestEvent::FlickerTestCompletedSuccessfully, mCentral);
        d->notifyMPTest(MPTestEvent::MainTestStarted, mCentral);
        return true;
    }
    case Main: {
        // An InstrumentFault outcome breaks off at index 10 (30 / 3), before that point is added,
        // and discards the data.
        if (mOutcome == MPTestDriver::InstrumentFault && mIndex == MainPoints / 3) {
            d->notifyMPTest(MPTestEvent::InstrumentError, mCentral);
            lData.reset(mCentral);
            finish(MPTestEvent::TestCompletedUnsuccessfully);
            return true;
        }
        // At index 29 this gives 3.2 + 0.22 x 29 = 9.58, the last blue intensity.
        const double lBlue = (mCentral ? FirstCentreBlueIntensity : FirstPeripheralBlueIntensity) + BlueIntensityStep * mIndex;
        std::vector<Point> &lRaw = mCentral ? lData.centreRawPoints() : lData.peripheralRawPoints();
        lRaw.push_back(Point(lBlue, observedFrequency(lBlue)));
        // The live plot draws the smoothed series as it grows.
        computeSmoothedPoints(lData, mCentral, d->eyeAge(mEye));
        lData.setDirty(true);
        ++mIndex;
        // After the thirtieth point the next step does the calculation; this point's hint still
        // goes out now.
        if (mIndex == MainPoints)
            mPhase = Calculate;
        d->notifyMPTest(MPTestEvent::NewMainTestDataPointAvailable, mCentral);
        return true;
    }
    case Calculate: {
        // A Fail outcome runs the whole sweep and fails only at the end.
        if (mOutcome == MPTestDriver::Fail) {
            lData.reset(mCentral);
            finish(MPTestEvent::TestCompletedUnsuccessfully);
            return true;
        }
        computeEyeValues(lData, d->eyeAge(mEye), mMacularPigment);
        d->notifyMPTest(MPTestEvent::NewCalculationAvailable, mCentral);
        finish(MPTestEvent::TestCompletedSuccessfully);
        return true;
    }
    case Idle:
        break;
    }
    return false;
}

void MPTestSequence::finish(MPTestEvent::Hint aHint)
{
    mTimer.stop();
    mPhase = Idle;
    mPaused = false;
    // Only a successful test stamps the result, and the stamp comes before the hint goes out.
    if (aHint == MPTestEvent::TestCompletedSuccessfully)
        d->stampCurrentResult();
    d->notifyMPTest(aHint, mCentral);
    d->postInstrumentState(Instrument::Ready);
}

int MPTestSequence::pause()
{
    // Pausing twice, or pausing an idle test, is refused with WrongState.
    if (mPhase == Idle || mPaused)
        return ErrorCodes::WrongState;
    mPaused = true;
    mTimer.stop();
    d->notifyMPTest(MPTestEvent::TestPaused, mCentral);
    return 0;
}

int MPTestSequence::unpause()
{
    if (mPhase == Idle || !mPaused)
        return ErrorCodes::WrongState;
    mPaused = false;
    d->notifyMPTest(MPTestEvent::TestUnpaused, mCentral);
    if (!gManual)
        mTimer.start();
    return 0;
}

int MPTestSequence::abort()
{
    if (mPhase == Idle)
        return ErrorCodes::WrongState;
    // Abort discards the current eye's data in the same way a failed run does.
    data().reset(mCentral);
    finish(MPTestEvent::TestCompletedUnsuccessfully);
    return 0;
}

} // namespace Veskar
