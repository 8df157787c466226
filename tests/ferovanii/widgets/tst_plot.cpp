/*
 * Tests Plot, the Qwt widget that draws a result's raw and smoothed curves with their isoluminance
 * and graph-adjusted markers. Results reach it in two ways. In one, a live test runs through
 * Model, with MPTestDriver in manual mode stepping it and deliverEvents flushing the queued events
 * into the plot. In the other, hand-built results from FvPlotTest::finishedResult are handed over
 * with setResult, and test events are passed straight to changeEventHandler. SignalRecorder checks
 * which of Plot's own signals fire and in what order; lowest and isShown give the expected
 * isoluminance point and whether a marker is really drawn.
 */
#include "model_fixture.h"
#include "plot.h"
#include "plot_test_support.h"
#include "shell_test_support.h"

#include "instrument/instrument.h"
#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QMetaMethod>
#include <QTranslator>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

using namespace Veskar;
using FvPlotTest::deliverEvents;

namespace {

// Names of the plot's signals in the order they were emitted.
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    // Walks only the methods from Plot's methodOffset on, so just the signals Plot itself declares
    // are connected, not those of QwtPlot or QObject. Every one goes to the single record() slot.
    explicit SignalRecorder(Plot *aPlot)
    {
        const QMetaObject &lMeta = Plot::staticMetaObject;
        const QMetaMethod lRecord = metaObject()->method(metaObject()->indexOfSlot("record()"));
        for (int i = lMeta.methodOffset(); i < lMeta.methodCount(); ++i)
            if (lMeta.method(i).methodType() == QMetaMethod::Signal)
                connect(aPlot, lMeta.method(i), this, lRecord);
    }
    QStringList names;

public slots:
    // Uses senderSignalIndex to tell the signals apart, appending each name as it fires. The list
    // therefore keeps emission order, for example raw before smooth.
    void record() { names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};

// Translates every text of the plot's context into a marked copy.
class MarkingTranslator : public QTranslator
{
public:
    // Reports itself as non-empty: QCoreApplication does not send a language change for an empty
    // translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *aContext, const char *aSource, const char *, int) const override
    {
        // Wraps only the texts of the "Plot" context in brackets, so "Temporal Frequency [Hz]"
        // becomes "[Temporal Frequency [Hz]]". An empty result leaves every other context on its
        // source text.
        return QLatin1String(aContext) == QLatin1String("Plot") ? QStringLiteral("[%1]").arg(QLatin1String(aSource)) : QString();
    }
};

// The point the plot must mark as the isoluminance point: the lowest frequency, the first of equals.
QPointF lowest(const std::vector<Point> &aPoints)
{
    // Needs a non-empty series, since it starts from front(). The strict < keeps the first of
    // equal minima.
    Point lBest = aPoints.front();
    for (const Point &lPoint : aPoints)
        if (lPoint.frequency() < lBest.frequency())
            lBest = lPoint;
    // Returned as (blue intensity, frequency), the x and y order in which the plot stores its
    // samples.
    return QPointF(lBest.blueIntensity(), lBest.frequency());
}

bool isShown(const Plot &aPlot, const QwtPlotMarker *aMarker)
{
    // A marker counts as shown only if it is visible and also attached to this plot. A detached
    // marker with its visible flag set is not drawn.
    return aMarker->isVisible() && aMarker->plot() == &aPlot;
}

} // namespace

class TstPlot : public QObject
{
    Q_OBJECT

    Model *mModel = Model::instance();

    // A patient under test in a fresh database, the instrument ready, the stepper manual.
    FerovanPid preparePatient(ModelFixture &aFixture)
    {
        // Returns -1 when the fixture's database is not ready or when any model call reports a
        // non-zero status. Callers then fail on lPatient > 0.
        if (!aFixture.isReady())
            return -1;
        Patient lPatient;
        lPatient.setName(Name("Plotted", "Pia"));
        lPatient.setDateBirth(EDate(1965, 3, 2, false));
        if (mModel->addThisPatient(lPatient, "test") != 0)
            return -1;
        Patient lFilled;
        if (mModel->setPatientUnderTest(lPatient.pId(), EyeRight, lFilled) != 0)
            return -1;
        // The model is left with no current result and a driver that succeeds. deliverEvents lets
        // the instrument's state change reach the model before a test starts.
        mModel->clearCurrentResult();
        MPTestDriver::setOutcome(MPTestDriver::Succeed);
        Instrument::instance()->setState(Instrument::Ready);
        deliverEvents();
        return lPatient.pId();
    }

private slots:
    void initTestCase()
    {
        // In manual mode the driver moves on only when MPTestDriver::step() is called, so each
        // test can inspect the plot between steps.
        MPTestDriver::setManual(true);
    }

