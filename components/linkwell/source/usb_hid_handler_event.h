#pragma once

#include "hid_device_thread_error_event.h"
#include "usb_detection_event.h"
#include "usb_message.h"

#include <QSharedPointer>
#include <QWeakPointer>

namespace Veskar {
namespace USB {

// One unit of work for the HID message handler, handled on the message-queue thread. At
// most one part is set; a record with none is the start-up marker.
struct CHIDMessageHandlerEvent
{
    QSharedPointer<CResponseMsg> mResponseMsgPtr;
    QSharedPointer<CEventMsg> mEventMsgPtr;
    QSharedPointer<CUSBDetectionEvent> mConnectionEventPtr;
    QSharedPointer<CHIDDeviceThreadErrorEvent> mDeviceErrorPtr;
    QSharedPointer<CMsg> mSendMsgPtr;
    // An abort names its message weakly: a message freed before the abort is handled simply
    // reads as not active.
    QWeakPointer<CMsg> mAbortMsgPtr;
    bool mIsAbort = false;
    // The device thread that read a response or event (0: not read by a device thread).
    quint64 mSourceThread = 0;
};

} // namespace USB
} // namespace Veskar
