// Device interfaces, HID device files and overlapped reads over the simulated bus.
#include "objects.h"

#include "dbt.h"
#include "hidsdi.h"
#include "setupapi.h"
#include "usb_bus/usb_bus.h"
#include "usbiodef.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <set>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

extern "C" {
const GUID GUID_DEVINTERFACE_HID = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
const GUID GUID_DEVINTERFACE_USB_DEVICE = {0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};
}

namespace Win32StandIn {

// GUIDs are compared byte for byte, so two GUIDs match only when every field is equal.
bool sameGuid(const GUID &aLeft, const GUID &aRight)
{
    return std::memcmp(&aLeft, &aRight, sizeof(GUID)) == 0;
}

// "HID", "USB" or empty for the class of a device-interface GUID.
std::string interfaceClassOf(const GUID &aGuid)
{
    if (sameGuid(aGuid, GUID_DEVINTERFACE_HID))
        return "HID";
    if (sameGuid(aGuid, GUID_DEVINTERFACE_USB_DEVICE))
        return "USB";
    return {};
}

namespace {

// One open device handle: its connections on the bus, plus the state of the single read it may
// have outstanding. ReadFile, the I/O thread, cancellation and close all change that state under
// mutex.
class DeviceFile : public Object
{
public:
    std::string name;
    // Parsed from the interface name at open; HidD_GetAttributes reads its class, vendor and
    // product.
    UsbBus::InterfaceId id;
    // Set from FILE_FLAG_OVERLAPPED; decides whether ReadFile returns ERROR_IO_PENDING or blocks
    // until its read completes.
    bool overlapped = false;
    bool writable = false; // opened for writing (the connection may since have failed)
    // Which of these are open follows the access asked for: probe only when neither read nor write
    // is asked, reader for GENERIC_READ, writer for GENERIC_WRITE.
    UsbBus::Connection probe, reader, writer;

    std::mutex mutex;
    // Notified by complete(); synchronous ReadFile and GetOverlappedResult wait on it until
    // pendingOverlapped no longer points at their OVERLAPPED.
    std::condition_variable completed;
    // Set once the reader connection ends or fails; after that every read completes at once with
    // ERROR_DEVICE_NOT_CONNECTED.
    bool disconnected = false;
    // The outstanding overlapped read, if any.
    LPOVERLAPPED pendingOverlapped = nullptr;
    // The caller's buffer and its size, meaningful only while pendingOverlapped is set.
    uint8_t *pendingBuffer = nullptr;
    DWORD pendingLength = 0;
    // The event named by the OVERLAPPED's hEvent, set when the read completes; null for
    // synchronous reads or when hEvent is not an event handle.
    std::shared_ptr<Event> pendingEvent;
    std::thread::id pendingThread; // the thread that issued the read

    // Kept apart from mutex so a write never waits behind the read state, while concurrent writes
    // still reach the writer connection one at a time.
    std::mutex writeMutex;

