/*
 * Shows one patient's results between two dates: it reads them once, counts the tests of each eye,
 * fills a table and a plot for each eye, and builds the summary texts that the dialog shows and
 * the PDF report prints. setPatient and setDates store their values and go through reloadReport,
 * which only marks the form stale while it is deferred. setStartDate and setEndDate call refresh
 * directly. refresh checks the patient and the date order, then has reportHtml read the results
 * and set the counts, and fills the tables and plots from that same vector. rangeInverted and
 * lastReadSucceeded record the outcome for summaryHtml, and printReport calls refresh first so
 * that the PDF matches the screen.
 */
#include "patient_report_form.h"
#include "ui_patientreportform.h"

#include "display/display_helpers.h"
#include "report_model.h"
#include "report_table.h"
#include "report_text.h"

#include "printing/result_printer.h"
#include "widgets/reports_plot.h"

#include "logging/logging.h"
#include "model/model.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardItemModel>

namespace {

// Six columns in each table: row number, date, time and three MP values. setTableHeaders indexes
// its header list up to this count.
constexpr int gColumns = 6;
constexpr int gDateColumn = 1;

// The name's std::string is decoded as UTF-8.
QString nameOf(const Veskar::Patient &aPatient)
{
    return QString::fromUtf8(aPatient.name().toString().c_str());
}

} // namespace

using ReportTable::centredItem;
using ReportText::countText;
using ReportText::labelValueRow;

PatientReportForm::PatientReportForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PatientReportForm)
    , printer(new ResultPrinter)
{
    ui->setupUi(this);
    // A section of -1 leaves no column marked as sorted, so the tables start in the order
    // fillTables wrote the rows.
    for (QTableView *lView : {static_cast<QTableView *>(ui->tableView), static_cast<QTableView *>(ui->lEyeTableView)})
        lView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setLabelTexts();
    // The form starts without a patient, so the summary shows the placeholder and both tables stay
    // hidden until a read succeeds.
    showNoPatient();
}

PatientReportForm::~PatientReportForm()
{
    delete ui;
}

ReportTableView *PatientReportForm::rightTable() const
{
    return ui->tableView;
}

ReportTableView *PatientReportForm::leftTable() const
{
    return ui->lEyeTableView;
}

ReportsPlot *PatientReportForm::rightPlot() const
{
    return ui->rightPatientGraph;
}

ReportsPlot *PatientReportForm::leftPlot() const
{
    return ui->leftPatientGraph;
}

void PatientReportForm::showNoPatient()
{
    // Only the name and period are reset here; the tables are hidden, and refresh shows them again
    // only after a successful read.
    patientText = tr("No patient selected", "Shown on the Patient Timeline summary when no patient is selected");
    period.clear();
    ui->tableView->hide();
    ui->lEyeTableView->hide();
}

void PatientReportForm::setLabelTexts()
{
    title = tr("Patient Summary Report", "Title of the saved Patient Timeline report");
    dateLabel = tr("Date Generated: ", "Label on the Patient Timeline summary, before the date and time it was made");
    reLabel = tr("Number of RE Tests: ", "Label on the Patient Timeline summary");
    leLabel = tr("Number of LE Tests: ", "Label on the Patient Timeline summary");
    totalLabel = tr("Total Number of Tests: ", "Label on the saved Patient Timeline report");
    patientLabel = tr("Report for Patient: ", "Label on the Patient Timeline summary, before the patient's name");
    periodLabel = tr("From: ", "Label on the Patient Timeline summary, before the date range");
}

bool PatientReportForm::hasValidRange() const
{
    // A null date on either side counts as a valid range; only two valid dates with the start
    // after the end fail. For example, a start of 10 March and an end of 1 March give false.
    return !(startDate.isValid() && endDate.isValid() && startDate > endDate);
}

void PatientReportForm::setStartDate(const QDate &aDate)
{
    startDate = aDate;
    // This calls refresh directly rather than reloadReport, so it ignores deferral and warns of an
    // inverted range each time. Without a valid patient refresh returns false at once.
    refresh(currentPatient, startDate, endDate);
}

void PatientReportForm::setEndDate(const QDate &aDate)
{
    endDate = aDate;
    refresh(currentPatient, startDate, endDate);
}

