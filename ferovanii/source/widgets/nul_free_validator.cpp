/*
 * Strips NUL characters from a field's text. validate cleans the text, keeps the cursor in step
 * and shows a tool tip; fixup only cleans. Both paths accept every text, so the field never
 * refuses input.
 */
#include "nul_free_validator.h"

#include <QApplication>
#include <QCursor>
#include <QToolTip>
#include <QWidget>

NulFreeValidator::NulFreeValidator(QObject *parent)
    : QValidator(parent)
{
}

QString NulFreeValidator::withoutNul(const QString &aText, int *aPosition)
{
    if (!aText.contains(QChar(0)))
        return aText;
    QString lText;
    lText.reserve(aText.size());
    // A NUL before the cursor moves it one place left. For example, "a", NUL, "b" with the cursor
    // at 3 becomes "ab" with the cursor at 2, because the NUL at index 1 is below 3.
    int lPosition = aPosition ? *aPosition : 0;
    for (int lIndex = 0; lIndex < aText.size(); ++lIndex) {
        if (aText.at(lIndex) != QChar(0))
            lText.append(aText.at(lIndex));
        else if (aPosition && lIndex < *aPosition)
            --lPosition;
    }
    if (aPosition)
        *aPosition = lPosition;
    return lText;
}

void NulFreeValidator::tellLeftOut()
{
    QWidget *lField = QApplication::focusWidget();
    const QPoint lAt = lField ? lField->mapToGlobal(QPoint(0, lField->height())) : QCursor::pos();
    //: Shown at a text field when a pasted text held a NUL character, which is left out
    QToolTip::showText(lAt, tr("A character that cannot be stored (NUL) was left out."), lField);
}

QValidator::State NulFreeValidator::validate(QString &aInput, int &aPosition) const
{
    // This is the common case: nothing is copied and no tool tip is shown.
    if (!aInput.contains(QChar(0)))
        return Acceptable;
    aInput = withoutNul(aInput, &aPosition);
    tellLeftOut();
    return Acceptable;
}

void NulFreeValidator::fixup(QString &aInput) const
{
    aInput = withoutNul(aInput);
}
