/*
 * Each LogCapture enters itself in the hub's capture list when built and leaves it when destroyed,
 * both under the hub lock. Logging::log calls add while holding that same lock, so once the
 * destructor returns no add is still running on it. The capture's own mutex guards its entries
 * against concurrent readers.
 */
#include "logging/log_capture.h"

#include "log_hub.h"

#include <algorithm>

namespace Veskar {

LogCapture::LogCapture()
{
    detail::LogHub &lHub = detail::LogHub::instance();
    std::lock_guard<std::mutex> lLock(lHub.mutex);
    lHub.captures.push_back(this);
}

LogCapture::~LogCapture()
{
    detail::LogHub &lHub = detail::LogHub::instance();
    std::lock_guard<std::mutex> lLock(lHub.mutex);
    lHub.captures.erase(std::remove(lHub.captures.begin(), lHub.captures.end(), this), lHub.captures.end());
}

std::vector<LogCapture::Entry> LogCapture::entries() const
{
    std::lock_guard<std::mutex> lLock(mMutex);
    // A copy, so callers can read it while logging goes on.
    return mEntries;
}

bool LogCapture::contains(const std::string &aFragment, int aLevel) const
{
    std::lock_guard<std::mutex> lLock(mMutex);
    return std::any_of(mEntries.begin(), mEntries.end(), [&](const Entry &aEntry) {
        return (aLevel == -1 || aEntry.level == aLevel) && aEntry.text.find(aFragment) != std::string::npos;
    });
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mEntries.clear();
}

void LogCapture::add(int aLevel, const std::string &aText)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mEntries.push_back({aLevel, aText});
}

} // namespace Veskar
