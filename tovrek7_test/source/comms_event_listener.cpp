/*
 * Collects link events arriving on the library's threads and hands them to callers waiting on the
 * main thread. Each handler stores its event under mMutex, then releases a semaphore permit; the
 * waits take a permit with a timeout and read the stored state under the same mutex.
 */
#include "comms_event_listener.h"

#include "usb_message.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <QDeadlineTimer>

#include <sstream>

using Veskar::USB::CMsgCompletionEvent;
using Veskar::USB::CUSBDeviceConnectionEvent;

CommsEventListener::CommsEventListener(Veskar::LogPerComponent &aLog)
    : mLog(aLog)
{
}

CommsEventListener::~CommsEventListener() = default;

void CommsEventListener::changeEventHandler(QSharedPointer<CUSBDeviceConnectionEvent> &aEvent)
{
    // Only the change from not connected to connected releases a permit, so later notices replace
    // mLastConnection without piling up permits.
    bool lFirst = false;
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        mLastConnection = aEvent;
        lFirst = !mConnected;
        mConnected = true;
    }
    if (lFirst)
        mInitSemaphore.release(1);
    std::ostringstream lText;
    lText << "TOVREK7_TEST: Got usb connection event:\n" << aEvent;
    Veskar::Logging::log(mLog.verbose, lText.str());
}

void CommsEventListener::changeEventHandler(QSharedPointer<CMsgCompletionEvent> &aEvent)
{
    // The text is built only when verbose output is on; a throw while formatting the event is
    // logged in its place.
    if (mLog.verbose != Veskar::LogLevels::Off)
    {
        std::ostringstream lText;
        try
        {
            lText << "TOVREK7_TEST: Got message event:\n" << aEvent << " for msg: " << (aEvent ? aEvent->mMsgPtr : CMsgPtr());
        }
        catch (const std::exception &aError)
        {
            lText << aError.what();
        }
        Veskar::Logging::log(mLog.verbose, lText.str());
    }
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        mCompletions.push_back(aEvent);
    }
    // Release follows the push, so a woken waiter finds the completion already queued.
    mMessageSemaphore.release(1);
}

QSharedPointer<CUSBDeviceConnectionEvent> CommsEventListener::waitForInit(int aMs)
{
    if (!mInitSemaphore.tryAcquire(1, aMs))
        return {};
    Veskar::Logging::log(mLog.info, "TOVREK7_TEST: Initialisation complete\n");
    std::lock_guard<std::mutex> lLock(mMutex);
    QSharedPointer<CUSBDeviceConnectionEvent> lEvent;
    // The swap hands out the event and leaves mLastConnection null.
    lEvent.swap(mLastConnection);
    return lEvent;
}

QSharedPointer<CMsgCompletionEvent> CommsEventListener::waitForMessage(int aMs)
{
    const bool lCame = mMessageSemaphore.tryAcquire(1, aMs);
    if (!lCame)
        logTimeOut();
    std::lock_guard<std::mutex> lLock(mMutex);
    // Every completion stored so far is either handed out here or dropped: a wait gives the
    // latest one, as a single stored pointer would.
    QSharedPointer<CMsgCompletionEvent> lEvent;
    if (lCame && !mCompletions.empty())
        lEvent = mCompletions.back();
    // Clears the whole queue but takes only one permit, so leftover permits can wake a later wait
    // on an empty queue.
    mCompletions.clear();
    return lEvent;
}

QSharedPointer<CMsgCompletionEvent> CommsEventListener::waitForMessage(const CMsgPtr &aMsg, int aMs)
{
    QDeadlineTimer lDeadline(aMs);
    for (;;)
    {
        // Each try gets only the time left to the shared deadline, so passing over other
        // completions never stretches the wait beyond aMs.
        if (!mMessageSemaphore.tryAcquire(1, int(lDeadline.remainingTime())))
            break;
        QSharedPointer<CMsgCompletionEvent> lEvent;
        {
            std::lock_guard<std::mutex> lLock(mMutex);
            // A permit left over from a cleared queue finds nothing here; it is spent and the wait
            // goes on.
            if (mCompletions.empty())
                continue;
            lEvent = mCompletions.front();
            mCompletions.pop_front();
        }
        if (lEvent && lEvent->mMsgPtr == aMsg)
            return lEvent;
        Veskar::Logging::log(mLog.verbose, "TOVREK7_TEST: Passing over the completion of an earlier message");
    }
    logTimeOut();
    return {};
}

void CommsEventListener::logTimeOut()
{
    Veskar::Logging::log(mLog.error, "TOVREK7_TEST: Timed out waiting for message complete event");
}
