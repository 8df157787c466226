/*
 * Reads a table view's model the way the report tests check it: one column's display texts, the
 * row count, and the summary-row and padded-count strings that the report HTML is compared with.
 */
#include "report_probe.h"

#include <QAbstractItemModel>
#include <QTableView>

namespace ReportProbe {

QStringList columnTexts(const QTableView *aView, int aColumn)
{
    QStringList lTexts;
    const QAbstractItemModel *lModel = aView->model();
    // The model check is part of the loop condition, so a view without a model gives an empty list
    // instead of a null dereference.
    for (int i = 0; lModel && i < lModel->rowCount(); ++i)
        lTexts << lModel->index(i, aColumn).data().toString();
    return lTexts;
}

int rowsOf(const QTableView *aView)
{
    return aView->model() ? aView->model()->rowCount() : 0;
}

QString summaryRow(const QString &aLabel, const QString &aValue)
{
    return QStringLiteral("<tr><td width=\"50%\">%1</td><td width=\"50%\">%2</td></tr>").arg(aLabel, aValue);
}

QString padded(int aValue)
{
    // Right-aligns the number in a field five characters wide, so 7 becomes four spaces followed
    // by "7".
    return QStringLiteral("%1").arg(aValue, 5);
}

} // namespace ReportProbe
