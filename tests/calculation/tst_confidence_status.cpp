/*
 * Checks how Calculation turns a centre series, a peripheral series, a reference MP and an eye age
 * into confidence levels, reason arrays, status codes and log lines. Each table row is passed to
 * setup. The status call then gets zeroed reason arrays and a preset level. The row's result and
 * level must also come back from the matching ...ConfidenceLevel call, and the code from
 * ...StatusLevel. Further tests cover a Calculation that never had setup called, and the log lines
 * written when an MP value cannot be computed.
 */
#include "calculation.h"

#include "series_fixtures.h"

#include <logging/log_capture.h>

#include <QtTest>

#include <memory>

using Veskar::Calculation;
using Veskar::ConfidenceLevel;
using Veskar::Point;
using Veskar::TestStatus;

// Each row's fitted quantities (r², fitted minimum and maximum, first and last calculated
// frequency, range) are printed by reference.py under the row's fixture name; the reasons,
// levels and codes follow from them by the rules. Centre rows use the peripheral "good"
// series and peripheral rows the centre "good" series (fitted minimum 6.5, maximum 32.3)
// unless the row says otherwise; eye age 50 gives the age estimate 5.0.

namespace {

// Copies a raw C array into a QVector so QCOMPARE can show both sides element by element on
// failure; aCount must equal the size the test declared for that array (7, 9, 2, 5, 8 or 6).
QVector<int> toVector(const int *aEntries, int aCount) { return QVector<int>(aEntries, aEntries + aCount); }

// Builds the exact level line the rows expect, e.g. PeripheralPrefix with "Accept" and level 1
// gives "...Level of: Accept, Confidence Level: 1".
QByteArray levelLine(const char *aPrefix, const char *aText, int aLevel)
{
    return QByteArray(aPrefix) + aText + ", Confidence Level: " + QByteArray::number(aLevel);
}

// The two prefixes are worded differently ("of:" against "with value:") and are matched literally,
// so each must follow the text the matching Calculation method logs.
const char *const PeripheralPrefix = "Calculation::peripheralConfidenceStatus Returned Peripheral Confidence Level of: ";
const char *const CentrePrefix = "Calculation::centreConfidenceStatus Returned Centre Confidence Level with value: ";

// Frequency 0 at every point, which the rows use as a centre on which no flicker was seen.
FvTest::Series centreFlat() { return FvTest::line(4.0, 0.5, 12, 0, 0); }
// Peripheral counterpart of centreFlat: zero frequency throughout, used by the "no flicker seen"
// rows.
FvTest::Series peripheralFlat() { return FvTest::line(3.5, 0.25, 13, 0, 0); }
// Eleven intensities 4.0 to 9.0 in steps of 0.5 with rising frequency, so the fitted minimum sits
// at the first point, 4.0.
FvTest::Series centreRising() { return FvTest::line(4.0, 0.5, 11, 20, 3); }
// Same intensities with falling frequency, so the minimum sits at the last point, 4.0 + 0.5·10 =
// 9.0.
FvTest::Series centreFalling() { return FvTest::line(4.0, 0.5, 11, 35, -3); }
// centre24 and centre23 differ only in the third argument; the rows named 24 and 23 points use
// this pair to show that the level depends on that count.
FvTest::Series centre24() { return FvTest::valley(8.5, 0.25, 18, 5, 22, 1.2); }
FvTest::Series centre23() { return FvTest::valley(8.5, 0.25, 17, 5, 22, 1.2); }
// A single point, too few to fit, which the rows treat as a series that is not valid.
FvTest::Series single(double aIntensity) { return {Point(aIntensity, 20)}; }

} // namespace

// QTest runs the private slots in declaration order; each *_data slot fills the table that the
// slot of the same name reads with QFETCH, once per row.
class TestConfidenceStatus : public QObject
{
    Q_OBJECT
private slots:
    void peripheralConfidence_data();
    void peripheralConfidence();
    void centreConfidence_data();
    void centreConfidence();
    void beforeSetupNothingIsRead();
    void failedMpValuesAreLogged();
};

