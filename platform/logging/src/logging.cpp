/*
 * Filters each line and hands it to the live captures and the streamer registered in the hub, all
 * under the hub lock; the other overloads turn their value into text and call the string form. The
 * hub also holds the global cap.
 */
#include "logging/logging.h"

#include "log_hub.h"
#include "logging/log_capture.h"
#include "logging/qt_log_streamer.h"

#include <algorithm>
#include <sstream>

namespace Veskar {
namespace detail {

LogHub &LogHub::instance()
{
    // Allocated once and never deleted, so it outlives every static destructor that may still log.
    static LogHub *hub = new LogHub;
    return *hub;
}

} // namespace detail

namespace {

template <class V>
std::string withValue(const std::string &aText, V aValue)
{
    // Plain stream formatting: withValue("n=", 5) gives "n=5", and a double keeps six significant
    // digits, so 3.14159265 becomes "3.14159".
    std::ostringstream lOut;
    lOut << aText << aValue;
    return lOut.str();
}

} // namespace

void Logging::log(int aLevel, const std::string &aText)
{
    // Off and any level above it never reach a capture or stream.
    if (aLevel >= LogLevels::Off)
        return;
    // A NUL pasted into a text the program logs would make the log file binary to every tool
    // that reads it, and cut the line short for some.
    if (aText.find('\0') != std::string::npos) {
        std::string lText = aText;
        lText.erase(std::remove(lText.begin(), lText.end(), '\0'), lText.end());
        // The stripped text has no NUL, so this recursion goes one level deep.
        log(aLevel, lText);
        return;
    }
    detail::LogHub &lHub = detail::LogHub::instance();
    const int lCap = lHub.globalLevel.load();
    if (lCap > 0 && aLevel > lCap)
        return;
    // The hub lock keeps a capture or the streamer from being destroyed while in use, as their
    // destructors take it too. enqueue may wait here for room, and other logging threads then wait
    // for this lock.
    std::lock_guard<std::mutex> lLock(lHub.mutex);
    for (LogCapture *lCapture : lHub.captures)
        lCapture->add(aLevel, aText);
    if (lHub.streamer)
        lHub.streamer->enqueue(aLevel, aText);
}

void Logging::log(int aLevel, const char *aText) { log(aLevel, std::string(aText ? aText : "")); }
void Logging::log(int aLevel, const std::string &aText, bool aValue)
{
    // Words, not the 1 or 0 that stream output would give.
    log(aLevel, aText + (aValue ? "true" : "false"));
}
void Logging::log(int aLevel, const std::string &aText, int aValue) { log(aLevel, withValue(aText, aValue)); }
void Logging::log(int aLevel, const std::string &aText, unsigned int aValue) { log(aLevel, withValue(aText, aValue)); }
void Logging::log(int aLevel, const std::string &aText, long aValue) { log(aLevel, withValue(aText, aValue)); }
void Logging::log(int aLevel, const std::string &aText, unsigned long aValue) { log(aLevel, withValue(aText, aValue)); }
void Logging::log(int aLevel, const std::string &aText, long long aValue) { log(aLevel, withValue(aText, aValue)); }
void Logging::log(int aLevel, const std::string &aText, unsigned long long aValue) { log(aLevel, withValue(aText, aValue)); }
void Logging::log(int aLevel, const std::string &aText, double aValue) { log(aLevel, withValue(aText, aValue)); }

void LogLevelGlobal::setLogLevel(int aLevel) { detail::LogHub::instance().globalLevel.store(aLevel); }
int LogLevelGlobal::logLevel() { return detail::LogHub::instance().globalLevel.load(); }

} // namespace Veskar
