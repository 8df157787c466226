/*
 * Decides when the instrument is ready for callers. Detections, message completions and finish
 * notices arrive as records posted to the queue and are handled in handleEvent under mMutex. With
 * no check running, a detection moves mReadiness and may start a CFirmwareCheck that holds the
 * message-factory lease; while a check runs, events go to it. The check's finish record makes
 * handleResult turn the result into a readiness, drop the check and replay detections held back
 * meanwhile.
 */
#include "usb_firmware_check_handler.h"

#include "dfu_device.h"
#include "factory.h"
#include "firmware.h"
#include "linkwell.h"
#include "linkwell_pimpl.h"
#include "protocol_assert.h"
#include "usb_firmware_check.h"
#include "usb_message_factory.h"
#include "usb_message_queue.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <QThread>

namespace Veskar {
namespace USB {

namespace {

// The lease is asked for once and then up to this many more times, this far apart.
constexpr int kLeaseRetries = 100;
// With both at 100, startCheck tries 101 times and blocks the calling thread for up to 100 × 100
// ms = 10 s.
constexpr int kLeaseRetryMs = 100;

bool isCheckOff()
{
    // When the required version is the NOCHECK marker, no version check or download is done, and
    // an instrument is reported ready as soon as it arrives.
    return CFirmware::mRequiredFirmwareVersion == CFirmware::NO_VERSION_CHECK;
}

Veskar::LogPerComponent &componentLog()
{
    return CLinkwell::getComponentLog();
}

void logInfo(const std::string &aText)
{
    Veskar::Logging::log(componentLog().info, aText);
}

} // namespace

CFirmwareCheckHandler::CFirmwareCheckHandler(CLinkwellPimpl &aUSBComms, CMessageQueue *aQueue, const std::string &aFirmwarePath)
    : mUSBComms(aUSBComms)
    , mQueue(aQueue)
    , mFirmwarePath(aFirmwarePath)
    , mReadiness(READINESS_CHECKING)
{
    // With checks on, a DFU device is probed once, with false as its last argument, before any
    // detection; a failure is only logged and readiness stays CHECKING.
    if (isCheckOff()) {
        logInfo("CFirmwareCheckHandler: skipping initial check for DFU device because firmware is NOCHECK");
        return;
    }
    QSharedPointer<CDFUDevice> lDFUDevice = mUSBComms.getFactory()->createDFUDevice();
    VESKAR_ASSERT(lDFUDevice);
    if (!lDFUDevice)
        return;
    if (lDFUDevice->performFirmwareUpgrade(componentLog(), mFirmwarePath, false) != 0)
        Veskar::Logging::log(componentLog().error, "CFirmwareCheckHandler: Error checking for initial DFU Device");
    else
        logInfo("CFirmwareCheckHandler: Initial DFU Device check success");
}

CFirmwareCheckHandler::~CFirmwareCheckHandler()
{
    std::lock_guard<std::recursive_mutex> lLock(mMutex);
    // Dropping the check here gives its lease back while this handler still exists.
    mActiveFirmwareCheckPtr.clear();
}

void CFirmwareCheckHandler::start()
{
}

void CFirmwareCheckHandler::changeEventHandler(QSharedPointer<CMsgCompletionEvent> &aEvent)
{
    auto *lEvent = new CFirmwareCheckHandlerEvent;
    lEvent->mCompletionEventPtr = aEvent;
    mQueue->postEvent(lEvent);
}

void CFirmwareCheckHandler::postFinish()
{
    mQueue->postEvent(new CFirmwareCheckHandlerEvent);
}

int CFirmwareCheckHandler::getReadiness()
{
    std::lock_guard<std::recursive_mutex> lLock(mMutex);
    return mReadiness;
}

void CFirmwareCheckHandler::handleEvent(CFirmwareCheckHandlerEvent &aEvent)
{
    std::lock_guard<std::recursive_mutex> lLock(mMutex);
    // With no check running, only a detection matters; a finish record here trips the assertion
    // and is dropped.
    if (!mActiveFirmwareCheckPtr) {
        if (aEvent.mDetectionEventPtr) {
            handleConnection(*aEvent.mDetectionEventPtr);
        } else if (aEvent.mCompletionEventPtr) {
            // A message of a check that has ended (its device went away first): nothing waits for it.
            logInfo("CFirmwareCheckHandler: ignoring completion of a finished firmware check");
        } else {
            VESKAR_ASSERT(mActiveFirmwareCheckPtr);
        }
        return;
    }
    if (aEvent.mDetectionEventPtr) {
        routeDetection(aEvent.mDetectionEventPtr);
    } else if (aEvent.mCompletionEventPtr) {
        // False means the completion belongs to no outstanding message of this check, e.g. the
        // enter-update reply after the boot loader has already come.
        if (!mActiveFirmwareCheckPtr->handleCompletion(aEvent.mCompletionEventPtr->mMsgPtr))
            logInfo("CFirmwareCheckHandler: ignoring completion of a finished firmware check");
    } else {
        handleResult();
    }
}

void CFirmwareCheckHandler::handleConnection(const CUSBDetectionEvent &aEvent)
{
    VESKAR_ASSERT(!mActiveFirmwareCheckPtr);
    const bool lInstrument = aEvent.getDeviceType() == CUSBDetectionEvent::DETECTION_TOVREK7_HID;
    const bool lBootLoader = aEvent.getDeviceType() == CUSBDetectionEvent::DETECTION_TIVAWARE_DFU;
    const bool lConnected = aEvent.getChange() == CUSBDetectionEvent::DETECTION_CONNECTED;
    const bool lDisconnected = aEvent.getChange() == CUSBDetectionEvent::DETECTION_DISCONNECTED;
    if (!(lInstrument || lBootLoader) || !(lConnected || lDisconnected))
        return;

    // In CHECKING, an arrival starts a check, or with checks off makes an instrument ready at
    // once. In READY, only the instrument coming or going counts. In FAILED, nothing happens until
    // the instrument is unplugged.
    switch (mReadiness) {
    case READINESS_CHECKING:
        if (lDisconnected) {
            mReadiness = READINESS_CHECKING;
        } else if (lInstrument) {
            if (isCheckOff()) {
                logInfo("CFirmwareCheckHandler: skipping firmware version check");
                mReadiness = READINESS_READY;
                notifyConnection(CUSBDeviceConnectionEvent::DEVICE_CONNECTED);
            } else {
                mReadiness = READINESS_CHECKING;
                logInfo("CFirmwareCheckHandler: starting firmware check");
                startCheck(CFirmwareCheck::INITIAL_HID);
            }
        } else if (isCheckOff()) {
            logInfo("CFirmwareCheckHandler: ignoring DFU device because firmware version is NOCHECK");
        } else {
            mReadiness = READINESS_CHECKING;
            logInfo("CFirmwareCheckHandler: starting firmware check");
            startCheck(CFirmwareCheck::INITIAL_DFU);
        }
        break;
    case READINESS_READY:
        // A second instrument arrival while ready is logged as an error and handled like a new
        // device.
        if (lInstrument && lConnected) {
            Veskar::Logging::log(componentLog().error,
                                 "CFirmwareCheckHandler: got device connection event when have existing device");
            if (isCheckOff()) {
                logInfo("CFirmwareCheckHandler: skipping firmware check");
                mReadiness = READINESS_READY;
                notifyConnection(CUSBDeviceConnectionEvent::DEVICE_CONNECTED);
            } else {
                mReadiness = READINESS_CHECKING;
                startCheck(CFirmwareCheck::INITIAL_HID);
            }
        } else if (lInstrument && lDisconnected) {
            mReadiness = READINESS_CHECKING;
            notifyConnection(CUSBDeviceConnectionEvent::DEVICE_DISCONNECTED);
        }
        break;
    case READINESS_FAILED:
        // After a wrong version or a bad image nothing is tried until the instrument is unplugged;
        // its next arrival then starts a check.
        if (lInstrument && lDisconnected)
            mReadiness = READINESS_CHECKING;
        break;
    default:
        break;
    }
}

void CFirmwareCheckHandler::startCheck(int aInitialState)
{
    VESKAR_ASSERT(!mActiveFirmwareCheckPtr);
    if (mActiveFirmwareCheckPtr)
        return;
    // A caller's message factory may hold the lease, so the check waits for it to be given back,
    // then keeps it for its whole life.
    QSharedPointer<CMessageFactory> lLease = mUSBComms.leaseMessageFactory(*this);
    for (int i = 0; !lLease && i < kLeaseRetries; ++i) {
        QThread::msleep(kLeaseRetryMs);
        lLease = mUSBComms.leaseMessageFactory(*this);
    }
    // Without a lease no check starts and readiness stays CHECKING, so the next relevant arrival
    // tries again.
    if (!lLease) {
        Veskar::Logging::log(componentLog().error, "CFirmwareCheckHandler: failed to acquire message factory after retrying! ");
        return;
    }
    // Not checked beyond the assertion: a null device reaches the check, whose upgradeCheck and
    // upgrade then report a DFU failure.
    QSharedPointer<CDFUDevice> lDFUDevice = mUSBComms.getFactory()->createDFUDevice();
    VESKAR_ASSERT(lDFUDevice);
    mActiveFirmwareCheckPtr.reset(new CFirmwareCheck(lLease, mFirmwarePath, this,
                                                     static_cast<CFirmwareCheck::EInitialState>(aInitialState), lDFUDevice));
    logInfo("CFirmwareCheckHandler: created new firmware check");
}

void CFirmwareCheckHandler::handleResult()
{
    VESKAR_ASSERT(mActiveFirmwareCheckPtr);
    // Disconnect, DFU and comms failures return to CHECKING, so the next arrival retries; wrong
    // version and bad image go to FAILED until unplug.
    switch (mActiveFirmwareCheckPtr->getResult()) {
    case CFirmwareCheck::RESULT_SUCCESS:
        logInfo("CFirmwareCheckHandler: firmware check success");
        mReadiness = READINESS_READY;
        // Announced only when the check last saw the instrument connected.
        if (mActiveFirmwareCheckPtr->isHIDConnected())
            notifyConnection(CUSBDeviceConnectionEvent::DEVICE_CONNECTED);
        break;
    case CFirmwareCheck::RESULT_DISCONNECTED:
        Veskar::Logging::log(componentLog().warning, "CFirmwareCheckHandler: firmware check failed due to disconnect so retrying");
        mReadiness = READINESS_CHECKING;
        break;
    case CFirmwareCheck::RESULT_WRONG_VERSION:
        Veskar::Logging::log(componentLog().warning,
                             "CFirmwareCheckHandler: firmware check failed due to wrong version so NOT retrying");
        mReadiness = READINESS_FAILED;
        break;
    case CFirmwareCheck::RESULT_DFU_FAILED:
        Veskar::Logging::log(componentLog().warning, "CFirmwareCheckHandler: firmware check failed due to DFU upgrade so retrying");
        mReadiness = READINESS_CHECKING;
        break;
    case CFirmwareCheck::RESULT_COMMS_FAILED:
        Veskar::Logging::log(componentLog().warning, "CFirmwareCheckHandler: firmware check failed due to comms so retrying");
        mReadiness = READINESS_CHECKING;
        break;
    case CFirmwareCheck::RESULT_BAD_IMAGE:
        Veskar::Logging::log(componentLog().error,
                             "CFirmwareCheckHandler: firmware check failed due to missing or invalid firmware image so NOT retrying");
        mReadiness = READINESS_FAILED;
        break;
    default:
        VESKAR_ASSERT(false);
        break;
    }
    // Dropping the check gives the lease back: from here a caller may have it.
    mActiveFirmwareCheckPtr.clear();
    // Detections held back since finish are now replayed; the first may start a new check through
    // handleConnection, and the rest then go to that check.
    std::vector<QSharedPointer<CUSBDetectionEvent>> lDeferred;
    lDeferred.swap(mDeferredDetections);
    for (const QSharedPointer<CUSBDetectionEvent> &lEvent : lDeferred)
        routeDetection(lEvent);
}

void CFirmwareCheckHandler::routeDetection(const QSharedPointer<CUSBDetectionEvent> &aEvent)
{
    // A COMPLETE check has its finish record queued but not yet handled, so detections wait in
    // mDeferredDetections instead of reaching a check that no longer acts on them.
    if (!mActiveFirmwareCheckPtr)
        handleConnection(*aEvent);
    else if (mActiveFirmwareCheckPtr->getState() == CFirmwareCheck::COMPLETE)
        mDeferredDetections.push_back(aEvent);
    else
        mActiveFirmwareCheckPtr->handleDetection(*aEvent);
}

void CFirmwareCheckHandler::notifyConnection(int aValue)
{
    QSharedPointer<CUSBDeviceConnectionEvent> lEvent(
        new CUSBDeviceConnectionEvent(static_cast<CUSBDeviceConnectionEvent::EState>(aValue)));
    mUSBComms.notifyListeners(lEvent);
}

} // namespace USB
} // namespace Veskar
