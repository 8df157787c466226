/*
 * Forwards each detection event to its registered listeners, starting with the one given at
 * construction, which is registered by address.
 */
#include "usb_detector.h"

namespace Veskar {
namespace USB {

CUSBDetector::CUSBDetector(Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>> &aListener)
{
    addListener(&aListener);
}

CUSBDetector::~CUSBDetector() = default;

void CUSBDetector::notifyDetection(QSharedPointer<CUSBDetectionEvent> aEvent)
{
    notifyListeners(aEvent);
}

} // namespace USB
} // namespace Veskar
