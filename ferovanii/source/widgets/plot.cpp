/*
 * Draws MP test results as four curves (smoothed and raw, centre and peripheral) on fixed axes.
 * Each curve has an isoluminance marker at its minimum and a graph-adjusted marker placed by the
 * picker. The model calls changeEventHandler, which only emits signals that this object connects
 * to its own slots. Those slots read the data of the eye chosen by setResult and redraw through
 * setCurveData, whose kept smoothed points feed showIsoluminancePoint. replotAll replays every
 * slot, so a newly set result is drawn as if its events had just arrived.
 */
#include "plot.h"

#include "display/display_helpers.h"
#include "logging/logging.h"
#include "model/model.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPen>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_engine.h>
#include <qwt_symbol.h>

namespace {

// With UniqueConnection added, repeating a connect, as connectPickerPoint does on every
// setCurveVisible, creates no second connection.
constexpr Qt::ConnectionType UniqueAuto = static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::UniqueConnection);

// Centre points are squares, peripheral ones triangles.
QwtSymbol::Style symbolStyle(int aType)
{
    // Types below PeripheralSmoothed count as centre ones. This matches the name order in
    // retranslateTexts, where index 1 is "Raw central".
    return aType < Plot::PeripheralSmoothed ? QwtSymbol::Rect : QwtSymbol::Triangle;
}

QSize symbolSize(int aType)
{
    return aType < Plot::PeripheralSmoothed ? QSize(5, 5) : QSize(7, 7);
}

bool isSmoothed(int aType)
{
    // Only smoothed curves join their points with lines and keep points for the isoluminance
    // minimum; raw curves show symbols only.
    return aType == Plot::CentreSmoothed || aType == Plot::PeripheralSmoothed;
}

// Where clearing puts a marker: well outside the fixed axes.
const Veskar::Point OffPlot(-100.0, -100.0);

void placeMarker(QwtPlotMarker *aMarker, const Veskar::Point &aPoint)
{
    // Markers take x from blue intensity and y from frequency, the same as the curve samples.
    aMarker->setValue(aPoint.blueIntensity(), aPoint.frequency());
}

void hideMarker(QwtPlotMarker *aMarker)
{
    aMarker->hide();
    // Hidden and also detached, so a replot does not draw the marker and it is out of the plot's
    // item list.
    aMarker->detach();
}

} // namespace