// Columns: the return value of all three peripheral calls, the expected level, the TestStatus
// code, 7 reject reasons, 9 status entries and the text of the level line. An empty text means no
// peripheral level line may be logged at all.
void TestConfidenceStatus::peripheralConfidence_data()
{
    QTest::addColumn<FvTest::Series>("centre");
    QTest::addColumn<FvTest::Series>("peripheral");
    QTest::addColumn<int>("eyeAge");
    QTest::addColumn<double>("referenceMp");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("reject");
    QTest::addColumn<QVector<int>>("status");
    QTest::addColumn<QByteArray>("text");

    using FvTest::valley;
    const FvTest::Series c = FvTest::centreGood();
    const FvTest::Series good = FvTest::peripheralGood();
    // Seven zeros, one per entry of lReject in peripheralConfidence, for rows that set no reject
    // reason.
    const QVector<int> noReject(7, 0);
    // Passed on to valley in the rows that lower r²; in those rows a larger last argument (2.8, 5,
    // 8) gives a lower r² (0.608, 0.455, 0.270).
    const auto &p6 = FvTest::p6();

    // r² 0.996, minimum 5.0 inside, 13 points; absolute MP (6.5 - 5.0)·0.24 = 0.36;
    // age estimate (5.0 - 4) / 0.02 = 50, eye age 50.
    QTest::newRow("good") << c << good << 50 << 0.5 << 0 << 1 << 1 << noReject
                          << QVector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0} << QByteArray("Accept");
    // Fair fit: level 3 and code 3; status index 2 holds 3, and the reject array stays empty.
    QTest::newRow("r2 0.608") << c << valley(5.0, 0.25, 6, 6, 25, 2, p6, 2.8) << 50 << 0.5 << 0 << 3 << 3 << noReject
                              << QVector<int>{1, 0, 3, 0, 0, 0, 0, 0, 0} << QByteArray("Caution - fair test");
    // Poor fit keeps the fair entry 3 at index 2 and adds 4 at index 3, so the status reasons add
    // up rather than replace each other; the code here is 1.
    QTest::newRow("r2 0.455") << c << valley(5.0, 0.25, 6, 6, 25, 2, p6, 5) << 50 << 0.5 << 0 << 4 << 1 << noReject
                              << QVector<int>{1, 0, 3, 4, 0, 0, 0, 0, 0} << QByteArray("Caution - poor test");
    // Minimum 4.75: absolute MP 0.42, no overlap.
    QTest::newRow("r2 0.270") << c << valley(5.0, 0.25, 6, 6, 25, 0.5, p6, 8) << 50 << 0.5 << 0 << 6 << 5
                              << QVector<int>{0, 0, 0, 0, 0, 0, 6} << QVector<int>{1, 0, 3, 4, 0, 6, 0, 0, 0}
                              << QByteArray("Reject");
    // Rising line, minimum at the first point: reject index 0 is 6, and status index 5 is 6, as on
    // every reject row.
    QTest::newRow("minimum at first point") << c << FvTest::line(3.5, 0.25, 13, 20, 3) << 50 << 0.5 << 0 << 6 << 9
                                            << QVector<int>{6, 0, 0, 0, 0, 0, 0}
                                            << QVector<int>{1, 0, 0, 0, 0, 6, 0, 0, 0} << QByteArray("Reject");
    // The reference reason is looked at before the minimum's place.
    QTest::newRow("minimum at first point, reference 1") << c << FvTest::line(3.5, 0.25, 13, 20, 3) << 50 << 1.0 << 0 << 6
                                                         << 7 << QVector<int>{6, 0, 0, 0, 0, 6, 0}
                                                         << QVector<int>{1, 0, 0, 0, 0, 6, 0, 0, 0} << QByteArray("Reject");
    // Falling 3.5 .. 6.0: minimum at the last point 6.0, still below the centre's 6.5.
    QTest::newRow("minimum at last point") << c << FvTest::line(3.5, 0.25, 11, 35, -3) << 50 << 0.5 << 0 << 6 << 8
                                           << QVector<int>{0, 0, 0, 6, 0, 0, 0}
                                           << QVector<int>{1, 0, 0, 0, 0, 6, 0, 0, 0} << QByteArray("Reject");
    // Too few points rejects through reject index 2 with code 10, while the 6-point row below is
    // accepted, so the point-count limit lies between 5 and 6.
    QTest::newRow("5 points") << c << valley(5.0, 0.5, 2, 2, 25, 2) << 50 << 0.5 << 0 << 6 << 10
                              << QVector<int>{0, 0, 6, 0, 0, 0, 0} << QVector<int>{1, 0, 0, 0, 0, 6, 0, 0, 0}
                              << QByteArray("Reject");
    // Minimum 4.8: age estimate 40, absolute MP 0.408.
    QTest::newRow("6 points") << c << valley(4.8, 0.4, 2, 3, 25, 2) << 50 << 0.5 << 0 << 1 << 1 << noReject
                              << QVector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0} << QByteArray("Accept");
    // Minimum 7.0 above the centre's 6.5; absolute MP -0.12.
    QTest::newRow("minimum above the centre's") << c << valley(7.0, 0.25, 6, 6, 25, 2) << 50 << 0.5 << 0 << 8 << 11
                                                << QVector<int>{0, 0, 0, 0, 6, 0, 0}
                                                << QVector<int>{1, 0, 0, 0, 0, 6, 0, 0, 8}
                                                << QByteArray("Reject - peripheral overlaps centre");
    // Minimum 6.5 equal to the centre's: no reject, but the overlap; the age estimate 125 is
    // 75 above the eye age.
    QTest::newRow("minimum at the centre's") << c << valley(6.5, 0.25, 6, 6, 25, 2) << 50 << 0.5 << 0 << 8 << 11
                                             << noReject << QVector<int>{1, 0, 0, 0, 0, 0, 0, 7, 8}
                                             << QByteArray("Reject - peripheral overlaps centre");
    // Eye age 9 against the good series' age estimate 50 is 41 above: status index 7 becomes 7,
    // level 7, code 12.
    QTest::newRow("age estimate 41 above") << c << good << 9 << 0.5 << 0 << 7 << 12 << noReject
                                           << QVector<int>{1, 0, 0, 0, 0, 0, 0, 7, 0}
                                           << QByteArray("Caution - high yellowing");
    // 50 - 10 = 40 above is still accepted, so high yellowing needs more than 40.
    QTest::newRow("age estimate 40 above") << c << good << 10 << 0.5 << 0 << 1 << 1 << noReject
                                           << QVector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0} << QByteArray("Accept");
    // Fitted maximum 43.6 above 40, minimum 35.25 above 31.
    QTest::newRow("flicker high") << c << valley(5.0, 0.25, 6, 6, 35, 4) << 50 << 0.5 << 0 << 5 << 13 << noReject
                                  << QVector<int>{1, 0, 0, 0, 5, 0, 0, 0, 0} << QByteArray("Reject - wait for flicker");
    // Reference MP 0 rejects through reject index 5 with code 7, whereas 0.99 on the next row is
    // accepted.
    QTest::newRow("reference 0") << c << good << 50 << 0.0 << 0 << 6 << 7 << QVector<int>{0, 0, 0, 0, 0, 6, 0}
                                 << QVector<int>{1, 0, 0, 0, 0, 6, 0, 0, 0} << QByteArray("Reject");
    QTest::newRow("reference 0.99") << c << good << 50 << 0.99 << 0 << 1 << 1 << noReject
                                    << QVector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0} << QByteArray("Accept");
    // No flicker on the peripheral: level 2, with status index 1 holding 2 beside the 1 at index
    // 0.
    QTest::newRow("no flicker seen") << c << peripheralFlat() << 50 << 0.5 << 0 << 2 << 1 << noReject
                                     << QVector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0} << QByteArray("Not measured");
    // Absolute MP (9.0 - 3.5)·0.24 = 1.32 records its reason, which never reaches the status.
    QTest::newRow("no flicker seen, absolute MP 1.32") << centreFalling() << peripheralFlat() << 50 << 0.5 << 0 << 2 << 1
                                                       << QVector<int>{0, 6, 0, 0, 0, 0, 0}
                                                       << QVector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0}
                                                       << QByteArray("Not measured");
    // An invalid centre returns 3, and status index 0 holds 2 in place of 1, whether or not the
    // peripheral is valid.
    QTest::newRow("centre not valid") << single(6) << good << 50 << 0.5 << 3 << 2 << 1 << noReject
                                      << QVector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0} << QByteArray("Not measured");
    QTest::newRow("both not valid") << single(6) << single(5) << 50 << 0.5 << 3 << 2 << 1 << noReject
                                    << QVector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0} << QByteArray("Not measured");
    // The centre's MP cannot be computed: level 2, result 4, no level line.
    QTest::newRow("centre without flicker") << centreFlat() << good << 50 << 0.5 << 4 << 2 << 1 << noReject
                                            << QVector<int>(9, 0) << QByteArray();
    // Fitted peripheral minimum (0, 0) is the default point: the absolute MP fails.
    QTest::newRow("absolute MP not computable") << c << FvTest::line(0.0, 0.25, 13, 0, 0) << 50 << 0.5 << 4 << 2 << 1
                                                << noReject << QVector<int>(9, 0) << QByteArray();
}

