// The Windows-API stand-in, driven as the link library's Windows code drives it, against devices
// on a temporary bus folder.
#include <dbt.h>
#include <hidsdi.h>
#include <setupapi.h>
#include <usbiodef.h>
#include <windows.h>

#include "usb_bus/usb_bus.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <poll.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

namespace {

const char *const kHidGuid = "{4D1E55B2-F16F-11CF-88CB-001111000030}";

// A device on the bus that keeps the output reports it is sent and answers writes with a code.
class TestDevice
{
public:
    // The callback runs on mDevice's thread once per output report: it stores a copy of the report
    // under mMutex and returns mWriteCode as the write's answer, 0 until setWriteCode changes it.
    // The second vector is left as it is.
    TestDevice(const QString &aFolder, const std::string &aName)
        : mDevice(aFolder.toStdString(), aName, [this](const std::vector<uint8_t> &aData, std::vector<uint8_t> &) {
              std::lock_guard<std::mutex> lLock(mMutex);
              mReceived.push_back(aData);
              return mWriteCode;
          })
    {
    }
    bool plug() { return mDevice.plug(); }
    UsbBus::Device &device() { return mDevice; }
    // Guarded because the device thread reads mWriteCode in the callback; the code 31 makes the
    // test's WriteFile fail with that error.
    void setWriteCode(uint32_t aCode)
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        mWriteCode = aCode;
    }
    // Returns a copy taken under the lock, so the test can look at it while the device thread may
    // still append.
    std::vector<std::vector<uint8_t>> received()
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        return mReceived;
    }
    // Sends the text's bytes, without a terminating NUL, as one input report; the read tests find
    // them from byte 1 of the 65-byte buffer, zero-padded after.
    void send(const std::string &aText)
    {
        mDevice.sendInputReport(reinterpret_cast<const uint8_t *>(aText.data()), aText.size());
    }

private:
    // Guards mReceived and mWriteCode, which the test thread and the device's callback thread both
    // touch.
    std::mutex mMutex;
    std::vector<std::vector<uint8_t>> mReceived;
    uint32_t mWriteCode = 0;
    UsbBus::Device mDevice; // last: its thread calls back into the members above
};

// Builds an HID class interface name; as the expected paths in the tests show, hidName(0x007B,
// 0x0141, "T7") is HID#VID_007B&PID_0141#T7.
std::string hidName(uint16_t aVendor, uint16_t aProduct, const std::string &aInstance)
{
    return UsbBus::interfaceName({"HID", aVendor, aProduct, aInstance});
}

