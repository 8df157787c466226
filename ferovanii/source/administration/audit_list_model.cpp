/*
 * Holds the audit trail read through the model library and keeps it current with small reads.
 * loadAuditEntries() reads everything. loadNewAuditEntries() then asks only for identifiers above
 * the newest held or still noted as missing, and inserts each result in date-and-time order with
 * row signals, so a sorted view keeps its place. A generation string, read with each full load,
 * tells when the stored trail was replaced and forces a full read. A vector of time keys, one per
 * entry, keeps the insertion search cheap.
 */
#include "audit_list_model.h"

#include "display/display_helpers.h"

#include "model/model.h"

#include <QApplication>
#include <QDateTime>

#include <algorithm>

namespace {
// Identifiers this far below the newest one held are no longer looked for: a write that
// stays open while a thousand others are stored is not one of this system's.
constexpr std::int64_t MissingWindow = 1000;
// More new entries than this are read with the whole trail rather than added one by one.
constexpr std::size_t MaxAddedOneByOne = 1000;

// Packs date and time into one integer, each field scaled past its largest value: one minute more
// adds 64, more than any difference in seconds (at most 59), so the keys order as the dates and
// times do.
std::int64_t timeKeyOf(const Veskar::Audit &aEntry)
{
    const Veskar::EDate &lDate = aEntry.auditTime().first;
    const Veskar::ETime &lTime = aEntry.auditTime().second;
    return ((((std::int64_t(lDate.year()) * 16 + lDate.month()) * 32 + lDate.day()) * 32 + lTime.hour()) * 64
            + lTime.minute())
        * 64
        + lTime.second();
}

} // namespace

AuditListModel::AuditListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    setHeaders();
}

QModelIndex AuditListModel::index(int aRow, int aColumn, const QModelIndex &aParent) const
{
    // The sort proxy asks for two indexes per comparison: without the base class's virtual
    // calls to count rows and columns.
    if (aParent.isValid() || aRow < 0 || aColumn < 0 || aRow >= static_cast<int>(entries.size())
        || aColumn >= headers.size())
        return QModelIndex();
    return createIndex(aRow, aColumn);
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
    // An index from another model, such as the proxy, is refused.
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
    const Veskar::Audit &lEntry = entry(aIndex.row());
    switch (aIndex.column()) {
    case TimeColumn:
        // A date-time value rather than text, so the delegate formats it for the locale.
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

const Veskar::Audit &AuditListModel::entry(int aRow) const
{
    // Row 0 is the last element, the newest; aRow must lie inside the table, as it is not checked
    // here.
    return entries[entries.size() - 1 - static_cast<std::size_t>(aRow)];
}

std::int64_t AuditListModel::entryId(int aRow) const
{
    return aRow >= 0 && aRow < static_cast<int>(entries.size()) ? entry(aRow).pId() : -1;
}

std::string AuditListModel::trailGeneration() const
{
    // A restore replaces the table, which then has a new file; the entries of a table are
    // only ever added to.
    std::string lGeneration;
    return Veskar::Model::instance()->auditTrailGeneration(lGeneration) == 0 ? lGeneration : std::string();
}

void AuditListModel::noteMissingIdentifiers(std::int64_t aFrom, const std::set<std::int64_t> &aHeld)
{
    // Looks only inside the window ending at newestId: with newestId 1500 and aFrom 1 the loop
    // starts at 501, and any of 501 to 1500 not in aHeld is noted.
    for (std::int64_t lId = std::max<std::int64_t>(aFrom, newestId - MissingWindow + 1); lId <= newestId; ++lId)
        if (aHeld.count(lId) == 0)
            missingIds.insert(lId);
    // Drops notes that fell below the window as newestId grew, so the list sent in the next query
    // stays short.
    missingIds.erase(missingIds.begin(), missingIds.lower_bound(newestId - MissingWindow + 1));
}

void AuditListModel::loadAuditEntries()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    beginResetModel();
    entries.clear();
    timeKeys.clear();
    missingIds.clear();
    newestId = 0;
    // Read before the entries: a restore in between makes the next look read everything.
    generation = trailGeneration();
    std::vector<Veskar::Audit> lRead;
    // A trail without a readable generation counts as not loaded, so the next update reads
    // everything again.
    loaded = !generation.empty() && Veskar::Model::instance()->getAll(" order by time DESC", lRead) == 0;
    if (loaded) {
        // Read newest first, then reversed, so the vector is oldest first as the rows expect.
        std::reverse(lRead.begin(), lRead.end());
        entries.swap(lRead);
        timeKeys.reserve(entries.size());
        for (const Veskar::Audit &lEntry : entries)
            timeKeys.push_back(timeKeyOf(lEntry));
        std::set<std::int64_t> lRecent;
        for (const Veskar::Audit &lEntry : entries)
            newestId = std::max(newestId, lEntry.pId());
        // Only identifiers within the window below the newest can be noted as missing; older gaps
        // are ignored.
        for (const Veskar::Audit &lEntry : entries)
            if (lEntry.pId() > newestId - MissingWindow)
                lRecent.insert(lEntry.pId());
        noteMissingIdentifiers(1, lRecent);
    }
    endResetModel();
    QApplication::restoreOverrideCursor();
}

bool AuditListModel::loadNewAuditEntries()
{
    // An earlier failure or a replaced trail leads to a full read, which always counts as a
    // change.
    if (!loaded || trailGeneration() != generation) {
        loadAuditEntries();
        return true;
    }
    // With newestId 120 and 118 noted as missing, the clause becomes where audit_id > 120 or
    // audit_id in (118).
    std::string lClause = " where audit_id > " + std::to_string(newestId);
    if (!missingIds.empty()) {
        lClause += " or audit_id in (";
        for (auto lIt = missingIds.begin(); lIt != missingIds.end(); ++lIt)
            lClause += (lIt == missingIds.begin() ? "" : ", ") + std::to_string(*lIt);
        lClause += ")";
    }
    lClause += " order by time DESC, audit_id DESC";
    std::vector<Veskar::Audit> lNew;
    // A failed read or a large batch falls back to a full read.
    if (Veskar::Model::instance()->getAll(lClause, lNew) != 0 || lNew.size() > MaxAddedOneByOne) {
        loadAuditEntries();
        return true;
    }
    if (lNew.empty())
        return false;
    const std::int64_t lPreviousNewest = newestId;
    std::set<std::int64_t> lAdded;
    for (auto lIt = lNew.rbegin(); lIt != lNew.rend(); ++lIt) {
        // After every entry older than it (by date and time, then by entry): nearly always at
        // the end, as the newest.
        const std::int64_t lKey = timeKeyOf(*lIt);
        std::size_t lAt = entries.size();
        while (lAt > 0 && (timeKeys[lAt - 1] > lKey || (timeKeys[lAt - 1] == lKey && entries[lAt - 1].pId() > lIt->pId())))
            --lAt;
        // Vector position lAt becomes row size - lAt: an entry appended to a vector of 10 gets lAt
        // 10 and row 0, the top.
        const int lRow = static_cast<int>(entries.size() - lAt);
        beginInsertRows(QModelIndex(), lRow, lRow);
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(lAt), *lIt);
        timeKeys.insert(timeKeys.begin() + static_cast<std::ptrdiff_t>(lAt), lKey);
        endInsertRows();
        lAdded.insert(lIt->pId());
        missingIds.erase(lIt->pId());
        newestId = std::max(newestId, lIt->pId());
    }
    // Notes gaps only above the previous newest: with newest 100 and new entries 101 and 103, 102
    // is noted.
    noteMissingIdentifiers(lPreviousNewest + 1, lAdded);
    return true;
}
