/*
 * Turns mouse activity on the flicker plot's canvas into points on the fitted curves and keeps a
 * dashed vertical cross-hair in step with whether a pick could change the shown result. Test
 * events from the model become a ready flag through signal_MainTestReady, whose slot sets the flag
 * on this object's thread. Enter, leave, move, ready, data and adjustability changes all end in
 * updateCrossHair. A left click emits the centre point, or the peripheral point with Shift, or
 * signal_PickIgnored when no test has ended or the data is unusable.
 */
#include "plot_picker.h"

#include "logging/logging.h"
#include "model/model.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPen>
#include <QWidget>
#include <qwt_plot.h>
#include <qwt_plot_marker.h>

// The base is given the plot's canvas, so the positions later passed to invTransform are canvas
// pixels.
PlotPicker::PlotPicker(int aXAxis, int aYAxis, RubberBand aRubberBand, DisplayMode aTrackerMode, QwtPlot *aPlot)
    : QwtPlotPicker(aXAxis, aYAxis, aRubberBand, aTrackerMode, aPlot ? aPlot->canvas() : nullptr)
{
    Q_ASSERT(aPlot);
    mCrossHairPtr = new QwtPlotMarker(QString());
    mCrossHairPtr->setLineStyle(QwtPlotMarker::VLine);
    mCrossHairPtr->setLabelAlignment(Qt::AlignRight | Qt::AlignBottom);
    mCrossHairPtr->setLinePen(QPen(QBrush(QColor(0, 0, 0, 255), Qt::SolidPattern), 1, Qt::DashDotLine));
    mCrossHairPtr->setVisible(false);
    // Stays hidden until updateCrossHair finds a pick possible with the mouse over the canvas.
    mCrossHairPtr->attach(aPlot);

    Veskar::ListenerSet<Veskar::EventListener<Veskar::MPTestEvent>> &lListeners = Veskar::Model::instance()->mpTestListeners;
    // The count check keeps the picker from being registered twice in the model's listener set.
    if (lListeners.count(this) == 0)
        lListeners.insert(this);
    // UniqueConnection keeps a second connection from delivering each ready change twice. Signals
    // emitted on the model's thread reach the slot on the thread this object lives on.
    connect(this, SIGNAL(signal_MainTestReady(bool)), this, SLOT(slot_MainTestReady(bool)),
            static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::UniqueConnection));
}

PlotPicker::~PlotPicker()
{
    // Once erased, the model's thread never calls this object again.
    Veskar::Model::instance()->mpTestListeners.erase(this);
    delete mCrossHairPtr;
}

void PlotPicker::reset(bool aPickingEnabled)
{
    mPickingEnabled = aPickingEnabled;
    mCrossHairPtr->hide();
    // Readiness drops until the next completed test, so after a reset for a stored result no click
    // picks anything.
    mMainTestReady = false;
}

void PlotPicker::setResultData(Veskar::ResultData *aResultData)
{
    mResultDataPtr = aResultData;
    updateCrossHair();
    emit signal_CurrentPatientEyeResultChanged();
}

void PlotPicker::setAdjustable(bool aAdjustable)
{
    mAdjustable = aAdjustable;
    // Also when unchanged: the owner says it after changes of the data in place (a discard).
    updateCrossHair();
}

bool PlotPicker::isPickPossible() const
{
    // At least one smoothed point on either side is enough: 0 centre and 5 peripheral points still
    // allow a pick.
    return mMainTestReady && mPickingEnabled && mAdjustable && hasValidData()
        && mResultDataPtr->numberCentreSmoothPoints() + mResultDataPtr->numberPeripheralSmoothPoints() > 0;
}

void PlotPicker::updateCrossHair()
{
    const bool lShow = mMouseOver && isPickPossible();
    if (lShow)
        mCrossHairPtr->setValue(invTransform(mMousePosition));
    if (mCrossHairPtr->isVisible() != lShow)
        mCrossHairPtr->setVisible(lShow);
}

Veskar::Point PlotPicker::pointAt(const QPoint &aPosition, bool aCentre) const
{
    Veskar::Point lPoint;
    if (mResultDataPtr == nullptr)
        return lPoint;
    const double lX = invTransform(aPosition).x();
    Veskar::Model *lModel = Veskar::Model::instance();
    // The frequency is worked out before the range check and is dropped if the intensity falls
    // outside the range.
    const double lFrequency = aCentre ? lModel->calculatedCentreFrequency(*mResultDataPtr, lX)
                                      : lModel->calculatedPeripheralFrequency(*mResultDataPtr, lX);
    const unsigned long lCount = aCentre ? mResultDataPtr->numberCentreSmoothPoints()
                                         : mResultDataPtr->numberPeripheralSmoothPoints();
    if (lCount == 0)
        return lPoint;
    const double lFirst = (aCentre ? mResultDataPtr->centreSmoothPoint(0) : mResultDataPtr->peripheralSmoothPoint(0)).blueIntensity();
    const double lLast = (aCentre ? mResultDataPtr->centreSmoothPoint(lCount - 1)
                                  : mResultDataPtr->peripheralSmoothPoint(lCount - 1)).blueIntensity();
    // The ends are excluded. With a first smoothed intensity of 2.0 and a last of 8.0, x = 2.0
    // gives the default point, and x = 5.0 gives intensity 5.0 with the model's frequency.
    if (lFirst < lX && lX < lLast) {
        lPoint.setBlueIntensity(lX);
        lPoint.setFrequency(lFrequency);
    }
    return lPoint;
}

