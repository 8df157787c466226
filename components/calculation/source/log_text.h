#pragma once

#include <charconv>
#include <string>
#include <type_traits>

namespace Veskar {
namespace detail {

// A log text with a number behind it, formatted as a stream would (six significant digits
// for doubles) without the locale machinery of a stream: these lines are built on every
// calculation whether or not anything records them.
inline std::string withValue(const char *aText, double aValue)
{
    char lBuffer[32];
    const auto lEnd = std::to_chars(lBuffer, lBuffer + sizeof lBuffer, aValue, std::chars_format::general, 6).ptr;
    return std::string(aText).append(lBuffer, lEnd);
}

template <class Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
std::string withValue(const char *aText, Integer aValue)
{
    char lBuffer[24];
    const auto lEnd = std::to_chars(lBuffer, lBuffer + sizeof lBuffer, aValue).ptr;
    return std::string(aText).append(lBuffer, lEnd);
}

} // namespace detail
} // namespace Veskar
