/*
 * Tests the Plot's picker, which tracks the mouse over the canvas, draws a vertical cross-hair and
 * turns clicks into graph-adjusted points. ShownPlot puts a finished right-eye result on screen at
 * 800 by 500. It shapes the case (mode, data kind, whether the test ended) and sends mouse events
 * straight to the canvas. The picker and the plot are watched with QSignalSpy. The shared support
 * code's pixel checks and its enter and leave events show whether the cross-hair is really drawn.
 * Across the tables, a pick counts only with detailed mode, an ended test, valid data with
 * smoothed points, an adjustable owner, and a centre curve that is shown with an accepted level.
 */
#include "plot.h"
#include "plot_test_support.h"
#include "shell_test_support.h"

#include "model/model.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <qwt_plot_canvas.h>
#include <qwt_plot_marker.h>

using namespace Veskar;

namespace {

// The shape of the result's data for a table row, applied by ShownPlot::prepare.
enum DataKind
{
    ValidData,
    NoData,
    InvalidData,
    // Data without smoothed points, as a discarded test leaves it: no curve to pick on.
    NoCurveData
};

// A plot of a finished right-eye result on screen, at the testing screen's size.
struct ShownPlot
{
    // Shows the plot and replots before any test computes pixels, so that transform and
    // invTransform map against the laid-out canvas.
    explicit ShownPlot(bool aDetailed, ConfidenceLevel aCentreLevel = ConfidenceAccept)
        : result(FvPlotTest::finishedResult(EyeRight, aCentreLevel, ConfidenceAccept))
    {
        plot.resize(800, 500);
        plot.show();
        plot.resetPlot(aDetailed);
        plot.setResult(&result, EyeRight);
        plot.replot();
    }

    // The test ends (the model's event, here delivered on the GUI thread).
    void finish(MPTestEvent::Hint aHint = MPTestEvent::TestCompletedSuccessfully)
    {
        // Delivered to the picker's handler directly, not through the Plot or the model.
        MPTestEvent lEvent(aHint, true);
        plot.picker()->changeEventHandler(lEvent);
    }

    // The case of a table row: what the plot shows of the result, and whether its test ended.
    void prepare(DataKind aData, bool aFinished)
    {
        // NoData clears the plot's pointer. The other kinds change the result in place, which the
        // plot sees because it holds a pointer to this very object.
        if (aData == NoData)
            plot.setResult(nullptr, EyeRight);
        if (aData == InvalidData)
            result.setInvalidData(EyeRight);
        if (aData == NoCurveData) {
            result.getResultData(EyeRight)->centreSmoothPoints().clear();
            result.getResultData(EyeRight)->peripheralSmoothPoints().clear();
        }
        // The data is shaped before the finish, so the picker sees its final state when the test
        // ends.
        if (aFinished)
            finish();
    }

    // Only the x coordinate matters to the picker. The y is the canvas's middle row so the pixel
    // lies inside the canvas.
    QPoint pixel(double aBlueIntensity) const
    {
        return QPoint(qRound(plot.transform(QwtPlot::xBottom, aBlueIntensity)), plot.canvas()->height() / 2);
    }
    // The blue intensity the picker reads at that pixel.
    double blueAt(const QPoint &aPixel) const { return plot.invTransform(QwtPlot::xBottom, aPixel.x()); }

    void move(const QPoint &aPixel)
    {
        // A move with no button held, sent synchronously so its signals have fired before the next
        // line.
        QMouseEvent lEvent(QEvent::MouseMove, aPixel, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot.canvas(), &lEvent);
    }
    bool crossHairDrawnAt(const QPoint &aPixel) { return FvPlotTest::crossHairDrawnAt(plot.canvas(), aPixel.x()); }
    void press(const QPoint &aPixel, Qt::MouseButton aButton, Qt::KeyboardModifiers aModifiers)
    {
        // The pressed button is passed both as the event's button and as the buttons held.
        QMouseEvent lEvent(QEvent::MouseButtonPress, aPixel, aButton, aButton, aModifiers);
        QCoreApplication::sendEvent(plot.canvas(), &lEvent);
    }

    Plot plot;
    Result result;
};

} // namespace

