/*
 * Tests the macular series classes (MacularPoints, CentrePoints, PeripheralPoints). setup takes
 * raw intensity–frequency points, smooths each frequency from its neighbours over the whole raw
 * list, drops points with a negative intensity or a negative or NaN smoothed frequency, and then
 * fits a curve whose values at the surviving intensities become the calculated points. The search
 * methods read those two lists to report the minimum and maximum calculated points, the first and
 * last calculated points and the minimum smoothed point. Some rows check hand-worked numbers and
 * some check reference values. Other tests skip setup and set the smoothed and calculated lists
 * directly, to probe the search margins, the tie-break and the log lines.
 */
#include "centre_points.h"
#include "macular_points.h"
#include "peripheral_points.h"

#include "series_fixtures.h"

#include <logging/log_capture.h>

#include <QtTest>

#include <cmath>
#include <limits>

using Veskar::CentrePoints;
using Veskar::MacularPoints;
using Veskar::PeripheralPoints;
using Veskar::Point;

namespace {

// Quiet NaN used as a raw or listed frequency, so the removal rules can be tested.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Point lists match when they have equal size and each pair agrees within 1e-12 in both
// coordinates. Because NaN > 1e-12 is false, a pair holding NaN counts as matching here.
bool samePoints(const FvTest::Series &aActual, const FvTest::Series &aExpected)
{
    if (aActual.size() != aExpected.size())
        return false;
    for (std::size_t i = 0; i < aActual.size(); ++i) {
        if (std::fabs(aActual[i].blueIntensity() - aExpected[i].blueIntensity()) > 1e-12
            || std::fabs(aActual[i].frequency() - aExpected[i].frequency()) > 1e-12)
            return false;
    }
    return true;
}

// QPointF x is compared with the intensity and y with the frequency, within an inclusive
// tolerance. A NaN on either side fails, since <= with NaN is false.
bool nearPoint(const Point &aActual, const QPointF &aExpected, double aTolerance = 1e-9)
{
    return std::fabs(aActual.blueIntensity() - aExpected.x()) <= aTolerance
        && std::fabs(aActual.frequency() - aExpected.y()) <= aTolerance;
}

// Seventeen significant digits let a failure message show a double exactly enough to paste into a
// data row.
QByteArray describe(const Point &aPoint)
{
    return QByteArray::number(aPoint.blueIntensity(), 'g', 17) + ", " + QByteArray::number(aPoint.frequency(), 'g', 17);
}

} // namespace

// Each *_data slot fills the table that QFETCH reads in the slot of the same name without the
// suffix.
class TestMacularPoints : public QObject
{
    Q_OBJECT
private slots:
    void smoothingAndOutlierRemoval_data();
    void smoothingAndOutlierRemoval();
    void tooFewRawPointsChangeNothing();
    void failedFitLeavesSeriesInvalid();
    void seriesMatchesReference_data();
    void seriesMatchesReference();
    void calculatedSearchMargins_data();
    void calculatedSearchMargins();
    void minimumSmoothedPointFollowsComparator();
    void searchesOnInvalidSeriesLog();
    void validPointsKeepsOrderOfSurvivors();
};

void TestMacularPoints::smoothingAndOutlierRemoval_data()
{
    QTest::addColumn<FvTest::Series>("raw");
    QTest::addColumn<FvTest::Series>("smoothed");
    // Each end repeats its own frequency: 10·0.75 + 20·0.25 = 12.5, 20·0.75 + 30·0.25 ... 27.5.
    QTest::newRow("10 20 30") << FvTest::Series{Point(1, 10), Point(2, 20), Point(3, 30)}
                              << FvTest::Series{Point(1, 12.5), Point(2, 20), Point(3, 27.5)};
    // No flicker at the next point: 0.25·10 + 0.75·20 = 17.5; the last point stays 0.
    QTest::newRow("last frequency 0") << FvTest::Series{Point(1, 10), Point(2, 20), Point(3, 0)}
                                      << FvTest::Series{Point(1, 12.5), Point(2, 17.5), Point(3, 0)};
    // 0.25·8 = 2 for the zero before the flicker; 0.75·8 = 6 for the flicker before a zero.
    QTest::newRow("zero frequencies") << FvTest::Series{Point(1, 0), Point(2, 8), Point(3, 0), Point(4, 0)}
                                      << FvTest::Series{Point(1, 2), Point(2, 6), Point(3, 0), Point(4, 0)};
    // The point at intensity -2 still feeds its neighbours before it is dropped: 0.75·10 + 0.25·20
    // = 12.5 and 0.25·20 + 0.5·30 + 0.25·40 = 30.
    QTest::newRow("negative intensity removed")
        << FvTest::Series{Point(1, 10), Point(-2, 20), Point(3, 30), Point(4, 40)}
        << FvTest::Series{Point(1, 12.5), Point(3, 30), Point(4, 37.5)};
    // -40 smooths to 2.5 - 20 + 7.5 = -10 and goes; its successor becomes -10 + 15 + 10 = 15.
    QTest::newRow("negative frequency removed")
        << FvTest::Series{Point(1, 10), Point(2, -40), Point(3, 30), Point(4, 40)}
        << FvTest::Series{Point(1, 10), Point(3, 15), Point(4, 37.5)};
    // The NaN spoils its own smoothed value and its successor's; both go.
    QTest::newRow("NaN frequency removed") << FvTest::Series{Point(1, 10), Point(2, NaN), Point(3, 30), Point(4, 40)}
                                           << FvTest::Series{Point(1, 10), Point(4, 37.5)};
}

