/*
 * Watches for the instrument and its boot loader being plugged in and unplugged, through a hidden
 * message-only window that a USBMessageWindow thread creates and runs. The thread registers for
 * HID and USB device-interface notices and checks once whether the instrument is already attached
 * under either vendor identifier. It reports that result, releases the constructor waiting in
 * startAndWait, then pumps messages. The static window procedure reaches the thread object through
 * m_pThis, and handleDeviceChange uses the presence fields to turn duplicate notices into one
 * connected or disconnected event. Shutdown posts WM_CLOSE, which ends the message loop and the
 * thread.
 */
#include "win32/usb_detection.h"

#include "protocol_assert.h"
#include "win32/hid_device_impl.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <dbt.h>
#include <hidclass.h>
#include <usbiodef.h>

#include <cstring>
#include <cwchar>
#include <stdexcept>

namespace Veskar {
namespace USB {
namespace Win32 {

namespace {

const wchar_t *const kClassName = L"USB_DETECTOR_CLASS";
const wchar_t *const kWindowName = L"usb_detector_window";

// The instrument appears under either of its vendor identities; its notices must be seen for
// both, or an instrument of the other identity is never seen leaving.
const wchar_t *const kInstrumentPatterns[] = {L"VID_007B&PID_0141", L"VID_2981&PID_0141"};
const wchar_t *const kBootLoaderPattern = L"VID_1CBE&PID_00FF";

constexpr unsigned short kInstrumentProduct = 0x0141;
// Tested in this order at start-up; the first one found ends the search.
constexpr unsigned short kInstrumentVendors[] = {0x2981, 0x007B};

void logInfo(Veskar::LogPerComponent &aLog, const std::string &aText)
{
    Veskar::Logging::log(aLog.info, aText);
}

// Case-sensitive substring test, so a name whose identifiers appear in another case does not
// match.
bool contains(const wchar_t *aName, const wchar_t *aPattern)
{
    return std::wcsstr(aName, aPattern) != nullptr;
}

} // namespace

// Set by run once the window exists and cleared on a failed registration or by the window object's
// destructor; non-null means a detector is active in this process.
std::atomic<CWin32USBDetectorImpl::USBMessageWindow *> CWin32USBDetectorImpl::m_pThis{nullptr};

// Only looks up the path; the device is not kept open.
bool testForDevice(unsigned short aVendorId, unsigned short aProductId, Veskar::LogPerComponent &aLog)
{
    const std::string lPath = CHIDDeviceImpl::findDevicePath(aVendorId, aProductId);
    if (lPath.empty()) {
        logInfo(aLog, "testForDevice: Did not locate VendorID:" + std::to_string(aVendorId) +
                          " ProductID:" + std::to_string(aProductId));
        return false;
    }
    logInfo(aLog, "testForDevice: Located VendorID:" + std::to_string(aVendorId) + " ProductID:" +
                      std::to_string(aProductId) + " having path: " + lPath);
    return true;
}

// The window object is made before the duplicate check, so on that throw it is freed without ever
// being started.
CWin32USBDetectorImpl::CWin32USBDetectorImpl(Veskar::LogPerComponent &aLog,
                                             Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>> &aListener)
    : CUSBDetector(aListener)
{
    QSharedPointer<USBMessageWindow> lWindow(new USBMessageWindow(aLog, this));
    if (m_pThis.load()) {
        // A second link object in the same process: the caller's mistake, reported to it.
        Veskar::Logging::log(aLog.error, "USB Detector: USBMessageWindow already exists");
        throw std::runtime_error("Duplicate USB Detector creation attempted");
    }
    logInfo(aLog, "USB Detector: starting up");
    lWindow->startAndWait();
    // Only a failed notice registration is checked here; by then run has already removed its
    // window and class and released the semaphore.
    if (lWindow->failedToRegister())
        throw std::runtime_error("Failed to initialise device notification");
    // The window is kept only after start-up succeeds; on a throw, lWindow's destructor waits for
    // the finished thread.
    mWindowPtr = lWindow;
}

CWin32USBDetectorImpl::~CWin32USBDetectorImpl()
{
    // The thread calls into the base class; it ends before the base goes.
    mWindowPtr.clear();
}

CWin32USBDetectorImpl::USBMessageWindow::USBMessageWindow(Veskar::LogPerComponent &aLog, CWin32USBDetectorImpl *aDetector)
    : mWindow(NULL)
    , mDetector(aDetector)
    , mLog(aLog)
    , mClosing(false)
    , mRegistrationFailed(false)
    , mInstrumentPresence(UNDETERMINED)
    , mBootLoaderPresence(UNDETERMINED)
{
}

// WM_CLOSE is posted to the window's thread, whose loop then ends; wait() blocks until run
// returns, so no notice is handled after this.
CWin32USBDetectorImpl::USBMessageWindow::~USBMessageWindow()
{
    logInfo(mLog, "USB Detector: starting shutdown");
    if (mWindow)
        PostMessageW(mWindow, WM_CLOSE, 0, 0);
    wait();
    logInfo(mLog, "USB Detector: shutdown complete");
    USBMessageWindow *lSelf = this;
    // Cleared only if it still points at this object, so a rejected duplicate's destructor leaves
    // the live detector's pointer in place.
    m_pThis.compare_exchange_strong(lSelf, nullptr);
    mRegistrations.clear();
}

// Every path through run releases mStartUp exactly once, so this returns however start-up ends.
void CWin32USBDetectorImpl::USBMessageWindow::startAndWait()
{
    start();
    mStartUp.acquire();
}

void CWin32USBDetectorImpl::USBMessageWindow::run()
{
    HMODULE lModule = GetModuleHandleW(NULL);
    WNDCLASSEXW lClass{};
    lClass.cbSize = sizeof lClass;
    lClass.lpfnWndProc = &USBMessageWindow::windowProcedure;
    lClass.hInstance = lModule;
    lClass.lpszClassName = kClassName;
    HWND lWindow = NULL;
    if (RegisterClassExW(&lClass) != 0)
        lWindow = CreateWindowExW(0, kClassName, kWindowName, 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    if (!lWindow) {
        Veskar::Logging::log(mLog.error, "USB Detector: failed to create message window");
        mStartUp.release();
        UnregisterClassW(kClassName, lModule);
        return;
    }
    mWindow = lWindow;
    // Stored before notices are registered, so the window procedure can find this object as soon
    // as one arrives.
    m_pThis.store(this);

    for (const GUID *lGuid : {&GUID_DEVINTERFACE_HID, &GUID_DEVINTERFACE_USB_DEVICE}) {
        DEV_BROADCAST_DEVICEINTERFACE_W lFilter{};
        lFilter.dbcc_size = sizeof lFilter;
        lFilter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
        lFilter.dbcc_classguid = *lGuid;
        HDEVNOTIFY lNotify = RegisterDeviceNotificationW(lWindow, &lFilter, DEVICE_NOTIFY_WINDOW_HANDLE);
        if (!lNotify) {
            logInfo(mLog, "USB Detector: failed to register broadcast message");
            mRegistrationFailed = true;
            break;
        }
        mRegistrations.push_back(std::shared_ptr<void>(lNotify, [](void *aHandle) { UnregisterDeviceNotification(aHandle); }));
    }
    // A failure on the second class also drops the first class's registration.
    if (mRegistrationFailed) {
        // The creator fails; no thread may stay behind.
        mRegistrations.clear();
        m_pThis.store(nullptr);
        DestroyWindow(lWindow);
        mWindow = NULL;
        UnregisterClassW(kClassName, lModule);
        mStartUp.release();
        return;
    }

    // Runs before mStartUp is released, so the constructor returns only after notify has returned
    // for this first event.
    bool lPresent = false;
    for (unsigned short lVendor : kInstrumentVendors) {
        lPresent = testForDevice(lVendor, kInstrumentProduct, mLog);
        if (lPresent)
            break;
    }
    // Later notices are compared with this state; the boot loader stays UNDETERMINED.
    mInstrumentPresence = lPresent ? PRESENT : ABSENT;
    notify(CUSBDetectionEvent::DETECTION_TOVREK7_HID,
           lPresent ? CUSBDetectionEvent::DETECTION_CONNECTED : CUSBDetectionEvent::DETECTION_DISCONNECTED);
    mStartUp.release();

    if (!mRegistrations.empty()) {
        MSG lMessage;
        for (;;) {
            // Returns 0 on the WM_QUIT posted from WM_DESTROY, which ends the loop; -1 on error
            // ends it too.
            const BOOL lResult = GetMessageW(&lMessage, lWindow, 0, 0);
            if (lResult == 0 || lResult == -1)
                break;
            TranslateMessage(&lMessage);
            DispatchMessageW(&lMessage);
        }
        mRegistrations.clear();
    }
    UnregisterClassW(kClassName, lModule);
}

// Static, as a window class requires; it reaches the object only through m_pThis and skips logging
// when that is null.
LRESULT CALLBACK CWin32USBDetectorImpl::USBMessageWindow::windowProcedure(HWND aWindow, UINT aMessage, WPARAM aWParam,
                                                                          LPARAM aLParam)
{
    USBMessageWindow *lThis = m_pThis.load();
    switch (aMessage) {
    case WM_CLOSE:
        if (lThis) {
            logInfo(lThis->mLog, "USB Detector: WM_CLOSE");
            // Set before the window is destroyed, so device notices still queued are ignored.
            lThis->mClosing = true;
        }
        DestroyWindow(aWindow);
        break;
    case WM_DESTROY:
        if (lThis)
            logInfo(lThis->mLog, "USB Detector: WM_DESTROY");
        PostQuitMessage(0);
        return 0;
    case WM_DEVICECHANGE:
        if (lThis && !lThis->mClosing)
            lThis->handleDeviceChange(aWParam, aLParam);
        break;
    default:
        break;
    }
    return DefWindowProcW(aWindow, aMessage, aWParam, aLParam);
}

// Example: plugging in the instrument sends a USB device notice, which is ignored, then a HID one,
// which sets PRESENT and reports connected. Unplugging sends both removals: the first sets ABSENT
// and reports, and the second is dropped. Because the boot loader starts UNDETERMINED, its first
// removal is reported even if no arrival was seen.
void CWin32USBDetectorImpl::USBMessageWindow::handleDeviceChange(WPARAM aWParam, LPARAM aLParam)
{
    if (aWParam != DBT_DEVICEARRIVAL && aWParam != DBT_DEVICEREMOVECOMPLETE)
        return;
    const auto *lHeader = reinterpret_cast<const DEV_BROADCAST_HDR *>(aLParam);
    // Other broadcast kinds carry no interface name to match.
    if (!lHeader || lHeader->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE)
        return;
    const auto *lInterface = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W *>(lHeader);
    const wchar_t *lName = lInterface->dbcc_name;
    // Compared bytewise as a GUID; it matters only for the instrument's arrival.
    const bool lHIDInterface = std::memcmp(&lInterface->dbcc_classguid, &GUID_DEVINTERFACE_HID, sizeof(GUID)) == 0;

    CUSBDetectionEvent::EDetectionDeviceType lType;
    int *lPresence;
    const char *lDeviceName;
    if (contains(lName, kInstrumentPatterns[0]) || contains(lName, kInstrumentPatterns[1])) {
        lType = CUSBDetectionEvent::DETECTION_TOVREK7_HID;
        lPresence = &mInstrumentPresence;
        lDeviceName = "DEVICE_TOVREK7_HID";
    } else if (contains(lName, kBootLoaderPattern)) {
        lType = CUSBDetectionEvent::DETECTION_TIVAWARE_DFU;
        lPresence = &mBootLoaderPresence;
        lDeviceName = "DEVICE_TIVAWARE_DFU";
    } else {
        return;
    }

    // A device is announced once per registered interface class: only the first notice counts.
    if (aWParam == DBT_DEVICEARRIVAL) {
        // The instrument's USB device interface comes before its HID interface; only the HID
        // one can be opened, so only its arrival says the instrument is there.
        if (*lPresence == PRESENT || (lType == CUSBDetectionEvent::DETECTION_TOVREK7_HID && !lHIDInterface))
            return;
        *lPresence = PRESENT;
        logInfo(mLog, std::string("USB Detector: WM_DEVICECHANGE DBT_DEVICEARRIVAL ") + lDeviceName);
        notify(lType, CUSBDetectionEvent::DETECTION_CONNECTED);
    } else {
        if (*lPresence == ABSENT)
            return;
        *lPresence = ABSENT;
        logInfo(mLog, std::string("USB Detector: WM_DEVICECHANGE DBT_DEVICEREMOVECOMPLETE ") + lDeviceName);
        notify(lType, CUSBDetectionEvent::DETECTION_DISCONNECTED);
    }
}

// Runs on the window thread; each call hands a new event to the detector's base class.
void CWin32USBDetectorImpl::USBMessageWindow::notify(CUSBDetectionEvent::EDetectionDeviceType aType,
                                                     CUSBDetectionEvent::EDetectionChange aChange)
{
    mDetector->notifyDetection(QSharedPointer<CUSBDetectionEvent>(new CUSBDetectionEvent(aType, aChange)));
}

} // namespace Win32
} // namespace USB
} // namespace Veskar
