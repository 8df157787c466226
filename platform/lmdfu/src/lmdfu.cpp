// The DFU library stand-in: finds boot loaders on the simulated bus and downloads into them.
#include "lmdfu.h"

#include "lmdfu_image.h"
#include "lmdfu_wire.h"
#include "usb_bus/usb_bus.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

// Behind every handle the library gives out: the open bus connection, the information record read
// at open, and a lock that keeps requests from several threads apart.
struct Device {
    UsbBus::Connection connection;
    tLMDFUDeviceInfo info{};
    std::mutex mutex; // one transaction at a time on the connection
};

// Bus codes are Windows errors (the device went away) or the boot loader's DFU codes.
tLMDFUErr toDfu(uint32_t aCode)
{
    // Codes from 0 down to DFU_ERR_VERIFY_FAIL pass through as DFU results; anything else, such as
    // a positive Windows error, becomes DFU_ERR_DISCONNECTED, so 0 gives DFU_OK and 2 gives
    // DFU_ERR_DISCONNECTED.
    int32_t lCode = static_cast<int32_t>(aCode);
    if (lCode <= 0 && lCode >= DFU_ERR_VERIFY_FAIL)
        return static_cast<tLMDFUErr>(lCode);
    return DFU_ERR_DISCONNECTED;
}

// Sends one request under the device's lock; aReply, when given, receives the answer bytes. A null
// handle fails before anything is sent.
tLMDFUErr transact(tLMDFUHandle aHandle, const std::vector<uint8_t> &aRequest, std::vector<uint8_t> *aReply = nullptr)
{
    if (!aHandle)
        return DFU_ERR_HANDLE;
    auto *lDevice = static_cast<Device *>(aHandle);
    std::lock_guard<std::mutex> lLock(lDevice->mutex);
    return toDfu(lDevice->connection.transact(aRequest.data(), aRequest.size(), aReply));
}

// The command byte, then each word as four little-endian bytes: command(kBegin, {0x1000, 8}) is
// nine bytes long.
std::vector<uint8_t> command(DfuWire::Command aCommand, std::initializer_list<uint32_t> aWords = {})
{
    std::vector<uint8_t> lData{aCommand};
    for (uint32_t lWord : aWords)
        DfuWire::put32(lData, lWord);
    return lData;
}

// kBegin with start and length, the data in blocks, then kFinish; with aVerify the range is read
// back and compared. The first failing step's code ends the download.
tLMDFUErr download(tLMDFUHandle aHandle, const unsigned char *aData, uint32_t aLength, uint32_t aStart, bool aVerify)
{
    if (!aHandle)
        return DFU_ERR_HANDLE;
    if (!aData || aLength == 0)
        return DFU_ERR_INVALID_SIZE;
    auto *lDevice = static_cast<Device *>(aHandle);
    // At least 1 so the loop advances, and at most kMaxPacket - 16 so the command byte and offset
    // word fit beside the block in one packet.
    uint32_t lBlock = std::max<uint32_t>(1, std::min<uint32_t>(lDevice->info.usTransferSize, UsbBus::kMaxPacket - 16));
    if (tLMDFUErr lResult = transact(aHandle, command(DfuWire::kBegin, {aStart, aLength})))
        return lResult;
    // Each block carries its offset from the start and the last may be short: with aLength 10 and
    // lBlock 4 the blocks are 4, 4 and 2 bytes at offsets 0, 4 and 8.
    for (uint32_t lOffset = 0; lOffset < aLength; lOffset += lBlock) {
        std::vector<uint8_t> lRequest = command(DfuWire::kData, {lOffset});
        lRequest.insert(lRequest.end(), aData + lOffset, aData + std::min(aLength, lOffset + lBlock));
        if (tLMDFUErr lResult = transact(aHandle, lRequest))
            return lResult;
    }
    if (tLMDFUErr lResult = transact(aHandle, command(DfuWire::kFinish)))
        return lResult;
    if (!aVerify)
        return DFU_OK;
    std::vector<uint8_t> lBack(aLength);
    // A read-back failure other than the device leaving becomes DFU_ERR_CANT_VERIFY rather than
    // the upload's own code.
    if (tLMDFUErr lResult = LMDFUUpload(aHandle, lBack.data(), aStart, aLength, true, nullptr))
        return lResult == DFU_ERR_DISCONNECTED ? lResult : DFU_ERR_CANT_VERIFY;
    return std::memcmp(lBack.data(), aData, aLength) == 0 ? DFU_OK : DFU_ERR_VERIFY_FAIL;
}

} // namespace