    void cleanup()
    {
        // Aborts any test still running, so a failed check does not leave the model mid-test for
        // the next case.
        mModel->abortMPTest();
        deliverEvents();
    }

    void aWholeTestIsDrawnAsItRuns_data()
    {
        QTest::addColumn<bool>("detailed");
        QTest::newRow("standard mode, central test") << false;
        QTest::newRow("detailed mode, central and peripheral test") << true;
    }
    void aWholeTestIsDrawnAsItRuns()
    {
        QFETCH(bool, detailed);
        ModelFixture lFixture(QStringLiteral("plot"));
        const FerovanPid lPatient = preparePatient(lFixture);
        QVERIFY(lPatient > 0);

        Plot lPlot;
        lPlot.resize(800, 500);
        // The mode is set before the result, since it decides whether raw curves are drawn.
        lPlot.resetPlot(detailed);
        lPlot.setResult(mModel->getCurrentResult(), EyeRight);
        // A reference into the model's current result, read after each side completes to find the
        // expected smoothed points.
        const ResultData &lData = *mModel->getCurrentResult()->getResultData(EyeRight);

        // Standard mode runs only the central side. Detailed mode runs central and then peripheral
        // against the same plot.
        const std::vector<bool> lSides = detailed ? std::vector<bool>{true, false} : std::vector<bool>{true};
        for (bool lCentral : lSides) {
            const QByteArray lSide = lCentral ? "central: " : "peripheral: ";
            const Plot::CurveType lSmooth = lCentral ? Plot::CentreSmoothed : Plot::PeripheralSmoothed;
            const Plot::CurveType lRaw = lCentral ? Plot::CentreRaw : Plot::PeripheralRaw;
            QCOMPARE(mModel->startMPTest(lPatient, EyeRight, lCentral), 0);
            deliverEvents();
            // Starting a test clears that side's smoothed curve before any point arrives.
            QCOMPARE(lPlot.curve(lSmooth)->dataSize(), size_t(0));
            // The flicker test's points are drawn on the smoothed curve.
            for (size_t k = 1; k <= 5; ++k) {
                // Each step delivers one flicker point, so after step k the smoothed curve holds k
                // points.
                QVERIFY(MPTestDriver::step());
                deliverEvents();
                QVERIFY2(lPlot.curve(lSmooth)->dataSize() == k, lSide + QByteArray::number(int(k)));
                QCOMPARE(lPlot.curve(lRaw)->dataSize(), size_t(0));
            }
            QVERIFY(MPTestDriver::step()); // hints 2 and 3 change nothing
            deliverEvents();
            QCOMPARE(lPlot.curve(lSmooth)->dataSize(), size_t(5));
            // The main test: raw points only in detailed mode, the smoothed curve one behind.
            for (size_t i = 1; i <= 30; ++i) {
                QVERIFY(MPTestDriver::step());
                deliverEvents();
                // The smoothed curve lags one point behind: after i raw points it holds i - 1, so
                // 30 steps leave 29.
                QVERIFY2(lPlot.curve(lSmooth)->dataSize() == i - 1, lSide + QByteArray::number(int(i)));
                QVERIFY2(lPlot.curve(lRaw)->dataSize() == (detailed ? i : 0), lSide + QByteArray::number(int(i)));
                // While the main test runs, the isoluminance marker stays hidden. Only completion
                // places it.
                QVERIFY(!isShown(lPlot, lPlot.isoluminanceMarker(lSmooth)));
            }
            QVERIFY(MPTestDriver::step()); // hints 5 and 6
            deliverEvents();
            QVERIFY(!MPTestDriver::isRunning());
            const std::vector<Point> &lSmoothed = lCentral ? lData.centreSmoothPoints() : lData.peripheralSmoothPoints();
            // Completion leaves the 29 smoothed points that were drawn. Its first sample equals
            // the model's first smoothed point.
            QCOMPARE(lPlot.curve(lSmooth)->dataSize(), size_t(29));
            QCOMPARE(lPlot.curve(lSmooth)->sample(0), QPointF(lSmoothed[0].blueIntensity(), lSmoothed[0].frequency()));
            QCOMPARE(lPlot.isoluminanceMarker(lSmooth)->value(), lowest(lSmoothed));
            QVERIFY(isShown(lPlot, lPlot.isoluminanceMarker(lSmooth)));
            // The graph-adjusted marker waits outside the axes until the operator picks.
            if (detailed)
                QCOMPARE(lPlot.graphAdjustedMarker(lSmooth)->value(), QPointF(0, 0));
            else
                QVERIFY(!isShown(lPlot, lPlot.graphAdjustedMarker(lSmooth)));
        }
        // Checks that the peripheral run did not touch the central side: 29 smoothed points, 30
        // raw points and the same minimum.
        if (detailed) {
            // The peripheral test left the central curve and its minimum as they were.
            QCOMPARE(lPlot.curve(Plot::CentreSmoothed)->dataSize(), size_t(29));
            QCOMPARE(lPlot.curve(Plot::CentreRaw)->dataSize(), size_t(30));
            QCOMPARE(lPlot.isoluminanceMarker(Plot::CentreSmoothed)->value(), lowest(lData.centreSmoothPoints()));
            QVERIFY(isShown(lPlot, lPlot.isoluminanceMarker(Plot::CentreSmoothed)));
            // The picture goes to FV_TEST_TMP, or else the system temp directory, for someone to
            // look at. The test fails only if it cannot be saved.
            const QString lPng = qEnvironmentVariable("FV_TEST_TMP", QDir::tempPath()) + QStringLiteral("/plot_detailed_finished.png");
            QDir().mkpath(QFileInfo(lPng).path());
            QVERIFY(lPlot.grab().save(lPng));
        }
    }

