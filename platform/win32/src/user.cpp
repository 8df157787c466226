// Window classes, windows, per-thread message queues and device-change notices.
#include "objects.h"

#include "dbt.h"
#include "usb_bus/usb_bus.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <map>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace Win32StandIn {

bool sameGuid(const GUID &aLeft, const GUID &aRight);
// Its result is compared with the class part of a socket name in announce.
std::string interfaceClassOf(const GUID &aGuid);

namespace {

struct QueuedMessage {
    MSG msg;
    // Data that lParam points at (a device-change notice); it lives until the receiving
    // thread asks for its next message.
    std::shared_ptr<std::vector<uint8_t>> payload;
};

// quit and quitCode keep PostQuitMessage's request apart from the queued messages, so GetMessageW
// reports it only once no matching message is left.
struct MessageQueue {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<QueuedMessage> messages;
    bool quit = false;
    int quitCode = 0;
};

std::shared_ptr<MessageQueue> &threadQueue()
{
    // Made on a thread's first use. Windows share the pointer, so a window's queue outlives the
    // thread that made it.
    thread_local std::shared_ptr<MessageQueue> tQueue = std::make_shared<MessageQueue>();
    return tQueue;
}

// Holds the payloads that GetMessageW moved out of retrieved messages, so the raw lParam pointers
// in those messages still point at live data.
thread_local std::vector<std::shared_ptr<std::vector<uint8_t>>> tRetrievedPayloads;

struct WindowClass {
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    ATOM atom = 0;
};

// owner is the creating thread, the only one allowed to destroy the window; queue is that thread's
// queue, which receives every message posted to the window.
struct Window {
    WNDPROC procedure = nullptr;
    std::wstring className;
    std::shared_ptr<MessageQueue> queue;
    std::thread::id owner;
};

struct WindowTable {
    std::mutex mutex;
    std::map<std::wstring, WindowClass> classes;
    std::map<uintptr_t, Window> windows;
    // Window values step by 2 from the start value, and each new class takes the next atom.
    uintptr_t nextWindow = 0x10010;
    ATOM nextAtom = 0xC000;
};

WindowTable &windowTable()
{
    static WindowTable *sTable = new WindowTable; // never destroyed, like the handle table
    return *sTable;
}

bool findWindow(HWND aWindow, Window &aResult)
{
    WindowTable &lTable = windowTable();
    std::lock_guard<std::mutex> lLock(lTable.mutex);
    auto lIt = lTable.windows.find(reinterpret_cast<uintptr_t>(aWindow));
    if (lIt == lTable.windows.end())
        return false;
    // The entry is copied out so callers, which may then run the window procedure, use it without
    // holding the table lock.
    aResult = lIt->second;
    return true;
}

bool post(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam, std::shared_ptr<std::vector<uint8_t>> aPayload)
{
    std::shared_ptr<MessageQueue> lQueue;
    // A null window posts to the calling thread's own queue as a thread message.
    if (aWindow) {
        Window lWindow;
        if (!findWindow(aWindow, lWindow)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return false;
        }
        lQueue = lWindow.queue;
    } else {
        lQueue = threadQueue();
    }
    QueuedMessage lMessage{};
    lMessage.msg.hwnd = aWindow;
    lMessage.msg.message = aMessage;
    lMessage.msg.wParam = aWParam;
    lMessage.msg.lParam = aLParam;
    lMessage.msg.time = GetTickCount();
    lMessage.payload = std::move(aPayload);
    std::lock_guard<std::mutex> lLock(lQueue->mutex);
    lQueue->messages.push_back(std::move(lMessage));
    // notify_all wakes every GetMessageW waiting on this queue, and each one re-checks its own
    // filter.
    lQueue->posted.notify_all();
    return true;
}

// ---- device-change notices ------------------------------------------------------------------

class Registration : public Object
{
public:
    HWND window = nullptr;
    GUID classGuid{};
    bool allClasses = false;
    std::string folder;
    // The handle table owns the object while the notifier holds only a raw pointer; closed()
    // removes that pointer when the last handle goes.
    void closed() override;
};

// Watches the bus folders of every registration and posts WM_DEVICECHANGE notices. Runs while
// at least one registration exists.
class DeviceNotifier
{
public:
    static DeviceNotifier &instance()
    {
        static DeviceNotifier *sNotifier = new DeviceNotifier;
        return *sNotifier;
    }