    void closed() override;
    // With mutex held: takes one packet for the pending read, if one is there.
    void tryComplete();
    // With mutex held: stores the result in the pending OVERLAPPED, ends the pending read, and
    // wakes both the waiting threads and its event.
    void complete(DWORD aError, DWORD aBytes);
};

// The one thread that waits for input on every file with a read outstanding, as the
// driver's completion does on Windows.
class IoService
{
public:
    static IoService &instance()
    {
        static IoService *sService = new IoService; // never destroyed: the thread outlives main
        return *sService;
    }
    // Called from ReadFile when a read has to wait; it starts the thread on first use and wakes it
    // so the next poll includes this file's reader.
    void add(const std::shared_ptr<DeviceFile> &aFile)
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        mFiles.insert(aFile);
        if (!mThread.joinable())
            mThread = std::thread(&IoService::run, this);
        wake();
    }
    // Called from complete() with the file's mutex held; run() never holds mMutex while taking a
    // file's mutex, so the two locks never wait on each other.
    void remove(DeviceFile *aFile)
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        for (auto lIt = mFiles.begin(); lIt != mFiles.end(); ++lIt)
            if (lIt->get() == aFile) {
                mFiles.erase(lIt);
                break;
            }
        wake();
    }

private:
    // The eventfd is nonblocking, so wake() never blocks even when earlier wakes are not yet
    // drained; the counts add up and one read clears them all.
    IoService() : mWakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    void wake()
    {
        uint64_t lOne = 1;
        (void)!::write(mWakeFd, &lOne, sizeof lOne);
    }
    // Each round copies the file set under mMutex, polls the wake descriptor and every reader
    // without holding any lock, then lets each readable file try to complete its read.
    void run()
    {
        std::vector<std::shared_ptr<DeviceFile>> lFiles;
        std::vector<pollfd> lPoll;
        for (;;) {
            {
                std::lock_guard<std::mutex> lLock(mMutex);
                // Copying shared pointers keeps every polled file alive, and its descriptor open,
                // even if the file is closed and removed during the poll.
                lFiles.assign(mFiles.begin(), mFiles.end());
            }
            lPoll.assign(1, pollfd{mWakeFd, POLLIN, 0});
            for (const auto &lFile : lFiles)
                lPoll.push_back({lFile->reader.fd(), POLLIN, 0});
            // A failed poll, such as one interrupted by a signal, simply starts the round again.
            if (::poll(lPoll.data(), lPoll.size(), -1) < 0)
                continue;
            // Draining the eventfd is what lets a later wake() make poll return again; a wake only
            // causes the set to be rebuilt.
            if (lPoll[0].revents) {
                uint64_t lCount;
                (void)!::read(mWakeFd, &lCount, sizeof lCount);
            }
            for (size_t i = 1; i < lPoll.size(); ++i) {
                if (!lPoll[i].revents)
                    continue;
                // Entry 0 is the wake descriptor, so poll entry i belongs to lFiles[i - 1].
                DeviceFile &lFile = *lFiles[i - 1];
                std::lock_guard<std::mutex> lLock(lFile.mutex);
                // tryComplete checks pendingOverlapped itself, so a file whose read was cancelled
                // since the copy is left alone.
                lFile.tryComplete();
            }
            lFiles.clear(); // a closed file's descriptors go here, never while polled
        }
    }

    std::mutex mMutex;
    std::set<std::shared_ptr<DeviceFile>> mFiles;
    int mWakeFd;
    std::thread mThread;
};

// As on Windows, the reads a thread issued are cancelled when the thread ends.
struct ThreadReads {
    // Weak pointers, so this list never keeps a closed file alive.
    std::vector<std::weak_ptr<DeviceFile>> files;
    // Aborts a read only if it is still pending and was issued by this thread; a later read on the
    // same file from another thread keeps running.
    ~ThreadReads()
    {
        for (const auto &lWeak : files)
            if (auto lFile = lWeak.lock()) {
                std::lock_guard<std::mutex> lLock(lFile->mutex);
                if (lFile->pendingOverlapped && lFile->pendingThread == std::this_thread::get_id())
                    lFile->complete(ERROR_OPERATION_ABORTED, 0);
            }
    }
    // Prunes files already destroyed and skips duplicates, so a thread that reads one file many
    // times keeps one entry for it.
    void add(const std::shared_ptr<DeviceFile> &aFile)
    {
        files.erase(std::remove_if(files.begin(), files.end(), [](const auto &aWeak) { return aWeak.expired(); }),
                    files.end());
        for (const auto &lWeak : files)
            if (lWeak.lock() == aFile)
                return;
        files.push_back(aFile);
    }
};
thread_local ThreadReads tThreadReads;

void DeviceFile::complete(DWORD aError, DWORD aBytes)
{
    // Internal carries the Windows error code, 0 for success, and InternalHigh the byte count, as
    // ReadFile and GetOverlappedResult read them back.
    pendingOverlapped->Internal = aError;
    pendingOverlapped->InternalHigh = aBytes;
    // Clearing pendingOverlapped is what ends the waits in ReadFile and GetOverlappedResult and
    // lets the next ReadFile start.
    pendingOverlapped = nullptr;
    pendingBuffer = nullptr;
    // The event is moved out so the file stops holding it; it is set last, after the waiting
    // threads have been notified.
    std::shared_ptr<Event> lEvent = std::move(pendingEvent);
    IoService::instance().remove(this);
    completed.notify_all();
    if (lEvent)
        lEvent->set();
}

