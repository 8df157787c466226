#include "patient_sort_proxy.h"

#include "patient_list_model.h"

PatientSortProxy::PatientSortProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void PatientSortProxy::setSourceModel(QAbstractItemModel *aSourceModel)
{
    mPatients = qobject_cast<PatientListModel *>(aSourceModel);
    QSortFilterProxyModel::setSourceModel(aSourceModel);
}

bool PatientSortProxy::lessThan(const QModelIndex &aLeft, const QModelIndex &aRight) const
{
    if (mPatients && aLeft.model() == mPatients && aRight.model() == mPatients && sortRole() == PatientListModel::SortRole
        && !isSortLocaleAware() && aLeft.column() == aRight.column() && aLeft.column() >= 0
        && aLeft.column() < PatientListModel::ColumnCount && aLeft.row() >= 0 && aRight.row() >= 0
        && aLeft.row() < mPatients->patientCount() && aRight.row() < mPatients->patientCount())
        return mPatients->sortsBefore(aLeft.row(), aRight.row(), aLeft.column(), sortCaseSensitivity());
    return QSortFilterProxyModel::lessThan(aLeft, aRight);
}