    // The first registration opens the inotify and wake descriptors and starts run. Each distinct
    // folder gets one watch, shared by every registration on that folder.
    bool add(Registration *aRegistration)
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        if (!mRunning) {
            mInotify = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
            mWake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
            mFolders.clear();
            if (mInotify < 0 || mWake < 0)
                return closeFds();
        }
        if (std::find_if(mFolders.begin(), mFolders.end(),
                         [&](const auto &aEntry) { return aEntry.second == aRegistration->folder; }) == mFolders.end()) {
            // The folder is made first because inotify_add_watch needs an existing path.
            UsbBus::ensureFolder(aRegistration->folder);
            int lWatch = ::inotify_add_watch(mInotify, aRegistration->folder.c_str(),
                                             IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM);
            if (lWatch < 0) {
                // A failure on the first registration closes the new descriptors, since no thread
                // uses them yet.
                if (!mRunning)
                    closeFds();
                return false;
            }
            mFolders[lWatch] = aRegistration->folder;
        }
        mRegistrations.push_back(aRegistration);
        if (!mRunning) {
            mRunning = true;
            // run gets this run's descriptors as arguments, so it keeps using them after remove
            // resets the members.
            mThread = std::thread(&DeviceNotifier::run, this, mInotify, mWake);
        }
        return true;
    }

    void remove(Registration *aRegistration)
    {
        std::thread lThread;
        int lInotify, lWake;
        {
            std::lock_guard<std::mutex> lLock(mMutex);
            mRegistrations.erase(std::remove(mRegistrations.begin(), mRegistrations.end(), aRegistration),
                                 mRegistrations.end());
            // Only removing the last registration stops the thread.
            if (!mRegistrations.empty() || !mRunning)
                return;
            mRunning = false;
            uint64_t lOne = 1;
            (void)!::write(mWake, &lOne, sizeof lOne);
            // The join happens after the lock is released because announce takes mMutex; joining
            // while holding it could wait forever.
            lThread = std::move(mThread);
            lInotify = mInotify;
            lWake = mWake;
            mInotify = mWake = -1;
            mFolders.clear();
        }
        // A new run may start meanwhile with descriptors of its own; these are this run's.
        lThread.join();
        ::close(lInotify);
        ::close(lWake);
    }

private:
    bool closeFds()
    {
        if (mInotify >= 0)
            ::close(mInotify);
        if (mWake >= 0)
            ::close(mWake);
        mInotify = mWake = -1;
        return false;
    }

    void run(int aInotify, int aWake)
    {
        // read returns whole events, each a fixed header followed by len bytes of padded name.
        alignas(inotify_event) char lBuffer[8192];
        for (;;) {
            pollfd lPoll[2] = {{aWake, POLLIN, 0}, {aInotify, POLLIN, 0}};
            if (::poll(lPoll, 2, -1) < 0)
                continue;
            if (lPoll[0].revents)
                return;
            ssize_t lLength = ::read(aInotify, lBuffer, sizeof lBuffer);
            for (ssize_t lPos = 0; lPos < lLength;) {
                auto *lEvent = reinterpret_cast<inotify_event *>(lBuffer + lPos);
                lPos += ssize_t(sizeof(inotify_event) + lEvent->len);
                // Events without a name concern the watched folder itself and are skipped.
                if (lEvent->len == 0)
                    continue;
                // A create or a move into the folder, such as the rename in Device::plug, counts
                // as an arrival; a delete or a move out counts as a removal.
                bool lArrival = lEvent->mask & (IN_CREATE | IN_MOVED_TO);
                if (!lArrival && !(lEvent->mask & (IN_DELETE | IN_MOVED_FROM)))
                    continue;
                announce(aInotify, lEvent->wd, lEvent->name, lArrival);
            }
        }
    }

