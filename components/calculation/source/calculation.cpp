/*
 * Computes one eye's macular pigment values, grade, confidence levels and test statuses from a
 * centre series and a peripheral series; setup builds both with a degree-3 fit and replaces them
 * on each call. Each query checks that setup ran (status 2) and that the series it needs are valid
 * (status 3), clears its out-parameter, and works everything out afresh from the series' smoothed
 * or fitted points. MP values come either from the minima of the smoothed points, with the last
 * point left out, or from the fitted minima; either way an intensity difference is turned into MP
 * at 0.24 per unit. The confidence routines fill arrays of rule findings, and the highest entry
 * becomes the level. The status routines run them again to find which finding decided that level.
 */
#include "calculation.h"

#include "centre_points.h"
#include "peripheral_points.h"

#include "log_text.h"

#include <logging/logging.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace Veskar {

const int Calculation::mCentreHighMpMinPoints = 23;
const double Calculation::mCentreHighMpMinIntensity = 8.01;
const double Calculation::mAgeDifferenceLow = 30.0;
const double Calculation::mAgeDifferenceHigh = 40.0;
const double Calculation::mCentreMpVLow = 0.01;
const double Calculation::mCentreMpDifference = 0.2;
const double Calculation::mPeripheralMpLow = 0.35;
const double Calculation::mCentreMpLow = 0.385;
const double Calculation::mPeripheralMpHigh = 0.6;
const double Calculation::mCentreMpHigh = 0.6;
const double Calculation::mPeripheralMaxMinRetest = 1.5;
const double Calculation::mCentreMaxMinRetest = 1.5;
const double Calculation::mPeripheralMaxMinPoor = 2.5;
const double Calculation::mCentreMaxMinPoor = 2.5;
const double Calculation::mPeripheralMaxMinFair = 3.5;
const double Calculation::mCentreMaxMinFair = 3.2;
const double Calculation::mPeripheralDataPoint = 6.0;
const double Calculation::mCentreDataPoint = 4.0;
const double Calculation::mPeripheralMpVHigh = 1.2;
const double Calculation::mCentreMpVHigh = 1.2;
const double Calculation::mPeripheralMinHigh = 31.0;
const double Calculation::mCentreMinHigh = 33.0;
const double Calculation::mPeripheralMaxHighFlicker = 40.0;
const double Calculation::mCentreMaxHighFlicker = 40.0;
const double Calculation::mPeripheralAverage = 3.0;
const double Calculation::mCentreAverage = 1.3;
const double Calculation::mPeripheralAverage5 = 3.0;
const double Calculation::mCentreAverage5 = 1.75;
const double Calculation::mPeripheralR2Retest = 0.3;
const double Calculation::mCentreR2Retest = 0.3;
const double Calculation::mPeripheralR2Poor = 0.5;
const double Calculation::mCentreR2Poor = 0.6;
const double Calculation::mPeripheralR2Fair = 0.7;
const double Calculation::mCentreR2Fair = 0.7;
const double Calculation::mUpperMPValueLimit = 0.99;
const double Calculation::mLowerMPValueLimit = 0.01;

namespace {

// Gives the text for a level, used only in log lines; any value below 0 or above 10 logs as "-".
const char *confidenceLevelText(int aLevel)
{
    static const char *const sTexts[] = {"-",
                                         "Accept",
                                         "Not measured",
                                         "Caution - fair test",
                                         "Caution - poor test",
                                         "Reject - wait for flicker",
                                         "Reject",
                                         "Caution - high yellowing",
                                         "Reject - peripheral overlaps centre",
                                         "MP High > 0.9",
                                         "Result without confidence level (legacy data)"};
    if (aLevel < 0 || aLevel >= int(std::size(sTexts)))
        return "-";
    return sTexts[aLevel];
}

// Returns the largest entry; an array with no finding returns 0, so it adds nothing to a higher
// level.
template <std::size_t N>
int highestEntry(const int (&aEntries)[N])
{
    return *std::max_element(aEntries, aEntries + N);
}

// The series' smoothed points without the last one: the MP formulas leave the final
// measurement out.
std::vector<Point> withoutLastPoint(const MacularPoints &aSeries)
{
    // Works on a copy; the series itself keeps all its points.
    std::vector<Point> lPoints = aSeries.smoothedPoints();
    if (!lPoints.empty())
        lPoints.pop_back();
    return lPoints;
}

// Clamped to 0 .. 1, otherwise rounded to two decimals.
double clampedMp(double aMp)
{
    // E.g. 0.456 gives 0.46, -0.1 gives 0 and 1.3 gives 1.
    if (aMp < 0.0)
        return 0.0;
    if (aMp > 1.0)
        return 1.0;
    return std::round(aMp * 100.0) * 0.01;
}

} // namespace

Calculation::Calculation() = default;

Calculation::~Calculation()
{
    mCentrePoints.reset();
    mPeripheralPoints.reset();
}