extern "C" {

tLMDFUErr LMDFUInit(void)
{
    return UsbBus::ensureFolder(UsbBus::busFolder()) ? DFU_OK : DFU_ERR_UNKNOWN;
}

// Asks each bus interface in turn for its information record; one that fails to open, fails the
// request or answers a record that does not decode is skipped and not counted. The matching Device
// goes to the caller, who frees it with LMDFUDeviceClose.
tLMDFUErr LMDFUDeviceOpen(int iDeviceIndex, tLMDFUDeviceInfo *psDevInfo, tLMDFUHandle *phHandle)
{
    if (!psDevInfo || !phHandle || iDeviceIndex < 0)
        return DFU_ERR_HANDLE;
    // The index counts DFU devices only, in bus order.
    std::string lFolder = UsbBus::busFolder();
    int lIndex = 0;
    for (const std::string &lName : UsbBus::listInterfaces(lFolder, "USB")) {
        auto lDevice = std::make_unique<Device>();
        if (lDevice->connection.open(lFolder, lName, UsbBus::Role::Write) != 0)
            continue;
        std::vector<uint8_t> lReply;
        std::vector<uint8_t> lRequest = command(DfuWire::kInfo);
        // Sent straight on the connection without the device lock, since no other thread can hold
        // this Device yet; any nonzero code skips the interface.
        if (lDevice->connection.transact(lRequest.data(), lRequest.size(), &lReply) != 0 ||
            !DfuWire::decodeInfo(lReply, lDevice->info))
            continue;
        // Counted only after a valid record, so index 1 is the second boot loader whatever lies
        // between.
        if (lIndex++ != iDeviceIndex)
            continue;
        *psDevInfo = lDevice->info;
        *phHandle = lDevice.release();
        return DFU_OK;
    }
    return DFU_ERR_NOT_FOUND;
}

tLMDFUErr LMDFUDeviceClose(tLMDFUHandle hHandle, bool bReset)
{
    if (!hHandle)
        return DFU_ERR_HANDLE;
    std::vector<uint8_t> lRequest{DfuWire::kClose, static_cast<uint8_t>(bReset ? 1 : 0)};
    tLMDFUErr lResult = transact(hHandle, lRequest);
    // The handle is freed whatever the close returned, so it must not be used again, even after a
    // failure.
    delete static_cast<Device *>(hHandle);
    // A device that resets leaves the bus; its going is not a failure of the close.
    return lResult == DFU_ERR_DISCONNECTED && bReset ? DFU_OK : lResult;
}

// *pusStringLen is the buffer size on entry and the text length without the terminating zero on
// return: text "abc" fits a size of 4 and yields 3, while a size of 3 gives DFU_ERR_MEMORY.
tLMDFUErr LMDFUDeviceASCIIStringGet(tLMDFUHandle hHandle, uint8_t ucStringIndex, char *pcString, uint16_t *pusStringLen)
{
    if (!pcString || !pusStringLen || *pusStringLen == 0)
        return DFU_ERR_INVALID_SIZE;
    std::vector<uint8_t> lText;
    if (tLMDFUErr lResult = transact(hHandle, {DfuWire::kString, ucStringIndex}, &lText))
        return lResult;
    if (lText.size() + 1 > *pusStringLen)
        return DFU_ERR_MEMORY;
    std::memcpy(pcString, lText.data(), lText.size());
    pcString[lText.size()] = 0;
    *pusStringLen = static_cast<uint16_t>(lText.size());
    return DFU_OK;
}

// The same text at two bytes per character, low byte first, no terminator, length in bytes: "ab"
// becomes a, 0, b, 0 with length 4. The unnamed third argument is not used.
tLMDFUErr LMDFUDeviceStringGet(tLMDFUHandle hHandle, uint8_t ucStringIndex, uint16_t, char *pcString,
                               uint16_t *pusStringLen)
{
    if (!pcString || !pusStringLen)
        return DFU_ERR_INVALID_SIZE;
    std::vector<uint8_t> lText;
    if (tLMDFUErr lResult = transact(hHandle, {DfuWire::kString, ucStringIndex}, &lText))
        return lResult;
    if (lText.size() * 2 > *pusStringLen)
        return DFU_ERR_MEMORY;
    for (size_t i = 0; i < lText.size(); ++i) {
        pcString[2 * i] = static_cast<char>(lText[i]);
        pcString[2 * i + 1] = 0;
    }
    *pusStringLen = static_cast<uint16_t>(lText.size() * 2);
    return DFU_OK;
}

tLMDFUErr LMDFUParamsGet(tLMDFUHandle hHandle, tLMDFUParams *psParams)
{
    if (!psParams)
        return DFU_ERR_HANDLE;
    std::vector<uint8_t> lReply;
    if (tLMDFUErr lResult = transact(hHandle, command(DfuWire::kParams), &lReply))
        return lResult;
    if (lReply.size() != 12)
        return DFU_ERR_UNKNOWN;
    psParams->ulFlashSize = DfuWire::get32(&lReply[0]);
    psParams->ulPageSize = DfuWire::get32(&lReply[4]);
    psParams->ulAppStartAddr = DfuWire::get32(&lReply[8]);
    return DFU_OK;
}

bool LMDFUIsValidImage(const unsigned char *pcImage, uint32_t ulImageLen)
{
    return LmdfuImage::parseImage(pcImage, ulImageLen);
}

// Checks the image format, then writes the whole buffer, header included, at the device's
// application start. The unnamed flag and window arguments are not used.
tLMDFUErr LMDFUDownload(tLMDFUHandle hHandle, const unsigned char *pcImage, uint32_t ulImageLen, bool bVerify, bool,
                        HWND)
{
    if (!LMDFUIsValidImage(pcImage, ulImageLen))
        return DFU_ERR_INVALID_FORMAT;
    tLMDFUParams lParams;
    if (tLMDFUErr lResult = LMDFUParamsGet(hHandle, &lParams))
        return lResult;
    return download(hHandle, pcImage, ulImageLen, lParams.ulAppStartAddr, bVerify);
}

tLMDFUErr LMDFUDownloadBin(tLMDFUHandle hHandle, const unsigned char *pcBinaryImage, uint32_t ulImageLen,
                           uint32_t ulStartAddr, bool bVerify, HWND)
{
    return download(hHandle, pcBinaryImage, ulImageLen, ulStartAddr, bVerify);
}

tLMDFUErr LMDFUErase(tLMDFUHandle hHandle, uint32_t ulStartAddr, uint32_t ulEraseLen, bool bVerify, HWND)
{
    if (tLMDFUErr lResult = transact(hHandle, command(DfuWire::kErase, {ulStartAddr, ulEraseLen})))
        return lResult;
    return bVerify ? LMDFUBlankCheck(hHandle, ulStartAddr, ulEraseLen) : DFU_OK;
}

tLMDFUErr LMDFUBlankCheck(tLMDFUHandle hHandle, uint32_t ulStartAddr, uint32_t ulLen)
{
    return transact(hHandle, command(DfuWire::kBlankCheck, {ulStartAddr, ulLen}));
}

tLMDFUErr LMDFUUpload(tLMDFUHandle hHandle, unsigned char *pcBuffer, uint32_t ulStartAddr, uint32_t ulImageLen, bool,
                      HWND)
{
    if (!hHandle)
        return DFU_ERR_HANDLE;
    if (!pcBuffer)
        return DFU_ERR_INVALID_SIZE;
    auto *lDevice = static_cast<Device *>(hHandle);
    // At most 0xFFFF per request because the length goes on the wire as 16 bits, at least 1 so the
    // loop ends. A length of 0 returns DFU_OK without a request.
    uint32_t lBlock = std::max<uint32_t>(1, std::min<uint32_t>(lDevice->info.usTransferSize, 0xFFFF));
    for (uint32_t lOffset = 0; lOffset < ulImageLen; lOffset += lBlock) {
        // With ulImageLen 100 and lBlock 64: 64 bytes at ulStartAddr, then 36 at ulStartAddr + 64.
        uint32_t lLength = std::min(lBlock, ulImageLen - lOffset);
        std::vector<uint8_t> lRequest = command(DfuWire::kUpload, {ulStartAddr + lOffset});
        DfuWire::put16(lRequest, static_cast<uint16_t>(lLength));
        std::vector<uint8_t> lReply;
        if (tLMDFUErr lResult = transact(hHandle, lRequest, &lReply))
            return lResult;
        // An answer of any other size fails; blocks copied before the failure stay in pcBuffer.
        if (lReply.size() != lLength)
            return DFU_ERR_UNKNOWN;
        std::memcpy(pcBuffer + lOffset, lReply.data(), lLength);
    }
    return DFU_OK;
}

tLMDFUErr LMDFUStatusGet(tLMDFUHandle hHandle, tDFUStatus *pStatus)
{
    if (!pStatus)
        return DFU_ERR_HANDLE;
    std::vector<uint8_t> lReply;
    if (tLMDFUErr lResult = transact(hHandle, command(DfuWire::kStatus), &lReply))
        return lResult;
    if (lReply.size() != 1)
        return DFU_ERR_UNKNOWN;
    *pStatus = static_cast<tDFUStatus>(lReply[0]);
    return DFU_OK;
}

const char *LMDFUErrorStringGet(tLMDFUErr eError)
{
    static const char *const sNames[] = {
        "DFU_OK", "DFU_ERR_HANDLE", "DFU_ERR_MEMORY", "DFU_ERR_NOT_FOUND", "DFU_ERR_UNKNOWN",
        "DFU_ERR_UNSUPPORTED", "DFU_ERR_INVALID_FORMAT", "DFU_ERR_INVALID_ADDR", "DFU_ERR_INVALID_SIZE",
        "DFU_ERR_DISCONNECTED", "DFU_ERR_TIMEOUT", "DFU_ERR_STALL", "DFU_ERR_DNLOAD_FAIL", "DFU_ERR_CANT_VERIFY",
        "DFU_ERR_VERIFY_FAIL"};
    // Result codes are zero or negative, so the negated code indexes the table: 0 gives DFU_OK,
    // -14 the last name, and anything outside gives "DFU_ERR_UNKNOWN".
    int lIndex = -static_cast<int>(eError);
    return lIndex >= 0 && lIndex <= 14 ? sNames[lIndex] : "DFU_ERR_UNKNOWN";
}

tLMDFUErr LMDFUModeSwitch(tLMDFUHandle hHandle)
{
    return transact(hHandle, command(DfuWire::kModeSwitch));
}

} // extern "C"
