#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Veskar {

// A counting semaphore with QSemaphore's operations. It is built on the standard mutex and
// condition variable so that ThreadSanitizer sees every hand-over it makes.
class CountingSemaphore
{
public:
    explicit CountingSemaphore(int aInitial = 0) : mAvailable(aInitial) {}
    CountingSemaphore(const CountingSemaphore &) = delete;
    CountingSemaphore &operator=(const CountingSemaphore &) = delete;

    void acquire(int aCount = 1)
    {
        std::unique_lock<std::mutex> lLock(mMutex);
        mCondition.wait(lLock, [&] { return mAvailable >= aCount; });
        mAvailable -= aCount;
    }

    bool tryAcquire(int aCount = 1)
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        if (mAvailable < aCount)
            return false;
        mAvailable -= aCount;
        return true;
    }

    // A negative time-out waits without limit.
    bool tryAcquire(int aCount, int aTimeoutMs)
    {
        if (aTimeoutMs < 0) {
            acquire(aCount);
            return true;
        }
        std::unique_lock<std::mutex> lLock(mMutex);
        if (!mCondition.wait_for(lLock, std::chrono::milliseconds(aTimeoutMs), [&] { return mAvailable >= aCount; }))
            return false;
        mAvailable -= aCount;
        return true;
    }

    void release(int aCount = 1)
    {
        {
            std::lock_guard<std::mutex> lLock(mMutex);
            mAvailable += aCount;
        }
        mCondition.notify_all();
    }

    int available() const
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        return mAvailable;
    }

private:
    mutable std::mutex mMutex;
    std::condition_variable mCondition;
    int mAvailable;
};

} // namespace Veskar
