/*
 * Tests ReportsPlot by filling it from results built out of short text patterns, then reading back
 * its curve points, high-value markers, legend entries, axis ranges and title, and, from grabbed
 * images, what is actually drawn. results() builds the Result list, points() and legendTexts()
 * turn the plot's state into strings to compare, and isDark() sorts the pixels of a grab. Each
 * test makes its own plot, and several call setResults twice to show that a refill drops earlier
 * data.
 */
#include "shell_test_support.h"
#include "widgets/reports_plot.h"

#include "logging/log_capture.h"
#include "model/model.h"

#include <QApplication>
#include <QImage>
#include <QTranslator>
#include <QtTest>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

using namespace Veskar;

namespace {

// One result per '|'-separated part, for the eye under test: "x" the eye was not tested,
// else three values (estimated, absolute, graph adjusted), "-" for none. The other eye is
// always tested with values of its own, so that reading the wrong eye shows. A leading "!"
// stores the values with the centre "Not measured", as a test whose centre was not taken.
std::vector<Result> results(const QString &aPattern, Eye aEye)
{
    // An empty pattern must return here, because split() would give one empty part, which the loop
    // would store as a tested result with all three values zero.
    std::vector<Result> lResults;
    if (aPattern.isEmpty())
        return lResults;
    const Eye lOther = aEye == EyeRight ? EyeLeft : EyeRight;
    const MPValueSource lSources[3] = {MPValueEstimated, MPValueAbsolute, MPValueGraphAdjusted};
    int64_t lId = 100;
    for (const QString &lPart : aPattern.split(QLatin1Char('|'))) {
        Result lResult;
        lResult.setPId(lId);
        ResultData *lOtherData = lResult.getResultData(lOther);
        lOtherData->setPId(++lId);
        // The other eye gets 0.11 from every source with an accepted centre, so a point at 0.11 on
        // a curve would show that the plot read the wrong eye.
        lOtherData->setCentreConfidenceLevel(ConfidenceAccept);
        for (MPValueSource lSource : lSources)
            lOtherData->setMpValue(lSource, 0.11);
        // simplified() trims the blanks around a part and collapses those inside it, so " !0.25
        // 0.26 - " yields the flag and then exactly three values split on single spaces.
        const bool lMeasured = !lPart.simplified().startsWith(QLatin1Char('!'));
        const QStringList lValues = lPart.simplified().remove(QLatin1Char('!')).split(QLatin1Char(' '));
        // Only a part that is exactly "x" leaves this eye's data unset, as an untested eye.
        if (lValues != QStringList{QStringLiteral("x")}) {
            ResultData *lData = lResult.getResultData(aEye);
            lData->setPId(++lId);
            lData->setCentreConfidenceLevel(lMeasured ? ConfidenceAccept : ConfidenceNotMeasured);
            // A missing value comes back empty from value(i), which is not "-", so it is stored as
            // zero.
            for (int i = 0; i < 3; ++i)
                if (lValues.value(i) != QLatin1String("-"))
                    lData->setMpValue(lSources[i], lValues.value(i).toDouble());
        }
        lResults.push_back(lResult);
    }
    return lResults;
}

// "x:y x:y ..." with y to two decimals.
QString points(const QwtPlotCurve *aCurve)
{
    QStringList lPoints;
    for (size_t i = 0; i < aCurve->dataSize(); ++i) {
        const QPointF lPoint = aCurve->sample(static_cast<int>(i));
        // x prints as a plain integer such as 1, and y with two fixed decimals, so 0.4 compares as
        // 0.40; an empty curve gives an empty string.
        lPoints << QStringLiteral("%1:%2").arg(lPoint.x()).arg(lPoint.y(), 0, 'f', 2);
    }
    return lPoints.join(QLatin1Char(' '));
}

// The entries the plot's legend shows, in the order of the plot's items.
QStringList legendTexts(const QwtPlot &aPlot)
{
    QStringList lTexts;
    // A legend of another type, or no legend, yields an empty list, which never matches the three
    // expected entries.
    const auto *lLegend = qobject_cast<const QwtLegend *>(aPlot.legend());
    if (!lLegend)
        return lTexts;
    // Walking itemList() keeps the plot's item order, and items with no legend widgets add
    // nothing.
    for (QwtPlotItem *lItem : aPlot.itemList())
        for (QWidget *lWidget : lLegend->legendWidgets(aPlot.itemToInfo(lItem)))
            if (auto *lLabel = qobject_cast<QwtLegendLabel *>(lWidget))
                lTexts << lLabel->data().title().text();
    return lTexts;
}

bool isDark(QRgb aPixel)
{
    // All three channels must be below 80, so a coloured pixel with any strong channel does not
    // count as dark.
    return qRed(aPixel) < 80 && qGreen(aPixel) < 80 && qBlue(aPixel) < 80;
}

} // namespace

