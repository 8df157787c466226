/*
 * Owns the single active message and the device thread that carries it. Every public entry point,
 * including the listener callbacks a device thread calls, wraps its argument in a
 * CHIDMessageHandlerEvent and posts it to mQueue; handleQueueEvent() later dispatches each record
 * on the queue thread. Records from a device thread carry its serial, and
 * isFromCurrentDeviceThread() drops those whose thread has since been replaced. A message leaves
 * the handler through releaseActiveMessage(), which empties the slot and notifies the message's
 * listeners, mostly followed by dropDeviceThread().
 */
#include "usb_hid_handler.h"

#include "factory.h"
#include "protocol_assert.h"
#include "linkwell.h"
#include "request_utils.h"
#include "usb_hid_device_thread.h"
#include "usb_message_queue.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <sstream>

namespace Veskar {
namespace USB {

namespace {

Veskar::LogPerComponent &componentLog()
{
    return CLinkwell::getComponentLog();
}

void logInfo(const std::string &aText)
{
    Veskar::Logging::log(componentLog().info, aText);
}

void logError(const std::string &aText)
{
    Veskar::Logging::log(componentLog().error, aText);
}

void logWarning(const std::string &aText)
{
    Veskar::Logging::log(componentLog().warning, aText);
}

template <class T>
std::string printed(const T &aValue)
{
    std::ostringstream lText;
    lText << aValue;
    return lText.str();
}

} // namespace

CHIDMessageHandler::CHIDMessageHandler(CMessageQueue &aQueue, QSharedPointer<CFactory> aFactory)
    : mQueue(aQueue)
    , mFactory(std::move(aFactory))
    , mStartupSemaphore(0)
    , mIsHIDDeviceConnected(false)
{
}

CHIDMessageHandler::~CHIDMessageHandler()
{
    // Messages may outlive the handler: their aborts stop here, before anything goes.
    stopTakingAborts();
    // The device thread calls back into this object: it must end before anything here goes.
    mDevicePtr.clear();
    // The active message is let go without a completion notice.
    mActiveMsgPtr.clear();
}

void CHIDMessageHandler::post(CHIDMessageHandlerEvent *aEvent)
{
    mQueue.postEvent(aEvent);
}

void CHIDMessageHandler::start()
{
    // A record with none of its fields set is the start-up marker: the last branch of
    // handleQueueEvent() releases mStartupSemaphore, so start() returns only once the queue thread
    // is handling records.
    post(new CHIDMessageHandlerEvent);
    logInfo("Tovrek7 USB Thread: started up");
    mStartupSemaphore.acquire();
}

void CHIDMessageHandler::postSend(const QSharedPointer<CMsg> &aMsgPtr)
{
    auto *lEvent = new CHIDMessageHandlerEvent;
    lEvent->mSendMsgPtr = aMsgPtr;
    post(lEvent);
}

void CHIDMessageHandler::postAbort(CMsg_Abortable *aMsg)
{
    auto *lEvent = new CHIDMessageHandlerEvent;
    lEvent->mIsAbort = true;
    // The caller holds the message while it asks for the abort, so its self-pointer is still
    // good here; the record keeps only a weak reference.
    if (aMsg)
        lEvent->mAbortMsgPtr = aMsg->mSelfPtr;
    post(lEvent);
}

void CHIDMessageHandler::changeEventHandler(QSharedPointer<CUSBDetectionEvent> &aEvent)
{
    auto *lEvent = new CHIDMessageHandlerEvent;
    lEvent->mConnectionEventPtr = aEvent;
    post(lEvent);
}

void CHIDMessageHandler::changeEventHandler(QSharedPointer<CHIDDeviceThreadErrorEvent> &aEvent)
{
    auto *lEvent = new CHIDMessageHandlerEvent;
    lEvent->mDeviceErrorPtr = aEvent;
    // An error event names its thread itself; only a null one falls back to the calling thread's
    // serial.
    lEvent->mSourceThread = aEvent ? aEvent->mSource : CHIDDeviceThread::currentSerial();
    post(lEvent);
}

void CHIDMessageHandler::changeEventHandler(QSharedPointer<CResponseMsg> &aEvent)
{
    auto *lEvent = new CHIDMessageHandlerEvent;
    lEvent->mResponseMsgPtr = aEvent;
    // currentSerial() is nonzero only when this runs on a device thread; from any other thread it
    // is 0, which isFromCurrentDeviceThread() accepts.
    lEvent->mSourceThread = CHIDDeviceThread::currentSerial();
    post(lEvent);
}

void CHIDMessageHandler::changeEventHandler(QSharedPointer<CEventMsg> &aEvent)
{
    auto *lEvent = new CHIDMessageHandlerEvent;
    lEvent->mEventMsgPtr = aEvent;
    lEvent->mSourceThread = CHIDDeviceThread::currentSerial();
    post(lEvent);
}

void CHIDMessageHandler::handleQueueEvent(CHIDMessageHandlerEvent &aEvent)
{
    // Fields are tested in this order and only the first one set is handled; connection changes of
    // other device types are ignored.
    if (aEvent.mConnectionEventPtr) {
        if (aEvent.mConnectionEventPtr->getDeviceType() == CUSBDetectionEvent::DETECTION_TOVREK7_HID)
            handleConnectionEvent(aEvent.mConnectionEventPtr);
    } else if (aEvent.mDeviceErrorPtr) {
        handleDeviceThreadError(*aEvent.mDeviceErrorPtr);
    } else if (aEvent.mSendMsgPtr) {
        sendMessage(aEvent.mSendMsgPtr);
    } else if (aEvent.mResponseMsgPtr) {
        handleResponseMsg(aEvent.mResponseMsgPtr, aEvent.mSourceThread);
    } else if (aEvent.mEventMsgPtr) {
        handleEventMsg(aEvent.mEventMsgPtr, aEvent.mSourceThread);
    } else if (aEvent.mIsAbort) {
        // If the message is gone by now, the weak reference yields null and abortMessage() only
        // logs.
        abortMessage(aEvent.mAbortMsgPtr.toStrongRef());
    } else {
        mStartupSemaphore.release();
    }
}

int CHIDMessageHandler::eventTimeoutFor(const SRequest &aRequest)
{
    // A result of 0 makes the device thread finish right after its response.
    return toWaitMs(requestEventTimeoutMs(aRequest));
}

// Example: once thread 7 is replaced by thread 8, a response still queued from 7 carries 7, fails
// the match with 8 and is dropped; with no device thread at all only serial 0 passes.
bool CHIDMessageHandler::isFromCurrentDeviceThread(quint64 aSource) const
{
    // Records not read by a device thread carry 0 and are taken as they come.
    return aSource == 0 || (mDevicePtr && mDevicePtr->serial() == aSource);
}

void CHIDMessageHandler::dropDeviceThread()
{
    // Take the pointer out first: destroying the thread waits for it to end, and nothing
    // must see it half gone.
    QSharedPointer<CHIDDeviceThread> lDevice;
    lDevice.swap(mDevicePtr);
    // While this waits for the old thread to end it can still post records; mDevicePtr is already
    // empty, so they fail the serial check when handled.
    lDevice.clear();
}

void CHIDMessageHandler::completeMessage(const QSharedPointer<CMsg> &aMsgPtr)
{
    if (!aMsgPtr)
        return;
    QSharedPointer<CMsgCompletionEvent> lEvent(new CMsgCompletionEvent(aMsgPtr));
    aMsgPtr->notifyListeners(lEvent);
}

void CHIDMessageHandler::releaseActiveMessage()
{
    VESKAR_ASSERT(mActiveMsgPtr);
    if (!mActiveMsgPtr)
        return;
    logInfo("Tovrek7 USB Thread: releasing active message");
    // Held here until its listeners have been told, whoever else lets go of it meanwhile.
    QSharedPointer<CMsg> lMsgPtr;
    // Swapping empties mActiveMsgPtr before any listener runs, so the handler is already idle when
    // the completion is seen; the local keeps the message alive meanwhile.
    lMsgPtr.swap(mActiveMsgPtr);
    completeMessage(lMsgPtr);
}

void CHIDMessageHandler::handleConnectionEvent(const QSharedPointer<CUSBDetectionEvent> &aEvent)
{
    VESKAR_ASSERT(aEvent->getDeviceType() == CUSBDetectionEvent::DETECTION_TOVREK7_HID);
    switch (aEvent->getChange()) {
    case CUSBDetectionEvent::DETECTION_DISCONNECTED:
        // A pending message ends as DISCONNECTED, and its device thread goes with it.
        if (mActiveMsgPtr) {
            mActiveMsgPtr->setState(CMsg::DISCONNECTED);
            releaseActiveMessage();
        }
        dropDeviceThread();
        mIsHIDDeviceConnected = false;
        logInfo("Tovrek7 USB Thread: disconnected!");
        break;
    case CUSBDetectionEvent::DETECTION_CONNECTED:
        // A second connect without a disconnect is logged and ignored, leaving the handler's state
        // as it was.
        if (mIsHIDDeviceConnected) {
            std::string lText = "Tovrek7 USB Thread: mIsHIDDeviceConnected is already TRUE!!";
            if (mActiveMsgPtr)
                lText += " " + printed(mActiveMsgPtr);
            logError(lText);
            break;
        }
        VESKAR_ASSERT(!mActiveMsgPtr);
        VESKAR_ASSERT(!mDevicePtr);
        mIsHIDDeviceConnected = true;
        logInfo("Tovrek7 USB Thread: connected!");
        break;
    default:
        break;
    }
}

bool CHIDMessageHandler::createDeviceThread(const SRequest &aRequest, int aEventTimeout, std::string &aOpenError)
{
    try {
        // The constructor blocks until the device is opened or throws; on a throw mDevicePtr keeps
        // its old value, which callers have already cleared.
        mDevicePtr.reset(new CHIDDeviceThread(this, mFactory, componentLog(), aRequest, aEventTimeout));
        return true;
    } catch (const CHIDDeviceThread::COpenError &lError) {
        // COpenError is caught first so the reported open error, not its fixed what() text,
        // reaches the message.
        aOpenError = lError.openErrorText();
    } catch (const std::exception &lError) {
        aOpenError = lError.what();
    }
    mDevicePtr.clear();
    return false;
}

void CHIDMessageHandler::sendMessage(const QSharedPointer<CMsg> &aMsgPtr)
{
    // Checks run in order: busy, not connected, not UNSENT. A busy rejection marks the message
    // BUSY; the other two complete it with its state unchanged.
    if (mActiveMsgPtr) {
        logError("Tovrek7 USB Thread: Request made when existing message is active");
        aMsgPtr->setState(CMsg::BUSY);
        completeMessage(aMsgPtr);
        return;
    }
    if (!mIsHIDDeviceConnected) {
        logError("Tovrek7 USB Thread: Request to send message when no connection: " + printed(aMsgPtr));
        completeMessage(aMsgPtr);
        return;
    }
    if (aMsgPtr->getState() != CMsg::UNSENT) {
        logError("Tovrek7 USB Thread: Request to send non UNSENT msg: " + printed(aMsgPtr));
        completeMessage(aMsgPtr);
        return;
    }

    logInfo("Tovrek7 USB Thread: setting new active message");
    dropDeviceThread();
    mActiveMsgPtr = aMsgPtr;
    // Set before the device thread is built; that thread's records are queued and handled only
    // after this method returns.
    mActiveMsgPtr->setState(CMsg::SENT);
    const SRequest lRequest = mActiveMsgPtr->mRequest;
    std::string lOpenError;
    if (!createDeviceThread(lRequest, eventTimeoutFor(lRequest), lOpenError)) {
        logError("Tovrek7 USB Thread: Failed to open device");
        // An unopenable device is a device error like any other: the caller gets the reason
        // instead of a message left in SENT.
        mActiveMsgPtr->setDeviceError(lOpenError);
        releaseActiveMessage();
        dropDeviceThread();
    }
}

void CHIDMessageHandler::handleResponseMsg(const QSharedPointer<CResponseMsg> &aResponse, quint64 aSource)
{
    if (!mActiveMsgPtr) {
        logError("Tovrek7 USB Thread: Received response message when no active message: " + printed(aResponse));
        return;
    }
    if (!isFromCurrentDeviceThread(aSource)) {
        logWarning("Tovrek7 USB Thread: Dropped response of an earlier device thread: " + printed(aResponse));
        return;
    }
    // Only a CMsg_Simple takes responses; setResponse() returning true means the message is done.
    auto *lSimple = dynamic_cast<CMsg_Simple *>(mActiveMsgPtr.data());
    VESKAR_ASSERT(lSimple);
    if (!lSimple)
        return;

    if (lSimple->setResponse(aResponse)) {
        releaseActiveMessage();
        dropDeviceThread();
        return;
    }
    // A response that leaves an abortable message in ABORT_WHILE_RESPONDED still needs the stop
    // request sent.
    if (dynamic_cast<CMsg_Abortable *>(mActiveMsgPtr.data()) && mActiveMsgPtr->getState() == CMsg::ABORT_WHILE_RESPONDED)
        sendStopRequest();
}

void CHIDMessageHandler::handleEventMsg(const QSharedPointer<CEventMsg> &aEvent, quint64 aSource)
{
    // A null active message also fails this cast, so events with nothing active are logged and
    // dropped.
    auto *lReceiver = dynamic_cast<CMsg_EventReceiver *>(mActiveMsgPtr.data());
    if (!lReceiver) {
        logError("Tovrek7 USB Thread: Event response message when no active message: " + printed(aEvent));
        return;
    }
    if (!isFromCurrentDeviceThread(aSource)) {
        logWarning("Tovrek7 USB Thread: Dropped event of an earlier device thread: " + printed(aEvent));
        return;
    }
    if (lReceiver->setEvent(aEvent)) {
        releaseActiveMessage();
        dropDeviceThread();
    }
}

void CHIDMessageHandler::abortMessage(const QSharedPointer<CMsg> &aMsgPtr)
{
    if (!aMsgPtr || aMsgPtr != mActiveMsgPtr) {
        logError("Tovrek7 USB Thread: Attempted to abort non active message");
        return;
    }

    bool lSendStop = false;
    bool lRelease = false;
    {
        std::lock_guard<std::recursive_mutex> lLock(aMsgPtr->mMutex);
        // Read and changed under the message's own mutex, with the follow-up calls made after the
        // lock is released. Example: RESPONDED or EVENTED become ABORT_WHILE_RESPONDED and a stop
        // request goes out; UNSENT and SENT only change state; the three abort states make a
        // repeated abort do nothing; any other state completes the message at once.
        switch (aMsgPtr->mState) {
        case CMsg::UNSENT: aMsgPtr->mState = CMsg::ABORT_WHILE_UNSENT; break;
        case CMsg::SENT: aMsgPtr->mState = CMsg::ABORT_WHILE_SENT; break;
        case CMsg::RESPONDED:
        case CMsg::EVENTED:
            aMsgPtr->mState = CMsg::ABORT_WHILE_RESPONDED;
            lSendStop = true;
            break;
        case CMsg::ABORT_WHILE_UNSENT:
        case CMsg::ABORT_WHILE_SENT:
        case CMsg::ABORT_SENT: break;
        default: lRelease = true; break;
        }
    }
    if (lRelease) {
        releaseActiveMessage();
        dropDeviceThread();
    } else if (lSendStop) {
        sendStopRequest();
    }
}

void CHIDMessageHandler::sendStopRequest()
{
    if (!mActiveMsgPtr || mActiveMsgPtr->getState() != CMsg::ABORT_WHILE_RESPONDED)
        return;
    const SRequest lStop = buildRequest_FrequencyTestStop();
    dropDeviceThread();
    std::string lOpenError;
    // The stop gets a device thread of its own with an event timeout of 0, so that thread finishes
    // after the stop's response, which reaches the message through handleResponseMsg().
    if (createDeviceThread(lStop, 0, lOpenError)) {
        mActiveMsgPtr->setState(CMsg::ABORT_SENT);
        return;
    }
    logError("Tovrek7 USB Thread: Failed to open device for sending abort request");
    mActiveMsgPtr->setDeviceError(lOpenError);
    releaseActiveMessage();
    dropDeviceThread();
}

void CHIDMessageHandler::handleDeviceThreadError(const CHIDDeviceThreadErrorEvent &aEvent)
{
    logInfo("Tovrek7 USB Thread: disconnected due to error!");
    // A failed open in createDeviceThread() also reports an error, but by the time that record is
    // handled mDevicePtr is empty, so it is logged here; if a newer thread exists, the serial
    // check drops it instead.
    if (!mDevicePtr) {
        logError("Tovrek7 USB Thread: Got device error when device does not exist!");
        return;
    }
    if (!isFromCurrentDeviceThread(aEvent.mSource)) {
        logWarning("Tovrek7 USB Thread: Dropped error of an earlier device thread: " + aEvent.mErrorText);
        return;
    }
    if (mActiveMsgPtr) {
        mActiveMsgPtr->setDeviceError(aEvent.mErrorText);
        releaseActiveMessage();
    }
    dropDeviceThread();
}

} // namespace USB
} // namespace Veskar
