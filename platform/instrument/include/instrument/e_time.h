/*
 * Holds an hour, minute and second as given, without checking them; a default ETime is 00:00:00.
 */
#pragma once

#include <cstdint>

namespace Veskar {

// A time of day to the second.
class ETime
{
public:
    ETime() = default;
    ETime(uint16_t aHour, uint16_t aMinute, uint16_t aSecond) : mHour(aHour), mMinute(aMinute), mSecond(aSecond) {}

    uint16_t hour() const { return mHour; }
    uint16_t minute() const { return mMinute; }
    uint16_t second() const { return mSecond; }
    // Only upper bounds are needed because the fields are unsigned: 23:59:59 is valid and 24:00:00
    // is not.
    bool isValid() const { return mHour < 24 && mMinute < 60 && mSecond < 60; }

    static ETime now();

    bool operator==(const ETime &aOther) const
    {
        return mHour == aOther.mHour && mMinute == aOther.mMinute && mSecond == aOther.mSecond;
    }
    bool operator!=(const ETime &aOther) const { return !(*this == aOther); }

private:
    uint16_t mHour = 0;
    uint16_t mMinute = 0;
    uint16_t mSecond = 0;
};

} // namespace Veskar