void PatientReportForm::setDates(const QDate &aStart, const QDate &aEnd)
{
    startDate = aStart;
    endDate = aEnd;
    // Through reloadReport, so a deferred form only marks itself stale and an inverted range
    // brings no warning.
    reloadReport();
}

void PatientReportForm::setPatient(const Veskar::Patient &aPatient)
{
    currentPatient = aPatient;
    reloadReport();
}

void PatientReportForm::setDeferred(bool aDeferred)
{
    deferred = aDeferred;
    // On leaving deferral the form reads only when something arrived while it was deferred.
    if (!deferred && stale)
        reloadReport();
}

void PatientReportForm::reloadReport()
{
    if (deferred) {
        // The patient and dates already hold the latest values, so remembering that a read is due
        // is enough.
        stale = true;
        return;
    }
    stale = false;
    // Without a valid patient nothing is read and whatever is shown stays.
    if (!currentPatient.isValid())
        return;
    if (!hasValidRange()) {
        // The name and period are still updated, so the summary names the dates that were chosen
        // beside the inverted-range reason.
        setPatientTexts(currentPatient, startDate, endDate);
        showNothing();
        rangeInverted = true;
        return;
    }
    refresh(currentPatient, startDate, endDate);
}

void PatientReportForm::setPatientTexts(const Veskar::Patient &aPatient, const QDate &aStart, const QDate &aEnd)
{
    // The default locale decides how both dates are written.
    const QLocale lLocale;
    const QString lDateFormat = shortDateFormat(lLocale);
    patientText = nameOf(aPatient);
    period = tr("%1 to %2", "Date range on the Patient Timeline summary: start date, end date")
                 .arg(lLocale.toString(aStart, lDateFormat), lLocale.toString(aEnd, lDateFormat));
}

void PatientReportForm::clearCounts()
{
    total.clear();
    reCount.clear();
    leCount.clear();
}

void PatientReportForm::showNothing()
{
    clearCounts();
    summaryLines.clear();
    std::vector<Veskar::Result> lNone;
    fillTables(lNone);
    ui->rightPatientGraph->setResults(lNone, Veskar::EyeRight);
    ui->leftPatientGraph->setResults(lNone, Veskar::EyeLeft);
}

bool PatientReportForm::refresh(const Veskar::Patient &aPatient, const QDate &aStart, const QDate &aEnd)
{
    if (!aPatient.isValid())
        return false;
    // Whatever follows, the summary names the patient and the dates now chosen.
    setPatientTexts(aPatient, aStart, aEnd);

    // This is the same test as hasValidRange, but on the arguments, because printReport passes
    // dates explicitly.
    if (aStart.isValid() && aEnd.isValid() && aStart > aEnd) {
        showNothing();
        rangeInverted = true;
        ReportText::warnOfInvertedRange(this);
        return false;
    }
    // Cleared before the read, so a failed read is reported in summaryHtml as a failure rather
    // than as an inverted range.
    rangeInverted = false;

    std::vector<Veskar::Result> lResults;
    {
        // Many years of a patient take a moment to read and lay out.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor when the block ends, also when an exception leaves it, so
        // the warning below appears with the normal cursor.
        const auto lRestore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        summaryLines = reportHtml(aPatient, aStart, aEnd, lResults);
        // Tables and plots get results only from a successful read; after a failure showNothing
        // empties them below.
        if (lastReadSucceeded) {
            fillTables(lResults);
            ui->rightPatientGraph->setResults(lResults, Veskar::EyeRight);
            ui->leftPatientGraph->setResults(lResults, Veskar::EyeLeft);
        }
    }
    if (!lastReadSucceeded) {
        showNothing();
        // The patient's name is HTML-escaped because the box text is rich text.
        QMessageBox::warning(
            this, tr("Reading results failed", "Title of the box shown when a report's results cannot be read"),
            QStringLiteral("<p align='left'><b>%1</b><br>%2</p>")
                .arg(tr("The test results could not be read from the database.", "Shown on the Reports dialog when reading failed"),
                     tr("The Patient Timeline of %1 shows no results. Try again later.",
                        "Text of the Reading results failed box: the patient's name")
                         .arg(patientText.toHtmlEscaped())),
            QMessageBox::Ok);
        return false;
    }
    // The tables may still be hidden by showNoPatient, so they are shown explicitly.
    ui->tableView->setVisible(true);
    ui->lEyeTableView->setVisible(true);
    return true;
}

