#pragma once

#include <QSortFilterProxyModel>

class PatientListModel;

// The search table's sort proxy. Over a PatientListModel with its sort role it compares the
// model's kept sort values directly: the search sorts thousands of rows on every keystroke,
// and the base class would copy two values per comparison. Over any other model, or with
// another sort role, it sorts as the base class does.
//
// The model lists patients in surname order already, and a stable sort of 100,000 rows that
// moves none still compares each row about fifteen times. While the table is sorted by
// surname, ascending and without regard to case, and the list stands in that order, the proxy
// keeps the list's own order instead (its sortColumn() is then -1); the rows are the same.
class PatientSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PatientSortProxy(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *aSourceModel) override;
    void sort(int aColumn, Qt::SortOrder aOrder = Qt::AscendingOrder) override;

protected:
    bool lessThan(const QModelIndex &aLeft, const QModelIndex &aRight) const override;

private:
    // Sorts as asked, or keeps the list's order where that is the same.
    void followSort(bool aInSurnameOrder);

    PatientListModel *mPatients = nullptr;
    // The sort asked for.
    int mColumn = -1;
    Qt::SortOrder mOrder = Qt::AscendingOrder;
};
