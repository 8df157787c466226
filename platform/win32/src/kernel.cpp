// Last error, handles, events, error texts.
#include "objects.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace Win32StandIn {

namespace {

// Each thread has its own last error, as on Windows.
thread_local DWORD tLastError = 0;

// Maps handle values to their objects; next only grows, by 4 each time starting at 0x1000, so a
// closed handle's value is never handed out again.
struct HandleTable {
    std::mutex mutex;
    std::map<uintptr_t, std::shared_ptr<Object>> objects;
    uintptr_t next = 0x1000;
};

HandleTable &handleTable()
{
    // Never destroyed: handles may still be closed by threads ending after main.
    static HandleTable *sTable = new HandleTable;
    return *sTable;
}

} // namespace

void Event::set()
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mSignalled = true;
    // A manual-reset event stays set and releases every waiter; an auto-reset event releases one
    // waiter, which then clears it in wait().
    if (mManualReset)
        mChanged.notify_all();
    else
        mChanged.notify_one();
}

void Event::reset()
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mSignalled = false;
}

bool Event::wait(DWORD aMilliseconds)
{
    std::unique_lock<std::mutex> lLock(mMutex);
    auto lSignalled = [this] { return mSignalled; };
    // INFINITE waits with no limit; any other value, 0 included, waits that long and then returns
    // false if the event is still clear.
    if (aMilliseconds == INFINITE)
        mChanged.wait(lLock, lSignalled);
    else if (!mChanged.wait_for(lLock, std::chrono::milliseconds(aMilliseconds), lSignalled))
        return false;
    // An auto-reset event is consumed by the waiter that sees it set, so each set() lets only one
    // wait succeed.
    if (!mManualReset)
        mSignalled = false;
    return true;
}

HANDLE addHandle(std::shared_ptr<Object> aObject)
{
    HandleTable &lTable = handleTable();
    std::lock_guard<std::mutex> lLock(lTable.mutex);
    uintptr_t lValue = lTable.next;
    lTable.next += 4;
    lTable.objects.emplace(lValue, std::move(aObject));
    return reinterpret_cast<HANDLE>(lValue);
}

std::shared_ptr<Object> findHandle(HANDLE aHandle)
{
    HandleTable &lTable = handleTable();
    std::lock_guard<std::mutex> lLock(lTable.mutex);
    auto lIt = lTable.objects.find(reinterpret_cast<uintptr_t>(aHandle));
    return lIt == lTable.objects.end() ? nullptr : lIt->second;
}

// Returns the object so the caller can act on it after the table lock is released, as CloseHandle
// does with closed().
std::shared_ptr<Object> removeHandle(HANDLE aHandle)
{
    HandleTable &lTable = handleTable();
    std::lock_guard<std::mutex> lLock(lTable.mutex);
    auto lIt = lTable.objects.find(reinterpret_cast<uintptr_t>(aHandle));
    if (lIt == lTable.objects.end())
        return nullptr;
    std::shared_ptr<Object> lObject = std::move(lIt->second);
    lTable.objects.erase(lIt);
    return lObject;
}

// Encodes each wchar_t as one UTF-8 code point of 1 to 4 bytes; for example, U+00E9 becomes 0xC3
// 0xA9. A null pointer gives an empty string.
std::string narrow(const wchar_t *aText)
{
    std::string lResult;
    for (; aText && *aText; ++aText) {
        wchar_t lChar = *aText;
        if (lChar < 0x80) {
            lResult += char(lChar);
        } else if (lChar < 0x800) {
            lResult += char(0xC0 | (lChar >> 6));
            lResult += char(0x80 | (lChar & 0x3F));
        } else if (lChar < 0x10000) {
            lResult += char(0xE0 | (lChar >> 12));
            lResult += char(0x80 | ((lChar >> 6) & 0x3F));
            lResult += char(0x80 | (lChar & 0x3F));
        } else {
            lResult += char(0xF0 | (lChar >> 18));
            lResult += char(0x80 | ((lChar >> 12) & 0x3F));
            lResult += char(0x80 | ((lChar >> 6) & 0x3F));
            lResult += char(0x80 | (lChar & 0x3F));
        }
    }
    return lResult;
}