void TestMacularPoints::smoothingAndOutlierRemoval()
{
    QFETCH(FvTest::Series, raw);
    QFETCH(FvTest::Series, smoothed);
    // The constructor argument is 3 in every test of this file.
    MacularPoints lSeries(3);
    lSeries.setup(raw); // the smoothed points are kept whether or not the fit succeeds
    QVERIFY(samePoints(lSeries.smoothedPoints(), smoothed));
    // numberOfPoints counts the surviving smoothed points, not the raw ones: 4 raw minus 1 dropped
    // gives 3.
    QCOMPARE(lSeries.numberOfPoints(), unsigned(smoothed.size()));
}

void TestMacularPoints::tooFewRawPointsChangeNothing()
{
    // One raw point yields no smoothed points, so each search below falls back to a
    // default-constructed Point.
    CentrePoints lSingle({Point(5, 20)}, 3);
    QVERIFY(lSingle.emptyPoints());
    QVERIFY(!lSingle.isValid());
    QVERIFY(lSingle.calculatedPoints().empty());
    QCOMPARE(lSingle.minSmoothFrequency(), Point());
    QCOMPARE(lSingle.minCalculatedFrequency(), Point());
    QCOMPARE(lSingle.maxCalculatedFrequency(), Point());
    QCOMPARE(lSingle.firstCalculatedPoint(), Point());
    QCOMPARE(lSingle.lastCalculatedPoint(), Point());

    // Starts from a valid fitted series, so the next lines can show that a short input leaves its
    // smoothing and r2 untouched.
    PeripheralPoints lSeries(FvTest::peripheralGood(), 3);
    QVERIFY(lSeries.isValid());
    const FvTest::Series lBefore = lSeries.smoothedPoints();
    const double lR2 = lSeries.r2();
    // setup returns 4 both for a single point and for an empty list.
    QCOMPARE(lSeries.setup({Point(5, 20)}), 4);
    QCOMPARE(lSeries.setup({}), 4);
    QVERIFY(samePoints(lSeries.smoothedPoints(), lBefore));
    QCOMPARE(lSeries.r2(), lR2);
}

void TestMacularPoints::failedFitLeavesSeriesInvalid()
{
    // Two smoothed points cannot carry a cubic: the fit fails, the smoothed points stay, no
    // calculated point is made and the fit is still the all-zero one of construction.
    CentrePoints lSeries({Point(1, 10), Point(2, 12)}, 3);
    QCOMPARE(lSeries.numberOfPoints(), 2u);
    QVERIFY(lSeries.calculatedPoints().empty());
    QVERIFY(!lSeries.isValid());
    // The x values lie inside (1, 1.5) and outside (0, 7) the smoothed range, and all give 0.
    for (double lX : {0.0, 1.0, 1.5, 7.0})
        QCOMPARE(lSeries.calculatedCurve(lX), 0.0);
}

