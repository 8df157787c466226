#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <string>

namespace Veskar {

// Which writes of a record store a column of its table.
enum class Written
{
    Never,  // drawn by the database, or kept by writes of their own (a patient's test counts)
    Always, // every add and edit, from the record
    OnAdd   // the add only
};

struct Column
{
    const char *name;
    Written written;
    // Whether reads of the record name it: a column only searched by (a folded copy) is not.
    bool read = true;
};

// A record's table as one list: reads name the columns they read in the list's order and read
// each by its place; writes store the columns marked for them, in the same order, with the
// values put at their places. A column is added in one place, and no read or write can shift
// another's. The columns reads leave out come last, so that every place is a read's position.
template <std::size_t N>
class ColumnList
{
public:
    using Row = std::array<QVariant, N>;

    constexpr explicit ColumnList(const std::array<Column, N> &aColumns)
        : mColumns(aColumns)
    {
    }

    // How many columns a read names: the first ones.
    constexpr std::size_t readCount() const
    {
        std::size_t lCount = 0;
        while (lCount < N && mColumns[lCount].read)
            ++lCount;
        return lCount;
    }
    // Whether no column that reads name follows one they leave out.
    constexpr bool readsComeFirst() const
    {
        for (std::size_t i = readCount(); i < N; ++i) {
            if (mColumns[i].read)
                return false;
        }
        return true;
    }

    // "a, b, c": what a read selects.
    std::string selectList() const
    {
        std::string lList;
        for (std::size_t i = 0; i < readCount(); ++i)
            lList += (lList.empty() ? "" : ", ") + std::string(mColumns[i].name);
        return lList;
    }

    // The columns an add (aAdd) or an edit stores, in the order of writtenValues.
    QString writtenList(bool aAdd) const
    {
        QString lList;
        for (const Column &lColumn : mColumns) {
            if (isWritten(lColumn, aAdd))
                lList += (lList.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(lColumn.name);
        }
        return lList;
    }

    // The values of aRow at the places writtenList names; every such place must hold one.
    QVariantList writtenValues(const Row &aRow, bool aAdd) const
    {
        QVariantList lValues;
        for (std::size_t i = 0; i < N; ++i) {
            if (!isWritten(mColumns[i], aAdd))
                continue;
            Q_ASSERT_X(aRow[i].isValid(), "ColumnList::writtenValues", mColumns[i].name);
            lValues << aRow[i];
        }
        return lValues;
    }

    const Column &operator[](std::size_t aPlace) const { return mColumns[aPlace]; }

private:
    static bool isWritten(const Column &aColumn, bool aAdd)
    {
        return aColumn.written == Written::Always || (aAdd && aColumn.written == Written::OnAdd);
    }

    std::array<Column, N> mColumns;
};

// The places and the ColumnList of a table given as an X-macro list of X(place, column, which
// writes store it, whether reads name it), in a namespace of the table's own:
//   enum : std::size_t { FV_COLUMNS(FV_COLUMN_PLACE) Count };
//   constexpr ColumnList<Count> Table{{{FV_COLUMNS(FV_COLUMN_ENTRY)}}};
#define FV_COLUMN_PLACE(aPlace, aName, aWritten, aRead) aPlace,
#define FV_COLUMN_ENTRY(aPlace, aName, aWritten, aRead) Column{aName, Written::aWritten, aRead},

} // namespace Veskar