Plot::Plot(QWidget *parent)
    : QwtPlot(parent)
{
    // The picker reports points in bottom-axis and left-axis units. It is parented to this plot,
    // yet the destructor deletes it by hand.
    mPickerPtr = new PlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::NoRubberBand, QwtPicker::AlwaysOn, this);
    // Texts must exist before the loop below, which names each curve from mCurveNames.
    retranslateTexts();

    // Auto replot stays off while items are built; setupAxes turns it on.
    setAutoReplot(false);
    setAttribute(Qt::WA_MouseTracking);
    canvas()->setMouseTracking(true);
    setCanvasBackground(QBrush(Qt::white, Qt::SolidPattern));
    if (QwtPlotCanvas *lCanvas = qobject_cast<QwtPlotCanvas *>(canvas()))
        lCanvas->setFrameStyle(QFrame::NoFrame | QFrame::Plain);

    QwtPlotGrid *lGrid = new QwtPlotGrid;
    lGrid->setMajorPen(QPen(Qt::lightGray, 0, Qt::DotLine));
    lGrid->setMinorPen(QPen(Qt::lightGray, 0, Qt::DotLine));
    lGrid->attach(this);

    // Each curve type gets one curve and two markers, all stored at the type's index.
    // plotCurveColours and plotLightColours are read at every index up to CurveCount.
    for (int lType = 0; lType < CurveCount; ++lType) {
        const QColor lColour = plotCurveColours[lType];
        QwtPlotCurve *lCurve = new QwtPlotCurve(mCurveNames.at(lType));
        lCurve->setStyle(isSmoothed(lType) ? QwtPlotCurve::Lines : QwtPlotCurve::NoCurve);
        lCurve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        lCurve->setSymbol(new QwtSymbol(symbolStyle(lType), QBrush(Qt::NoBrush), QPen(lColour, 0), symbolSize(lType)));
        lCurve->setPen(QPen(lColour));
        lCurve->setYAxis(QwtPlot::yLeft);
        lCurve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
        lCurve->attach(this);
        mCurvePtr[lType] = lCurve;

        // Markers start hidden and detached at the origin. They are only shown through followCurve
        // or setCurveVisible.
        QwtPlotMarker *lIsoluminance = new QwtPlotMarker(QString());
        hideMarker(lIsoluminance);
        lIsoluminance->setValue(0.0, 0.0);
        lIsoluminance->setLineStyle(QwtPlotMarker::Cross);
        lIsoluminance->setLabelAlignment(Qt::AlignRight | Qt::AlignBottom);
        lIsoluminance->setLinePen(QPen(plotLightColours[lType], 0, Qt::DashDotLine));
        lIsoluminance->setSymbol(new QwtSymbol(symbolStyle(lType), QBrush(lColour, Qt::SolidPattern),
                                               QPen(lColour, 0, Qt::SolidLine), symbolSize(lType)));
        mIsoluminanceMarkerPtr[lType] = lIsoluminance;

        QwtPlotMarker *lGraphAdjusted = new QwtPlotMarker(QString());
        hideMarker(lGraphAdjusted);
        lGraphAdjusted->setValue(0.0, 0.0);
        lGraphAdjusted->setLineStyle(QwtPlotMarker::NoLine);
        lGraphAdjusted->setLabelAlignment(Qt::AlignRight | Qt::AlignBottom);
        lGraphAdjusted->setLinePen(QPen(Qt::black, 0, Qt::DashDotLine));
        lGraphAdjusted->setSymbol(new QwtSymbol(symbolStyle(lType), QBrush(QColor(QStringLiteral("#FF00FF")), Qt::SolidPattern),
                                                QPen(Qt::black, 0, Qt::SolidLine), symbolSize(lType)));
        mGraphAdjustedMarkerPtr[lType] = lGraphAdjusted;
    }

    // Registers for MP test events once; the count check stops a second insertion. The destructor
    // erases the same entry.
    Veskar::ListenerSet<Veskar::EventListener<Veskar::MPTestEvent>> &lListeners = Veskar::Model::instance()->mpTestListeners;
    if (lListeners.count(this) == 0)
        lListeners.insert(this);

    // Both smoothed curves start attached, so their picker points are connected from the start.
    connectPickerPoint(CentreSmoothed, true);
    connectPickerPoint(PeripheralSmoothed, true);
    // Each test event reaches a slot through a signal connected back to this object. With
    // AutoConnection, a signal emitted on another thread is queued, and its slot runs on the
    // plot's own thread.
    connect(this, SIGNAL(signal_CentreFlickerPlotPoint()), this, SLOT(slot_CentreFlickerPointReplot()), UniqueAuto);
    connect(this, SIGNAL(signal_PeripheralFlickerPlotPoint()), this, SLOT(slot_PeripheralFlickerPointReplot()), UniqueAuto);
    connect(this, SIGNAL(signal_CentreTestSmoothPlotPoint()), this, SLOT(slot_CentreMainSmoothTestPointReplot()), UniqueAuto);
    connect(this, SIGNAL(signal_PeripheralTestSmoothPlotPoint()), this, SLOT(slot_PeripheralMainSmoothTestPointReplot()),
            UniqueAuto);
    connect(this, SIGNAL(signal_PeripheralTestRawPlotPoint()), this, SLOT(slot_PeripheralMainRawTestPointReplot()), UniqueAuto);
    connect(this, SIGNAL(signal_CentreTestRawPlotPoint()), this, SLOT(slot_CentreMainRawTestPointReplot()), UniqueAuto);
    connect(this, SIGNAL(signal_MainTestCompletedSuccessfully()), this, SLOT(slot_MainTestCompletedSuccessfully()), UniqueAuto);
    connect(this, SIGNAL(signal_OtherTestEvent()), this, SLOT(slot_OtherTestEvent()), UniqueAuto);
    connect(this, SIGNAL(signal_InstrumentError()), this, SLOT(slot_InstrumentError()), UniqueAuto);
    connect(this, SIGNAL(signal_MainTestCompletedUnsuccessfully()), this, SLOT(slot_MainTestCompletedUnsuccessfully()),
            UniqueAuto);
    connect(this, SIGNAL(signal_CurrentPatientEyeResultsChanged()), this, SLOT(slot_CurrentPatientEyeResultsChanged()),
            UniqueAuto);
    // Picker coordinates and ignored picks are passed on unchanged as this plot's own signals.
    connect(mPickerPtr, SIGNAL(signal_UpdateCoordinates(Veskar::Point, Veskar::Point)), this,
            SIGNAL(signal_UpdateCoordinates(Veskar::Point, Veskar::Point)), UniqueAuto);
    connect(mPickerPtr, SIGNAL(signal_PickIgnored()), this, SIGNAL(signal_GraphAdjustmentIgnored()), UniqueAuto);
}

