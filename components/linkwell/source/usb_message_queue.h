#pragma once

#include "event_listener.h"
#include "queued_event_thread.h"
#include "usb_detection_event.h"
#include "usb_firmware_check_handler.h"
#include "usb_hid_handler.h"
#include "usb_message_queue_event.h"

#include <QSharedPointer>

#include <mutex>
#include <string>

namespace Veskar {
namespace USB {

class CLinkwellPimpl;
class CUSBDetector;

// The single worker thread of a communications object: requests, responses, events, aborts,
// detection events and firmware check steps all run on it, one record at a time.
class CMessageQueue : public Veskar::QueuedEventThread<CMessageQueueEvent>,
                      public Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>>
{
public:
    CMessageQueue(CLinkwellPimpl &aUSBComms, const std::string &aFirmwarePath);
    ~CMessageQueue() override;
    CMessageQueue(const CMessageQueue &) = delete;
    CMessageQueue &operator=(const CMessageQueue &) = delete;

    // Brings up the handlers and the detector; does nothing once shutting down.
    void start();

    void postEvent(CHIDMessageHandlerEvent *aEvent);
    void postEvent(CFirmwareCheckHandlerEvent *aEvent);

    // Called on the detector's thread: both handlers get the event, the HID handler first.
    void changeEventHandler(QSharedPointer<CUSBDetectionEvent> &aEvent) override;

    CHIDMessageHandler &getHIDMessageHandler() { return mHIDMessageHandler; }
    CFirmwareCheckHandler &getFirmwareCheckHandler() { return mFirmwareCheckHandler; }

protected:
    void handleEvent(CMessageQueueEvent *aEvent) override;

private:
    CLinkwellPimpl &mUSBComms;
    CHIDMessageHandler mHIDMessageHandler;
    CFirmwareCheckHandler mFirmwareCheckHandler;
    QSharedPointer<CUSBDetector> mDeviceDetectorPtr;
    bool mIsShuttingDown;
    std::recursive_mutex mShutdownMutex;
};

} // namespace USB
} // namespace Veskar
