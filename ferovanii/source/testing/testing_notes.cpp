/*
 * TestingNotes is a notes box built on QTextEdit that wraps words at a fixed column width, always
 * shows a horizontal scroll bar, never shows a vertical one, and lets Tab move focus.
 * keyPressEvent passes editing, movement and Undo keys straight through. Keys that addsText judges
 * to add text are ignored once the document is over MaximumCharacters, and Return or Enter is
 * ignored once it is over MaximumLines. insertFromMimeData strips NUL characters from inserted
 * text and then calls NulFreeValidator::tellLeftOut.
 */
#include "testing_notes.h"

#include "widgets/nul_free_validator.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

TestingNotes::TestingNotes(QWidget *parent)
    : QTextEdit(parent)
{
    setWordWrapMode(QTextOption::WordWrap);
    setLineWrapMode(QTextEdit::FixedColumnWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TestingNotes::sizeHint() const
{
    const QFontMetrics lMetrics(font());
    // The hint is one 'x' wide and one line tall, so the Expanding size policy, not the hint,
    // gives the box its size.
    return QSize(lMetrics.horizontalAdvance(QLatin1Char('x')), lMetrics.height());
}

bool TestingNotes::addsText(QKeyEvent *aEvent)
{
    // Paste, Redo and Return/Enter always count as adding text. Otherwise only a printable first
    // character does, and not when Meta is held or Ctrl is held without Alt. For example,
    // Ctrl+Alt+E counts, but Ctrl+A does not.
    if (aEvent->matches(QKeySequence::Paste) || aEvent->matches(QKeySequence::Redo))
        return true;
    if (aEvent->key() == Qt::Key_Return || aEvent->key() == Qt::Key_Enter)
        return true;
    const QString lText = aEvent->text();
    if (lText.isEmpty() || !lText.at(0).isPrint())
        return false;
    // Ctrl or Meta make a shortcut, except Ctrl+Alt, which is AltGr typing a character on
    // Windows keyboards.
    const Qt::KeyboardModifiers lModifiers = aEvent->modifiers();
    if (lModifiers & Qt::MetaModifier)
        return false;
    if ((lModifiers & Qt::ControlModifier) && !(lModifiers & Qt::AltModifier))
        return false;
    return true;
}

void TestingNotes::keyPressEvent(QKeyEvent *event)
{
    // These keys only delete or move, so they pass even when the box is full.
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Back:
    case Qt::Key_Forward:
        QTextEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Undo may add text back, but it only ever returns to what the box held before: an
    // over-long paste must be undoable.
    if (event->matches(QKeySequence::Undo)) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const bool lAddsText = addsText(event);
    // The count is taken before the key acts, so one paste is judged only by the box's current
    // length and can carry the text past the limit.
    if (lAddsText && document()->characterCount() > MaximumCharacters) {
        event->ignore();
        return;
    }
    // Checked even when the character count is under its limit.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && document()->lineCount() > MaximumLines) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TestingNotes::insertFromMimeData(const QMimeData *source)
{
    // Text holding no NUL, or no text at all, is inserted unchanged. Only text holding a NUL is
    // rebuilt, as plain text only.
    if (source == nullptr || !source->hasText() || !source->text().contains(QChar(0))) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData lPlain;
    lPlain.setText(NulFreeValidator::withoutNul(source->text()));
    QTextEdit::insertFromMimeData(&lPlain);
    NulFreeValidator::tellLeftOut();
}