Plot::~Plot()
{
    // Once erased, the model's thread never calls this object again.
    Veskar::Model::instance()->mpTestListeners.erase(this);
    // Curves and markers are deleted here whether attached or not, so hidden markers are freed
    // too.
    for (int lType = 0; lType < CurveCount; ++lType) {
        delete mCurvePtr[lType];
        delete mIsoluminanceMarkerPtr[lType];
        delete mGraphAdjustedMarkerPtr[lType];
    }
    // The picker's cross-hair is an item of this plot: it goes while the plot still stands.
    delete mPickerPtr;
}

bool Plot::isCurveShown(CurveType aType) const
{
    // A curve counts as shown while it is attached; setCurveVisible attaches and detaches it.
    return mCurvePtr[aType]->plot() != nullptr;
}

const Veskar::ResultData *Plot::shownData() const
{
    // Null when no result is set. Callers also treat a null from getResultData as nothing shown.
    return mResultPtr ? mResultPtr->getResultData(mEye) : nullptr;
}

// --- Set-up and texts ----------------------------------------------------------------------

void Plot::resetPlot(bool aDetailedMode)
{
    clearAllCurves();
    setupAxes();
    mPickerPtr->reset(aDetailedMode);
    // The new axes are drawn now, not only with the next change of an item.
    replot();
}

void Plot::setupAxes()
{
    setAxisTitles();
    // Fixed ranges: x from 2 to 10 dB and y from 5 to 55 Hz. OffPlot at (-100, -100) lies outside
    // both.
    setAxisScale(QwtPlot::xBottom, 2.0, 10.0);
    setAxisScale(QwtPlot::yLeft, 5.0, 55.0);
    QFont lTickFont = QApplication::font();
    lTickFont.setPointSize(8);
    setAxisFont(QwtPlot::xBottom, lTickFont);
    setAxisFont(QwtPlot::yLeft, lTickFont);
    // The x axis gets at most 8 major and 2 minor ticks, on a linear scale of base 10.
    setAxisMaxMajor(QwtPlot::xBottom, 8);
    setAxisMaxMinor(QwtPlot::xBottom, 2);
    setAxisScaleEngine(QwtPlot::xBottom, new QwtLinearScaleEngine(10));
    // From here on, every item change redraws the plot without an explicit replot.
    setAutoReplot(true);
}

void Plot::setAxisTitles()
{
    QFont lFont = QApplication::font();
    lFont.setPointSize(10);
    QwtText lX(mXAxisTitle);
    lX.setFont(lFont);
    setAxisTitle(QwtPlot::xBottom, lX);
    QwtText lY(mYAxisTitle);
    lY.setFont(lFont);
    setAxisTitle(QwtPlot::yLeft, lY);
}

void Plot::retranslateTexts()
{
    //: Displayed on graph - X axis label
    mXAxisTitle = tr("Green / Blue Ratio [dB]");
    //: Displayed on graph - Y axis label
    mYAxisTitle = tr("Temporal Frequency [Hz]");
    // Cleared before refilling, so the four names stay at indices 0 to 3. Only the constructor
    // reads them, so a later language change renames the axes but not the existing curves.
    mCurveNames.clear();
    //: Name of Smoothed Central plot - currently not visible
    mCurveNames << tr("Smoothed central");
    //: Name of Raw Central plot - currently not visible
    mCurveNames << tr("Raw central");
    //: Name of Smoothed peripheral plot - currently not visible
    mCurveNames << tr("Smoothed peripheral");
    //: Name of Raw peripheral plot - currently not visible
    mCurveNames << tr("Raw peripheral");
}

void Plot::changeEvent(QEvent *aEvent)
{
    // On a language change the axis titles are rebuilt from the new texts. The base class still
    // receives the event.
    if (aEvent->type() == QEvent::LanguageChange) {
        retranslateTexts();
        setAxisTitles();
    }
    QwtPlot::changeEvent(aEvent);
}