class TestReportsPlot : public QObject
{
    Q_OBJECT

private slots:
    // The eye column is cast to Eye, and the row names pair 1 with the right eye and 0 with the
    // left; the curve columns hold points as points() writes them.
    void fillingPlotsEachTestedResultOfTheEye_data()
    {
        QTest::addColumn<int>("eye");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("estimated");
        QTest::addColumn<QString>("absolute");
        QTest::addColumn<QString>("adjusted");
        QTest::addColumn<QString>("high");
        QTest::addColumn<double>("xMax");

        QTest::newRow("no results") << 1 << "" << "" << "" << "" << "" << 2.0;
        QTest::newRow("one result, right eye") << 1 << "0.40 0.45 0.50" << "1:0.40" << "1:0.45" << "1:0.50" << "" << 2.0;
        QTest::newRow("one result, left eye") << 0 << "0.40 0.45 0.50" << "1:0.40" << "1:0.45" << "1:0.50" << "" << 2.0;
        // Untested results use up no x position, so the two tested ones land at 1 and 2.
        QTest::newRow("untested results take no step")
            << 1 << "x | 0.40 - - | x | 0.30 0.35 - | x" << "1:0.40 2:0.30" << "2:0.35" << "" << "" << 2.0;
        // A centre not measured drops the whole result, its 0.26 included, so the next tested
        // result takes x = 2.
        QTest::newRow("a centre not measured takes no step")
            << 0 << "0.20 - - | !0.25 0.26 - | 0.30 - 0.32" << "1:0.20 2:0.30" << "" << "2:0.32" << "" << 2.0;
        // A zero estimated value draws no point, yet the result still holds x = 1 for its absolute
        // 0.30.
        QTest::newRow("a zero value is no point") << 0 << "0 0.30 -" << "" << "1:0.30" << "" << "" << 2.0;
        // Five parts with one untested give four positions, so the axis ends at 4; with no result
        // or one result it still ends at 2.
        QTest::newRow("x axis runs to the last tested result")
            << 0 << "0.20 - - | 0.25 - - | x | 0.30 - - | 0.35 - -" << "1:0.20 2:0.25 3:0.30 4:0.35" << "" << "" << "" << 4.0;
        // 0.95, 0.92 and 1.30 exceed the limit: each is drawn at 0.90 and gets its own marker,
        // which is why there are two markers at x = 2.
        QTest::newRow("high values are drawn at the limit and marked")
            << 1 << "0.95 0.50 - | 0.60 0.92 1.30 | 0.20 0.25 0.30" << "1:0.90 2:0.60 3:0.20" << "1:0.50 2:0.90 3:0.25"
            << "2:0.90 3:0.30" << "1:0.90 2:0.90 2:0.90" << 3.0;
    }

    void fillingPlotsEachTestedResultOfTheEye()
    {
        QFETCH(int, eye);
        QFETCH(QString, pattern);
        QFETCH(QString, estimated);
        QFETCH(QString, absolute);
        QFETCH(QString, adjusted);
        QFETCH(QString, high);
        QFETCH(double, xMax);

        ReportsPlot lPlot;
        // Earlier data must go: a refill replaces every curve.
        std::vector<Result> lOld = results(QStringLiteral("0.77 0.77 0.77 | 0.99 0.99 0.99"), static_cast<Eye>(eye));
        lPlot.setResults(lOld, static_cast<Eye>(eye));
        std::vector<Result> lResults = results(pattern, static_cast<Eye>(eye));
        lPlot.setResults(lResults, static_cast<Eye>(eye));

        QCOMPARE(points(lPlot.curve(ReportsPlot::EstimatedCurve)), estimated);
        QCOMPARE(points(lPlot.curve(ReportsPlot::AbsoluteCurve)), absolute);
        QCOMPARE(points(lPlot.curve(ReportsPlot::GraphAdjustedCurve)), adjusted);
        QCOMPARE(points(lPlot.highValueMarkers()), high);
        // The marker curve is listed in the legend only while it holds a point.
        QCOMPARE(lPlot.highValueMarkers()->testItemAttribute(QwtPlotItem::Legend), !high.isEmpty());
        // The legend lists the arrow only while it is drawn: the earlier data's entry is gone.
        QStringList lLegend{"Estimated MP Value", "Absolute MP Value", "Graph Adjusted MP Value"};
        if (!high.isEmpty())
            lLegend << QStringLiteral("> 0.9");
        QCOMPARE(legendTexts(lPlot), lLegend);

        const QwtScaleDiv &lX = lPlot.axisScaleDiv(QwtPlot::xBottom);
        // The x axis starts at result 1 with no minor ticks, and the y axis stays at 0 to 1 even
        // when a value such as 1.30 lies above it.
        QCOMPARE(lX.lowerBound(), 1.0);
        QCOMPARE(lX.upperBound(), xMax);
        QVERIFY(lX.ticks(QwtScaleDiv::MinorTick).isEmpty());
        const QwtScaleDiv &lY = lPlot.axisScaleDiv(QwtPlot::yLeft);
        QCOMPARE(lY.lowerBound(), 0.0);
        QCOMPARE(lY.upperBound(), 1.0);
    }

