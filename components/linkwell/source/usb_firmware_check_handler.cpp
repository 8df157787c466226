#include "usb_firmware_check_handler.h"

#include "firmware.h"
#include "linkwell.h"
#include "linkwell_pimpl.h"
#include "usb_message_queue.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

namespace Veskar {
namespace USB {

namespace {

bool isCheckOff()
{
    return CFirmware::mRequiredFirmwareVersion == CFirmware::NO_VERSION_CHECK;
}

void logInfo(const std::string &aText)
{
    Veskar::Logging::log(CLinkwell::getComponentLog().info, aText);
}

} // namespace

CFirmwareCheckHandler::CFirmwareCheckHandler(CLinkwellPimpl &aUSBComms, CMessageQueue *aQueue, const std::string &aFirmwarePath)
    : mUSBComms(aUSBComms)
    , mQueue(aQueue)
    , mFirmwarePath(aFirmwarePath)
    , mReadiness(READINESS_CHECKING)
{
    if (isCheckOff())
        logInfo("CFirmwareCheckHandler: skipping initial check for DFU device because firmware is NOCHECK");
}

CFirmwareCheckHandler::~CFirmwareCheckHandler() = default;

void CFirmwareCheckHandler::start()
{
}

void CFirmwareCheckHandler::changeEventHandler(QSharedPointer<CMsgCompletionEvent> &aEvent)
{
    auto *lEvent = new CFirmwareCheckHandlerEvent;
    lEvent->mCompletionEventPtr = aEvent;
    mQueue->postEvent(lEvent);
}

int CFirmwareCheckHandler::getReadiness()
{
    std::lock_guard<std::recursive_mutex> lLock(mMutex);
    return mReadiness;
}

void CFirmwareCheckHandler::handleEvent(CFirmwareCheckHandlerEvent &aEvent)
{
    std::lock_guard<std::recursive_mutex> lLock(mMutex);
    if (aEvent.mDetectionEventPtr)
        handleConnection(*aEvent.mDetectionEventPtr);
}

void CFirmwareCheckHandler::handleConnection(const CUSBDetectionEvent &aEvent)
{
    const bool lInstrument = aEvent.getDeviceType() == CUSBDetectionEvent::DETECTION_TOVREK7_HID;
    const bool lBootLoader = aEvent.getDeviceType() == CUSBDetectionEvent::DETECTION_TIVAWARE_DFU;
    const bool lConnected = aEvent.getChange() == CUSBDetectionEvent::DETECTION_CONNECTED;
    const bool lDisconnected = aEvent.getChange() == CUSBDetectionEvent::DETECTION_DISCONNECTED;

    switch (mReadiness) {
    case READINESS_CHECKING:
        if (lInstrument && lConnected && isCheckOff()) {
            logInfo("CFirmwareCheckHandler: skipping firmware version check");
            mReadiness = READINESS_READY;
            notifyConnection(CUSBDeviceConnectionEvent::DEVICE_CONNECTED);
        } else if (lBootLoader && lConnected && isCheckOff()) {
            logInfo("CFirmwareCheckHandler: ignoring DFU device because firmware version is NOCHECK");
        }
        break;
    case READINESS_READY:
        if (lInstrument && lConnected) {
            Veskar::Logging::log(CLinkwell::getComponentLog().error,
                                 "CFirmwareCheckHandler: got device connection event when have existing device");
            if (isCheckOff()) {
                logInfo("CFirmwareCheckHandler: skipping firmware check");
                notifyConnection(CUSBDeviceConnectionEvent::DEVICE_CONNECTED);
            } else {
                mReadiness = READINESS_CHECKING;
            }
        } else if (lInstrument && lDisconnected) {
            mReadiness = READINESS_CHECKING;
            notifyConnection(CUSBDeviceConnectionEvent::DEVICE_DISCONNECTED);
        }
        break;
    default:
        if (lInstrument && lDisconnected)
            mReadiness = READINESS_CHECKING;
        break;
    }
}

void CFirmwareCheckHandler::notifyConnection(int aValue)
{
    QSharedPointer<CUSBDeviceConnectionEvent> lEvent(
        new CUSBDeviceConnectionEvent(static_cast<CUSBDeviceConnectionEvent::EState>(aValue)));
    mUSBComms.notifyListeners(lEvent);
}

} // namespace USB
} // namespace Veskar
