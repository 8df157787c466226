#include "reports_plot.h"

#include "display/display_helpers.h"

#include "logging/logging.h"
#include "model/model.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

namespace {

// What the model writes for a value above its upper limit and for no value; asked for in
// these words so that a translation of the shown texts cannot hide a high value.
const std::string gHighText = "> 0.9";
const std::string gNoneText = "-";

QwtText titleText(const QString &aText)
{
    QwtText lText(aText, QwtText::AutoText);
    QFont lFont;
    lFont.setPointSize(11);
    lText.setFont(lFont);
    return lText;
}

QPen cosmeticPen(const QColor &aColour, Qt::PenStyle aStyle)
{
    QPen lPen(aColour);
    lPen.setStyle(aStyle);
    lPen.setCosmetic(true);
    return lPen;
}

// An upward arrow standing on the point: "higher than drawn".
QwtSymbol *highValueSymbol()
{
    QPainterPath lArrow;
    lArrow.moveTo(0, 0);
    lArrow.lineTo(0, -14);
    lArrow.moveTo(-5, -9);
    lArrow.lineTo(0, -14);
    lArrow.lineTo(5, -9);
    auto *lSymbol = new QwtSymbol(QwtSymbol::Path);
    lSymbol->setPath(lArrow);
    lSymbol->setPinPoint(QPointF(0, 0));
    QPen lPen(Qt::black, 2);
    lPen.setCapStyle(Qt::RoundCap);
    lPen.setJoinStyle(Qt::RoundJoin);
    lSymbol->setPen(lPen);
    lSymbol->setBrush(Qt::NoBrush);
    return lSymbol;
}

// Axis labels in the program's language, whatever the system's.
class NumberScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double aValue) const override { return QwtText(numberLocale().toString(aValue)); }
    // The labels are kept once made; a new language needs new ones.
    void forgetLabels() { invalidateCache(); }
};

// The result numbers: one per result would run together from a few dozen results on, so only
// every n-th is labelled and ticked, n the smallest of 1, 2, 5, 10, 20, 50 ... whose labels
// keep a digit's width apart. Worked out as drawn, for the axis length and the font of the
// screen or the page drawn on, so that each gets the labels it holds.
class ResultScaleDraw : public NumberScaleDraw
{
public:
    void draw(QPainter *aPainter, const QPalette &aPalette) const override
    {
        // Text keeps its size on the device whatever the painter's scale, so a label takes
        // its width on the device divided by that scale in the units the axis is laid out in.
        const QTransform lToDevice = aPainter->combinedTransform();
        const double lScale = std::hypot(lToDevice.m11(), lToDevice.m12());
        mStep = labelStep(QFontMetricsF(aPainter->font(), aPainter->device()), lScale > 0.0 ? lScale : 1.0);
        NumberScaleDraw::draw(aPainter, aPalette);
    }

protected:
    void drawLabel(QPainter *aPainter, double aValue) const override
    {
        if (isLabelled(aValue))
            NumberScaleDraw::drawLabel(aPainter, aValue);
    }
    void drawTick(QPainter *aPainter, double aValue, double aLength) const override
    {
        if (isLabelled(aValue))
            NumberScaleDraw::drawTick(aPainter, aValue, aLength);
    }

private:
    bool isLabelled(double aValue) const { return mStep <= 1 || qRound(aValue) % mStep == 0; }

    int labelStep(const QFontMetricsF &aMetrics, double aDeviceScale) const
    {
        const QwtScaleDiv &lDiv = scaleDiv();
        const double lUnits = lDiv.range();
        if (lUnits <= 0.0 || length() <= 0.0)
            return 1;
        double lWidest = 0.0;
        for (double lValue : lDiv.ticks(QwtScaleDiv::MajorTick))
            lWidest = std::max(lWidest, aMetrics.boundingRect(label(lValue).text()).width());
        const double lNeeded = (lWidest + aMetrics.boundingRect(QStringLiteral("0")).width()) / aDeviceScale;
        const double lPerUnit = length() / lUnits;
        for (int lStep = 1;; lStep *= 10)
            for (int lFactor : {1, 2, 5})
                if (lStep * lFactor * lPerUnit >= lNeeded || lStep * lFactor >= lUnits)
                    return lStep * lFactor;
    }

    mutable int mStep = 1;
};

// A legend whose entries sit closer together than Qwt's own: the four entries of a plot with
// values above the limit then keep to one line in German too, and so the plot keeps the height
// of the other eye's plot beside it. The white border of each entry keeps them apart.
class CompactLegend : public QwtLegend
{
public:
    CompactLegend()
    {
        if (QLayout *lLayout = contentsWidget()->layout())
            lLayout->setSpacing(2);
    }

protected:
    QWidget *createWidget(const QwtLegendData &aData) const override
    {
        QWidget *lWidget = QwtLegend::createWidget(aData);
        if (auto *lLabel = qobject_cast<QwtLegendLabel *>(lWidget))
            lLabel->setMargin(0);
        return lWidget;
    }
};

} // namespace

