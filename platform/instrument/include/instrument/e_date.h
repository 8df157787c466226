#pragma once

#include <cstdint>

namespace Veskar {

// A calendar date as the instrument and the model keep it. 0/0/0 is "no date".
class EDate
{
public:
    EDate() = default;
    // aInstrumentClock: true when the date came from the instrument's own clock; the desktop
    // program always passes false.
    EDate(uint16_t aYear, uint16_t aMonth, uint16_t aDay, bool aInstrumentClock = false);

    uint16_t year() const { return mYear; }
    uint16_t month() const { return mMonth; }
    uint16_t day() const { return mDay; }
    bool instrumentClock() const { return mInstrumentClock; }

    // A real calendar date (leap years included); 0/0/0 is not.
    bool isValid() const;
    bool isNull() const { return mYear == 0 && mMonth == 0 && mDay == 0; }

    // Age in whole years today. 0 when written; non-zero for an invalid date or one in the
    // future (the age is then left alone).
    int getAge(int &aAge) const;
    // The same against a given day, so that ages can be checked for any "today".
    int getAge(int &aAge, const EDate &aToday) const;

    static EDate today();

    // Compares year, month and day only.
    bool operator==(const EDate &aOther) const;
    bool operator!=(const EDate &aOther) const { return !(*this == aOther); }
    bool operator<(const EDate &aOther) const;

private:
    uint16_t mYear = 0;
    uint16_t mMonth = 0;
    uint16_t mDay = 0;
    bool mInstrumentClock = false;
};

} // namespace Veskar
