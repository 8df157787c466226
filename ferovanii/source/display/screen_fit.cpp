/*
 * Keeps a window's frame inside the available area of the screen under its centre. fittedInto does
 * the geometry, availableScreenArea picks the screen, and keepOnScreen turns the fitted frame back
 * into a client size and a position.
 */
#include "display/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect fittedInto(const QRect &aWanted, const QRect &aArea)
{
    if (!aArea.isValid())
        return aWanted;
    QRect lRect(aWanted.topLeft(), aWanted.size().boundedTo(aArea.size()));
    // The upper bound keeps the right edge inside the area. With an area from 0 to 1919 and a
    // width of 800, the bound is 1920 - 800 = 1120, so a left of 1500 becomes 1120. The shrink
    // above keeps the lower bound at or below the upper one.
    lRect.moveLeft(std::clamp(lRect.left(), aArea.left(), aArea.right() - lRect.width() + 1));
    lRect.moveTop(std::clamp(lRect.top(), aArea.top(), aArea.bottom() - lRect.height() + 1));
    return lRect;
}

QRect availableScreenArea(const QPoint &aPoint)
{
    const QScreen *lScreen = QGuiApplication::screenAt(aPoint);
    if (!lScreen)
        lScreen = QGuiApplication::primaryScreen();
    return lScreen ? lScreen->availableGeometry() : QRect();
}

void keepOnScreen(QWidget *aWindow)
{
    if (!aWindow)
        return;
    const QRect lFrame = aWindow->frameGeometry();
    const QRect lArea = availableScreenArea(lFrame.center());
    const QRect lFitted = fittedInto(lFrame, lArea);
    if (lFitted == lFrame)
        return;
    // The frame adds the title bar and borders around the client area.
    const QSize lBorders = lFrame.size() - aWindow->size();
    // resize() takes the client size, so the borders are taken off the fitted frame.
    aWindow->resize((lFitted.size() - lBorders).expandedTo(aWindow->minimumSize()));
    aWindow->move(lFitted.topLeft());
}
