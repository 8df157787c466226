/*
 * Implements EDate's checks and comparisons on top of QDate: validity, age against today or a
 * given day, and ordering by year, then month, then day.
 */
#include "instrument/e_date.h"

#include <QDate>

namespace Veskar {

EDate::EDate(uint16_t aYear, uint16_t aMonth, uint16_t aDay, bool aInstrumentClock)
    : mYear(aYear), mMonth(aMonth), mDay(aDay), mInstrumentClock(aInstrumentClock)
{
}

bool EDate::isValid() const
{
    // The mYear > 0 test keeps 0/0/0 and any year-0 date invalid, whatever QDate makes of them.
    return mYear > 0 && QDate::isValid(mYear, mMonth, mDay);
}

int EDate::getAge(int &aAge) const
{
    return getAge(aAge, today());
}

int EDate::getAge(int &aAge, const EDate &aToday) const
{
    if (!isValid() || !aToday.isValid() || aToday < *this)
        return 1;
    // For someone born on 10 May, on 9 May twenty-four years later the difference is 24, less one
    // because the birthday has not yet come, giving 23.
    int lAge = aToday.mYear - mYear;
    // Someone born on 29 February becomes a year older on 1 March of a common year.
    if (aToday.mMonth < mMonth || (aToday.mMonth == mMonth && aToday.mDay < mDay))
        --lAge;
    aAge = lAge;
    return 0;
}

EDate EDate::today()
{
    const QDate lToday = QDate::currentDate();
    return EDate(static_cast<uint16_t>(lToday.year()), static_cast<uint16_t>(lToday.month()),
                 static_cast<uint16_t>(lToday.day()), false);
}

bool EDate::operator==(const EDate &aOther) const
{
    return mYear == aOther.mYear && mMonth == aOther.mMonth && mDay == aOther.mDay;
}

bool EDate::operator<(const EDate &aOther) const
{
    if (mYear != aOther.mYear)
        return mYear < aOther.mYear;
    if (mMonth != aOther.mMonth)
        return mMonth < aOther.mMonth;
    return mDay < aOther.mDay;
}

} // namespace Veskar