void Calculation::setup(const std::vector<Point> &aCentrePoints, const std::vector<Point> &aPeripheralPoints,
                        double aReferenceMp, std::uint16_t aEyeAge)
{
    // Both series use a fit of degree 3. A failed set-up still leaves a series object that reports
    // itself not valid, so later queries return 3 rather than 2.
    mCentrePoints.reset(new CentrePoints(aCentrePoints, 3));
    mPeripheralPoints.reset(new PeripheralPoints(aPeripheralPoints, 3));
    mEyeAge = aEyeAge;
    referenceMp = aReferenceMp;
}

bool Calculation::centreExists() const
{
    // When setup has not run, this logs at level 2, and the callers then return 2.
    if (mCentrePoints)
        return true;
    Logging::log(2, "Calculation::centreExists Centre curve points has not been initialised\n.You must call setup method first.");
    return false;
}

bool Calculation::peripheralExists() const
{
    if (mPeripheralPoints)
        return true;
    Logging::log(2, "Calculation::peripheralExists Peripheral curve points has not been initialised\n.You must call setup method first.");
    return false;
}

std::uint16_t Calculation::eyeAge() const { return mEyeAge; }

double Calculation::setPrecision(double aValue, int aDigits) const
{
    // Not-a-number and infinity have no digits to round (and no integer to convert to).
    if (aValue == 0.0 || !std::isfinite(aValue))
        return aValue;
    // E.g. setPrecision(0.012345, 3): log10 is about -1.91, its ceiling is -1, so lPower is 4;
    // 123.45 rounds to 123, and 123 / 10^4 gives 0.0123.
    const int lMagnitude = int(std::ceil(std::log10(std::fabs(aValue))));
    const int lPower = aDigits - lMagnitude;
    double lRounded;
    // Only values so small that 10^lPower would exceed the double range reach this branch.
    if (lPower > 308) {
        // 10^p alone would overflow; scale in two steps.
        const double lFirst = std::pow(10.0, 308);
        const double lSecond = std::pow(10.0, lPower - 308);
        lRounded = std::round(aValue * lFirst * lSecond);
    } else {
        lRounded = std::round(aValue * std::pow(10.0, lPower));
    }
    // The rounded value is whole; within the 32-bit range the integer conversion changes
    // nothing, and outside it it would be undefined, so the whole double is kept.
    if (lRounded >= -2147483648.0 && lRounded <= 2147483647.0)
        lRounded = double(std::int32_t(lRounded));
    // Divides in the same two steps that it multiplied by.
    if (lPower > 308)
        return lRounded / std::pow(10.0, 308) / std::pow(10.0, lPower - 308);
    return lRounded / std::pow(10.0, lPower);
}

int Calculation::minimumFromPoints(const std::vector<Point> &aPoints, double &aMinimumFrequency, double &aIntensity,
                                   int &aFirstIndex, int &aLastIndex) const
{
    // Out-values are zeroed first, so an empty input leaves zeros.
    aMinimumFrequency = 0.0;
    aIntensity = 0.0;
    aFirstIndex = 0;
    aLastIndex = 0;
    if (aPoints.empty())
        return 4;

    // Frequencies are compared after rounding to 0.001, so values closer than that count as a tie.
    auto lRounded = [](double aFrequency) { return std::round(aFrequency * 1000.0) * 0.001; };
    aMinimumFrequency = lRounded(aPoints.front().frequency());
    aIntensity = aPoints.front().blueIntensity();
    double lStartIntensity = aIntensity;
    // E.g. frequencies 5, 3, 3, 4, 3 at intensities 1 to 5: the minimum 3 is first met at index 1
    // (intensity 2). The ties at indexes 2 and 4 move the last index to 4 and the intensity to (2
    // + 5) / 2 = 3.5, the midpoint of the first and the latest tie, not the mean of every tie.
    for (std::size_t i = 1; i < aPoints.size(); ++i) {
        const double lFrequency = lRounded(aPoints[i].frequency());
        if (lFrequency < aMinimumFrequency) {
            aMinimumFrequency = lFrequency;
            aIntensity = lStartIntensity = aPoints[i].blueIntensity();
            aFirstIndex = aLastIndex = int(i);
        } else if (lFrequency == aMinimumFrequency) {
            aLastIndex = int(i);
            aIntensity = (lStartIntensity + aPoints[i].blueIntensity()) / 2.0;
        }
    }
    return 0;
}

