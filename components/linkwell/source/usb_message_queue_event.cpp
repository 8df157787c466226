/*
 * Each constructor takes ownership of the part it is given and leaves the other part empty.
 */
#include "usb_message_queue_event.h"

namespace Veskar {
namespace USB {

CMessageQueueEvent::CMessageQueueEvent(CHIDMessageHandlerEvent *aHandlerEvent)
    : mHandlerEvent(aHandlerEvent)
{
}

CMessageQueueEvent::CMessageQueueEvent(CFirmwareCheckHandlerEvent *aFirmwareEvent)
    : mFirmwareEvent(aFirmwareEvent)
{
}

} // namespace USB
} // namespace Veskar
