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
};

} // namespace USB
} // namespace Veskar
