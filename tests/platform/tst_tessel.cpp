/*
 * Pins down the rules of Veskar::Point's comparator, remover and validity check with data-driven
 * QtTest slots. Each *_data slot adds rows that the slot of the same name fetches and checks with
 * one call. The rows show that the second constructor argument is the frequency and the first the
 * intensity. Points order by ascending frequency, then by ascending intensity, and a NaN frequency
 * goes after numbers. The remover drops the rows with a negative frequency or intensity, a NaN
 * frequency or an infinite intensity, and keeps zeros; a default point is kept yet invalid.
 */
#include "tessel/point.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using Veskar::Point;

// Lets Point be a QTest column type and a QFETCH target; without it addColumn<Point> does not
// compile.
Q_DECLARE_METATYPE(Point)

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
} // namespace

class TestTessel : public QObject
{
    Q_OBJECT
private slots:
    void comparatorOrder_data()
    {
        QTest::addColumn<Point>("a");
        QTest::addColumn<Point>("b");
        QTest::addColumn<bool>("aBeforeB");
        QTest::newRow("lower frequency first") << Point(9, 10) << Point(1, 20) << true;
        QTest::newRow("higher frequency after") << Point(1, 20) << Point(9, 10) << false;
        QTest::newRow("tie by intensity") << Point(1, 10) << Point(2, 10) << true;
        // Equal points must compare false both ways, as a strict order requires.
        QTest::newRow("equal is not before") << Point(1, 10) << Point(1, 10) << false;
        QTest::newRow("NaN frequency last") << Point(0, NaN) << Point(0, 99) << false;
        QTest::newRow("number before NaN") << Point(0, 99) << Point(0, NaN) << true;
        QTest::newRow("zero before positive") << Point(0, 0) << Point(0, 0.1) << true;
    }
    void comparatorOrder()
    {
        QFETCH(Point, a);
        QFETCH(Point, b);
        QFETCH(bool, aBeforeB);
        QCOMPARE(Veskar::PointComparator()(a, b), aBeforeB);
    }

    // Checks irreflexivity, asymmetry and transitivity over every pair and triple of eight points,
    // among them a duplicate of {1, 10}, a NaN frequency and a NaN intensity; std::sort needs
    // these properties to sort.
    void comparatorIsAStrictWeakOrder()
    {
        const std::vector<Point> lPoints{{1, 10}, {2, 10}, {1, 5}, {0, NaN}, {NaN, 3}, {3, -1}, {0, 0}, {1, 10}};
        Veskar::PointComparator lLess;
        for (const Point &a : lPoints) {
            QVERIFY(!lLess(a, a));
            for (const Point &b : lPoints) {
                QVERIFY(!(lLess(a, b) && lLess(b, a)));
                for (const Point &c : lPoints)
                    if (lLess(a, b) && lLess(b, c))
                        QVERIFY(lLess(a, c));
            }
        }
        std::vector<Point> lSorted = lPoints;
        std::sort(lSorted.begin(), lSorted.end(), lLess);
        // After sorting, {3, -1} has the lowest frequency and must come first, and the
        // NaN-frequency point must come last.
        QCOMPARE(lSorted.front().frequency(), -1.0);
        QVERIFY(std::isnan(lSorted.back().frequency()));
    }

    void removerCriterion_data()
    {
        QTest::addColumn<Point>("point");
        QTest::addColumn<bool>("removed");
        QTest::newRow("ordinary") << Point(0.5, 30) << false;
        QTest::newRow("zero frequency kept") << Point(0.5, 0) << false;
        // A default point is kept here although validity() rejects it; removal and validity are
        // separate rules.
        QTest::newRow("default point kept") << Point() << false;
        QTest::newRow("negative frequency") << Point(0.5, -1) << true;
        QTest::newRow("negative intensity") << Point(-0.1, 30) << true;
        QTest::newRow("NaN frequency") << Point(0.5, NaN) << true;
        QTest::newRow("infinite intensity") << Point(Inf, 30) << true;
    }
    void removerCriterion()
    {
        QFETCH(Point, point);
        QFETCH(bool, removed);
        QCOMPARE(Veskar::PointRemover()(point), removed);
    }

    void validity_data()
    {
        QTest::addColumn<Point>("point");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default") << Point() << false;
        QTest::newRow("zero frequency only") << Point(0.3, 0) << true;
        QTest::newRow("zero intensity only") << Point(0, 12) << true;
        QTest::newRow("NaN") << Point(NaN, 12) << false;
    }
    void validity()
    {
        QFETCH(Point, point);
        QFETCH(bool, valid);
        QCOMPARE(point.isValid(), valid);
    }
};

QTEST_GUILESS_MAIN(TestTessel)
#include "tst_tessel.moc"