// Decodes UTF-8 by the lead byte's range: for 0xC3 0xA9, lMore is 1, lChar starts at 0x03 and
// becomes (0x03 << 6) | 0x29 = 0xE9. A sequence cut off at the end keeps the bits read so far.
std::wstring widen(const std::string &aText)
{
    std::wstring lResult;
    for (size_t i = 0; i < aText.size();) {
        unsigned char lByte = static_cast<unsigned char>(aText[i]);
        int lMore = lByte < 0x80 ? 0 : lByte < 0xE0 ? 1 : lByte < 0xF0 ? 2 : 3;
        wchar_t lChar = lMore == 0 ? lByte : lMore == 1 ? (lByte & 0x1F) : lMore == 2 ? (lByte & 0x0F) : (lByte & 0x07);
        ++i;
        for (int k = 0; k < lMore && i < aText.size(); ++k, ++i)
            lChar = (lChar << 6) | (static_cast<unsigned char>(aText[i]) & 0x3F);
        lResult += lChar;
    }
    return lResult;
}

namespace {

// The system's texts of the error codes this layer reports, as Windows words them.
const wchar_t *errorText(DWORD aCode)
{
    switch (aCode) {
    case 0: return L"The operation completed successfully.\r\n";
    case 1: return L"Incorrect function.\r\n";
    case 2: return L"The system cannot find the file specified.\r\n";
    case 3: return L"The system cannot find the path specified.\r\n";
    case 5: return L"Access is denied.\r\n";
    case 6: return L"The handle is invalid.\r\n";
    case 8: return L"Not enough memory resources are available to process this command.\r\n";
    case 13: return L"The data is invalid.\r\n";
    case 31: return L"A device attached to the system is not functioning.\r\n";
    case 87: return L"The parameter is incorrect.\r\n";
    case 121: return L"The semaphore timeout period has expired.\r\n";
    case 122: return L"The data area passed to a system call is too small.\r\n";
    case 126: return L"The specified module could not be found.\r\n";
    case 127: return L"The specified procedure could not be found.\r\n";
    case 170: return L"The requested resource is in use.\r\n";
    case 193: return L"%1 is not a valid Win32 application.\r\n";
    case 259: return L"No more data is available.\r\n";
    case 995: return L"The I/O operation has been aborted because of either a thread exit or an application request.\r\n";
    case 996: return L"Overlapped I/O event is not in a signaled state.\r\n";
    case 997: return L"Overlapped I/O operation is in progress.\r\n";
    case 1167: return L"The device is not connected.\r\n";
    case 1400: return L"Invalid window handle.\r\n";
    case 1407: return L"Cannot find window class.\r\n";
    case 1410: return L"Class already exists.\r\n";
    case 1411: return L"Class does not exist.\r\n";
    case 1412: return L"Class still has open windows.\r\n";
    case 1784: return L"The supplied user buffer is not valid for the requested operation.\r\n";
    // A code missing here makes FormatMessage fail with ERROR_MR_MID_NOT_FOUND.
    default: return nullptr;
    }
}

} // namespace

} // namespace Win32StandIn

using namespace Win32StandIn;