    void eachHintEmitsItsSignals_data()
    {
        QTest::addColumn<int>("hint");
        QTest::addColumn<bool>("centre");
        QTest::addColumn<QStringList>("expected");
        // Hints that the plot does not handle as a curve event each emit only
        // signal_OtherTestEvent.
        const QStringList lOther{QStringLiteral("signal_OtherTestEvent")};
        QTest::newRow("0 centre") << 0 << true << QStringList{"signal_CentreFlickerPlotPoint"};
        QTest::newRow("0 peripheral") << 0 << false << QStringList{"signal_PeripheralFlickerPlotPoint"};
        QTest::newRow("1 centre") << 1 << true << QStringList{"signal_CentreFlickerPlotPoint"};
        QTest::newRow("1 peripheral") << 1 << false << QStringList{"signal_PeripheralFlickerPlotPoint"};
        QTest::newRow("2") << 2 << true << lOther;
        QTest::newRow("3") << 3 << false << lOther;
        // Hint 4 emits the raw point before the smoothed one, and the recorder's order checks
        // that.
        QTest::newRow("4 centre: raw first") << 4 << true
                                             << QStringList{"signal_CentreTestRawPlotPoint", "signal_CentreTestSmoothPlotPoint"};
        QTest::newRow("4 peripheral: raw first")
            << 4 << false << QStringList{"signal_PeripheralTestRawPlotPoint", "signal_PeripheralTestSmoothPlotPoint"};
        QTest::newRow("5") << 5 << true << QStringList{"signal_MainTestCompletedSuccessfully"};
        QTest::newRow("6") << 6 << false << QStringList{"signal_MainTestCompletedSuccessfully"};
        QTest::newRow("7") << 7 << true << QStringList{"signal_MainTestCompletedUnsuccessfully"};
        QTest::newRow("8") << 8 << true << lOther;
        QTest::newRow("9") << 9 << true << lOther;
        QTest::newRow("10") << 10 << true << QStringList{"signal_InstrumentError"};
        // Any hint value with no case of its own, here 11, goes the same way as the other events.
        QTest::newRow("11, unknown") << 11 << true << lOther;
    }
    void eachHintEmitsItsSignals()
    {
        QFETCH(int, hint);
        QFETCH(bool, centre);
        QFETCH(QStringList, expected);
        Plot lPlot;
        // The plot shows a finished detailed-mode result, so the curves are not empty and any
        // change a hint makes shows up in their sizes.
        lPlot.resetPlot(true);
        Result lResult = FvPlotTest::finishedResult(EyeRight, ConfidenceAccept, ConfidenceAccept);
        lPlot.setResult(&lResult, EyeRight);
        std::vector<size_t> lBefore;
        for (int lType = 0; lType < Plot::CurveCount; ++lType)
            lBefore.push_back(lPlot.curve(Plot::CurveType(lType))->dataSize());

        // The recorder is made after setResult, so only the signals of the one event below are
        // recorded.
        SignalRecorder lRecorder(&lPlot);
        MPTestEvent lEvent(static_cast<MPTestEvent::Hint>(hint), centre);
        // Calls the handler directly, with no model involved.
        lPlot.changeEventHandler(lEvent);
        QCOMPARE(lRecorder.names, expected);
        // Hints that emit only signal_OtherTestEvent, and hints 7 and 10, must leave every curve's
        // size as it was.
        if (expected == QStringList{"signal_OtherTestEvent"} || hint == 7 || hint == 10) {
            for (int lType = 0; lType < Plot::CurveCount; ++lType)
                QCOMPARE(lPlot.curve(Plot::CurveType(lType))->dataSize(), lBefore[size_t(lType)]);
        }
    }

