#pragma once

#include "console_link.h"
#include "counting_semaphore.h"

#include <QSharedPointer>

#include <deque>
#include <mutex>

namespace Veskar {
class LogPerComponent;
}

// The console's one receiver of the link library's events: connection notices and message
// completions arrive on the library's threads, and the main thread waits for them here.
class CommsEventListener : public CConnectionListener, public CCompletionListener
{
public:
    explicit CommsEventListener(Veskar::LogPerComponent &aLog);
    ~CommsEventListener() override;
    CommsEventListener(const CommsEventListener &) = delete;
    CommsEventListener &operator=(const CommsEventListener &) = delete;

    void changeEventHandler(QSharedPointer<Veskar::USB::CUSBDeviceConnectionEvent> &aEvent) override;
    void changeEventHandler(QSharedPointer<Veskar::USB::CMsgCompletionEvent> &aEvent) override;

    // The first connection notice (a disconnection counts too); null when none came within aMs.
    // Only the first notice of the listener's life releases a wait.
    QSharedPointer<Veskar::USB::CUSBDeviceConnectionEvent> waitForInit(int aMs);

    // The latest completion of any message; null when none came within aMs.
    QSharedPointer<Veskar::USB::CMsgCompletionEvent> waitForMessage(int aMs);

    // The completion of aMsg itself; completions of other messages (late ones of earlier
    // requests) are passed over. Null when aMsg did not complete within aMs.
    QSharedPointer<Veskar::USB::CMsgCompletionEvent> waitForMessage(const CMsgPtr &aMsg, int aMs);

    CConnectionListener *connectionListener() { return this; }
    CCompletionListener &completionListener() { return *this; }

private:
    void logTimeOut();

    Veskar::LogPerComponent &mLog;
    // The library's semaphore, whose hand-overs ThreadSanitizer can follow.
    Veskar::CountingSemaphore mInitSemaphore;
    Veskar::CountingSemaphore mMessageSemaphore;
    // Guards the fields below: they are written on the library's threads and taken on the
    // main thread. A standard mutex, so that ThreadSanitizer sees it.
    std::mutex mMutex;
    bool mConnected = false;
    std::deque<QSharedPointer<Veskar::USB::CMsgCompletionEvent>> mCompletions;
    QSharedPointer<Veskar::USB::CUSBDeviceConnectionEvent> mLastConnection;
};
