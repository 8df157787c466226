/*
 * Qt Test suite that checks Calculation against hand-worked and reference-script values. Each
 * `_data` slot fills a table, and QtTest runs the matching slot once per row, fetching the columns
 * by name. Most tests build a fresh Calculation through makeCalculation from the shared fixture
 * series. They then compare the integer result code, the out-parameters and, where it matters, the
 * captured log text. The expected codes are 0 for success, 2 before setup and 3 for a series too
 * short to use. Code 4 is expected for an empty list, a zero-frequency series or a
 * default-constructed chosen point. Out-values are seeded with sentinels such as 99 or -1 so each
 * row proves the method wrote them.
 */
#include "calculation.h"
#include "calculation_factory.h"

#include "series_fixtures.h"

#include <logging/log_capture.h>

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using Veskar::Calculation;
using Veskar::GradedMacularPigment;
using Veskar::ICalculation;
using Veskar::Point;

// Expected values are worked by hand below each table; rounding is halves away from zero.
// Fitted quantities come from reference.py.

namespace {

// Log text expected when a centre operation runs before setup; LogCapture::contains is given it
// exactly as written, so it must match what Calculation logs.
const char *const CentreMissing =
    "Calculation::centreExists Centre curve points has not been initialised\n.You must call setup method first.";
const char *const PeripheralMissing =
    "Calculation::peripheralExists Peripheral curve points has not been initialised\n.You must call setup method first.";

// Each call gives a new, independently set-up object, so table rows share no state. Eye age
// defaults to 50 and the reference MP to 0.36.
std::unique_ptr<Calculation> makeCalculation(const FvTest::Series &aCentre, const FvTest::Series &aPeripheral,
                                             int aEyeAge = 50, double aReferenceMp = 0.36)
{
    std::unique_ptr<Calculation> lCalculation(new Calculation);
    // setup takes the reference MP before the eye age, the reverse of this helper's parameter
    // order. The age is narrowed to std::uint16_t, and ageEstimate is tested up to 65535.
    lCalculation->setup(aCentre, aPeripheral, aReferenceMp, std::uint16_t(aEyeAge));
    return lCalculation;
}

// Centre minimum at aMinimum (12 points, 0.5 apart), peripheral minimum at aMinimum
// (13 points, 0.25 apart): the smoothed and the fitted minimum both sit on that point.
FvTest::Series centreAt(double aMinimum) { return FvTest::valley(aMinimum, 0.5, 5, 6, 22, 1.2); }
// The centre series spans aMinimum − 2.5 to aMinimum + 3.0, and the peripheral one spans aMinimum
// − 1.5 to aMinimum + 1.5. So peripheralAt(4.5) starts at 3.0 and peripheralAt(4.75) at 3.25, as
// the graph table's row names say.
FvTest::Series peripheralAt(double aMinimum) { return FvTest::valley(aMinimum, 0.25, 6, 6, 25, 2); }

// Frequency is ten times intensity, so the smoothing can be traced by hand. The expectations imply
// weights 0.25/0.5/0.25 inside and 0.75/0.25 at the ends. For example, 0.25·10 + 0.5·20 + 0.25·30
// = 20 at x = 2, and 0.75·10 + 0.25·20 = 12.5 at x = 1.
FvTest::Series tenToFifty()
{
    return {Point(1, 10), Point(2, 20), Point(3, 30), Point(4, 40), Point(5, 50)};
}

} // namespace

// QtTest runs every private slot in declaration order. Each slot named X with an X_data companion
// runs once per row of that table.
class TestCalculation : public QObject
{
    Q_OBJECT
private slots:
    void setPrecisionKeepsSignificantDigits_data();
    void setPrecisionKeepsSignificantDigits();
    void minimumFromPoints_data();
    void minimumFromPoints();
    void minimumPointsUseWholeSmoothedList();
    void estimatedMpValueAndGrade_data();
    void estimatedMpValueAndGrade();
    void absoluteMpValue_data();
    void absoluteMpValue();
    void ageEstimate_data();
    void ageEstimate();
    void peripheralAgeEstimate_data();
    void peripheralAgeEstimate();
    void cubicFitEstimatedMpValue_data();
    void cubicFitEstimatedMpValue();
    void graphEstimatedMpValue_data();
    void graphEstimatedMpValue();
    void cubicFitAbsoluteMpValueUsesFittedMinima();
    void calculatedFrequencyInterpolates_data();
    void calculatedFrequencyInterpolates();
    void smoothedPointsLeaveOutLastPoint();
    void operationsBeforeSetupReportNotSetUp();
    void invalidSeriesReportNotValid();
    void factoryGivesCalculationThroughInterface();
    void secondSetupReplacesSeries();
    void constantsHaveTheirValues();
};

