#pragma once

#include "instrument/e_date.h"
#include "instrument/e_time.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Veskar {

// Reads the texts of one row (as DbConnection::runQuery gives them) by position and
// remembers whether any of them did not parse.
class RowReader
{
public:
    RowReader(const std::vector<std::string> &aRow, std::size_t aColumns) : mRow(aRow), mOk(aRow.size() >= aColumns) {}

    bool ok() const { return mOk; }
    const std::string &text(std::size_t aColumn);
    int64_t integer(std::size_t aColumn, int64_t aNull = 0);
    double number(std::size_t aColumn, double aNull = 0.0);
    bool flag(std::size_t aColumn);
    EDate date(std::size_t aColumn);
    ETime time(std::size_t aColumn);

private:
    const std::vector<std::string> &mRow;
    bool mOk;
};

} // namespace Veskar
