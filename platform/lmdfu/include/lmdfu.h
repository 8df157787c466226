/* The DFU library stand-in: the entry points of the TivaWare USB DFU library "lmdfu.dll" as the
 * link library uses them, working against the simulated boot loader on the simulated USB bus.
 * Our own declarations; the library is loaded at run time with LoadLibrary/GetProcAddress. */
#pragma once

#include <windows.h>

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LMDFU_API __attribute__((visibility("default")))

typedef enum {
    DFU_OK = 0,
    DFU_ERR_HANDLE = -1,
    DFU_ERR_MEMORY = -2,
    DFU_ERR_NOT_FOUND = -3,
    DFU_ERR_UNKNOWN = -4,
    DFU_ERR_UNSUPPORTED = -5,
    DFU_ERR_INVALID_FORMAT = -6,
    DFU_ERR_INVALID_ADDR = -7,
    DFU_ERR_INVALID_SIZE = -8,
    DFU_ERR_DISCONNECTED = -9,
    DFU_ERR_TIMEOUT = -10,
    DFU_ERR_STALL = -11,
    DFU_ERR_DNLOAD_FAIL = -12,
    DFU_ERR_CANT_VERIFY = -13,
    DFU_ERR_VERIFY_FAIL = -14
} tLMDFUErr;

typedef void *tLMDFUHandle;

typedef struct {
    uint16_t usVID;
    uint16_t usPID;
    uint16_t usDevice;
    uint16_t usDetachTimeOut;
    uint16_t usTransferSize;
    uint8_t ucDFUAttributes; /* bit mask: 1 download, 2 upload, 4 manifestation tolerant, 8 will detach */
    uint8_t ucManufacturerString;
    uint8_t ucProductString;
    uint8_t ucSerialString;
    uint8_t ucDFUInterfaceString;
    bool bSupportsTivaExtensions;
    bool bDFUMode;
    uint32_t ulPartNumber;
    char cRevisionMajor;
    char cRevisionMinor;
    char pcPartNumber[10];
} tLMDFUDeviceInfo;

typedef struct {
    uint32_t ulFlashSize;     /* bytes of flash the boot loader can write */
    uint32_t ulPageSize;      /* erase unit */
    uint32_t ulAppStartAddr;  /* where the application image starts */
} tLMDFUParams;

typedef enum {
    STATUS_OK = 0,
    STATUS_ERR_TARGET = 1,
    STATUS_ERR_FILE = 2,
    STATUS_ERR_WRITE = 3,
    STATUS_ERR_ERASE = 4,
    STATUS_ERR_CHECK_ERASED = 5,
    STATUS_ERR_PROG = 6,
    STATUS_ERR_VERIFY = 7,
    STATUS_ERR_ADDRESS = 8,
    STATUS_ERR_NOTDONE = 9,
    STATUS_ERR_FIRMWARE = 10,
    STATUS_ERR_VENDOR = 11,
    STATUS_ERR_USBR = 12,
    STATUS_ERR_POR = 13,
    STATUS_ERR_UNKNOWN = 14,
    STATUS_ERR_STALLEDPKT = 15
} tDFUStatus;

LMDFU_API tLMDFUErr LMDFUInit(void);
LMDFU_API tLMDFUErr LMDFUDeviceOpen(int iDeviceIndex, tLMDFUDeviceInfo *psDevInfo, tLMDFUHandle *phHandle);
LMDFU_API tLMDFUErr LMDFUDeviceClose(tLMDFUHandle hHandle, bool bReset);
/* The string as USB gives it: 16-bit little-endian units; the length is in bytes. */
LMDFU_API tLMDFUErr LMDFUDeviceStringGet(tLMDFUHandle hHandle, uint8_t ucStringIndex, uint16_t usLanguageID,
                                         char *pcString, uint16_t *pusStringLen);
/* The string in ASCII, terminated; *pusStringLen is the buffer's size in, the length out. */
LMDFU_API tLMDFUErr LMDFUDeviceASCIIStringGet(tLMDFUHandle hHandle, uint8_t ucStringIndex, char *pcString,
                                              uint16_t *pusStringLen);
LMDFU_API tLMDFUErr LMDFUParamsGet(tLMDFUHandle hHandle, tLMDFUParams *psParams);
/* Whether the bytes are a Tovrek7 firmware image (see lmdfu_image.h). */
LMDFU_API bool LMDFUIsValidImage(const unsigned char *pcImage, uint32_t ulImageLen);
/* Downloads a firmware image, checked first, to the application start. */
LMDFU_API tLMDFUErr LMDFUDownload(tLMDFUHandle hHandle, const unsigned char *pcImage, uint32_t ulImageLen,
                                  bool bVerify, bool bIgnoreIDs, HWND hwndNotify);
/* Downloads raw bytes to an address, unchecked. */
LMDFU_API tLMDFUErr LMDFUDownloadBin(tLMDFUHandle hHandle, const unsigned char *pcBinaryImage, uint32_t ulImageLen,
                                     uint32_t ulStartAddr, bool bVerify, HWND hwndNotify);
LMDFU_API tLMDFUErr LMDFUErase(tLMDFUHandle hHandle, uint32_t ulStartAddr, uint32_t ulEraseLen, bool bVerify,
                               HWND hwndNotify);
LMDFU_API tLMDFUErr LMDFUBlankCheck(tLMDFUHandle hHandle, uint32_t ulStartAddr, uint32_t ulLen);
LMDFU_API tLMDFUErr LMDFUUpload(tLMDFUHandle hHandle, unsigned char *pcBuffer, uint32_t ulStartAddr,
                                uint32_t ulImageLen, bool bRaw, HWND hwndNotify);
LMDFU_API tLMDFUErr LMDFUStatusGet(tLMDFUHandle hHandle, tDFUStatus *pStatus);
LMDFU_API const char *LMDFUErrorStringGet(tLMDFUErr eError);
LMDFU_API tLMDFUErr LMDFUModeSwitch(tLMDFUHandle hHandle);

#ifdef __cplusplus
}
#endif
