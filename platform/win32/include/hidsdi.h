// Stand-in: the HID class driver calls, over the simulated bus.
#pragma once
#include "hidclass.h"

typedef struct _HIDD_ATTRIBUTES {
    ULONG Size;
    USHORT VendorID;
    USHORT ProductID;
    USHORT VersionNumber;
} HIDD_ATTRIBUTES, *PHIDD_ATTRIBUTES;

#ifdef __cplusplus
extern "C" {
#endif
void HidD_GetHidGuid(LPGUID HidGuid);
BOOLEAN HidD_GetAttributes(HANDLE HidDeviceObject, PHIDD_ATTRIBUTES Attributes);
BOOLEAN HidD_FlushQueue(HANDLE HidDeviceObject);
#ifdef __cplusplus
}
#endif
