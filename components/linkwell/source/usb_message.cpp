/*
 * Defines the request message types and their state machines, plus stream printers for messages,
 * responses and events. Each message is made through a create function that wraps it in a shared
 * pointer and records that pointer inside the message. The handler then drives the message with
 * setState, setResponse and setEvent, and every state change is made under the message's recursive
 * mutex. The flag that setResponse and setEvent return is false only while the message still waits
 * for more input. An abortable message sends its abort through a gate that the handler can close,
 * and once closed the abort is dropped.
 */
#include "usb_message.h"

#include <stdexcept>

namespace Veskar {
namespace USB {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Messages are freed by the library that made them, whoever drops the last pointer.
template <class T>
void destroyMsg(T *aMsg)
{
    delete aMsg;
}

template <class T>
QSharedPointer<T> adopt(T *aMsg)
{
    // The self pointer is set from the very pointer that owns the message, before anyone else can
    // see it. A second QSharedPointer built from the raw pointer would delete the message twice.
    QSharedPointer<T> lPtr(aMsg, &destroyMsg<T>);
    lPtr->mSelfPtr = lPtr;
    return lPtr;
}

// Indexed by EState, so the order must match the enum from UNSENT to ABORTED, with 14 names in
// all.
const char *const kStateNames[] = {
    "UNSENT",   "SENT",    "RESPONDED", "ABORT_WHILE_UNSENT", "ABORT_WHILE_SENT", "ABORT_WHILE_RESPONDED",
    "ABORT_SENT", "EVENTED", "EVENTS_COMPLETE", "BUSY",        "TIMEOUT",          "DISCONNECTED",
    "DEVICEERROR", "ABORTED",
};

} // namespace

// ---------------------------------------------------------------------------------------------

CMsg::CMsg(const SRequest &aRequest) : mRequest(aRequest), mState(UNSENT) {}

CMsg::~CMsg() = default;

CMsg::EState CMsg::getState() const
{
    Lock lLock(mMutex);
    return mState;
}

void CMsg::setState(EState aState)
{
    Lock lLock(mMutex);
    mState = aState;
}

void CMsg::setDeviceError(const std::string &aErrorText)
{
    Lock lLock(mMutex);
    mErrorText = aErrorText;
    mState = DEVICEERROR;
}

// Takes no lock of its own, so callers hold mMutex; the recursive mutex allows this inside
// isSuccess. Success needs a response to be present and its type to be neither RN_ERROR nor
// RN_TOTAL.
bool CMsg::hasGoodResponse() const
{
    return mResponseMsgPtr && mResponseMsgPtr->mResponse.mType != RN_ERROR &&
           mResponseMsgPtr->mResponse.mType != RN_TOTAL;
}

// ---------------------------------------------------------------------------------------------

CMsg_Simple::CMsg_Simple(const SRequest &aRequest) : CMsg(aRequest) {}

QSharedPointer<CMsg_Simple> CMsg_Simple::create(const SRequest &aRequest)
{
    return adopt(new CMsg_Simple(aRequest));
}

bool CMsg_Simple::isSuccess() const
{
    Lock lLock(mMutex);
    return hasGoodResponse();
}

bool CMsg_Simple::setResponse(QSharedPointer<CResponseMsg> aResponse)
{
    // A null response is ignored. The message's state does not change, and true is returned.
    VESKAR_ASSERT(aResponse);
    if (!aResponse)
        return true;
    Lock lLock(mMutex);
    mState = RESPONDED;
    mResponseMsgPtr = aResponse;
    return true;
}

// ---------------------------------------------------------------------------------------------

CMsg_EventReceiver::CMsg_EventReceiver(const SRequest &aRequest) : CMsg_Simple(aRequest) {}

// The base records the response and moves to RESPONDED. For example, a response of type RN_SUCCESS
// returns false so the message stays open for its events, while RN_ERROR returns true and ends it.
bool CMsg_EventReceiver::setResponse(QSharedPointer<CResponseMsg> aResponse)
{
    CMsg_Simple::setResponse(aResponse);
    // Only a successful response leaves the message waiting for its events.
    return !aResponse || aResponse->mResponse.mType != RN_SUCCESS;
}

// ---------------------------------------------------------------------------------------------

CMsg_SingleEvent::CMsg_SingleEvent(const SRequest &aRequest) : CMsg_EventReceiver(aRequest) {}

QSharedPointer<CMsg_SingleEvent> CMsg_SingleEvent::create(const SRequest &aRequest)
{
    return adopt(new CMsg_SingleEvent(aRequest));
}

bool CMsg_SingleEvent::isSuccess() const
{
    Lock lLock(mMutex);
    // Needs both a good response and the one event; a message that only got a response is not a
    // success.
    return hasGoodResponse() && mState == EVENTED;
}

bool CMsg_SingleEvent::setEvent(QSharedPointer<CEventMsg> aEvent)
{
    VESKAR_ASSERT(aEvent);
    if (!aEvent)
        return true;
    Lock lLock(mMutex);
    mState = EVENTED;
    mEventMsgPtr = aEvent;
    return true;
}

// ---------------------------------------------------------------------------------------------

CMsg_MultiEvent::CMsg_MultiEvent(const SRequest &aRequest) : CMsg_EventReceiver(aRequest) {}

QSharedPointer<CMsg_MultiEvent> CMsg_MultiEvent::create(const SRequest &aRequest)
{
    return adopt(new CMsg_MultiEvent(aRequest));
}

bool CMsg_MultiEvent::isSuccess() const
{
    Lock lLock(mMutex);
    // Only the completing event decides success; the response type is not checked here.
    return mState == EVENTS_COMPLETE;
}

bool CMsg_MultiEvent::setEvent(QSharedPointer<CEventMsg> aEvent)
{
    VESKAR_ASSERT(aEvent);
    if (!aEvent)
        return true;
    Lock lLock(mMutex);
    // Events that arrive before the response, or after EVENTS_COMPLETE, are dropped and not
    // stored.
    if (mState != RESPONDED && mState != EVENTED)
        return true;
    mEventMsgPtrs.push_back(aEvent);
    // Events are kept in arrival order. For example, two data events followed by E_DD_COMPLETE
    // return false, false, true and leave three stored events.
    if (aEvent->mEvent.mType == E_DD_COMPLETE) {
        mState = EVENTS_COMPLETE;
        return true;
    }
    mState = EVENTED;
    return false;
}

// ---------------------------------------------------------------------------------------------

CMsg_Abortable::CMsg_Abortable(const SRequest &aRequest, CAbortPoster &aHandler)
    : CMsg_SingleEvent(aRequest), mHandler(aHandler.abortGate())
{
}

QSharedPointer<CMsg_Abortable> CMsg_Abortable::create(const SRequest &aRequest, CAbortPoster &aHandler)
{
    return adopt(new CMsg_Abortable(aRequest, aHandler));
}

bool CMsg_Abortable::isSuccess() const
{
    Lock lLock(mMutex);
    return hasGoodResponse() && mState == EVENTED;
}

// Walks the abort protocol. The first response moves SENT to RESPONDED, or ABORT_WHILE_SENT to
// ABORT_WHILE_RESPONDED. The stop request's own response moves ABORT_SENT to ABORTED and is kept
// apart from the test's response. A response in any other state is ignored and returns true.
bool CMsg_Abortable::setResponse(QSharedPointer<CResponseMsg> aResponse)
{
    VESKAR_ASSERT(aResponse);
    if (!aResponse)
        return true;
    Lock lLock(mMutex);
    switch (mState) {
    case SENT:
        VESKAR_ASSERT(!mResponseMsgPtr);
        mState = RESPONDED;
        mResponseMsgPtr = aResponse;
        return false;
    case ABORT_WHILE_SENT:
        // The handler sends the stop request now that the test has answered.
        VESKAR_ASSERT(!mResponseMsgPtr);
        mState = ABORT_WHILE_RESPONDED;
        mResponseMsgPtr = aResponse;
        return false;
    case ABORT_SENT:
        VESKAR_ASSERT(mResponseMsgPtr);
        mState = ABORTED;
        // Kept in its own field so the test's original response stays readable for isSuccess and
        // the printers.
        mAbortResponseMsgPtr = aResponse;
        return true;
    default:
        return true;
    }
}

bool CMsg_Abortable::setEvent(QSharedPointer<CEventMsg> aEvent)
{
    VESKAR_ASSERT(aEvent);
    if (!aEvent)
        return true;
    Lock lLock(mMutex);
    switch (mState) {
    case RESPONDED:
        mState = EVENTED;
        mEventMsgPtr = aEvent;
        return true;
    case ABORT_SENT:
        return false; // the stop request's response ends the message
    default:
        return true;
    }
}

// Goes through the gate and not the handler directly, so an abort after the gate is closed does
// nothing.
void CMsg_Abortable::abort()
{
    mHandler->post(this);
}

// ---------------------------------------------------------------------------------------------

void CAbortGate::post(CMsg_Abortable *aMsg)
{
    // The same mutex is held in close(), so a post never runs on a poster that is being cleared.
    std::lock_guard<std::mutex> lLock(mMutex);
    if (mPoster)
        mPoster->postAbort(aMsg);
}

void CAbortGate::close()
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mPoster = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Printers

namespace {

// The printed text is exactly what the encoder wrote, whatever its result.
template <class T>
void writeEncoded(std::ostream &aStream, int (*aEncoder)(SCodecCursor &, const T &), const T &aRecord)
{
    // Fixed at 64 bytes; the stream gets only the bytes the cursor reports as used.
    char lBuffer[64];
    SCodecCursor lCursor(lBuffer, sizeof lBuffer);
    aEncoder(lCursor, aRecord);
    aStream.write(lBuffer, static_cast<std::streamsize>(lCursor.usedLength()));
}

void writeSimple(std::ostream &aStream, const CMsg_Simple &aMsg)
{
    aStream << "Response: " << aMsg.mResponseMsgPtr << "\n";
}

void writeSingleEvent(std::ostream &aStream, const CMsg_SingleEvent &aMsg)
{
    aStream << "Event: " << aMsg.mEventMsgPtr << "\n"
            << "Request: ";
    writeSimple(aStream, aMsg);
}

void writeAbortable(std::ostream &aStream, const CMsg_Abortable &aMsg)
{
    aStream << "Event: " << aMsg.mEventMsgPtr << "\n"
            << "Abort Response: " << aMsg.mAbortResponseMsgPtr << "\n"
            << "Request: ";
    writeSimple(aStream, aMsg);
}

void writeMultiEvent(std::ostream &aStream, const CMsg_MultiEvent &aMsg)
{
    // Each event is printed with its position, such as "Event0: ..." then "Event1: ...", followed
    // by the response.
    for (size_t lIndex = 0; lIndex < aMsg.mEventMsgPtrs.size(); ++lIndex)
        aStream << "Event" << lIndex << ": " << aMsg.mEventMsgPtrs[lIndex] << "\n";
    writeSimple(aStream, aMsg);
}

// The message's fields are read under its mutex: the printer may run on a caller's thread
// while the queue thread still changes the message.
template <class T>
std::ostream &writeLocked(std::ostream &aStream, const QSharedPointer<T> &aMsg, void (*aWriter)(std::ostream &, const T &))
{
    // A null message prints "NULL msg" and takes no lock.
    if (!aMsg)
        return aStream << "NULL msg";
    Lock lLock(aMsg->mMutex);
    aWriter(aStream, *aMsg);
    return aStream;
}

} // namespace

std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CUSBDeviceConnectionEvent> &aEvent)
{
    if (!aEvent)
        return aStream << "Empty Connection Event";
    switch (aEvent->mState) {
    case CUSBDeviceConnectionEvent::DEVICE_CONNECTED:
        return aStream << "DEVICE_CONNECTED";
    case CUSBDeviceConnectionEvent::DEVICE_DISCONNECTED:
        return aStream << "DEVICE_DISCONNECTED";
    }
    // A state outside the two named ones prints as its integer value.
    return aStream << static_cast<int>(aEvent->mState);
}