extern "C" {

DWORD GetLastError(void)
{
    return tLastError;
}

void SetLastError(DWORD dwErrCode)
{
    tLastError = dwErrCode;
}

BOOL CloseHandle(HANDLE hObject)
{
    // The handle is removed first, so no other lookup finds the object while closed() runs.
    std::shared_ptr<Object> lObject = removeHandle(hObject);
    if (!lObject) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    lObject->closed();
    return TRUE;
}

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCWSTR lpName)
{
    if (lpName) { // named events are shared between processes; nothing here needs them
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    SetLastError(0);
    return addHandle(std::make_shared<Event>(bManualReset != FALSE, bInitialState != FALSE));
}

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState, LPCSTR lpName)
{
    if (lpName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    return CreateEventW(lpEventAttributes, bManualReset, bInitialState, nullptr);
}

BOOL SetEvent(HANDLE hEvent)
{
    auto lEvent = find<Event>(hEvent);
    if (!lEvent) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    lEvent->set();
    return TRUE;
}

BOOL ResetEvent(HANDLE hEvent)
{
    auto lEvent = find<Event>(hEvent);
    if (!lEvent) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    lEvent->reset();
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds)
{
    auto lEvent = find<Event>(hHandle);
    // Only events can be waited on; any other handle, even a valid one, gives WAIT_FAILED.
    if (!lEvent) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    return lEvent->wait(dwMilliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

void Sleep(DWORD dwMilliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds));
}

DWORD GetCurrentThreadId(void)
{
    // The kernel's id for the calling thread, from the gettid system call.
    return static_cast<DWORD>(::syscall(SYS_gettid));
}

DWORD GetTickCount(void)
{
    using namespace std::chrono;
    // Milliseconds of the steady clock truncated to 32 bits, so the count wraps about every 49.7
    // days.
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DWORD FormatMessageW(DWORD dwFlags, LPCVOID, DWORD dwMessageId, DWORD, LPWSTR lpBuffer, DWORD nSize, void *)
{
    // Only system message texts are produced; without FORMAT_MESSAGE_FROM_SYSTEM there is no text.
    const wchar_t *lText = (dwFlags & FORMAT_MESSAGE_FROM_SYSTEM) ? errorText(dwMessageId) : nullptr;
    if (!lText || !lpBuffer) {
        SetLastError(lText ? ERROR_INVALID_PARAMETER : ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    DWORD lLength = static_cast<DWORD>(std::wcslen(lText));
    // With ALLOCATE_BUFFER, lpBuffer is really the address of a pointer that receives a malloc'd
    // copy of at least nSize characters, to be released with LocalFree.
    if (dwFlags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
        auto *lCopy = static_cast<wchar_t *>(std::malloc((std::max<DWORD>(lLength + 1, nSize)) * sizeof(wchar_t)));
        std::wmemcpy(lCopy, lText, lLength + 1);
        *reinterpret_cast<LPWSTR *>(lpBuffer) = lCopy;
        // The returned length leaves out the terminator.
        return lLength;
    }
    // The buffer must hold the text plus its terminator.
    if (nSize < lLength + 1) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::wmemcpy(lpBuffer, lText, lLength + 1);
    return lLength;
}

DWORD FormatMessageA(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId, DWORD dwLanguageId, LPSTR lpBuffer,
                     DWORD nSize, void *Arguments)
{
    const wchar_t *lText = (dwFlags & FORMAT_MESSAGE_FROM_SYSTEM) ? errorText(dwMessageId) : nullptr;
    if (!lText || !lpBuffer) {
        // With no text or no buffer, the wide version runs only to set the same error, since it is
        // given a null buffer.
        return FormatMessageW(dwFlags, lpSource, dwMessageId, dwLanguageId, nullptr, nSize, Arguments);
    }
    std::string lNarrow = narrow(lText);
    // The length is in UTF-8 bytes, which can exceed the wide character count for non-ASCII text.
    DWORD lLength = static_cast<DWORD>(lNarrow.size());
    if (dwFlags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
        auto *lCopy = static_cast<char *>(std::malloc(std::max<DWORD>(lLength + 1, nSize)));
        std::memcpy(lCopy, lNarrow.c_str(), lLength + 1);
        *reinterpret_cast<LPSTR *>(lpBuffer) = lCopy;
        return lLength;
    }
    if (nSize < lLength + 1) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpBuffer, lNarrow.c_str(), lLength + 1);
    return lLength;
}

HLOCAL LocalFree(HLOCAL hMem)
{
    // Frees what FormatMessage allocated; returning NULL signals success.
    std::free(hMem);
    return NULL;
}

} // extern "C"