    void announce(int aInotify, int aWatch, const std::string &aName, bool aArrival)
    {
        UsbBus::InterfaceId lId;
        // Hidden names, such as the temporary names Device::plug binds under, and names that do
        // not parse never produce a notice.
        if (aName.empty() || aName[0] == '.' || !UsbBus::parseInterfaceName(aName, lId))
            return;
        std::vector<std::pair<HWND, GUID>> lTargets;
        {
            std::lock_guard<std::mutex> lLock(mMutex);
            auto lFolder = mFolders.find(aWatch);
            // Events from an earlier run whose descriptor no longer matches are dropped, because
            // watch numbers from different inotify descriptors can coincide.
            if (aInotify != mInotify || lFolder == mFolders.end())
                return;
            // Targets are gathered under the lock and posted after it is released, so post's
            // window lookup does not run under mMutex.
            for (Registration *lRegistration : mRegistrations) {
                if (lRegistration->folder != lFolder->second)
                    continue;
                if (lRegistration->allClasses || interfaceClassOf(lRegistration->classGuid) == lId.interfaceClass)
                    lTargets.emplace_back(lRegistration->window, lRegistration->classGuid);
            }
        }
        std::wstring lPath = widen(UsbBus::devicePath(aName));
        for (const auto &[lWindow, lGuid] : lTargets) {
            // The notice is the fixed header up to dbcc_name, followed by the device path with its
            // terminator; dbcc_size holds that total.
            size_t lSize = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name) + (lPath.size() + 1) * sizeof(wchar_t);
            auto lPayload = std::make_shared<std::vector<uint8_t>>(lSize, 0);
            auto *lNotice = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W *>(lPayload->data());
            lNotice->dbcc_size = DWORD(lSize);
            lNotice->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
            // The GUID reported is the registration's filter GUID, also for a registration that
            // takes all classes.
            lNotice->dbcc_classguid = lGuid;
            std::memcpy(lNotice->dbcc_name, lPath.c_str(), (lPath.size() + 1) * sizeof(wchar_t));
            // Each window gets its own payload, owned by the queued message, so lParam stays valid
            // after this function returns.
            post(lWindow, WM_DEVICECHANGE, aArrival ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE,
                 reinterpret_cast<LPARAM>(lNotice), lPayload);
        }
    }

    std::mutex mMutex;
    std::vector<Registration *> mRegistrations;
    std::map<int, std::string> mFolders;
    bool mRunning = false;
    int mInotify = -1;
    int mWake = -1;
    std::thread mThread;
};

void Registration::closed()
{
    DeviceNotifier::instance().remove(this);
}

} // namespace

} // namespace Win32StandIn

using namespace Win32StandIn;

