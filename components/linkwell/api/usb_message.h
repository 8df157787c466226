#pragma once

// The link library's messages: one object per request a caller makes, holding the request,
// its state, the instrument's response and events, and the completion listeners. Messages and
// the events around them cross to the caller as shared pointers; the library frees them.

#include "linkwell_export.h"
#include "protocol_assert.h"
#include "request_utils.h"
#include "thread_safe_event_generator.h"

#include <QSharedPointer>
#include <QWeakPointer>

#include <cstdint>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace Veskar {
namespace USB {

class CMsg;
class CMsg_Abortable;

// One decoded response, made from one input report.
class LINKWELL_EXPORT CResponseMsg
{
public:
    explicit CResponseMsg(const SResponse &aResponse) : mResponse(aResponse) {}

    // The instrument's error code; only an RN_ERROR response carries one.
    int32_t getErrorCode() const
    {
        VESKAR_ASSERT(mResponse.mType == RESPONSE_TYPE_ERROR);
        return mResponse.mType == RESPONSE_TYPE_ERROR ? mResponse.mLong : 0;
    }

    SResponse mResponse;
};

// One decoded event, made from one input report.
class LINKWELL_EXPORT CEventMsg
{
public:
    explicit CEventMsg(const SEvent &aEvent) : mEvent(aEvent) {}

    SEvent mEvent;
};

// Sent once to each completion listener of a message when the message has finished.
class LINKWELL_EXPORT CMsgCompletionEvent
{
public:
    explicit CMsgCompletionEvent(const QSharedPointer<CMsg> &aMsgPtr) : mMsgPtr(aMsgPtr) {}

    QSharedPointer<CMsg> mMsgPtr;
};

// Sent by the communications object whenever the instrument's USB connection changes.
class LINKWELL_EXPORT CUSBDeviceConnectionEvent
{
public:
    enum EState { DEVICE_CONNECTED = 0, DEVICE_DISCONNECTED = 1 };

    explicit CUSBDeviceConnectionEvent(EState aState) : mState(aState) {}

    EState mState;
};

class CAbortPoster;

// Stands between abortable messages and the poster they were sent through. A caller may keep
// a message after the communications object (and so the poster) is gone; its abort then
// finds the gate closed and does nothing, instead of calling into freed memory.
class LINKWELL_EXPORT CAbortGate
{
public:
    explicit CAbortGate(CAbortPoster *aPoster) : mPoster(aPoster) {}
    CAbortGate(const CAbortGate &) = delete;
    CAbortGate &operator=(const CAbortGate &) = delete;

    // Hands the abort to the poster while it takes aborts.
    void post(CMsg_Abortable *aMsg);
    // From now on aborts are dropped; waits for one being handed over.
    void close();

private:
    std::mutex mMutex;
    CAbortPoster *mPoster;
};

// The part of the HID message handler that an abortable message needs: queueing its own
// abort. The handler implements it; a message holds the poster's gate, not the poster.
class LINKWELL_EXPORT CAbortPoster
{
public:
    virtual void postAbort(CMsg_Abortable *aMsg) = 0;

    const std::shared_ptr<CAbortGate> &abortGate() const { return mAbortGate; }

protected:
    CAbortPoster() : mAbortGate(std::make_shared<CAbortGate>(this)) {}
    // A poster calls stopTakingAborts() first thing in its own destructor, while postAbort
    // can still run; this one only makes sure the gate is closed.
    virtual ~CAbortPoster() { stopTakingAborts(); }
    void stopTakingAborts() { mAbortGate->close(); }

private:
    std::shared_ptr<CAbortGate> mAbortGate;
};

// A sent request. State, response and events change on the message-queue thread under mMutex;
// other threads read them under the same mutex. The completion listeners (the generator base)
// are the caller's and are not owned.
class LINKWELL_EXPORT CMsg : public Veskar::ThreadSafeEventGenerator<QSharedPointer<CMsgCompletionEvent>>
{
public:
    enum EState {
        UNSENT = 0,
        SENT,
        RESPONDED,
        ABORT_WHILE_UNSENT,
        ABORT_WHILE_SENT,
        ABORT_WHILE_RESPONDED,
        ABORT_SENT,
        EVENTED,
        EVENTS_COMPLETE,
        BUSY,
        TIMEOUT,
        DISCONNECTED,
        DEVICEERROR,
        ABORTED
    };

    virtual ~CMsg();

