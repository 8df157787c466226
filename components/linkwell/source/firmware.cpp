#include "firmware.h"

namespace Veskar {
namespace USB {

const std::string CFirmware::NO_VERSION_CHECK = "NOCHECK";
std::string CFirmware::mRequiredFirmwareVersion = "NOCHECK";

} // namespace USB
} // namespace Veskar
