#include "report_model.h"

#include <QDate>

ReportModel::ReportModel(int aDateColumn, QObject *parent)
    : QSortFilterProxyModel(parent)
    , dateColumn(aDateColumn)
{
}

QDate ReportModel::dateOf(const QModelIndex &aIndex) const
{
    const QVariant lValue = sourceModel()->data(aIndex, sortRole);
    if (lValue.userType() == QMetaType::QDate)
        return lValue.toDate();
    return QDate::fromString(sourceModel()->data(aIndex, Qt::DisplayRole).toString(), QStringLiteral("dd/MM/yyyy"));
}

bool ReportModel::lessThan(const QModelIndex &aLeft, const QModelIndex &aRight) const
{
    if (aLeft.column() != dateColumn)
        return QSortFilterProxyModel::lessThan(aLeft, aRight);
    const QDate lLeft = dateOf(aLeft);
    const QDate lRight = dateOf(aRight);
    // A null date sorts before every valid one; two null dates are equal.
    if (!lLeft.isValid())
        return lRight.isValid();
    if (!lRight.isValid())
        return false;
    return lLeft < lRight;
}