// setPrecision keeps the given number of significant digits and rounds halves away from zero. For
// example, 123.456 to 4 digits gives 123.5, and -0.0123456 to 3 gives -0.0123.
void TestCalculation::setPrecisionKeepsSignificantDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.12345 to 3") << 0.12345 << 3 << 0.123;
    QTest::newRow("1.0 keeps one digit more") << 1.0 << 3 << 1.0;
    QTest::newRow("zero") << 0.0 << 3 << 0.0;
    QTest::newRow("123.456 to 4") << 123.456 << 4 << 123.5;
    QTest::newRow("negative small") << -0.0123456 << 3 << -0.0123;
    // 2.5 and 0.0625·1000 = 62.5 are exact halves: away from zero, not to even.
    QTest::newRow("half up") << 2.5 << 1 << 3.0;
    QTest::newRow("negative half down") << -2.5 << 1 << -3.0;
    QTest::newRow("0.0625 to 2") << 0.0625 << 2 << 0.063;
    // ceil(log10(1e-320)) = -319, so the scale 10^321 goes in two factors.
    QTest::newRow("subnormal") << 1e-320 << 2 << 1e-320;
}

// Results are checked to a relative tolerance of 1e-12 because decimal targets like 0.063 have no
// exact binary form. Zero gets a plain QCOMPARE, since a relative bound of 0 would admit nothing
// else anyway.
void TestCalculation::setPrecisionKeepsSignificantDigits()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(double, expected);
    // A default-constructed, const Calculation is enough here: setPrecision and minimumFromPoints
    // need no setup.
    const Calculation lCalculation;
    const double lResult = lCalculation.setPrecision(value, digits);
    if (expected == 0.0)
        QCOMPARE(lResult, 0.0);
    else
        QVERIFY2(std::fabs(lResult - expected) <= 1e-12 * std::fabs(expected), qPrintable(QString::number(lResult, 'g', 17)));
}

// minimumFromPoints reports the lowest frequency after rounding to three decimals. It also gives
// the first and last index of the run that ties with it, and the intensity midway between those
// two points' x values.
void TestCalculation::minimumFromPoints_data()
{
    QTest::addColumn<FvTest::Series>("points");
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("intensity");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // An empty list returns 4 and sets all four outputs to zero, overwriting the 99 seeds.
    QTest::newRow("empty") << FvTest::Series{} << 4 << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("one point") << FvTest::Series{Point(4.5, 21.25)} << 0 << 21.25 << 4.5 << 0 << 0;
    // All three round to 20.000: intensity (1 + 3) / 2.
    QTest::newRow("three-way tie") << FvTest::Series{Point(1, 20.0004), Point(2, 20.0001), Point(3, 20.0)} << 0 << 20.0
                                   << 2.0 << 0 << 2;
    // 25 at index 1 starts the minimum; 25.0004 at index 3 ties it: (2 + 4) / 2.
    QTest::newRow("later tie after a drop")
        << FvTest::Series{Point(1, 30), Point(2, 25), Point(3, 26), Point(4, 25.0004), Point(5, 27)} << 0 << 25.0 << 3.0
        << 1 << 3;
    // The run of 21 at indices 1–2 is dropped once 20.5 appears, so first and last are both 3 and
    // the intensity is that point's own x, 4.0.
    QTest::newRow("later lower point restarts")
        << FvTest::Series{Point(1, 22), Point(2, 21), Point(3, 21), Point(4, 20.5)} << 0 << 20.5 << 4.0 << 3 << 3;
    // 0.0625 rounds up to 0.063 and ties with the next point.
    QTest::newRow("half rounds away from zero") << FvTest::Series{Point(1, 0.0625), Point(2, 0.063)} << 0 << 0.063
                                                << 1.5 << 0 << 1;
}

void TestCalculation::minimumFromPoints()
{
    QFETCH(FvTest::Series, points);
    QFETCH(int, result);
    QFETCH(double, frequency);
    QFETCH(double, intensity);
    QFETCH(int, first);
    QFETCH(int, last);
    const Calculation lCalculation;
    // Seeds of 99 show that even the empty-list row writes every output.
    double lFrequency = 99, lIntensity = 99;
    int lFirst = 99, lLast = 99;
    QCOMPARE(lCalculation.minimumFromPoints(points, lFrequency, lIntensity, lFirst, lLast), result);
    // Frequency is compared with a tolerance because it is a rounded value. Intensity is compared
    // exactly because it is the midpoint of two given x values.
    QVERIFY2(std::fabs(lFrequency - frequency) < 1e-12, qPrintable(QString::number(lFrequency, 'g', 17)));
    QCOMPARE(lIntensity, intensity);
    QCOMPARE(lFirst, first);
    QCOMPARE(lLast, last);
}