    void theIsoluminancePointFollowsLevelAndCurve_data()
    {
        QTest::addColumn<int>("curve");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QPointF>("minimum");
        for (int lCurve : {int(Plot::CentreSmoothed), int(Plot::PeripheralSmoothed)}) {
            // The minima that finishedResult builds into each side's smoothed series: (7.0, 20.5)
            // for the centre and (5.0, 18.5) for the periphery.
            const QPointF lMinimum = lCurve == Plot::CentreSmoothed ? QPointF(7.0, 20.5) : QPointF(5.0, 18.5);
            const QByteArray lName = lCurve == Plot::CentreSmoothed ? "centre, level " : "peripheral, level ";
            // Per the table, levels 1 and 6 show the isoluminance marker on completion, and levels
            // 0 and 2 do not.
            QTest::newRow(lName + "0") << lCurve << 0 << false << lMinimum;
            QTest::newRow(lName + "1") << lCurve << 1 << true << lMinimum;
            QTest::newRow(lName + "2") << lCurve << 2 << false << lMinimum;
            QTest::newRow(lName + "6") << lCurve << 6 << true << lMinimum;
        }
    }
    void theIsoluminancePointFollowsLevelAndCurve()
    {
        QFETCH(int, curve);
        QFETCH(int, level);
        QFETCH(bool, shown);
        QFETCH(QPointF, minimum);
        const Plot::CurveType lType = Plot::CurveType(curve);
        // Both sides get the same level, so the row's expectation holds for whichever curve it
        // names.
        Result lResult = FvPlotTest::finishedResult(EyeLeft, ConfidenceLevel(level), ConfidenceLevel(level));
        Plot lPlot;
        lPlot.resetPlot(false);
        lPlot.setResult(&lResult, EyeLeft);
        const QwtPlotMarker *lMarker = lPlot.isoluminanceMarker(lType);
        QCOMPARE(isShown(lPlot, lMarker), shown);
        if (shown)
            QCOMPARE(lMarker->value(), minimum);

        // Its check box hides the curve with its markers; showing it again shows the marker
        // where the completion put it, whatever the level.
        lPlot.setCurveVisible(lType, false);
        // Hiding the curve also detaches or hides its marker. Showing it again puts the marker
        // back at the same minimum.
        QVERIFY(!lPlot.isCurveShown(lType));
        QVERIFY(!isShown(lPlot, lMarker));
        lPlot.setCurveVisible(lType, true);
        QVERIFY(lPlot.isCurveShown(lType));
        QVERIFY(isShown(lPlot, lMarker));
        QCOMPARE(lMarker->value(), minimum);
        // A completion while the curve is hidden leaves the marker hidden.
        lPlot.setCurveVisible(lType, false);
        // A completion that arrives while the curve is hidden must not show the marker again on
        // its own.
        lPlot.slot_MainTestCompletedSuccessfully();
        QVERIFY(!isShown(lPlot, lMarker));
    }

