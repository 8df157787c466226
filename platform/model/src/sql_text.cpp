/*
 * Stateless text helpers for statements: an identifier check, locale-independent case folding, NUL
 * stripping of bound strings, parameter-mark lists and code-point text, each working on its
 * argument alone.
 */
#include "sql_text.h"

namespace Veskar {

bool isPlainIdentifier(const std::string &aName)
{
    // An empty name or a leading digit fails before the loop, so "_a1" passes but "1a" does not.
    if (aName.empty() || (aName[0] >= '0' && aName[0] <= '9'))
        return false;
    for (char lChar : aName) {
        const bool lOk = (lChar >= 'a' && lChar <= 'z') || (lChar >= 'A' && lChar <= 'Z') || (lChar >= '0' && lChar <= '9')
            || lChar == '_';
        if (!lOk)
            return false;
    }
    return true;
}

QString folded(const std::string &aText)
{
    return QString::fromStdString(aText).toCaseFolded();
}

QVariant boundValue(const QVariant &aValue)
{
    if (aValue.userType() != QMetaType::QString)
        return aValue;
    const QString lText = aValue.toString();
    if (!lText.contains(QChar(0)))
        return aValue;
    // For example, "a\0b" binds as "ab"; non-string values and strings without a NUL are returned
    // as given.
    return QString(lText).remove(QChar(0));
}

QString placeholders(int aCount)
{
    QString lText;
    for (int i = 0; i < aCount; ++i)
        lText += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return lText;
}

QString codePointText(uint aCode)
{
    // Above U+FFFF, for example U+1F600, the code point takes two surrogate QChars.
    if (QChar::requiresSurrogates(aCode)) {
        const QChar lPair[] = {QChar(QChar::highSurrogate(aCode)), QChar(QChar::lowSurrogate(aCode))};
        return QString(lPair, 2);
    }
    return QString(QChar(static_cast<char16_t>(aCode)));
}

} // namespace Veskar