void TestCalculation::minimumPointsUseWholeSmoothedList()
{
    // Falling centre 35 - 3·(x - 4) at 4.0 .. 9.0: the last smoothed point is
    // 0.25·21.5 + 0.75·20 = 20.375 at 9.0, the lowest. The MP formula leaves it out and finds
    // 21.5 at 8.5 instead: (85 - 50) / 50 · 1.2 = 0.84.
    // Peripheral minimum 25.0625 at 5.0: 25062.5 rounds away from zero to 25.063.
    const auto lCalculation = makeCalculation(FvTest::line(4.0, 0.5, 11, 35, -3), FvTest::peripheralGood());
    Point lCentre(1, 1), lPeripheral(1, 1);
    // minimumCentrePoint searches the whole smoothed list, last point included, which is why it
    // reaches x = 9.0.
    QCOMPARE(lCalculation->minimumCentrePoint(lCentre), 0);
    QCOMPARE(lCentre.blueIntensity(), 9.0);
    QVERIFY(std::fabs(lCentre.frequency() - 20.375) < 1e-12);
    QCOMPARE(lCalculation->minimumPeripheralPoint(lPeripheral), 0);
    QCOMPARE(lPeripheral.blueIntensity(), 5.0);
    QVERIFY(std::fabs(lPeripheral.frequency() - 25.063) < 1e-12);
    double lMp = 0;
    QCOMPARE(lCalculation->estimatedMpValue(lMp), 0);
    QVERIFY(qFuzzyCompare(lMp, 0.84));
}

void TestCalculation::estimatedMpValueAndGrade_data()
{
    QTest::addColumn<int>("eyeAge");
    QTest::addColumn<double>("centreMinimum");
    QTest::addColumn<double>("mp");
    QTest::addColumn<int>("grade");
    // A = round(age·0.2 + 40), B = round(10·Ic), MP = (B - A) / 50 · 1.2, clamped to 0 .. 1,
    // else rounded to 0.01.
    QTest::newRow("age 50, Ic 6.0: (60-50)/50*1.2") << 50 << 6.0 << 0.24 << 0;
    QTest::newRow("below expected gives 0") << 50 << 4.0 << 0.0 << 0;
    // B = 95 and A = 50, so 45/50·1.2 = 1.08, which clamps to 1 and grades high.
    QTest::newRow("above 1 gives 1: 45/50*1.2") << 50 << 9.5 << 1.0 << 2;
    // At age 0, A = 40. Ic 6.05 gives 60.5, which rounds away from zero to 61, so 21/50·1.2 =
    // 0.504 rounds to 0.5 and grades medium.
    QTest::newRow("60.5 rounds to 61: 21/50*1.2=0.504") << 0 << 6.05 << 0.5 << 1;
    QTest::newRow("B-A 25: 0.6 is medium") << 50 << 7.5 << 0.6 << 1;
    QTest::newRow("B-A 26: 0.624 to 0.62, high") << 50 << 7.6 << 0.62 << 2;
    QTest::newRow("B-A 16: 0.384 to 0.38, low") << 50 << 6.6 << 0.38 << 0;
    QTest::newRow("B-A 17: 0.408 to 0.41, medium") << 50 << 6.7 << 0.41 << 1;
    QTest::newRow("age 33: A 46.6 to 47, 18/50*1.2=0.432") << 33 << 6.5 << 0.43 << 1;
}

void TestCalculation::estimatedMpValueAndGrade()
{
    QFETCH(int, eyeAge);
    QFETCH(double, centreMinimum);
    QFETCH(double, mp);
    QFETCH(int, grade);
    // centreAt places the smoothed centre minimum exactly on the row's intensity, so B is ten
    // times that value.
    const auto lCalculation = makeCalculation(centreAt(centreMinimum), FvTest::peripheralGood(), eyeAge);
    double lMp = -1;
    QCOMPARE(lCalculation->estimatedMpValue(lMp), 0);
    QVERIFY2(std::fabs(lMp - mp) < 1e-12, qPrintable(QString::number(lMp, 'g', 17)));
    // The grade is seeded with GradeNotAvailable, and the table's 0, 1 and 2 are compared against
    // the enum's integer values.
    GradedMacularPigment lGrade = Veskar::GradeNotAvailable;
    QCOMPARE(lCalculation->gradedMacularPigment(lGrade), 0);
    QCOMPARE(int(lGrade), grade);
}

