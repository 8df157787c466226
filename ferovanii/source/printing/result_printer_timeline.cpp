// The practice and the patient timeline reports: a header page with the summary (and, for a
// patient, both eyes' plots), then the tables as HTML with a fixed number of rows per page.
#include "printing/result_printer.h"

#include "printing/plot_renderer.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QPainter>
#include <QTableView>
#include <QTextDocument>
#include <QTextStream>
#include <qwt_plot.h>
#include <qwt_text.h>

#include <algorithm>

namespace {

const char *const GridStyleSheet =
    "table.gridtable {font-family: Segoe,\"Segoe UI\",arial,sans-serif;font-size:10px;color:#333333;border-style: none;"
    "border-width: 1px;border-color: #666666;border-collapse: collapse;page-break-after: always;align: center;}"
    "table.gridtable th {border-width: 1px;border-style: dotted;border-color: #666666;background-color: #ccffff;}"
    "table.gridtable td {border-width: 1px;border-style: dotted;border-color: #666666;background-color: #ffffff;"
    "text-align: center;}#clearit { clear: left; }p.page { page-break-after: always; }";

// The grid's style sheet, with headings a little smaller than the cells: the practice
// timeline's fourteen headings, each kept on the lines the table on screen gives it, then fit
// across the page in the desktop's fonts, which are wider than Windows' Segoe UI. Room at the
// sides keeps the texts off the dotted borders without making the rows taller.
QString gridStyleSheet()
{
    return QString::fromLatin1(GridStyleSheet)
           + QStringLiteral("table.gridtable th {font-size: 8px; padding-left: 2px; padding-right: 2px;}"
                            "table.gridtable td {padding-left: 2px; padding-right: 2px;}");
}

// Rows of a table on the practice report's first page (below the header) and on every later
// page, and on the patient report's table pages.
constexpr int FirstPageRows = 14;
constexpr int PageRows = 33;

// The tables are laid out in points and drawn on the printer's units.
constexpr double TableScaleX = 15.7;
constexpr double TableScaleY = 15.0;

QString headerRow(const QTableView *aView)
{
    QString lRow = QStringLiteral("<tr>");
    const QAbstractItemModel *lModel = aView->model();
    for (int lColumn = 0; lColumn < lModel->columnCount(); ++lColumn)
        if (!aView->isColumnHidden(lColumn))
            // A heading keeps the lines of the table on screen ("Test-\nzeit" run together would
            // read "Test- zeit") and never breaks inside them, least of all inside a word: its
            // column is at least as wide as its longest line.
            lRow += QStringLiteral("<th style=\"white-space: nowrap\">%1</th>")
                        .arg(lModel->headerData(lColumn, Qt::Horizontal, Qt::DisplayRole)
                                 .toString()
                                 .toHtmlEscaped()
                                 .replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    return lRow + QStringLiteral("</tr>\n");
}

QString dataRow(const QTableView *aView, int aRow)
{
    QString lRow = QStringLiteral("<tr>");
    const QAbstractItemModel *lModel = aView->model();
    for (int lColumn = 0; lColumn < lModel->columnCount(); ++lColumn) {
        if (aView->isColumnHidden(lColumn))
            continue;
        const QString lText = lModel->data(lModel->index(aRow, lColumn), Qt::DisplayRole).toString().simplified();
        // An empty cell keeps the grid's borders.
        lRow += QStringLiteral("<td align=\"center\">%1</td>").arg(lText.isEmpty() ? QStringLiteral("&nbsp;") : lText.toHtmlEscaped());
    }
    return lRow + QStringLiteral("</tr>\n");
}

// The table pages' text outside the tables (the space above the first page's table, the end
// line): the desktop's 9-point dialog font of a 96-dpi screen, for which the rows per page were
// laid out, whatever font and screen the program runs with.
QFont tableDocumentFont()
{
    QFont lFont(ResultPrinter::textFontFamily());
    lFont.setPixelSize(12);
    return lFont;
}

// Whether the page's document draws everything on the printed page: the tables within the
// document's own page (a row it would break over its page boundary is moved down and shown
// split), and the end line, which the tables' style sheet puts after a page break, above the
// printed page's bottom edge (aPageBottom, in document units).
bool fitsOnPage(QTextDocument &aDocument, double aPageBottom, const QString &aEndLine)
{
    QAbstractTextDocumentLayout *lLayout = aDocument.documentLayout();
    for (QTextBlock lBlock = aDocument.begin(); lBlock.isValid(); lBlock = lBlock.next()) {
        const QString lText = lBlock.text().trimmed();
        if (lText.isEmpty())
            continue;
        const double lLimit = lText == aEndLine ? aPageBottom : aDocument.pageSize().height();
        if (lLayout->blockBoundingRect(lBlock).bottom() > lLimit)
            return false;
    }
    return true;
}

// How many data rows (after the header row) of the document's table end within its page.
int rowsWithinPage(QTextDocument &aDocument)
{
    QAbstractTextDocumentLayout *lLayout = aDocument.documentLayout();
    int lRows = 0;
    for (QTextBlock lBlock = aDocument.begin(); lBlock.isValid(); lBlock = lBlock.next()) {
        const QTextCursor lCursor(lBlock);
        const QTextTable *lTable = lCursor.currentTable();
        if (lTable == nullptr)
            continue;
        const int lRow = lTable->cellAt(lCursor).row();
        if (lRow > 0 && lLayout->blockBoundingRect(lBlock).bottom() > aDocument.pageSize().height())
            return lRow - 1;
        lRows = std::max(lRows, lRow);
    }
    return lRows;
}

int rowCount(const QTableView *aView)
{
    return aView && aView->model() ? aView->model()->rowCount() : 0;
}

} // namespace

bool ResultPrinter::printPracticeTimelineReport(const QString &aProposedFileName, const QList<QwtText> &aSummary,
                                                QTableView *aTable)
{
    return runReport(aProposedFileName, QPrinter::Landscape,
                     [&](QPainter &aPainter) { return drawPracticeTimeline(aPainter, aSummary, aTable); });
}

bool ResultPrinter::printPatientTimelineReport(const QString &aProposedFileName, const QList<QwtText> &aSummary,
                                               QTableView *aRightTable, QTableView *aLeftTable, QwtPlot *aRightPlot,
                                               QwtPlot *aLeftPlot)
{
    return runReport(aProposedFileName, QPrinter::Landscape, [&](QPainter &aPainter) {
        return drawPatientTimeline(aPainter, aSummary, aRightTable, aLeftTable, aRightPlot, aLeftPlot);
    });
}

ResultPrinter::Failure ResultPrinter::drawPracticeTimeline(QPainter &aPainter, const QList<QwtText> &aSummary,
                                                           QTableView *aTable)
{
    const int lWidth = mPrinter->width();
    drawTextLines(aSummary, &aPainter, 600);
    drawRule(2100, &aPainter, 1);
    drawRule(4450, &aPainter, 1);
    if (!drawHeaderLogos(&aPainter, lWidth))
        return missingLogoFailure(mMissingLogo);
    const int lRows = rowCount(aTable);
    if (lRows == 0)
        return {};

    aPainter.scale(TableScaleX, TableScaleY);
    QTextDocument lDocument;
    lDocument.setDefaultFont(tableDocumentFont());
    lDocument.setDefaultStyleSheet(gridStyleSheet());
    lDocument.setPageSize(paperSizeInPoints());
    const double lPageBottom = mPrinter->height() / TableScaleY;

    // The page's HTML with aCount rows from aStart; the first page's table starts below the
    // header, later pages' HTML starts directly with the table.
    auto lPageHtml = [&](bool aFirstPage, int aStart, int aCount) {
        QString lHtml;
        QTextStream lStream(&lHtml);
        if (aFirstPage)
            lStream << "<html>\n"
                    << "<body>\n"
                    << QString(QStringLiteral("<br>")).repeated(19) << "\n"
                    << "<br><br><br>\n";
        // The table centres itself: wrapped in a lone cell, as a nested table, its columns
        // would come out narrower than their texts and break dates and numbers over two lines.
        lStream << "<table class=\"gridtable\" align=\"center\">\n"
                << headerRow(aTable);
        for (int lRow = aStart; lRow < aStart + aCount; ++lRow)
            lStream << dataRow(aTable, lRow);
        lStream << "</table>\n";
        if (aStart + aCount == lRows)
            lStream << "<center><b>" << endOfReportText.toHtmlEscaped() << "</b></center>\n"
                    << "</body>\n"
                    << "</html>\n";
        lStream.flush();
        return lHtml;
    };

    int lStart = 0;
    bool lFirstPage = true;
    for (;;) {
        // Up to 14 rows below the header, 33 on later pages; fewer when wrapped cells or a
        // taller font would push rows or the end line off the page.
        int lCount = std::min(lRows - lStart, lFirstPage ? FirstPageRows : PageRows);
        lDocument.setHtml(lPageHtml(lFirstPage, lStart, lCount));
        while (lCount > (lFirstPage ? 0 : 1) && !fitsOnPage(lDocument, lPageBottom, endOfReportText.trimmed())) {
            // Straight to the rows that ended on the page, then one less while the end line
            // does not fit either.
            lCount = std::max(lFirstPage ? 0 : 1, std::min(lCount - 1, rowsWithinPage(lDocument)));
            lDocument.setHtml(lPageHtml(lFirstPage, lStart, lCount));
        }
        if (lCount > 0 || lStart + lCount == lRows)
            lDocument.drawContents(&aPainter);
        lDocument.clear();
        lStart += lCount;
        if (lStart == lRows)
            break;
        mPrinter->newPage();
        lFirstPage = false;
    }
    return {};
}

ResultPrinter::Failure ResultPrinter::drawPatientTimeline(QPainter &aPainter, const QList<QwtText> &aSummary,
                                                          QTableView *aRightTable, QTableView *aLeftTable,
                                                          QwtPlot *aRightPlot, QwtPlot *aLeftPlot)
{
    const int lWidth = mPrinter->width();
    const int lHeight = mPrinter->height();
    const int lY = drawTextLines(aSummary, &aPainter, 600);
    drawRule(2100, &aPainter, 1);
    drawRule(3650, &aPainter, 1);
    if (!drawHeaderLogos(&aPainter, lWidth))
        return missingLogoFailure(mMissingLogo);

    PlotRenderer lRenderer;
    lRenderer.setDiscardFlag(QwtPlotRenderer::DiscardBackground, true);
    lRenderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales, true);
    const int lPlotWidth = int(lWidth * 0.49);
    const int lPlotHeight = int(lHeight * 0.55);
    const int lPlotY = lY + 2000;
    if (aRightPlot)
        lRenderer.render(aRightPlot, &aPainter, QRectF(LeftMargin, lPlotY, lPlotWidth, lPlotHeight));
    if (aLeftPlot)
        lRenderer.render(aLeftPlot, &aPainter, QRectF(lPlotWidth + LeftMargin, lPlotY, lPlotWidth, lPlotHeight));
    if (aRightPlot)
        lRenderer.renderScaledLegend(aRightPlot, QRect(0, 900, 800, 800), &aPainter);
    if (aLeftPlot)
        lRenderer.renderScaledLegend(aLeftPlot, QRect(0, 900, 800, 800), &aPainter);