QList<QwtText> PatientReportForm::reportHtml(const Veskar::Patient &aPatient, const QDate &aStart, const QDate &aEnd,
                                             std::vector<Veskar::Result> &aResults)
{
    QList<QwtText> lLines;
    // Labels are rebuilt on every read, so a report made after a language change uses the current
    // language.
    setLabelTexts();
    if (!aPatient.isValid())
        return lLines;

    const QLocale lLocale;
    // The generation time is stamped on every read, so the summary shows when the latest read was
    // made.
    generated = lLocale.toString(QDateTime::currentDateTime(), shortDateTimeFormat(lLocale));
    lLines = ReportText::headingLines(title, dateLabel + generated);

    setPatientTexts(aPatient, aStart, aEnd);
    // Tables and plots show values, never the measured curves, which are most of a result's size.
    const int lRead = Veskar::Model::instance()->getAllResultsBetweenDates(
        aPatient, toEDate(aStart), toEDate(aEnd), aResults, Veskar::Model::ResultParts::WithoutPointSeries);
    // The model returns 0 on success; any other code counts as a failed read.
    lastReadSucceeded = lRead == 0;
    // Each read is a wait for the user: the log tells how often and how much was read.
    Veskar::Logging::log(6, "PatientReportForm: results read with code " + std::to_string(lRead) + ", results: ",
                         static_cast<unsigned long>(aResults.size()));
    if (!lastReadSucceeded) {
        // Counts of an earlier report must not stand beside this patient's name.
        aResults.clear();
        clearCounts();
        return lLines;
    }

    // A result counts for an eye when its result data identifier for that eye is positive, so a
    // result of both eyes counts twice. For example, two results with both eyes and one with the
    // right eye only give RE 3, LE 2 and a total of 5.
    long lLeft = 0;
    long lRight = 0;
    for (const Veskar::Result &lResult : aResults) {
        if (lResult.resultDataPId(Veskar::EyeLeft) > 0)
            ++lLeft;
        if (lResult.resultDataPId(Veskar::EyeRight) > 0)
            ++lRight;
    }
    total = countText(lLeft + lRight);
    reCount = countText(lRight);
    leCount = countText(lLeft);

    // The body is one HTML table after a line break. Only the printed body carries the total;
    // summaryHtml leaves it out.
    lLines << QwtText(QStringLiteral("<br>")
                      + htmlTable(labelValueRow(patientLabel, patientText) + labelValueRow(periodLabel, period)
                                  + labelValueRow(reLabel, reCount) + labelValueRow(leLabel, leCount)
                                  + labelValueRow(totalLabel, total)));
    return lLines;
}

QString PatientReportForm::summaryHtml() const
{
    QString lHtml = htmlTable(labelValueRow(dateLabel, generated) + labelValueRow(patientLabel, patientText)
                              + labelValueRow(periodLabel, period) + labelValueRow(reLabel, reCount)
                              + labelValueRow(leLabel, leCount));
    // An inverted range takes precedence over a failed read, because the range check comes before
    // any read.
    if (rangeInverted)
        lHtml += QStringLiteral("<p>%1</p>").arg(ReportText::invertedRangeText());
    else if (!lastReadSucceeded)
        lHtml += QStringLiteral("<p>%1</p>").arg(
            tr("The test results could not be read from the database.", "Shown on the Reports dialog when reading failed"));
    return lHtml;
}

