/*
 * Holds the practice timeline's rows in two flat arrays. Each row has one Values entry and
 * mColumns texts stored back to back. Texts answer the display and edit roles. Columns 0 to 2 also
 * return the number, date and time under ReportModel::sortRole, so ReportModel sorts them as
 * values. Rows are only appended; reserve before a long fill avoids repeated reallocation.
 */
#include "timeline_table_model.h"

#include "report_model.h"

#include <QFont>

TimelineTableModel::TimelineTableModel(int aColumns, QObject *parent)
    : QAbstractTableModel(parent)
    , mColumns(aColumns)
{
}

void TimelineTableModel::reserve(std::size_t aRows)
{
    mValues.reserve(aRows);
    // Texts take mColumns slots a row, so 100 rows of 6 columns reserve 600 strings.
    mTexts.reserve(aRows * static_cast<std::size_t>(mColumns));
}

void TimelineTableModel::appendRow(qint64 aNumber, const QDate &aDate, const QTime &aTime, const QStringList &aTexts)
{
    const int lRow = rowCount();
    // Rows must be announced before they are stored and confirmed after, so attached views and
    // proxies see a consistent count.
    beginInsertRows(QModelIndex(), lRow, lRow);
    mValues.push_back({aNumber, aDate, aTime});
    for (int lColumn = 0; lColumn < mColumns; ++lColumn)
        mTexts.push_back(aTexts.value(lColumn));
    endInsertRows();
}

void TimelineTableModel::setHeaders(const QStringList &aHeaders)
{
    mHeaders = aHeaders;
    emit headerDataChanged(Qt::Horizontal, 0, mColumns - 1);
}

int TimelineTableModel::rowCount(const QModelIndex &aParent) const
{
    // A flat table: any valid parent has no children.
    return aParent.isValid() ? 0 : static_cast<int>(mValues.size());
}

int TimelineTableModel::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : mColumns;
}

QVariant TimelineTableModel::data(const QModelIndex &aIndex, int aRole) const
{
    if (!aIndex.isValid() || aIndex.row() >= rowCount() || aIndex.column() >= mColumns)
        return QVariant();
    const auto lRow = static_cast<std::size_t>(aIndex.row());
    switch (aRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Row-major lookup: with 6 columns, row 2 column 3 reads mTexts[2 * 6 + 3], which is
        // mTexts[15].
        return mTexts[lRow * static_cast<std::size_t>(mColumns) + static_cast<std::size_t>(aIndex.column())];
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case ReportModel::sortRole:
        // A qint64 comes back as a LongLong variant and the date as a QDate, the types ReportModel
        // checks for.
        if (aIndex.column() == 0)
            return mValues[lRow].number;
        if (aIndex.column() == 1)
            return mValues[lRow].date;
        if (aIndex.column() == 2)
            return mValues[lRow].time;
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant TimelineTableModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    // Vertical headers and out-of-range sections keep the base class's default, which numbers the
    // rows.
    if (aOrientation != Qt::Horizontal || aSection < 0 || aSection >= mColumns)
        return QAbstractTableModel::headerData(aSection, aOrientation, aRole);
    switch (aRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return mHeaders.value(aSection);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::FontRole: {
        QFont lFont;
        lFont.setWeight(QFont::Bold);
        return lFont;
    }
    default:
        return QVariant();
    }
}
