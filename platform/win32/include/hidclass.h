// Stand-in: the HID device-interface class.
#pragma once
#include "win32_standin.h"

#ifdef __cplusplus
extern "C" {
#endif
extern const GUID GUID_DEVINTERFACE_HID;
#ifdef __cplusplus
}
#endif