int Calculation::minimumCentrePoint(Point &aPoint) const
{
    // Unlike the MP formulas, this search covers every smoothed point, the last one included.
    aPoint = Point();
    if (!centreExists())
        return 2;
    if (!mCentrePoints->isValid()) {
        Logging::log(6, "Calculation::minimumCentrePoint Calculated centre points is empty.Returning default 0,0 point.");
        return 3;
    }
    Logging::log(6, detail::withValue("Calculation::minimumCentrePoint Number of smoothed points is: ", mCentrePoints->numberOfPoints()));
    double lFrequency, lIntensity;
    int lFirst, lLast;
    if (minimumFromPoints(mCentrePoints->smoothedPoints(), lFrequency, lIntensity, lFirst, lLast) != 0) {
        Logging::log(5, "Calculation::minimumCentrePoint Calculated centre points could not get minimum.Returning default 0,0 point.");
        return 3;
    }
    aPoint = Point(lIntensity, lFrequency);
    Logging::log(5, detail::withValue("Calculation::minimumCentrePoint Minimum frequency", lFrequency));
    Logging::log(5, detail::withValue("Calculation::minimumCentrePoint Minimum intensity", lIntensity));
    return 0;
}

int Calculation::minimumPeripheralPoint(Point &aPoint) const
{
    // The same search as minimumCentrePoint, run on the peripheral series.
    aPoint = Point();
    if (!peripheralExists())
        return 2;
    if (!mPeripheralPoints->isValid()) {
        Logging::log(5, "Calculation::minimumPeripheralPoint Calculated peripheral points is empty.Returning default 0,0 point.");
        return 3;
    }
    Logging::log(6, detail::withValue("Calculation::minimumPeripheralPoint Number of smoothed points is: ", mPeripheralPoints->numberOfPoints()));
    double lFrequency, lIntensity;
    int lFirst, lLast;
    if (minimumFromPoints(mPeripheralPoints->smoothedPoints(), lFrequency, lIntensity, lFirst, lLast) != 0) {
        Logging::log(5, "Calculation::minimumPeripheralPoint Calculated peripheral points could not get minimum.Returning default 0,0 point.");
        return 3;
    }
    aPoint = Point(lIntensity, lFrequency);
    Logging::log(5, detail::withValue("Calculation::minimumPeripheralPoint Minimum frequency", lFrequency));
    Logging::log(5, detail::withValue("Calculation::minimumPeripheralPoint Minimum intensity", lIntensity));
    return 0;
}

int Calculation::smoothedCentrePoints(std::vector<Point> &aPoints) const
{
    // Returns before touching aPoints, so a calculation that was never set up leaves the caller's
    // vector as it was.
    if (!centreExists())
        return 2;
    // The caller's vector is replaced as a whole.
    aPoints = withoutLastPoint(*mCentrePoints);
    return 0;
}

int Calculation::smoothedPeripheralPoints(std::vector<Point> &aPoints) const
{
    if (!peripheralExists())
        return 2;
    aPoints = withoutLastPoint(*mPeripheralPoints);
    return 0;
}

int Calculation::estimatedMpValue(double &aMp) const
{
    aMp = 0.0;
    if (!centreExists())
        return 2;
    if (!mCentrePoints->isValid()) {
        Logging::log(5, "Calculation::estimatedMpValue Calculated centre points is empty.Returning default zero MP value.");
        return 3;
    }
    Logging::log(6, detail::withValue("Calculation::estimatedMpValue Number of raw centre points is: ", mCentrePoints->numberOfPoints()));
    double lFrequency, lCentreIntensity;
    int lFirst, lLast;
    // The last measurement is dropped before the minimum is searched for.
    if (minimumFromPoints(withoutLastPoint(*mCentrePoints), lFrequency, lCentreIntensity, lFirst, lLast) != 0) {
        Logging::log(5, "Calculation::estimatedMpValue Calculated centre points could not get minimum.Returning default zero MP value.");
        return 3;
    }
    Logging::log(5, detail::withValue("Calculation::estimatedMpValue Minimum centre intensity", lCentreIntensity));
    // Both intensities in tenths; the expected peripheral intensity for the age is 4 + 0.02 · age.
    const double lExpected = std::round(mEyeAge * 0.02 * 10 + 40);
    const double lCentre = std::round(10 * lCentreIntensity);
    aMp = clampedMp((lCentre - lExpected) / 50 * 1.2);
    Logging::log(5, detail::withValue("Calculation::estimatedMpValue Valid MP value", aMp));
    return 0;
}

