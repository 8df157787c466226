#pragma once

#include <cstdint>
#include <string>

namespace Veskar {

// Entry point of every log line. A line is queued for the log streamer's thread (when one
// exists) and handed to every live LogCapture at once. Lines whose level is LogLevels::Off,
// or more verbose than a non-zero global level, are dropped here.
class Logging
{
public:
    static void log(int aLevel, const std::string &aText);
    static void log(int aLevel, const char *aText);
    // Forms with a value behind the text: the value is appended as text.
    static void log(int aLevel, const std::string &aText, bool aValue);
    static void log(int aLevel, const std::string &aText, int aValue);
    static void log(int aLevel, const std::string &aText, unsigned int aValue);
    static void log(int aLevel, const std::string &aText, long aValue);
    static void log(int aLevel, const std::string &aText, unsigned long aValue);
    static void log(int aLevel, const std::string &aText, long long aValue);
    static void log(int aLevel, const std::string &aText, unsigned long long aValue);
    static void log(int aLevel, const std::string &aText, double aValue);
};

namespace LogLevels {
// A level no stream accepts: what a switched-off component level holds.
constexpr int Off = 1000;
}

// Global verbosity cap. 0 (the default) leaves filtering to the components and to the level
// ranges of the streams; a positive value also drops every line more verbose than it.
class LogLevelGlobal
{
public:
    static void setLogLevel(int aLevel);
    static int logLevel();
};

} // namespace Veskar
