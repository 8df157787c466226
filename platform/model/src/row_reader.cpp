#include "row_reader.h"

#include <QString>

#include <charconv>

namespace Veskar {

namespace {
const std::string gEmpty;

// Reads the decimal number at aPos and moves aPos past it; false when none stands there.
template <class T>
bool readNumber(const char *&aPos, const char *aEnd, T &aValue)
{
    const std::from_chars_result lResult = std::from_chars(aPos, aEnd, aValue);
    if (lResult.ec != std::errc())
        return false;
    aPos = lResult.ptr;
    return true;
}

// Reads "<number><separator><number><separator><number>" at aPos; what follows is left.
bool readTriple(const char *aPos, const char *aEnd, char aSeparator, unsigned (&aValues)[3])
{
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (aPos == aEnd || *aPos != aSeparator)
                return false;
            ++aPos;
        }
        if (!readNumber(aPos, aEnd, aValues[i]))
            return false;
    }
    return true;
}
} // namespace

const std::string &RowReader::text(std::size_t aColumn)
{
    return aColumn < mRow.size() ? mRow[aColumn] : gEmpty;
}

int64_t RowReader::integer(std::size_t aColumn, int64_t aNull)
{
    const std::string &lText = text(aColumn);
    if (lText.empty())
        return aNull;
    // Audit trails and result lists read hundreds of thousands of these: no conversion.
    int64_t lValue = 0;
    const char *lPos = lText.data();
    const char *const lEnd = lText.data() + lText.size();
    const bool lOk = readNumber(lPos, lEnd, lValue) && lPos == lEnd;
    mOk = mOk && lOk;
    return lOk ? lValue : 0;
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
    unsigned lDate[3] = {0, 0, 0};
    if (!readTriple(lText.data(), lText.data() + lText.size(), '-', lDate)) {
        mOk = false;
        return EDate();
    }
    return EDate(static_cast<uint16_t>(lDate[0]), static_cast<uint16_t>(lDate[1]), static_cast<uint16_t>(lDate[2]), false);
}

ETime RowReader::time(std::size_t aColumn)
{
    // "hh:mm:ss" or "yyyy-MM-dd hh:mm:ss"
    const std::string &lText = text(aColumn);
    if (lText.empty())
        return ETime();
    const std::size_t lSpace = lText.find(' ');
    const std::size_t lStart = lSpace == std::string::npos ? 0 : lSpace + 1;
    unsigned lClock[3] = {0, 0, 0};
    if (!readTriple(lText.data() + lStart, lText.data() + lText.size(), ':', lClock)) {
        mOk = false;
        return ETime();
    }
    return ETime(static_cast<uint16_t>(lClock[0]), static_cast<uint16_t>(lClock[1]), static_cast<uint16_t>(lClock[2]));
}

} // namespace Veskar
