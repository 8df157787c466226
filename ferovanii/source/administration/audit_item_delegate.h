#pragma once

#include <QHash>
#include <QStyledItemDelegate>

class AuditListModel;
class QSortFilterProxyModel;

// Draws the audit viewer's cells as the standard delegate does, but for the time of an entry,
// whose year is written in full (shortDateFormat), and remembers the size each entry's cell
// asks for: sizing the columns measures a thousand rows of text every time, and an entry's
// texts never change. forgetSizes() when the font, style or language changes.
class AuditItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    AuditItemDelegate(QSortFilterProxyModel *aProxy, AuditListModel *aEntries, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const override;
    QString displayText(const QVariant &aValue, const QLocale &aLocale) const override;

public slots:
    void forgetSizes();

private:
    QSortFilterProxyModel *mProxy;
    AuditListModel *mEntries;
    // By entry identifier and column.
    mutable QHash<qint64, QSize> mSizes;
};