int Calculation::absoluteMpValue(double &aMp) const
{
    aMp = 0.0;
    if (!centreExists())
        return 2;
    // Both series must exist. When the centre is missing, the method returns before the peripheral
    // check and so logs only the centre.
    if (!peripheralExists())
        return 2;
    if (!mCentrePoints->isValid()) {
        Logging::log(5, "Calculation::absoluteMpValue Calculated centre points is empty.Returning default zero MP value.");
        return 3;
    }
    if (!mPeripheralPoints->isValid()) {
        Logging::log(5, "Calculation::absoluteMpValue Calculated peripheral points is empty.Returning default zero MP value.");
        return 3;
    }
    double lFrequency, lCentreIntensity, lPeripheralIntensity;
    int lFirst, lLast;
    Logging::log(6, detail::withValue("Calculation::absoluteMpValue Number of raw centre points is: ", mCentrePoints->numberOfPoints()));
    if (minimumFromPoints(withoutLastPoint(*mCentrePoints), lFrequency, lCentreIntensity, lFirst, lLast) != 0) {
        Logging::log(5, "Calculation::absoluteMpValue Calculated centre points could not get minimum.Returning default zero MP value.");
        return 3;
    }
    Logging::log(5, detail::withValue("Calculation::absoluteMpValue Minimum centre intensity", lCentreIntensity));
    Logging::log(6, detail::withValue("Calculation::absoluteMpValue Number of smoothed peripheral points is: ", mPeripheralPoints->numberOfPoints()));
    if (minimumFromPoints(withoutLastPoint(*mPeripheralPoints), lFrequency, lPeripheralIntensity, lFirst, lLast) != 0) {
        Logging::log(5, "Calculation::absoluteMpValue Calculated peripheral points could not get minimum.Returning default zero MP value.");
        return 3;
    }
    Logging::log(5, detail::withValue("Calculation::absoluteMpValue Minimum peripheral intensity", lPeripheralIntensity));
    // E.g. a centre minimum of 8.04 and a peripheral minimum of 5.56 round to 80 and 56 tenths;
    // (80 − 56) / 50 · 1.2 = 0.576, which gives 0.58.
    aMp = clampedMp((std::round(10 * lCentreIntensity) - std::round(10 * lPeripheralIntensity)) / 50 * 1.2);
    Logging::log(5, detail::withValue("Calculation::absoluteMpValue Valid MP value", aMp));
    return 0;
}

// E.g. age 65: 4 + 1.3 = 5.3, kept to four significant digits.
double Calculation::ageEstimate() const { return setPrecision(4 + 0.02 * mEyeAge, 4); }

double Calculation::peripheralAgeEstimate() const
{
    // A missing series returns 0 without logging. An invalid series is only logged: the code below
    // still reads its searches, which return Point() for such a series.
    if (!mPeripheralPoints)
        return 0.0;
    if (!mPeripheralPoints->isValid())
        Logging::log(5, "Calculation: Failed to return Peripheral Estimated Age.\nSmooth peripheral points is empty or just contains one point.");
    if (mPeripheralPoints->maxCalculatedFrequency().frequency() == 0.0) {
        Logging::log(5, "Calculation: Failed to return Peripheral Age Estimate.\nMaximum calculated peripheral frequency is 0.");
        return 0.0;
    }
    // Inverts ageEstimate (intensity = 4 + 0.02 · age), so a fitted minimum at 5.5 gives (5.5 − 4)
    // / 0.02 = 75.
    double lAge = (mPeripheralPoints->minCalculatedFrequency().blueIntensity() - 4) / 0.02;
    if (lAge != 0.0)
        lAge = setPrecision(lAge, 4);
    Logging::log(5, detail::withValue("Calculation: Successfully returned Peripheral Age Estimate.", lAge));
    return lAge;
}

int Calculation::cubicFitEstimatedMpValue(double &aMp) const
{
    aMp = 0.0;
    if (!centreExists())
        return 2;
    if (!mCentrePoints->isValid()) {
        Logging::log(5, "Calculation::cubicFitEstimatedMpValue Smooth centre points is empty or just contains one point.");
        return 3;
    }
    // When the fitted curve's highest frequency is 0, there is no MP to compute, and the method
    // returns status 4.
    if (mCentrePoints->maxCalculatedFrequency().frequency() == 0.0) {
        Logging::log(5, "Calculation::cubicFitEstimatedMpValue Maximum smooth frequency is 0");
        return 4;
    }
    // E.g. a fitted minimum at 6.5 for age 50: ageEstimate is 5, and (6.5 − 5) · 0.24 = 0.36, kept
    // to three significant digits. Unlike estimatedMpValue, the result is neither clamped nor
    // rounded to tenths.
    double lMp = (mCentrePoints->minCalculatedFrequency().blueIntensity() - ageEstimate()) * 0.24;
    if (lMp != 0.0)
        lMp = setPrecision(lMp, 3);
    aMp = lMp;
    Logging::log(5, detail::withValue("Calculation::cubicFitEstimatedMpValue Successfully returned macular pigment centre: ", aMp));
    return 0;
}

Point Calculation::minimumPoint(const Point &aChosenPoint, const MacularPoints *aSeries) const
{
    if (!aSeries)
        return aChosenPoint;
    // 0.3 itself counts as near: the limit is the double just above it.
    const double lNear = std::nextafter(0.3, 1.0);
    // A chosen point within 0.3 of the smoothed minimum's frequency counts as that minimum and is
    // swapped for the fitted one, e.g. 12.2 against 12.0; at 12.4 the chosen point stays.
    if (std::fabs(aChosenPoint.frequency() - aSeries->minSmoothFrequency().frequency()) < lNear)
        return aSeries->minCalculatedFrequency();
    return aChosenPoint;
}

