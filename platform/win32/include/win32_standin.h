// The part of the Windows API that the link library's Windows code uses, for builds on other
// systems. Types keep their Windows widths (DWORD is 32 bits even where long is 64); strings
// of 16-bit characters are wchar_t. Behind the functions is the simulated USB bus
// (usb_bus/usb_bus.h): devices are sockets in a bus folder.
#pragma once

#ifdef _WIN32
#error "On Windows the real Windows headers are used; platform/win32 is not built"
#endif

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

#define WINAPI
#define CALLBACK
#define __stdcall
#define __cdecl
#define APIENTRY
#define FAR
#define NEAR
// CONST and VOID expand to the C keywords, and the calling-convention and annotation macros around
// them expand to nothing, so Windows-style prototypes compile unchanged.
#define CONST const
#define VOID void
#define IN
#define OUT
#define OPTIONAL

#ifndef UNICODE
#define UNICODE
#endif

// The widths come from <cstdint> rather than from long, so structures that embed these types keep
// the sizes they have on Windows. BOOL is an int, but BOOLEAN, the return type of the HidD calls,
// is a single byte.
typedef int BOOL;
typedef unsigned char BOOLEAN;
typedef unsigned char BYTE;
typedef unsigned char UCHAR;
typedef uint16_t WORD;
typedef uint16_t USHORT;
typedef uint32_t DWORD;
typedef uint32_t ULONG;
typedef uint32_t UINT;
typedef int32_t LONG;
typedef int INT;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef size_t SIZE_T;
typedef char CHAR;
typedef wchar_t WCHAR;
// TCHAR follows WCHAR with no switch because UNICODE is forced on above.
typedef WCHAR TCHAR;
typedef void *PVOID;
typedef void *LPVOID;
typedef const void *LPCVOID;
typedef CHAR *LPSTR;
typedef const CHAR *LPCSTR;
typedef WCHAR *LPWSTR;
typedef WCHAR *PWSTR;
typedef const WCHAR *LPCWSTR;
typedef const WCHAR *PCWSTR;
typedef LPCWSTR LPCTSTR;
typedef LPWSTR LPTSTR;
typedef DWORD *LPDWORD;
typedef DWORD *PDWORD;
typedef ULONG *PULONG;
typedef BOOL *LPBOOL;
typedef BYTE *LPBYTE;
typedef BYTE *PBYTE;
typedef WORD ATOM;
typedef WORD LANGID;
typedef LONG_PTR LRESULT;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG HRESULT;

// Window, module, icon, brush and menu handles are pointers to distinct incomplete structs, so
// passing one where another is expected fails to compile. HANDLE, HDEVINFO and HDEVNOTIFY are
// plain void pointers and convert freely.
typedef void *HANDLE;
typedef HANDLE *PHANDLE;
typedef HANDLE *LPHANDLE;
typedef struct HWND__ *HWND;
typedef struct HINSTANCE__ *HINSTANCE;
typedef HINSTANCE HMODULE;
typedef struct HICON__ *HICON;
typedef HICON HCURSOR;
typedef struct HBRUSH__ *HBRUSH;
typedef struct HMENU__ *HMENU;
typedef PVOID HDEVINFO;
typedef PVOID HDEVNOTIFY;
typedef HDEVNOTIFY *PHDEVNOTIFY;
typedef HANDLE HLOCAL;

// Only ever cast to the entry point's own type; void(void) is the pointer type that compilers
// accept in such casts without a cast-function-type warning.
typedef void (*FARPROC)(void);
// The window procedure a WNDCLASSEXW carries and DispatchMessageW calls for each message.
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

// TRUE and FALSE are plain ints that match BOOL.
#define TRUE 1
#define FALSE 0
#ifndef NULL
// This takes effect only when no header included earlier has defined NULL, so an existing
// definition wins.
#define NULL 0
#endif

// Literals are always wide because UNICODE is forced: TEXT("HID") becomes L"HID", which fits
// LPCWSTR.
#define TEXT(text) L##text
#define _T(text) L##text
// MAX_PATH counts characters, including the terminating null.
#define MAX_PATH 260
// As a wait time, INFINITE is the largest DWORD.
#define INFINITE 0xFFFFFFFFu
// INVALID_HANDLE_VALUE is -1 turned into a pointer, so it is not null. CreateFile reports failure
// with this value, so callers compare against it and not against NULL.
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

