#pragma once

#include "linkwell_export.h"

#include <QSharedPointer>

#include <cstdint>
#include <ostream>

namespace Veskar {
namespace USB {

// One arrival or removal of the instrument's HID device or of its DFU boot loader.
class LINKWELL_EXPORT CUSBDetectionEvent
{
public:
    enum EDetectionDeviceType : std::int32_t {
        DETECTION_TOVREK7_HID = 0,
        DETECTION_TIVAWARE_DFU = 1,
    };
    enum EDetectionChange : std::int32_t {
        DETECTION_CONNECTED = 0,
        DETECTION_DISCONNECTED = 1,
    };

    CUSBDetectionEvent(EDetectionDeviceType aDeviceType, EDetectionChange aChange);

    EDetectionDeviceType getDeviceType() const { return mDeviceType; }
    EDetectionChange getChange() const { return mChange; }

private:
    EDetectionDeviceType mDeviceType;
    EDetectionChange mChange;
};

LINKWELL_EXPORT std::ostream &operator<<(std::ostream &aStream, const QSharedPointer<CUSBDetectionEvent> &aEvent);

} // namespace USB
} // namespace Veskar