void PlotPicker::changeEventHandler(Veskar::MPTestEvent &aEvent)
{
    // This runs on the model's thread, so it only emits. New flicker data or a started test clears
    // readiness, either completion sets it, and any other hint is only logged.
    switch (aEvent.getHint()) {
    case Veskar::MPTestEvent::NewFlickerDataPointAvailable:
    case Veskar::MPTestEvent::MainTestStarted:
        emit signal_MainTestReady(false);
        break;
    case Veskar::MPTestEvent::TestCompletedSuccessfully:
    case Veskar::MPTestEvent::TestCompletedUnsuccessfully:
        emit signal_MainTestReady(true);
        break;
    default:
        Veskar::Logging::log(6, "PlotPicker: Wrong Test event for plot-picker class.");
        break;
    }
}

void PlotPicker::slot_MainTestReady(bool completed)
{
    mMainTestReady = completed;
    updateCrossHair();
}

void PlotPicker::slot_CurrentPatientEyeResultChanged()
{
}

bool PlotPicker::hasValidData() const
{
    return mResultDataPtr != nullptr && mResultDataPtr->isValid();
}

void PlotPicker::moveCrossHair(const QPoint &aPosition) const
{
    // This is const so that trackerText can call it; it changes only the marker's position, never
    // its visibility.
    mCrossHairPtr->setValue(invTransform(aPosition));
    Veskar::Logging::log(6, "PlotPicker: Finished test so show coordinates.");
}

void PlotPicker::widgetMousePressEvent(QMouseEvent *aEvent)
{
    // A button other than the left one, or a plot outside detailed mode, returns silently without
    // signal_PickIgnored.
    if (aEvent->button() != Qt::LeftButton || !mPickingEnabled)
        return;
    // Said, not swallowed: whoever shows the plot may tell the operator why nothing moved.
    if (!mMainTestReady) {
        emit signal_PickIgnored();
        return;
    }
    // The shown eye may have no usable data although a test has just ended (on the other eye).
    if (!hasValidData()) {
        Veskar::Logging::log(6, "PlotPicker: Current eye test result is invalid.");
        emit signal_PickIgnored();
        return;
    }
    const QPoint lPosition = aEvent->localPos().toPoint();
    // The modifiers must be Shift alone; Shift with Ctrl still picks the centre point.
    if (aEvent->modifiers() == Qt::ShiftModifier)
        emit signal_peripheralPoint(pointAt(lPosition, false));
    else
        emit signal_centrePoint(pointAt(lPosition, true));
}

void PlotPicker::widgetMouseMoveEvent(QMouseEvent *aEvent)
{
    // The position is stored first, so updateCrossHair places the line at this pixel.
    mMousePosition = aEvent->localPos().toPoint();
    // A drag that started on the canvas goes on reporting moves beyond it.
    mMouseOver = canvas() != nullptr && canvas()->rect().contains(mMousePosition);
    Veskar::Point lCentre;
    Veskar::Point lPeripheral;
    // Outside the ready, detailed state, or without valid data, both points stay default, which
    // clears the shown coordinates; they are still emitted on every move.
    if (mMainTestReady && mPickingEnabled) {
        moveCrossHair(aEvent->localPos().toPoint());
        if (!hasValidData()) {
            Veskar::Logging::log(6, "PlotPicker: Current eye test result is invalid.");
        } else {
            lCentre = pointAt(aEvent->localPos().toPoint(), true);
            lPeripheral = pointAt(aEvent->localPos().toPoint(), false);
        }
    }
    updateCrossHair();
    emit signal_UpdateCoordinates(lCentre, lPeripheral);
}

void PlotPicker::widgetEnterEvent(QEvent *aEvent)
{
    // Only an enter event that carries a position updates it; otherwise the last stored position
    // is kept.
    if (const QEnterEvent *lEnter = dynamic_cast<const QEnterEvent *>(aEvent))
        mMousePosition = lEnter->localPos().toPoint();
    mMouseOver = true;
    updateCrossHair();
    QwtPlotPicker::widgetEnterEvent(aEvent);
}

void PlotPicker::widgetLeaveEvent(QEvent *aEvent)
{
    mMouseOver = false;
    updateCrossHair();
    QwtPlotPicker::widgetLeaveEvent(aEvent);
}

QwtText PlotPicker::trackerText(const QPoint &aPosition) const
{
    // Only a visible cross-hair is moved; the empty text means no label is drawn beside the mouse.
    if (mCrossHairPtr->isVisible())
        moveCrossHair(aPosition);
    return QwtText();
}