// The value is widened to DWORD_PTR before masking, so a pointer-sized WPARAM or LPARAM works too.
// For 0x12345678, LOWORD gives 0x5678 and HIWORD gives 0x1234.
#define LOWORD(value) ((WORD)(((DWORD_PTR)(value)) & 0xFFFF))
#define HIWORD(value) ((WORD)((((DWORD_PTR)(value)) >> 16) & 0xFFFF))
// The sublanguage goes in the upper bits: MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT) is (1 << 10) |
// 0, which is 0x400.
#define MAKELANGID(primary, sub) ((((WORD)(sub)) << 10) | (WORD)(primary))
#define LANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_NEUTRAL 0x00
// These map directly onto memset and memcpy, and SecureZeroMemory is the same as ZeroMemory.
#define ZeroMemory(destination, length) memset((destination), 0, (length))
#define SecureZeroMemory ZeroMemory
#define CopyMemory(destination, source, length) memcpy((destination), (source), (length))

// A GUID is 32, 16 and 16 bits followed by 8 bytes, 16 bytes in all, with fields in the Windows
// order.
typedef struct _GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
} GUID;
typedef GUID *LPGUID;
typedef const GUID *LPCGUID;
typedef const GUID &REFGUID;
// Each translation unit that expands DEFINE_GUID gets its own static copy, so no single file has
// to hold the one definition.
#define DEFINE_GUID(name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8) \
    static const GUID name = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}}

typedef struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *PSECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

// Offset and OffsetHigh share their storage with Pointer, so writing one overwrites the other.
// InternalHigh is read as the byte count once Internal is no longer STATUS_PENDING.
typedef struct _OVERLAPPED {
    ULONG_PTR Internal;     // status of the operation: STATUS_PENDING while it runs
    ULONG_PTR InternalHigh; // bytes transferred
    union {
        struct {
            DWORD Offset;
            DWORD OffsetHigh;
        };
        PVOID Pointer;
    };
    HANDLE hEvent;
} OVERLAPPED, *LPOVERLAPPED;

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT;

// This is the record that GetMessageW fills and that TranslateMessage and DispatchMessageW read.
typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *PMSG, *LPMSG;

// Following the Windows convention, cbSize is set to sizeof(WNDCLASSEXW) before RegisterClassExW
// is called.
typedef struct tagWNDCLASSEXW {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXW, *PWNDCLASSEXW, *LPWNDCLASSEXW;
typedef WNDCLASSEXW WNDCLASSEX;

// Error codes (the ones this layer reports).
#define ERROR_SUCCESS 0L
// These are long literals compared against the DWORD from GetLastError. The bus's codes share the
// same values (1, 2, 5, 31, 121 and 1167), so an error read from a device can be compared with
// these names directly.
#define NO_ERROR 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_INVALID_DATA 13L
#define ERROR_GEN_FAILURE 31L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_SEM_TIMEOUT 121L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_BUSY 170L
#define ERROR_BAD_EXE_FORMAT 193L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_MR_MID_NOT_FOUND 317L
#define ERROR_OPERATION_ABORTED 995L
#define ERROR_IO_INCOMPLETE 996L
#define ERROR_IO_PENDING 997L
#define ERROR_DEVICE_NOT_CONNECTED 1167L
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_CLASS_HAS_WINDOWS 1412L
#define ERROR_INVALID_USER_BUFFER 1784L

// This value sits in OVERLAPPED::Internal while an operation is still running.
#define STATUS_PENDING 0x00000103L

// These are results of WaitForSingleObject. WAIT_FAILED has the same bits as INFINITE, but one is
// a result and the other is an argument.
#define WAIT_OBJECT_0 0x00000000L
#define WAIT_ABANDONED 0x00000080L
#define WAIT_TIMEOUT 0x00000102L
#define WAIT_FAILED 0xFFFFFFFFu

// Access rights are bits: GENERIC_READ | GENERIC_WRITE is 0xC0000000.
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002
// The creation dispositions are single values, not bits; only one of them is passed.
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define FILE_ATTRIBUTE_NORMAL 0x00000080
// FILE_FLAG_OVERLAPPED has the same bit as GENERIC_WRITE, but it belongs in dwFlagsAndAttributes.
// There, ORed with FILE_ATTRIBUTE_NORMAL, it gives 0x40000080.
#define FILE_FLAG_OVERLAPPED 0x40000000

// With FORMAT_MESSAGE_ALLOCATE_BUFFER, lpBuffer is the address of a pointer that receives the
// text, and that text is released with LocalFree.
#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200
#define FORMAT_MESSAGE_FROM_STRING 0x00000400
#define FORMAT_MESSAGE_FROM_HMODULE 0x00000800
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000

// Window messages.
#define WM_NULL 0x0000
// WM_DEVICECHANGE carries arrivals and removals to windows registered with
// RegisterDeviceNotificationW. Numbers from WM_USER upward are for a program's own messages.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_DEVICECHANGE 0x0219
#define WM_USER 0x0400
// Used as the parent of CreateWindowExW, HWND_MESSAGE asks for a window that only receives
// messages.
#define HWND_MESSAGE ((HWND)(LONG_PTR)-3)

// DEVICE_NOTIFY_WINDOW_HANDLE, which is 0, says the recipient is an HWND.
// DEVICE_NOTIFY_ALL_INTERFACE_CLASSES is a bit ORed onto it.
#define DEVICE_NOTIFY_WINDOW_HANDLE 0x00000000
#define DEVICE_NOTIFY_SERVICE_HANDLE 0x00000001
#define DEVICE_NOTIFY_ALL_INTERFACE_CLASSES 0x00000004

#ifdef __cplusplus
extern "C" {
#endif

// Kernel: errors, handles, events, files.
DWORD GetLastError(void);
void SetLastError(DWORD dwErrCode);
// One call releases events, files and device handles alike.
BOOL CloseHandle(HANDLE hObject);
HANDLE CreateEventW(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState, LPCWSTR lpName);
HANDLE CreateEventA(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState, LPCSTR lpName);
BOOL SetEvent(HANDLE hEvent);
BOOL ResetEvent(HANDLE hEvent);
DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
void Sleep(DWORD dwMilliseconds);
DWORD GetCurrentThreadId(void);
DWORD GetTickCount(void);
HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile);
HANDLE CreateFileW(LPCWSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile);
// One read at a time per handle: a second one while a read is outstanding fails with ERROR_BUSY.
BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped);
BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               LPOVERLAPPED lpOverlapped);
// When bWait is FALSE and the operation is still running, the call fails with ERROR_IO_INCOMPLETE
// instead of waiting.
BOOL GetOverlappedResult(HANDLE hFile, LPOVERLAPPED lpOverlapped, LPDWORD lpNumberOfBytesTransferred, BOOL bWait);
// CancelIo stops every outstanding operation on the handle, while CancelIoEx can name a single
// OVERLAPPED.
BOOL CancelIo(HANDLE hFile);
BOOL CancelIoEx(HANDLE hFile, LPOVERLAPPED lpOverlapped);
DWORD FormatMessageW(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId, DWORD dwLanguageId, LPWSTR lpBuffer,
                     DWORD nSize, void *Arguments);
