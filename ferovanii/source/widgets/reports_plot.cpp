#include "reports_plot.h"

#include "display/display_helpers.h"

#include "logging/logging.h"
#include "model/model.h"

#include <QEvent>
#include <QPainterPath>
#include <QPen>
#include <QScrollArea>
#include <QScrollBar>

#include <qwt_legend.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_engine.h>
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

    auto *lLegend = new QwtLegend;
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
    mHighMarkers->attach(this);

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
        if (lResult.resultDataPId(aEye) <= 0)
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
    setResultAxis(k);
    canvas()->setCursor(Qt::ArrowCursor);
    // The legend may have gained or lost the marker's entry, its height with it; a new entry
    // is measured in the font the style sheet gives it.
    if (legend())
        legend()->ensurePolished();
    updateLayout();
    replot();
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
    }
    QwtPlot::changeEvent(aEvent);
}