std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CResponseMsg> &aResponse)
{
    if (!aResponse)
        return aStream << "Empty Response";
    writeEncoded(aStream, encodeResponse, aResponse->mResponse);
    return aStream;
}

std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CEventMsg> &aEvent)
{
    if (!aEvent)
        return aStream << "Empty Event";
    writeEncoded(aStream, encodeEvent, aEvent->mEvent);
    return aStream;
}

std::ostream &operator<<(std::ostream &aStream, CMsg::EState aState)
{
    // A value outside the name table prints as its number, so a bad state never indexes past the
    // 14 names.
    if (aState >= CMsg::UNSENT && aState <= CMsg::ABORTED)
        return aStream << kStateNames[aState];
    return aStream << static_cast<int>(aState);
}

std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsg_Simple> &aMsg)
{
    return writeLocked(aStream, aMsg, &writeSimple);
}

std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsg_SingleEvent> &aMsg)
{
    return writeLocked(aStream, aMsg, &writeSingleEvent);
}

std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsg_Abortable> &aMsg)
{
    return writeLocked(aStream, aMsg, &writeAbortable);
}

std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsg_MultiEvent> &aMsg)
{
    return writeLocked(aStream, aMsg, &writeMultiEvent);
}

std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsg> &aMsg)
{
    if (!aMsg)
        return aStream << "NULL msg";
    Lock lLock(aMsg->mMutex);

    // The request is encoded before anything else is written, into a 512-byte buffer.
    char lRequestText[512];
    SCodecCursor lCursor(lRequestText, sizeof lRequestText);
    const bool lEncoded = encodeRequest(lCursor, aMsg->mRequest) == 0;

    aStream << aMsg->mState;
    if (aMsg->mState == CMsg::DEVICEERROR)
        aStream << ": " << aMsg->mErrorText;
    // By this point the state and any error text are already in the stream; the exception leaves
    // them there, and the lock guard releases the mutex.
    if (!lEncoded)
        throw std::runtime_error("Failed to encode request");
    aStream << " ";
    aStream.write(lRequestText, static_cast<std::streamsize>(lCursor.usedLength()));
    aStream << '\0' << "\n";

    // The most derived types are checked first. CMsg_Abortable is a CMsg_SingleEvent, and every
    // event type is a CMsg_Simple, so testing CMsg_Simple earlier would print a message without
    // its events.
    if (const auto *lMulti = dynamic_cast<const CMsg_MultiEvent *>(aMsg.data()))
        writeMultiEvent(aStream, *lMulti);
    else if (const auto *lAbortable = dynamic_cast<const CMsg_Abortable *>(aMsg.data()))
        writeAbortable(aStream, *lAbortable);
    else if (const auto *lSingle = dynamic_cast<const CMsg_SingleEvent *>(aMsg.data()))
        writeSingleEvent(aStream, *lSingle);
    else if (const auto *lSimple = dynamic_cast<const CMsg_Simple *>(aMsg.data()))
        writeSimple(aStream, *lSimple);
    else
        aStream << "invalid message type";
    return aStream;
}

std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CMsgCompletionEvent> &aEvent)
{
    aStream << "Message released: ";
    // A null completion event prints through the CMsg printer as "NULL msg".
    if (!aEvent)
        return aStream << QSharedPointer<CMsg>();
    VESKAR_ASSERT(aEvent->mMsgPtr);
    return aStream << aEvent->mMsgPtr;
}

} // namespace USB
} // namespace Veskar