    void theModeDecidesRawCurvesAndGraphAdjustedPoints_data()
    {
        QTest::addColumn<bool>("detailed");
        QTest::newRow("standard") << false;
        QTest::newRow("detailed") << true;
    }
    void theModeDecidesRawCurvesAndGraphAdjustedPoints()
    {
        QFETCH(bool, detailed);
        Result lResult = FvPlotTest::finishedResult(EyeRight, ConfidenceAccept, ConfidenceAccept);
        // The stored graph-estimated intensities, 6.0 on the centre and 4.25 on the periphery, are
        // what setResult turns into graph-adjusted markers.
        lResult.getResultData(EyeRight)->setCentreGraphEstimatedBlueIntensity(6.0);
        lResult.getResultData(EyeRight)->setPeripheralGraphEstimatedBlueIntensity(4.25);
        const ResultData &lData = *lResult.getResultData(EyeRight);
        Plot lPlot;
        lPlot.resetPlot(detailed);
        lPlot.setResult(&lResult, EyeRight);
        // Raw curves are filled only in detailed mode. The smoothed curves are filled in both
        // modes.
        QCOMPARE(lPlot.curve(Plot::CentreRaw)->dataSize(), detailed ? lData.centreRawPoints().size() : size_t(0));
        QCOMPARE(lPlot.curve(Plot::PeripheralRaw)->dataSize(), detailed ? lData.peripheralRawPoints().size() : size_t(0));
        QCOMPARE(lPlot.curve(Plot::CentreSmoothed)->dataSize(), lData.centreSmoothPoints().size());
        QCOMPARE(lPlot.curve(Plot::PeripheralSmoothed)->dataSize(), lData.peripheralSmoothPoints().size());

        // The stored graph-adjusted points are rebuilt on the smoothed curves: the centre
        // smoothed point at 6.0 lies at 20.5 + 1.5.
        const QwtPlotMarker *lCentre = lPlot.graphAdjustedMarker(Plot::CentreSmoothed);
        const QwtPlotMarker *lPeripheral = lPlot.graphAdjustedMarker(Plot::PeripheralSmoothed);
        // Graph-adjusted markers are drawn only in detailed mode.
        QCOMPARE(isShown(lPlot, lCentre), detailed);
        QCOMPARE(isShown(lPlot, lPeripheral), detailed);
        if (detailed) {
            QCOMPARE(lCentre->value(), QPointF(6.0, 22.0));
            // Halfway between 4.0 (18.5 + 1.5) and 4.5 (18.5 + 0.375).
            QCOMPARE(lPeripheral->value(), QPointF(4.25, 19.4375));
        }
    }

    // Both eyes hold the same curves; only one was picked on. The other eye shows no pick.
    void aPickIsDrawnOnlyOnItsOwnEye_data()
    {
        QTest::addColumn<int>("picked");
        QTest::newRow("right eye picked") << int(EyeRight);
        QTest::newRow("left eye picked") << int(EyeLeft);
    }
    void aPickIsDrawnOnlyOnItsOwnEye()
    {
        QFETCH(int, picked);
        Result lResult = FvPlotTest::finishedResult(EyeRight, ConfidenceAccept, ConfidenceAccept);
        *lResult.getResultData(EyeLeft) = *lResult.getResultData(EyeRight);
        ResultData *lPicked = lResult.getResultData(Eye(picked));
        lPicked->setCentreGraphEstimatedBlueIntensity(6.0);
        lPicked->setPeripheralGraphEstimatedBlueIntensity(4.25);
        Plot lPlot;
        lPlot.resetPlot(true);
        for (Eye lEye : {EyeRight, EyeLeft}) {
            lPlot.setResult(&lResult, lEye);
            const bool lOwn = lEye == Eye(picked);
            for (Plot::CurveType lType : {Plot::CentreSmoothed, Plot::PeripheralSmoothed}) {
                const QwtPlotMarker *lMarker = lPlot.graphAdjustedMarker(lType);
                // The rectangle is the axes' range, blue 2 to 10 and frequency 5 to 55. A marker
                // parked outside it, such as at (0, 0), counts as no pick.
                const bool lInside = isShown(lPlot, lMarker) && QRectF(2, 5, 8, 50).contains(lMarker->value());
                QVERIFY2(lInside == lOwn, lEye == EyeRight ? "right eye" : "left eye");
            }
        }
    }