DWORD FormatMessageA(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId, DWORD dwLanguageId, LPSTR lpBuffer,
                     DWORD nSize, void *Arguments);
HLOCAL LocalFree(HLOCAL hMem);

// Loader.
HMODULE LoadLibraryW(LPCWSTR lpLibFileName);
HMODULE LoadLibraryA(LPCSTR lpLibFileName);
// The FARPROC result is cast to the entry point's real type before it is called.
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
BOOL FreeLibrary(HMODULE hLibModule);
HMODULE GetModuleHandleW(LPCWSTR lpModuleName);
HMODULE GetModuleHandleA(LPCSTR lpModuleName);
DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);

// User: window classes, windows and the message queue.
ATOM RegisterClassExW(const WNDCLASSEXW *lpwcx);
BOOL UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance);
HWND CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, int X, int Y,
                     int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam);
BOOL DestroyWindow(HWND hWnd);
BOOL IsWindow(HWND hWnd);
LRESULT DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
BOOL TranslateMessage(const MSG *lpMsg);
LRESULT DispatchMessageW(const MSG *lpMsg);
BOOL PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int nExitCode);
HDEVNOTIFY RegisterDeviceNotificationW(HANDLE hRecipient, LPVOID NotificationFilter, DWORD Flags);
// This takes the HDEVNOTIFY returned by RegisterDeviceNotificationW.
BOOL UnregisterDeviceNotification(HDEVNOTIFY Handle);

#ifdef __cplusplus
}
#endif

// The unsuffixed names always map to the W forms. The A forms can still be called directly with
// char strings.
#define CreateEvent CreateEventW
#define CreateFile CreateFileW
#define FormatMessage FormatMessageW
#define LoadLibrary LoadLibraryW
#define GetModuleHandle GetModuleHandleW
#define GetModuleFileName GetModuleFileNameW
#define RegisterClassEx RegisterClassExW
#define UnregisterClass UnregisterClassW
#define CreateWindowEx CreateWindowExW
#define DefWindowProc DefWindowProcW
#define GetMessage GetMessageW
#define DispatchMessage DispatchMessageW
#define PostMessage PostMessageW
#define RegisterDeviceNotification RegisterDeviceNotificationW