// --- Result and curves ---------------------------------------------------------------------

void Plot::setResult(Veskar::Result *aResult, Veskar::Eye aEye)
{
    mResultPtr = aResult;
    mEye = aEye;
    // The picker gets the eye's data directly. The signal then reaches replotAll through
    // slot_CurrentPatientEyeResultsChanged.
    mPickerPtr->setResultData(aResult ? aResult->getResultData(aEye) : nullptr);
    emit signal_CurrentPatientEyeResultsChanged();
}

void Plot::setCurveVisible(const CurveType &aCurveType, bool aVisible)
{
    Q_ASSERT(mCurvePtr[aCurveType]);
    if (aVisible) {
        mCurvePtr[aCurveType]->attach(this);
        // Showing a curve shows both of its markers. Markers that clearing moved to OffPlot stay
        // out of view.
        for (QwtPlotMarker *lMarker : {mIsoluminanceMarkerPtr[aCurveType], mGraphAdjustedMarkerPtr[aCurveType]}) {
            lMarker->show();
            lMarker->attach(this);
        }
    } else {
        mCurvePtr[aCurveType]->detach();
        hideMarker(mIsoluminanceMarkerPtr[aCurveType]);
        hideMarker(mGraphAdjustedMarkerPtr[aCurveType]);
    }
    // Only the smoothed flags are kept; setCurveSamples uses them to decide whether a final
    // isoluminance point is shown.
    if (aCurveType == CentreSmoothed)
        mCentreSmoothedVisible = aVisible;
    else if (aCurveType == PeripheralSmoothed)
        mPeripheralSmoothedVisible = aVisible;
    // Hiding a smoothed curve disconnects its picker point, so picks no longer move its marker.
    connectPickerPoint(aCurveType, aVisible);
    replot();
}

void Plot::connectPickerPoint(CurveType aType, bool aConnect)
{
    // Raw types match neither branch and change no connection.
    if (aType == CentreSmoothed) {
        if (aConnect)
            connect(mPickerPtr, SIGNAL(signal_centrePoint(Veskar::Point)), this,
                    SLOT(slot_UpdateCentreGraphAdjustedPoint(Veskar::Point)), UniqueAuto);
        else
            disconnect(mPickerPtr, SIGNAL(signal_centrePoint(Veskar::Point)), nullptr, nullptr);
    } else if (aType == PeripheralSmoothed) {
        if (aConnect)
            connect(mPickerPtr, SIGNAL(signal_peripheralPoint(Veskar::Point)), this,
                    SLOT(slot_UpdatePeripheralGraphAdjustedPoint(Veskar::Point)), UniqueAuto);
        else
            disconnect(mPickerPtr, SIGNAL(signal_peripheralPoint(Veskar::Point)), nullptr, nullptr);
    }
}

void Plot::clearAllCurves()
{
    for (int lType = 0; lType < CurveCount; ++lType)
        clearCurve(static_cast<CurveType>(lType));
}

void Plot::clearCurve(CurveType aType)
{
    // Never reads the shown result: clearing runs when the screen changes patient, before the
    // plot is given the new result, and the old one may be gone by then.
    mKeptPoints.clear();
    mCurvePtr[aType]->setSamples(QVector<double>(), QVector<double>());
    Veskar::Logging::log(6, "Plot: Clearing all points in plot and the minima marker.");
    // Markers are hidden and moved to OffPlot, so showing the curve later cannot bring back an old
    // position.
    for (QwtPlotMarker *lMarker : {mIsoluminanceMarkerPtr[aType], mGraphAdjustedMarkerPtr[aType]}) {
        hideMarker(lMarker);
        placeMarker(lMarker, OffPlot);
    }
    replot();
}

void Plot::setCurveData(const std::vector<Veskar::Point> &aPoints, CurveType aType, bool aFinal)
{
    // mKeptPoints holds only this call's smoothed points, so a raw call leaves it empty.
    mKeptPoints.clear();
    QVector<double> lXs;
    QVector<double> lYs;
    lXs.reserve(static_cast<int>(aPoints.size()));
    lYs.reserve(static_cast<int>(aPoints.size()));
    for (const Veskar::Point &lPoint : aPoints) {
        lXs.append(lPoint.blueIntensity());
        lYs.append(lPoint.frequency());
        if (isSmoothed(aType))
            mKeptPoints.push_back(lPoint);
    }
    Q_ASSERT(lXs.size() == lYs.size());
    setCurveSamples(lXs, lYs, aType, aFinal, hasIsoluminanceLevel(aType));
    if (isSmoothed(aType))
        setGraphAdjustedMarker(Veskar::Point(), aType);
    replot();
}

