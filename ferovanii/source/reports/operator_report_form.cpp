/*
 * Shows the practice timeline for one operator, or for all of them, over a date range, and saves
 * it as a printed report. The date and operator setters store their value and call reloadReport,
 * which waits while the form is deferred, refuses an inverted range, waits for both dates and then
 * calls refresh. refresh reads the results once through reportHtml, which leaves the title, the
 * counts and lastReadSucceeded behind for summaryHtml, and then fills the table from those
 * results. printReport reads again through refresh and passes summaryLines and the table view to
 * the ResultPrinter, so the saved report and the screen show the same read.
 */
#include "operator_report_form.h"
#include "ui_operatorreportform.h"

#include "display/display_helpers.h"
#include "report_model.h"
#include "report_table.h"
#include "report_text.h"
#include "timeline_table_model.h"
#include "user_report_model.h"

#include "printing/result_printer.h"

#include "logging/logging.h"
#include "model/model.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QScopeGuard>

#include <map>
#include <set>

namespace {

// The table's columns as fillTable writes them: number, date, time and patient ID, then five per
// eye (three MP values and two confidence words), 4 + 2 × 5 = 14; setTableHeaders gives exactly
// this many headings.
constexpr int gColumns = 14;
// The date column is handed to ReportTable::setModel, and setTableHeaders sizes it to its contents
// while the other columns stretch.
constexpr int gDateColumn = 1;

} // namespace

using ReportText::countText;
using ReportText::labelValueRow;

OperatorReportForm::OperatorReportForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::OperatorReportForm)
    , printer(new ResultPrinter)
{
    ui->setupUi(this);
    // No sort until the user asks for one; a later table keeps the order chosen.
    ui->operatorTableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // The report starts with the operator model's first row until setOperatorIndex chooses
    // another.
    operatorRow = 0;
    // fillTable sets this width again after each new model, because setTableHeaders measures every
    // column afresh.
    ui->operatorTableView->setColumnWidth(2, 140);
    // Labels exist before any report is read, so summaryHtml has text to show for a first inverted
    // range.
    setLabelTexts();
}

OperatorReportForm::~OperatorReportForm()
{
    delete ui;
}

QTableView *OperatorReportForm::tableView() const
{
    return ui->operatorTableView;
}

void OperatorReportForm::setOperatorModel(UserReportModel *aModel)
{
    operatorModel = aModel;
}

// False only when both dates are valid and the start lies after the end; a missing date counts as
// a valid range. This lets reloadReport tell an inverted range from an incomplete one.
bool OperatorReportForm::hasValidRange() const
{
    return !(startDate.isValid() && endDate.isValid() && startDate > endDate);
}

void OperatorReportForm::setStartDate(const QDate &aDate)
{
    startDate = aDate;
    reloadReport();
}

void OperatorReportForm::setEndDate(const QDate &aDate)
{
    endDate = aDate;
    reloadReport();
}

// Setting both dates in one call reads once. Two separate setters could pass through an inverted
// range on the way, for example a start moved past the old end, which would empty the table first.
void OperatorReportForm::setDates(const QDate &aStart, const QDate &aEnd)
{
    startDate = aStart;
    endDate = aEnd;
    reloadReport();
}

void OperatorReportForm::setOperatorIndex(int aRow)
{
    operatorRow = aRow;
    reloadReport();
}

// While deferred, every reload only marks the report stale; clearing the flag reloads once if any
// request came in meanwhile.
void OperatorReportForm::setDeferred(bool aDeferred)
{
    deferred = aDeferred;
    if (!deferred && stale)
        reloadReport();
}

