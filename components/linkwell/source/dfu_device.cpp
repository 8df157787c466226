#include "dfu_device.h"

namespace Veskar {
namespace USB {

CDFUDevice::~CDFUDevice() = default;

} // namespace USB
} // namespace Veskar
