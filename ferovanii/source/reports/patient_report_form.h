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
    // Both dates of the range at once, as the dialog shows them. Dates in the wrong order
    // show nothing: whoever chose them has been told.
    void setDates(const QDate &aStart, const QDate &aEnd);
    // Shows the patient's report for the stored dates; with the dates in the wrong order only
    // the patient's name and the reason, told no second time.
    void setPatient(const Veskar::Patient &aPatient);
    // While deferred (its tab hidden) the form only keeps what it is given; it reads the
    // report once it is no longer deferred.
    void setDeferred(bool aDeferred);
    bool isStale() const { return stale; }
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
    // Reads the report of the stored patient and dates, unless deferred; silent about dates
    // in the wrong order.
    void reloadReport();
    void showNoPatient();
    void setPatientTexts(const Veskar::Patient &aPatient, const QDate &aStart, const QDate &aEnd);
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
    bool deferred = false;
    bool stale = false;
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
