#include "display/text_elider.h"

#include <QEvent>
#include <QFontMetrics>

namespace {
// Room left free beside the text, so an elided name never touches the next status entry.
constexpr int ElideMargin = 40;
}

TextElider::TextElider(QLabel *aLabel, Qt::TextElideMode aMode)
    : QObject(aLabel)
    , mLabel(aLabel)
    , mWatched(aLabel)
    , mMode(aMode)
{
    if (aLabel)
        aLabel->installEventFilter(this);
}

void TextElider::setText(const QString &aText)
{
    mFullText = aText;
    elide();
}

bool TextElider::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    // Compared as a plain object and nothing else touched first: a label that dies before its
    // elider still sends events from its destructor, when it is no longer a QLabel.
    if (aWatched == mWatched) {
        if (aEvent->type() == QEvent::Destroy) {
            mLabel.clear();
            mWatched = nullptr;
        } else if (aEvent->type() == QEvent::Resize && !mFullText.isEmpty()) {
            // The label's width follows the window; fit the text again.
            elide();
        }
    }
    return QObject::eventFilter(aWatched, aEvent);
}

void TextElider::elide()
{
    if (!mLabel)
        return;

    int lWidth = 0;
    if (mLabel->isVisible()) {
        lWidth = mLabel->contentsRect().width();
    } else {
        const QMargins lMargins = mLabel->contentsMargins();
        lWidth = mLabel->sizeHint().width() - lMargins.left() - lMargins.right();
    }
    lWidth -= ElideMargin;

    const QString lElided = mLabel->fontMetrics().elidedText(mFullText, mMode, lWidth);
    emit textChanged(lElided);
    mLabel->setToolTip(lElided == mFullText ? QString() : mFullText);
}
