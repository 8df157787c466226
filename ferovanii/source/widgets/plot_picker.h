#pragma once

#include "event_listener.h"
#include "model/mp_test_event.h"
#include "model/result_data.h"
#include "tessel/point.h"

#include <QMetaType>
#include <qwt_plot_picker.h>

class QwtPlot;
class QwtPlotMarker;

Q_DECLARE_METATYPE(Veskar::Point)

// The mouse handler on the flicker plot's canvas. In detailed mode, after a test, it turns the
// mouse position into a point on the centre or the peripheral fitted curve: moves report both
// points, a left click picks the centre one (Shift alone: the peripheral one) as the
// graph-adjusted minimum. A vertical cross-hair follows the mouse while such a pick can change
// the shown result, and only while the mouse is over the canvas: a black line left standing
// elsewhere would read as a graph adjustment.
//
// Built and owned by the plot, which must outlive it (the cross-hair is one of the plot's
// items). The result data is the plot's shown eye's, not owned: whoever replaces or frees it
// gives the plot a new result first. Test events arrive on the model's thread and only queue a
// change of the ready state to the GUI thread, where everything else runs.
class PlotPicker : public QwtPlotPicker, public Veskar::EventListener<Veskar::MPTestEvent>
{
    Q_OBJECT
public:
    PlotPicker(int aXAxis, int aYAxis, RubberBand aRubberBand, DisplayMode aTrackerMode, QwtPlot *aPlot);
    ~PlotPicker() override;

    // A new mode of the plot: picking on or off, cross-hair hidden, not ready until a test ends.
    void reset(bool aPickingEnabled);
    bool isPickingEnabled() const { return mPickingEnabled; }
    // True from the end of a test until the next test's data arrive.
    bool isMainTestReady() const { return mMainTestReady; }

    // Whether the shown data may be graph adjusted, as the plot's owner knows it (the testing
    // screen: only the current test's eye tested last); true until said otherwise. The
    // cross-hair shows only while it is; clicks are still reported, so that the owner can say
    // why nothing changed.
    void setAdjustable(bool aAdjustable);
    // A left click would pick a point that changes the shown result: a test ended here, in
    // detailed mode, on adjustable data that has a fitted curve.
    bool isPickPossible() const;

    // The shown eye's data, or null.
    void setResultData(Veskar::ResultData *aResultData);
    const Veskar::ResultData *resultData() const { return mResultDataPtr; }

    // The point of the centre (or peripheral) fitted curve at the pixel's blue intensity;
    // the default point outside the smoothed points' range (ends excluded) or without data.
    Veskar::Point pointAt(const QPoint &aPosition, bool aCentre) const;

    const QwtPlotMarker *crossHairMarker() const { return mCrossHairPtr; }

    void changeEventHandler(Veskar::MPTestEvent &aEvent) override;

    // Always empty: the coordinates are shown by the testing screen, not beside the mouse.
    QwtText trackerText(const QPoint &aPosition) const override;

signals:
    void signal_UpdateCoordinates(const Veskar::Point &centrePoint, const Veskar::Point &peripheralPoint);
    void signal_centrePoint(const Veskar::Point &point);
    void signal_peripheralPoint(const Veskar::Point &point);
    void signal_MainTestReady(bool completed);
    void signal_CurrentPatientEyeResultChanged();
    // A left click in detailed mode that picks nothing: no test has ended here since the plot
    // was reset (a stored result, or a test still running), or the shown eye has no usable data.
    void signal_PickIgnored();

public slots:
    void slot_MainTestReady(bool completed);
    void slot_CurrentPatientEyeResultChanged();

protected:
    using QwtPicker::reset;
    void widgetMousePressEvent(QMouseEvent *aEvent) override;
    void widgetMouseMoveEvent(QMouseEvent *aEvent) override;
    void widgetEnterEvent(QEvent *aEvent) override;
    void widgetLeaveEvent(QEvent *aEvent) override;

private:
    bool hasValidData() const;
    void moveCrossHair(const QPoint &aPosition) const;
    // Shows the cross-hair at the mouse exactly while a pick is possible and the mouse is over
    // the canvas.
    void updateCrossHair();

    bool mPickingEnabled = false;
    QwtPlotMarker *mCrossHairPtr = nullptr;
    bool mMainTestReady = false;
    Veskar::ResultData *mResultDataPtr = nullptr;
    bool mAdjustable = true;
    bool mMouseOver = false;
    QPoint mMousePosition;
};