void OperatorReportForm::reloadReport()
{
    if (deferred) {
        stale = true;
        return;
    }
    stale = false;
    if (!hasValidRange()) {
        // Nothing of the earlier range may stay; the refusal itself was said where the date was
        // chosen, not again for each operator or tab.
        showNothing();
        // Set after showNothing, so summaryHtml shows the inverted-range text in place of the
        // emptied counts.
        rangeInverted = true;
        return;
    }
    rangeInverted = false;
    // Until the dialog has passed both dates on there is no range to report (open ends would
    // read every result ever stored).
    if (!startDate.isValid() || !endDate.isValid())
        return;
    // The stored row, so that combo box, summary, table and saved report name one operator.
    refresh(startDate, endDate, operatorRow);
}

// Also called from reportHtml and on a language change, so the labels always follow the current
// translation.
void OperatorReportForm::setLabelTexts()
{
    dateLabel = tr("Date Generated: ", "Label on the Practice Timeline summary, before the date and time it was made");
    reLabel = tr("Number of RE Tests: ", "Label on the Practice Timeline summary");
    leLabel = tr("Number of LE Tests: ", "Label on the Practice Timeline summary");
    totalLabel = tr("Total Number of Tests: ", "Label on the Practice Timeline summary");
    combinedLabel = tr("Number of Combined RE + LE Tests: ", "Label on the Practice Timeline summary");
    patientsLabel = tr("Number of Patients: ", "Label on the saved Practice Timeline report");
    recordsLabel = tr("Number of Records: ", "Label on the saved Practice Timeline report");
    practiceLabel = tr("Practice Name: ", "Label on the saved Practice Timeline report");
    operatorLabel = tr("Operator Name: ", "Label on the saved Practice Timeline report");
}

// Empties the count strings that summaryHtml shows.
void OperatorReportForm::clearCounts()
{
    total.clear();
    reCount.clear();
    leCount.clear();
    combinedCount.clear();
}

// An empty result list gives the view a model without rows, so no row of an earlier report stays
// visible.
void OperatorReportForm::showNothing()
{
    clearCounts();
    summaryLines.clear();
    fillTable(std::vector<Veskar::Result>());
}