int Calculation::graphEstimatedMpValue(const Point &aCentrePoint, const Point &aPeripheralPoint, double &aMp) const
{
    aMp = 0.0;
    const bool lCentreExists = centreExists();
    const bool lPeripheralExists = peripheralExists();
    if (!lCentreExists || !lPeripheralExists)
        return 2;
    if (!mCentrePoints->isValid() || !mPeripheralPoints->isValid()) {
        Logging::log(5, "Calculation::graphEstimatedMpValue Smooth centre or smooth periheral points is empty or just contains one point");
        return 3;
    }
    // A default Point for either argument means no point was chosen: status 4, with aMp left at 0.
    if (aCentrePoint == Point() || aPeripheralPoint == Point())
        return 4;
    // No peripheral measurement above the lowest intensities: no graph-adjusted MP.
    if (!(mPeripheralPoints->firstCalculatedPoint().blueIntensity() > 3.0))
        return 0;
    // Each side moves to its series' fitted minimum when it lies near the smoothed minimum.
    const Point lCentre = minimumPoint(aCentrePoint, mCentrePoints.get());
    const Point lPeripheral = minimumPoint(aPeripheralPoint, mPeripheralPoints.get());
    Logging::log(5, detail::withValue("Calculation::graphEstimatedMpValue Centre intensity", lCentre.blueIntensity()));
    Logging::log(5, detail::withValue("Calculation::graphEstimatedMpValue Peripheral intensity", lPeripheral.blueIntensity()));
    // Centre intensity minus peripheral intensity at 0.24 MP per unit, kept to four significant
    // digits; a peripheral minimum above the centre's gives a negative MP.
    double lMp = (lCentre.blueIntensity() - lPeripheral.blueIntensity()) * 0.24;
    if (lMp != 0.0)
        lMp = setPrecision(lMp, 4);
    aMp = lMp;
    Logging::log(5, detail::withValue("Calculation::graphEstimatedMpValue Successfully returned Macular Pigment Peripheral.", aMp));
    return 0;
}

int Calculation::cubicFitAbsoluteMpValue(double &aMp) const
{
    aMp = 0.0;
    // Both checks are called only for their log lines; if either series is missing, the method
    // returns 2.
    if (!mCentrePoints || !mPeripheralPoints) {
        centreExists();
        peripheralExists();
        return 2;
    }
    // The call goes through the interface reference, so it is dispatched virtually. The fitted
    // minima are passed as the chosen points, so minimumPoint returns them whichever branch it
    // takes.
    const ICalculation &lInterface = *this;
    return lInterface.graphEstimatedMpValue(mCentrePoints->minCalculatedFrequency(),
                                            mPeripheralPoints->minCalculatedFrequency(), aMp);
}

int Calculation::gradedMacularPigment(GradedMacularPigment &aGrade) const
{
    aGrade = GradeLow;
    double lMp = 0.0;
    const ICalculation &lInterface = *this;
    // Grades the clamped value from estimatedMpValue: above 0.6 is high, above 0.385 is medium,
    // anything else is low, so 0.6 itself is medium. Any failure, a missing set-up included, gives
    // GradeNotAvailable, and the method still returns 0.
    if (lInterface.estimatedMpValue(lMp) != 0)
        aGrade = GradeNotAvailable;
    else if (lMp > 0.6)
        aGrade = GradeHigh;
    else if (lMp > 0.385)
        aGrade = GradeMedium;
    else
        aGrade = GradeLow;
    Logging::log(5, detail::withValue("Calculation::gradedMacularPigment Successfully returned Macular Pigment Grade.", int(aGrade)));
    return 0;
}

double Calculation::calculatedFrequency(const MacularPoints *aSeries, double aBlueIntensity) const
{
    if (!aSeries || !aSeries->isValid())
        return 0.0;
    const std::vector<Point> &lPoints = aSeries->smoothedPoints();
    std::size_t i = 0;
    // Finds the first point in stored order whose intensity is strictly above aBlueIntensity. E.g.
    // with points (2, 10) and (4, 6), intensity 3 stops at index 1, and 6 + (6 − 10) / (4 − 2) ·
    // (3 − 4) = 8; intensity 1 stops at index 0 and 4 finds none, so both give 0.
    while (i < lPoints.size() && !(lPoints[i].blueIntensity() > aBlueIntensity))
        ++i;
    // Beyond the last point, or before the first one, there is no segment to interpolate on.
    if (i == lPoints.size() || i == 0)
        return 0.0;
    const Point &lLow = lPoints[i - 1];
    const Point &lHigh = lPoints[i];
    return lHigh.frequency()
        + (lHigh.frequency() - lLow.frequency()) / (lHigh.blueIntensity() - lLow.blueIntensity())
              * (aBlueIntensity - lHigh.blueIntensity());
}

double Calculation::calculatedCentreFrequency(double aBlueIntensity) const
{
    return calculatedFrequency(mCentrePoints.get(), aBlueIntensity);
}

