#pragma once

#include <QSortFilterProxyModel>

class PatientListModel;

// The search table's sort proxy. Over a PatientListModel with its sort role it compares the
// model's kept sort values directly: the search sorts thousands of rows on every keystroke,
// and the base class would copy two values per comparison. Over any other model, or with
// another sort role, it sorts as the base class does.
class PatientSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PatientSortProxy(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *aSourceModel) override;

protected:
    bool lessThan(const QModelIndex &aLeft, const QModelIndex &aRight) const override;

private:
    PatientListModel *mPatients = nullptr;
};