// Returns the heading lines (title and time generated) followed by one HTML block with the
// practice, operator and count tables, and fills aResults. As side effects it sets title,
// generated, the counts and lastReadSucceeded. Without an operator model it returns no lines and
// reads nothing.
QList<QwtText> OperatorReportForm::reportHtml(const QDate &aStart, const QDate &aEnd, int aRow,
                                              std::vector<Veskar::Result> &aResults)
{
    QList<QwtText> lLines;
    if (!operatorModel)
        return lLines;
    const Veskar::Operator lOperator = operatorModel->operatorAt(aRow);
    const QString lOperatorName = QString::fromUtf8(lOperator.name().c_str());
    const QLocale lLocale;
    const QString lDateFormat = shortDateFormat(lLocale);

    setLabelTexts();
    if (lOperator.isValid())
        title = tr("Report for %1: %2 to %3", "Title of the Practice Timeline report: operator name, start date, end date")
                    .arg(lOperatorName, lLocale.toString(aStart, lDateFormat), lLocale.toString(aEnd, lDateFormat));
    else
        title = tr("Report for All Operators: %1 to %2", "Title of the Practice Timeline report: start date, end date")
                    .arg(lLocale.toString(aStart, lDateFormat), lLocale.toString(aEnd, lDateFormat));
    generated = lLocale.toString(QDateTime::currentDateTime(),
                                 lDateFormat + QLatin1Char(' ') + lLocale.timeFormat(QLocale::ShortFormat));

    lLines = ReportText::headingLines(title, dateLabel + generated);

    // The table shows values, never the measured curves, which are most of a result's size.
    const int lRead = Veskar::Model::instance()->getAllResultsBetweenDates(
        lOperator, toEDate(aStart), toEDate(aEnd), aResults, Veskar::Model::ResultParts::WithoutPointSeries);
    // Only a read code of 0 counts as success; any other code empties the results and the counts.
    lastReadSucceeded = lRead == 0;
    // Each read is a wait for the user: the log tells how often and how much was read.
    Veskar::Logging::log(6, "OperatorReportForm: results read with code " + std::to_string(lRead) + ", results: ",
                         static_cast<unsigned long>(aResults.size()));
    if (!lastReadSucceeded) {
        // Counts of an earlier report must not stand under this title.
        aResults.clear();
        clearCounts();
        return lLines;
    }

    // The set counts each patient once, however many results they have.
    std::set<Veskar::FerovanPid> lPatients;
    long lLeft = 0;
    long lRight = 0;
    long lCombined = 0;
    qint64 lRecords = 0;
    for (const Veskar::Result &lResult : aResults) {
        lPatients.insert(lResult.patientId());
        // An eye counts as tested when its result data id is above 0. Example: results with both
        // eyes, right only and left only give right 2, left 2, combined 1, total 4 tests and 3
        // records, because a combined result counts once per eye.
        const bool lL = lResult.resultDataPId(Veskar::EyeLeft) > 0;
        const bool lR = lResult.resultDataPId(Veskar::EyeRight) > 0;
        if (lL)
            ++lLeft;
        if (lR) {
            ++lRight;
            if (lL)
                ++lCombined;
        }
        ++lRecords;
    }
    total = countText(lLeft + lRight);
    reCount = countText(lRight);
    leCount = countText(lLeft);
    combinedCount = countText(lCombined);

    QString lBody = QStringLiteral("<br>");
    Veskar::Practice lPractice;
    // The practice and operator lines appear only when the practice entry is read with code 0;
    // otherwise the counts table stands alone.
    if (Veskar::Model::instance()->getEntry(lPractice) == 0)
        lBody += htmlTable(labelValueRow(practiceLabel, QString::fromUtf8(lPractice.name().c_str()))
                           + labelValueRow(operatorLabel, lOperatorName));
    lBody += htmlTable(labelValueRow(totalLabel, total) + labelValueRow(recordsLabel, QString::number(lRecords))
                       + labelValueRow(patientsLabel, QString::number(static_cast<qulonglong>(lPatients.size())))
                       + labelValueRow(reLabel, reCount) + labelValueRow(leLabel, leCount)
                       + labelValueRow(combinedLabel, combinedCount));
    lLines << QwtText(lBody);
    return lLines;
}

// Built from the state that the last reportHtml or reload left behind; an inverted range replaces
// the whole summary with its own text.
QString OperatorReportForm::summaryHtml() const
{
    if (rangeInverted)
        return ReportText::invertedRangeText();
    QString lRows = labelValueRow(dateLabel, generated) + labelValueRow(totalLabel, total)
        + labelValueRow(reLabel, reCount) + labelValueRow(leLabel, leCount)
        + labelValueRow(combinedLabel, combinedCount);
    QString lHtml = htmlTable(lRows);
    if (!lastReadSucceeded)
        lHtml += QStringLiteral("<p>%1</p>").arg(
            tr("The test results could not be read from the database.", "Shown on the Reports dialog when reading failed"));
    return lHtml;
}

// Unlike reloadReport, this warns about an inverted range, because printReport reaches it
// directly. Returns false on an inverted range or a failed read, which stops printReport.
bool OperatorReportForm::refresh(const QDate &aStart, const QDate &aEnd, int aRow)
{
    if (aStart.isValid() && aEnd.isValid() && aStart > aEnd) {
        showNothing();
        rangeInverted = true;
        ReportText::warnOfInvertedRange(this);
        return false;
    }
    rangeInverted = false;

    std::vector<Veskar::Result> lResults;
    {
        // A year of a busy practice takes a moment to read and lay out.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor as the block ends, before the warning box below can open.
        const auto lRestore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        summaryLines = reportHtml(aStart, aEnd, aRow, lResults);
        if (lastReadSucceeded)
            fillTable(lResults);
    }
    if (!lastReadSucceeded) {
        // This also clears summaryLines, so no heading of the failed read stays for later use.
        showNothing();
        QMessageBox::warning(
            this, tr("Reading results failed", "Title of the box shown when a report's results cannot be read"),
            QStringLiteral("<p align='left'><b>%1</b><br>%2</p>")
                .arg(tr("The test results could not be read from the database.", "Shown on the Reports dialog when reading failed"),
                     tr("The Practice Timeline shows no results. Try again later.", "Text of the Reading results failed box")),
            QMessageBox::Ok);
        return false;
    }
    return true;
}

