#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Keeping windows where the user can reach them: a dialog or popup placed beside a button, or
// restored from the last session, must never lie partly off the screen, whatever the window's
// position or the screen's size.

// aWanted moved (and, where it is larger, shrunk) into aArea; a rectangle already inside is
// returned unchanged.
QRect fittedInto(const QRect &aWanted, const QRect &aArea);

// The available geometry of the screen that holds aPoint, else the primary screen's.
QRect availableScreenArea(const QPoint &aPoint);

// Moves and, if needed, shrinks the top-level aWindow so that its frame lies inside the
// available geometry of the screen it is on (the screen of its centre). Call it after the
// window has its size, e.g. from showEvent().
void keepOnScreen(QWidget *aWindow);