class TstPlotPicker : public QObject
{
    Q_OBJECT

private slots:
    void readyFollowsTheTestHints_data()
    {
        QTest::addColumn<QList<int>>("hints");
        QTest::addColumn<bool>("ready");
        // Each list is the hints delivered in order. Ready becomes true on completion and false on
        // the first flicker point or the start of the main test, as the rows lay out.
        QTest::newRow("no test yet") << QList<int>{} << false;
        QTest::newRow("completed") << QList<int>{6} << true;
        QTest::newRow("completed unsuccessfully") << QList<int>{7} << true;
        QTest::newRow("flicker test started keeps it") << QList<int>{6, 0} << true;
        QTest::newRow("first flicker point clears it") << QList<int>{6, 0, 1} << false;
        QTest::newRow("main test started clears it") << QList<int>{7, 3} << false;
        QTest::newRow("other hints keep it") << QList<int>{6, 2, 4, 5, 8, 9, 10} << true;
        QTest::newRow("a calculation alone does not") << QList<int>{5} << false;
    }
    void readyFollowsTheTestHints()
    {
        QFETCH(QList<int>, hints);
        QFETCH(bool, ready);
        ShownPlot lShown(true);
        // With the mouse over the graph, the cross-hair shows exactly while ready.
        FvPlotTest::mouseEnters(lShown.plot.canvas(), lShown.pixel(6.0));
        for (int lHint : hints)
            lShown.finish(static_cast<MPTestEvent::Hint>(lHint));
        QCOMPARE(lShown.plot.picker()->isMainTestReady(), ready);
        QCOMPARE(lShown.plot.picker()->crossHairMarker()->isVisible(), ready);
        // A new mode makes it wait for the next test again.
        lShown.plot.resetPlot(true);
        QVERIFY(!lShown.plot.picker()->isMainTestReady());
        QVERIFY(!lShown.plot.picker()->crossHairMarker()->isVisible());
    }

    void theCrossHairIsAVerticalLineHiddenUntilAPickIsPossible()
    {
        Plot lPlot;
        // A new plot with no result has a hidden cross-hair and gives no tracker text.
        QVERIFY(!lPlot.picker()->crossHairMarker()->isVisible());
        QCOMPARE(lPlot.picker()->crossHairMarker()->lineStyle(), QwtPlotMarker::VLine);
        QVERIFY(lPlot.picker()->trackerText(QPoint(10, 10)).isEmpty());
    }

    // The cross-hair reads as a graph adjustment: it is drawn only while a click could make
    // one, and only where the mouse is.
    void theCrossHairIsDrawnOnlyWhileAPickIsPossibleUnderTheMouse_data()
    {
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<int>("data");
        // In order: "enter" (the mouse comes onto the graph), "leave", "finish" (the test
        // ends), "locked" and "unlocked" (the owner's word on adjusting the shown data).
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("drawn");
        // Stored as an int because QTest demands that the streamed value's type match the int
        // column exactly.
        const int lValid = ValidData;
        QTest::newRow("the mouse over the graph as the test ends")
            << true << lValid << QStringList{"enter", "finish"} << true;
        QTest::newRow("the mouse coming after the test") << true << lValid << QStringList{"finish", "enter"} << true;
        QTest::newRow("the mouse never over the graph") << true << lValid << QStringList{"finish"} << false;
        QTest::newRow("the mouse gone before the test ends")
            << true << lValid << QStringList{"enter", "leave", "finish"} << false;
        QTest::newRow("the mouse gone after the test") << true << lValid << QStringList{"enter", "finish", "leave"} << false;
        QTest::newRow("the mouse back again")
            << true << lValid << QStringList{"enter", "finish", "leave", "enter"} << true;
        QTest::newRow("standard mode") << false << lValid << QStringList{"enter", "finish"} << false;
        QTest::newRow("no test ended") << true << lValid << QStringList{"enter"} << false;
        QTest::newRow("no data") << true << int(NoData) << QStringList{"enter", "finish"} << false;
        QTest::newRow("invalid data") << true << int(InvalidData) << QStringList{"enter", "finish"} << false;
        QTest::newRow("no fitted curve") << true << int(NoCurveData) << QStringList{"enter", "finish"} << false;
        QTest::newRow("data its owner will not adjust")
            << true << lValid << QStringList{"enter", "finish", "locked"} << false;
        QTest::newRow("adjustable again") << true << lValid << QStringList{"locked", "enter", "finish", "unlocked"} << true;
    }
    void theCrossHairIsDrawnOnlyWhileAPickIsPossibleUnderTheMouse()
    {
        QFETCH(bool, detailed);
        QFETCH(int, data);
        QFETCH(QStringList, steps);
        QFETCH(bool, drawn);
        ShownPlot lShown(detailed);
        // The test is not finished here, since "finish" in the steps decides when and in what
        // order it ends.
        lShown.prepare(DataKind(data), false);
        QWidget *lCanvas = lShown.plot.canvas();
        const QPoint lMouse = lShown.pixel(6.0);
        for (const QString &lStep : steps) {
            if (lStep == QLatin1String("enter"))
                FvPlotTest::mouseEnters(lCanvas, lMouse);
            else if (lStep == QLatin1String("leave"))
                FvPlotTest::mouseLeaves(lCanvas);
            else if (lStep == QLatin1String("finish"))
                lShown.finish();
            else
                lShown.plot.picker()->setAdjustable(lStep == QLatin1String("unlocked"));
        }
        // The pixels and the marker's visible flag must agree.
        QCOMPARE(lShown.crossHairDrawnAt(lMouse), drawn);
        const QwtPlotMarker *lCrossHair = lShown.plot.picker()->crossHairMarker();
        QCOMPARE(lCrossHair->isVisible(), drawn);
        if (drawn)
            QCOMPARE(lCrossHair->xValue(), lShown.blueAt(lMouse));
        // Nowhere else either: not where the mouse was last seen on another column.
        QVERIFY(!lShown.crossHairDrawnAt(lShown.pixel(4.0)));
    }

