#pragma once

#include <atomic>
#include <mutex>
#include <vector>

namespace Veskar {
class LogCapture;
class QtLogStreamer;

namespace detail {

// Where Logging::log sends its lines. Lives for the whole process (never destroyed), so
// lines logged from static destructors are safe.
struct LogHub
{
    std::mutex mutex;
    std::vector<LogCapture *> captures;
    QtLogStreamer *streamer = nullptr;
    std::atomic<int> globalLevel{0};

    static LogHub &instance();
};

} // namespace detail
} // namespace Veskar