// Absolute MP uses only the two series' minima, not the eye age; the test passes age 70 to show
// the age does not enter.
void TestCalculation::absoluteMpValue_data()
{
    QTest::addColumn<double>("centreMinimum");
    QTest::addColumn<double>("peripheralMinimum");
    QTest::addColumn<double>("mp");
    // (round(10·Ic) - round(10·Ip)) / 50 · 1.2, clamped and rounded as the estimated MP.
    QTest::newRow("15/50*1.2") << 6.5 << 5.0 << 0.36;
    QTest::newRow("peripheral above centre gives 0") << 5.0 << 6.5 << 0.0;
    QTest::newRow("55/50*1.2 clamps to 1") << 9.5 << 4.0 << 1.0;
    // 6.05 gives 60.5, which rounds to 61. Then 61 − 50 = 11, and 11/50·1.2 = 0.264, which rounds
    // to 0.26.
    QTest::newRow("61-50: 0.264 to 0.26") << 6.05 << 5.0 << 0.26;
}

void TestCalculation::absoluteMpValue()
{
    QFETCH(double, centreMinimum);
    QFETCH(double, peripheralMinimum);
    QFETCH(double, mp);
    const auto lCalculation = makeCalculation(centreAt(centreMinimum), peripheralAt(peripheralMinimum), 70);
    double lMp = -1;
    QCOMPARE(lCalculation->absoluteMpValue(lMp), 0);
    QVERIFY2(std::fabs(lMp - mp) < 1e-12, qPrintable(QString::number(lMp, 'g', 17)));
}

// The rows fit age·0.02 + 4 to four significant digits. Age 33 gives 4.66, and age 65535 gives
// 1310.7 + 4 = 1314.7, which becomes 1315.
void TestCalculation::ageEstimate_data()
{
    QTest::addColumn<int>("eyeAge");
    QTest::addColumn<double>("estimate");
    QTest::newRow("0") << 0 << 4.0;
    QTest::newRow("50") << 50 << 5.0;
    QTest::newRow("33") << 33 << 4.66;
    QTest::newRow("65535: 1314.7 to 4 digits") << 65535 << 1315.0;
}

void TestCalculation::ageEstimate()
{
    QFETCH(int, eyeAge);
    QFETCH(double, estimate);
    const auto lCalculation = makeCalculation(FvTest::centreGood(), FvTest::peripheralGood(), eyeAge);
    // The age is read back through the std::uint16_t that setup stored.
    QCOMPARE(int(lCalculation->eyeAge()), eyeAge);
    QVERIFY(std::fabs(lCalculation->ageEstimate() - estimate) < 1e-12);
}

// Both the single-point series and the flat zero-frequency line expect an estimate of 0 rather
// than a negative value.
void TestCalculation::peripheralAgeEstimate_data()
{
    QTest::addColumn<FvTest::Series>("peripheral");
    QTest::addColumn<double>("age");
    // (Ip - 4) / 0.02 to 4 digits; Ip is the fitted peripheral minimum.
    QTest::newRow("Ip 5.22: 60.99999... to 61") << peripheralAt(5.22) << 61.0;
    QTest::newRow("Ip 5.0") << peripheralAt(5.0) << 50.0;
    QTest::newRow("Ip 4.0") << peripheralAt(4.0) << 0.0;
    QTest::newRow("Ip 3.9: below the expected intensity") << peripheralAt(3.9) << -5.0;
    QTest::newRow("not valid") << FvTest::Series{Point(5, 20)} << 0.0;
    QTest::newRow("no flicker seen") << FvTest::line(3.5, 0.25, 13, 0, 0) << 0.0;
}

void TestCalculation::peripheralAgeEstimate()
{
    QFETCH(FvTest::Series, peripheral);
    QFETCH(double, age);
    const auto lCalculation = makeCalculation(FvTest::centreGood(), peripheral);
    // This tolerance is looser than elsewhere because the expected ages come from a division by
    // 0.02.
    QVERIFY2(std::fabs(lCalculation->peripheralAgeEstimate() - age) < 1e-9,
             qPrintable(QString::number(lCalculation->peripheralAgeEstimate(), 'g', 17)));
}