void DeviceFile::tryComplete()
{
    // Called from ReadFile right after a read is set up and from the I/O thread; with no read
    // pending there is nothing to fill.
    if (!pendingOverlapped)
        return;
    if (disconnected) {
        complete(ERROR_DEVICE_NOT_CONNECTED, 0);
        return;
    }
    uint8_t lPacket[UsbBus::kMaxPacket];
    for (;;) {
        // One recv takes one whole packet: a type byte followed by its payload, at most kMaxPacket
        // bytes.
        ssize_t lLength = ::recv(reader.fd(), lPacket, sizeof lPacket, MSG_DONTWAIT);
        if (lLength < 0 && errno == EINTR)
            continue;
        // Nothing is queued yet, so the read stays pending for the I/O thread to retry once the
        // reader becomes readable.
        if (lLength < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // Zero means the other end closed the connection; that, like any other receive error,
        // marks the device gone for this read and every later one.
        if (lLength <= 0) {
            disconnected = true;
            complete(ERROR_DEVICE_NOT_CONNECTED, 0);
            return;
        }
        if (lPacket[0] == UsbBus::kInput) {
            // The payload is cut to the caller's length: for example, a 65-byte packet carries 64
            // payload bytes, and a 64-byte buffer receives all of them.
            DWORD lBytes = std::min<DWORD>(DWORD(lLength - 1), pendingLength);
            std::memcpy(pendingBuffer, lPacket + 1, lBytes);
            complete(0, lBytes);
            return;
        }
        // The error code follows as four little-endian bytes, so bytes 1 to 4 of 0x1F, 0, 0, 0
        // complete the read with code 31 and no data. Any other packet, or a read error shorter
        // than five bytes, is dropped and the loop takes the next one.
        if (lPacket[0] == UsbBus::kReadError && lLength >= 5) {
            DWORD lCode = DWORD(lPacket[1]) | DWORD(lPacket[2]) << 8 | DWORD(lPacket[3]) << 16 | DWORD(lPacket[4]) << 24;
            complete(lCode, 0);
            return;
        }
    }
}

// Runs from CloseHandle after the handle has left the table, so no new read can start; a read
// still pending fails with ERROR_OPERATION_ABORTED.
void DeviceFile::closed()
{
    std::lock_guard<std::mutex> lLock(mutex);
    if (pendingOverlapped)
        complete(ERROR_OPERATION_ABORTED, 0);
}

// Resolves a device path to an interface present on the bus, then opens the connections the access
// mask asks for; a handle is made only if every one of them opened.
HANDLE openDevice(const std::string &aPath, DWORD aAccess, DWORD aFlags)
{
    auto lFile = std::make_shared<DeviceFile>();
    std::string lFolder = UsbBus::busFolder();
    lFile->name = UsbBus::nameFromDevicePath(aPath);
    // Device paths are not case-sensitive on Windows.
    std::vector<std::string> lPresent = UsbBus::listInterfaces(lFolder, "");
    // Lengths are compared first so std::equal never reads past the shorter name.
    auto lIt = std::find_if(lPresent.begin(), lPresent.end(), [&](const std::string &aName) {
        return aName.size() == lFile->name.size() &&
               std::equal(aName.begin(), aName.end(), lFile->name.begin(),
                          [](char a, char b) {
                              return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
                          });
    });
    if (lIt == lPresent.end() || !UsbBus::parseInterfaceName(*lIt, lFile->id)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // The bus's spelling replaces the caller's, so every connection opens the interface under its
    // listed name.
    lFile->name = *lIt;
    lFile->overlapped = (aFlags & FILE_FLAG_OVERLAPPED) != 0;
    uint32_t lError = 0;
    // With neither read nor write access, only a probe connection is opened, which is enough for
    // queries such as HidD_GetAttributes.
    if (!(aAccess & (GENERIC_READ | GENERIC_WRITE)))
        lError = lFile->probe.open(lFolder, lFile->name, UsbBus::Role::Probe);
    // The connections open in order and the first failure skips the rest; its error code becomes
    // the last error.
    if (!lError && (aAccess & GENERIC_READ))
        lError = lFile->reader.open(lFolder, lFile->name, UsbBus::Role::Read);
    if (!lError && (aAccess & GENERIC_WRITE))
        lError = lFile->writer.open(lFolder, lFile->name, UsbBus::Role::Write);
    lFile->writable = !lError && (aAccess & GENERIC_WRITE);
    if (lError) {
        SetLastError(lError);
        return INVALID_HANDLE_VALUE;
    }
    SetLastError(0);
    // The handle table holds the DeviceFile until CloseHandle removes it.
    return addHandle(lFile);
}

class DeviceInfoSet : public Object
{
public:
    GUID classGuid{};
    std::vector<std::string> names;
};

} // namespace

} // namespace Win32StandIn

