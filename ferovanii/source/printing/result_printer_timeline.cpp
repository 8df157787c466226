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
#include <QSet>
#include <QTableView>
#include <QTextDocument>
#include <QTextStream>
#include <qwt_abstract_legend.h>
#include <qwt_plot.h>
#include <qwt_text.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The report tables' style: cells without borders, laid out as the grid's collapsed borders
// left them (a unit of border in each row and column, given as padding); the grid's lines are
// drawn by drawTableGrids. Qt's own drawing of collapsed table borders looks up every cell's
// neighbours and formats again for each edge, and took most of a long report's time.
// Headings are a little smaller than the cells: the practice timeline's fourteen headings, each
// kept on the lines the table on screen gives it, then fit across the page in the desktop's
// fonts, which are wider than Windows' Segoe UI.
const char *const GridStyleSheet =
    "table.gridtable {font-family: Segoe,\"Segoe UI\",arial,sans-serif;font-size:10px;color:#333333;border-style: none;"
    "border-width: 0px;page-break-after: always;align: center;}"
    "table.gridtable th {border-style: none;background-color: #ccffff;font-size: 8px;"
    "padding-top: 1px;padding-bottom: 0px;padding-left: 3px;padding-right: 2px;}"
    "table.gridtable td {border-style: none;background-color: #ffffff;text-align: center;"
    "padding-top: 1px;padding-bottom: 0px;padding-left: 3px;padding-right: 2px;}"
    "#clearit { clear: left; }p.page { page-break-after: always; }";

// The cells' padding of the style sheet, where the grid's lines run round it.
constexpr double CellPaddingTop = 1;
constexpr double CellPaddingBottom = 0;
constexpr double CellPaddingLeft = 3;
constexpr double CellPaddingRight = 2;

// How the report tables are written: without spacing between the cells, which also tells
// drawTableGrids which tables of a page are report tables.
const char *const GridTableStart = "<table class=\"gridtable\" cellspacing=\"0\"";

// The grid's lines: the header row boxed in solid lines, every other edge dotted, in grey.
const QColor GridColour(0x66, 0x66, 0x66);

void drawTableGrid(const QTextDocument &aDocument, const QTextTable &aTable, QPainter &aPainter)
{
    const int lRows = aTable.rows();
    const int lColumns = aTable.columns();
    if (lRows == 0 || lColumns == 0)
        return;
    QAbstractTextDocumentLayout *lLayout = aDocument.documentLayout();
    std::vector<double> lTop(size_t(lRows), std::numeric_limits<double>::max());
    std::vector<double> lLeft(size_t(lColumns), std::numeric_limits<double>::max());
    double lRight = std::numeric_limits<double>::lowest();
    double lBottom = std::numeric_limits<double>::lowest();
    for (int lRow = 0; lRow < lRows; ++lRow) {
        for (int lColumn = 0; lColumn < lColumns; ++lColumn) {
            const QTextTableCell lCell = aTable.cellAt(lRow, lColumn);
            const QRectF lFirst = lLayout->blockBoundingRect(aDocument.findBlock(lCell.firstPosition()));
            lTop[size_t(lRow)] = std::min(lTop[size_t(lRow)], lFirst.top() - CellPaddingTop);
            lLeft[size_t(lColumn)] = std::min(lLeft[size_t(lColumn)], lFirst.left() - CellPaddingLeft);
            if (lColumn == lColumns - 1)
                lRight = std::max(lRight, lFirst.right() + CellPaddingRight);
            if (lRow == lRows - 1)
                lBottom = std::max(lBottom,
                                   lLayout->blockBoundingRect(aDocument.findBlock(lCell.lastPosition())).bottom() + CellPaddingBottom);
        }
    }
    const double lHeaderBottom = lRows > 1 ? lTop[1] : lBottom;
    QVector<QLineF> lSolid{QLineF(lLeft.front(), lTop.front(), lRight, lTop.front())};
    QVector<QLineF> lDotted;
    for (double lX : lLeft) {
        lSolid << QLineF(lX, lTop.front(), lX, lHeaderBottom);
        if (lRows > 1)
            lDotted << QLineF(lX, lHeaderBottom, lX, lBottom);
    }
    lSolid << QLineF(lRight, lTop.front(), lRight, lHeaderBottom);
    if (lRows > 1)
        lDotted << QLineF(lRight, lHeaderBottom, lRight, lBottom);
    for (int lRow = 1; lRow < lRows; ++lRow)
        lDotted << QLineF(lLeft.front(), lTop[size_t(lRow)], lRight, lTop[size_t(lRow)]);
    lDotted << QLineF(lLeft.front(), lBottom, lRight, lBottom);
    aPainter.save();
    aPainter.setBrush(Qt::NoBrush);
    aPainter.setPen(QPen(GridColour, 1, Qt::SolidLine, Qt::FlatCap));
    aPainter.drawLines(lSolid);
    aPainter.setPen(QPen(GridColour, 1, Qt::DotLine, Qt::FlatCap));
    aPainter.drawLines(lDotted);
    aPainter.restore();
}