// The lookup of the HID device path, done the way the link library does it.
std::string findDevicePath(uint16_t aVendor, uint16_t aProduct)
{
    std::string lResult;
    // Lists only present interfaces of the HID class; if the set cannot be made, the empty string
    // comes back, which callers read as no device found.
    HDEVINFO lSet = SetupDiGetClassDevsA(&GUID_DEVINTERFACE_HID, NULL, NULL, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (lSet == INVALID_HANDLE_VALUE)
        return lResult;
    SP_DEVICE_INTERFACE_DATA lData{};
    lData.cbSize = sizeof lData;
    // Walks indexes from 0 until enumeration fails, which after the last interface is with
    // ERROR_NO_MORE_ITEMS.
    for (DWORD i = 0; SetupDiEnumDeviceInterfaces(lSet, NULL, &GUID_DEVINTERFACE_HID, i, &lData); ++i) {
        DWORD lSize = 0;
        // The first call, with no buffer, only asks for the size: it must fail with
        // ERROR_INSUFFICIENT_BUFFER, and an interface for which it succeeds or fails in another
        // way is skipped.
        if (SetupDiGetDeviceInterfaceDetailA(lSet, &lData, NULL, 0, &lSize, NULL) || GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            continue;
        // One byte more than asked for, and that larger size is passed on as the buffer size.
        std::vector<char> lBuffer(lSize + 1);
        auto *lDetail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA_A>(lBuffer.data());
        // cbSize is the fixed size of the structure, not of the buffer; the bus rejects other
        // values with ERROR_INVALID_USER_BUFFER, as detailIsAskedForItsSizeFirst shows.
        lDetail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
        if (!SetupDiGetDeviceInterfaceDetailA(lSet, &lData, lDetail, lSize + 1, NULL, NULL))
            continue;
        // Opened with access 0 only to read the attributes; a name no one listens on fails here
        // and is skipped, while a device that refuses opens for access still passes this probe.
        HANDLE lProbe = CreateFileA(lDetail->DevicePath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
        if (lProbe == INVALID_HANDLE_VALUE)
            continue;
        HIDD_ATTRIBUTES lAttributes{};
        lAttributes.Size = sizeof lAttributes;
        // Both IDs must match, and the first interface in enumeration order that matches wins.
        bool lMatch = HidD_GetAttributes(lProbe, &lAttributes) && lAttributes.VendorID == aVendor &&
                      lAttributes.ProductID == aProduct;
        CloseHandle(lProbe);
        if (lMatch) {
            lResult = lDetail->DevicePath;
            break;
        }
    }
    // Reached on every path after the set was made, the break included, so the list is freed each
    // time.
    SetupDiDestroyDeviceInfoList(lSet);
    return lResult;
}

// Builds a 65-byte output report: byte 0 is report ID 0, the text follows from byte 1 and the rest
// stays zero, so outputReport("x") is 0, 'x', then 63 zeros. The text must fit in 64 bytes.
std::vector<uint8_t> outputReport(const std::string &aText)
{
    std::vector<uint8_t> lReport(65, 0);
    std::copy(aText.begin(), aText.end(), lReport.begin() + 1);
    return lReport;
}

// A device on the bus that stops answering once it is sent a report while hung, as a device
// whose process was stopped: its socket is there and takes connections into the backlog,
// but nothing answers, until it is let go.
class HangingDevice
{
public:
    // The first output report hangs the callback: it marks mHanging, wakes waitUntilHanging and
    // blocks mDevice's thread on mChanged until letGo, so the write that sent it gets no answer.
    // Once let go, later reports get 0 at once.
    HangingDevice(const QString &aFolder, const std::string &aName)
        : mDevice(aFolder.toStdString(), aName, [this](const std::vector<uint8_t> &, std::vector<uint8_t> &) {
              std::unique_lock<std::mutex> lLock(mMutex);
              mHanging = true;
              mChanged.notify_all();
              mChanged.wait(lLock, [this] { return mLetGo; });
              return uint32_t(0);
          })
    {
    }
    // Releases a callback still blocked on mLetGo before the members are destroyed; mDevice,
    // declared last, is destroyed first, and its thread may be inside that wait.
    ~HangingDevice() { letGo(); }
    bool plug() { return mDevice.plug(); }
    // Waits up to 20 seconds for a report to reach the callback and returns false if none did; the
    // predicate also covers a notify that came before the wait began.
    bool waitUntilHanging()
    {
        std::unique_lock<std::mutex> lLock(mMutex);
        return mChanged.wait_for(lLock, std::chrono::seconds(20), [this] { return mHanging; });
    }
    // Sets the flag under the lock before notifying, so the blocked callback cannot miss it; a
    // second call, as the destructor makes after the test's own, only sets it again.
    void letGo()
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        mLetGo = true;
        mChanged.notify_all();
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mHanging = false;
    bool mLetGo = false;
    UsbBus::Device mDevice; // last: its thread calls back into the members above
};

// Runs aCall on a thread of its own and gives its result. A call that has not returned after
// a minute ends the test program with a failure: the blocked thread could never be joined.
template <class F> auto withinAMinute(F aCall) -> decltype(aCall())
{
    // launch::async forces a thread of its own, so a call that blocks does not block the test
    // thread.
    auto lFuture = std::async(std::launch::async, aCall);
    if (lFuture.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        std::fprintf(stderr, "FAIL: a call on the bus did not return\n");
        std::fflush(stderr);
        // _Exit skips destructors, among them lFuture's, which for a std::async future would wait
        // for the stuck thread and hang the program.
        std::_Exit(2);
    }
    return lFuture.get();
}

// One device-interface broadcast as the window procedure saw it: change is the wParam, such as
// DBT_DEVICEARRIVAL, and the name is copied so it outlives the message.
struct Notice {
    WPARAM change;
    GUID classGuid;
    std::wstring name;
};
// Shared by the window procedure and the tests, as a window procedure has nowhere else to keep
// them; init clears both before each test.
std::vector<Notice> gNotices;
std::vector<UINT> gMessages;

// Records every message, then answers WM_DESTROY by posting the quit that ends a GetMessageW loop
// with 0; everything else goes to DefWindowProcW, which destroys the window on WM_CLOSE.
LRESULT CALLBACK recordingProcedure(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam)
{
    gMessages.push_back(aMessage);
    if (aMessage == WM_DEVICECHANGE) {
        auto *lHeader = reinterpret_cast<DEV_BROADCAST_HDR *>(aLParam);
        // lParam can be null and WM_DEVICECHANGE carries other broadcast types, so the header's
        // type is checked before the block is read as a device-interface broadcast.
        if (lHeader && lHeader->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE) {
            auto *lNotice = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W *>(aLParam);
            gNotices.push_back({aWParam, lNotice->dbcc_classguid, lNotice->dbcc_name});
        }
    }
    if (aMessage == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(aWindow, aMessage, aWParam, aLParam);
}

// Registers the class and makes a message-only window (parent HWND_MESSAGE) served by
// recordingProcedure. Gives NULL if registration fails, as when the class is still registered, so
// each test that calls it unregisters its class at the end.
HWND makeMessageWindow(const wchar_t *aClassName)
{
    WNDCLASSEXW lClass{};
    lClass.cbSize = sizeof lClass;
    lClass.lpfnWndProc = recordingProcedure;
    lClass.hInstance = GetModuleHandleW(NULL);
    lClass.lpszClassName = aClassName;
    if (!RegisterClassExW(&lClass))
        return NULL;
    return CreateWindowExW(0, aClassName, L"usb_detector_window", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
}

// Dispatches messages until a notice with this change and name has been handled.
bool waitForNotice(HWND aWindow, WPARAM aChange, const std::wstring &aName)
{
    auto lSeen = [&] {
        return std::any_of(gNotices.begin(), gNotices.end(),
                           [&](const Notice &aNotice) { return aNotice.change == aChange && aNotice.name == aName; });
    };
    MSG lMessage;
    while (!lSeen()) {
        // GetMessageW gives 0 on WM_QUIT and -1 on error; either ends the wait with false instead
        // of looping. There is no time limit otherwise.
        if (GetMessageW(&lMessage, aWindow, 0, 0) <= 0)
            return false;
        TranslateMessage(&lMessage);
        DispatchMessageW(&lMessage);
    }
    return true;
}

} // namespace

// Each test function gets its own bus folder from init and loses it in cleanup, so devices and
// sockets never carry over from one test to the next.
class TestWin32 : public QObject
{
    Q_OBJECT

    QTemporaryDir *mBus = nullptr;

private slots:
    void init()
    {
        // QTemporaryDir replaces the XXXXXX with a unique suffix.
        mBus = new QTemporaryDir(QDir::tempPath() + "/bus-XXXXXX");
        QVERIFY(mBus->isValid());
        // Set to the same folder the devices get as their argument;
        // busFolderLongerThanASocketPathWorks changes the two together.
        qputenv("TOVREK7_USB_BUS", mBus->path().toLocal8Bit());
        gNotices.clear();
        gMessages.clear();
    }
    void cleanup()
    {
        // Deleting the QTemporaryDir removes the folder with any sockets left in it; QtTest runs
        // cleanup after each test function, failed or not.
        delete mBus;
        mBus = nullptr;
    }

    // An empty expected instance means findDevicePath must give the empty string.
    void enumerationFindsTheFirstDeviceWithVendorAndProduct_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("expectedInstance");
        QTest::newRow("vendor 0x007B") << 0x007B << 0x0141 << "A1";
        QTest::newRow("vendor 0x2981") << 0x2981 << 0x0141 << "B1";
        // Plugged as a USB class interface, so the HID enumeration never lists it, although its
        // IDs match.
        QTest::newRow("boot loader is no HID device") << 0x1CBE << 0x00FF << "";
        QTest::newRow("other product") << 0x007B << 0x0142 << "";
    }
    void enumerationFindsTheFirstDeviceWithVendorAndProduct()
    {
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(QString, expectedInstance);
        // Two interfaces match 0x007B/0x0141; enumeration order is name order, so A1 comes first.
        TestDevice lA2(mBus->path(), hidName(0x007B, 0x0141, "A2"));
        TestDevice lA1(mBus->path(), hidName(0x007B, 0x0141, "A1"));
        TestDevice lB1(mBus->path(), hidName(0x2981, 0x0141, "B1"));
        TestDevice lLoader(mBus->path(), UsbBus::interfaceName({"USB", 0x1CBE, 0x00FF, "C1"}));
        // A2 is plugged before A1, so finding A1 shows the order comes from names, not from
        // plugging.
        QVERIFY(lA2.plug() && lA1.plug() && lB1.plug() && lLoader.plug());

        std::string lPath = findDevicePath(uint16_t(vendor), uint16_t(product));
        std::string lExpected;
        if (!expectedInstance.isEmpty())
            lExpected = "\\\\?\\" + hidName(uint16_t(vendor), uint16_t(product), expectedInstance.toStdString()) + "#" + kHidGuid;
        QCOMPARE(QString::fromStdString(lPath), QString::fromStdString(lExpected));
    }

    void deviceTakesOverAStaleSocketButNotALiveOne()
    {
        // A socket left by a device that died: the name is there, nothing listens.
        std::string lName = hidName(0x007B, 0x0141, "T7");
        std::string lPath = mBus->path().toStdString() + "/" + lName;
        // Binding makes the socket's name in the folder; closing it without ever listening leaves
        // a name that refuses connections.
        int lFd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un lAddress{};
        lAddress.sun_family = AF_UNIX;
        // sun_path is a fixed array, so the path and its NUL must fit before strcpy.
        QVERIFY(lPath.size() < sizeof lAddress.sun_path);
        std::strcpy(lAddress.sun_path, lPath.c_str());
        QCOMPARE(::bind(lFd, reinterpret_cast<sockaddr *>(&lAddress), sizeof lAddress), 0);
        ::close(lFd);
        QCOMPARE(findDevicePath(0x007B, 0x0141), std::string()); // listed, but it cannot be opened

        // A new device can plug over the stale name, and is found once it does.
        TestDevice lDevice(mBus->path(), lName);
        QVERIFY(lDevice.plug());
        QVERIFY(!findDevicePath(0x007B, 0x0141).empty());
        // A second device with the same name must refuse to plug while the first one answers, say
        // why in lError, and leave the first one reachable.
        TestDevice lTwin(mBus->path(), lName);
        std::string lError;
        QVERIFY(!lTwin.device().plug(&lError));
        QVERIFY(lError.find("already on the bus") != std::string::npos);
        QVERIFY(!findDevicePath(0x007B, 0x0141).empty());
    }

    void busFolderLongerThanASocketPathWorks()
    {
        // Unix socket paths end at 107 bytes; bus folders in build trees are often longer.
        QString lFolder = mBus->path() + "/" + QString(60, 'f') + "/" + QString(60, 'g');
        // Two nested 60-character levels push the socket path past sun_path's size; the variable
        // and the device's folder change together.
        qputenv("TOVREK7_USB_BUS", lFolder.toLocal8Bit());
        TestDevice lDevice(lFolder, hidName(0x007B, 0x0141, "LONG"));
        QVERIFY(lDevice.plug());
        std::string lPath = findDevicePath(0x007B, 0x0141);
        QVERIFY(!lPath.empty());
        // Share mode 3 is FILE_SHARE_READ | FILE_SHARE_WRITE.
        HANDLE lWrite = CreateFileA(lPath.c_str(), GENERIC_WRITE, 3, NULL, OPEN_EXISTING, 0, NULL);
        QVERIFY(lWrite != INVALID_HANDLE_VALUE);
        std::vector<uint8_t> lReport = outputReport("x");
        DWORD lWritten;
        QVERIFY(WriteFile(lWrite, lReport.data(), 65, &lWritten, NULL));
        // Checking right after WriteFile relies on the write returning only once the device has
        // answered it.
        QCOMPARE(lDevice.received().size(), size_t(1));
        CloseHandle(lWrite);
    }

    void detailIsAskedForItsSizeFirst()
    {
        TestDevice lDevice(mBus->path(), hidName(0x007B, 0x0141, "T7"));
        QVERIFY(lDevice.plug());
        HDEVINFO lSet = SetupDiGetClassDevsA(&GUID_DEVINTERFACE_HID, NULL, NULL, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
        QVERIFY(lSet != INVALID_HANDLE_VALUE);
        SP_DEVICE_INTERFACE_DATA lData{};
        lData.cbSize = sizeof lData;
        QVERIFY(SetupDiEnumDeviceInterfaces(lSet, NULL, &GUID_DEVINTERFACE_HID, 0, &lData));
        // Only one device is on the bus, so index 1 already ends the enumeration.
        QVERIFY(!SetupDiEnumDeviceInterfaces(lSet, NULL, &GUID_DEVINTERFACE_HID, 1, &lData));
        QCOMPARE(GetLastError(), DWORD(ERROR_NO_MORE_ITEMS));

        DWORD lSize = 0;
        // The size call must fail with ERROR_INSUFFICIENT_BUFFER and still set lSize.
        QVERIFY(!SetupDiGetDeviceInterfaceDetailA(lSet, &lData, NULL, 0, &lSize, NULL));
        QCOMPARE(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
        std::string lPath = "\\\\?\\HID#VID_007B&PID_0141#T7#" + std::string(kHidGuid);
        // The size is the offset of DevicePath plus the path and its NUL: 4 characters for \\?\,
        // 25 for HID#VID_007B&PID_0141#T7# and 38 for the GUID string make 67, plus 1.
        QCOMPARE(lSize, DWORD(offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath) + lPath.size() + 1));

        std::vector<char> lBuffer(lSize + 1);
        auto *lDetail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA_A>(lBuffer.data());
        lDetail->cbSize = 5; // the 32-bit size is wrong here
        QVERIFY(!SetupDiGetDeviceInterfaceDetailA(lSet, &lData, lDetail, lSize + 1, NULL, NULL));
        QCOMPARE(GetLastError(), DWORD(ERROR_INVALID_USER_BUFFER));
        // With cbSize set to the structure's size, the same call fills in DevicePath.
        lDetail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
        QVERIFY(SetupDiGetDeviceInterfaceDetailA(lSet, &lData, lDetail, lSize + 1, NULL, NULL));
        QCOMPARE(std::string(lDetail->DevicePath), lPath);
        QVERIFY(SetupDiDestroyDeviceInfoList(lSet));
        // Freeing the list a second time fails with ERROR_INVALID_HANDLE.
        QVERIFY(!SetupDiDestroyDeviceInfoList(lSet));
        QCOMPARE(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    }

    void writeSendsOneOutputReportAndReadGetsOneInputReport()
    {
        TestDevice lDevice(mBus->path(), hidName(0x007B, 0x0141, "T7"));
        QVERIFY(lDevice.plug());
        std::string lPath = findDevicePath(0x007B, 0x0141);
        // The read handle is overlapped and the write handle synchronous; each is used only in its
        // own direction.
        HANDLE lRead = CreateFileA(lPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                                   FILE_FLAG_OVERLAPPED, NULL);
        HANDLE lWrite = CreateFileA(lPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
        QVERIFY(lRead != INVALID_HANDLE_VALUE && lWrite != INVALID_HANDLE_VALUE);

        std::vector<uint8_t> lReport = outputReport("\x14\x00\x00\x01REQUEST_GET_VERSION ");
        DWORD lWritten = 0;
        QVERIFY(WriteFile(lWrite, lReport.data(), 65, &lWritten, NULL));
        // All 65 bytes count as written, the report ID included.
        QCOMPARE(lWritten, DWORD(65));
        QCOMPARE(lDevice.received().size(), size_t(1));
        // The device sees the report byte for byte, the leading report ID 0 included.
        QVERIFY(lDevice.received()[0] == lReport);
        // Reports are whole or nothing.
        QVERIFY(!WriteFile(lWrite, lReport.data(), 64, &lWritten, NULL));
        QCOMPARE(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));

        // Auto-reset event (bManualReset FALSE), which the check at the end relies on.
        HANDLE lEvent = CreateEventW(NULL, FALSE, FALSE, NULL);
        OVERLAPPED lOverlapped{};
        lOverlapped.hEvent = lEvent;
        uint8_t lInput[65];
        // Filled with 0xEE so the zeros checked at bytes 0 and 64 must have been written by the
        // read.
        std::memset(lInput, 0xEE, sizeof lInput);
        // With no report queued, an overlapped read gives FALSE with ERROR_IO_PENDING; the
        // bytes-read pointer is NULL, as overlapped reads allow.
        QVERIFY(!ReadFile(lRead, lInput, 65, NULL, &lOverlapped));
        QCOMPARE(GetLastError(), DWORD(ERROR_IO_PENDING));
        // This report completes the read already pending.
        lDevice.send("RN_G_VERSION 1.0.0 ");
        QCOMPARE(WaitForSingleObject(lEvent, INFINITE), DWORD(WAIT_OBJECT_0));
        DWORD lRead65 = 0;
        QVERIFY(GetOverlappedResult(lRead, &lOverlapped, &lRead65, TRUE));
        QCOMPARE(lRead65, DWORD(65));
        QCOMPARE(lInput[0], uint8_t(0)); // the report ID
        // The text ends at the first zero of the padding, so it compares as a C string.
        QCOMPARE(std::string(reinterpret_cast<char *>(lInput + 1)), std::string("RN_G_VERSION 1.0.0 "));
        QCOMPARE(lInput[64], uint8_t(0)); // padded with zero bytes to 64

        // The event is auto-reset: collected once, it is no longer signalled.
        QCOMPARE(WaitForSingleObject(lEvent, 0), DWORD(WAIT_TIMEOUT));
        QVERIFY(CloseHandle(lEvent) && CloseHandle(lRead) && CloseHandle(lWrite));
        // A handle once closed is invalid, and closing it again fails with ERROR_INVALID_HANDLE.
        QVERIFY(!CloseHandle(lRead));
        QCOMPARE(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    }

    void timedOutReadStaysPendingAndGetsTheNextReport()
    {
        TestDevice lDevice(mBus->path(), hidName(0x007B, 0x0141, "T7"));
        QVERIFY(lDevice.plug());
        HANDLE lRead = CreateFileA(findDevicePath(0x007B, 0x0141).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   NULL, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, NULL);
        QVERIFY(lRead != INVALID_HANDLE_VALUE);
        HANDLE lEvent = CreateEventW(NULL, FALSE, FALSE, NULL);
        OVERLAPPED lOverlapped{};
        lOverlapped.hEvent = lEvent;
        uint8_t lInput[65] = {};
        QVERIFY(!ReadFile(lRead, lInput, 65, NULL, &lOverlapped));
        QCOMPARE(GetLastError(), DWORD(ERROR_IO_PENDING));
        // 10 ms pass with no report: the wait times out, yet the read is not cancelled.
        QCOMPARE(WaitForSingleObject(lEvent, 10), DWORD(WAIT_TIMEOUT));
        DWORD lBytes = 0;
        // Asked without waiting, a read still pending gives ERROR_IO_INCOMPLETE.
        QVERIFY(!GetOverlappedResult(lRead, &lOverlapped, &lBytes, FALSE));
        QCOMPARE(GetLastError(), DWORD(ERROR_IO_INCOMPLETE));

        // The read left pending by the time-out gets the report sent afterwards.
        lDevice.send("E_ILL_COMPLETE ");
        QCOMPARE(WaitForSingleObject(lEvent, INFINITE), DWORD(WAIT_OBJECT_0));
        QVERIFY(GetOverlappedResult(lRead, &lOverlapped, &lBytes, TRUE));
        QCOMPARE(std::string(reinterpret_cast<char *>(lInput + 1)), std::string("E_ILL_COMPLETE "));

        // A report that arrives with no read outstanding waits for the next read.
        lDevice.send("E_BZ_COMPLETE ");
        uint8_t lSecond[65] = {};
        // The OVERLAPPED is cleared for the second read and given the event again.
        lOverlapped = OVERLAPPED{};
        lOverlapped.hEvent = lEvent;
        BOOL lDone = ReadFile(lRead, lSecond, 65, NULL, &lOverlapped);
        // The report may already be queued, so the read may finish at once or still pend; the test
        // expects the event set in either case, so the wait below serves both.
        QVERIFY(lDone || GetLastError() == ERROR_IO_PENDING);
        QCOMPARE(WaitForSingleObject(lEvent, INFINITE), DWORD(WAIT_OBJECT_0));
        QVERIFY(GetOverlappedResult(lRead, &lOverlapped, &lBytes, TRUE));
        QCOMPARE(std::string(reinterpret_cast<char *>(lSecond + 1)), std::string("E_BZ_COMPLETE "));
        CloseHandle(lEvent);
        CloseHandle(lRead);
    }

    void inputReportsReachEveryReadHandleAndFlushDropsBuffered()
    {
        TestDevice lDevice(mBus->path(), hidName(0x007B, 0x0141, "T7"));
        QVERIFY(lDevice.plug());
        std::string lPath = findDevicePath(0x007B, 0x0141);
        HANDLE lFirst = CreateFileA(lPath.c_str(), GENERIC_READ, 3, NULL, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, NULL);
        HANDLE lSecond = CreateFileA(lPath.c_str(), GENERIC_READ, 3, NULL, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, NULL);
        QVERIFY(lFirst != INVALID_HANDLE_VALUE && lSecond != INVALID_HANDLE_VALUE);
        // Both handles must be registered as readers before the reports are sent, or one could
        // miss them.
        QCOMPARE(lDevice.device().readerCount(), size_t(2));
        // Each of the two reports is buffered for both handles.
        lDevice.send("E_DD 00 ");
        lDevice.send("E_DD_COMPLETE ");

        // The first handle's buffered reports are dropped; the second keeps both.
        QVERIFY(HidD_FlushQueue(lFirst));
        HANDLE lEvent = CreateEventW(NULL, FALSE, FALSE, NULL);
        // Reads one report through aHandle, waiting at most aWait ms. On a time-out it cancels
        // with CancelIo on this thread, which issued the read, and waits for the cancel so lInput
        // and lOverlapped are not written after it returns; "cancelled" means the read ended with
        // ERROR_OPERATION_ABORTED. The shared event is auto-reset, so each completed read uses up
        // its signal.
        auto lReadOne = [&](HANDLE aHandle, DWORD aWait) -> std::string {
            OVERLAPPED lOverlapped{};
            lOverlapped.hEvent = lEvent;
            uint8_t lInput[65] = {};
            if (!ReadFile(aHandle, lInput, 65, NULL, &lOverlapped) && GetLastError() != ERROR_IO_PENDING)
                return "error";
            if (WaitForSingleObject(lEvent, aWait) != WAIT_OBJECT_0) {
                CancelIo(aHandle);
                DWORD lBytes;
                bool lCancelled = !GetOverlappedResult(aHandle, &lOverlapped, &lBytes, TRUE) &&
                                  GetLastError() == ERROR_OPERATION_ABORTED;
                return lCancelled ? "cancelled" : "not cancelled";
            }
            DWORD lBytes;
            GetOverlappedResult(aHandle, &lOverlapped, &lBytes, TRUE);
            return std::string(reinterpret_cast<char *>(lInput + 1));
        };
        QCOMPARE(lReadOne(lSecond, INFINITE), std::string("E_DD 00 "));
        QCOMPARE(lReadOne(lSecond, INFINITE), std::string("E_DD_COMPLETE "));
        // lFirst's queue was flushed, so nothing arrives within 20 ms and the read is cancelled.
        QCOMPARE(lReadOne(lFirst, 20), std::string("cancelled"));
        CloseHandle(lEvent);
        CloseHandle(lFirst);
        CloseHandle(lSecond);
    }

    void pendingReadIsCancelledOnlyByItsOwnThread_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<uint>("result"); // of GetOverlappedResult without waiting
        // 995 is ERROR_OPERATION_ABORTED, a cancelled read; 996 is ERROR_IO_INCOMPLETE, a read
        // still pending. CancelIo on a thread that did not issue the read leaves it pending, while
        // CancelIoEx and the end of the issuing thread both cancel it.
        QTest::newRow("CancelIo on the reading thread") << "own" << 995u;
        QTest::newRow("CancelIo on another thread") << "other" << 996u;
        QTest::newRow("CancelIoEx on another thread") << "ex" << 995u;
        QTest::newRow("the reading thread ends") << "exit" << 995u;
    }
    void pendingReadIsCancelledOnlyByItsOwnThread()
    {
        QFETCH(QString, how);
        QFETCH(uint, result);
        TestDevice lDevice(mBus->path(), hidName(0x007B, 0x0141, "T7"));
        QVERIFY(lDevice.plug());
        HANDLE lRead = CreateFileA(findDevicePath(0x007B, 0x0141).c_str(), GENERIC_READ, 3, NULL, OPEN_EXISTING,
                                   FILE_FLAG_OVERLAPPED, NULL);
        // Manual-reset, so once set it stays set: the wait after CloseHandle returns at once in
        // rows already signalled and catches the cancel at close in the row "other".
        HANDLE lEvent = CreateEventW(NULL, TRUE, FALSE, NULL);
        OVERLAPPED lOverlapped{};
        lOverlapped.hEvent = lEvent;
        uint8_t lInput[65];
        // lIssued holds the test thread back until ReadFile was issued; lDone keeps the reader
        // thread alive, except in the row "exit", because its end would cancel the read.
        std::promise<void> lIssued, lDone;
        std::thread lReader([&] {
            ReadFile(lRead, lInput, 65, NULL, &lOverlapped);
            lIssued.set_value();
            if (how == "own")
                CancelIo(lRead);
            if (how != "exit")
                lDone.get_future().wait();
        });
        lIssued.get_future().wait();
        if (how == "exit")
            lReader.join();
        else if (how == "other")
            QVERIFY(CancelIo(lRead));
        else if (how == "ex")
            QVERIFY(CancelIoEx(lRead, &lOverlapped));
        // In the row "other" the read is still pending, so a wait here would never end.
        if (how == "own" || how == "ex" || how == "exit")
            QCOMPARE(WaitForSingleObject(lEvent, INFINITE), DWORD(WAIT_OBJECT_0));
        DWORD lBytes;
        // Asked without waiting, then checked against the row's code.
        QVERIFY(!GetOverlappedResult(lRead, &lOverlapped, &lBytes, FALSE));
        QCOMPARE(GetLastError(), DWORD(result));
        // Only now may the reader thread end, after its read's state was checked.
        if (how != "exit") {
            lDone.set_value();
            lReader.join();
        }
        CloseHandle(lRead); // cancels what is still pending
        // The close must have completed the read, so the function returns only after lInput and
        // lOverlapped are no longer in use.
        QCOMPARE(WaitForSingleObject(lEvent, INFINITE), DWORD(WAIT_OBJECT_0));
        CloseHandle(lEvent);
    }

    void unplugFailsThePendingReadWith1167()
    {
        // Held by pointer so the device can be destroyed, and with it unplugged, while the handles
        // stay open.
        auto lDevice = std::make_unique<TestDevice>(mBus->path(), hidName(0x007B, 0x0141, "T7"));
        QVERIFY(lDevice->plug());
        std::string lPath = findDevicePath(0x007B, 0x0141);
        HANDLE lRead = CreateFileA(lPath.c_str(), GENERIC_READ, 3, NULL, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, NULL);
        HANDLE lWrite = CreateFileA(lPath.c_str(), GENERIC_WRITE, 3, NULL, OPEN_EXISTING, 0, NULL);
        HANDLE lEvent = CreateEventW(NULL, FALSE, FALSE, NULL);
        OVERLAPPED lOverlapped{};
        lOverlapped.hEvent = lEvent;
        uint8_t lInput[65];
        // A read is left pending before the unplug.
        QVERIFY(!ReadFile(lRead, lInput, 65, NULL, &lOverlapped));
        lDevice.reset();

        QCOMPARE(WaitForSingleObject(lEvent, INFINITE), DWORD(WAIT_OBJECT_0));
        // Set to 1 so the check below proves the failed result wrote 0.
        DWORD lBytes = 1;
        QVERIFY(!GetOverlappedResult(lRead, &lOverlapped, &lBytes, TRUE));
        QCOMPARE(GetLastError(), DWORD(ERROR_DEVICE_NOT_CONNECTED));
        QCOMPARE(lBytes, DWORD(0));
        // Later reads and writes fail the same way, and the device is gone from the bus.
        QVERIFY(!ReadFile(lRead, lInput, 65, NULL, &lOverlapped));
        QCOMPARE(GetLastError(), DWORD(ERROR_DEVICE_NOT_CONNECTED));
        std::vector<uint8_t> lReport = outputReport("x");
        QVERIFY(!WriteFile(lWrite, lReport.data(), 65, &lBytes, NULL));
        QCOMPARE(GetLastError(), DWORD(ERROR_DEVICE_NOT_CONNECTED));
        QCOMPARE(findDevicePath(0x007B, 0x0141), std::string());
        // The old path no longer opens, with ERROR_FILE_NOT_FOUND.
        QVERIFY(CreateFileA(lPath.c_str(), GENERIC_READ, 3, NULL, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, NULL) ==
                INVALID_HANDLE_VALUE);
        QCOMPARE(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
        CloseHandle(lEvent);
        CloseHandle(lRead);
        CloseHandle(lWrite);
    }

    // 31 is ERROR_GEN_FAILURE and 5 is ERROR_ACCESS_DENIED: a code the device gives for a write or
    // a read reaches the caller as it is, while a refused open and a read on a write-only handle
    // are access denied.
    void deviceFaultsReachTheCaller_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<uint>("expectedError");
        QTest::newRow("write refused by the device") << "write" << 31u;
        QTest::newRow("read failed by the device") << "read" << 31u;
        QTest::newRow("open refused") << "open" << 5u;
        QTest::newRow("read on a write handle") << "wrong handle" << 5u;
    }
    void deviceFaultsReachTheCaller()
    {
        QFETCH(QString, fault);
        QFETCH(uint, expectedError);
        TestDevice lDevice(mBus->path(), hidName(0x007B, 0x0141, "T7"));
        QVERIFY(lDevice.plug());
        std::string lPath = findDevicePath(0x007B, 0x0141);
        if (fault == "open") {
            // Only opens for access are refused; findDevicePath's access-0 probe is expected to
            // still pass.
            lDevice.device().setRefuseOpen(true);
            QVERIFY(CreateFileA(lPath.c_str(), GENERIC_READ, 3, NULL, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, NULL) ==
                    INVALID_HANDLE_VALUE);
            QCOMPARE(GetLastError(), DWORD(expectedError));
            QCOMPARE(findDevicePath(0x007B, 0x0141), lPath); // probing still works
            // No handle was opened in this row, so nothing needs closing.
            return;
        }
        HANDLE lRead = CreateFileA(lPath.c_str(), GENERIC_READ, 3, NULL, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, NULL);
        HANDLE lWrite = CreateFileA(lPath.c_str(), GENERIC_WRITE, 3, NULL, OPEN_EXISTING, 0, NULL);
        HANDLE lEvent = CreateEventW(NULL, FALSE, FALSE, NULL);
        OVERLAPPED lOverlapped{};
        lOverlapped.hEvent = lEvent;
        uint8_t lInput[65];
        DWORD lBytes;
        BOOL lResult = FALSE;
        if (fault == "write") {
            lDevice.setWriteCode(31);
            std::vector<uint8_t> lReport = outputReport("x");
            lResult = WriteFile(lWrite, lReport.data(), 65, &lBytes, NULL);
        } else if (fault == "read") {
            // The read is pending before failReads, so the fault reaches a read already waiting
            // and shows in GetOverlappedResult.
            QVERIFY(!ReadFile(lRead, lInput, 65, NULL, &lOverlapped));
            lDevice.device().failReads(31);
            QCOMPARE(WaitForSingleObject(lEvent, INFINITE), DWORD(WAIT_OBJECT_0));
            lResult = GetOverlappedResult(lRead, &lOverlapped, &lBytes, TRUE);
        } else {
            // Reads through the handle opened for GENERIC_WRITE only; it fails at once.
            lResult = ReadFile(lWrite, lInput, 65, NULL, &lOverlapped);
        }
        QVERIFY(!lResult);
        QCOMPARE(GetLastError(), DWORD(expectedError));
        CloseHandle(lEvent);
        CloseHandle(lRead);
        CloseHandle(lWrite);
    }

    // Each class's interface name ends in its own class suffix; the HID one is kHidGuid.
    void deviceNoticesCarryTheInterfaceName_data()
    {
        QTest::addColumn<QString>("interfaceClass");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("instrument HID") << "HID" << 0x007B << 0x0141
                                        << "\\\\?\\HID#VID_007B&PID_0141#T7#{4D1E55B2-F16F-11CF-88CB-001111000030}";
        QTest::newRow("boot loader USB") << "USB" << 0x1CBE << 0x00FF
                                         << "\\\\?\\USB#VID_1CBE&PID_00FF#T7#{A5DCBF10-6530-11D2-901F-00C04FB951ED}";
    }
    void deviceNoticesCarryTheInterfaceName()
    {
        QFETCH(QString, interfaceClass);
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(QString, expectedName);
        HWND lWindow = makeMessageWindow(L"TEST_NOTICE_CLASS");
        QVERIFY(lWindow);
        DEV_BROADCAST_DEVICEINTERFACE_W lFilter{};
        lFilter.dbcc_size = sizeof lFilter;
        lFilter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
        lFilter.dbcc_classguid = GUID_DEVINTERFACE_HID;
        // One registration per class from the same filter, with only the class GUID changed
        // between them.
        HDEVNOTIFY lHid = RegisterDeviceNotificationW(lWindow, &lFilter, DEVICE_NOTIFY_WINDOW_HANDLE);
        lFilter.dbcc_classguid = GUID_DEVINTERFACE_USB_DEVICE;
        HDEVNOTIFY lUsb = RegisterDeviceNotificationW(lWindow, &lFilter, DEVICE_NOTIFY_WINDOW_HANDLE);
        QVERIFY(lHid && lUsb);

        std::wstring lName = expectedName.toStdWString();
        // Whatever the row's class, the device's arrival and removal must reach the window with
        // exactly this name.
        auto lDevice = std::make_unique<TestDevice>(
            mBus->path(), UsbBus::interfaceName({interfaceClass.toStdString(), uint16_t(vendor), uint16_t(product), "T7"}));
        QVERIFY(lDevice->plug());
        // Notices reach recordingProcedure only through the dispatching inside waitForNotice.
        QVERIFY(waitForNotice(lWindow, DBT_DEVICEARRIVAL, lName));
        // Destroying the device unplugs it, which must bring the removal notice.
        lDevice.reset();
        QVERIFY(waitForNotice(lWindow, DBT_DEVICEREMOVECOMPLETE, lName));
        // Each notice came once, through its own class's registration.
        QCOMPARE(gNotices.size(), size_t(2));
        // Every recorded notice must carry the class of the device's own interface, so the other
        // registration delivered nothing.
        const GUID &lClass = interfaceClass == "HID" ? GUID_DEVINTERFACE_HID : GUID_DEVINTERFACE_USB_DEVICE;
        for (const Notice &lNotice : gNotices)
            QVERIFY(std::memcmp(&lNotice.classGuid, &lClass, sizeof(GUID)) == 0);

        QVERIFY(UnregisterDeviceNotification(lHid) && UnregisterDeviceNotification(lUsb));
        QVERIFY(DestroyWindow(lWindow));
        // Unregistering lets a later run register the same class name again.
        QVERIFY(UnregisterClassW(L"TEST_NOTICE_CLASS", GetModuleHandleW(NULL)));
        MSG lMessage;
        QCOMPARE(GetMessageW(&lMessage, NULL, 0, 0), 0); // the quit posted by WM_DESTROY
        // For the destroyed window a filtered GetMessageW fails with -1 and
        // ERROR_INVALID_WINDOW_HANDLE.
        QCOMPARE(GetMessageW(&lMessage, lWindow, 0, 0), -1);
        QCOMPARE(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
    }

    void closePostedFromAnotherThreadEndsTheMessageLoop()
    {
        std::promise<HWND> lCreated;
        std::vector<UINT> lMessages;
        // lLastGet starts at 1 so the check after join can only pass on a value the loop's last
        // GetMessageW returned.
        BOOL lLastGet = 1, lUnregistered = FALSE;
        std::thread lThread([&] {
            HWND lWindow = makeMessageWindow(L"TEST_LOOP_CLASS");
            lCreated.set_value(lWindow);
            MSG lMessage;
            // Ends on 0, the quit posted on WM_DESTROY, or on -1, which a filtered GetMessageW
            // gives once the window is gone; the check after join accepts either.
            while ((lLastGet = GetMessageW(&lMessage, lWindow, 0, 0)) != 0 && lLastGet != -1) {
                TranslateMessage(&lMessage);
                DispatchMessageW(&lMessage);
            }
            // Copied on the loop thread before the class is unregistered; the test thread reads
            // the copy only after join.
            lMessages = gMessages;
            lUnregistered = UnregisterClassW(L"TEST_LOOP_CLASS", GetModuleHandleW(NULL));
        });
        // Blocks until the loop thread has made its window.
        HWND lWindow = lCreated.get_future().get();
        QVERIFY(lWindow);
        // Only the window's own thread may destroy it.
        QVERIFY(!DestroyWindow(lWindow));
        QCOMPARE(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
        // Posting is allowed from any thread: WM_CLOSE reaches the window's own thread, whose
        // default handling destroys it there.
        QVERIFY(PostMessageW(lWindow, WM_CLOSE, 0, 0));
        lThread.join();
        QVERIFY(lLastGet == 0 || lLastGet == -1);
        // Exactly WM_CLOSE and then WM_DESTROY went through the procedure.
        QCOMPARE(lMessages, (std::vector<UINT>{WM_CLOSE, WM_DESTROY}));
        QVERIFY(lUnregistered);
        // Once destroyed, the handle is invalid for PostMessageW too.
        QVERIFY(!PostMessageW(lWindow, WM_CLOSE, 0, 0));
        QCOMPARE(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
    }

    void unresponsiveDeviceFailsOpensAndWritesInBoundedTime()
    {
        // With the variable at 200, the hung write below is expected to fail with
        // ERROR_SEM_TIMEOUT instead of waiting; withinAMinute bounds each call should it not.
        qputenv("TOVREK7_USB_TIMEOUT_MS", "200");
        const std::string lName = hidName(0x007B, 0x0141, "T7");
        const std::string lPath = "\\\\?\\" + lName + "#" + kHidGuid;
        HangingDevice lDevice(mBus->path(), lName);
        QVERIFY(lDevice.plug());
        // Opening still works: the device only hangs once a write reaches its callback.
        HANDLE lWriter = CreateFileA(lPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
        QVERIFY(lWriter != INVALID_HANDLE_VALUE);

        // The device stops answering in the middle of the write.
        const std::vector<uint8_t> lReport = outputReport("REQUEST_GET_SERIAL ");
        auto lWrite = [&] {
            DWORD lWritten = 0;
            const BOOL lDone = WriteFile(lWriter, lReport.data(), DWORD(lReport.size()), &lWritten, NULL);
            return std::make_pair(lDone, GetLastError());
        };
        // This write reaches the callback, which hangs.
        const auto lFirst = withinAMinute(lWrite);
        // Confirms the callback really was entered, so the failure checked below comes from the
        // hang.
        QVERIFY(lDevice.waitUntilHanging());
        QCOMPARE(lFirst.first, FALSE);
        QCOMPARE(lFirst.second, DWORD(ERROR_SEM_TIMEOUT));
        // The handle does not wait a second time on a device that gave up answering.
        const auto lSecond = withinAMinute(lWrite);
        QCOMPARE(lSecond.first, FALSE);
        QCOMPARE(lSecond.second, DWORD(ERROR_DEVICE_NOT_CONNECTED));

        // Opens fail as long as it hangs, also once its backlog of connections is full.
        for (int i = 0; i < 20; ++i) {
            // Even indexes open with access 0, as the probe in findDevicePath does, odd ones for
            // reading; all 20 must fail with ERROR_GEN_FAILURE within the minute.
            const auto lOpen = withinAMinute([&] {
                HANDLE lHandle = CreateFileA(lPath.c_str(), i % 2 ? GENERIC_READ : 0, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                             OPEN_EXISTING, FILE_FLAG_OVERLAPPED, NULL);
                return std::make_pair(lHandle, GetLastError());
            });
            QCOMPARE(lOpen.first, INVALID_HANDLE_VALUE);
            QCOMPARE(lOpen.second, DWORD(ERROR_GEN_FAILURE));
        }
        CloseHandle(lWriter);

        // Let go, it answers again.
        lDevice.letGo();
        // Retries for up to 20 seconds until the probe can open the device again.
        QTRY_VERIFY_WITH_TIMEOUT(!findDevicePath(0x007B, 0x0141).empty(), 20000);
        // Unset so later tests run without the variable.
        qunsetenv("TOVREK7_USB_TIMEOUT_MS");
    }

    void clientThatStopsReadingDoesNotHoldTheDevice()
    {
        qputenv("TOVREK7_USB_TIMEOUT_MS", "200");
        const std::string lName = hidName(0x007B, 0x0141, "T7");
        TestDevice lDevice(mBus->path(), lName);
        QVERIFY(lDevice.plug());

        // A client that sends requests and never reads the answers.
        const std::string lSocket = mBus->path().toStdString() + "/" + lName;
        // A raw client on the device's socket, bypassing the Windows calls: it greets as a writer
        // and from then on only sends.
        int lFd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un lAddress{};
        lAddress.sun_family = AF_UNIX;
        QVERIFY(lSocket.size() < sizeof lAddress.sun_path);
        std::strcpy(lAddress.sun_path, lSocket.c_str());
        QCOMPARE(::connect(lFd, reinterpret_cast<sockaddr *>(&lAddress), sizeof lAddress), 0);
        const uint8_t lHello[] = {UsbBus::kHello, uint8_t(UsbBus::Role::Write)};
        QCOMPARE(::send(lFd, lHello, sizeof lHello, 0), ssize_t(sizeof lHello));
        // Until the answers fill its socket, the device stops reading and the requests back up.
        for (int i = 0; i < 1000000; ++i) {
            const uint8_t lOutput[] = {UsbBus::kOutput, 'x'};
            // Non-blocking and without SIGPIPE, so a dropped connection shows as an error, not a
            // signal.
            if (::send(lFd, lOutput, sizeof lOutput, MSG_DONTWAIT | MSG_NOSIGNAL) >= 0)
                continue;
            pollfd lRoom{lFd, POLLOUT, 0};
            // On EAGAIN it waits up to a second for room; no room in that time, or any other error
            // such as a dropped connection, ends the loop, and the 1,000,000 cap bounds it
            // otherwise.
            if (errno != EAGAIN || ::poll(&lRoom, 1, 1000) <= 0)
                break;
        }

        // The device gives up on it and drops it...
        pollfd lPoll{lFd, POLLRDHUP, 0};
        // Up to 20 seconds for the device to close its end; POLLHUP or POLLRDHUP both count.
        QVERIFY(::poll(&lPoll, 1, 20000) == 1);
        QVERIFY(lPoll.revents & (POLLHUP | POLLRDHUP));
        // ...and another client is served.
        const std::string lPath = findDevicePath(0x007B, 0x0141);
        QVERIFY(!lPath.empty());
        const auto lWrite = withinAMinute([&] {
            // Share mode 0, so this open asks for the device alone.
            HANDLE lWriter = CreateFileA(lPath.c_str(), GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
            const std::vector<uint8_t> lReport = outputReport("REQUEST_GET_SERIAL ");
            DWORD lWritten = 0;
            const BOOL lDone = lWriter != INVALID_HANDLE_VALUE &&
                               WriteFile(lWriter, lReport.data(), DWORD(lReport.size()), &lWritten, NULL);
            CloseHandle(lWriter);
            return lDone;
        });
        QCOMPARE(lWrite, TRUE);
        ::close(lFd);
        qunsetenv("TOVREK7_USB_TIMEOUT_MS");
    }

    void lastErrorBelongsToItsThread()
    {
        SetLastError(ERROR_GEN_FAILURE);
        // Any value but 0 would show the check below read something other than the thread's own
        // value.
        DWORD lOther = 12345;
        std::thread([&] {
            lOther = GetLastError();
            SetLastError(ERROR_ACCESS_DENIED);
        }).join();
        // A new thread starts with last error 0, and its SetLastError leaves the test thread's
        // value alone.
        QCOMPARE(lOther, DWORD(0));
        QCOMPARE(GetLastError(), DWORD(ERROR_GEN_FAILURE));
    }

    // FormatMessageW texts end in \r\n; a code with no text gives length 0.
    void errorTextsAreTheSystemTexts_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("2") << 2u << "The system cannot find the file specified.\r\n";
        QTest::newRow("5") << 5u << "Access is denied.\r\n";
        QTest::newRow("31") << 31u << "A device attached to the system is not functioning.\r\n";
        QTest::newRow("995") << 995u
                             << "The I/O operation has been aborted because of either a thread exit or an application request.\r\n";
        QTest::newRow("997") << 997u << "Overlapped I/O operation is in progress.\r\n";
        QTest::newRow("1167") << 1167u << "The device is not connected.\r\n";
        QTest::newRow("unknown") << 54321u << "";
    }
    void errorTextsAreTheSystemTexts()
    {
        QFETCH(uint, code);
        QFETCH(QString, text);
        WCHAR lBuffer[1024];
        DWORD lLength = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, code,
                                       MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), lBuffer, 1024, NULL);
        // The length counts UTF-16 units without the NUL, the same units QString::size counts.
        QCOMPARE(lLength, DWORD(text.size()));
        // The text is compared only when one was found; otherwise the last error must be
        // ERROR_MR_MID_NOT_FOUND.
        if (lLength)
            QCOMPARE(QString::fromWCharArray(lBuffer, int(lLength)), text);
        else
            QCOMPARE(GetLastError(), DWORD(ERROR_MR_MID_NOT_FOUND));
    }
};

QTEST_GUILESS_MAIN(TestWin32)
#include "tst_win32.moc"
