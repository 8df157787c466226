/*
 * Helpers for the plot widget tests. They build a finished Veskar result whose series are
 * parabolas, flush both the driver's events and Qt's events, detect a cross hair by counting dark
 * pixels in a grabbed canvas, and send enter, move and leave events straight to a canvas.
 */
#include "plot_test_support.h"

#include "model/mp_test_driver.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace FvPlotTest {

// Values run from aFirst to aLast in steps of aStep, with y = aBottom + 1.5·(x − aMinimum)². For
// series(3.0, 9.5, 0.5, 7.0, 20.0), this gives 14 points: at x=3, y=20+1.5·16=44, and the lowest
// point is y=20 at x=7. The 1e-9 slack keeps the last point when sums of aStep drift slightly
// above aLast.
std::vector<Veskar::Point> series(double aFirst, double aLast, double aStep, double aMinimum, double aBottom)
{
    std::vector<Veskar::Point> lPoints;
    for (double lX = aFirst; lX <= aLast + 1e-9; lX += aStep)
        lPoints.emplace_back(lX, aBottom + 1.5 * (lX - aMinimum) * (lX - aMinimum));
    return lPoints;
}

// Only the data of aEye is filled in. The smooth series lie 0.5 above the raw ones and stop one
// step earlier.
Veskar::Result finishedResult(Veskar::Eye aEye, Veskar::ConfidenceLevel aCentreLevel, Veskar::ConfidenceLevel aPeripheralLevel)
{
    Veskar::Result lResult;
    Veskar::ResultData &lData = *lResult.getResultData(aEye);
    lData.centreFlickerPoints() = {Veskar::Point(2.5, 38), Veskar::Point(3.5, 32), Veskar::Point(4.5, 35)};
    lData.peripheralFlickerPoints() = {Veskar::Point(2.5, 35), Veskar::Point(3.5, 29)};
    lData.centreRawPoints() = series(3.0, 9.5, 0.5, 7.0, 20.0);
    lData.peripheralRawPoints() = series(3.5, 9.0, 0.5, 5.0, 18.0);
    lData.centreSmoothPoints() = series(3.0, 9.0, 0.5, 7.0, 20.5);
    lData.peripheralSmoothPoints() = series(3.5, 8.5, 0.5, 5.0, 18.5);
    lData.setCentreConfidenceLevel(aCentreLevel);
    lData.setPeripheralConfidenceLevel(aPeripheralLevel);
    lResult.setExpertModeResult(true);
    return lResult;
}

// The driver's pending events come first, so that what they post is then delivered by
// processEvents.
void deliverEvents()
{
    Veskar::MPTestDriver::waitForEvents();
    QCoreApplication::processEvents();
}

// Checks the columns aX−1 to aX+1, clamped to the image, and counts pixels whose three channels
// are all below 64. For a canvas 200 pixels high, one column needs more than 50 such pixels.
bool crossHairDrawnAt(QWidget *aCanvas, int aX)
{
    const QImage lImage = aCanvas->grab().toImage();
    int lMost = 0;
    for (int lX = std::max(0, aX - 1); lX <= std::min(lImage.width() - 1, aX + 1); ++lX) {
        int lBlack = 0;
        for (int lY = 0; lY < lImage.height(); ++lY) {
            const QColor lColour = lImage.pixelColor(lX, lY);
            if (lColour.red() < 64 && lColour.green() < 64 && lColour.blue() < 64)
                ++lBlack;
        }
        lMost = std::max(lMost, lBlack);
    }
    // A dash-dot line inks about half of the column.
    return lMost > lImage.height() / 4;
}

// An enter event alone gives no position to track, so a move to the same pixel follows it.
void mouseEnters(QWidget *aCanvas, const QPoint &aPixel)
{
    QEnterEvent lEnter(aPixel, aPixel, aCanvas->mapToGlobal(aPixel));
    QCoreApplication::sendEvent(aCanvas, &lEnter);
    mouseMoves(aCanvas, aPixel);
}

// sendEvent delivers the event at once, so the canvas has handled it before this returns.
void mouseMoves(QWidget *aCanvas, const QPoint &aPixel)
{
    QMouseEvent lMove(QEvent::MouseMove, aPixel, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(aCanvas, &lMove);
}

void mouseLeaves(QWidget *aCanvas)
{
    QEvent lLeave(QEvent::Leave);
    QCoreApplication::sendEvent(aCanvas, &lLeave);
}

} // namespace FvPlotTest
