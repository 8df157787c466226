#pragma once

#include "model/patient.h"
#include "model/result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <qwt_text.h>

#include <memory>
#include <vector>

class QDateTime;
class ReportModel;
class ResultPrinter;
class ReportTableView;
class ReportsPlot;

namespace Ui {
class PatientReportForm;
}

// The Patient Timeline tab: one patient's results between two dates, with a table and a
// timeline plot for each eye and the test counts. Tables, plots, summary and a saved report
// always come from one read of the results for the dates the dialog shows; dates in the wrong
// order or a failed read show nothing but the patient's name and the reason.
class PatientReportForm : public QWidget
{
    Q_OBJECT
public:
    explicit PatientReportForm(QWidget *parent = nullptr);
    ~PatientReportForm() override;

    void setStartDate(const QDate &aDate);
    void setEndDate(const QDate &aDate);
    void setPatient(const Veskar::Patient &aPatient);
    // Rebuilds summary, tables and plots from one read of the results. False when nothing
    // could be shown: no valid patient, dates in the wrong order, or a failed read (the user
    // is told of the last two).
    bool refresh(const Veskar::Patient &aPatient, const QDate &aStart, const QDate &aEnd);
    // Reads the results into aResults and builds the summary texts; the lines the report
    // printer draws (heading, three empty lines, body). readSucceeded() tells how the read went.
    QList<QwtText> reportHtml(const Veskar::Patient &aPatient, const QDate &aStart, const QDate &aEnd,
                              std::vector<Veskar::Result> &aResults);
    bool readSucceeded() const { return lastReadSucceeded; }
    // What the dialog shows of the report.
    QString summaryHtml() const;
    // False while the stored dates are in the wrong order.
    bool hasValidRange() const;
    void fillTables(std::vector<Veskar::Result> &aResults);
    void setTableHeaders();
    void saveReport();
    // Reads the report again and writes it to a PDF that the user confirms.
    bool printReport(const Veskar::Patient &aPatient, const QString &aFileName);
    // The file name proposed for the stored patient at that time.
    QString proposedFileName(const QDateTime &aTime) const;

    const Veskar::Patient &patient() const { return currentPatient; }
    ReportTableView *rightTable() const;
    ReportTableView *leftTable() const;
    ReportsPlot *rightPlot() const;
    ReportsPlot *leftPlot() const;

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    void showNoPatient();
    void setLabelTexts();
    void clearCounts();
    // Empties tables and plots: nothing of another range, patient or read stays shown.
    void showNothing();

    Ui::PatientReportForm *ui;
    std::unique_ptr<ResultPrinter> printer;
    Veskar::Patient currentPatient;
    ReportModel *rightProxy = nullptr;
    ReportModel *leftProxy = nullptr;
    QDate startDate;
    QDate endDate;
    bool rangeInverted = false;
    bool lastReadSucceeded = true;
    QList<QwtText> summaryLines;

    QString title;
    QString dateLabel;
    QString reLabel;
    QString leLabel;
    QString totalLabel;
    QString patientLabel;
    QString periodLabel;
    QString generated;
    QString period;
    QString patientText;
    QString total;
    QString reCount;
    QString leCount;
};
