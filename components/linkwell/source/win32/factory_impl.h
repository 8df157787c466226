#pragma once

#include "linkwell_export.h"

#include "factory.h"

namespace Veskar {
namespace USB {
namespace Win32 {

// Makes the Windows HID device, the Windows device detector and the DFU downloader.
class LINKWELL_EXPORT CFactoryImpl : public CFactory
{
public:
    QSharedPointer<CHIDDevice> createHIDDevice(unsigned short aVendorId, unsigned short aProductId,
                                               Veskar::LogPerComponent &aLog) override;
    QSharedPointer<CUSBDetector> createUSBDetector(Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>> &aListener,
                                                   Veskar::LogPerComponent &aLog) override;
    QSharedPointer<CDFUDevice> createDFUDevice() override;
};

} // namespace Win32
} // namespace USB
} // namespace Veskar
