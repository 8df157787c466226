#include "audit_list_model.h"

#include "display/display_helpers.h"

#include "model/model.h"

#include <QApplication>
#include <QDateTime>

AuditListModel::AuditListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    setHeaders();
}

int AuditListModel::rowCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : static_cast<int>(entries.size());
}

int AuditListModel::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : headers.size();
}

bool AuditListModel::isValidRow(const QModelIndex &aIndex) const
{
    return aIndex.isValid() && aIndex.model() == this && aIndex.row() >= 0 && aIndex.column() >= 0
           && aIndex.row() < static_cast<int>(entries.size());
}

QVariant AuditListModel::data(const QModelIndex &aIndex, int aRole) const
{
    if (!isValidRow(aIndex))
        return QVariant();
    if (aRole == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (aRole != Qt::DisplayRole && aRole != SortRole)
        return QVariant();
    const Veskar::Audit &lEntry = entries[static_cast<std::size_t>(aIndex.row())];
    switch (aIndex.column()) {
    case TimeColumn:
        return QDateTime(toQDate(lEntry.auditTime().first), toQTime(lEntry.auditTime().second), Qt::LocalTime);
    case EntryColumn:
        return QString::fromUtf8(lEntry.value().c_str());
    case ResponseColumn:
        return QString::fromUtf8(lEntry.databaseResponse().c_str());
    case OperatorColumn:
        return QString::fromUtf8(lEntry.operatorName().c_str());
    default:
        return QVariant();
    }
}

QVariant AuditListModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aRole == Qt::DisplayRole) {
        if (aOrientation == Qt::Vertical)
            return QStringLiteral("%1").arg(aSection);
        return aSection >= 0 && aSection < headers.size() ? headers.at(aSection) : QVariant();
    }
    if (aRole == Qt::TextAlignmentRole)
        return aSection == EntryColumn ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    return QVariant();
}

Qt::ItemFlags AuditListModel::flags(const QModelIndex &aIndex) const
{
    return isValidRow(aIndex) ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void AuditListModel::setHeaders()
{
    headers = QStringList{tr("Date and Time"), tr("Entry"), tr("Database Response"), tr("Operator")};
    emit headerDataChanged(Qt::Horizontal, 0, headers.size() - 1);
}

void AuditListModel::loadAuditEntries()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    beginResetModel();
    entries.clear();
    std::vector<Veskar::Audit> lRead;
    if (Veskar::Model::instance()->getAll(" order by time DESC", lRead) == 0)
        entries.swap(lRead);
    endResetModel();
    QApplication::restoreOverrideCursor();
}