    void movesReportThePointsOnBothCurves_data()
    {
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("data");
        QTest::addColumn<double>("blue");
        QTest::addColumn<bool>("centreOnCurve");
        QTest::addColumn<bool>("peripheralOnCurve");
        QTest::newRow("detailed, finished") << true << true << int(ValidData) << 6.0 << true << true;
        // Per the rows, 8.8 is within the centre curve but beyond the peripheral one, and 2.5 is
        // below both.
        QTest::newRow("beyond the peripheral curve") << true << true << int(ValidData) << 8.8 << true << false;
        QTest::newRow("below both curves") << true << true << int(ValidData) << 2.5 << false << false;
        QTest::newRow("before the test ended") << true << false << int(ValidData) << 6.0 << false << false;
        QTest::newRow("standard mode") << false << true << int(ValidData) << 6.0 << false << false;
        QTest::newRow("no data") << true << true << int(NoData) << 6.0 << false << false;
        QTest::newRow("invalid data") << true << true << int(InvalidData) << 6.0 << false << false;
    }
    void movesReportThePointsOnBothCurves()
    {
        QFETCH(bool, detailed);
        QFETCH(bool, finished);
        QFETCH(int, data);
        QFETCH(double, blue);
        QFETCH(bool, centreOnCurve);
        QFETCH(bool, peripheralOnCurve);
        ShownPlot lShown(detailed);
        lShown.prepare(DataKind(data), finished);
        QSignalSpy lPickerSpy(lShown.plot.picker(), &PlotPicker::signal_UpdateCoordinates);
        QSignalSpy lPlotSpy(&lShown.plot, &Plot::signal_UpdateCoordinates);

        const QPoint lPixel = lShown.pixel(blue);
        lShown.move(lPixel);
        // Every move emits exactly once on the picker and once on the plot, even when no point
        // lies on a curve.
        QCOMPARE(lPickerSpy.count(), 1);
        QCOMPARE(lPlotSpy.count(), 1);
        // The plot's signal carries the centre point first and the peripheral point second.
        const Point lCentre = lPlotSpy.at(0).at(0).value<Point>();
        const Point lPeripheral = lPlotSpy.at(0).at(1).value<Point>();
        const double lX = lShown.blueAt(lPixel);
        const ResultData &lData = *lShown.result.getResultData(EyeRight);
        Model *lModel = Model::instance();
        // Each on-curve point is the model's calculated frequency at the very x the picker read.
        // Off the curve it is a default Point.
        QCOMPARE(lCentre, centreOnCurve ? Point(lX, lModel->calculatedCentreFrequency(lData, lX)) : Point());
        QCOMPARE(lPeripheral, peripheralOnCurve ? Point(lX, lModel->calculatedPeripheralFrequency(lData, lX)) : Point());
        if (centreOnCurve)
            QVERIFY(lCentre.frequency() > 20.0 && lCentre.frequency() < 40.0);
        // The cross-hair follows the mouse whenever points could be picked.
        if (detailed && finished)
            QCOMPARE(lShown.plot.picker()->crossHairMarker()->xValue(), lX);
    }

