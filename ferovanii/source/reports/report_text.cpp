#include "report_text.h"

namespace ReportText {

QString fileNamePart(const QString &aName)
{
    static const QString sForbidden = QStringLiteral("/\\:*?\"<>|");
    QString lPart;
    lPart.reserve(aName.size());
    for (const QChar lChar : aName)
        lPart += lChar.unicode() < 0x20 || lChar.unicode() == 0x7F || sForbidden.contains(lChar) ? QChar(u'_') : lChar;
    while (lPart.contains(QLatin1String("..")))
        lPart.replace(QLatin1String(".."), QStringLiteral("_"));
    return lPart;
}

} // namespace ReportText
