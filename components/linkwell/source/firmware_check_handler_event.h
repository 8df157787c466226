#pragma once

#include "usb_detection_event.h"
#include "usb_message.h"

#include <QSharedPointer>

namespace Veskar {
namespace USB {

// One unit of work for the firmware check: a detection event or a completed message of the
// check; a record with neither is the finish notice of the active check.
struct CFirmwareCheckHandlerEvent
{
    QSharedPointer<CUSBDetectionEvent> mDetectionEventPtr;
    QSharedPointer<CMsgCompletionEvent> mCompletionEventPtr;
};

} // namespace USB
} // namespace Veskar