    // However many results, their numbers never run together under the plot: only as many are
    // labelled as the axis holds, and all of them while they fit.
    void resultNumbersNeverRunTogether_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        // Eight labels fit in 600 pixels, so each must appear as its own run of ink; the larger
        // counts force the axis to thin out its labels.
        QTest::newRow("8 results, each labelled") << 8 << 600;
        QTest::newRow("30 results") << 30 << 600;
        QTest::newRow("200 results") << 200 << 600;
        QTest::newRow("200 results, narrow") << 200 << 300;
        QTest::newRow("1000 results") << 1000 << 600;
    }

    void resultNumbersNeverRunTogether()
    {
        QFETCH(int, count);
        QFETCH(int, width);
        ReportsPlot lPlot;
        lPlot.resize(width, 400);
        QStringList lPattern;
        for (int i = 0; i < count; ++i)
            lPattern << QStringLiteral("0.%1 - -").arg(10 + i % 80);
        std::vector<Result> lResults = results(lPattern.join(QLatin1Char('|')), EyeRight);
        lPlot.setResults(lResults, EyeRight);
        lPlot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lPlot));

        // The band the labels are drawn in, below the ticks; runs of columns with ink in it.
        QwtScaleWidget *lAxis = lPlot.axisWidget(QwtPlot::xBottom);
        const QwtScaleDraw *lDraw = lAxis->scaleDraw();
        const QImage lImage = lAxis->grab().toImage();
        const QFontMetrics lMetrics(lAxis->font());
        // The label band starts below the scale's position, its longest tick and the spacing, and
        // it is one font height tall.
        const int lTop = qRound(lDraw->pos().y() + lDraw->maxTickLength() + lDraw->spacing());
        QList<int> lRuns;
        int lRun = 0;
        // x runs one column past the image, where no pixel is read, so a run of ink that touches
        // the right edge is still closed and counted.
        for (int x = 0; x <= lImage.width(); ++x) {
            bool lInk = false;
            for (int y = lTop; x < lImage.width() && y < qMin(lImage.height(), lTop + lMetrics.height()); ++y)
                lInk = lInk || qGray(lImage.pixel(x, y)) < 160;
            if (lInk) {
                ++lRun;
            } else if (lRun > 0) {
                lRuns << lRun;
                lRun = 0;
            }
        }
        // The widest label is the count itself, such as four digits for 1000, so a run more than
        // one pixel wider means that two labels touched.
        const int lWidest = lMetrics.horizontalAdvance(QString::number(count));
        if (count <= 9)
            QCOMPARE(lRuns.size(), count);
        // At least three labels must always remain, so the thinning never strips the axis bare.
        QVERIFY2(lRuns.size() >= 3, qPrintable(QString::number(lRuns.size())));
        for (int lWidth : lRuns)
            QVERIFY2(lWidth <= lWidest + 1, qPrintable(QStringLiteral("ink %1 wide, a label %2").arg(lWidth).arg(lWidest)));
    }

    void titleFollowsTheEyeAndNoDataIsLogged_data()
    {
        QTest::addColumn<bool>("rightEye");
        QTest::addColumn<QString>("title");
        QTest::newRow("right") << true << "Right Eye Test Results";
        QTest::newRow("left") << false << "Left Eye Test Results";
    }

    void titleFollowsTheEyeAndNoDataIsLogged()
    {
        QFETCH(bool, rightEye);
        QFETCH(QString, title);
        ReportsPlot lPlot;
        lPlot.setProperty("isRightEye", rightEye);
        LogCapture lLog;
        std::vector<Result> lNone;
        lPlot.setResults(lNone, rightEye ? EyeRight : EyeLeft);
        QCOMPARE(lPlot.title().text(), title);
        QVERIFY(lLog.contains("Plot: No data to report for this patient.", 6));

        // Cleared so that the message from the empty fill cannot satisfy the check that follows.
        lLog.clear();
        std::vector<Result> lSome = results(QStringLiteral("0.4 0.4 0.4"), EyeLeft);
        lPlot.setResults(lSome, EyeLeft);
        QVERIFY(!lLog.contains("Plot: No data to report"));
    }

    void aHighValueIsDrawnAsAnArrowAtTheLimit()
    {
        ReportsPlot lPlot;
        lPlot.resize(600, 450);
        std::vector<Result> lResults = results(QStringLiteral("0.95 - - | 0.50 - -"), EyeRight);
        lPlot.setResults(lResults, EyeRight);
        lPlot.replot();
        const QImage lImage = lPlot.grab().toImage();
        // grab() covers the whole plot widget, so points mapped through canvasMap are shifted by
        // the canvas's position inside it.
        const QPoint lCanvas = lPlot.canvas()->geometry().topLeft();
        const auto lPixel = [&](double aX, double aY) {
            return QPoint(qRound(lPlot.canvasMap(QwtPlot::xBottom).transform(aX)),
                          qRound(lPlot.canvasMap(QwtPlot::yLeft).transform(aY)))
                + lCanvas;
        };
        // Dark pixels in the column just above a point, beyond its own 7-pixel symbol.
        const auto lDarkAbove = [&](const QPoint &aPoint) {
            int lDark = 0;
            // Eight rows by three columns give 24 pixels; six or more dark ones count as the
            // arrow, and the plain 0.50 point must have none.
            for (int y = aPoint.y() - 13; y <= aPoint.y() - 6; ++y)
                for (int x = aPoint.x() - 1; x <= aPoint.x() + 1; ++x)
                    lDark += isDark(lImage.pixel(x, y)) ? 1 : 0;
            return lDark;
        };
        // The 0.95 result is looked for at highMpLimit, where it is drawn, and not at 0.95.
        QVERIFY(lDarkAbove(lPixel(1, ReportsPlot::highMpLimit)) >= 6);
        QCOMPARE(lDarkAbove(lPixel(2, 0.50)), 0);
    }

    void aLanguageChangeRetranslatesEveryText()
    {
        ReportsPlot lPlot;
        lPlot.setProperty("isRightEye", true);
        std::vector<Result> lResults = results(QStringLiteral("0.95 0.4 0.4"), EyeRight);
        lPlot.setResults(lResults, EyeRight);
        const QString lEnglishTitle = lPlot.title().text();
        const QString lEnglishX = lPlot.axisTitle(QwtPlot::xBottom).text();
        const QString lEnglishCurve = lPlot.curve(ReportsPlot::AbsoluteCurve)->title().text();
        const QString lEnglishMarker = lPlot.highValueMarkers()->title().text();

        QTranslator lGerman;
        QVERIFY(lGerman.load(QStringLiteral(FV_LANGUAGES "/FerovanII_de.qm")));
        QVERIFY(qApp->installTranslator(&lGerman));
        // processEvents() delivers the language change that installing the translator posts, and
        // the plot answers it by setting its texts again.
        QCoreApplication::processEvents();

        QCOMPARE(lPlot.title().text(), QStringLiteral("Ergebnisse rechtes Auge"));
        QCOMPARE(lPlot.axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Nummer des Testergebnisses"));
        QCOMPARE(lPlot.axisTitle(QwtPlot::yLeft).text(), QStringLiteral("MP-Wert"));
        QCOMPARE(lPlot.curve(ReportsPlot::AbsoluteCurve)->title().text(), QStringLiteral("Absoluter MP-Wert"));
        QVERIFY(lPlot.highValueMarkers()->title().text() != lEnglishMarker);

        // Removing the translator must bring back the exact English texts captured before.
        qApp->removeTranslator(&lGerman);
        QCoreApplication::processEvents();
        QCOMPARE(lPlot.title().text(), lEnglishTitle);
        QCOMPARE(lPlot.axisTitle(QwtPlot::xBottom).text(), lEnglishX);
        QCOMPARE(lPlot.curve(ReportsPlot::AbsoluteCurve)->title().text(), lEnglishCurve);
    }
};

FV_SHELL_TEST_MAIN(TestReportsPlot)
#include "tst_reports_plot.moc"
