#pragma once

#include "linkwell_export.h"

#include "dfu_device.h"

namespace Veskar {
namespace USB {
namespace Win32 {

// Downloads through the TivaWare DFU library (see firmware_upgrade.h).
class LINKWELL_EXPORT CDFUDeviceImpl : public CDFUDevice
{
public:
    int performFirmwareUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath, bool aMustFind) override;
    int checkBeforeUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath) override;
};

} // namespace Win32
} // namespace USB
} // namespace Veskar
