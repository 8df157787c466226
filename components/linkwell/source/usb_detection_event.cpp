/*
 * Stores a detected device type and change, and prints a detection event pointer as readable text
 * for logs.
 */
#include "usb_detection_event.h"

namespace Veskar {
namespace USB {

CUSBDetectionEvent::CUSBDetectionEvent(EDetectionDeviceType aDeviceType, EDetectionChange aChange)
    : mDeviceType(aDeviceType)
    , mChange(aChange)
{
}

// A null pointer prints a fixed text, and values outside the named enumerators print as integers,
// e.g. "DETECTION_TIVAWARE_DFU DETECTION_CONNECTED" or "7 DETECTION_DISCONNECTED".
std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CUSBDetectionEvent> &aEvent)
{
    if (!aEvent)
        return aStream << "Empty Connection Event";
    switch (aEvent->getDeviceType()) {
    case CUSBDetectionEvent::DETECTION_TOVREK7_HID: aStream << "DETECTION_TOVREK7_HID"; break;
    case CUSBDetectionEvent::DETECTION_TIVAWARE_DFU: aStream << "DETECTION_TIVAWARE_DFU"; break;
    default: aStream << static_cast<int>(aEvent->getDeviceType()); break;
    }
    aStream << ' ';
    switch (aEvent->getChange()) {
    case CUSBDetectionEvent::DETECTION_CONNECTED: aStream << "DETECTION_CONNECTED"; break;
    case CUSBDetectionEvent::DETECTION_DISCONNECTED: aStream << "DETECTION_DISCONNECTED"; break;
    default: aStream << static_cast<int>(aEvent->getChange()); break;
    }
    return aStream;
}

} // namespace USB
} // namespace Veskar
