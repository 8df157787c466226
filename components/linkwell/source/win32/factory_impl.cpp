/*
 * Returns new Windows implementations, each owned by a fresh shared pointer. The caller's vendor
 * and product ids and log go to the HID device, and the listener and log go to the detector.
 */
#include "win32/factory_impl.h"

#include "win32/dfu_device_impl.h"
#include "win32/hid_device_impl.h"
#include "win32/usb_detection.h"

namespace Veskar {
namespace USB {
namespace Win32 {

QSharedPointer<CHIDDevice> CFactoryImpl::createHIDDevice(unsigned short aVendorId, unsigned short aProductId,
                                                         Veskar::LogPerComponent &aLog)
{
    // The log goes in by reference, so it must outlive the device.
    return QSharedPointer<CHIDDevice>(new CHIDDeviceImpl(aVendorId, aProductId, aLog));
}

QSharedPointer<CUSBDetector> CFactoryImpl::createUSBDetector(
    Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>> &aListener, Veskar::LogPerComponent &aLog)
{
    return QSharedPointer<CUSBDetector>(new CWin32USBDetectorImpl(aLog, aListener));
}

QSharedPointer<CDFUDevice> CFactoryImpl::createDFUDevice()
{
    return QSharedPointer<CDFUDevice>(new CDFUDeviceImpl);
}

} // namespace Win32
} // namespace USB
} // namespace Veskar
