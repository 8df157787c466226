/*
 * Orders a report table's rows for its view. The date column compares real dates, taken from the
 * item's sortRole value or read from its display text. Other columns compare times or 64-bit
 * numbers when both items carry one under sortRole, and otherwise fall back to the base class
 * comparison.
 */
#include "report_model.h"

#include <QDate>
#include <QTime>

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
    // Reached when the item holds no QDate under sortRole; text in any other layout gives a null
    // date.
    return QDate::fromString(sourceModel()->data(aIndex, Qt::DisplayRole).toString(), QStringLiteral("dd/MM/yyyy"));
}

bool ReportModel::lessThan(const QModelIndex &aLeft, const QModelIndex &aRight) const
{
    // Every column but the date column, including a model without a date column, takes this
    // branch.
    if (aLeft.column() != dateColumn) {
        const QVariant lLeft = sourceModel()->data(aLeft, sortRole);
        const QVariant lRight = sourceModel()->data(aRight, sortRole);
        // Both sides must carry the same type: a time against a number or an empty value falls
        // through to the base comparison.
        if (lLeft.userType() == QMetaType::QTime && lRight.userType() == QMetaType::QTime)
            return lLeft.toTime() < lRight.toTime();
        if (lLeft.userType() == QMetaType::LongLong && lRight.userType() == QMetaType::LongLong)
            return lLeft.toLongLong() < lRight.toLongLong();
        return QSortFilterProxyModel::lessThan(aLeft, aRight);
    }
    const QDate lLeft = dateOf(aLeft);
    const QDate lRight = dateOf(aRight);
    // A null date sorts before every valid one; two null dates are equal.
    if (!lLeft.isValid())
        return lRight.isValid();
    if (!lRight.isValid())
        return false;
    return lLeft < lRight;
}
