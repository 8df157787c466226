#pragma once

#include "linkwell_export.h"

#include "event_listener.h"
#include "hid_device_thread_error_event.h"
#include "usb_detection_event.h"
#include "usb_hid_handler_event.h"
#include "usb_message.h"

#include "counting_semaphore.h"
#include <QSharedPointer>

namespace Veskar {
namespace USB {

class CFactory;
class CHIDDeviceThread;
class CMessageQueue;

// Keeps the one active message, sends it through a device thread of its own, routes that
// thread's response, events and errors to it, aborts it and completes it. Every entry point
// only posts a record; all decisions are taken on the message-queue thread, one record at a
// time, so the handler needs no lock of its own.
class LINKWELL_EXPORT CHIDMessageHandler : public CAbortPoster,
                                           public Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>>,
                           public Veskar::EventListener<QSharedPointer<CHIDDeviceThreadErrorEvent>>,
                           public Veskar::EventListener<QSharedPointer<CResponseMsg>>,
                           public Veskar::EventListener<QSharedPointer<CEventMsg>>
{
public:
    CHIDMessageHandler(CMessageQueue &aQueue, QSharedPointer<CFactory> aFactory);
    ~CHIDMessageHandler() override;
    CHIDMessageHandler(const CHIDMessageHandler &) = delete;
    CHIDMessageHandler &operator=(const CHIDMessageHandler &) = delete;

    // Returns once the queue thread has handled the start-up marker.
    void start();
    void postSend(const QSharedPointer<CMsg> &aMsgPtr);
    void postAbort(CMsg_Abortable *aMsg) override;

    void changeEventHandler(QSharedPointer<CUSBDetectionEvent> &aEvent) override;
    void changeEventHandler(QSharedPointer<CHIDDeviceThreadErrorEvent> &aEvent) override;
    void changeEventHandler(QSharedPointer<CResponseMsg> &aEvent) override;
    void changeEventHandler(QSharedPointer<CEventMsg> &aEvent) override;

    // Queue thread only.
    virtual void handleQueueEvent(CHIDMessageHandlerEvent &aEvent);

    // Milliseconds of events a request waits for after its response (0: none).
    static int eventTimeoutFor(const SRequest &aRequest);

private:
    void post(CHIDMessageHandlerEvent *aEvent);

    void handleConnectionEvent(const QSharedPointer<CUSBDetectionEvent> &aEvent);
    void handleDeviceThreadError(const CHIDDeviceThreadErrorEvent &aEvent);
    void sendMessage(const QSharedPointer<CMsg> &aMsgPtr);
    void handleResponseMsg(const QSharedPointer<CResponseMsg> &aResponse, quint64 aSource);
    void handleEventMsg(const QSharedPointer<CEventMsg> &aEvent, quint64 aSource);
    void abortMessage(const QSharedPointer<CMsg> &aMsgPtr);
    void sendStopRequest();
    void releaseActiveMessage();
    void completeMessage(const QSharedPointer<CMsg> &aMsgPtr);
    void dropDeviceThread();
    bool isFromCurrentDeviceThread(quint64 aSource) const;
    // Creates the device thread for aRequest; on failure returns the open error's text.
    bool createDeviceThread(const SRequest &aRequest, int aEventTimeout, std::string &aOpenError);

    CMessageQueue &mQueue;
    QSharedPointer<CFactory> mFactory;
    QSharedPointer<CHIDDeviceThread> mDevicePtr;
    QSharedPointer<CMsg> mActiveMsgPtr;
    Veskar::CountingSemaphore mStartupSemaphore;
    bool mIsHIDDeviceConnected;
};

} // namespace USB
} // namespace Veskar