// Runs one peripheral row against the status call, then the level and status-code calls, which
// must agree with it.
void TestConfidenceStatus::peripheralConfidence()
{
    QFETCH(FvTest::Series, centre);
    QFETCH(FvTest::Series, peripheral);
    QFETCH(int, eyeAge);
    QFETCH(double, referenceMp);
    QFETCH(int, result);
    QFETCH(int, level);
    QFETCH(int, code);
    QFETCH(QVector<int>, reject);
    QFETCH(QVector<int>, status);
    QFETCH(QByteArray, text);

    Calculation lCalculation;
    lCalculation.setup(centre, peripheral, referenceMp, std::uint16_t(eyeAge));
    Veskar::LogCapture lCapture;

    // Zeroed so that every non-zero entry compared below was written by the call.
    int lReject[7] = {};
    int lStatus[9] = {};
    // Preset level; the row's expected level is compared against whatever the call leaves here.
    ConfidenceLevel lLevel = Veskar::ConfidenceMpHigh;
    QCOMPARE(lCalculation.peripheralConfidenceStatus(lReject, lStatus, lLevel), result);
    QCOMPARE(int(lLevel), level);
    QCOMPARE(toVector(lReject, 7), reject);
    QCOMPARE(toVector(lStatus, 9), status);
    // Rows with empty text must log no line with the peripheral prefix; the others must log
    // exactly levelLine's text.
    if (text.isEmpty())
        QVERIFY(!lCapture.contains(PeripheralPrefix));
    else
        QVERIFY(lCapture.contains(levelLine(PeripheralPrefix, text, level).toStdString(), 5));

    // Reset to the preset so the comparison shows that peripheralConfidenceLevel itself wrote the
    // level, not the earlier call.
    lLevel = Veskar::ConfidenceMpHigh;
    QCOMPARE(lCalculation.peripheralConfidenceLevel(lLevel), result);
    QCOMPARE(int(lLevel), level);

    // The status code call returns the same result as the status call; its code comes from the
    // row.
    TestStatus lCode = Veskar::TestStatusWaitForFlicker;
    QCOMPARE(lCalculation.peripheralStatusLevel(lCode), result);
    QCOMPARE(int(lCode), code);
}

