#pragma once

#include "event_listener.h"
#include "model/model_types.h"
#include "model/mp_test_event.h"
#include "model/result.h"
#include "plot_picker.h"
#include "tessel/point.h"

#include <QString>
#include <QStringList>
#include <qwt_plot.h>

#include <array>
#include <vector>

class QwtPlotCurve;
class QwtPlotMarker;

// The live graph of one eye's flicker test: blue intensity (green/blue ratio in dB) against
// temporal frequency. Four curves (centre and peripheral, smoothed and raw), the isoluminance
// point (minimum) of each smoothed curve and the graph-adjusted point the operator picks.
//
// The plot draws the shown eye's data of the shown result, which it does not own: the caller
// keeps the result alive while it is shown and gives the plot another result (or null) before
// freeing or moving it. Clearing the plot never reads the result. The model's test events
// arrive on its thread; the handler only emits signals, which queue the redraws to the GUI
// thread in order (raw before smoothed).
class Plot : public QwtPlot, public Veskar::EventListener<Veskar::MPTestEvent>
{
    Q_OBJECT
public:
    enum CurveType
    {
        CentreSmoothed = 0,
        CentreRaw = 1,
        PeripheralSmoothed = 2,
        PeripheralRaw = 3
    };
    static constexpr int CurveCount = 4;

    explicit Plot(QWidget *parent = nullptr);
    ~Plot() override;

    // Empties the plot, sets the fixed axes up and resets the picker: picking (raw curves,
    // graph adjustment) only in detailed mode.
    void resetPlot(bool aDetailedMode);
    // Shows that eye of the result and redraws everything; null shows nothing.
    void setResult(Veskar::Result *aResult, Veskar::Eye aEye);
    void setCurveVisible(const CurveType &aCurveType, bool aVisible);
    void clearAllCurves();
    // Redraws every curve and marker from the shown result.
    void replotAll();

    void changeEventHandler(Veskar::MPTestEvent &aEvent) override;

    const QwtPlotCurve *curve(CurveType aType) const { return mCurvePtr[aType]; }
    const QwtPlotMarker *isoluminanceMarker(CurveType aType) const { return mIsoluminanceMarkerPtr[aType]; }
    const QwtPlotMarker *graphAdjustedMarker(CurveType aType) const { return mGraphAdjustedMarkerPtr[aType]; }
    PlotPicker *picker() const { return mPickerPtr; }
    const Veskar::Result *result() const { return mResultPtr; }
    Veskar::Eye eye() const { return mEye; }
    // Whether the curve is drawn (its check box on the testing screen).
    bool isCurveShown(CurveType aType) const;

signals:
    void signal_MainTestPlotPoint();
    void signal_CentreFlickerPlotPoint();
    void signal_PeripheralFlickerPlotPoint();
    void signal_CentreTestSmoothPlotPoint();
    void signal_PeripheralTestSmoothPlotPoint();
    void signal_PeripheralTestRawPlotPoint();
    void signal_CentreTestRawPlotPoint();
    void signal_MainTestCompletedSuccessfully();
    void signal_OtherTestEvent();
    void signal_InstrumentError();
    void signal_MainTestCompletedUnsuccessfully();
    void signal_UpdateCoordinates(const Veskar::Point &centrePoint, const Veskar::Point &peripheralPoint);
    void signal_CurrentPatientEyeResultsChanged();
    void signal_GraphAdjustedMPValue(const Veskar::Point &point, const bool isCentre);
    // A click meant as a graph adjustment that adjusted nothing: the picker picked no point, or
    // the point lies beside the fitted curve, or the side's confidence level allows none.
    void signal_GraphAdjustmentIgnored();

public slots:
    void slot_CentreMainSmoothTestPointReplot();
    void slot_CentreMainRawTestPointReplot();
    void slot_PeripheralMainSmoothTestPointReplot();
    void slot_PeripheralMainRawTestPointReplot();
    void slot_CentreFlickerPointReplot();
    void slot_PeripheralFlickerPointReplot();
    void slot_MainTestCompletedSuccessfully();
    void slot_MainTestCompletedUnsuccessfully();
    void slot_InstrumentError();
    void slot_OtherTestEvent();
    void slot_CurrentPatientEyeResultsChanged();
    void slot_UpdateCentreGraphAdjustedPoint(const Veskar::Point &centrePoint);
    void slot_UpdatePeripheralGraphAdjustedPoint(const Veskar::Point &peripheralPoint);

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    const Veskar::ResultData *shownData() const;
    void setupAxes();
    void setAxisTitles();
    void retranslateTexts();
    void setCurveData(const std::vector<Veskar::Point> &aPoints, CurveType aType, bool aFinal);
    void setCurveSamples(const QVector<double> &aXs, const QVector<double> &aYs, CurveType aType, bool aFinal,
                         bool aShowLevel);
    // True when the shown result's confidence level of the curve's side lets the isoluminance
    // point be shown (not 0 or 2); false without a result.
    bool hasIsoluminanceLevel(CurveType aType) const;
    void showIsoluminancePoint(bool aShow, CurveType aType);
    void clearCurve(CurveType aType);
    void setGraphAdjustedMarker(const Veskar::Point &aPoint, CurveType aType);
    // Shows or hides a marker together with its curve.
    void followCurve(QwtPlotMarker *aMarker, CurveType aType);
    void connectPickerPoint(CurveType aType, bool aConnect);

    std::array<QwtPlotCurve *, CurveCount> mCurvePtr{};
    std::array<QwtPlotMarker *, CurveCount> mIsoluminanceMarkerPtr{};
    std::array<QwtPlotMarker *, CurveCount> mGraphAdjustedMarkerPtr{};
    PlotPicker *mPickerPtr = nullptr;
    std::vector<Veskar::Point> mKeptPoints;
    QString mXAxisTitle;
    QString mYAxisTitle;
    QStringList mCurveNames;
    Veskar::Result *mResultPtr = nullptr;
    Veskar::Eye mEye = Veskar::EyeRight;
    bool mPeripheralSmoothedVisible = true;
    bool mCentreSmoothedVisible = true;
};
