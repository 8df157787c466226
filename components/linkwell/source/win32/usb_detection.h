#pragma once

#include "linkwell_export.h"

#include "counting_semaphore.h"
#include "usb_detector.h"

#include <QSharedPointer>
#include <QThread>

#include <windows.h>

#include <atomic>
#include <list>
#include <memory>
#include <string>

namespace Veskar {
class LogPerComponent;

namespace USB {
namespace Win32 {

// Whether a HID device with these identifiers is present; logs what it found.
LINKWELL_EXPORT bool testForDevice(unsigned short aVendorId, unsigned short aProductId, Veskar::LogPerComponent &aLog);

// Device detection through a hidden message-only window on a thread of its own. One per
// process: the window procedure finds its window object through m_pThis.
class LINKWELL_EXPORT CWin32USBDetectorImpl : public CUSBDetector
{
public:
    // Returns once the start-up presence event has been delivered (or the window could not be
    // made). Throws std::runtime_error when another detector exists or the device notices
    // cannot be registered.
    CWin32USBDetectorImpl(Veskar::LogPerComponent &aLog, Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>> &aListener);
    ~CWin32USBDetectorImpl() override;

    class USBMessageWindow : public QThread
    {
    public:
        enum EPresence { ABSENT = 0, PRESENT = 1, UNDETERMINED = 2 };

        USBMessageWindow(Veskar::LogPerComponent &aLog, CWin32USBDetectorImpl *aDetector);
        ~USBMessageWindow() override;

        // Blocks until the thread has delivered its start-up event or given up.
        void startAndWait();
        bool failedToRegister() const { return mRegistrationFailed; }

    protected:
        void run() override;

    private:
        static LRESULT CALLBACK windowProcedure(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam);
        void handleDeviceChange(WPARAM aWParam, LPARAM aLParam);
        void notify(CUSBDetectionEvent::EDetectionDeviceType aType, CUSBDetectionEvent::EDetectionChange aChange);

        HWND mWindow;
        CWin32USBDetectorImpl *mDetector;
        Veskar::LogPerComponent &mLog;
        Veskar::CountingSemaphore mStartUp;
        std::list<std::shared_ptr<void>> mRegistrations;
        bool mClosing;
        bool mRegistrationFailed;
        int mInstrumentPresence;
        int mBootLoaderPresence;

        friend class CWin32USBDetectorImpl;
    };

private:
    static std::atomic<USBMessageWindow *> m_pThis;

    QSharedPointer<USBMessageWindow> mWindowPtr;
};

} // namespace Win32
} // namespace USB
} // namespace Veskar