ReportsPlot::ReportsPlot(QWidget *parent)
    : QwtPlot(parent)
{
    retranslateTexts();
    setAutoReplot(false);
    setMouseTracking(true);
    setCanvasBackground(QBrush(Qt::white));
    if (auto *lCanvas = qobject_cast<QwtPlotCanvas *>(canvas()))
        lCanvas->setFrameStyle(QFrame::NoFrame);
    canvas()->setMouseTracking(true);
    // The first and last results sit on the ends of the x axis: a margin keeps their symbols
    // whole instead of cut by the canvas edge.
    plotLayout()->setAlignCanvasToScales(false);
    plotLayout()->setCanvasMargin(8);

    auto *lLegend = new CompactLegend;
    insertLegend(lLegend, QwtPlot::BottomLegend);
    // The border only on the legend and its entries: a border on the scroll view between them
    // is not counted when the legend works out how many entries fit in a row, so the last
    // entry could wrap into a row that is never shown.
    lLegend->setStyleSheet(QStringLiteral("QwtLegend, QwtLegendLabel { border: 2px solid white }"));
    // The legend is given the height of all its rows; a vertical scroll bar would only take
    // width from them.
    if (auto *lView = lLegend->findChild<QScrollArea *>())
        lView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *lGrid = new QwtPlotGrid;
    QPen lGridPen = cosmeticPen(Qt::lightGray, Qt::DotLine);
    lGridPen.setCapStyle(Qt::SquareCap);
    lGridPen.setJoinStyle(Qt::BevelJoin);
    lGrid->setMajorPen(lGridPen);
    lGrid->setMinorPen(lGridPen);
    lGrid->attach(this);

    static const QwtSymbol::Style sSymbols[curveCount] = {QwtSymbol::Rect, QwtSymbol::UTriangle, QwtSymbol::Hexagon};
    for (int i = 0; i < curveCount; ++i) {
        const QColor &lColour = reportsPlotColours[static_cast<std::size_t>(i)];
        auto *lCurve = new QwtPlotCurve(mCurveNames.at(i));
        lCurve->setStyle(QwtPlotCurve::Lines);
        lCurve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        lCurve->setPen(QPen(lColour));
        lCurve->setSymbol(new QwtSymbol(sSymbols[i], QBrush(lColour), cosmeticPen(lColour, Qt::SolidLine), QSize(7, 7)));
        lCurve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
        lCurve->setYAxis(QwtPlot::yLeft);
        lCurve->attach(this);
        mCurves[static_cast<std::size_t>(i)] = lCurve;
    }

    // Above the curves, so the arrow is never hidden under a symbol; listed in the legend
    // only while there is such a point.
    mHighMarkers = new QwtPlotCurve(mHighMarkerName);
    mHighMarkers->setStyle(QwtPlotCurve::NoCurve);
    mHighMarkers->setSymbol(highValueSymbol());
    mHighMarkers->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    mHighMarkers->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
    mHighMarkers->setYAxis(QwtPlot::yLeft);
    mHighMarkers->setZ(mCurves[0]->z() + 1);
    mHighMarkers->setItemAttribute(QwtPlotItem::Legend, false);
    // As high as the curves' entries, so that the legend of one eye is not higher than the
    // other's for the arrow alone.
    mHighMarkers->setLegendIconSize(mCurves[0]->legendIconSize());
    mHighMarkers->attach(this);

    setAxisScaleDraw(QwtPlot::xBottom, new ResultScaleDraw);
    setAxisScaleDraw(QwtPlot::yLeft, new NumberScaleDraw);
    applyAxisTitles();
    setResultAxis(10);
    setAutoReplot(true);
}

ReportsPlot::~ReportsPlot()
{
    // A deleted item leaves the plot, so the plot's own clean-up does not see them again.
    for (QwtPlotCurve *lCurve : mCurves)
        delete lCurve;
    delete mHighMarkers;
}

QwtPlotCurve *ReportsPlot::curve(int aIndex) const
{
    return aIndex >= 0 && aIndex < curveCount ? mCurves[static_cast<std::size_t>(aIndex)] : nullptr;
}

void ReportsPlot::retranslateTexts()
{
    mXAxisTitle = tr("Test Result Number", "Title of Practice/Patient Timeline X axis");
    mYAxisTitle = tr("MP Value", "Title of Practice/Patient Timeline Y axis");
    mCurveNames = QStringList{tr("Estimated MP Value", "Name of Estimated MP plot - currently not visible"),
                              tr("Absolute MP Value", "Name of Absolute MP plot - currently not visible"),
                              tr("Graph Adjusted MP Value", "Name of Graph Adjusted MP plot - currently not visible")};
    mHighMarkerName = tr("> 0.9", "Legend entry of the arrow drawn at 0.9 on a timeline point whose MP value is above 0.9");
    for (int i = 0; i < curveCount; ++i)
        if (mCurves[static_cast<std::size_t>(i)])
            mCurves[static_cast<std::size_t>(i)]->setTitle(mCurveNames.at(i));
    if (mHighMarkers)
        mHighMarkers->setTitle(mHighMarkerName);
}

