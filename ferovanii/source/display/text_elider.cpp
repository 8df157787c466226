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
    QString lToolTip;
    if (lElided != mFullText) {
        // A tool tip reads markup wherever it finds some; a label of plain text gets its text
        // shown as it stands there too ("<b>Ann</b>" is a name, not bold).
        lToolTip = mLabel->textFormat() == Qt::PlainText
                       ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(mFullText.toHtmlEscaped())
                       : mFullText;
    }
    mLabel->setToolTip(lToolTip);
}
