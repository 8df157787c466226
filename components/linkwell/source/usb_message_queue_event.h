#pragma once

#include "firmware_check_handler_event.h"
#include "usb_hid_handler_event.h"

#include <memory>

namespace Veskar {
namespace USB {

// A record of the message queue: exactly one part is set. Deleting the record frees its part.
class CMessageQueueEvent
{
public:
    explicit CMessageQueueEvent(CHIDMessageHandlerEvent *aHandlerEvent);
    explicit CMessageQueueEvent(CFirmwareCheckHandlerEvent *aFirmwareEvent);

    std::unique_ptr<CHIDMessageHandlerEvent> mHandlerEvent;
    std::unique_ptr<CFirmwareCheckHandlerEvent> mFirmwareEvent;
};

} // namespace USB
} // namespace Veskar