// Builds a new model on each call: one row per result in the order given, numbered from 1. Each
// row has date, time and patient ID, then the right eye and the left eye, each with estimated,
// absolute and graph-adjusted MP and the central and peripheral confidence words. This order must
// match setTableHeaders.
void OperatorReportForm::fillTable(const std::vector<Veskar::Result> &aResults)
{
    const QLocale lLocale;
    auto *lModel = new TimelineTableModel(gColumns);
    lModel->reserve(aResults.size());
    QStringList lTexts;
    // Looked up once for the whole table, not once a cell: the numbers' locale, the time
    // format and the confidence words. The results come in date order: each date is written
    // once for all its results.
    const QLocale lNumbers = numberLocale();
    const QString lDateFormat = shortDateFormat(lLocale);
    const QString lTimeFormat = lLocale.timeFormat(QLocale::ShortFormat);
    std::map<Veskar::ConfidenceLevel, QString> lConfidenceWords;
    // Each confidence level is turned into its words once and then served from the map for every
    // later cell.
    const auto lConfidence = [&lConfidenceWords](Veskar::ConfidenceLevel aLevel) -> const QString & {
        auto lFound = lConfidenceWords.find(aLevel);
        if (lFound == lConfidenceWords.end())
            lFound = lConfidenceWords.emplace(aLevel, confidenceLevelDisplayString(aLevel)).first;
        return lFound->second;
    };
    QDate lLastDate;
    QString lLastDateText;
    int lNumber = 0;
    for (const Veskar::Result &lResult : aResults) {
        const QDate lDate = toQDate(lResult.dateEntry());
        const QTime lTime = toQTime(lResult.timeEntry());
        // The null check makes the first result write its date even when that date equals the
        // default QDate held in lLastDate.
        if (lDate != lLastDate || lLastDateText.isNull()) {
            lLastDate = lDate;
            lLastDateText = lLocale.toString(lDate, lDateFormat);
        }
        lTexts.clear();
        lTexts << QString::number(++lNumber) << lLastDateText << lLocale.toString(lTime, lTimeFormat)
               << QString::number(lResult.patientId());
        for (Veskar::Eye lEye : {Veskar::EyeRight, Veskar::EyeLeft}) {
            for (Veskar::MPValueSource lSource : {Veskar::MPValueEstimated, Veskar::MPValueAbsolute, Veskar::MPValueGraphAdjusted})
                lTexts << mpValueString(&lResult, lSource, lEye, lNumbers);
            lTexts << lConfidence(lResult.centreConfidenceLevel(lEye)) << lConfidence(lResult.peripheralConfidenceLevel(lEye));
        }
        // The number, date and time are passed to the model beside the texts.
        lModel->appendRow(lNumber, lDate, lTime, lTexts);
    }
    ReportTable::setModel(ui->operatorTableView, proxy, lModel, gDateColumn, this);
    setTableHeaders();
    ui->operatorTableView->setColumnWidth(2, 140);
}

