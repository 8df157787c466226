#pragma once

#include "model/model_types.h"
#include "model/result.h"

#include <QString>
#include <QStringList>

#include <qwt_plot.h>

#include <array>
#include <vector>

class QEvent;
class QwtPlotCurve;

// The timeline of one eye on the patient timeline report: the estimated, absolute and
// graph-adjusted MP value of each result that measured the eye, one x step per such result.
// The form that owns it sets the dynamic property "isRightEye", which picks the title.
// Values the model only reports as above its upper limit ("> 0.9") are drawn at that limit
// and ringed by a marker of their own, so a patient's highest values never look missing.
class ReportsPlot : public QwtPlot
{
    Q_OBJECT
public:
    enum CurveIndex
    {
        EstimatedCurve = 0,
        AbsoluteCurve = 1,
        GraphAdjustedCurve = 2
    };
    static constexpr int curveCount = 3;
    // The model shows values above this as "> 0.9"; such points are drawn here.
    static constexpr double highMpLimit = 0.9;

    explicit ReportsPlot(QWidget *parent = nullptr);
    ~ReportsPlot() override;

    // Replaces the three curves with the results that tested aEye, in the order given.
    void setResults(std::vector<Veskar::Result> &aResults, Veskar::Eye aEye);

    // Whether aResult has a point for aEye: it tested the eye and measured its centre. The
    // eye's report table lists the same results, so point k is row k of the table.
    static bool isPlotted(const Veskar::Result &aResult, Veskar::Eye aEye);

    QwtPlotCurve *curve(int aIndex) const;
    // The points drawn at highMpLimit, of every curve; empty when there are none.
    QwtPlotCurve *highValueMarkers() const { return mHighMarkers; }

protected:
    void changeEvent(QEvent *aEvent) override;
    void showEvent(QShowEvent *aEvent) override;

private:
    void retranslateTexts();
    void updateTitle();
    void applyAxisTitles();
    void setResultAxis(int aResults);

    QString mXAxisTitle;
    QString mYAxisTitle;
    QString mHighMarkerName;
    QStringList mCurveNames;
    std::array<QwtPlotCurve *, curveCount> mCurves{};
    QwtPlotCurve *mHighMarkers = nullptr;
};