double Calculation::calculatedPeripheralFrequency(double aBlueIntensity) const
{
    return calculatedFrequency(mPeripheralPoints.get(), aBlueIntensity);
}

int Calculation::centreConfidenceLevel(ConfidenceLevel &aLevel) const
{
    // The finding arrays start zeroed; only the level is passed on to the caller.
    int lFair[2] = {};
    int lPoor[5] = {};
    int lReject[8] = {};
    int lStatus[6] = {};
    return centreConfidenceStatus(lFair, lPoor, lReject, lStatus, aLevel);
}

int Calculation::peripheralConfidenceLevel(ConfidenceLevel &aLevel) const
{
    int lReject[7] = {};
    int lStatus[9] = {};
    return peripheralConfidenceStatus(lReject, lStatus, aLevel);
}

int Calculation::peripheralConfidenceStatus(int (&aReject)[7], int (&aStatus)[9], ConfidenceLevel &aLevel) const
{
    // When the series are missing or invalid, status slot 0 gets 2, so the level ends as Not
    // measured.
    aLevel = ConfidenceNone;
    int lResult = 0;
    const bool lCentreExists = centreExists();
    const bool lPeripheralExists = peripheralExists();
    if (!lCentreExists || !lPeripheralExists) {
        aStatus[0] = 2;
        lResult = 2;
    } else if (!mPeripheralPoints->isValid() || !mCentrePoints->isValid()) {
        aStatus[0] = 2;
        lResult = 3;
    } else {
        const unsigned int lPointCount = mPeripheralPoints->numberOfPoints();
        const Point lMax = mPeripheralPoints->maxCalculatedFrequency();
        const Point lMin = mPeripheralPoints->minCalculatedFrequency();
        const Point lCentreMax = mCentrePoints->maxCalculatedFrequency();
        const Point lCentreMin = mCentrePoints->minCalculatedFrequency();
        const Point lFirst = mPeripheralPoints->firstCalculatedPoint();
        const Point lLast = mPeripheralPoints->lastCalculatedPoint();
        const double lR2 = mPeripheralPoints->r2();
        const double lAgeEstimate = peripheralAgeEstimate();

        const ICalculation &lInterface = *this;
        double lEstimatedMp = 0.0;
        // If either MP fails, the method returns 4 with the level Not measured, before any finding
        // is recorded.
        if (lInterface.cubicFitEstimatedMpValue(lEstimatedMp) != 0) {
            Logging::log(5, "Calculation::peripheralConfidenceStatus Failed to calculate the estimated MP value for the peripheral confidence level.");
            aLevel = ConfidenceNotMeasured;
            return 4;
        }
        double lAbsoluteMp = 0.0;
        if (lInterface.cubicFitAbsoluteMpValue(lAbsoluteMp) != 0) {
            Logging::log(5, "Calculation::peripheralConfidenceStatus Failed to calculate the absolute MP value for the peripheral confidence level.");
            aLevel = ConfidenceNotMeasured;
            return 4;
        }

        // Setting slot 0 to 1 makes Accept the lowest possible level once both MP values exist.
        aStatus[0] = 1;
        if (lMax.frequency() == 0.0) {
            // No flicker seen at all: the test was not measured; the other reasons say nothing.
            aStatus[1] = 2;
            if (lAbsoluteMp > 1.2)
                aReject[1] = 6;
        } else {
            if (lAbsoluteMp > 1.2)
                aReject[1] = 6;
            if (lR2 < 0.7)
                aStatus[2] = 3;
            if (lR2 < 0.5)
                aStatus[3] = 4;
            // Rejects a fitted curve whose minimum frequency exactly equals that of its first
            // point (here) or its last point (below), i.e. the minimum lies at an end of the
            // curve.
            if (lFirst.frequency() == lMin.frequency())
                aReject[0] = 6;
            if (lPointCount < 6)
                aReject[2] = 6;
            if (lLast.frequency() == lMin.frequency())
                aReject[3] = 6;
            // A peripheral minimum at a higher intensity than the centre's means the two curves
            // overlap; this is checked only when the centre curve has a non-zero frequency.
            if (lCentreMax.frequency() != 0.0 && lMin.blueIntensity() > lCentreMin.blueIntensity())
                aReject[4] = 6;
            // Only a reference MP of exactly 0 or exactly 1 rejects; the centre's rule uses the
            // wider band of 0.01 to 0.99.
            if (referenceMp == 0.0 || referenceMp == 1.0)
                aReject[5] = 6;
            if (lR2 < 0.3)
                aReject[6] = 6;
            // Slot 5 holds 6 when any reject was recorded, else 0.
            aStatus[5] = highestEntry(aReject);
            if (lCentreMax.frequency() != 0.0) {
                // Records high yellowing (7) when nothing was rejected and the fitted age exceeds
                // the eye's age by more than 40 years, e.g. an estimate of 75 for an eye aged 30.
                if (aStatus[5] != 6 && lAgeEstimate - mEyeAge > 40)
                    aStatus[7] = 7;
                // Slot 8 outranks every other finding, so an overlap, or an absolute MP under
                // 0.01, decides the level even over a reject.
                if (lMin.blueIntensity() >= lCentreMin.blueIntensity() || lAbsoluteMp < 0.01)
                    aStatus[8] = 8;
            }
        }
        // Checked whatever the branch above: a top fitted frequency above 40 together with a
        // minimum above 31 records level 5, wait for flicker.
        if (lMax.frequency() > 40 && lMin.frequency() > 31)
            aStatus[4] = 5;
    }

    // E.g. findings {1, 0, 3, 4, 0, 0, 0, 7, 0} give level 7, high yellowing.
    aLevel = ConfidenceLevel(highestEntry(aStatus));
    Logging::log(5, std::string("Calculation::peripheralConfidenceStatus Returned Peripheral Confidence Level of: ")
                        + confidenceLevelText(aLevel) + ", Confidence Level: " + std::to_string(int(aLevel)));
    return lResult;
}

