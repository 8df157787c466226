/*
 * Two listeners that record events in arrival order and count them with a semaphore. The library's
 * thread calls changeEventHandler. A test thread calls waitFor to block until a given number of
 * further events has come, then reads a copy of everything recorded. waitFor consumes only
 * semaphore permits and never removes stored events, so events() always returns the full history.
 */
#pragma once

#include "event_listener.h"
#include "usb_message.h"

#include "counting_semaphore.h"
#include <QSharedPointer>

#include <mutex>
#include <vector>

namespace FvTest {

// Collects completion events; called on the queue thread, so it only stores and signals.
class CompletionCollector : public Veskar::EventListener<QSharedPointer<Veskar::USB::CMsgCompletionEvent>>
{
public:
    void changeEventHandler(QSharedPointer<Veskar::USB::CMsgCompletionEvent> &aEvent) override
    {
        {
            std::lock_guard<std::mutex> lLock(mMutex);
            mEvents.push_back(aEvent);
        }
        // Released after the lock is dropped, so a woken waiter that calls events() does not block
        // on mMutex. Each event adds exactly one permit.
        mArrived.release();
    }

    // Waits (generously, only so that a broken build fails instead of hanging) for aCount
    // more completions.
    bool waitFor(int aCount = 1) { return mArrived.tryAcquire(aCount, 60000); }

    // A copy is returned, so the caller can iterate while new events keep arriving.
    std::vector<QSharedPointer<Veskar::USB::CMsgCompletionEvent>> events() const
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        return mEvents;
    }

    // Permits not yet taken by waitFor; an event counted here is already in events().
    int available() const { return mArrived.available(); }

private:
    mutable std::mutex mMutex;
    std::vector<QSharedPointer<Veskar::USB::CMsgCompletionEvent>> mEvents;
    Veskar::CountingSemaphore mArrived;
};

// Same scheme as CompletionCollector, for device connection events.
class ConnectionCollector : public Veskar::EventListener<QSharedPointer<Veskar::USB::CUSBDeviceConnectionEvent>>
{
public:
    void changeEventHandler(QSharedPointer<Veskar::USB::CUSBDeviceConnectionEvent> &aEvent) override
    {
        {
            std::lock_guard<std::mutex> lLock(mMutex);
            mEvents.push_back(aEvent);
        }
        mArrived.release();
    }

    // Takes aCount permits at once, or returns false after 60000 ms without taking any.
    bool waitFor(int aCount = 1) { return mArrived.tryAcquire(aCount, 60000); }

    std::vector<QSharedPointer<Veskar::USB::CUSBDeviceConnectionEvent>> events() const
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        return mEvents;
    }

private:
    mutable std::mutex mMutex;
    std::vector<QSharedPointer<Veskar::USB::CUSBDeviceConnectionEvent>> mEvents;
    Veskar::CountingSemaphore mArrived;
};

} // namespace FvTest
