#pragma once

#include <QSortFilterProxyModel>

// The sort proxy between a report table's item model and its view. The date column is shown
// in the user's locale, so its items also carry the date itself under sortRole, and dates are
// compared as dates whatever the display format is. Numbers and times that carry their value
// under sortRole sort by it; every other column sorts as text.
class ReportModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // The first user role plus one, the desktop program's sort role.
    static constexpr int sortRole = Qt::UserRole + 1;

    ReportModel(int aDateColumn, QObject *parent);

protected:
    bool lessThan(const QModelIndex &aLeft, const QModelIndex &aRight) const override;

private:
    // The item's date: its sortRole value, else its text read as "dd/MM/yyyy"; null when
    // neither gives a date.
    QDate dateOf(const QModelIndex &aIndex) const;

    int dateColumn;
};
