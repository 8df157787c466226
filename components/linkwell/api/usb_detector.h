#pragma once

#include "linkwell_export.h"

#include "event_listener.h"
#include "thread_safe_event_generator.h"
#include "usb_detection_event.h"

#include <QSharedPointer>

namespace Veskar {
namespace USB {

// Watches for the instrument and its boot loader and tells its one listener of every
// arrival and removal, on the detector's own thread.
class LINKWELL_EXPORT CUSBDetector : private Veskar::ThreadSafeEventGenerator<QSharedPointer<CUSBDetectionEvent>>
{
public:
    explicit CUSBDetector(Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>> &aListener);
    virtual ~CUSBDetector();

protected:
    void notifyDetection(QSharedPointer<CUSBDetectionEvent> aEvent);
};

} // namespace USB
} // namespace Veskar
