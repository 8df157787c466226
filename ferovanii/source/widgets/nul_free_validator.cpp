#include "nul_free_validator.h"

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

QValidator::State NulFreeValidator::validate(QString &aInput, int &aPosition) const
{
    aInput = withoutNul(aInput, &aPosition);
    return Acceptable;
}

void NulFreeValidator::fixup(QString &aInput) const
{
    aInput = withoutNul(aInput);
}
