// Stand-in: the USB device-interface class.
#pragma once
#include "win32_standin.h"

#ifdef __cplusplus
extern "C" {
#endif
extern const GUID GUID_DEVINTERFACE_USB_DEVICE;
#ifdef __cplusplus
}
#endif
