/*
 * Runs one firmware check as a state machine. The constructor either asks the running instrument
 * for its version or starts a DFU download at once. After that, handleDetection reacts to the
 * instrument and the boot loader coming and going, and handleCompletion reacts to replies to the
 * one message it waits for, mCurrentMsgPtr. A version mismatch sends the enter-update request, the
 * boot loader's arrival runs the download, and the instrument's return gets a final version query.
 * Every ending goes through finish.
 */
#include "usb_firmware_check.h"

#include "dfu_device.h"
#include "firmware.h"
#include "linkwell.h"
#include "protocol_assert.h"
#include "usb_detection_event.h"
#include "usb_firmware_check_handler.h"
#include "usb_message_factory.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <sstream>

namespace Veskar {
namespace USB {

namespace {

void logAt(int aLevel, const std::string &aText)
{
    Veskar::Logging::log(aLevel, aText);
}

Veskar::LogPerComponent &componentLog()
{
    return CLinkwell::getComponentLog();
}

std::string printed(const QSharedPointer<CMsg> &aMsg)
{
    std::ostringstream lText;
    lText << aMsg;
    return lText.str();
}

// The response type and version text of a completed message; RN_TOTAL without a response.
EResponseType responseOf(const QSharedPointer<CMsg> &aMsg, std::string *aVersion)
{
    std::lock_guard<std::recursive_mutex> lLock(aMsg->mMutex);
    if (!aMsg->mResponseMsgPtr)
        return RN_TOTAL;
    const SResponse &lResponse = aMsg->mResponseMsgPtr->mResponse;
    // The text stops at the first NUL or at the buffer's end, so an unterminated version string
    // still yields at most sizeof mLongString characters.
    if (aVersion && lResponse.mType == RN_G_VERSION)
        *aVersion = std::string(lResponse.mLongString, strnlen(lResponse.mLongString, sizeof lResponse.mLongString));
    return lResponse.mType;
}

} // namespace

CFirmwareCheck::CFirmwareCheck(QSharedPointer<CMessageFactory> aMessageFactoryPtr, const std::string &aFirmwarePath,
                               CFirmwareCheckHandler *aHandler, EInitialState aInitialState,
                               QSharedPointer<CDFUDevice> aDFUDevicePtr)
    : mMessageFactoryPtr(std::move(aMessageFactoryPtr))
    , mFirmwarePath(aFirmwarePath)
    , mState(STARTED)
    , mResult(RESULT_NONE)
    , mHandler(aHandler)
    , mHIDConnected(false)
    , mDFUDevicePtr(std::move(aDFUDevicePtr))
{
    logAt(componentLog().info, std::string("CFirmwareCheck started with initial state: ") +
                                   (aInitialState == INITIAL_HID ? "INITIAL_HID" : "INITIAL_DFU"));
    VESKAR_ASSERT(STARTED == mState);
    VESKAR_ASSERT(mMessageFactoryPtr);
    // An instrument already running firmware starts with a version query; a boot loader found at
    // start (INITIAL_DFU) goes straight to the download.
    if (aInitialState == INITIAL_HID) {
        mHIDConnected = true;
        logAt(componentLog().info, "CFirmwareCheck: WAITING_FOR_ACTIVE_FIRMWARE_VERSION");
        mState = WAITING_FOR_ACTIVE_FIRMWARE_VERSION;
        sendVersionRequest();
    } else {
        upgrade();
    }
}

CFirmwareCheck::~CFirmwareCheck()
{
    logAt(componentLog().info, "CFirmwareCheck: firmware check shutdown");
    mDFUDevicePtr.clear();
    mCurrentMsgPtr.clear();
    mMessageFactoryPtr.clear();
}

void CFirmwareCheck::sendVersionRequest()
{
    mCurrentMsgPtr = mMessageFactoryPtr->get_firmwareVersion();
}

void CFirmwareCheck::sendEnterUpdate()
{
    mCurrentMsgPtr = mMessageFactoryPtr->enterFirmwareUpdateMode();
}

// Returns UPGRADE_NO_DFU_LIBRARY when no DFU device was created; otherwise returns the device's
// own check of the image at mFirmwarePath.
int CFirmwareCheck::upgradeCheck()
{
    if (!mDFUDevicePtr)
        return CDFUDevice::UPGRADE_NO_DFU_LIBRARY;
    return mDFUDevicePtr->checkBeforeUpgrade(componentLog(), mFirmwarePath);
}

void CFirmwareCheck::upgrade()
{
    // Passes true, where the handler's constructor passes false for its first probe; a missing
    // device or any nonzero return ends the check with RESULT_DFU_FAILED.
    if (!mDFUDevicePtr || mDFUDevicePtr->performFirmwareUpgrade(componentLog(), mFirmwarePath, true) != 0) {
        finish(RESULT_DFU_FAILED);
        return;
    }
    logAt(componentLog().info, "CFirmwareCheck: WAITING_FOR_HID_CONNECTION");
    mState = WAITING_FOR_HID_CONNECTION;
    // The boot loader came, so the enter-update request did its work; its completion may still
    // be queued behind this step and is no longer waited for.
    mCurrentMsgPtr.clear();
}

void CFirmwareCheck::finish(EResult aResult)
{
    mState = COMPLETE;
    mResult = aResult;
    // A message still outstanding (the enter-update request when the download failed or the
    // boot loader left) is no longer waited for: its completion may yet come before the
    // finish record and must find nothing to act on.
    mCurrentMsgPtr.clear();
    // The finish record is posted rather than acted on here, so the handler reads the result and
    // drops this check only after the current call has returned.
    mHandler->postFinish();
}

void CFirmwareCheck::handleDetection(const CUSBDetectionEvent &aEvent)
{
    VESKAR_ASSERT(mState != STARTED);
    const bool lConnected = aEvent.getChange() == CUSBDetectionEvent::DETECTION_CONNECTED;
    const bool lDisconnected = aEvent.getChange() == CUSBDetectionEvent::DETECTION_DISCONNECTED;
    const bool lWaitingForDFU = mState == WAITING_FOR_DFU_CONNECTION || mState == WAITING_FOR_DFU_CONNECTION_RESEND;

    if (aEvent.getDeviceType() == CUSBDetectionEvent::DETECTION_TOVREK7_HID) {
        if (lConnected) {
            mHIDConnected = true;
            if (mState == WAITING_FOR_HID_CONNECTION) {
                logAt(componentLog().info, "CFirmwareCheck: WAITING_FOR_FIRMWARE_VERSION_FINAL_CHECK");
                mState = WAITING_FOR_FIRMWARE_VERSION_FINAL_CHECK;
                VESKAR_ASSERT(!mCurrentMsgPtr);
                sendVersionRequest();
            } else if (lWaitingForDFU) {
                logAt(componentLog().info, "CFirmwareCheck: got HID connection when waiting for DFU");
                // If the enter-update request is still outstanding, its completion in the RESEND
                // state sends a fresh request; if none is outstanding, the request is sent now.
                if (mCurrentMsgPtr) {
                    mState = WAITING_FOR_DFU_CONNECTION_RESEND;
                } else {
                    logAt(componentLog().info, "CFirmwareCheck: WAITING_FOR_DFU_CONNECTION after disconnect/reconnect of HID");
                    sendEnterUpdate();
                }
            }
        } else if (lDisconnected) {
            mHIDConnected = false;
            // Losing the instrument ends the check only while waiting for it after a download; in
            // other states only mHIDConnected changes.
            if (mState == WAITING_FOR_HID_CONNECTION)
                finish(RESULT_DISCONNECTED);
        }
    } else if (aEvent.getDeviceType() == CUSBDetectionEvent::DETECTION_TIVAWARE_DFU && lWaitingForDFU) {
        // Boot loader events count only while it is awaited: its arrival runs the download, and
        // its departure first ends the check with RESULT_DISCONNECTED.
        if (lConnected) {
            logAt(componentLog().info, "CFirmwareCheck: WAITING_FOR_HID_CONNECTION");
            upgrade();
        } else if (lDisconnected) {
            finish(RESULT_DISCONNECTED);
        }
    }
}

bool CFirmwareCheck::handleCompletion(const QSharedPointer<CMsg> &aMsgPtr)
{
    VESKAR_ASSERT(aMsgPtr);
    // A completion for any other message, such as the enter-update request that upgrade or finish
    // cleared, is reported as not handled and changes nothing.
    if (!aMsgPtr || aMsgPtr != mCurrentMsgPtr)
        return false;
    mCurrentMsgPtr.clear();
    QSharedPointer<CMsg_Simple> lSimple = qSharedPointerDynamicCast<CMsg_Simple>(aMsgPtr);
    VESKAR_ASSERT(lSimple);

    std::string lVersion;
    // lType is RN_TOTAL when there is no response, and lVersion is filled only for an RN_G_VERSION
    // reply.
    const EResponseType lType = responseOf(aMsgPtr, &lVersion);
    const std::string &lRequired = CFirmware::mRequiredFirmwareVersion;
    switch (mState) {
    case WAITING_FOR_ACTIVE_FIRMWARE_VERSION:
        if (lType == RN_TOTAL) {
            logAt(componentLog().error, "CFirmwareCheck: firmware version get failed: message has no response: " + printed(aMsgPtr));
            finish(RESULT_COMMS_FAILED);
        } else if (lType != RN_G_VERSION) {
            logAt(componentLog().error, "CFirmwareCheck: firmware version get failed: bad response: " + printed(aMsgPtr));
            finish(RESULT_COMMS_FAILED);
        } else if (lVersion == lRequired) {
            logAt(componentLog().info, "CFirmwareCheck: COMPLETE");
            finish(RESULT_SUCCESS);
        } else if (const int lCheck = upgradeCheck(); lCheck != CDFUDevice::UPGRADE_POSSIBLE) {
            // Never send the instrument into its boot loader with nothing to give it. A
            // missing DFU library is no fault of the image: it may be put right and retried.
            finish(lCheck == CDFUDevice::UPGRADE_BAD_IMAGE ? RESULT_BAD_IMAGE : RESULT_DFU_FAILED);
        } else {
            // The image and the DFU library passed their check, so the check now waits for the
            // boot loader and asks the instrument to enter it.
            logAt(componentLog().info, "CFirmwareCheck: firmware on device is: " + lVersion + " specified firmware is: " +
                                           lRequired + " issuing firmware upgrade and entering WAITING_FOR_DFU_CONNECTION state");
            mState = WAITING_FOR_DFU_CONNECTION;
            sendEnterUpdate();
        }
        break;
    case WAITING_FOR_DFU_CONNECTION:
        // Success leaves the state as it is: progress comes from the boot loader's arrival in
        // handleDetection.
        if (lType != RN_SUCCESS) {
            logAt(componentLog().error, "CFirmwareCheck: Enter upgrade mode failed");
            finish(RESULT_COMMS_FAILED);
        }
        break;
    case WAITING_FOR_DFU_CONNECTION_RESEND:
        logAt(componentLog().info, "CFirmwareCheck: resending enter firmware update mode");
        sendEnterUpdate();
        mState = WAITING_FOR_DFU_CONNECTION;
        break;
    case WAITING_FOR_FIRMWARE_VERSION_FINAL_CHECK:
        // After a download there is no retry: any reply other than a version is a comms failure,
        // and a mismatching version ends with RESULT_WRONG_VERSION.
        if (lType != RN_G_VERSION) {
            logAt(componentLog().error, "CFirmwareCheck: final version check message failed");
            finish(RESULT_COMMS_FAILED);
        } else if (lVersion == lRequired) {
            logAt(componentLog().info, "CFirmwareCheck: COMPLETE");
            finish(RESULT_SUCCESS);
        } else {
            logAt(componentLog().warning, "CFirmwareCheck: The provided firmware has version: " + lVersion +
                                              " but the specified version was: " + lRequired);
            finish(RESULT_WRONG_VERSION);
        }
        break;
    default:
        // WAITING_FOR_HID_CONNECTION and COMPLETE hold no outstanding message, so the test at the
        // top returns before reaching here.
        VESKAR_ASSERT(false);
        break;
    }
    return true;
}

} // namespace USB
} // namespace Veskar
