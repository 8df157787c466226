/*
 * Sizes and draws the audit table's cells for views that show an AuditListModel through a sort
 * proxy. Sizes are cached by entry identifier and column, so a cached size follows its entry to
 * whatever row the sort puts it in. The cache empties on a model reset or when forgetSizes() is
 * called. Date-time values get the locale's text in shortDateTimeFormat, and all other values are
 * drawn as the base class draws them.
 */
#include "audit_item_delegate.h"

#include "audit_list_model.h"

#include "display/display_helpers.h"

#include <QDateTime>
#include <QSortFilterProxyModel>

AuditItemDelegate::AuditItemDelegate(QSortFilterProxyModel *aProxy, AuditListModel *aEntries, QObject *parent)
    : QStyledItemDelegate(parent)
    , mProxy(aProxy)
    , mEntries(aEntries)
{
    // A reset may bring other entries under the same identifiers (a restore).
    connect(aEntries, &QAbstractItemModel::modelReset, this, &AuditItemDelegate::forgetSizes);
}

QSize AuditItemDelegate::sizeHint(const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const
{
    if (aIndex.model() != mProxy || mProxy->sourceModel() != mEntries)
        return QStyledItemDelegate::sizeHint(aOption, aIndex);
    const QModelIndex lSource = mProxy->mapToSource(aIndex);
    const qint64 lId = mEntries->entryId(lSource.row());
    if (lId < 0)
        return QStyledItemDelegate::sizeHint(aOption, aIndex);
    // One key per entry and column, so a re-sort leaves every cached size valid.
    const qint64 lKey = lId * AuditListModel::ColumnCount + lSource.column();
    const auto lKnown = mSizes.constFind(lKey);
    if (lKnown != mSizes.constEnd())
        return *lKnown;
    const QSize lSize = QStyledItemDelegate::sizeHint(aOption, aIndex);
    mSizes.insert(lKey, lSize);
    return lSize;
}

QString AuditItemDelegate::displayText(const QVariant &aValue, const QLocale &aLocale) const
{
    if (aValue.userType() != QMetaType::QDateTime)
        return QStyledItemDelegate::displayText(aValue, aLocale);
    return aLocale.toString(aValue.toDateTime(), shortDateTimeFormat(aLocale));
}

void AuditItemDelegate::forgetSizes()
{
    mSizes.clear();
}