// Columns as for the peripheral table, with the centre's four reason arrays: 2 fair, 5 poor, 8
// reject and 6 status entries.
void TestConfidenceStatus::centreConfidence_data()
{
    QTest::addColumn<FvTest::Series>("centre");
    QTest::addColumn<FvTest::Series>("peripheral");
    QTest::addColumn<int>("eyeAge");
    QTest::addColumn<double>("referenceMp");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("fair");
    QTest::addColumn<QVector<int>>("poor");
    QTest::addColumn<QVector<int>>("reject");
    QTest::addColumn<QVector<int>>("status");
    QTest::addColumn<QByteArray>("text");

    using FvTest::valley;
    const FvTest::Series c = FvTest::centreGood();
    const FvTest::Series p = FvTest::peripheralGood();
    const auto &q2 = FvTest::q2();
    // zeros is the status array for the rows whose call returns 3 or 4 without writing any status.
    const QVector<int> noFair(2, 0), noPoor(5, 0), noReject(8, 0), zeros(6, 0);

    // r² 0.995, range 10.0, fitted minimum 6.5: MP (6.5 - 5.0)·0.24 = 0.36 = reference.
    QTest::newRow("good") << c << p << 50 << 0.36 << 0 << 1 << 1 << noFair << noPoor << noReject
                          << QVector<int>{1, 0, 0, 0, 0, 0} << QByteArray("Accept");
    // Low r² sets fair index 0 to 3.
    QTest::newRow("r2 0.657") << valley(6.5, 0.5, 5, 6, 22, 1.2, q2, 5) << p << 50 << 0.36 << 0 << 3 << 3
                              << QVector<int>{3, 0} << noPoor << noReject << QVector<int>{1, 0, 3, 0, 0, 0}
                              << QByteArray("Caution - fair test");
    // Lower r² keeps fair index 0 and adds poor index 0; status gets both 3 and 4.
    QTest::newRow("r2 0.475") << valley(6.5, 0.5, 5, 6, 22, 0.6, q2, 4) << p << 50 << 0.36 << 0 << 4 << 4
                              << QVector<int>{3, 0} << QVector<int>{4, 0, 0, 0, 0} << noReject
                              << QVector<int>{1, 0, 3, 4, 0, 0} << QByteArray("Caution - poor test");
    // Range 3.95; fitted minimum 6.0 gives MP 0.24, 0.12 from the reference.
    QTest::newRow("r2 0.211") << valley(6.5, 0.5, 5, 6, 22, 0.3, q2, 5) << p << 50 << 0.36 << 0 << 6 << 5
                              << QVector<int>{3, 0} << QVector<int>{4, 0, 0, 0, 0}
                              << QVector<int>{0, 0, 0, 0, 0, 0, 6, 0} << QVector<int>{1, 0, 3, 4, 0, 6}
                              << QByteArray("Reject");
    // A narrow range uses the second fair slot (index 1) instead of the r² slot, with code 2.
    QTest::newRow("range 2.83") << valley(6.5, 0.5, 5, 6, 22, 0.34) << p << 50 << 0.36 << 0 << 3 << 2
                                << QVector<int>{0, 3} << noPoor << noReject << QVector<int>{1, 0, 3, 0, 0, 0}
                                << QByteArray("Caution - fair test");
    // A narrower range adds poor index 3 as well, still with code 2.
    QTest::newRow("range 2.17") << valley(6.5, 0.5, 5, 6, 22, 0.26) << p << 50 << 0.36 << 0 << 4 << 2
                                << QVector<int>{0, 3} << QVector<int>{0, 0, 0, 4, 0} << noReject
                                << QVector<int>{1, 0, 3, 4, 0, 0} << QByteArray("Caution - poor test");
    // 0.61 - 0.36 = 0.25 from the computed MP sets poor index 4, giving level 4 and code 6.
    QTest::newRow("reference 0.61: difference 0.25") << c << p << 50 << 0.61 << 0 << 4 << 6 << noFair
                                                      << QVector<int>{0, 0, 0, 0, 4} << noReject
                                                      << QVector<int>{1, 0, 0, 4, 0, 0} << QByteArray("Caution - poor test");
    // 0.56 - 0.36 = 0.20000000000000007, which is 0.2 to three digits: not above 0.2.
    QTest::newRow("reference 0.56: difference 0.2") << c << p << 50 << 0.56 << 0 << 1 << 1 << noFair << noPoor << noReject
                                                     << QVector<int>{1, 0, 0, 0, 0, 0} << QByteArray("Accept");
    // 0.99 and 0.01 reject through reject index 5 with code 7, while 0.989 and 0.011 set only poor
    // index 4, so each reject limit lies within 0.001 of those references.
    QTest::newRow("reference 0.99") << c << p << 50 << 0.99 << 0 << 6 << 7 << noFair << QVector<int>{0, 0, 0, 0, 4}
                                    << QVector<int>{0, 0, 0, 0, 0, 6, 0, 0} << QVector<int>{1, 0, 0, 4, 0, 6}
                                    << QByteArray("Reject");
    QTest::newRow("reference 0.989") << c << p << 50 << 0.989 << 0 << 4 << 6 << noFair << QVector<int>{0, 0, 0, 0, 4}
                                     << noReject << QVector<int>{1, 0, 0, 4, 0, 0} << QByteArray("Caution - poor test");
    QTest::newRow("reference 0.01") << c << p << 50 << 0.01 << 0 << 6 << 7 << noFair << QVector<int>{0, 0, 0, 0, 4}
                                    << QVector<int>{0, 0, 0, 0, 0, 6, 0, 0} << QVector<int>{1, 0, 0, 4, 0, 6}
                                    << QByteArray("Reject");
    QTest::newRow("reference 0.011") << c << p << 50 << 0.011 << 0 << 4 << 6 << noFair << QVector<int>{0, 0, 0, 0, 4}
                                     << noReject << QVector<int>{1, 0, 0, 4, 0, 0} << QByteArray("Caution - poor test");
    // Rising: minimum at 4.0, MP -0.24 (below 0.001), 0.6 from the reference.
    QTest::newRow("minimum at first point") << centreRising() << p << 50 << 0.36 << 0 << 6 << 9 << noFair
                                            << QVector<int>{0, 0, 0, 0, 4} << QVector<int>{6, 0, 0, 0, 0, 0, 0, 6}
                                            << QVector<int>{1, 0, 0, 4, 0, 6} << QByteArray("Reject");
    // Falling: minimum at 9.0, MP 0.96.
    QTest::newRow("minimum at last point") << centreFalling() << p << 50 << 0.36 << 0 << 6 << 8 << noFair
                                           << QVector<int>{0, 0, 0, 0, 4} << QVector<int>{0, 0, 0, 6, 0, 0, 0, 0}
                                           << QVector<int>{1, 0, 0, 4, 0, 6} << QByteArray("Reject");
    // The fit reason is looked at before the reference reason.
    QTest::newRow("r2 0.211, reference 0.99") << valley(6.5, 0.5, 5, 6, 22, 0.3, q2, 5) << p << 50 << 0.99 << 0 << 6 << 5
                                              << QVector<int>{3, 0} << QVector<int>{4, 0, 0, 0, 4}
                                              << QVector<int>{0, 0, 0, 0, 0, 6, 6, 0} << QVector<int>{1, 0, 3, 4, 0, 6}
                                              << QByteArray("Reject");
    // Age 125: age estimate 6.5, so MP 0.
    QTest::newRow("MP 0") << c << p << 125 << 0.1 << 0 << 6 << 1 << noFair << noPoor
                          << QVector<int>{0, 0, 0, 0, 0, 0, 0, 6} << QVector<int>{1, 0, 0, 0, 0, 6} << QByteArray("Reject");
    // Fitted maximum 47.3 above 40, minimum 37.3 above 33.
    QTest::newRow("flicker high") << valley(6.5, 0.5, 5, 6, 37, 1.2) << p << 50 << 0.36 << 0 << 5 << 13 << noFair << noPoor
                                  << noReject << QVector<int>{1, 0, 0, 0, 5, 0} << QByteArray("Reject - wait for flicker");
    // Fitted minimum 8.5 (MP 0.84); the reference 0.99 rejects.
    QTest::newRow("24 points, minimum 8.5, rejected") << centre24() << p << 50 << 0.99 << 0 << 9 << 7 << noFair << noPoor
                                                      << QVector<int>{0, 0, 0, 0, 0, 6, 0, 0}
                                                      << QVector<int>{1, 0, 0, 0, 0, 6} << QByteArray("MP High > 0.9");
    // Same fit as centre24 but one point fewer: the same reject gives level 6 "Reject" instead of
    // level 9.
    QTest::newRow("23 points, minimum 8.5, rejected") << centre23() << p << 50 << 0.99 << 0 << 6 << 7 << noFair << noPoor
                                                      << QVector<int>{0, 0, 0, 0, 0, 6, 0, 0}
                                                      << QVector<int>{1, 0, 0, 0, 0, 6} << QByteArray("Reject");
    // With the reference equal to this series' MP 0.84, the 24-point centre is accepted.
    QTest::newRow("24 points, minimum 8.5, accepted") << centre24() << p << 50 << 0.84 << 0 << 1 << 1 << noFair << noPoor
                                                      << noReject << QVector<int>{1, 0, 0, 0, 0, 0} << QByteArray("Accept");
    // Both series invalid: result 3, status untouched, yet a level 6 "Reject" line is still
    // logged.
    QTest::newRow("both not valid") << single(6) << single(5) << 50 << 0.36 << 3 << 6 << 7 << noFair << noPoor << noReject
                                    << zeros << QByteArray("Reject");
    // An invalid centre with a valid peripheral returns 4 and logs level 0 with the text "-".
    QTest::newRow("centre not valid") << single(6) << p << 50 << 0.36 << 4 << 0 << 7 << noFair << noPoor << noReject
                                      << zeros << QByteArray("-");
    QTest::newRow("centre without flicker") << centreFlat() << p << 50 << 0.36 << 4 << 0 << 7 << noFair << noPoor
                                            << noReject << zeros << QByteArray("-");
    // An invalid peripheral does not change the centre's outcome: this row matches "good".
    QTest::newRow("peripheral not valid") << c << single(5) << 50 << 0.36 << 0 << 1 << 1 << noFair << noPoor << noReject
                                          << QVector<int>{1, 0, 0, 0, 0, 0} << QByteArray("Accept");
}