int Calculation::centreConfidenceStatus(int (&aFair)[2], int (&aPoor)[5], int (&aReject)[8], int (&aStatus)[6],
                                        ConfidenceLevel &aLevel) const
{
    // Missing series give Not measured with status 2, and only when both series are invalid is the
    // result Reject with status 3; one valid series is enough to reach the rules.
    aLevel = ConfidenceNone;
    int lResult = 0;
    const bool lCentreExists = centreExists();
    const bool lPeripheralExists = peripheralExists();
    if (!lCentreExists || !lPeripheralExists) {
        aLevel = ConfidenceNotMeasured;
        lResult = 2;
    } else if (!mCentrePoints->isValid() && !mPeripheralPoints->isValid()) {
        aLevel = ConfidenceReject;
        lResult = 3;
    } else {
        const Point lMax = mCentrePoints->maxCalculatedFrequency();
        const Point lMin = mCentrePoints->minCalculatedFrequency();
        const double lFirstFrequency = mCentrePoints->firstCalculatedPoint().frequency();
        const double lLastFrequency = mCentrePoints->lastCalculatedPoint().frequency();
        const double lR2 = mCentrePoints->r2();

        const ICalculation &lInterface = *this;
        double lMp = 0.0;
        // A failed MP, e.g. an invalid centre series beside a valid peripheral one, returns 4 with
        // the level taken from the status array as passed in, which is None when the caller zeroed
        // it.
        if (lInterface.cubicFitEstimatedMpValue(lMp) != 0) {
            Logging::log(5, "Calculation::centreConfidenceStatus Failed to calculate the MP value for the centre confidence level.");
            lResult = 4;
            aLevel = ConfidenceLevel(highestEntry(aStatus));
        } else {
            // E.g. an MP of 0.45 against a reference of 0.2 differs by 0.25, which is above 0.2
            // and so a poor-test finding.
            double lDifference = std::fabs(lMp - referenceMp);
            if (lDifference != 0.0)
                lDifference = setPrecision(lDifference, 3);
            aStatus[0] = 1;

            // The fit and range rules apply only when the centre curve has a non-zero frequency;
            // the reference and low-MP rejects apply in every case.
            if (lMax.frequency() != 0.0) {
                // The frequency span of the fitted curve; e.g. a span of 3.0 is below the fair
                // limit of 3.2 but not below the poor limit of 2.5.
                const double lRange = lMax.frequency() - lMin.frequency();
                if (lR2 < 0.7)
                    aFair[0] = 3;
                if (lRange < 3.2)
                    aFair[1] = 3;
                if (lR2 < 0.6)
                    aPoor[0] = 4;
                if (lRange < 2.5)
                    aPoor[3] = 4;
                if (lDifference > 0.2)
                    aPoor[4] = 4;
                if (lFirstFrequency == lMin.frequency())
                    aReject[0] = 6;
                if (lMp > 1.2)
                    aReject[1] = 6;
                if (lLastFrequency == lMin.frequency())
                    aReject[3] = 6;
                if (lR2 < 0.3)
                    aReject[6] = 6;
            }
            if (referenceMp >= 0.99 || referenceMp <= 0.01)
                aReject[5] = 6;
            // Any MP below 0.001, negative values included, rejects.
            if (lMp < 0.001)
                aReject[7] = 6;
            if (lMax.frequency() == 0.0)
                aStatus[1] = 2;
            if (lMax.frequency() > 40 && lMin.frequency() > 33)
                aStatus[4] = 5;
            // Each group's worst finding fills its slot: fair 3, poor 4, reject 6.
            aStatus[2] = highestEntry(aFair);
            aStatus[3] = highestEntry(aPoor);
            aStatus[5] = highestEntry(aReject);
            aLevel = ConfidenceLevel(highestEntry(aStatus));

            // A rejected curve whose minimum lies far out on a long series is a high MP, not a
            // failed test.
            if (aLevel == ConfidenceReject && mCentrePoints->numberOfPoints() > 23 && lMin.blueIntensity() > 8.01)
                aLevel = ConfidenceMpHigh;
        }
    }

    Logging::log(5, std::string("Calculation::centreConfidenceStatus Returned Centre Confidence Level with value: ")
                        + confidenceLevelText(aLevel) + ", Confidence Level: " + std::to_string(int(aLevel)));
    return lResult;
}

