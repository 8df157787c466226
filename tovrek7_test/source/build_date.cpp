/*
 * Turns the compiler's "Mmm dd yyyy" date text into YYYY-MM-DD. buildDateString formats __DATE__
 * once into a function-local static buffer and returns that same buffer on every later call.
 */
#include "build_date.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void formatBuildDate(const char *aCompilerDate, char *aBuffer, unsigned long aBufferSize)
{
    static const char *const sMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int lMonth = 0;
    for (int lIndex = 0; lIndex < 12; ++lIndex)
    {
        if (std::strncmp(aCompilerDate, sMonths[lIndex], 3) == 0)
        {
            lMonth = lIndex + 1;
            break;
        }
    }
    // A one-digit day has a leading blank at offset 4, which atoi skips; the year starts at offset
    // 7.
    const int lDay = std::atoi(aCompilerDate + 4);
    const int lYear = std::atoi(aCompilerDate + 7);
    std::snprintf(aBuffer, aBufferSize, "%04d-%02d-%02d", lYear, lMonth, lDay);
}

const char *buildDateString()
{
    struct CCache
    {
        char text[16];
        CCache() { formatBuildDate(__DATE__, text, sizeof(text)); }
    };
    static const CCache sCache;
    return sCache.text;
}
