#pragma once

#include <QString>
#include <QStringList>

class QTableView;

// Reads the timeline reports' tables and summaries as a user sees them.
namespace ReportProbe {

// The texts of one column, top to bottom in the view's order (empty without a model).
QStringList columnTexts(const QTableView *aView, int aColumn);
// The rows the view shows; 0 without a model.
int rowsOf(const QTableView *aView);
// A summary row as the reports write it: the label, then the value.
QString summaryRow(const QString &aLabel, const QString &aValue);
// A test count as the summaries pad it, to five places.
QString padded(int aValue);

} // namespace ReportProbe
