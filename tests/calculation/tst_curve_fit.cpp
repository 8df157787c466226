/*
 * Checks CurveFit, a polynomial least-squares fit: points lying on a cubic give back that cubic,
 * and a straight-line fit matches hand-computed values. A setup that fails returns 4 and leaves
 * the earlier fit's values, r² and standard error as they were, or zero on a fresh fit. The tests
 * also cover r² when all frequencies are equal, the PointNode chain built by headNode and released
 * by freeCurveFit, and how setFitDegree treats degrees above the one given at construction.
 */
#include "curve_fit.h"
#include "point_node.h"

#include "series_fixtures.h"

#include <QtTest>

#include <cmath>

using Veskar::CurveFit;
using Veskar::Point;
using Veskar::PointNode;

namespace {

// Evaluates a polynomial whose coefficients run from the constant term upward, e.g. {2, -3, 0.5,
// 0.25} at x = 2 gives 2 - 6 + 2 + 2 = 0.
double cubic(const QVector<double> &aCoefficients, double aX)
{
    double lSum = 0.0;
    for (int i = 0; i < aCoefficients.size(); ++i)
        lSum += aCoefficients[i] * std::pow(aX, i);
    return lSum;
}

// Builds a series whose points lie exactly on the polynomial, one for each x.
FvTest::Series onCubic(const QVector<double> &aCoefficients, const QVector<double> &aXs)
{
    FvTest::Series lPoints;
    for (double lX : aXs)
        lPoints.emplace_back(lX, cubic(aCoefficients, lX));
    return lPoints;
}

// Relative tolerance when |expected| exceeds 1, absolute otherwise: expected 9.5 with 1e-12 allows
// 9.5e-12, while expected 0.64 allows 1e-12.
bool near(double aActual, double aExpected, double aTolerance)
{
    return std::fabs(aActual - aExpected) <= aTolerance * std::max(1.0, std::fabs(aExpected));
}

} // namespace

class TestCurveFit : public QObject
{
    Q_OBJECT
private slots:
    void pointsOnACubicGiveThatCubic_data();
    void pointsOnACubicGiveThatCubic();
    void lineFitMatchesHandComputation();
    void failedFitKeepsEarlierResult_data();
    void failedFitKeepsEarlierResult();
    void freshFitIsZeroEverywhere();
    void equalFrequenciesGiveZeroR2_data();
    void equalFrequenciesGiveZeroR2();
    void headNodeChainsPointsInOrder();
    void longChainIsReleasedWithoutRecursion();
    void fitDegreeAboveConstructionIsRefused();
};

