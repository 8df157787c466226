// The host's side of the instrument as the link library's Windows HID device does it: find the
// HID interface, separate read and write handles, framed output reports, overlapped reads that
// stay pending across time-outs.
#pragma once

#include <hidsdi.h>
#include <setupapi.h>
#include <windows.h>

#include "report_framing.h"

#include <string>
#include <vector>

// Owns one open HID interface: an overlapped read handle, a blocking write handle and the event
// that signals the read. Call open() first, then alternate send() with receive() or receiveText().
// close(), which the destructor also calls, releases all three handles and settles any read still
// pending.
class SimHost
{
public:
    ~SimHost() { close(); }

    // 0, or the Windows error of the failed lookup (2) or open.
    DWORD open(uint16_t aVendor, uint16_t aProduct)
    {
        // The path is kept so both handles open the same interface. When two interfaces carry the
        // same IDs, the first one enumerated wins.
        mPath = findDevicePath(aVendor, aProduct);
        if (mPath.empty())
            return ERROR_FILE_NOT_FOUND;
        // Only the read handle is overlapped, so a read can wait with a time-out while writes
        // still block until done. Sharing read and write lets the second open of the same path
        // succeed while this handle is held.
        mRead = CreateFileA(mPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                            FILE_FLAG_OVERLAPPED, NULL);
        if (mRead == INVALID_HANDLE_VALUE)
            return GetLastError();
        mWrite = CreateFileA(mPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
        if (mWrite == INVALID_HANDLE_VALUE)
            return GetLastError();
        // Auto-reset event, and receive() also resets it before each new read, so a stale signal
        // cannot end a wait early.
        mEvent = CreateEventW(NULL, FALSE, FALSE, NULL);
        // Drops input reports queued before the open, so the first receive() sees only replies to
        // this host's own requests.
        HidD_FlushQueue(mRead);
        return 0;
    }

    void close()
    {
        if (mRead != INVALID_HANDLE_VALUE) {
            // A read left pending by a timed-out receive() still targets mInput and mOverlapped.
            // It is cancelled, then waited for with bWait TRUE, so the I/O is over before the
            // handle closes.
            if (mPending) {
                CancelIoEx(mRead, &mOverlapped);
                DWORD lBytes;
                GetOverlappedResult(mRead, &mOverlapped, &lBytes, TRUE);
                mPending = false;
            }
            CloseHandle(mRead);
        }
        if (mWrite != INVALID_HANDLE_VALUE)
            CloseHandle(mWrite);
        if (mEvent)
            CloseHandle(mEvent);
        // Resetting the members makes a second close(), such as the destructor's after an explicit
        // call, do nothing.
        mRead = mWrite = INVALID_HANDLE_VALUE;
        mEvent = NULL;
    }

    // 0, or the Windows error of the first failed write.
    DWORD send(const std::string &aText)
    {
        // When frameCount gives zero frames, nothing is written and the call returns
        // ERROR_INVALID_PARAMETER.
        int lCount = frameCount(aText.size());
        for (int i = 0; i < lCount; ++i) {
            // Each report starts zeroed, so byte 0 stays zero ahead of the frame and any bytes the
            // frame leaves unwritten are zero.
            uint8_t lReport[65] = {};
            writeFrame(aText.data(), aText.size(), 0, i, lReport + 1);
            DWORD lWritten;
            // Writes on the non-overlapped handle complete in order, and the first failure stops
            // the remaining frames.
            if (!WriteFile(mWrite, lReport, 65, &lWritten, NULL))
                return GetLastError();
        }
        return lCount ? 0 : ERROR_INVALID_PARAMETER;
    }

    // One input report's 64 bytes. 0 with the report, WAIT_TIMEOUT, or the read's Windows error.
    DWORD receive(std::string &aReport, DWORD aTimeoutMs = INFINITE)
    {
        // A read still pending from an earlier time-out is reused rather than reissued, so a reply
        // that comes late is delivered by the next call instead of being lost.
        if (!mPending) {
            ResetEvent(mEvent);
            mOverlapped = OVERLAPPED{};
            mOverlapped.hEvent = mEvent;
            // The 65-byte buffer holds a leading byte plus 64 data bytes. An immediate success
            // falls through like ERROR_IO_PENDING, and the wait below picks up either case.
            if (!ReadFile(mRead, mInput, 65, NULL, &mOverlapped) && GetLastError() != ERROR_IO_PENDING)
                return GetLastError();
            mPending = true;
        }
        // Any other wait result, WAIT_FAILED included, is reported as WAIT_TIMEOUT. mPending stays
        // set, so the same read is collected later.
        if (WaitForSingleObject(mEvent, aTimeoutMs) != WAIT_OBJECT_0)
            return WAIT_TIMEOUT;
        mPending = false;
        DWORD lBytes = 0;
        // The event is already signalled, so this returns at once. A read that was cancelled or
        // failed, for example because the device left, returns its error here.
        if (!GetOverlappedResult(mRead, &mOverlapped, &lBytes, TRUE))
            return GetLastError();
        // Drops the leading byte: a full 65-byte read yields the 64-byte report.
        aReport.assign(reinterpret_cast<char *>(mInput + 1), lBytes - 1);
        return 0;
    }

    // The report's text up to its first zero byte; "timeout" or "error <code>" otherwise.
    std::string receiveText(DWORD aTimeoutMs = INFINITE)
    {
        std::string lReport;
        DWORD lResult = receive(lReport, aTimeoutMs);
        if (lResult == WAIT_TIMEOUT)
            return "timeout";
        if (lResult)
            return "error " + std::to_string(lResult);
        // With no zero byte, find gives npos and substr keeps all 64 bytes.
        return lReport.substr(0, lReport.find('\0'));
    }

    // Walks the present HID interfaces in enumeration order and returns the first path whose
    // vendor and product match, or an empty string. Being static, it can query the bus without
    // opening a host.
    static std::string findDevicePath(uint16_t aVendor, uint16_t aProduct)
    {
        std::string lResult;
        HDEVINFO lSet = SetupDiGetClassDevsA(&GUID_DEVINTERFACE_HID, NULL, NULL, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
        if (lSet == INVALID_HANDLE_VALUE)
            return lResult;
        SP_DEVICE_INTERFACE_DATA lData{};
        lData.cbSize = sizeof lData;
        // The condition stops the walk once lResult holds a match.
        for (DWORD i = 0; lResult.empty() && SetupDiEnumDeviceInterfaces(lSet, NULL, &GUID_DEVINTERFACE_HID, i, &lData); ++i) {
            DWORD lSize = 0;
            // This first call only reports the size the detail needs, which sizes the buffer
            // below.
            SetupDiGetDeviceInterfaceDetailA(lSet, &lData, NULL, 0, &lSize, NULL);
            std::vector<char> lBuffer(lSize + 1);
            auto *lDetail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA_A>(lBuffer.data());
            // cbSize must be the fixed structure size, not the buffer's length.
            lDetail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
            if (!SetupDiGetDeviceInterfaceDetailA(lSet, &lData, lDetail, lSize + 1, NULL, NULL))
                continue;
            // Access 0 asks for no read or write rights, only enough to query attributes.
            // Interfaces that still cannot be opened are skipped.
            HANDLE lProbe = CreateFileA(lDetail->DevicePath, 0, 3, NULL, OPEN_EXISTING, 0, NULL);
            if (lProbe == INVALID_HANDLE_VALUE)
                continue;
            HIDD_ATTRIBUTES lAttributes{};
            lAttributes.Size = sizeof lAttributes;
            if (HidD_GetAttributes(lProbe, &lAttributes) && lAttributes.VendorID == aVendor && lAttributes.ProductID == aProduct)
                lResult = lDetail->DevicePath;
            CloseHandle(lProbe);
        }
        SetupDiDestroyDeviceInfoList(lSet);
        return lResult;
    }

private:
    std::string mPath;
    HANDLE mRead = INVALID_HANDLE_VALUE;
    HANDLE mWrite = INVALID_HANDLE_VALUE;
    HANDLE mEvent = NULL;
    // Kept across calls, because a pending read may be completed by a later receive() or settled
    // by close().
    OVERLAPPED mOverlapped{};
    // True from a ReadFile issued by receive() until that read has been collected.
    bool mPending = false;
    // Target of the overlapped read. It must stay valid while mPending is set, which close()
    // ensures before the handle goes.
    uint8_t mInput[65] = {};
};