// Unlike the peripheral test, every centre row expects a level line, including the rows that
// return 3 or 4.
void TestConfidenceStatus::centreConfidence()
{
    QFETCH(FvTest::Series, centre);
    QFETCH(FvTest::Series, peripheral);
    QFETCH(int, eyeAge);
    QFETCH(double, referenceMp);
    QFETCH(int, result);
    QFETCH(int, level);
    QFETCH(int, code);
    QFETCH(QVector<int>, fair);
    QFETCH(QVector<int>, poor);
    QFETCH(QVector<int>, reject);
    QFETCH(QVector<int>, status);
    QFETCH(QByteArray, text);

    Calculation lCalculation;
    lCalculation.setup(centre, peripheral, referenceMp, std::uint16_t(eyeAge));
    Veskar::LogCapture lCapture;

    int lFair[2] = {};
    int lPoor[5] = {};
    int lReject[8] = {};
    int lStatus[6] = {};
    ConfidenceLevel lLevel = Veskar::ConfidenceLegacyData;
    QCOMPARE(lCalculation.centreConfidenceStatus(lFair, lPoor, lReject, lStatus, lLevel), result);
    QCOMPARE(int(lLevel), level);
    QCOMPARE(toVector(lFair, 2), fair);
    QCOMPARE(toVector(lPoor, 5), poor);
    QCOMPARE(toVector(lReject, 8), reject);
    QCOMPARE(toVector(lStatus, 6), status);
    QVERIFY(lCapture.contains(levelLine(CentrePrefix, text, level).toStdString(), 5));

    lLevel = Veskar::ConfidenceLegacyData;
    QCOMPARE(lCalculation.centreConfidenceLevel(lLevel), result);
    QCOMPARE(int(lLevel), level);

    // Cleared so that the check at the end sees only what centreStatusLevel logs.
    lCapture.clear();
    TestStatus lCode = Veskar::TestStatusWaitForFlicker;
    // centreStatusLevel returns 0 on every row, even where the status call returned 3 or 4; its
    // failure shows only as the log line checked below.
    QCOMPARE(lCalculation.centreStatusLevel(lCode), 0);
    QCOMPARE(int(lCode), code);
    QCOMPARE(lCapture.contains("Calculation::centreStatusLevel Could not calculate central test status."), result != 0);
}

