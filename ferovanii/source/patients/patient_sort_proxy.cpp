/*
 * Keeps the requested sort column and order itself and passes them to the base class only through
 * followSort, which asks for column -1 (the source's own order) when the list already stands in
 * surname order and the request matches that order. followSort runs again when a source is set,
 * when the sort settings change and when the list model announces a refill. lessThan hands
 * comparisons of in-range rows of the list model to its sortsBefore.
 */
#include "patient_sort_proxy.h"

#include "patient_list_model.h"

PatientSortProxy::PatientSortProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Each of these settings decides whether the list's own order matches the request, so a change
    // to any of them makes the choice again.
    const auto lFollow = [this]() { followSort(mPatients && mPatients->inSurnameOrder()); };
    connect(this, &QSortFilterProxyModel::sortRoleChanged, this, lFollow);
    connect(this, &QSortFilterProxyModel::sortCaseSensitivityChanged, this, lFollow);
    connect(this, &QSortFilterProxyModel::sortLocaleAwareChanged, this, lFollow);
}

void PatientSortProxy::setSourceModel(QAbstractItemModel *aSourceModel)
{
    // The old model's refill signal is dropped so that a list no longer shown cannot steer this
    // proxy's sort.
    if (mPatients)
        disconnect(mPatients, &PatientListModel::aboutToRefill, this, nullptr);
    mPatients = qobject_cast<PatientListModel *>(aSourceModel);
    // Before the new list replaces the old one: the proxy takes it in the way it will sort it.
    if (mPatients)
        connect(mPatients, &PatientListModel::aboutToRefill, this, &PatientSortProxy::followSort);
    QSortFilterProxyModel::setSourceModel(aSourceModel);
    followSort(mPatients && mPatients->inSurnameOrder());
}

void PatientSortProxy::sort(int aColumn, Qt::SortOrder aOrder)
{
    // Kept here because the base class may have been given -1 in their place, and followSort needs
    // the request itself.
    mColumn = aColumn;
    mOrder = aOrder;
    followSort(mPatients && mPatients->inSurnameOrder());
}

void PatientSortProxy::followSort(bool aInSurnameOrder)
{
    const bool lAsListed = aInSurnameOrder && mColumn == PatientListModel::ColumnSurname && mOrder == Qt::AscendingOrder
        && sortRole() == PatientListModel::SortRole && sortCaseSensitivity() == Qt::CaseInsensitive
        && !isSortLocaleAware();
    QSortFilterProxyModel::sort(lAsListed ? -1 : mColumn, mOrder);
}

bool PatientSortProxy::lessThan(const QModelIndex &aLeft, const QModelIndex &aRight) const
{
    // sortsBefore is only reached with a column and both rows inside the model's bounds; anything
    // else falls back to the base comparison.
    if (mPatients && aLeft.model() == mPatients && aRight.model() == mPatients && sortRole() == PatientListModel::SortRole
        && !isSortLocaleAware() && aLeft.column() == aRight.column() && aLeft.column() >= 0
        && aLeft.column() < PatientListModel::ColumnCount && aLeft.row() >= 0 && aRight.row() >= 0
        && aLeft.row() < mPatients->patientCount() && aRight.row() < mPatients->patientCount())
        return mPatients->sortsBefore(aLeft.row(), aRight.row(), aLeft.column(), sortCaseSensitivity());
    return QSortFilterProxyModel::lessThan(aLeft, aRight);
}