int Calculation::peripheralStatusLevel(TestStatus &aStatus) const
{
    aStatus = TestStatusNoFinding;
    int lReject[7] = {};
    int lStatus[9] = {};
    ConfidenceLevel lLevel = ConfidenceNone;
    const int lResult = peripheralConfidenceStatus(lReject, lStatus, lLevel);
    // A failure in the confidence routine is passed on, and the status stays at No finding.
    if (lResult != 0)
        return lResult;
    // Only the levels listed below map to a status; Accept, Not measured and Poor keep No finding.
    switch (lLevel) {
    case ConfidenceRejectPeripheralOverlapsCentre:
        aStatus = TestStatusPeripheralOverlapsCentre;
        break;
    case ConfidenceCautionHighYellowing:
        aStatus = TestStatusHighYellowing;
        break;
    case ConfidenceRejectWaitForFlicker:
        aStatus = TestStatusWaitForFlicker;
        break;
    case ConfidenceCautionFairTest:
        aStatus = TestStatusFitFair;
        break;
    case ConfidenceReject:
        // Among rejects, the first match in this order decides: reference, minimum at last, too
        // few points, minimum at first, low fit. A reject that comes only from the rule for an MP
        // above 1.2 leaves No finding, since an overlap reject always raises the level to 8.
        if (lReject[5])
            aStatus = TestStatusReferenceOrCentreCurve;
        else if (lReject[3])
            aStatus = TestStatusMinimumAtLast;
        else if (lReject[2])
            aStatus = TestStatusTooFewPeripheralPoints;
        else if (lReject[0])
            aStatus = TestStatusMinimumAtFirst;
        else if (lReject[6])
            aStatus = TestStatusFitTooLow;
        break;
    default:
        break;
    }
    return 0;
}

int Calculation::centreStatusLevel(TestStatus &aStatus) const
{
    aStatus = TestStatusNoFinding;
    int lFair[2] = {};
    int lPoor[5] = {};
    int lReject[8] = {};
    int lStatus[6] = {};
    ConfidenceLevel lLevel = ConfidenceNone;
    // The level is computed even when the routine fails; the series checks below then decide the
    // status.
    if (centreConfidenceStatus(lFair, lPoor, lReject, lStatus, lLevel) != 0)
        Logging::log(5, "Calculation::centreStatusLevel Could not calculate central test status. Central or peripheral centre not initialised.");

    // Without series there is no usable centre curve; the series must not be read.
    if (!mCentrePoints || !mPeripheralPoints) {
        aStatus = TestStatusReferenceOrCentreCurve;
        return 0;
    }
    if (mPeripheralPoints->isValid() && !mCentrePoints->isValid()) {
        aStatus = TestStatusReferenceOrCentreCurve;
        return 0;
    }
    // A fitted curve whose first and last frequencies are equal also counts as no usable centre
    // curve.
    if (mCentrePoints->lastCalculatedPoint().frequency() == mCentrePoints->firstCalculatedPoint().frequency()) {
        aStatus = TestStatusReferenceOrCentreCurve;
        return 0;
    }
    // Above a poor test, the first match in this order decides: low fit, reference, minimum at
    // last, minimum at first, wait for flicker. Rejects that come only from the MP rules (above
    // 1.2 or below 0.001) leave No finding.
    if (lLevel > ConfidenceCautionPoorTest) {
        if (lReject[6])
            aStatus = TestStatusFitTooLow;
        else if (lReject[5])
            aStatus = TestStatusReferenceOrCentreCurve;
        else if (lReject[3])
            aStatus = TestStatusMinimumAtLast;
        else if (lReject[0])
            aStatus = TestStatusMinimumAtFirst;
        else if (lStatus[4] == 5)
            aStatus = TestStatusWaitForFlicker;
    } else if (lLevel == ConfidenceCautionPoorTest) {
        // For a poor test, the fit is checked first, then the range, then the distance from the
        // reference.
        if (lPoor[0])
            aStatus = TestStatusCentreFitPoor;
        else if (lPoor[3])
            aStatus = TestStatusNarrowCentreRange;
        else if (lPoor[4])
            aStatus = TestStatusCentreMpFarFromReference;
    } else {
        // For a fair test or lower, the fit comes before the range; Accept has no fair finding and
        // keeps No finding.
        if (lFair[0])
            aStatus = TestStatusFitFair;
        else if (lFair[1])
            aStatus = TestStatusNarrowCentreRange;
    }
    return 0;
}

} // namespace Veskar
