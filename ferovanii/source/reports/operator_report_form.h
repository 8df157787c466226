#pragma once

#include "model/result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <qwt_text.h>

#include <memory>
#include <vector>

class QDateTime;
class QTableView;
class ReportModel;
class ResultPrinter;
class UserReportModel;

namespace Ui {
class OperatorReportForm;
}

// The Practice Timeline tab: every result of one operator, or of all operators, between two
// dates, with its counts. The dialog passes on each change of dates and operator row; the
// form reads the results, builds the summary texts and the table, and saves the report.
// What the table, the summary and a saved report show always come from one read of the
// results for the dates the dialog shows; dates in the wrong order show nothing.
class OperatorReportForm : public QWidget
{
    Q_OBJECT
public:
    explicit OperatorReportForm(QWidget *parent = nullptr);
    ~OperatorReportForm() override;

    // The dialog's operator list; not owned.
    void setOperatorModel(UserReportModel *aModel);
    void setStartDate(const QDate &aDate);
    void setEndDate(const QDate &aDate);
    // Both dates of the range at once, as the dialog shows them.
    void setDates(const QDate &aStart, const QDate &aEnd);
    void setOperatorIndex(int aRow);
    // Reads the stored dates and operator row again. Dates in the wrong order show nothing:
    // whoever chose them has been told.
    void reloadReport();
    // While deferred (its tab hidden) the form only keeps what it is given; it reads the
    // report once it is no longer deferred.
    void setDeferred(bool aDeferred);
    // Whether something given while deferred is not shown yet.
    bool isStale() const { return stale; }
    // Rebuilds summary and table from one read of the results. False, with the user told,
    // when the dates are in the wrong order or the results could not be read: the table and
    // counts are then empty.
    bool refresh(const QDate &aStart, const QDate &aEnd, int aRow);
    // Reads the results into aResults and builds the summary texts; the lines the report
    // printer draws (heading, three empty lines, body). readSucceeded() tells how the read went.
    QList<QwtText> reportHtml(const QDate &aStart, const QDate &aEnd, int aRow, std::vector<Veskar::Result> &aResults);
    bool readSucceeded() const { return lastReadSucceeded; }
    // What the dialog shows of the report.
    QString summaryHtml() const;
    // False while the stored dates are in the wrong order.
    bool hasValidRange() const;
    void saveReport();
    // Reads the report again and writes it to a PDF that the user confirms.
    bool printReport(const QString &aFileName);
    void setTableHeaders();
    // The file name proposed for the chosen operator row at that time ("" without operators).
    QString proposedFileName(const QDateTime &aTime) const;

    QTableView *tableView() const;

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    void setLabelTexts();
    void clearCounts();
    // Drops the table and the counts: nothing of another range or a failed read stays shown.
    void showNothing();
    void fillTable(const std::vector<Veskar::Result> &aResults);

    Ui::OperatorReportForm *ui;
    std::unique_ptr<ResultPrinter> printer;
    UserReportModel *operatorModel = nullptr;
    ReportModel *proxy = nullptr;
    QDate startDate;
    QDate endDate;
    int operatorRow = 0;
    bool rangeInverted = false;
    bool deferred = false;
    bool stale = false;
    bool lastReadSucceeded = true;
    QList<QwtText> summaryLines;

    QString dateLabel;
    QString title;
    QString reLabel;
    QString leLabel;
    QString totalLabel;
    QString combinedLabel;
    QString patientsLabel;
    QString recordsLabel;
    QString practiceLabel;
    QString operatorLabel;
    QString generated;
    QString total;
    QString reCount;
    QString leCount;
    QString combinedCount;
};