extern "C" {

ATOM RegisterClassExW(const WNDCLASSEXW *lpwcx)
{
    // cbSize must equal the structure size, and both a class name and a procedure are required.
    if (!lpwcx || lpwcx->cbSize != sizeof(WNDCLASSEXW) || !lpwcx->lpszClassName || !lpwcx->lpfnWndProc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WindowTable &lTable = windowTable();
    std::lock_guard<std::mutex> lLock(lTable.mutex);
    auto [lIt, lAdded] = lTable.classes.emplace(lpwcx->lpszClassName, WindowClass{});
    // A name that is already registered is refused.
    if (!lAdded) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    lIt->second.procedure = lpwcx->lpfnWndProc;
    lIt->second.instance = lpwcx->hInstance;
    lIt->second.atom = lTable.nextAtom++;
    return lIt->second.atom;
}

BOOL UnregisterClassW(LPCWSTR lpClassName, HINSTANCE)
{
    WindowTable &lTable = windowTable();
    std::lock_guard<std::mutex> lLock(lTable.mutex);
    auto lIt = lpClassName ? lTable.classes.find(lpClassName) : lTable.classes.end();
    if (lIt == lTable.classes.end()) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // A class cannot be unregistered while any of its windows remains.
    for (const auto &lWindow : lTable.windows)
        if (lWindow.second.className == lIt->first) {
            SetLastError(ERROR_CLASS_HAS_WINDOWS);
            return FALSE;
        }
    lTable.classes.erase(lIt);
    return TRUE;
}

HWND CreateWindowExW(DWORD, LPCWSTR lpClassName, LPCWSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, LPVOID)
{
    WindowTable &lTable = windowTable();
    std::lock_guard<std::mutex> lLock(lTable.mutex);
    auto lClass = lpClassName ? lTable.classes.find(lpClassName) : lTable.classes.end();
    if (lClass == lTable.classes.end()) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return NULL;
    }
    uintptr_t lValue = lTable.nextWindow;
    lTable.nextWindow += 2;
    // Only the class name is used. The window belongs to the calling thread, and messages posted
    // to it go to that thread's queue.
    lTable.windows[lValue] = Window{lClass->second.procedure, lClass->first, threadQueue(), std::this_thread::get_id()};
    SetLastError(0);
    return reinterpret_cast<HWND>(lValue);
}

BOOL IsWindow(HWND hWnd)
{
    Window lWindow;
    return findWindow(hWnd, lWindow) ? TRUE : FALSE;
}

BOOL DestroyWindow(HWND hWnd)
{
    Window lWindow;
    if (!findWindow(hWnd, lWindow)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (lWindow.owner != std::this_thread::get_id()) {
        SetLastError(ERROR_ACCESS_DENIED); // only the window's own thread may destroy it
        return FALSE;
    }
    // WM_DESTROY is sent directly while the window is still in the table, and without the table
    // lock held, since the procedure may call functions that take that lock, such as PostMessageW.
    lWindow.procedure(hWnd, WM_DESTROY, 0, 0);
    {
        WindowTable &lTable = windowTable();
        std::lock_guard<std::mutex> lLock(lTable.mutex);
        lTable.windows.erase(reinterpret_cast<uintptr_t>(hWnd));
    }
    // Messages still queued for the window are removed so none is dispatched to a destroyed
    // handle.
    std::lock_guard<std::mutex> lLock(lWindow.queue->mutex);
    auto &lMessages = lWindow.queue->messages;
    lMessages.erase(std::remove_if(lMessages.begin(), lMessages.end(),
                                   [&](const QueuedMessage &aMessage) { return aMessage.msg.hwnd == hWnd; }),
                    lMessages.end());
    return TRUE;
}

LRESULT DefWindowProcW(HWND hWnd, UINT Msg, WPARAM, LPARAM)
{
    if (Msg == WM_CLOSE)
        DestroyWindow(hWnd);
    return 0;
}

BOOL GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    // Releases the payloads of previously retrieved messages; lParam pointers taken from them
    // become invalid here.
    tRetrievedPayloads.clear();
    std::shared_ptr<MessageQueue> lQueue = threadQueue();
    auto lMatches = [&](const QueuedMessage &aMessage) {
        if (hWnd && aMessage.msg.hwnd != hWnd)
            return false;
        // A filter of 0 and 0 takes every message; otherwise the message number must lie in the
        // range, with both ends included.
        return (wMsgFilterMin == 0 && wMsgFilterMax == 0) ||
               (aMessage.msg.message >= wMsgFilterMin && aMessage.msg.message <= wMsgFilterMax);
    };
    for (;;) {
        // A window is destroyed only by its own thread, this one, so the answer holds while this
        // thread waits below.
        bool lValid = !hWnd || IsWindow(hWnd);
        // IsWindow is called before this lock is taken, so the table lock is never held together
        // with the queue lock here.
        std::unique_lock<std::mutex> lLock(lQueue->mutex);
        auto lIt = std::find_if(lQueue->messages.begin(), lQueue->messages.end(), lMatches);
        if (lIt != lQueue->messages.end()) {
            *lpMsg = lIt->msg;
            if (lIt->payload)
                tRetrievedPayloads.push_back(std::move(lIt->payload));
            lQueue->messages.erase(lIt);
            // A posted WM_QUIT also returns 0, like the quit flag below.
            return lpMsg->message == WM_QUIT ? 0 : TRUE;
        }
        // The quit flag is checked only after the queue has no matching message, and it is cleared
        // so it is reported once.
        if (lQueue->quit) {
            lQueue->quit = false;
            *lpMsg = MSG{};
            lpMsg->message = WM_QUIT;
            lpMsg->wParam = WPARAM(lQueue->quitCode);
            return 0;
        }
        // A window that is gone, with no matching message left, gives -1 instead of waiting
        // forever.
        if (!lValid) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return -1;
        }
        // Wakes on any post or quit, or spuriously, and the loop then checks everything again.
        lQueue->posted.wait(lLock);
    }
}