// The grids of every report table of a page's document, drawn over the cells.
void drawTableGrids(const QTextDocument &aDocument, QPainter &aPainter)
{
    QSet<const QTextTable *> lDrawn;
    for (QTextBlock lBlock = aDocument.begin(); lBlock.isValid(); lBlock = lBlock.next()) {
        const QTextTable *lTable = QTextCursor(lBlock).currentTable();
        if (lTable == nullptr || lTable->format().cellSpacing() != 0 || lDrawn.contains(lTable))
            continue;
        lDrawn.insert(lTable);
        drawTableGrid(aDocument, *lTable, aPainter);
    }
}

// The summary's rules: below the heading (the summary's first four lines), and below the
// summary, on the practice and on the patient report; each moves down with a summary that
// takes more room, and what follows it with it.
constexpr int SummaryHeadingLines = 4;
constexpr int HeadingRule = 2100;
constexpr int PracticeSummaryRule = 4450;
constexpr int PatientSummaryRule = 3650;
// The patient report's plots start this far below the summary's lines.
constexpr int PlotsBelowSummary = 2000;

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

// For each report table of the document, in order: how many of its data rows (after the
// header row) end within the document's page.
QVector<int> rowsWithinPage(QTextDocument &aDocument)
{
    QAbstractTextDocumentLayout *lLayout = aDocument.documentLayout();
    QVector<const QTextTable *> lTables;
    QVector<int> lRows;
    for (QTextBlock lBlock = aDocument.begin(); lBlock.isValid(); lBlock = lBlock.next()) {
        const QTextCursor lCursor(lBlock);
        const QTextTable *lTable = lCursor.currentTable();
        if (lTable == nullptr || lTable->format().cellSpacing() != 0)
            continue;
        int lIndex = lTables.indexOf(lTable);
        if (lIndex < 0) {
            lTables << lTable;
            lRows << lTable->rows() - 1;
            lIndex = lTables.size() - 1;
        }
        const int lRow = lTable->cellAt(lCursor).row();
        if (lRow > 0 && lLayout->blockBoundingRect(lBlock).bottom() > aDocument.pageSize().height())
            lRows[lIndex] = std::min(lRows.at(lIndex), lRow - 1);
    }
    return lRows;
}

int rowCount(const QTableView *aView)
{
    return aView && aView->model() ? aView->model()->rowCount() : 0;
}

