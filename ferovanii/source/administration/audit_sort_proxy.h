#pragma once

#include <QSortFilterProxyModel>

class AuditListModel;

// The audit viewer's sort proxy. Over an AuditListModel with its sort role it orders the date
// column by the entries' date and time directly: the base class would build two local
// date-times, each through the time zone rules, for every comparison of a sort of 100,000
// entries. Texts compare as the base class compares them. Entries that sort alike keep the
// model's order, so that an entry added to the sorted table lands where a sort of the whole
// table would put it. Any other model or role sorts as the base class does.
class AuditSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit AuditSortProxy(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *aSourceModel) override;

protected:
    bool lessThan(const QModelIndex &aLeft, const QModelIndex &aRight) const override;

private:
    AuditListModel *mEntries = nullptr;
};
