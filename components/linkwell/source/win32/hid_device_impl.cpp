/*
 * Wraps one HID device found by vendor and product identifier. findDevicePath walks the present
 * HID interfaces through SetupAPI, and the constructor opens the matching path twice: an
 * overlapped handle for reads and a synchronous one for writes. It then drops any queued input.
 * readInputReport keeps at most one overlapped read outstanding across calls, so a call that times
 * out leaves its read running and the next call waits on that same read instead of issuing
 * another. writeRequest splits a request into frames and sends each as a 65-byte output report
 * with report ID 0, and failures are logged with the system's text from printLastError.
 */
#include "hid_device_impl.h"

#include "report_framing.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <setupapi.h>
#include <hidsdi.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace Veskar {
namespace USB {
namespace Win32 {

namespace {

// GUID_DEVINTERFACE_HID
const GUID kHidInterfaceClass = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

// The probe and both handles share read and write access, so the two handles this class opens on
// one path do not exclude each other.
const DWORD kShareMode = FILE_SHARE_READ | FILE_SHARE_WRITE;

} // namespace

// Returns at the first interface whose attributes match both identifiers; devices that cannot be
// opened or queried are skipped silently.
std::string CHIDDeviceImpl::findDevicePath(unsigned short aVendorId, unsigned short aProductId)
{
    std::string lResult;
    // Lists only HID-class interfaces that are present now.
    HDEVINFO lSet = SetupDiGetClassDevsA(&kHidInterfaceClass, NULL, NULL, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (lSet == INVALID_HANDLE_VALUE)
        return lResult;

    SP_DEVICE_INTERFACE_DATA lInterface;
    std::memset(&lInterface, 0, sizeof(lInterface));
    lInterface.cbSize = sizeof(SP_DEVICE_INTERFACE_DATA);
    for (DWORD lIndex = 0; SetupDiEnumDeviceInterfaces(lSet, NULL, &kHidInterfaceClass, lIndex, &lInterface); ++lIndex) {
        DWORD lRequired = 0;
        // With no buffer, this call only reports the detail size in lRequired; it fails by design,
        // so its result is not checked.
        SetupDiGetDeviceInterfaceDetailA(lSet, &lInterface, NULL, 0, &lRequired, NULL);
        if (lRequired == 0)
            continue;
        // One spare zero byte after the detail keeps the path terminated whatever the
        // service wrote.
        std::vector<char> lBuffer(lRequired + 1, 0);
        auto *lDetail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_A *>(lBuffer.data());
        lDetail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
        if (!SetupDiGetDeviceInterfaceDetailA(lSet, &lInterface, lDetail, lRequired, NULL, NULL))
            continue;
        const char *lPathStart = lDetail->DevicePath;
        const char *lBufferEnd = lBuffer.data() + lBuffer.size();
        // The path ends at the first zero byte and never runs past the buffer's end.
        const std::string lPath(lPathStart, std::find(lPathStart, lBufferEnd, '\0'));

        // Access 0 opens the device for attribute queries only, without read or write rights.
        HANDLE lProbe = CreateFileA(lPath.c_str(), 0, kShareMode, NULL, OPEN_EXISTING, 0, NULL);
        if (lProbe == INVALID_HANDLE_VALUE)
            continue;
        HIDD_ATTRIBUTES lAttributes;
        std::memset(&lAttributes, 0, sizeof(lAttributes));
        lAttributes.Size = sizeof(HIDD_ATTRIBUTES);
        const bool lHaveAttributes = HidD_GetAttributes(lProbe, &lAttributes);
        CloseHandle(lProbe);
        if (lHaveAttributes && lAttributes.VendorID == aVendorId && lAttributes.ProductID == aProductId) {
            lResult = lPath;
            break;
        }
    }
    // The list is freed on every way out of the loop, whether or not a device matched.
    SetupDiDestroyDeviceInfoList(lSet);
    return lResult;
}

// If the device is absent, or its read handle, write handle or read event cannot be made, this
// throws after closing whatever was already opened.
CHIDDeviceImpl::CHIDDeviceImpl(unsigned short aVendorId, unsigned short aProductId, Veskar::LogPerComponent &aLog)
    : mLog(aLog)
    , mDevicePath(findDevicePath(aVendorId, aProductId))
    , mInputReport{}
    , mOutputReport{}
    , mReadHandle(INVALID_HANDLE_VALUE)
    , mReadEvent(NULL)
    , mReadPending(false)
    , mWriteHandle(INVALID_HANDLE_VALUE)
{
    std::memset(&mReadOverlapped, 0, sizeof(mReadOverlapped));

    if (mDevicePath.empty()) {
        std::ostringstream lText;
        lText << "Failed to locate device path for: " << aVendorId << " : " << aProductId;
        throw std::runtime_error(lText.str());
    }

    // Only the read handle is overlapped, so reads can time out; writes on the other handle block
    // until they are done.
    mReadHandle = CreateFileA(mDevicePath.c_str(), GENERIC_READ, kShareMode, NULL, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, NULL);
    mWriteHandle = CreateFileA(mDevicePath.c_str(), GENERIC_WRITE, kShareMode, NULL, OPEN_EXISTING, 0, NULL);

    const bool lReadFailed = mReadHandle == INVALID_HANDLE_VALUE;
    const bool lWriteFailed = mWriteHandle == INVALID_HANDLE_VALUE;
    if (lReadFailed || lWriteFailed) {
        std::ostringstream lText;
        lText << "Tovrek7 USB HID: Failed to initialise with" << " VendorID:" << aVendorId << " and ProductID:" << aProductId
              << " and path: " << mDevicePath;
        if (lReadFailed && lWriteFailed)
            lText << " : Both input and output handles failed";
        else if (lReadFailed)
            lText << " : Input handle failed only";
        else
            lText << " : Output handle failed only";
        closeHandles();
        Veskar::Logging::log(mLog.error, lText.str());
        throw std::runtime_error(lText.str());
    }

    std::ostringstream lText;
    lText << "Tovrek7 USB HID: Initialised with" << " VendorID:" << aVendorId << " and ProductID: " << aProductId
          << " and path: " << mDevicePath;
    Veskar::Logging::log(mLog.info, lText.str());

    // The event resets itself and starts unsignalled, so each successful wait clears it.
    mReadEvent = CreateEventW(NULL, FALSE, FALSE, NULL);
    if (mReadEvent == NULL) {
        // Without its event no read could ever be waited for.
        std::ostringstream lError;
        lError << "Tovrek7 USB HID: Failed to initialise with" << " VendorID:" << aVendorId << " and ProductID:" << aProductId
               << " and path: " << mDevicePath << " : Read event failed";
        closeHandles();
        Veskar::Logging::log(mLog.error, lError.str());
        throw std::runtime_error(lError.str());
    }
    // Input reports queued before construction are discarded, so the first read sees only new
    // ones.
    HidD_FlushQueue(mReadHandle);
}

CHIDDeviceImpl::~CHIDDeviceImpl()
{
    // A read left pending by a time-out still targets mInputReport and mReadOverlapped:
    // cancel it and wait for it to end before they go away.
    if (mReadPending && mReadHandle != INVALID_HANDLE_VALUE) {
        CancelIo(mReadHandle);
        DWORD lIgnored = 0;
        GetOverlappedResult(mReadHandle, &mReadOverlapped, &lIgnored, TRUE);
        mReadPending = false;
    }
    closeHandles();
}

// Each handle is reset to its empty value after closing, so a second call does nothing; the
// constructor's failure paths and the destructor both rely on this.
void CHIDDeviceImpl::closeHandles()
{
    if (mReadHandle != INVALID_HANDLE_VALUE) {
        CloseHandle(mReadHandle);
        mReadHandle = INVALID_HANDLE_VALUE;
    }
    if (mWriteHandle != INVALID_HANDLE_VALUE) {
        CloseHandle(mWriteHandle);
        mWriteHandle = INVALID_HANDLE_VALUE;
    }
    if (mReadEvent != NULL) {
        CloseHandle(mReadEvent);
        mReadEvent = NULL;
    }
}

// Returns 0 with a report, 1 when aTimeoutMs passes first and 2 on failure; a zero or negative
// time does not wait. The buffer drops byte 0, the report ID: a 65-byte read yields 64 bytes, and
// a 1-byte read yields an empty buffer.
int CHIDDeviceImpl::readInputReport(std::vector<unsigned char> &aBuffer, int aTimeoutMs)
{
    // A read left by an earlier time-out is reused rather than reissued, so at most one read ever
    // targets mInputReport.
    if (!mReadPending) {
        ResetEvent(mReadEvent);
        std::memset(&mReadOverlapped, 0, sizeof(mReadOverlapped));
        mReadOverlapped.hEvent = mReadEvent;
        // For overlapped I/O, FALSE with ERROR_IO_PENDING is the normal queued case; any other
        // error ends the call with no read pending.
        if (!ReadFile(mReadHandle, mInputReport, REPORT_SIZE, NULL, &mReadOverlapped)) {
            if (GetLastError() != ERROR_IO_PENDING) {
                std::ostringstream lText;
                lText << "CHIDDeviceImpl::readInputReport READ_ERROR on ReadFile";
                printLastError(lText);
                Veskar::Logging::log(mLog.error, lText.str());
                return 2;
            }
        }
        mReadPending = true;
    }

    const DWORD lTimeout = aTimeoutMs > 0 ? static_cast<DWORD>(aTimeoutMs) : 0;
    // On time-out, mReadPending stays true and the read keeps running.
    if (WaitForSingleObject(mReadEvent, lTimeout) != WAIT_OBJECT_0)
        return 1;

    DWORD lRead = 0;
    // The event has already fired, so this wait returns at once.
    const bool lCollected = GetOverlappedResult(mReadHandle, &mReadOverlapped, &lRead, TRUE);
    // Collected or failed, the read is over; a new one is issued by the next call.
    mReadPending = false;
    if (!lCollected) {
        std::ostringstream lText;
        lText << "CHIDDeviceImpl::readInputReport READ_ERROR GetOverlappedResult returned false";
        printLastError(lText);
        Veskar::Logging::log(mLog.error, lText.str());
        return 2;
    }
    if (lRead == 0) {
        std::ostringstream lText;
        lText << "CHIDDeviceImpl::readInputReport READ_ERROR dwReadBytes == 0";
        printLastError(lText);
        Veskar::Logging::log(mLog.error, lText.str());
        return 2;
    }
    // Clamped so the copy never runs past mInputReport.
    const std::size_t lLength = std::min<std::size_t>(lRead, REPORT_SIZE);
    aBuffer.assign(mInputReport + 1, mInputReport + lLength);
    return 0;
}

// Returns 0 when every frame is sent and 2 when there are no frames or one cannot be built;
// otherwise it passes on writeOutputReport's code. Frames sent before a failing one stay sent.
int CHIDDeviceImpl::writeRequest(const char *aText, std::size_t aLength)
{
    const int lCount = frameCount(aLength);
    if (lCount == 0)
        return 2;
    for (int lIndex = 0; lIndex < lCount; ++lIndex) {
        unsigned char lFrame[FRAME_SIZE];
        if (writeFrame(aText, aLength, 0, lIndex, lFrame) != 0)
            return 2;
        const int lResult = writeOutputReport(lFrame);
        if (lResult != 0)
            return lResult;
    }
    return 0;
}

int CHIDDeviceImpl::writeOutputReport(const unsigned char *aFrame)
{
    // Byte 0 is report ID 0 and the 64-byte frame follows, 65 bytes in all.
    mOutputReport[0] = 0;
    std::memcpy(mOutputReport + 1, aFrame, FRAME_SIZE);
    DWORD lWritten = 0;
    if (WriteFile(mWriteHandle, mOutputReport, REPORT_SIZE, &lWritten, NULL)) {
        std::ostringstream lText;
        lText << "WRITE_SUCCESS WriteFile synchronous complete: ";
        printLastError(lText);
        Veskar::Logging::log(mLog.verbose, lText.str());
        return 0;
    }
    // Read first, before logging can change the thread's last error.
    const DWORD lError = GetLastError();
    std::ostringstream lText;
    lText << "WRITE_ERROR WriteFile failed:" << lError << ": ";
    printLastError(lText);
    lText << "HID device handle: " << (std::uintptr_t)mWriteHandle;
    Veskar::Logging::log(mLog.warning, lText.str());
    return 2;
}

// Appends the system text for the thread's current last error, or nothing when the system has no
// text for it.
void CHIDDeviceImpl::printLastError(std::ostream &aStream)
{
    const DWORD lCode = GetLastError();
    WCHAR lBuffer[1024];
    const DWORD lLength = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, lCode,
                                         MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), lBuffer, 1024, NULL);
    if (lLength == 0)
        return;
    std::string lText;
    const DWORD lUsed = std::min<DWORD>(lLength, 1024);
    lText.reserve(lUsed);
    for (DWORD lIndex = 0; lIndex < lUsed; ++lIndex)
        lText.push_back(static_cast<char>(lBuffer[lIndex] & 0xFF));
    aStream << "\nWin32 Error: " << lCode << ": " << lText;
}

} // namespace Win32
} // namespace USB
} // namespace Veskar