// Unlike the smoothed estimate, the cubic-fit estimate neither clamps the result to 0..1 nor goes
// through the A and B integer rounding.
void TestCalculation::cubicFitEstimatedMpValue_data()
{
    QTest::addColumn<int>("eyeAge");
    QTest::addColumn<FvTest::Series>("centre");
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("mp");
    // (Ic - ageEstimate) · 0.24 to 3 digits, Ic the fitted centre minimum; no clamping.
    QTest::newRow("age 50, Ic 6.5: 1.5*0.24") << 50 << centreAt(6.5) << 0 << 0.36;
    QTest::newRow("negative is kept") << 50 << centreAt(4.0) << 0 << -0.24;
    QTest::newRow("above 1 is kept") << 50 << centreAt(10.0) << 0 << 1.2;
    // At age 30 the age estimate is 30·0.02 + 4 = 4.6, and (6.5 − 4.6)·0.24 = 0.456.
    QTest::newRow("age 30: (6.5-4.6)*0.24") << 30 << centreAt(6.5) << 0 << 0.456;
    // A flat zero-frequency centre returns 4, and a single point returns 3. In both cases MP is
    // reset from 99 to 0.
    QTest::newRow("no flicker seen") << 50 << FvTest::line(4.0, 0.5, 12, 0, 0) << 4 << 0.0;
    QTest::newRow("not valid") << 50 << FvTest::Series{Point(1, 20)} << 3 << 0.0;
}

void TestCalculation::cubicFitEstimatedMpValue()
{
    QFETCH(int, eyeAge);
    QFETCH(FvTest::Series, centre);
    QFETCH(int, result);
    QFETCH(double, mp);
    const auto lCalculation = makeCalculation(centre, FvTest::peripheralGood(), eyeAge);
    double lMp = 99;
    QCOMPARE(lCalculation->cubicFitEstimatedMpValue(lMp), result);
    QVERIFY2(std::fabs(lMp - mp) < 1e-12, qPrintable(QString::number(lMp, 'g', 17)));
}

void TestCalculation::graphEstimatedMpValue_data()
{
    QTest::addColumn<FvTest::Series>("peripheral");
    QTest::addColumn<Point>("centrePoint");
    QTest::addColumn<Point>("peripheralPoint");
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("mp");
    // Centre: smoothed minimum 22.15, fitted minimum at 6.5. Peripheral (good): smoothed
    // minimum 25.0625, fitted minimum at 5.0. A chosen point within 0.3 of the smoothed
    // minimum's frequency is replaced by the fitted minimum.
    const FvTest::Series lGood = FvTest::peripheralGood();
    QTest::newRow("both near: (6.5-5.0)*0.24") << lGood << Point(7.0, 22.35) << Point(4.5, 25.2625) << 0 << 0.36;
    // 22.46 − 22.15 = 0.31 exceeds 0.3, so the chosen centre point's own x of 7.0 is used instead
    // of the fitted 6.5.
    QTest::newRow("centre 0.31 away: (7.0-5.0)*0.24") << lGood << Point(7.0, 22.46) << Point(4.5, 25.2625) << 0 << 0.48;
    QTest::newRow("peripheral 0.31 away: (6.5-4.5)*0.24") << lGood << Point(7.0, 22.35) << Point(4.5, 25.3725) << 0 << 0.48;
    // With both points far from the smoothed minima, both chosen x values are used: (7.0 −
    // 4.5)·0.24 = 0.6.
    QTest::newRow("both away: (7.0-4.5)*0.24") << lGood << Point(7.0, 10.0) << Point(4.5, 40.0) << 0 << 0.6;
    QTest::newRow("peripheral from 3.0 gives 0") << peripheralAt(4.5) << Point(7.0, 22.35) << Point(4.5, 25.1) << 0 << 0.0;
    QTest::newRow("peripheral from 3.25: (6.5-4.75)*0.24") << peripheralAt(4.75) << Point(7.0, 22.35) << Point(4.5, 25.1) << 0
                                                           << 0.42;
    // A default-constructed Point as either chosen point returns 4 with MP 0.
    QTest::newRow("default centre point") << lGood << Point() << Point(4.5, 25.2625) << 4 << 0.0;
    QTest::newRow("default peripheral point") << lGood << Point(7.0, 22.35) << Point() << 4 << 0.0;
    QTest::newRow("peripheral not valid") << FvTest::Series{Point(4, 20)} << Point(7.0, 22.35) << Point(4.5, 25.2625) << 3
                                          << 0.0;
}

