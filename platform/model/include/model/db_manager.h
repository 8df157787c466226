#pragma once

#include "model/adaptors.h"
#include "model/db_connection.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Veskar {

// Owns the connection and the small helpers that turn names, numbers and rows into SQL text
// and records.
class DbManager
{
public:
    DbManager();
    ~DbManager();
    DbManager(const DbManager &) = delete;
    DbManager &operator=(const DbManager &) = delete;

    // Null until Model::initialise has opened the database.
    DbConnection *connection = nullptr;

    // A table name as SQL text: unchanged when it is a plain lower-case identifier, else in
    // double quotes with embedded quotes doubled.
    std::string setDbTableName(const std::string &aTableName) const;
    // A 64-bit number as SQL text (decimal).
    std::string setDbFormatField(int64_t aValue) const;
    // A clause made only of an ORDER BY list, with aIdColumn appended as the last key in the
    // direction of the list's last key (unless the list already names it): rows whose keys
    // are equal, such as audit entries of the same second, then keep one order from read to
    // read. Any other clause is returned unchanged.
    std::string withStableOrder(const std::string &aClause, const std::string &aIdColumn) const;

    // Appends one record per row; 0 when every row converted, else the first failure's code
    // (the records before it are kept).
    template <class T>
    int formatEntries(const std::vector<std::vector<std::string>> &aRows, std::vector<T> &aEntries) const
    {
        aEntries.reserve(aEntries.size() + aRows.size());
        for (const std::vector<std::string> &lRow : aRows) {
            T lEntry;
            const int lResult = AdaptorOf<T>::type::fromRow(lRow, lEntry);
            if (lResult != 0)
                return lResult;
            aEntries.push_back(std::move(lEntry));
        }
        return 0;
    }
};

} // namespace Veskar
