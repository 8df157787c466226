#pragma once

#include "linkwell_export.h"

#include <string>

namespace Veskar {
namespace USB {

// The firmware version the connected instrument must run. NO_VERSION_CHECK switches the
// check off; assign mRequiredFirmwareVersion before creating the communications object.
class LINKWELL_EXPORT CFirmware
{
public:
    static const std::string NO_VERSION_CHECK;
    static std::string mRequiredFirmwareVersion;
};

} // namespace USB
} // namespace Veskar
