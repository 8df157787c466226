#include "row_reader.h"

#include <QString>

#include <cstdio>

namespace Veskar {

namespace {
const std::string gEmpty;
}

const std::string &RowReader::text(std::size_t aColumn)
{
    return aColumn < mRow.size() ? mRow[aColumn] : gEmpty;
}

int64_t RowReader::integer(std::size_t aColumn, int64_t aNull)
{
    const std::string &lText = text(aColumn);
    if (lText.empty())
        return aNull;
    bool lOk = false;
    const qlonglong lValue = QString::fromStdString(lText).toLongLong(&lOk);
    mOk = mOk && lOk;
    return lValue;
}

double RowReader::number(std::size_t aColumn, double aNull)
{
    const std::string &lText = text(aColumn);
    if (lText.empty())
        return aNull;
    bool lOk = false;
    // QString::toDouble always reads '.', whatever the process locale.
    const double lValue = QString::fromStdString(lText).toDouble(&lOk);
    mOk = mOk && lOk;
    return lValue;
}

bool RowReader::flag(std::size_t aColumn)
{
    const std::string &lText = text(aColumn);
    if (lText == "1" || lText == "true" || lText == "t")
        return true;
    if (lText.empty() || lText == "0" || lText == "false" || lText == "f")
        return false;
    mOk = false;
    return false;
}

EDate RowReader::date(std::size_t aColumn)
{
    // "yyyy-MM-dd", optionally followed by a time of day
    const std::string &lText = text(aColumn);
    if (lText.empty())
        return EDate();
    unsigned lYear = 0, lMonth = 0, lDay = 0;
    if (std::sscanf(lText.c_str(), "%u-%u-%u", &lYear, &lMonth, &lDay) != 3) {
        mOk = false;
        return EDate();
    }
    return EDate(static_cast<uint16_t>(lYear), static_cast<uint16_t>(lMonth), static_cast<uint16_t>(lDay), false);
}

ETime RowReader::time(std::size_t aColumn)
{
    // "hh:mm:ss" or "yyyy-MM-dd hh:mm:ss"
    const std::string &lText = text(aColumn);
    if (lText.empty())
        return ETime();
    const std::size_t lSpace = lText.find(' ');
    const std::string lClock = lSpace == std::string::npos ? lText : lText.substr(lSpace + 1);
    unsigned lHour = 0, lMinute = 0, lSecond = 0;
    if (std::sscanf(lClock.c_str(), "%u:%u:%u", &lHour, &lMinute, &lSecond) != 3) {
        mOk = false;
        return ETime();
    }
    return ETime(static_cast<uint16_t>(lHour), static_cast<uint16_t>(lMinute), static_cast<uint16_t>(lSecond));
}

} // namespace Veskar
