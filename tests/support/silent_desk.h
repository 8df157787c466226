#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace FvTest {

// Another desk's session on the test database (PGDATABASE) that runs a few statements in a
// transaction and then goes silent, never committing, holding whatever they locked, until it
// is let go (or destroyed). Runs on the thread that makes it; the test's own writes then wait
// on it there. A write that would wait for it without end cannot hang the test: a watchdog
// ends the session after a generous bound, and tells.
class SilentDesk
{
public:
    explicit SilentDesk(int aWatchdogSeconds = 60);
    ~SilentDesk();
    SilentDesk(const SilentDesk &) = delete;
    SilentDesk &operator=(const SilentDesk &) = delete;

    // Begins a transaction and runs aSql in it; false (with error()) when that failed.
    bool hold(const QString &aSql);
    // Ends the session: its transaction is rolled back and its locks go.
    void letGo();
    // Whether the watchdog had to end the session.
    bool wasCutOff() const;
    QString error() const { return mError; }

private:
    void watch(qlonglong aPid);

    QString mName;
    QString mError;
    int mWatchdogSeconds;
    mutable std::mutex mMutex;
    std::condition_variable mLetGo;
    bool mDone = false;
    bool mCutOff = false;
    std::thread mWatchdog;
};

} // namespace FvTest
