#pragma once

#include "model/result.h"
#include "tessel/point.h"

#include <QPoint>

#include <vector>

class QWidget;

// Results built by hand for the plot's tests, independent of the simulated observer.
namespace FvPlotTest {

// A parabola-like series with its minimum (lowest frequency) at aMinimum.
std::vector<Veskar::Point> series(double aFirst, double aLast, double aStep, double aMinimum, double aBottom);

// A finished detailed-mode result on one eye: flicker, raw and smoothed points on both sides,
// the given confidence levels on both sides.
Veskar::Result finishedResult(Veskar::Eye aEye, Veskar::ConfidenceLevel aCentreLevel,
                              Veskar::ConfidenceLevel aPeripheralLevel);

// Lets the model's event thread deliver everything queued, then runs the queued slots.
void deliverEvents();

// Whether the canvas, as it is drawn now, shows a vertical black line at pixel column aX (or
// a neighbour): the picker's cross-hair. Nothing else of the plot draws black over most of a
// column; a graph-adjusted point's black outline is a few pixels high.
bool crossHairDrawnAt(QWidget *aCanvas, int aX);

// The mouse as the canvas sees it: coming in at a pixel, moving to one, going out.
void mouseEnters(QWidget *aCanvas, const QPoint &aPixel);
void mouseMoves(QWidget *aCanvas, const QPoint &aPixel);
void mouseLeaves(QWidget *aCanvas);

} // namespace FvPlotTest
