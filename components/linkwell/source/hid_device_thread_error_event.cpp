/*
 * Builds an error event that carries a text and a numeric source value.
 */
#include "hid_device_thread_error_event.h"

namespace Veskar {
namespace USB {

CHIDDeviceThreadErrorEvent::CHIDDeviceThreadErrorEvent(const std::string &aText, quint64 aSource)
    : mErrorText(aText)
    , mSource(aSource)
{
}

} // namespace USB
} // namespace Veskar