void TestCurveFit::pointsOnACubicGiveThatCubic_data()
{
    QTest::addColumn<QVector<double>>("coefficients");
    QTest::addColumn<QVector<double>>("xs");
    QTest::newRow("small integers") << QVector<double>{2, -3, 0.5, 0.25} << QVector<double>{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("flicker-like range")
        << QVector<double>{30, -8, 1.2, -0.05} << QVector<double>{3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8, 8.5, 9};
    // 22 + 1.2 (x - 6.5)^2 written out: no cubic term at all.
    QTest::newRow("parabola") << QVector<double>{72.7, -15.6, 1.2, 0} << QVector<double>{4, 5, 6, 7, 8, 9};
    // As many points as coefficients: no degree of freedom left, the fit is exact.
    QTest::newRow("four points") << QVector<double>{1, 1, 1, 1} << QVector<double>{1, 2, 3, 4};
}

void TestCurveFit::pointsOnACubicGiveThatCubic()
{
    QFETCH(QVector<double>, coefficients);
    QFETCH(QVector<double>, xs);
    CurveFit lFit(3);
    QCOMPARE(lFit.setup(onCubic(coefficients, xs)), 0);
    // Checks both ends, the midpoint and 0.5·first + 0.25, which lies below the first x in every
    // row, so extrapolation must match too.
    for (double lX : {xs.first(), (xs.first() + xs.last()) / 2, xs.last(), 0.5 * xs.first() + 0.25})
        QVERIFY2(near(lFit(lX), cubic(coefficients, lX), 1e-8), qPrintable(QString::number(lX)));
    // Points lying exactly on the curve leave no residual, so r² must be 1 to 1e-9.
    QVERIFY2(near(lFit.r2(), 1.0, 1e-9), qPrintable(QString::number(lFit.r2(), 'g', 17)));
    QVERIFY(std::isfinite(lFit.stdError()));
    QVERIFY(lFit.stdError() < 1e-5);
    // Setup keeps the degree given at construction.
    QCOMPARE(lFit.fitDegree(), std::uint16_t(3));
}

void TestCurveFit::lineFitMatchesHandComputation()
{
    // (1,2) (2,3) (3,5) (4,4): mean x 2.5, mean y 3.5; sum dx·dy = 4, sum dx² = 5, so the
    // slope is 0.8 and the intercept 3.5 - 0.8·2.5 = 1.5. SST = 5, SSR = 0.8·4 = 3.2,
    // r² = 0.64; standard error sqrt((5 - 3.2) / (4 - 1 - 1)) = sqrt(0.9).
    CurveFit lFit(1);
    QCOMPARE(lFit.setup({Point(1, 2), Point(2, 3), Point(3, 5), Point(4, 4)}), 0);
    // lFit(0) is the intercept 1.5; lFit(10) is 1.5 + 0.8·10 = 9.5.
    QVERIFY(near(lFit(0.0), 1.5, 1e-12));
    QVERIFY(near(lFit(10.0), 9.5, 1e-12));
    QVERIFY(near(lFit.r2(), 0.64, 1e-12));
    QVERIFY(near(lFit.stdError(), std::sqrt(0.9), 1e-12));
}

void TestCurveFit::failedFitKeepsEarlierResult_data()
{
    QTest::addColumn<FvTest::Series>("points");
    // Two points leave the third column of the normal equations without a non-zero pivot.
    QTest::newRow("two points at 1 and 2") << FvTest::Series{Point(1, 10), Point(2, 12)};
    QTest::newRow("two points at 4.0 and 4.5") << FvTest::Series{Point(4.0, 20), Point(4.5, 21)};
    // An empty series fails with the same code 4.
    QTest::newRow("no points") << FvTest::Series{};
}

void TestCurveFit::failedFitKeepsEarlierResult()
{
    QFETCH(FvTest::Series, points);
    CurveFit lFit(3);
    // A successful fit comes first, so that the failing setup has values it must leave alone.
    QCOMPARE(lFit.setup(FvTest::valley(5.0, 0.25, 6, 6, 25, 2, FvTest::p6(), 2.8)), 0);
    const double lBefore[] = {lFit(3.0), lFit(5.0), lFit(7.0), lFit.r2(), lFit.stdError()};

    QCOMPARE(lFit.setup(points), 4);
    const double lAfter[] = {lFit(3.0), lFit(5.0), lFit(7.0), lFit.r2(), lFit.stdError()};
    // Exact comparison, not near: the values must be untouched, not merely close.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(lAfter[i], lBefore[i]);
}

void TestCurveFit::freshFitIsZeroEverywhere()
{
    CurveFit lFit(3);
    // On a fit that never succeeded, the failure leaves evaluation, r² and standard error all at
    // 0.
    QCOMPARE(lFit.setup({Point(1, 10), Point(2, 12)}), 4);
    for (double lX : {-3.0, 0.0, 2.5, 100.0})
        QCOMPARE(lFit(lX), 0.0);
    QCOMPARE(lFit.r2(), 0.0);
    QCOMPARE(lFit.stdError(), 0.0);
}

void TestCurveFit::equalFrequenciesGiveZeroR2_data()
{
    QTest::addColumn<double>("frequency");
    QTest::newRow("no flicker seen") << 0.0;
    QTest::newRow("flat at 20.1") << 20.1;
}

void TestCurveFit::equalFrequenciesGiveZeroR2()
{
    QFETCH(double, frequency);
    CurveFit lFit(3);
    // Zero slope gives eight equal frequencies at 4.0 to 7.5; the fit must still reproduce the
    // level, e.g. at 5.25.
    QCOMPARE(lFit.setup(FvTest::line(4.0, 0.5, 8, frequency, 0.0)), 0);
    // 0/0: reported as 0, not as NaN.
    QCOMPARE(lFit.r2(), 0.0);
    QVERIFY(near(lFit(5.25), frequency, 1e-9));
    QVERIFY(std::isfinite(lFit.stdError()));
}

void TestCurveFit::headNodeChainsPointsInOrder()
{
    CurveFit lFit(3);
    const FvTest::Series lPoints{Point(1, 10), Point(2, 0), Point(3.5, 12.25)};
    PointNode *lHead = lFit.headNode(lPoints);
    QVERIFY(lHead);
    std::size_t lCount = 0;
    // Follows next pointers from the head; the check on lCount stops the loop before it indexes
    // past lPoints if the chain is too long.
    for (const PointNode *lNode = lHead; lNode; lNode = lNode->next, ++lCount) {
        QVERIFY(lCount < lPoints.size());
        QCOMPARE(lNode->point, lPoints[lCount]);
    }
    QCOMPARE(lCount, lPoints.size());
    QCOMPARE(lFit.freeCurveFit(lHead), 0);

    // An empty series gives no head, and freeCurveFit accepts nullptr and returns 0.
    QCOMPARE(lFit.headNode({}), nullptr);
    QCOMPARE(lFit.freeCurveFit(nullptr), 0);
}

void TestCurveFit::longChainIsReleasedWithoutRecursion()
{
    // A series never gets this long; the chain must still be released node by node rather
    // than by one stack frame per node.
    CurveFit lFit(1);
    // One million equal points give a chain far longer than any real series.
    const FvTest::Series lPoints(1000000, Point(1, 1));
    PointNode *lHead = lFit.headNode(lPoints);
    QVERIFY(lHead && lHead->next);
    QCOMPARE(lFit.freeCurveFit(lHead), 0);
}

void TestCurveFit::fitDegreeAboveConstructionIsRefused()
{
    CurveFit lFit(1);
    // Raising the degree above the construction degree is ignored, so the fit stays a straight
    // line.
    lFit.setFitDegree(3);
    QCOMPARE(lFit.fitDegree(), std::uint16_t(1));
    // Still a straight-line fit, inside the two coefficients of construction.
    QCOMPARE(lFit.setup(FvTest::line(1.0, 1.0, 6, 3.0, 2.0)), 0);
    // The line through (1, 3) rising by 2 per unit gives 3 + 2·9 = 21 at x = 10.
    QVERIFY(near(lFit(10.0), 21.0, 1e-9));

    CurveFit lCubic(3);
    // Lowering the degree is accepted, and the cubic fit then fits a straight line.
    lCubic.setFitDegree(1);
    QCOMPARE(lCubic.fitDegree(), std::uint16_t(1));
    QCOMPARE(lCubic.setup(FvTest::line(1.0, 1.0, 6, 3.0, 2.0)), 0);
    QVERIFY(near(lCubic(10.0), 21.0, 1e-9));
}

QTEST_GUILESS_MAIN(TestCurveFit)
#include "tst_curve_fit.moc"
