/*
 * Forwards both downloader operations to the process-wide functions in the firmware upgrade code,
 * passing the log, image path and search flag unchanged.
 */
#include "win32/dfu_device_impl.h"

#include "win32/firmware_upgrade.h"

namespace Veskar {
namespace USB {
namespace Win32 {

int CDFUDeviceImpl::performFirmwareUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath, bool aMustFind)
{
    return Win32::performFirmwareUpgrade(aLog, aFirmwarePath, aMustFind);
}

int CDFUDeviceImpl::checkBeforeUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath)
{
    return Win32::checkBeforeUpgrade(aLog, aFirmwarePath);
}

} // namespace Win32
} // namespace USB
} // namespace Veskar
