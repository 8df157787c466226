#include "report_text.h"

namespace ReportText {

QString htmlTableCell(const QString &aText, bool aBold)
{
    return aBold ? QStringLiteral("<td width=\"50%\"><b>%1</b></td>").arg(aText)
                 : QStringLiteral("<td width=\"50%\">%1</td>").arg(aText);
}

QString htmlTableRow(const QString &aText)
{
    return QStringLiteral("<tr>%1</tr>").arg(aText);
}

QString htmlTable(const QString &aText)
{
    return QStringLiteral("<table>%1</table>").arg(aText);
}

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
