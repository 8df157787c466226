#pragma once

#include "model/mp_test_driver.h"
#include "model/mp_test_event.h"
#include "model/result.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <random>

namespace Veskar {

class ModelPrivate;

// Runs one MP test on the current result with a simulated observer. Lives on the thread that
// started the test and changes the result only there; hints go out through the model's event
// thread after the data they announce is in place.
class MPTestSequence : public QObject
{
    Q_OBJECT
public:
    explicit MPTestSequence(ModelPrivate *aModel);

    int start(Eye aEye, bool aCentral, double aMacularPigment, int aAge, uint64_t aSeed);
    bool step();
    int pause();
    int unpause();
    int abort();
    bool isRunning() const { return mPhase != Idle; }
    bool isPaused() const { return mPaused; }

    static void setManual(bool aManual);
    static bool isManual();
    static void setOutcome(MPTestDriver::Outcome aOutcome);

    // Blue intensities of the main test, lowest first. Both tests sweep the range the
    // testing screen's plot shows (2 to 10); they start above 3.0, below which no
    // graph-adjusted MP can be had, and end past the highest central minimum an observer has
    // (4 + 0.02 x age + MP / 0.24, about 9.1 at 100 years with MP 0.75).
    static constexpr double FirstCentreBlueIntensity = 3.2;
    static constexpr double FirstPeripheralBlueIntensity = 3.2;
    static constexpr double BlueIntensityStep = 0.22;
    static constexpr int MainPoints = 30;
    static constexpr int FlickerPoints = 5;
    // Blue intensity of the first flicker point; the next ones follow one apart.
    static constexpr double FirstFlickerBlueIntensity = 2.5;

private:
    enum Phase
    {
        Idle,
        Flicker,
        Main,
        Calculate
    };

    void finish(MPTestEvent::Hint aHint);
    double observedFrequency(double aBlueIntensity);
    ResultData &data();

    ModelPrivate *d;
    QTimer mTimer;
    Phase mPhase = Idle;
    bool mPaused = false;
    Eye mEye = EyeRight;
    bool mCentral = true;
    int mIndex = 0;
    double mMinimumBlueIntensity = 0.0;
    double mMinimumFrequency = 0.0;
    // The observer's own MP, the reference the confidence rules judge a result by.
    double mMacularPigment = 0.0;
    MPTestDriver::Outcome mOutcome = MPTestDriver::Succeed;
    std::mt19937_64 mNoise;
};

// Refills the smoothed points of the central (aCentral) or peripheral series from its raw
// points, as far as they can be smoothed yet: one point behind the raw series.
void computeSmoothedPoints(ResultData &aData, bool aCentral, int aEyeAge);
// Fills the smoothed points, minima, MP values, grade and confidence levels of one eye's
// data from its raw points, through the calculation library. The confidence rules compare the
// central MP with aReferenceMp and reject a test whose reference is 0.01 or less.
void computeEyeValues(ResultData &aData, int aEyeAge, double aReferenceMp);
// The graph-adjusted MP for the chosen minima; false when it cannot be computed.
bool computeGraphMpValue(const ResultData &aData, int aEyeAge, const Point &aCentre, const Point &aPeripheral,
                         double &aValue);

} // namespace Veskar