void OperatorReportForm::setTableHeaders()
{
    // Before the first fillTable there is no proxy, so a language change at that point sets no
    // headings.
    if (!proxy)
        return;
    auto *lModel = static_cast<TimelineTableModel *>(proxy->sourceModel());
    const QStringList lHeaders{
        tr("Test\nResult\nNumber", "Column header of the Practice Timeline table"),
        tr("Test\nDate", "Column header of the Practice Timeline table"),
        tr("Test\nTime", "Column header of the Practice Timeline table"),
        tr("Patient\nID", "Column header of the Practice Timeline table"),
        tr("RE MP\nEstimate", "Column header of the Practice Timeline table"),
        tr("RE MP\nAbsolute", "Column header of the Practice Timeline table"),
        tr("RE MP\nAdjusted", "Column header of the Practice Timeline table"),
        tr("RE Central\nConfidence\nLevel", "Column header of the Practice Timeline table"),
        tr("RE Peripheral\nConfidence\nLevel", "Column header of the Practice Timeline table"),
        tr("LE MP\nEstimate", "Column header of the Practice Timeline table"),
        tr("LE MP\nAbsolute", "Column header of the Practice Timeline table"),
        tr("LE MP\nAdjusted", "Column header of the Practice Timeline table"),
        tr("LE Central\nConfidence\nLevel", "Column header of the Practice Timeline table"),
        tr("LE Peripheral\nConfidence\nLevel", "Column header of the Practice Timeline table")};
    const QFontMetrics lMetrics(QApplication::font());
    QHeaderView *lHeader = ui->operatorTableView->horizontalHeader();
    // The widths are set while no column sizes itself: with the date column fitted to its
    // contents, each width set measured a thousand dates again.
    lHeader->setSectionResizeMode(QHeaderView::Interactive);
    lModel->setHeaders(lHeaders);
    for (int i = 0; i < gColumns; ++i) {
        // Measured with flags 0, a heading keeps its line breaks, so the width is that of its
        // longest line; the date column is measured with today's date in Qt::TextDate.
        const QString lWidest = i == gDateColumn ? QDate::currentDate().toString(Qt::TextDate) : lHeaders.at(i);
        ui->operatorTableView->setColumnWidth(i, lMetrics.size(0, lWidest).width());
    }
    for (int i = 0; i < gColumns; ++i)
        lHeader->setSectionResizeMode(i, QHeaderView::Stretch);
    // Shared evenly, fourteen columns leave a date too little room ("13 Dec ..."): the date
    // takes what its texts need, the others share the rest.
    lHeader->setSectionResizeMode(gDateColumn, QHeaderView::ResizeToContents);
}

// Gives the prefix, the operator id and an underscore, then the time stamp as yyyy_MM_dd_hh_mm_ss
// and ".pdf". An operator id of -1 gives the all-operators prefix and no id. Without an operator
// model the name is empty.
QString OperatorReportForm::proposedFileName(const QDateTime &aTime) const
{
    if (!operatorModel)
        return QString();
    const QString lStamp = aTime.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    const qint64 lId = operatorModel->operatorAt(operatorRow).pId();
    if (lId == -1)
        return tr("FerovanII_Report_All_Operators_", "Start of the file name of a saved Practice Timeline of all operators")
            + lStamp + QStringLiteral(".pdf");
    return tr("FerovanII_Report_Operator_ID_", "Start of the file name of a saved Practice Timeline of one operator")
        + QString::number(lId) + QLatin1Char('_') + lStamp + QStringLiteral(".pdf");
}

void OperatorReportForm::saveReport()
{
    // The file name's stamp is the time of saving.
    printReport(proposedFileName(QDateTime::currentDateTime()));
}

bool OperatorReportForm::printReport(const QString &aFileName)
{
    // The saved report and the screen come from the same read, made now.
    if (!refresh(startDate, endDate, operatorRow))
        return false;
    return printer->printPracticeTimelineReport(aFileName, summaryLines, ui->operatorTableView);
}

void OperatorReportForm::changeEvent(QEvent *aEvent)
{
    // A language change retranslates the form, the labels and the table's headings. The title and
    // counts already built stay until the next refresh.
    if (aEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setLabelTexts();
        setTableHeaders();
    }
    QWidget::changeEvent(aEvent);
}