void TestCalculation::graphEstimatedMpValue()
{
    QFETCH(FvTest::Series, peripheral);
    QFETCH(Point, centrePoint);
    QFETCH(Point, peripheralPoint);
    QFETCH(int, result);
    QFETCH(double, mp);
    const auto lCalculation = makeCalculation(FvTest::centreGood(), peripheral);
    // LogCapture collects log entries only from its construction, so setup's own logging is not
    // seen here.
    Veskar::LogCapture lCapture;
    double lMp = 99;
    QCOMPARE(lCalculation->graphEstimatedMpValue(centrePoint, peripheralPoint, lMp), result);
    QVERIFY2(std::fabs(lMp - mp) < 1e-12, qPrintable(QString::number(lMp, 'g', 17)));
    // The default-point rows, which return 4, are expected to log nothing. Successful rows with a
    // nonzero MP are expected to log the success message.
    if (result == 4)
        QVERIFY(lCapture.entries().empty());
    if (result == 0 && mp != 0.0)
        QVERIFY(lCapture.contains("Calculation::graphEstimatedMpValue Successfully returned Macular Pigment Peripheral.", 5));
}

void TestCalculation::cubicFitAbsoluteMpValueUsesFittedMinima()
{
    double lMp = 99;
    // The fitted minima of the everyday pair are 6.5 and 5.0, giving (6.5 − 5.0)·0.24 = 0.36.
    QCOMPARE(makeCalculation(FvTest::centreGood(), FvTest::peripheralGood())->cubicFitAbsoluteMpValue(lMp), 0);
    QVERIFY(std::fabs(lMp - 0.36) < 1e-12);
    // The fitted minima of the falling centre (9.0) and of the peripheral minimum at 7.0:
    // (9.0 - 7.0)·0.24 = 0.48.
    QCOMPARE(makeCalculation(FvTest::line(4.0, 0.5, 11, 35, -3), peripheralAt(7.0))->cubicFitAbsoluteMpValue(lMp), 0);
    QVERIFY(std::fabs(lMp - 0.48) < 1e-12);
    // lMp still holds 0.48 from the previous call, so the 0.0 check proves an invalid peripheral
    // series resets it.
    QCOMPARE(makeCalculation(FvTest::centreGood(), {Point(4, 20)})->cubicFitAbsoluteMpValue(lMp), 3);
    QCOMPARE(lMp, 0.0);
}