    void aLanguageChangeRetitlesTheAxes()
    {
        Plot lPlot;
        lPlot.resetPlot(false);
        QCOMPARE(lPlot.axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Green / Blue Ratio [dB]"));
        QCOMPARE(lPlot.axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Temporal Frequency [Hz]"));
        QCOMPARE(lPlot.axisTitle(QwtPlot::yLeft).font().pointSize(), 10);
        // These intervals set the axes' range that the other tests' rectangle QRectF(2, 5, 8, 50)
        // mirrors.
        QCOMPARE(lPlot.axisScaleDiv(QwtPlot::xBottom).interval(), QwtInterval(2, 10));
        QCOMPARE(lPlot.axisScaleDiv(QwtPlot::yLeft).interval(), QwtInterval(5, 55));
        MarkingTranslator lTranslator;
        QCoreApplication::installTranslator(&lTranslator);
        // Gives the plot the chance to handle the language change before its titles are read
        // again.
        QCoreApplication::processEvents();
        QCOMPARE(lPlot.axisTitle(QwtPlot::xBottom).text(), QStringLiteral("[Green / Blue Ratio [dB]]"));
        QCOMPARE(lPlot.axisTitle(QwtPlot::yLeft).text(), QStringLiteral("[Temporal Frequency [Hz]]"));
        // Removing the translator must bring back the untranslated titles, not keep the marked
        // ones.
        QCoreApplication::removeTranslator(&lTranslator);
        QCoreApplication::processEvents();
        QCOMPARE(lPlot.axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Green / Blue Ratio [dB]"));
    }

    // A stored entry of one patient is shown; the screen empties its list of stored results
    // and applies the mode for the next patient before it shows that patient's result.
    void switchingPatientNeverReadsTheEmptiedResults()
    {
        // The plot is given a pointer into this vector, standing for the screen's list of stored
        // results.
        std::vector<Result> lStored{FvPlotTest::finishedResult(EyeRight, ConfidenceAccept, ConfidenceAccept)};
        Plot lPlot;
        lPlot.resetPlot(true);
        lPlot.setResult(&lStored.back(), EyeRight);
        MPTestEvent lFinished(MPTestEvent::TestCompletedSuccessfully, true);
        // Tells the picker that the test has ended, so it is ready to pick on the stored result.
        lPlot.picker()->changeEventHandler(lFinished);
        // Clearing and shrinking frees the Result the plot still points at. resetPlot and
        // clearAllCurves must run without reading through that pointer.
        lStored.clear();
        lStored.shrink_to_fit();

        lPlot.resetPlot(false);
        lPlot.clearAllCurves();
        for (int lType = 0; lType < Plot::CurveCount; ++lType) {
            QCOMPARE(lPlot.curve(Plot::CurveType(lType))->dataSize(), size_t(0));
            QVERIFY(!isShown(lPlot, lPlot.isoluminanceMarker(Plot::CurveType(lType))));
        }
        // resetPlot also clears the picker's readiness from the earlier finished test.
        QVERIFY(!lPlot.picker()->isMainTestReady());
        Result lNext = FvPlotTest::finishedResult(EyeRight, ConfidenceAccept, ConfidenceAccept);
        lPlot.setResult(&lNext, EyeRight);
        QCOMPARE(lPlot.curve(Plot::CentreSmoothed)->dataSize(), lNext.getResultData(EyeRight)->centreSmoothPoints().size());
    }

    void withoutAResultNothingIsDrawnAndNothingBreaks()
    {
        Result lResult = FvPlotTest::finishedResult(EyeRight, ConfidenceAccept, ConfidenceAccept);
        lResult.getResultData(EyeRight)->setCentreGraphEstimatedBlueIntensity(6.0);
        Plot lPlot;
        lPlot.resetPlot(true);
        lPlot.setResult(&lResult, EyeRight);
        QVERIFY(lPlot.curve(Plot::CentreSmoothed)->dataSize() > 0);

        // With no result, the picker's data is null too.
        lPlot.setResult(nullptr, EyeRight);
        QCOMPARE(lPlot.picker()->resultData(), nullptr);
        // Hints that would add points or complete a test, together with a replot and a
        // graph-adjustment slot call, must leave every curve empty and every isoluminance marker
        // undrawn.
        for (int lHint : {0, 1, 4, 5, 6}) {
            MPTestEvent lEvent(static_cast<MPTestEvent::Hint>(lHint), true);
            lPlot.changeEventHandler(lEvent);
        }
        lPlot.replotAll();
        lPlot.slot_UpdateCentreGraphAdjustedPoint(Point(6.0, 22.0));
        for (int lType = 0; lType < Plot::CurveCount; ++lType) {
            QCOMPARE(lPlot.curve(Plot::CurveType(lType))->dataSize(), size_t(0));
            QVERIFY(!isShown(lPlot, lPlot.isoluminanceMarker(Plot::CurveType(lType))));
            const QwtPlotMarker *lGraphAdjusted = lPlot.graphAdjustedMarker(Plot::CurveType(lType));
            // A graph-adjusted marker may stay attached, but only if it is outside the axes'
            // range.
            QVERIFY(!isShown(lPlot, lGraphAdjusted) || !QRectF(2, 5, 8, 50).contains(lGraphAdjusted->value()));
        }
    }
};

FV_SHELL_TEST_MAIN(TstPlot)
#include "tst_plot.moc"