// The height, in the painter's units, that a plot's legend takes when the plot is printed
// aWidth wide: the renderer lays the plot out at screen resolution, where the legend is as
// tall as it needs to be for that width, and scales the result up to the printer's.
int printedLegendHeight(const QwtPlot *aPlot, const QPainter &aPainter, int aWidth)
{
    if (!aPlot || !aPlot->legend() || aPlot->legend()->isEmpty())
        return 0;
    const double lScaleX = double(aPainter.device()->logicalDpiX()) / aPlot->logicalDpiX();
    const double lScaleY = double(aPainter.device()->logicalDpiY()) / aPlot->logicalDpiY();
    const int lLayoutWidth = std::min(aPlot->legend()->sizeHint().width(), int(aWidth / lScaleX));
    int lHeight = aPlot->legend()->heightForWidth(lLayoutWidth);
    if (lHeight <= 0)
        lHeight = aPlot->legend()->sizeHint().height();
    return int(lHeight * lScaleY);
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
    const TextBlock lSummary = layOutSummary(aSummary, HeadingRule, SummaryHeadingLines, PracticeSummaryRule);
    drawTextBlock(aSummary, lSummary, &aPainter);
    if (!drawHeaderLogos(&aPainter, lWidth))
        return missingLogoFailure(mMissingLogo);
    const int lRows = rowCount(aTable);
    if (lRows == 0)
        return {};
    // The first page's table keeps its distance from the summary's rule.
    const double lTableDown = (lSummary.rules.last() - PracticeSummaryRule) / TableScaleY;

    aPainter.scale(TableScaleX, TableScaleY);
    QTextDocument lDocument;
    lDocument.setDefaultFont(tableDocumentFont());
    lDocument.setDefaultStyleSheet(QString::fromLatin1(GridStyleSheet));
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
        lStream << GridTableStart << " align=\"center\"";
        if (aFirstPage)
            lStream << " style=\"margin-top: " << QString::number(lTableDown, 'f', 1) << "px\"";
        lStream << ">\n"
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
            lCount = std::max(lFirstPage ? 0 : 1, std::min(lCount - 1, rowsWithinPage(lDocument).value(0)));
            lDocument.setHtml(lPageHtml(lFirstPage, lStart, lCount));
        }
        if (lCount > 0 || lStart + lCount == lRows) {
            lDocument.drawContents(&aPainter);
            drawTableGrids(lDocument, aPainter);
        }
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
    const TextBlock lSummary = layOutSummary(aSummary, HeadingRule, SummaryHeadingLines, PatientSummaryRule);
    drawTextBlock(aSummary, lSummary, &aPainter);
    if (!drawHeaderLogos(&aPainter, lWidth))
        return missingLogoFailure(mMissingLogo);

    PlotRenderer lRenderer;
    lRenderer.setDiscardFlag(QwtPlotRenderer::DiscardBackground, true);
    lRenderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales, true);
    // The plots keep their distance from the summary's rule and their bottom edge: a summary
    // that pushed its rule down takes the room from their height.
    const int lPush = lSummary.rules.last() - PatientSummaryRule;
    const int lPlotWidth = int(lWidth * 0.49);
    const int lFullPlotHeight = int(lHeight * 0.55);
    const int lPlotHeight = std::max(lFullPlotHeight / 3, lFullPlotHeight - lPush);
    const int lPlotY = SummaryTop + int(aSummary.size()) * textLineHeight() + PlotsBelowSummary + lPush;
    // The legend below a plot takes its height from the plot's own: a legend that wraps (a
    // German one with the "> 0.9" entry) would leave its plot shorter than the other eye's,
    // their axes at different heights. The plot with the shorter legend gives up the
    // difference at its bottom, so that both plots' canvases and axes line up.
    const int lRightLegend = printedLegendHeight(aRightPlot, aPainter, lPlotWidth);
    const int lLeftLegend = printedLegendHeight(aLeftPlot, aPainter, lPlotWidth);
    const int lTallerLegend = std::max(lRightLegend, lLeftLegend);
    if (aRightPlot)
        lRenderer.render(aRightPlot, &aPainter,
                         QRectF(LeftMargin, lPlotY, lPlotWidth, lPlotHeight - (lTallerLegend - lRightLegend)));
    if (aLeftPlot)
        lRenderer.render(aLeftPlot, &aPainter,
                         QRectF(lPlotWidth + LeftMargin, lPlotY, lPlotWidth, lPlotHeight - (lTallerLegend - lLeftLegend)));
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
    lDocument.setDefaultStyleSheet(QString::fromLatin1(GridStyleSheet));
    lDocument.setPageSize(paperSizeInPoints());
    const double lPageBottom = mPrinter->height() / TableScaleY;

    // One side of a table page: caption, header row and that eye's rows. A side without rows
    // on the page (its eye's rows are done, or it has none) stays empty, so that no caption
    // heads an empty table and the other eye's table keeps its side.
    auto lSide = [](QTextStream &aStream, QTableView *aView, const QString &aCaption, int aStart, int aCount) {
        if (aCount <= 0) {
            aStream << "<td width=\"50%\" align=\"center\">&nbsp;</td>\n";
            return;
        }
        aStream << "<td width=\"50%\" align=\"center\">\n"
                << GridTableStart << ">\n"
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
        // Up to 33 rows of each eye. A side whose rows run over the page keeps those that end
        // on it; the other side keeps all of its own. When only the end line is left over, the
        // longer side gives up a row, so that the end line follows on the next page.
        int lRightCount = std::min(lRightRows - lRightStart, PageRows);
        int lLeftCount = std::min(lLeftRows - lLeftStart, PageRows);
        lDocument.setHtml(lPageHtml(lFirstPage, lRightStart, lRightCount, lLeftStart, lLeftCount));
        while (lRightCount + lLeftCount > 1 && !fitsOnPage(lDocument, lPageBottom, endOfReportText.trimmed())) {
            // The page's report tables: the right eye's, when it has rows here, then the left's.
            const QVector<int> lFitting = rowsWithinPage(lDocument);
            const int lLeftTable = lRightCount > 0 ? 1 : 0;
            const int lRightFitting = lRightCount > 0 ? std::min(lRightCount, lFitting.value(0, lRightCount)) : 0;
            const int lLeftFitting = lLeftCount > 0 ? std::min(lLeftCount, lFitting.value(lLeftTable, lLeftCount)) : 0;
            if (lRightFitting < lRightCount || lLeftFitting < lLeftCount) {
                lRightCount = lRightFitting;
                lLeftCount = lLeftFitting;
                // Every page takes at least one row.
                if (lRightCount + lLeftCount == 0)
                    (lRightRows > lRightStart ? lRightCount : lLeftCount) = 1;
            } else if (lRightCount >= lLeftCount) {
                --lRightCount;
            } else {
                --lLeftCount;
            }
            lDocument.setHtml(lPageHtml(lFirstPage, lRightStart, lRightCount, lLeftStart, lLeftCount));
        }
        lDocument.drawContents(&aPainter);
        drawTableGrids(lDocument, aPainter);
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
