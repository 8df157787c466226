/*
 * Runs posted jobs on one worker thread that the constructor starts. post() queues a job under
 * mMutex and wakes the worker. The worker runs each job with the mutex released and signals mIdle
 * once the queue is empty, which flush() waits for. The destructor sets mStopping, wakes the
 * worker and joins it.
 */
#include "event_thread.h"

namespace Veskar {

// mThread is declared after the mutex, the condition variables, the queue and the flags, so all of
// them exist before run() touches them.
EventThread::EventThread() : mThread([this] { run(); })
{
}

EventThread::~EventThread()
{
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    mThread.join();
}

void EventThread::post(std::function<void()> aJob)
{
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        mJobs.push_back(std::move(aJob));
    }
    mWake.notify_one();
}

void EventThread::flush()
{
    std::unique_lock<std::mutex> lLock(mMutex);
    mIdle.wait(lLock, [this] { return mJobs.empty() && !mBusy; });
}

void EventThread::run()
{
    std::unique_lock<std::mutex> lLock(mMutex);
    for (;;) {
        mWake.wait(lLock, [this] { return mStopping || !mJobs.empty(); });
        // A stop request lets queued jobs finish: the worker returns only when the queue is empty
        // as well.
        if (mJobs.empty() && mStopping)
            return;
        std::function<void()> lJob = std::move(mJobs.front());
        mJobs.pop_front();
        mBusy = true;
        // The mutex is released while the job runs, so a job may call post(). mBusy keeps flush()
        // waiting until the job ends.
        lLock.unlock();
        lJob();
        lLock.lock();
        mBusy = false;
        if (mJobs.empty())
            mIdle.notify_all();
    }
}

} // namespace Veskar
