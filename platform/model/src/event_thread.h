#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Veskar {

// The model's own thread: runs posted jobs one after another, in the order posted.
class EventThread
{
public:
    EventThread();
    ~EventThread();
    EventThread(const EventThread &) = delete;
    EventThread &operator=(const EventThread &) = delete;

    void post(std::function<void()> aJob);
    // Returns once every job posted before the call has run. Must not be called from a job.
    void flush();

private:
    void run();

    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::deque<std::function<void()>> mJobs;
    bool mBusy = false;
    bool mStopping = false;
    std::thread mThread;
};

} // namespace Veskar