void TestCalculation::calculatedFrequencyInterpolates_data()
{
    QTest::addColumn<double>("intensity");
    QTest::addColumn<double>("frequency");
    // Raw 10 .. 50 at 1 .. 5 smooth to 12.5, 20, 30, 40, 47.5.
    QTest::newRow("below the first point") << 0.5 << 0.0;
    QTest::newRow("at the first point") << 1.0 << 12.5;
    // The slope between the smoothed points at 1 and 2 is 20 − 12.5 = 7.5 per unit.
    QTest::newRow("between 1 and 2: 20 + 7.5*(1.5-2)") << 1.5 << 16.25;
    QTest::newRow("at an inner point") << 2.0 << 20.0;
    QTest::newRow("between 4 and 5: 47.5 + 7.5*(4.5-5)") << 4.5 << 43.75;
    // The 4.5 row still uses 47.5 at x = 5, yet an intensity exactly at or above the last point
    // expects 0.
    QTest::newRow("at the last point") << 5.0 << 0.0;
    QTest::newRow("above the last point") << 6.0 << 0.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void TestCalculation::calculatedFrequencyInterpolates()
{
    QFETCH(double, intensity);
    QFETCH(double, frequency);
    const auto lCalculation = makeCalculation(tenToFifty(), tenToFifty());
    QCOMPARE(lCalculation->calculatedCentreFrequency(intensity), frequency);
    QCOMPARE(lCalculation->calculatedPeripheralFrequency(intensity), frequency);

    // A one-point series has nothing to interpolate, so both the named method and
    // calculatedFrequency with a null series give 0.
    const auto lInvalid = makeCalculation({Point(1, 10)}, {Point(1, 10)});
    QCOMPARE(lInvalid->calculatedCentreFrequency(intensity), 0.0);
    QCOMPARE(lInvalid->calculatedFrequency(nullptr, intensity), 0.0);
}

void TestCalculation::smoothedPointsLeaveOutLastPoint()
{
    const FvTest::Series lExpected{Point(1, 12.5), Point(2, 20), Point(3, 30), Point(4, 40)};
    const auto lCalculation = makeCalculation(tenToFifty(), tenToFifty());
    // The list is seeded with a stray point to show the smoothed output replaces the vector's
    // contents rather than appending to it.
    FvTest::Series lPoints{Point(9, 9)};
    QCOMPARE(lCalculation->smoothedCentrePoints(lPoints), 0);
    QCOMPARE(lPoints, lExpected);
    lPoints.clear();
    QCOMPARE(lCalculation->smoothedPeripheralPoints(lPoints), 0);
    QCOMPARE(lPoints, lExpected);

    // An invalid series still gives its copy: one smoothed point less one is none.
    const auto lSingle = makeCalculation({Point(1, 10), Point(2, 12)}, {Point(1, 10)});
    QCOMPARE(lSingle->smoothedCentrePoints(lPoints), 0);
    // Two points smooth their first value to 0.75·10 + 0.25·12 = 10.5, and the second smoothed
    // point is dropped.
    QCOMPARE(lPoints, (FvTest::Series{Point(1, 10.5)}));
    QCOMPARE(lSingle->smoothedPeripheralPoints(lPoints), 0);
    QVERIFY(lPoints.empty());
}

// Every call goes through the ICalculation reference, so these expectations hold for the interface
// as well as the class.
void TestCalculation::operationsBeforeSetupReportNotSetUp()
{
    const Calculation lCalculation;
    const ICalculation &lInterface = lCalculation;
    Veskar::LogCapture lCapture;
    Point lPoint(1, 1);
    double lValue = 9;

    // The minimum is reset to a default Point and only the centre message is logged, because only
    // the centre side is asked for.
    QCOMPARE(lInterface.minimumCentrePoint(lPoint), 2);
    QCOMPARE(lPoint, Point());
    QVERIFY(lCapture.contains(CentreMissing, 2));
    QVERIFY(!lCapture.contains(PeripheralMissing));

    lCapture.clear();
    lPoint = Point(1, 1);
    QCOMPARE(lInterface.minimumPeripheralPoint(lPoint), 2);
    QCOMPARE(lPoint, Point());
    QVERIFY(lCapture.contains(PeripheralMissing, 2));

    // Member-function pointers run the four single-value MP operations through the interface. Each
    // must return 2 and zero a value seeded with 9.
    for (auto lOperation : {&ICalculation::estimatedMpValue, &ICalculation::cubicFitEstimatedMpValue,
                            &ICalculation::absoluteMpValue, &ICalculation::cubicFitAbsoluteMpValue}) {
        lValue = 9;
        QCOMPARE((lInterface.*lOperation)(lValue), 2);
        QCOMPARE(lValue, 0.0);
    }
    lCapture.clear();
    // absoluteMpValue logs only the centre message, so it checks the centre before the peripheral
    // and stops at the first missing series.
    QCOMPARE(lInterface.absoluteMpValue(lValue), 2);
    QVERIFY(lCapture.contains(CentreMissing, 2));
    QVERIFY(!lCapture.contains(PeripheralMissing));

    lCapture.clear();
    lValue = 9;
    // graphEstimatedMpValue logs both messages, so it checks both series before returning 2.
    QCOMPARE(lInterface.graphEstimatedMpValue(Point(7, 22), Point(5, 25), lValue), 2);
    QCOMPARE(lValue, 0.0);
    QVERIFY(lCapture.contains(CentreMissing, 2));
    QVERIFY(lCapture.contains(PeripheralMissing, 2));

    FvTest::Series lPoints{Point(9, 9)};
    // Before setup the smoothed-points methods return 2 and leave the caller's list as it was.
    QCOMPARE(lInterface.smoothedCentrePoints(lPoints), 2);
    QCOMPARE(lInterface.smoothedPeripheralPoints(lPoints), 2);
    QCOMPARE(lPoints, (FvTest::Series{Point(9, 9)}));

    GradedMacularPigment lGrade = Veskar::GradeHigh;
    // Grading before setup still returns 0, but gives GradeNotAvailable.
    QCOMPARE(lInterface.gradedMacularPigment(lGrade), 0);
    QCOMPARE(lGrade, Veskar::GradeNotAvailable);

    QCOMPARE(lInterface.calculatedCentreFrequency(3.0), 0.0);
    QCOMPARE(lInterface.calculatedPeripheralFrequency(3.0), 0.0);
    QCOMPARE(lCalculation.peripheralAgeEstimate(), 0.0);
    QVERIFY(!lCalculation.centreExists());
    QVERIFY(!lCalculation.peripheralExists());
}

void TestCalculation::invalidSeriesReportNotValid()
{
    // Single-point series count as set up but not valid, so these operations return 3 rather than
    // 2.
    const auto lCalculation = makeCalculation({Point(6, 20)}, {Point(5, 25)});
    Veskar::LogCapture lCapture;
    Point lPoint(1, 1);
    double lValue = 9;
    QCOMPARE(lCalculation->minimumCentrePoint(lPoint), 3);
    QCOMPARE(lPoint, Point());
    QVERIFY(lCapture.contains("Calculation::minimumCentrePoint Calculated centre points is empty.Returning default 0,0 point.", 6));
    QCOMPARE(lCalculation->minimumPeripheralPoint(lPoint), 3);
    QVERIFY(lCapture.contains("Calculation::minimumPeripheralPoint Calculated peripheral points is empty.Returning default 0,0 point.", 5));
    QCOMPARE(lCalculation->estimatedMpValue(lValue), 3);
    QVERIFY(lCapture.contains("Calculation::estimatedMpValue Calculated centre points is empty.Returning default zero MP value.", 5));
    QCOMPARE(lCalculation->absoluteMpValue(lValue), 3);
    QVERIFY(lCapture.contains("Calculation::absoluteMpValue Calculated centre points is empty.Returning default zero MP value.", 5));
    QCOMPARE(lCalculation->graphEstimatedMpValue(Point(7, 22), Point(5, 25), lValue), 3);
    GradedMacularPigment lGrade = Veskar::GradeHigh;
    QCOMPARE(lCalculation->gradedMacularPigment(lGrade), 0);
    QCOMPARE(lGrade, Veskar::GradeNotAvailable);
    QVERIFY(lCapture.contains("Calculation::gradedMacularPigment Successfully returned Macular Pigment Grade.3", 5));

    lCapture.clear();
    // With a valid centre, absoluteMpValue gets past the centre check and reports the peripheral
    // series as the empty one.
    const auto lPeripheralOnly = makeCalculation(FvTest::centreGood(), {Point(5, 25)});
    QCOMPARE(lPeripheralOnly->absoluteMpValue(lValue), 3);
    QVERIFY(lCapture.contains("Calculation::absoluteMpValue Calculated peripheral points is empty.Returning default zero MP value.", 5));
}

void TestCalculation::factoryGivesCalculationThroughInterface()
{
    // The factory returns a raw heap object that the caller deletes; the test deletes it at the
    // end or wraps it in a unique_ptr.
    ICalculation *lCalculation =
        Veskar::CalculationFactory::pelloriCalculation(FvTest::centreGood(), FvTest::peripheralGood(), 0.36, 30);
    QVERIFY(lCalculation);
    QVERIFY(dynamic_cast<Calculation *>(lCalculation));
    double lMp = 0;
    // Age 30: A = 46; B = 65: 19/50·1.2 = 0.456 to 0.46.
    QCOMPARE(lCalculation->estimatedMpValue(lMp), 0);
    QVERIFY(std::fabs(lMp - 0.46) < 1e-12);
    delete lCalculation;

    // Empty series still yield an object, and its MP operations report 3.
    std::unique_ptr<ICalculation> lBroken(Veskar::CalculationFactory::pelloriCalculation({}, {}, 0.0, 0));
    QVERIFY(lBroken);
    QCOMPARE(lBroken->estimatedMpValue(lMp), 3);
}

// Had the first setup's series been kept, centreAt(6.0) would give (60 − 50)/50·1.2 = 0.24. The
// replacement, centreAt(7.5), gives (75 − 50)/50·1.2 = 0.6.
void TestCalculation::secondSetupReplacesSeries()
{
    Calculation lCalculation;
    lCalculation.setup(centreAt(6.0), FvTest::peripheralGood(), 0.5, 50);
    lCalculation.setup(centreAt(7.5), FvTest::peripheralGood(), 0.5, 50);
    double lMp = 0;
    QCOMPARE(lCalculation.estimatedMpValue(lMp), 0);
    QVERIFY(std::fabs(lMp - 0.6) < 1e-12);
}

// The static constants are checked by value, so changing any of them fails here.
void TestCalculation::constantsHaveTheirValues()
{
    QCOMPARE(Calculation::mCentreHighMpMinPoints, 23);
    QCOMPARE(Calculation::mCentreHighMpMinIntensity, 8.01);
    QCOMPARE(Calculation::mAgeDifferenceHigh, 40.0);
    QCOMPARE(Calculation::mCentreMpVLow, 0.01);
    QCOMPARE(Calculation::mCentreMpLow, 0.385);
    QCOMPARE(Calculation::mPeripheralMaxMinFair, 3.5);
    QCOMPARE(Calculation::mCentreMaxMinFair, 3.2);
    QCOMPARE(Calculation::mCentreMinHigh, 33.0);
    QCOMPARE(Calculation::mCentreAverage5, 1.75);
    QCOMPARE(Calculation::mCentreR2Poor, 0.6);
    QCOMPARE(Calculation::mPeripheralR2Poor, 0.5);
    QCOMPARE(Calculation::mUpperMPValueLimit, 0.99);
}

// QTEST_GUILESS_MAIN runs all slots under a QCoreApplication. The .moc include is needed because
// Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