    virtual bool isSuccess() const = 0;

    EState getState() const;
    void setState(EState aState);
    // DEVICEERROR with the device thread's error text.
    void setDeviceError(const std::string &aErrorText);

    SRequest mRequest;
    EState mState;
    mutable std::recursive_mutex mMutex;
    QWeakPointer<CMsg> mSelfPtr;
    std::string mErrorText;
    QSharedPointer<CResponseMsg> mResponseMsgPtr;

protected:
    explicit CMsg(const SRequest &aRequest);

    // A response is stored and is neither RN_ERROR nor the count. Caller holds mMutex.
    bool hasGoodResponse() const;
};

// A request answered by one response and no events.
class LINKWELL_EXPORT CMsg_Simple : public CMsg
{
public:
    explicit CMsg_Simple(const SRequest &aRequest);
    static QSharedPointer<CMsg_Simple> create(const SRequest &aRequest);

    bool isSuccess() const override;
    // Stores the response; returns whether the message has finished.
    virtual bool setResponse(QSharedPointer<CResponseMsg> aResponse);
};

// A request whose response is followed by events.
class LINKWELL_EXPORT CMsg_EventReceiver : public CMsg_Simple
{
public:
    // Finished at once only when the response is not RN_SUCCESS.
    bool setResponse(QSharedPointer<CResponseMsg> aResponse) override;
    // Stores or drops the event; returns whether the message has finished.
    virtual bool setEvent(QSharedPointer<CEventMsg> aEvent) = 0;

protected:
    explicit CMsg_EventReceiver(const SRequest &aRequest);
};

// A request answered by a response and one completing event.
class LINKWELL_EXPORT CMsg_SingleEvent : public CMsg_EventReceiver
{
public:
    explicit CMsg_SingleEvent(const SRequest &aRequest);
    static QSharedPointer<CMsg_SingleEvent> create(const SRequest &aRequest);

    bool isSuccess() const override;
    bool setEvent(QSharedPointer<CEventMsg> aEvent) override;

    QSharedPointer<CEventMsg> mEventMsgPtr;
};

// The dump: E_DD events until E_DD_COMPLETE.
class LINKWELL_EXPORT CMsg_MultiEvent : public CMsg_EventReceiver
{
public:
    explicit CMsg_MultiEvent(const SRequest &aRequest);
    static QSharedPointer<CMsg_MultiEvent> create(const SRequest &aRequest);

    bool isSuccess() const override;
    bool setEvent(QSharedPointer<CEventMsg> aEvent) override;

    std::vector<QSharedPointer<CEventMsg>> mEventMsgPtrs;
};

// The factory and frequency tests: never finished by their response; an abort sends a stop
// request, whose response ends the message as ABORTED.
class LINKWELL_EXPORT CMsg_Abortable : public CMsg_SingleEvent
{
public:
    CMsg_Abortable(const SRequest &aRequest, CAbortPoster &aHandler);
    static QSharedPointer<CMsg_Abortable> create(const SRequest &aRequest, CAbortPoster &aHandler);

    bool isSuccess() const override;
    bool setResponse(QSharedPointer<CResponseMsg> aResponse) override;
    bool setEvent(QSharedPointer<CEventMsg> aEvent) override;

    // Queues an abort of this message and returns at once; callable from any thread, also
    // after the communications object is gone (the abort is then dropped).
    void abort();

    // The gate of the HID message handler that the message was sent through.
    std::shared_ptr<CAbortGate> mHandler;
    QSharedPointer<CResponseMsg> mAbortResponseMsgPtr;
};

// Printers for logs.
LINKWELL_EXPORT std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CUSBDeviceConnectionEvent> &aEvent);
LINKWELL_EXPORT std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CResponseMsg> &aResponse);
LINKWELL_EXPORT std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CEventMsg> &aEvent);
LINKWELL_EXPORT std::ostream &operator<<(std::ostream &aStream, CMsg::EState aState);
LINKWELL_EXPORT std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsg_Simple> &aMsg);
LINKWELL_EXPORT std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsg_SingleEvent> &aMsg);
LINKWELL_EXPORT std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsg_Abortable> &aMsg);
LINKWELL_EXPORT std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsg_MultiEvent> &aMsg);
LINKWELL_EXPORT std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsg> &aMsg);
LINKWELL_EXPORT std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsgCompletionEvent> &aEvent);

} // namespace USB
} // namespace Veskar