void PatientReportForm::fillTables(std::vector<Veskar::Result> &aResults)
{
    const QLocale lLocale;
    const int lRows = static_cast<int>(aResults.size());
    // Each model is sized for every result, since it is not known in advance how many results have
    // a plotted value for each eye.
    QStandardItemModel *lModels[2] = {new QStandardItemModel(lRows, gColumns), new QStandardItemModel(lRows, gColumns)};
    const Veskar::Eye lEyes[2] = {Veskar::EyeRight, Veskar::EyeLeft};
    int lFilled[2] = {0, 0};
    for (const Veskar::Result &lResult : aResults) {
        for (int e = 0; e < 2; ++e) {
            const Veskar::Eye lEye = lEyes[e];
            // Only results that the plot shows for this eye get a row, and each eye numbers its
            // rows from 1. For example, four results with three of them plotted on the right give
            // a right table numbered 1 to 3.
            if (!ReportsPlot::isPlotted(lResult, lEye))
                continue;
            QStandardItemModel *lModel = lModels[e];
            const int lRow = lFilled[e]++;
            lModel->setItem(lRow, 0, ReportTable::numberItem(lRow + 1));
            lModel->setItem(lRow, 1, ReportTable::dateItem(toQDate(lResult.dateEntry()), lLocale));
            lModel->setItem(lRow, 2, ReportTable::timeItem(toQTime(lResult.timeEntry()), lLocale));
            lModel->setItem(lRow, 3, centredItem(mpValueString(&lResult, Veskar::MPValueEstimated, lEye)));
            lModel->setItem(lRow, 4, centredItem(mpValueString(&lResult, Veskar::MPValueAbsolute, lEye)));
            lModel->setItem(lRow, 5, centredItem(mpValueString(&lResult, Veskar::MPValueGraphAdjusted, lEye)));
        }
    }
    // Rows left unused by skipped results are dropped.
    for (int e = 0; e < 2; ++e)
        lModels[e]->setRowCount(lFilled[e]);
    ReportTable::setModel(ui->tableView, rightProxy, lModels[0], gDateColumn, this);
    ReportTable::setModel(ui->lEyeTableView, leftProxy, lModels[1], gDateColumn, this);
    // The new source models carry no headers, so they are set after each fill.
    setTableHeaders();
}

void PatientReportForm::setTableHeaders()
{
    const QStringList lHeaders{tr("Test\nResult\nNumber", "Column header of the Patient Timeline tables"),
                               tr("Test\nDate", "Column header of the Patient Timeline tables"),
                               tr("Test\nTime", "Column header of the Patient Timeline tables"),
                               tr("MP\nEstimate", "Column header of the Patient Timeline tables"),
                               tr("MP\nAbsolute", "Column header of the Patient Timeline tables"),
                               tr("MP\nAdjusted", "Column header of the Patient Timeline tables")};
    for (QTableView *lView : {static_cast<QTableView *>(ui->tableView), static_cast<QTableView *>(ui->lEyeTableView)}) {
        auto *lProxy = qobject_cast<QSortFilterProxyModel *>(lView->model());
        // A view that has no proxy model yet, before the first fill, is skipped. Otherwise the
        // source model is taken to be the QStandardItemModel that fillTables installs.
        if (!lProxy)
            continue;
        auto *lModel = static_cast<QStandardItemModel *>(lProxy->sourceModel());
        for (int i = 0; i < gColumns; ++i) {
            lModel->setHorizontalHeaderItem(i, ReportTable::headerItem(lHeaders.at(i)));
            lView->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
        }
    }
}

QString PatientReportForm::proposedFileName(const QDateTime &aTime) const
{
    const Veskar::Name &lName = currentPatient.name();
    // The given and family names go through fileNamePart, and the time has seconds, so two saves
    // in different seconds propose different names.
    return tr("FerovanII_Report_", "Start of the file name of a saved Patient Timeline")
        + ReportText::fileNamePart(QString::fromUtf8(lName.givenName().c_str())) + QLatin1Char('_')
        + ReportText::fileNamePart(QString::fromUtf8(lName.familyName().c_str())) + QLatin1Char('_')
        + aTime.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".pdf");
}

void PatientReportForm::saveReport()
{
    // Without a valid patient nothing is saved and nothing is said.
    if (currentPatient.isValid())
        printReport(currentPatient, proposedFileName(QDateTime::currentDateTime()));
}

bool PatientReportForm::printReport(const Veskar::Patient &aPatient, const QString &aFileName)
{
    // The saved report and the screen come from the same read, made now.
    if (!refresh(aPatient, startDate, endDate))
        return false;
    // The printer draws the summaryLines and widgets that refresh has just rebuilt.
    return printer->printPatientTimelineReport(aFileName, summaryLines, ui->tableView, ui->lEyeTableView,
                                               ui->rightPatientGraph, ui->leftPatientGraph);
}

void PatientReportForm::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        // The period and counts keep their old language until the next read; only the labels, the
        // placeholder and the headers are rebuilt here.
        ui->retranslateUi(this);
        setLabelTexts();
        if (!currentPatient.isValid())
            showNoPatient();
        setTableHeaders();
    }
    // The base handler still receives every change event.
    QWidget::changeEvent(aEvent);
}
