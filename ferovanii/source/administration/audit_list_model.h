#pragma once

#include "model/audit.h"

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

// The audit trail, newest first, as a table of four columns: date and time, entry, database
// response, operator. The display and the sort role give the same values, so the date column
// sorts by date and time.
class AuditListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Column
    {
        TimeColumn = 0,
        EntryColumn = 1,
        ResponseColumn = 2,
        OperatorColumn = 3
    };
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit AuditListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &aIndex) const override;

    void setHeaders();
    // Reads the whole trail again; a failed read leaves the table empty.
    void loadAuditEntries();

private:
    bool isValidRow(const QModelIndex &aIndex) const;

    std::vector<Veskar::Audit> entries;
    QStringList headers;
};