// Calls the const query methods on a Calculation whose setup was never called.
void TestConfidenceStatus::beforeSetupNothingIsRead()
{
    const Calculation lCalculation;
    Veskar::LogCapture lCapture;

    ConfidenceLevel lLevel = Veskar::ConfidenceAccept;
    // The centre level query returns 2 and NotMeasured, and logs that both the centre and the
    // peripheral series are missing.
    QCOMPARE(lCalculation.centreConfidenceLevel(lLevel), 2);
    QCOMPARE(lLevel, Veskar::ConfidenceNotMeasured);
    QVERIFY(lCapture.contains("Calculation::centreExists Centre curve points has not been initialised", 2));
    QVERIFY(lCapture.contains("Calculation::peripheralExists Peripheral curve points has not been initialised", 2));

    int lReject[7] = {};
    int lStatus[9] = {};
    lLevel = Veskar::ConfidenceAccept;
    // The peripheral status call also returns 2, setting only status index 0 to 2.
    QCOMPARE(lCalculation.peripheralConfidenceStatus(lReject, lStatus, lLevel), 2);
    QCOMPARE(lLevel, Veskar::ConfidenceNotMeasured);
    QCOMPARE(toVector(lStatus, 9), (QVector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0}));

    TestStatus lCode = Veskar::TestStatusNoFinding;
    // Returns 2 and leaves the preset code unchanged.
    QCOMPARE(lCalculation.peripheralStatusLevel(lCode), 2);
    QCOMPARE(lCode, Veskar::TestStatusNoFinding);

    // No series to read: no usable centre curve, and the result the caller expects.
    lCapture.clear();
    // Returns 0, yet sets the code to ReferenceOrCentreCurve and logs why.
    QCOMPARE(lCalculation.centreStatusLevel(lCode), 0);
    QCOMPARE(lCode, Veskar::TestStatusReferenceOrCentreCurve);
    QVERIFY(lCapture.contains(
        "Calculation::centreStatusLevel Could not calculate central test status. Central or peripheral centre not initialised.", 5));
}