void TestMacularPoints::seriesMatchesReference_data()
{
    QTest::addColumn<FvTest::Series>("raw");
    QTest::addColumn<unsigned>("count");
    QTest::addColumn<double>("r2");
    QTest::addColumn<QPointF>("minimum");
    QTest::addColumn<QPointF>("maximum");
    QTest::addColumn<double>("firstFrequency");
    QTest::addColumn<double>("lastFrequency");
    QTest::addColumn<QPointF>("minimumSmoothed");
    // Values printed by reference.py (exact rational fit of the smoothed points).
    QTest::newRow("centre good") << FvTest::centreGood() << 12u << 0.9953023468394173
                                 << QPointF(6.5, 22.284615384615385) << QPointF(9.5, 32.28324175824176)
                                 << 29.110164835164834 << 32.28324175824176 << QPointF(6.5, 22.15);
    // The last row expects the maximum calculated frequency to equal the first point's, and the
    // minimum calculated point lies at a higher intensity than the maximum.
    QTest::newRow("peripheral r2 0.25") << FvTest::valley(5.0, 0.25, 6, 6, 25, 0.5, FvTest::p6(), 8) << 13u
                                        << 0.269751188660307 << QPointF(4.75, 23.709618506493506)
                                        << QPointF(3.5, 34.84512362637363) << 34.84512362637363
                                        << 24.515453296703296 << QPointF(4.5, 17.140625);
    // For a rising line the minimum is the first calculated point and the maximum the last, so
    // firstFrequency equals the minimum y and lastFrequency the maximum y.
    QTest::newRow("centre rising") << FvTest::line(4.0, 0.5, 11, 20, 3) << 11u << 0.9998503280310652
                                   << QPointF(4.0, 20.327797202797203) << QPointF(9.0, 34.6722027972028)
                                   << 20.327797202797203 << 34.6722027972028 << QPointF(4.0, 20.375);
    QTest::newRow("peripheral 6 points") << FvTest::valley(4.8, 0.4, 2, 3, 25, 2) << 6u << 0.9909070561244475
                                         << QPointF(4.8, 25.22222222222222) << QPointF(6.0, 27.51492063492064)
                                         << 26.073650793650792 << 27.51492063492064
                                         << QPointF(4.8, 25.159999999999997);
}

void TestMacularPoints::seriesMatchesReference()
{
    QFETCH(FvTest::Series, raw);
    QFETCH(unsigned, count);
    QFETCH(double, r2);
    QFETCH(QPointF, minimum);
    QFETCH(QPointF, maximum);
    QFETCH(double, firstFrequency);
    QFETCH(double, lastFrequency);
    QFETCH(QPointF, minimumSmoothed);

    // Every row, the peripheral ones too, is run through CentrePoints.
    CentrePoints lSeries(raw, 3);
    QVERIFY(lSeries.isValid());
    QCOMPARE(lSeries.numberOfPoints(), count);
    QCOMPARE(unsigned(lSeries.calculatedPoints().size()), count);
    // Each calculated point sits at the intensity of the smoothed point with the same index, and
    // its frequency is the curve evaluated there.
    for (std::size_t i = 0; i < count; ++i) {
        const Point lCalculated = lSeries.calculatedPoints()[i];
        QCOMPARE(lCalculated.blueIntensity(), lSeries.smoothedPoints()[i].blueIntensity());
        QCOMPARE(lCalculated.frequency(), lSeries.calculatedCurve(lCalculated.blueIntensity()));
    }
    QVERIFY2(std::fabs(lSeries.r2() - r2) < 1e-9, qPrintable(QString::number(lSeries.r2(), 'g', 17)));
    QVERIFY2(nearPoint(lSeries.minCalculatedFrequency(), minimum), describe(lSeries.minCalculatedFrequency()));
    QVERIFY2(nearPoint(lSeries.maxCalculatedFrequency(), maximum), describe(lSeries.maxCalculatedFrequency()));
    QVERIFY(std::fabs(lSeries.firstCalculatedPoint().frequency() - firstFrequency) < 1e-9);
    QVERIFY(std::fabs(lSeries.lastCalculatedPoint().frequency() - lastFrequency) < 1e-9);
    // A tighter tolerance applies here, since the minimum smoothed point comes from smoothing
    // alone and not from the fit.
    QVERIFY2(nearPoint(lSeries.minSmoothFrequency(), minimumSmoothed, 1e-12), describe(lSeries.minSmoothFrequency()));
}

void TestMacularPoints::calculatedSearchMargins_data()
{
    QTest::addColumn<QVector<double>>("frequencies");
    QTest::addColumn<int>("minimumIndex");
    QTest::addColumn<int>("maximumIndex");
    // A new minimum replaces the current one only when it is lower by more than 1e-9. With 20 −
    // 5e-10 the first point, index 0, remains the minimum.
    QTest::newRow("lower by less than 1e-9 keeps the earlier minimum") << QVector<double>{20, 20 - 5e-10, 25} << 0 << 2;
    QTest::newRow("lower by more than 1e-9 takes over") << QVector<double>{20, 20 - 2e-9, 25} << 1 << 2;
    // A new maximum needs a margin of more than 1e-12, so 30 + 5e-13 leaves index 0 as the
    // maximum.
    QTest::newRow("higher by less than 1e-12 keeps the earlier maximum") << QVector<double>{30, 30 + 5e-13, 25} << 2 << 0;
    QTest::newRow("higher by more than 1e-12 takes over") << QVector<double>{30, 30 + 2e-12, 25} << 2 << 1;
}

