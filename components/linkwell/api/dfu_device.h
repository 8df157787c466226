#pragma once

#include "linkwell_export.h"

#include <string>

namespace Veskar {
class LogPerComponent;

namespace USB {

// Downloads a firmware image to the instrument's DFU boot loader.
class LINKWELL_EXPORT CDFUDevice
{
public:
    virtual ~CDFUDevice();
    // 0 on success, 1 on failure. With aMustFind false, no boot loader at all is a success.
    virtual int performFirmwareUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath, bool aMustFind) = 0;

    enum EUpgradeCheck {
        UPGRADE_POSSIBLE = 0,
        UPGRADE_BAD_IMAGE = 1,      // no file, not a regular file, unreadable, empty, or larger than the flash
        UPGRADE_NO_DFU_LIBRARY = 2, // the DFU library cannot be loaded or started
    };
    // Asked before the instrument is sent into its boot loader, so that it is never left
    // there with nothing to take: whether the DFU library starts and the image is one that
    // any download could take. Each failure is logged.
    virtual int checkBeforeUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath) = 0;
};

} // namespace USB
} // namespace Veskar
