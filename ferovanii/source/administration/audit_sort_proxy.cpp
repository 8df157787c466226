#include "audit_sort_proxy.h"

#include "audit_list_model.h"

AuditSortProxy::AuditSortProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void AuditSortProxy::setSourceModel(QAbstractItemModel *aSourceModel)
{
    mEntries = qobject_cast<AuditListModel *>(aSourceModel);
    QSortFilterProxyModel::setSourceModel(aSourceModel);
}

bool AuditSortProxy::lessThan(const QModelIndex &aLeft, const QModelIndex &aRight) const
{
    if (!mEntries || aLeft.model() != mEntries || aRight.model() != mEntries || sortRole() != AuditListModel::SortRole
        || aLeft.column() != aRight.column())
        return QSortFilterProxyModel::lessThan(aLeft, aRight);
    int lOrder = 0;
    if (aLeft.column() == AuditListModel::TimeColumn) {
        const qint64 lLeft = mEntries->timeKey(aLeft.row());
        const qint64 lRight = mEntries->timeKey(aRight.row());
        lOrder = lLeft < lRight ? -1 : (lLeft > lRight ? 1 : 0);
    } else {
        const QString lLeft = aLeft.data(AuditListModel::SortRole).toString();
        const QString lRight = aRight.data(AuditListModel::SortRole).toString();
        lOrder = isSortLocaleAware() ? lLeft.localeAwareCompare(lRight) : lLeft.compare(lRight, sortCaseSensitivity());
    }
    if (lOrder != 0)
        return lOrder < 0;
    // Entries that sort alike stay in the trail's order, as a sort of the whole table leaves
    // them, also where a new entry is put among them.
    return sortOrder() == Qt::AscendingOrder ? aLeft.row() < aRight.row() : aLeft.row() > aRight.row();
}
