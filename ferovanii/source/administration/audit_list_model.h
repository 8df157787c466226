#pragma once

#include "model/audit.h"

#include <QAbstractListModel>
#include <QStringList>

#include <cstdint>
#include <set>
#include <string>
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

    QModelIndex index(int aRow, int aColumn, const QModelIndex &aParent = QModelIndex()) const override;
    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &aIndex) const override;

    void setHeaders();
    // Reads the whole trail again; a failed read leaves the table empty.
    void loadAuditEntries();
    // Adds the entries written since the last read, each in its place; reads the whole trail
    // when there is none yet, when the trail was replaced since (a restore) or when more is
    // new than is worth adding one by one. False when the table did not change.
    bool loadNewAuditEntries();

    // The entry's date and time of day as one number that orders as they do; -1 for a row
    // outside the table.
    std::int64_t timeKey(int aRow) const;

private:
    bool isValidRow(const QModelIndex &aIndex) const;
    const Veskar::Audit &entry(int aRow) const;
    // What identifies the stored trail: it changes when the table is replaced; empty when it
    // cannot be read.
    std::string trailGeneration() const;
    // Notes the identifiers missing below the newest one held, which a write still open on
    // another desk may yet fill.
    void noteMissingIdentifiers(std::int64_t aFrom, const std::set<std::int64_t> &aHeld);

    // Oldest first: row n of the table is entry size - 1 - n, so that new entries, the newest,
    // are added at the end.
    std::vector<Veskar::Audit> entries;
    QStringList headers;
    bool loaded = false;
    std::string generation;
    std::int64_t newestId = 0;
    std::set<std::int64_t> missingIds;
};
