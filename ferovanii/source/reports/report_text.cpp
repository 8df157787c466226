/*
 * Builds the text pieces the timeline reports share: safe file name parts, aligned counts, HTML
 * summary rows and the printer's heading lines, plus the warning text and box for a start date
 * after the end date.
 */
#include "report_text.h"

#include "printing/result_printer.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace ReportText {

QString fileNamePart(const QString &aName)
{
    static const QString sForbidden = QStringLiteral("/\\:*?\"<>|");
    QString lPart;
    lPart.reserve(aName.size());
    for (const QChar lChar : aName)
        lPart += lChar.unicode() < 0x20 || lChar.unicode() == 0x7F || sForbidden.contains(lChar) ? QChar(u'_') : lChar;
    // Matches are replaced left to right without overlap, so "a...b" becomes "a_.b" and "...."
    // becomes "__".
    while (lPart.contains(QLatin1String("..")))
        lPart.replace(QLatin1String(".."), QStringLiteral("_"));
    return lPart;
}

QString countText(long aCount)
{
    // A positive field width pads on the left with spaces: 42 becomes "   42". Counts wider than
    // five digits keep all their digits.
    return QStringLiteral("%1").arg(aCount, 5);
}

QString labelValueRow(const QString &aLabel, const QString &aValue)
{
    return htmlTableRow(htmlTableCell(aLabel, false) + htmlTableCell(aValue, false));
}

QList<QwtText> headingLines(const QString &aTitle, const QString &aDateLine)
{
    // The breaks push the title table down the page; the three empty texts are the empty lines
    // that follow it.
    return QList<QwtText>{QwtText(QStringLiteral("<br><br><br>")
                                  + htmlTable(htmlTableRow(htmlTableCell(aTitle, true) + htmlTableCell(aDateLine, false)))),
                          QwtText(), QwtText(), QwtText()};
}

QString invertedRangeText()
{
    // The context is "ReportsDialog", so this text is looked up among the dialog's translations.
    return QCoreApplication::translate("ReportsDialog", "Start date cannot be after the end date.",
                                       "Warning text of the Invalid start date box, also shown on the Reports dialog");
}

void warnOfInvertedRange(QWidget *aParent)
{
    QMessageBox::warning(aParent,
                         QCoreApplication::translate("ReportsDialog", "Invalid start date",
                                                     "Title of the box shown when the start date is after the end date"),
                         invertedRangeText(), QMessageBox::Ok);
}

} // namespace ReportText