using namespace Win32StandIn;

extern "C" {

HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD, LPSECURITY_ATTRIBUTES, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE)
{
    // Only opening an existing device is supported: any other disposition fails with
    // ERROR_ACCESS_DENIED, and a null name fails with ERROR_INVALID_PARAMETER.
    if (!lpFileName || dwCreationDisposition != OPEN_EXISTING) {
        SetLastError(lpFileName ? ERROR_ACCESS_DENIED : ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    return openDevice(lpFileName, dwDesiredAccess, dwFlagsAndAttributes);
}

HANDLE CreateFileW(LPCWSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode, LPSECURITY_ATTRIBUTES lpSecurity,
                   DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes, HANDLE hTemplateFile)
{
    if (!lpFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // The wide path is converted to UTF-8, and every further check runs in CreateFileA.
    return CreateFileA(narrow(lpFileName).c_str(), dwDesiredAccess, dwShareMode, lpSecurity, dwCreationDisposition,
                       dwFlagsAndAttributes, hTemplateFile);
}

BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped)
{
    auto lFile = find<DeviceFile>(hFile);
    if (!lFile) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // A file opened without GENERIC_READ has no reader connection.
    if (!lFile->reader.isOpen()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!lpBuffer || (lFile->overlapped && !lpOverlapped)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The HID driver takes only buffers that hold a whole input report.
    if (nNumberOfBytesToRead < UsbBus::kReportSize) {
        SetLastError(ERROR_INVALID_USER_BUFFER);
        return FALSE;
    }
    // Synchronous files use this stack OVERLAPPED so both modes share the pending-read path; it
    // outlives the read because this call waits for completion before returning.
    OVERLAPPED lLocal{};
    LPOVERLAPPED lOverlapped = lFile->overlapped ? lpOverlapped : &lLocal;
    // Looked up before the file's mutex is taken; an hEvent that is not an event handle leaves the
    // read with no event to set.
    std::shared_ptr<Event> lEvent = lFile->overlapped ? find<Event>(lpOverlapped->hEvent) : nullptr;

    std::unique_lock<std::mutex> lLock(lFile->mutex);
    // Only one read can be outstanding per file: a second one, from any thread, fails with
    // ERROR_BUSY instead of queueing.
    if (lFile->pendingOverlapped) {
        SetLastError(ERROR_BUSY);
        return FALSE;
    }
    lOverlapped->Internal = STATUS_PENDING;
    lOverlapped->InternalHigh = 0;
    lFile->pendingOverlapped = lOverlapped;
    lFile->pendingBuffer = static_cast<uint8_t *>(lpBuffer);
    lFile->pendingLength = nNumberOfBytesToRead;
    lFile->pendingEvent = lEvent;
    lFile->pendingThread = std::this_thread::get_id();
    // A packet already queued completes the read here, without the I/O thread.
    lFile->tryComplete();
    if (lFile->pendingOverlapped) {
        // While the read is still pending, the I/O thread watches the reader, and this thread's
        // exit aborts the read if it has not completed by then.
        IoService::instance().add(lFile);
        tThreadReads.add(lFile);
        if (lFile->overlapped) {
            SetLastError(ERROR_IO_PENDING);
            return FALSE;
        }
        // Waiting releases the file's mutex, so the I/O thread or a cancel can complete the read
        // in the meantime.
        lFile->completed.wait(lLock, [&] { return lFile->pendingOverlapped != &lLocal; });
    }
    // The result is read back from the OVERLAPPED whether complete() ran here, on the I/O thread
    // or through a cancel.
    if (lpNumberOfBytesRead)
        *lpNumberOfBytesRead = DWORD(lOverlapped->InternalHigh);
    if (lOverlapped->Internal != 0) {
        SetLastError(DWORD(lOverlapped->Internal));
        return FALSE;
    }
    SetLastError(0);
    return TRUE;
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               LPOVERLAPPED lpOverlapped)
{
    auto lFile = find<DeviceFile>(hFile);
    if (!lFile) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Zeroed before any check, so a failed write never leaves a stale count.
    if (lpNumberOfBytesWritten)
        *lpNumberOfBytesWritten = 0;
    // writable is false unless GENERIC_WRITE was asked for and its connection opened, so the
    // writer is open whenever this check passes.
    if (!lFile->writable) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // An output report is always written whole.
    if (!lpBuffer || nNumberOfBytesToWrite != UsbBus::kReportSize) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    uint32_t lError;
    {
        std::lock_guard<std::mutex> lLock(lFile->writeMutex);
        // The result code is 0 on success; otherwise it becomes the last error and the
        // OVERLAPPED's status.
        lError = lFile->writer.transact(static_cast<const uint8_t *>(lpBuffer), nNumberOfBytesToWrite);
    }
    if (lpOverlapped) { // completed at once; the caller's wait finds it done
        lpOverlapped->Internal = lError;
        lpOverlapped->InternalHigh = lError ? 0 : nNumberOfBytesToWrite;
        if (auto lEvent = find<Event>(lpOverlapped->hEvent))
            lEvent->set();
    }
    if (lError) {
        SetLastError(lError);
        return FALSE;
    }
    if (lpNumberOfBytesWritten)
        *lpNumberOfBytesWritten = nNumberOfBytesToWrite;
    SetLastError(0);
    return TRUE;
}

BOOL GetOverlappedResult(HANDLE hFile, LPOVERLAPPED lpOverlapped, LPDWORD lpNumberOfBytesTransferred, BOOL bWait)
{
    auto lFile = find<DeviceFile>(hFile);
    if (!lFile || !lpOverlapped) {
        SetLastError(lFile ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::unique_lock<std::mutex> lLock(lFile->mutex);
    // Only the read this file still holds counts as in progress; any other OVERLAPPED is reported
    // from the result already stored in it.
    if (lFile->pendingOverlapped == lpOverlapped) {
        if (!bWait) {
            SetLastError(ERROR_IO_INCOMPLETE);
            return FALSE;
        }
        lFile->completed.wait(lLock, [&] { return lFile->pendingOverlapped != lpOverlapped; });
    }
    if (lpNumberOfBytesTransferred)
        *lpNumberOfBytesTransferred = DWORD(lpOverlapped->InternalHigh);
    if (lpOverlapped->Internal != 0) {
        SetLastError(DWORD(lpOverlapped->Internal));
        return FALSE;
    }
    // Success leaves the last error as it was.
    return TRUE;
}

BOOL CancelIoEx(HANDLE hFile, LPOVERLAPPED lpOverlapped)
{
    auto lFile = find<DeviceFile>(hFile);
    if (!lFile) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> lLock(lFile->mutex);
    // A null OVERLAPPED cancels whatever read is pending; a given one must be the pending read,
    // otherwise nothing is cancelled.
    if (!lFile->pendingOverlapped || (lpOverlapped && lFile->pendingOverlapped != lpOverlapped)) {
        SetLastError(1168); // ERROR_NOT_FOUND: nothing to cancel
        return FALSE;
    }
    // The read completes with ERROR_OPERATION_ABORTED, its waiters wake and its event is set.
    lFile->complete(ERROR_OPERATION_ABORTED, 0);
    return TRUE;
}

BOOL CancelIo(HANDLE hFile)
{
    auto lFile = find<DeviceFile>(hFile);
    if (!lFile) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Only the calling thread's I/O; a read issued by another thread goes on.
    std::lock_guard<std::mutex> lLock(lFile->mutex);
    // Returns TRUE even when nothing was pending.
    if (lFile->pendingOverlapped && lFile->pendingThread == std::this_thread::get_id())
        lFile->complete(ERROR_OPERATION_ABORTED, 0);
    return TRUE;
}

// ---- SetupAPI -------------------------------------------------------------------------------

HDEVINFO SetupDiGetClassDevsA(const GUID *ClassGuid, LPCSTR, HWND, DWORD Flags)
{
    // Only device-interface queries are served, and a null class is accepted only together with
    // DIGCF_ALLCLASSES.
    if (!(Flags & DIGCF_DEVICEINTERFACE) || (!ClassGuid && !(Flags & DIGCF_ALLCLASSES))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    auto lSet = std::make_shared<DeviceInfoSet>();
    std::string lClass;
    // A class GUID other than HID or USB device gives an empty class name, so the set is made with
    // no names and enumeration finds nothing.
    if (!(Flags & DIGCF_ALLCLASSES)) {
        lSet->classGuid = *ClassGuid;
        lClass = interfaceClassOf(*ClassGuid);
    }
    if (!lClass.empty() || (Flags & DIGCF_ALLCLASSES))
        lSet->names = UsbBus::listInterfaces(UsbBus::busFolder(), lClass);
    SetLastError(0);
    return addHandle(lSet);
}

HDEVINFO SetupDiGetClassDevsW(const GUID *ClassGuid, LPCWSTR, HWND hwndParent, DWORD Flags)
{
    return SetupDiGetClassDevsA(ClassGuid, nullptr, hwndParent, Flags);
}

BOOL SetupDiEnumDeviceInterfaces(HDEVINFO DeviceInfoSet, PSP_DEVINFO_DATA, const GUID *InterfaceClassGuid,
                                 DWORD MemberIndex, PSP_DEVICE_INTERFACE_DATA DeviceInterfaceData)
{
    auto lSet = find<class DeviceInfoSet>(DeviceInfoSet);
    if (!lSet) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!InterfaceClassGuid || !DeviceInterfaceData || DeviceInterfaceData->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA)) {
        SetLastError(DeviceInterfaceData ? ERROR_INVALID_USER_BUFFER : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string lClass = interfaceClassOf(*InterfaceClassGuid);
    DWORD lSeen = 0;
    // MemberIndex counts only names of the asked class: with names HID a, USB b and HID c, HID
    // index 1 finds c.
    for (size_t i = 0; i < lSet->names.size(); ++i) {
        UsbBus::InterfaceId lId;
        UsbBus::parseInterfaceName(lSet->names[i], lId);
        if (lId.interfaceClass != lClass)
            continue;
        if (lSeen++ == MemberIndex) {
            DeviceInterfaceData->InterfaceClassGuid = *InterfaceClassGuid;
            DeviceInterfaceData->Flags = SPINT_ACTIVE;
            // Reserved keeps the name's position plus one (3 for c above), so 0 marks data that
            // was never filled; interfacePath reverses this.
            DeviceInterfaceData->Reserved = i + 1;
            return TRUE;
        }
    }
    SetLastError(ERROR_NO_MORE_ITEMS);
    return FALSE;
}

} // extern "C"

namespace {

// The device path of an enumerated interface, or empty with the last error set.
std::string interfacePath(HDEVINFO aSet, PSP_DEVICE_INTERFACE_DATA aData)
{
    auto lSet = find<Win32StandIn::DeviceInfoSet>(aSet);
    if (!lSet) {
        SetLastError(ERROR_INVALID_HANDLE);
        return {};
    }
    // Reserved must name a position inside this set, 1 to its size, as SetupDiEnumDeviceInterfaces
    // stored it; callers treat the empty result as failure.
    if (!aData || aData->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA) || aData->Reserved == 0 ||
        aData->Reserved > lSet->names.size()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return {};
    }
    return UsbBus::devicePath(lSet->names[aData->Reserved - 1]);
}

template <class Detail, class Char>
BOOL interfaceDetail(HDEVINFO aSet, PSP_DEVICE_INTERFACE_DATA aData, Detail *aDetail, DWORD aDetailSize,
                     PDWORD aRequiredSize, const std::basic_string<Char> &aPath)
{
    (void)aSet;
    (void)aData;
    // The size covers the structure up to DevicePath plus the path and its terminator in Char
    // units, so a 40-character path in the wide form needs the offset plus 41 wchar_t.
    DWORD lRequired = DWORD(offsetof(Detail, DevicePath) + (aPath.size() + 1) * sizeof(Char));
    if (aRequiredSize)
        *aRequiredSize = lRequired;
    // A null buffer with size 0 is the usual size query: it fails with ERROR_INSUFFICIENT_BUFFER
    // after the required size has been stored.
    if (!aDetail) {
        SetLastError(aDetailSize ? ERROR_INVALID_USER_BUFFER : ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    // cbSize must be the fixed structure size, not the size of the buffer passed.
    if (aDetail->cbSize != sizeof(Detail)) {
        SetLastError(ERROR_INVALID_USER_BUFFER);
        return FALSE;
    }
    if (aDetailSize < lRequired) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(aDetail->DevicePath, aPath.c_str(), (aPath.size() + 1) * sizeof(Char));
    SetLastError(0);
    return TRUE;
}

} // namespace

extern "C" {

BOOL SetupDiGetDeviceInterfaceDetailA(HDEVINFO DeviceInfoSet, PSP_DEVICE_INTERFACE_DATA DeviceInterfaceData,
                                      PSP_DEVICE_INTERFACE_DETAIL_DATA_A DeviceInterfaceDetailData,
                                      DWORD DeviceInterfaceDetailDataSize, PDWORD RequiredSize, PSP_DEVINFO_DATA)
{
    std::string lPath = interfacePath(DeviceInfoSet, DeviceInterfaceData);
    if (lPath.empty())
        return FALSE;
    return interfaceDetail(DeviceInfoSet, DeviceInterfaceData, DeviceInterfaceDetailData,
                           DeviceInterfaceDetailDataSize, RequiredSize, lPath);
}

BOOL SetupDiGetDeviceInterfaceDetailW(HDEVINFO DeviceInfoSet, PSP_DEVICE_INTERFACE_DATA DeviceInterfaceData,
                                      PSP_DEVICE_INTERFACE_DETAIL_DATA_W DeviceInterfaceDetailData,
                                      DWORD DeviceInterfaceDetailDataSize, PDWORD RequiredSize, PSP_DEVINFO_DATA)
{
    std::string lPath = interfacePath(DeviceInfoSet, DeviceInterfaceData);
    if (lPath.empty())
        return FALSE;
    // The UTF-8 path is widened so DevicePath holds wchar_t and the required size counts wchar_t
    // units.
    return interfaceDetail(DeviceInfoSet, DeviceInterfaceData, DeviceInterfaceDetailData,
                           DeviceInterfaceDetailDataSize, RequiredSize, widen(lPath));
}

BOOL SetupDiDestroyDeviceInfoList(HDEVINFO DeviceInfoSet)
{
    if (!find<Win32StandIn::DeviceInfoSet>(DeviceInfoSet)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Removing the handle drops the table's reference to the set.
    removeHandle(DeviceInfoSet);
    return TRUE;
}

// ---- HID ------------------------------------------------------------------------------------

void HidD_GetHidGuid(LPGUID HidGuid)
{
    if (HidGuid)
        *HidGuid = GUID_DEVINTERFACE_HID;
}

BOOLEAN HidD_GetAttributes(HANDLE HidDeviceObject, PHIDD_ATTRIBUTES Attributes)
{
    auto lFile = find<DeviceFile>(HidDeviceObject);
    // Only HID-class files have attributes; a USB device file gets ERROR_INVALID_PARAMETER.
    if (!lFile || !Attributes || lFile->id.interfaceClass != "HID") {
        SetLastError(lFile ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    Attributes->Size = sizeof(HIDD_ATTRIBUTES);
    Attributes->VendorID = lFile->id.vendor;
    Attributes->ProductID = lFile->id.product;
    Attributes->VersionNumber = 0x0100;
    return TRUE;
}

BOOLEAN HidD_FlushQueue(HANDLE HidDeviceObject)
{
    auto lFile = find<DeviceFile>(HidDeviceObject);
    if (!lFile) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Without a reader no input is queued, so there is nothing to flush.
    if (!lFile->reader.isOpen())
        return TRUE;
    // Holding the file's mutex keeps the I/O thread and ReadFile from receiving while packets are
    // being discarded.
    std::lock_guard<std::mutex> lLock(lFile->mutex);
    uint8_t lPacket[UsbBus::kMaxPacket];
    for (;;) {
        // Peek first: the end of the connection must stay for the next read to see.
        ssize_t lLength = ::recv(lFile->reader.fd(), lPacket, sizeof lPacket, MSG_DONTWAIT | MSG_PEEK);
        // Stops once nothing is queued or the connection has ended.
        if (lLength <= 0)
            break;
        (void)!::recv(lFile->reader.fd(), lPacket, sizeof lPacket, MSG_DONTWAIT);
    }
    return TRUE;
}

} // extern "C"
