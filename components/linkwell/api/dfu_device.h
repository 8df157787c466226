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
    // 0 when the image can be read and is a firmware image the boot loader takes, else 1
    // with an error line: asked before the instrument is sent into its boot loader.
    virtual int checkFirmwareImage(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath) = 0;
};

} // namespace USB
} // namespace Veskar