void Plot::setCurveSamples(const QVector<double> &aXs, const QVector<double> &aYs, CurveType aType, bool aFinal,
                           bool aShowLevel)
{
    // Final calls do not replace the samples. They only place the isoluminance marker from
    // mKeptPoints, so the drawn samples come from earlier non-final calls. With no data shown, the
    // marker is placed and hidden whatever aFinal is.
    if (shownData() == nullptr) {
        showIsoluminancePoint(false, aType);
    } else if (!aFinal) {
        mCurvePtr[aType]->setSamples(aXs, aYs);
    } else if (aType == CentreSmoothed) {
        Veskar::Logging::log(6, "Plot: Show centre isoluminance point.");
        // For example, after a successful test the centre minimum is shown only if CentreSmoothed
        // is visible and its confidence level allows it.
        showIsoluminancePoint(mCentreSmoothedVisible && aShowLevel, aType);
    } else if (aType == PeripheralSmoothed) {
        Veskar::Logging::log(6, "Plot: Show peripheral isoluminance point.");
        showIsoluminancePoint(mPeripheralSmoothedVisible && aShowLevel, aType);
    } else {
        Veskar::Logging::log(6, "Plot: No isoluminance point for raw points.");
        showIsoluminancePoint(false, aType);
    }
}

bool Plot::hasIsoluminanceLevel(CurveType aType) const
{
    if (mResultPtr == nullptr)
        return false;
    // Centre types read the centre confidence level; the other types read the peripheral level.
    const Veskar::ConfidenceLevel lLevel = aType < PeripheralSmoothed ? mResultPtr->centreConfidenceLevel(mEye)
                                                                      : mResultPtr->peripheralConfidenceLevel(mEye);
    // Confidence levels 0 and 2 give no isoluminance point; every other level does.
    return lLevel != 0 && lLevel != 2;
}

void Plot::showIsoluminancePoint(bool aShow, CurveType aType)
{
    Veskar::Point lMinimum;
    // With no kept points, lMinimum stays default-constructed and the marker is still placed
    // there.
    if (mKeptPoints.empty()) {
        Veskar::Logging::log(6, "Plot: Points are empty, so do not show isoluminance point.");
    } else {
        // The first of equal minima wins: a later point replaces it only when it comes first.
        const Veskar::PointComparator lComesBefore;
        lMinimum = mKeptPoints.front();
        for (const Veskar::Point &lPoint : mKeptPoints)
            if (lComesBefore(lPoint, lMinimum))
                lMinimum = lPoint;
    }
    QwtPlotMarker *lMarker = mIsoluminanceMarkerPtr[aType];
    placeMarker(lMarker, lMinimum);
    followCurve(lMarker, aType);
    // Kept points are used once, so a later final call needs a fresh setCurveData first.
    mKeptPoints.clear();
    // followCurve may have shown the marker; aShow false hides it again, but its position stays
    // set.
    if (!aShow)
        hideMarker(lMarker);
}

void Plot::followCurve(QwtPlotMarker *aMarker, CurveType aType)
{
    // A marker follows its curve: it is shown only while the curve is attached.
    if (isCurveShown(aType)) {
        aMarker->show();
        aMarker->attach(this);
    } else {
        hideMarker(aMarker);
    }
}

void Plot::setGraphAdjustedMarker(const Veskar::Point &aPoint, CurveType aType)
{
    // With picking disabled, the graph-adjusted marker stays where it was, both for picks and for
    // the resets from setCurveData.
    if (!mPickerPtr->isPickingEnabled())
        return;
    QwtPlotMarker *lMarker = mGraphAdjustedMarkerPtr[aType];
    placeMarker(lMarker, aPoint);
    followCurve(lMarker, aType);
}

// --- Test events ---------------------------------------------------------------------------