void TestMacularPoints::calculatedSearchMargins()
{
    QFETCH(QVector<double>, frequencies);
    QFETCH(int, minimumIndex);
    QFETCH(int, maximumIndex);
    FvTest::Series lCalculated;
    for (int i = 0; i < frequencies.size(); ++i)
        lCalculated.emplace_back(i + 1.0, frequencies[i]);
    // The same points serve as both smoothed and calculated lists, so the searches read exactly
    // the frequencies of the row.
    MacularPoints lSeries(3);
    lSeries.setSmoothPoints(lCalculated);
    lSeries.setCalculatedPoints(lCalculated);
    QVERIFY(lSeries.isValid());
    QCOMPARE(lSeries.minCalculatedFrequency(), lCalculated[std::size_t(minimumIndex)]);
    QCOMPARE(lSeries.maxCalculatedFrequency(), lCalculated[std::size_t(maximumIndex)]);
    QCOMPARE(lSeries.firstCalculatedPoint(), lCalculated.front());
    QCOMPARE(lSeries.lastCalculatedPoint(), lCalculated.back());
}

void TestMacularPoints::minimumSmoothedPointFollowsComparator()
{
    // Lowest frequency first; of two equal frequencies the comparator puts the lower
    // intensity first, wherever it stands in the series.
    MacularPoints lSeries(3);
    // Two points share frequency 20, at intensities 3 and 1. The one at intensity 1 wins although
    // it comes later in the list.
    lSeries.setSmoothPoints({Point(5, 25), Point(3, 20), Point(1, 20), Point(2, 21)});
    // Two calculated points let the searches run, and their values do not enter the smoothed
    // minimum.
    lSeries.setCalculatedPoints({Point(5, 25), Point(2, 21)});
    QCOMPARE(lSeries.minSmoothFrequency(), Point(1, 20));
}

void TestMacularPoints::searchesOnInvalidSeriesLog()
{
    Veskar::LogCapture lCapture;
    MacularPoints lSeries(3);
    // One calculated point against two smoothed ones leaves the series invalid. Two calculated
    // points, further down, let the same searches succeed.
    lSeries.setSmoothPoints({Point(1, 25), Point(2, 20)});
    lSeries.setCalculatedPoints({Point(1, 25)});
    QVERIFY(!lSeries.isValid());
    QCOMPARE(lSeries.minSmoothFrequency(), Point());
    QCOMPARE(lSeries.maxCalculatedFrequency(), Point());
    QCOMPARE(lSeries.minCalculatedFrequency(), Point());
    QVERIFY(lCapture.contains("Model: Calculated centre points is empty for minimum smooth frequency.Returning default 0,0 point.", 4));
    QVERIFY(lCapture.contains("Model: Calculated centre points is empty for max calculated frequency.Returning default 0,0 point.", 4));
    // The invalid path must log no success line at all.
    QVERIFY(!lCapture.contains("Successfully"));

    // The capture is cleared so the following checks see only the lines of the valid searches.
    lCapture.clear();
    lSeries.setCalculatedPoints({Point(1, 25), Point(2, 20)});
    lSeries.minSmoothFrequency();
    lSeries.minCalculatedFrequency();
    lSeries.maxCalculatedFrequency();
    QVERIFY(lCapture.contains("Model: Successfully got minimum smooth point.", 6));
    QVERIFY(lCapture.contains("Model: Successfully got minimum calculated point.", 6));
    QVERIFY(lCapture.contains("Model: Successfully got maximum calculated point.", 6));
}

void TestMacularPoints::validPointsKeepsOrderOfSurvivors()
{
    MacularPoints lSeries(3);
    // The removal rules are checked directly: points with a negative intensity, a NaN frequency or
    // a negative frequency go, a zero frequency stays, and the survivors are not re-sorted.
    FvTest::Series lPoints{Point(4, 1), Point(-1, 2), Point(2, NaN), Point(3, 0), Point(1, 5), Point(6, -0.5)};
    lSeries.validPoints(lPoints);
    QVERIFY(samePoints(lPoints, {Point(4, 1), Point(3, 0), Point(1, 5)}));
}

// Runs the test object under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestMacularPoints)
#include "tst_macular_points.moc"
