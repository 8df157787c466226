#pragma once

#include "linkwell_export.h"

#include "event_listener.h"

#include <QSharedPointer>

namespace Veskar {
class LogPerComponent;

namespace USB {

class CHIDDevice;
class CUSBDetector;
class CUSBDetectionEvent;
class CDFUDevice;

// The platform factory: every object of the link library that talks to the operating
// system is made here, so that another platform (or a test) can put its own behind it.
class LINKWELL_EXPORT CFactory
{
public:
    virtual ~CFactory();

    // Fails with std::runtime_error when the device cannot be found or opened.
    virtual QSharedPointer<CHIDDevice> createHIDDevice(unsigned short aVendorId, unsigned short aProductId,
                                                       Veskar::LogPerComponent &aLog) = 0;
    virtual QSharedPointer<CUSBDetector> createUSBDetector(Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>> &aListener,
                                                           Veskar::LogPerComponent &aLog) = 0;
    virtual QSharedPointer<CDFUDevice> createDFUDevice() = 0;

    // The platform's own factory, one for the whole process.
    static QSharedPointer<CFactory> getDefaultFactory();
};

} // namespace USB
} // namespace Veskar