    const int lRightRows = rowCount(aRightTable);
    const int lLeftRows = rowCount(aLeftTable);
    if (lRightRows == 0 && lLeftRows == 0)
        return {};

    aPainter.scale(TableScaleX, TableScaleY);
    mPrinter->newPage();
    QTextDocument lDocument;
    lDocument.setDefaultFont(tableDocumentFont());
    lDocument.setDefaultStyleSheet(gridStyleSheet());
    lDocument.setPageSize(paperSizeInPoints());
    const double lPageBottom = mPrinter->height() / TableScaleY;

    // One side of a table page: caption, header row and that eye's rows.
    auto lSide = [](QTextStream &aStream, QTableView *aView, const QString &aCaption, int aStart, int aCount) {
        aStream << "<td width=\"50%\" align=\"center\">\n"
                << "<table class=\"gridtable\">\n"
                << "<caption><center><b>" << aCaption.toHtmlEscaped() << "</b></center></caption>\n";
        if (aView && aView->model()) {
            aStream << headerRow(aView);
            for (int lRow = aStart; lRow < aStart + aCount; ++lRow)
                aStream << dataRow(aView, lRow);
        }
        aStream << "</table>\n"
                << "</td>\n";
    };
    auto lPageHtml = [&](bool aFirstPage, int aRightStart, int aRightCount, int aLeftStart, int aLeftCount) {
        QString lHtml;
        QTextStream lStream(&lHtml);
        if (aFirstPage)
            lStream << "<html>\n"
                    << "<body>\n";
        lStream << "<table align=\"center\">\n"
                << "<tr>\n";
        //: Header for Right Eye results on Patient Timeline Report
        lSide(lStream, aRightTable, tr("Right Eye Test Results"), aRightStart, aRightCount);
        //: Header for Left Eye results on Patient Timeline Report
        lSide(lStream, aLeftTable, tr("Left Eye Test Results"), aLeftStart, aLeftCount);
        lStream << "</tr>";
        if (aRightStart + aRightCount == lRightRows && aLeftStart + aLeftCount == lLeftRows)
            lStream << "</table>\n"
                    << "<table align=\"center\">\n"
                    << "<tr>\n"
                    << "<td width=\"100%\" align=\"center\">\n"
                    << "<b>" << endOfReportText.toHtmlEscaped() << "</b>\n"
                    << "</td>\n"
                    << "</tr>\n"
                    << "</table>\n"
                    << "</body>\n"
                    << "</html>\n";
        lStream.flush();
        return lHtml;
    };

    int lRightStart = 0;
    int lLeftStart = 0;
    bool lFirstPage = true;
    for (;;) {
        // Up to 33 rows of each eye; fewer of the longer side while the page would overflow.
        int lRightCount = std::min(lRightRows - lRightStart, PageRows);
        int lLeftCount = std::min(lLeftRows - lLeftStart, PageRows);
        lDocument.setHtml(lPageHtml(lFirstPage, lRightStart, lRightCount, lLeftStart, lLeftCount));
        while (lRightCount + lLeftCount > 1 && !fitsOnPage(lDocument, lPageBottom, endOfReportText.trimmed())) {
            if (lRightCount >= lLeftCount)
                --lRightCount;
            else
                --lLeftCount;
            lDocument.setHtml(lPageHtml(lFirstPage, lRightStart, lRightCount, lLeftStart, lLeftCount));
        }
        lDocument.drawContents(&aPainter);
        lDocument.clear();
        lRightStart += lRightCount;
        lLeftStart += lLeftCount;
        if (lRightStart == lRightRows && lLeftStart == lLeftRows)
            break;
        mPrinter->newPage();
        lFirstPage = false;
    }
    return {};
}