void Plot::changeEventHandler(Veskar::MPTestEvent &aEvent)
{
    const bool lCentre = aEvent.getIsCentre();
    // Only signals are emitted here; all drawing happens in the connected slots.
    switch (aEvent.getHint()) {
    case Veskar::MPTestEvent::FlickerTestStarted:
    case Veskar::MPTestEvent::NewFlickerDataPointAvailable:
        Veskar::Logging::log(5,
                             aEvent.getHint() == Veskar::MPTestEvent::FlickerTestStarted ? "Plot: FlickerTestStarted"
                                                                                         : "Plot: NewFlickerDataPointAvailable",
                             lCentre);
        if (lCentre)
            emit signal_CentreFlickerPlotPoint();
        else
            emit signal_PeripheralFlickerPlotPoint();
        break;
    case Veskar::MPTestEvent::NewMainTestDataPointAvailable:
        Veskar::Logging::log(5, "Plot: NewMainTestDataPointAvailable", lCentre);
        // Each new main-test point redraws both curves of that side, raw first and then smoothed.
        if (lCentre) {
            emit signal_CentreTestRawPlotPoint();
            emit signal_CentreTestSmoothPlotPoint();
        } else {
            emit signal_PeripheralTestRawPlotPoint();
            emit signal_PeripheralTestSmoothPlotPoint();
        }
        break;
    // A new calculation is drawn the same way as a successful end: as final curves with
    // isoluminance markers.
    case Veskar::MPTestEvent::NewCalculationAvailable:
    case Veskar::MPTestEvent::TestCompletedSuccessfully:
        Veskar::Logging::log(5, "Plot: TestCompletedSuccessfully or NewCalculationAvailable");
        emit signal_MainTestCompletedSuccessfully();
        break;
    case Veskar::MPTestEvent::TestCompletedUnsuccessfully:
        Veskar::Logging::log(5, "Plot: TestCompletedUnsuccessfully");
        emit signal_MainTestCompletedUnsuccessfully();
        break;
    case Veskar::MPTestEvent::InstrumentError:
        Veskar::Logging::log(5, "Plot: InstrumentError");
        emit signal_InstrumentError();
        break;
    default:
        Veskar::Logging::log(5, "Plot: Other MPTestEvent", static_cast<int>(aEvent.getHint()));
        emit signal_OtherTestEvent();
        break;
    }
}

void Plot::slot_CentreFlickerPointReplot()
{
    // Clearing both curves first means a new flicker point removes any main-test points still
    // drawn on that side.
    clearCurve(CentreRaw);
    clearCurve(CentreSmoothed);
    if (const Veskar::ResultData *lData = shownData())
        setCurveData(lData->centreFlickerPoints(), CentreSmoothed, false);
}

void Plot::slot_PeripheralFlickerPointReplot()
{
    clearCurve(PeripheralRaw);
    clearCurve(PeripheralSmoothed);
    if (const Veskar::ResultData *lData = shownData())
        setCurveData(lData->peripheralFlickerPoints(), PeripheralSmoothed, false);
}

void Plot::slot_CentreMainSmoothTestPointReplot()
{
    Q_ASSERT(mPickerPtr);
    const Veskar::ResultData *lData = shownData();
    if (lData == nullptr)
        return;
    // The first smoothed point replaces the flicker points drawn on this curve.
    if (lData->centreSmoothPoints().size() == 1 && !mPickerPtr->isPickingEnabled())
        clearCurve(CentreSmoothed);
    setCurveData(lData->centreSmoothPoints(), CentreSmoothed, false);
}

void Plot::slot_PeripheralMainSmoothTestPointReplot()
{
    if (const Veskar::ResultData *lData = shownData())
        setCurveData(lData->peripheralSmoothPoints(), PeripheralSmoothed, false);
}

void Plot::slot_CentreMainRawTestPointReplot()
{
    Q_ASSERT(mPickerPtr);
    const Veskar::ResultData *lData = shownData();
    // Raw points are drawn only while picking is enabled.
    if (lData == nullptr || !mPickerPtr->isPickingEnabled())
        return;
    if (lData->centreRawPoints().size() == 1)
        clearCurve(CentreRaw);
    setCurveData(lData->centreRawPoints(), CentreRaw, false);
}

void Plot::slot_PeripheralMainRawTestPointReplot()
{
    Q_ASSERT(mPickerPtr);
    const Veskar::ResultData *lData = shownData();
    if (lData == nullptr || !mPickerPtr->isPickingEnabled())
        return;
    // The first raw point replaces the flicker points drawn on the smoothed curve.
    if (lData->peripheralRawPoints().size() == 1)
        clearCurve(PeripheralSmoothed);
    setCurveData(lData->peripheralRawPoints(), PeripheralRaw, false);
}

