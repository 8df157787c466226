#pragma once

#include "model/result.h"
#include "tessel/point.h"

#include <vector>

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

} // namespace FvPlotTest
