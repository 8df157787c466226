#include "hid_device.h"

namespace Veskar {
namespace USB {

CHIDDevice::~CHIDDevice() = default;

} // namespace USB
} // namespace Veskar
