#pragma once

#include "counting_semaphore.h"

#include <QThread>

#include <deque>
#include <memory>
#include <mutex>

namespace Veskar {

// A worker thread that handles owned records of type T one at a time, in posting order.
// The thread starts in the constructor and idles until a record is posted.
//
// A subclass must call stopThread() first thing in its own destructor: once the subclass part
// is gone, the thread must no longer be able to reach handleEvent. For the same reason no
// record may be posted from a constructor.
template <class T>
class QueuedEventThread : public QThread
{
public:
    QueuedEventThread() { start(QThread::InheritPriority); }

    ~QueuedEventThread() override
    {
        stopThread();
        std::lock_guard<std::mutex> lLock(mQueueMutex);
        for (T *lRecord : mQueue)
            delete lRecord;
        mQueue.clear();
    }

    // Takes ownership of the record.
    void postEvent(T *aRecord)
    {
        if (!aRecord)
            return;
        std::lock_guard<std::mutex> lLock(mQueueMutex);
        mQueue.push_back(aRecord);
        mWorkSemaphore.release();
    }

protected:
    void run() override
    {
        for (;;) {
            mWorkSemaphore.acquire();
            if (mStopSemaphore.tryAcquire())
                return;
            std::unique_lock<std::mutex> lLock(mQueueMutex);
            if (!mQueue.empty()) {
                std::unique_ptr<T> lRecord(mQueue.front());
                mQueue.pop_front();
                lLock.unlock();
                handleEvent(lRecord.get());
                lRecord.reset();
                lLock.lock();
                // Never let the work count fall below the records still queued.
                const int lQueued = static_cast<int>(mQueue.size());
                const int lAvailable = mWorkSemaphore.available();
                if (lAvailable < lQueued)
                    mWorkSemaphore.release(lQueued - lAvailable);
            }
            lLock.unlock();
            if (mStopSemaphore.tryAcquire())
                return;
        }
    }

    virtual void handleEvent(T *aRecord) = 0;

    // Ends the thread after the record in hand, if any, and waits for it without a limit.
    // Records still queued stay queued (the destructor frees them). Safe to call twice.
    void stopThread()
    {
        if (isRunning()) {
            mStopSemaphore.release();
            mWorkSemaphore.release();
            wait();
        }
    }

    std::deque<T *> mQueue;
    CountingSemaphore mWorkSemaphore{0};
    CountingSemaphore mStopSemaphore{0};
    std::mutex mQueueMutex;
};

} // namespace Veskar