    void aClickPicksTheGraphAdjustedPoint_data()
    {
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("blue");
        QTest::addColumn<QString>("picked"); // "centre", "peripheral" or "" (nothing emitted)
        QTest::addColumn<bool>("onCurve");
        // Whether the plot says that a click meant as a graph adjustment adjusted nothing.
        QTest::addColumn<bool>("ignored");
        // An int, to match the column type for the same reason as lValid.
        const int lLeft = Qt::LeftButton;
        QTest::newRow("click: centre") << true << true << int(ValidData) << lLeft << int(Qt::NoModifier) << 6.0 << "centre" << true
                                       << false;
        QTest::newRow("Shift: peripheral") << true << true << int(ValidData) << lLeft << int(Qt::ShiftModifier) << 6.0
                                           << "peripheral" << true << false;
        QTest::newRow("Ctrl+Shift: centre") << true << true << int(ValidData) << lLeft
                                            << int(Qt::ShiftModifier | Qt::ControlModifier) << 6.0 << "centre" << true << false;
        QTest::newRow("Ctrl: centre") << true << true << int(ValidData) << lLeft << int(Qt::ControlModifier) << 6.0 << "centre"
                                      << true << false;
        // A click outside the curve still emits the centre signal, with a default point, and the
        // plot reports the adjustment as ignored.
        QTest::newRow("outside the curve: default point") << true << true << int(ValidData) << lLeft << int(Qt::NoModifier)
                                                          << 9.5 << "centre" << false << true;
        QTest::newRow("Shift beyond the peripheral curve") << true << true << int(ValidData) << lLeft
                                                           << int(Qt::ShiftModifier) << 8.8 << "peripheral" << false << true;
        // A right click, or any click in standard mode, neither picks nor counts as an ignored
        // adjustment. An unfinished test or missing or invalid data counts as ignored.
        QTest::newRow("right button") << true << true << int(ValidData) << int(Qt::RightButton) << int(Qt::NoModifier) << 6.0
                                      << "" << false << false;
        QTest::newRow("standard mode") << false << true << int(ValidData) << lLeft << int(Qt::NoModifier) << 6.0 << "" << false
                                       << false;
        QTest::newRow("test not ended") << true << false << int(ValidData) << lLeft << int(Qt::NoModifier) << 6.0 << "" << false
                                        << true;
        QTest::newRow("no data") << true << true << int(NoData) << lLeft << int(Qt::NoModifier) << 6.0 << "" << false << true;
        QTest::newRow("invalid data") << true << true << int(InvalidData) << lLeft << int(Qt::ShiftModifier) << 6.0 << ""
                                      << false << true;
    }
    void aClickPicksTheGraphAdjustedPoint()
    {
        QFETCH(bool, detailed);
        QFETCH(bool, finished);
        QFETCH(int, data);
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(double, blue);
        QFETCH(QString, picked);
        QFETCH(bool, onCurve);
        QFETCH(bool, ignored);
        ShownPlot lShown(detailed);
        lShown.prepare(DataKind(data), finished);
        QSignalSpy lCentreSpy(lShown.plot.picker(), &PlotPicker::signal_centrePoint);
        QSignalSpy lPeripheralSpy(lShown.plot.picker(), &PlotPicker::signal_peripheralPoint);
        QSignalSpy lAdjustedSpy(&lShown.plot, &Plot::signal_GraphAdjustedMPValue);
        QSignalSpy lIgnoredSpy(&lShown.plot, &Plot::signal_GraphAdjustmentIgnored);
        // Recorded so that a click that picks nothing can be shown to leave the marker where it
        // was.
        const QPointF lMarkerBefore = lShown.plot.graphAdjustedMarker(Plot::CentreSmoothed)->value();

        const QPoint lPixel = lShown.pixel(blue);
        lShown.press(lPixel, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(lCentreSpy.count(), picked == QLatin1String("centre") ? 1 : 0);
        QCOMPARE(lPeripheralSpy.count(), picked == QLatin1String("peripheral") ? 1 : 0);
        QCOMPARE(lIgnoredSpy.count(), ignored ? 1 : 0);
        if (picked.isEmpty()) {
            QCOMPARE(lAdjustedSpy.count(), 0);
            return;
        }
        const bool lCentre = picked == QLatin1String("centre");
        // The picked point is the first argument of whichever side's signal fired.
        const Point lPoint = (lCentre ? lCentreSpy : lPeripheralSpy).at(0).at(0).value<Point>();
        // Off the curve, the plot drops the default point: no adjustment signal and the marker
        // unchanged.
        if (!onCurve) {
            // The default point, which the plot ignores.
            QCOMPARE(lPoint, Point());
            QCOMPARE(lAdjustedSpy.count(), 0);
            QCOMPARE(lShown.plot.graphAdjustedMarker(Plot::CentreSmoothed)->value(), lMarkerBefore);
            return;
        }
        QCOMPARE(lPoint.blueIntensity(), lShown.blueAt(lPixel));
        QCOMPARE(lAdjustedSpy.count(), 1);
        QCOMPARE(lAdjustedSpy.at(0).at(0).value<Point>(), lPoint);
        // The second argument says which side was adjusted: true for the centre.
        QCOMPARE(lAdjustedSpy.at(0).at(1).toBool(), lCentre);
        const QwtPlotMarker *lMarker = lShown.plot.graphAdjustedMarker(lCentre ? Plot::CentreSmoothed : Plot::PeripheralSmoothed);
        QCOMPARE(lMarker->value(), QPointF(lPoint.blueIntensity(), lPoint.frequency()));
        QVERIFY(lMarker->isVisible());
    }

    void theEndsOfTheSmoothedCurveCannotBePicked()
    {
        ShownPlot lShown(true);
        const QPoint lPixel = lShown.pixel(4.0);
        const double lFirst = lShown.blueAt(lPixel);
        std::vector<Point> &lSmooth = lShown.result.getResultData(EyeRight)->centreSmoothPoints();
        // A three-point curve that starts exactly at the probe pixel's blue intensity. It is set
        // before finish so the picker sees it when the test ends.
        lSmooth = {Point(lFirst, 30.0), Point(lFirst + 1.0, 25.0), Point(lFirst + 2.0, 30.0)};
        lShown.finish();
        QSignalSpy lSpy(lShown.plot.picker(), &PlotPicker::signal_centrePoint);
        lShown.press(lPixel, Qt::LeftButton, Qt::NoModifier);
        // One pixel to the right lies inside the curve: 800 pixels across the 2 to 10 axis make a
        // pixel much less than 1 unit.
        lShown.press(lPixel + QPoint(1, 0), Qt::LeftButton, Qt::NoModifier);
        lShown.press(lShown.pixel(lFirst + 2.0), Qt::LeftButton, Qt::NoModifier);
        // All three clicks emit. Only the click between the ends carries a real point.
        QCOMPARE(lSpy.count(), 3);
        QCOMPARE(lSpy.at(0).at(0).value<Point>(), Point());
        QVERIFY(lSpy.at(1).at(0).value<Point>() != Point());
        QCOMPARE(lSpy.at(2).at(0).value<Point>(), Point());
    }

    void aSideIsAdjustedOnlyWhileItsCurveIsShownAndItsLevelAccepted_data()
    {
        QTest::addColumn<int>("centreLevel");
        QTest::addColumn<bool>("curveShown");
        QTest::addColumn<bool>("adjusted");
        QTest::newRow("accepted, shown") << int(ConfidenceAccept) << true << true;
        QTest::newRow("accepted, curve hidden") << int(ConfidenceAccept) << false << false;
        // Per the row names, levels 6 and 2 are a rejected and a not-measured centre, and neither
        // allows adjustment.
        QTest::newRow("rejected level") << 6 << true << false;
        QTest::newRow("not measured") << 2 << true << false;
    }
    void aSideIsAdjustedOnlyWhileItsCurveIsShownAndItsLevelAccepted()
    {
        QFETCH(int, centreLevel);
        QFETCH(bool, curveShown);
        QFETCH(bool, adjusted);
        ShownPlot lShown(true, ConfidenceLevel(centreLevel));
        // Visibility is set before the finish, so the picker already knows the curve's state when
        // the test ends.
        lShown.plot.setCurveVisible(Plot::CentreSmoothed, curveShown);
        lShown.finish();
        QSignalSpy lAdjustedSpy(&lShown.plot, &Plot::signal_GraphAdjustedMPValue);
        lShown.press(lShown.pixel(6.0), Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(lAdjustedSpy.count(), adjusted ? 1 : 0);
        // Showing the curve again brings graph adjustment back.
        lShown.plot.setCurveVisible(Plot::CentreSmoothed, true);
        lShown.press(lShown.pixel(6.0), Qt::LeftButton, Qt::NoModifier);
        // The spy keeps counting across both clicks. The second click adjusts whenever the level
        // is accepted, because the curve is now shown.
        QCOMPARE(lAdjustedSpy.count(), (adjusted ? 1 : 0) + (centreLevel == ConfidenceAccept ? 1 : 0));
    }
};

FV_SHELL_TEST_MAIN(TstPlotPicker)
#include "tst_plot_picker.moc"
