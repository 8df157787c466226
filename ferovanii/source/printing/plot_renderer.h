#pragma once

#include <QRect>
#include <qwt_plot_renderer.h>

class QPainter;
class QwtPlot;

// Renders plots into the printed reports. The report's painter works in printer units, where
// a screen-sized legend would be a speck: renderScaledLegend draws it 15 times larger.
class PlotRenderer : public QwtPlotRenderer
{
public:
    PlotRenderer();

    // The plot's legend into aRect, given in the 15-times scaled coordinates; the painter's
    // transformation is exactly as before afterwards.
    void renderScaledLegend(QwtPlot *aPlot, const QRect &aRect, QPainter *aPainter) const;
};
