#pragma once

#include "linkwell_export.h"

#include "hid_device.h"

#include <windows.h>

#include <string>

namespace Veskar {
class LogPerComponent;

namespace USB {
namespace Win32 {

// The instrument's HID device through SetupAPI, HID and overlapped file reads. The read
// and write handles are separate so that a pending read never holds up a write.
class LINKWELL_EXPORT CHIDDeviceImpl : public CHIDDevice
{
public:
    static constexpr int REPORT_SIZE = 65;
    static constexpr int FRAME_SIZE = 64;

    // Throws std::runtime_error when the device is absent or cannot be opened.
    CHIDDeviceImpl(unsigned short aVendorId, unsigned short aProductId, Veskar::LogPerComponent &aLog);
    ~CHIDDeviceImpl() override;
    CHIDDeviceImpl(const CHIDDeviceImpl &) = delete;
    CHIDDeviceImpl &operator=(const CHIDDeviceImpl &) = delete;

    int readInputReport(std::vector<unsigned char> &aBuffer, int aTimeoutMs) override;
    int writeRequest(const char *aText, std::size_t aLength) override;
    void printLastError(std::ostream &aStream) override;

    virtual int writeOutputReport(const unsigned char *aFrame);

    // The device interface path of the first present HID device with these identifiers, or
    // an empty string.
    static std::string findDevicePath(unsigned short aVendorId, unsigned short aProductId);

    const std::string &devicePath() const { return mDevicePath; }

private:
    void closeHandles();

    Veskar::LogPerComponent &mLog;
    std::string mDevicePath;
    unsigned char mInputReport[REPORT_SIZE];
    unsigned char mOutputReport[REPORT_SIZE];
    HANDLE mReadHandle;
    HANDLE mReadEvent;
    OVERLAPPED mReadOverlapped;
    bool mReadPending;
    HANDLE mWriteHandle;
};

} // namespace Win32
} // namespace USB
} // namespace Veskar
