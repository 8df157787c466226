#pragma once

#include "linkwell_export.h"

#include "event_listener.h"
#include "thread_safe_event_generator.h"
#include "usb_message.h"

#include <QSharedPointer>

namespace Veskar {
class LogPerComponent;

namespace USB {

class CMessageFactory;

// The communications object: connection listeners are added through its generator; start
// it, wait for DEVICE_CONNECTED, then lease the message factory.
class LINKWELL_EXPORT CLinkwell : public Veskar::ThreadSafeEventGenerator<QSharedPointer<CUSBDeviceConnectionEvent>>
{
public:
    virtual ~CLinkwell();
    virtual void start() = 0;
    // An empty pointer means refused (instrument not ready, or the factory is lent out).
    virtual QSharedPointer<CMessageFactory> getMessageFactory(
        Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>> &aListener) = 0;

    // The one log component of the library.
    static Veskar::LogPerComponent &getComponentLog();
};

} // namespace USB
} // namespace Veskar