BOOL TranslateMessage(const MSG *)
{
    return FALSE; // no keyboard messages here
}

LRESULT DispatchMessageW(const MSG *lpMsg)
{
    // Thread messages have no window and are not dispatched; for window messages, the procedure
    // runs on the calling thread.
    if (!lpMsg || !lpMsg->hwnd)
        return 0;
    Window lWindow;
    if (!findWindow(lpMsg->hwnd, lWindow)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return lWindow.procedure(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

BOOL PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return post(hWnd, Msg, wParam, lParam, nullptr) ? TRUE : FALSE;
}

void PostQuitMessage(int nExitCode)
{
    std::shared_ptr<MessageQueue> lQueue = threadQueue();
    std::lock_guard<std::mutex> lLock(lQueue->mutex);
    // Sets the flag instead of queueing WM_QUIT, so queued messages are retrieved first; a second
    // call only replaces the exit code.
    lQueue->quit = true;
    lQueue->quitCode = nExitCode;
    lQueue->posted.notify_all();
}

HDEVNOTIFY RegisterDeviceNotificationW(HANDLE hRecipient, LPVOID NotificationFilter, DWORD Flags)
{
    auto *lHeader = static_cast<DEV_BROADCAST_HDR *>(NotificationFilter);
    // Only window recipients are supported, and the filter must be a device-interface filter that
    // reaches at least to dbcc_name.
    if ((Flags & DEVICE_NOTIFY_SERVICE_HANDLE) || !lHeader) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    if (!IsWindow(static_cast<HWND>(hRecipient))) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return NULL;
    }
    if (lHeader->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE ||
        lHeader->dbch_size < offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name)) {
        SetLastError(ERROR_INVALID_DATA);
        return NULL;
    }
    auto lRegistration = std::make_shared<Registration>();
    lRegistration->window = static_cast<HWND>(hRecipient);
    lRegistration->classGuid = static_cast<DEV_BROADCAST_DEVICEINTERFACE_W *>(NotificationFilter)->dbcc_classguid;
    lRegistration->allClasses = (Flags & DEVICE_NOTIFY_ALL_INTERFACE_CLASSES) != 0;
    // The bus folder is read now, so later changes to the environment do not move this
    // registration.
    lRegistration->folder = UsbBus::busFolder();
    // On failure the notifier has kept nothing, so the registration is freed here; on success the
    // handle table owns it.
    if (!DeviceNotifier::instance().add(lRegistration.get())) {
        SetLastError(ERROR_GEN_FAILURE);
        return NULL;
    }
    SetLastError(0);
    return addHandle(lRegistration);
}

BOOL UnregisterDeviceNotification(HDEVNOTIFY Handle)
{
    // Handles of other kinds are refused. Closing the last handle runs Registration::closed, which
    // removes the registration from the notifier.
    if (!find<Registration>(Handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return CloseHandle(Handle);
}

} // extern "C"
