/*
 * Draws a plot's legend into a report painter at fifteen times scale, leaving the painter's
 * transform as it was before.
 */
#include "printing/plot_renderer.h"

#include <QPainter>
#include <QTransform>

PlotRenderer::PlotRenderer()
    : QwtPlotRenderer(nullptr)
{
}

void PlotRenderer::renderScaledLegend(QwtPlot *aPlot, const QRect &aRect, QPainter *aPainter) const
{
    const QTransform lBefore = aPainter->transform();
    aPainter->scale(15.0, 15.0);
    renderLegend(aPlot, aPainter, QRectF(aRect.left(), aRect.top(), aRect.width(), aRect.height()));
    aPainter->setTransform(lBefore);
}