void Plot::slot_MainTestCompletedSuccessfully()
{
    const Veskar::ResultData *lData = shownData();
    // With no data, both curves get empty point lists. Each isoluminance marker is then placed at
    // a default point and hidden.
    setCurveData(lData ? lData->centreSmoothPoints() : std::vector<Veskar::Point>(), CentreSmoothed, true);
    setCurveData(lData ? lData->peripheralSmoothPoints() : std::vector<Veskar::Point>(), PeripheralSmoothed, true);
}

void Plot::slot_MainTestCompletedUnsuccessfully()
{
    Veskar::Logging::log(3, "Plot: Main test completed unsuccessfully.");
}

void Plot::slot_InstrumentError()
{
    Veskar::Logging::log(2, "Plot: Instrument error for this point.");
}

void Plot::slot_OtherTestEvent()
{
    Veskar::Logging::log(6, "Plot: Test event is not NewCalculationAvailable, NewMainTestDataPointAvailable or "
                            "MainTestCompletedSuccessfully so do nothing.");
}

void Plot::slot_CurrentPatientEyeResultsChanged()
{
    replotAll();
}

void Plot::replotAll()
{
    // Nothing shown: nothing of an earlier result may stay drawn.
    if (mResultPtr == nullptr) {
        clearAllCurves();
        return;
    }
    // Each slot returns early when it has no data or cannot draw. The final redraw comes last
    // because it uses the smoothed points just drawn.
    slot_PeripheralMainRawTestPointReplot();
    slot_PeripheralMainSmoothTestPointReplot();
    slot_CentreMainRawTestPointReplot();
    slot_CentreMainSmoothTestPointReplot();
    slot_MainTestCompletedSuccessfully();
    const Veskar::ResultData *lData = shownData();
    if (lData == nullptr)
        return;
    // Only the shown eye's own picks: the other eye's lie on other curves.
    Veskar::Model *lModel = Veskar::Model::instance();
    const double lCentre = mResultPtr->centreGraphEstimatedBlueIntensity(mEye);
    // A blue intensity that is not positive means no graph adjustment for that side, so no marker
    // is placed from it.
    if (lCentre > 0)
        setGraphAdjustedMarker(Veskar::Point(lCentre, lModel->calculatedCentreFrequency(*lData, lCentre)), CentreSmoothed);
    const double lPeripheral = mResultPtr->peripheralGraphEstimatedBlueIntensity(mEye);
    if (lPeripheral > 0)
        setGraphAdjustedMarker(Veskar::Point(lPeripheral, lModel->calculatedPeripheralFrequency(*lData, lPeripheral)),
                               PeripheralSmoothed);
}

// --- Graph adjustment ----------------------------------------------------------------------

void Plot::slot_UpdateCentreGraphAdjustedPoint(const Veskar::Point &centrePoint)
{
    // A pick counts only when its blue intensity is positive, a result is set, and the model
    // accepts the centre confidence level. Otherwise the same ignored signal as the picker's is
    // emitted.
    const bool lAccepted = centrePoint.blueIntensity() > 0 && mResultPtr != nullptr
        && Veskar::Model::instance()->isConfidenceLevelAcceptable(mResultPtr->centreConfidenceLevel(mEye));
    if (!lAccepted) {
        emit signal_GraphAdjustmentIgnored();
        return;
    }
    setGraphAdjustedMarker(centrePoint, CentreSmoothed);
    // true marks a centre pick; the peripheral slot sends false.
    emit signal_GraphAdjustedMPValue(centrePoint, true);
}

void Plot::slot_UpdatePeripheralGraphAdjustedPoint(const Veskar::Point &peripheralPoint)
{
    // The same checks as the centre pick, but against the peripheral confidence level.
    const bool lAccepted = peripheralPoint.blueIntensity() > 0 && mResultPtr != nullptr
        && Veskar::Model::instance()->isConfidenceLevelAcceptable(mResultPtr->peripheralConfidenceLevel(mEye));
    if (!lAccepted) {
        emit signal_GraphAdjustmentIgnored();
        return;
    }
    setGraphAdjustedMarker(peripheralPoint, PeripheralSmoothed);
    emit signal_GraphAdjustedMPValue(peripheralPoint, false);
}