void ReportsPlot::updateTitle()
{
    const QString lTitle = property("isRightEye").toBool() ? tr("Right Eye Test Results", "Graph title for right eye")
                                                           : tr("Left Eye Test Results", "Graph title for left eye");
    setTitle(titleText(lTitle));
}

void ReportsPlot::applyAxisTitles()
{
    setAxisTitle(QwtPlot::xBottom, titleText(mXAxisTitle));
    setAxisTitle(QwtPlot::yLeft, titleText(mYAxisTitle));
}

void ReportsPlot::setResultAxis(int aResults)
{
    setAxisScale(QwtPlot::yLeft, 0.0, 1.0);
    if (aResults <= 2) {
        setAxisScale(QwtPlot::xBottom, 1.0, 2.0);
        setAxisMaxMajor(QwtPlot::xBottom, 1);
    } else {
        setAxisScale(QwtPlot::xBottom, 1.0, aResults);
        setAxisMaxMajor(QwtPlot::xBottom, aResults);
    }
    setAxisMaxMinor(QwtPlot::xBottom, 0);
    setAxisAutoScale(QwtPlot::xBottom, false);
    auto *lEngine = new QwtLinearScaleEngine(10);
    lEngine->setAttribute(QwtScaleEngine::Floating, true);
    setAxisScaleEngine(QwtPlot::xBottom, lEngine);
}

void ReportsPlot::setResults(std::vector<Veskar::Result> &aResults, Veskar::Eye aEye)
{
    for (QwtPlotCurve *lCurve : mCurves)
        lCurve->setSamples(QVector<QPointF>());
    mHighMarkers->setSamples(QVector<QPointF>());
    updateTitle();
    if (auto *lLegend = qobject_cast<QwtLegend *>(legend())) {
        lLegend->verticalScrollBar()->hide();
        lLegend->verticalScrollBar()->setEnabled(false);
        lLegend->verticalScrollBar()->lower();
    }

    if (aResults.empty())
        Veskar::Logging::log(6, "Plot: No data to report for this patient.");

    static const Veskar::MPValueSource sSources[curveCount] = {Veskar::MPValueEstimated, Veskar::MPValueAbsolute,
                                                               Veskar::MPValueGraphAdjusted};
    Veskar::Model *lModel = Veskar::Model::instance();
    std::array<QVector<QPointF>, curveCount> lPoints;
    QVector<QPointF> lHighPoints;
    int k = 0;
    for (const Veskar::Result &lResult : aResults) {
        if (!isPlotted(lResult, aEye))
            continue;
        ++k;
        for (int i = 0; i < curveCount; ++i) {
            const std::string lText = lModel->getMpValueString(sSources[i], &lResult, aEye, gHighText, gNoneText);
            if (lText == gHighText) {
                lPoints[static_cast<std::size_t>(i)].append(QPointF(k, highMpLimit));
                lHighPoints.append(QPointF(k, highMpLimit));
                continue;
            }
            const double lValue = QString::fromStdString(lText).toDouble();
            if (lValue > 0.0)
                lPoints[static_cast<std::size_t>(i)].append(QPointF(k, lValue));
        }
    }

    for (int i = 0; i < curveCount; ++i)
        mCurves[static_cast<std::size_t>(i)]->setSamples(lPoints[static_cast<std::size_t>(i)]);
    mHighMarkers->setSamples(lHighPoints);
    mHighMarkers->setItemAttribute(QwtPlotItem::Legend, !lHighPoints.isEmpty());
    // Qwt tells the legend of an item only while the item is listed: switching the attribute
    // off would leave the arrow's entry standing. Told here, the entry goes with the arrow.
    updateLegend(mHighMarkers);
    setResultAxis(k);
    canvas()->setCursor(Qt::ArrowCursor);
    // The legend may have gained or lost the marker's entry, its height with it; a new entry
    // is measured in the font the style sheet gives it.
    if (legend())
        legend()->ensurePolished();
    updateLayout();
    replot();
}

bool ReportsPlot::isPlotted(const Veskar::Result &aResult, Veskar::Eye aEye)
{
    return aResult.resultDataPId(aEye) > 0 && aResult.centreConfidenceLevel(aEye) != Veskar::ConfidenceNotMeasured;
}

void ReportsPlot::showEvent(QShowEvent *aEvent)
{
    QwtPlot::showEvent(aEvent);
    // Legend entries made before the style sheet gave them their font were measured with
    // another: lay the legend out again with the font they are drawn in.
    updateLayout();
}

void ReportsPlot::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        retranslateTexts();
        updateTitle();
        applyAxisTitles();
        for (int lAxis : {QwtPlot::xBottom, QwtPlot::yLeft})
            if (auto *lDraw = dynamic_cast<NumberScaleDraw *>(axisScaleDraw(lAxis)))
                lDraw->forgetLabels();
        axisWidget(QwtPlot::xBottom)->update();
        axisWidget(QwtPlot::yLeft)->update();
    }
    QwtPlot::changeEvent(aEvent);
}