// One capture gathers the lines of all three calls; lLevel is never read, as only the log lines
// are checked.
void TestConfidenceStatus::failedMpValuesAreLogged()
{
    Veskar::LogCapture lCapture;
    ConfidenceLevel lLevel;
    Calculation lFlatCentre;
    // A flat centre makes both the peripheral estimated MP and the centre MP fail, each with its
    // own message.
    lFlatCentre.setup(centreFlat(), FvTest::peripheralGood(), 0.36, 50);
    lFlatCentre.peripheralConfidenceLevel(lLevel);
    QVERIFY(lCapture.contains("Calculation::peripheralConfidenceStatus Failed to calculate the estimated MP value for the peripheral confidence level.", 5));
    lFlatCentre.centreConfidenceLevel(lLevel);
    QVERIFY(lCapture.contains("Calculation::centreConfidenceStatus Failed to calculate the MP value for the centre confidence level.", 5));

    Calculation lDefaultMinimum;
    // A peripheral at intensity 0 with zero frequency fits to the default minimum (0, 0), so the
    // absolute MP fails.
    lDefaultMinimum.setup(FvTest::centreGood(), FvTest::line(0.0, 0.25, 13, 0, 0), 0.36, 50);
    lDefaultMinimum.peripheralConfidenceLevel(lLevel);
    QVERIFY(lCapture.contains("Calculation::peripheralConfidenceStatus Failed to calculate the absolute MP value for the peripheral confidence level.", 5));
}

// GUI-less main: a QCoreApplication is enough to run these slots.
QTEST_GUILESS_MAIN(TestConfidenceStatus)
#include "tst_confidence_status.moc"
