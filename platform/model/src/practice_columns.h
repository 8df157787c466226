#pragma once

#include "record_columns.h"

#include <cstddef>
#include <string>

namespace Veskar {

class Practice;

// The practices table, once, as PatientColumns is the patients table's: X(place, column, which
// writes store it, whether reads name it).
#define FV_PRACTICE_COLUMNS(X)                                                       \
    X(Id, "practice_id", Never, true)                                                \
    X(Name, "name", Always, true)                                                    \
    X(AddressLine1, "address_line1", Always, true)                                   \
    X(AddressLine2, "address_line2", Always, true)                                   \
    X(City, "city", Always, true)                                                    \
    X(Province, "province", Always, true)                                            \
    X(Zip, "zip", Always, true)                                                      \
    X(Country, "country", Always, true)                                              \
    X(Telephone, "telephone", Always, true)                                          \
    X(Mobile, "mobile", Always, true)                                                \
    X(Fax, "fax", Always, true)                                                      \
    X(Email, "email", Always, true)                                                  \
    X(Website, "website", Always, true)                                              \
    X(RowVersion, "row_version", Never, true)

namespace PracticeColumns {
enum : std::size_t
{
    FV_PRACTICE_COLUMNS(FV_COLUMN_PLACE) Count
};
constexpr ColumnList<Count> Table{{{FV_PRACTICE_COLUMNS(FV_COLUMN_ENTRY)}}};
static_assert(Table.readsComeFirst(), "the columns reads leave out come last");
// The columns of a read, at the places above.
constexpr std::size_t ReadCount = Table.readCount();

inline std::string list()
{
    return Table.selectList();
}

// The values an add or edit of the practice stores, at their places.
ColumnList<Count>::Row practiceRow(const Practice &aPractice);
} // namespace PracticeColumns

} // namespace Veskar
