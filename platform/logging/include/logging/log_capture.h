#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace Veskar {

// Records every line logged while it exists, from any thread, before any filtering by
// stream ranges (the global cap and switched-off levels still apply). For tests.
class LogCapture
{
public:
    struct Entry
    {
        int level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    std::vector<Entry> entries() const;
    // True when some line's text contains aFragment (and has aLevel, unless aLevel is -1).
    bool contains(const std::string &aFragment, int aLevel = -1) const;
    void clear();

    void add(int aLevel, const std::string &aText);

private:
    mutable std::mutex mMutex;
    std::vector<Entry> mEntries;
};

} // namespace Veskar
