// LoadLibrary and GetProcAddress over dlopen and dlsym.
//
// A bare library name is looked up in the program's own folder only, never in the working
// directory or a search path, so a library planted next to the user's files is never loaded.
// A name without an extension gets ".dll", as on Windows; libraries keep their Windows names.
#include "objects.h"

#include <climits>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace {

// The running executable's full path, read from /proc/self/exe; empty when readlink fails. One
// byte of the buffer is held back, and the result is built from the returned length, because
// readlink writes no terminator.
std::string programPath()
{
    char lPath[PATH_MAX];
    ssize_t lLength = ::readlink("/proc/self/exe", lPath, sizeof lPath - 1);
    return lLength > 0 ? std::string(lPath, size_t(lLength)) : std::string();
}

// Backslashes become slashes, and ".dll" is added when the last path part has no dot. A name that
// still has no slash is placed in the program's folder. For example, "plugins\io" gives
// "plugins/io.dll" as it stands, while "io" gives "<program folder>/io.dll".
std::string libraryPath(std::string aName)
{
    for (char &lChar : aName)
        if (lChar == '\\')
            lChar = '/';
    size_t lSlash = aName.rfind('/');
    if (aName.find('.', lSlash == std::string::npos ? 0 : lSlash) == std::string::npos)
        aName += ".dll";
    if (lSlash != std::string::npos)
        return aName;
    std::string lProgram = programPath();
    return lProgram.substr(0, lProgram.rfind('/') + 1) + aName;
}

HMODULE load(const std::string &aName)
{
    if (aName.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    std::string lPath = libraryPath(aName);
    // Checking for the file first separates two errors: a missing file reports
    // ERROR_MOD_NOT_FOUND, and a file that dlopen rejects reports ERROR_BAD_EXE_FORMAT.
    if (::access(lPath.c_str(), F_OK) != 0) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return NULL;
    }
    // RTLD_NOW resolves every symbol here, so an unresolved one fails this load rather than a
    // later call. RTLD_LOCAL keeps the library's symbols out of the lookup for libraries loaded
    // after it.
    void *lHandle = ::dlopen(lPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lHandle) {
        SetLastError(ERROR_BAD_EXE_FORMAT);
        return NULL;
    }
    SetLastError(0);
    return static_cast<HMODULE>(lHandle);
}

// Copies a name with its terminator and returns the length without the terminator. When the buffer
// is too small, the result is cut to aSize - 1 characters and aSize is returned: "abcd" into a
// size of 3 gives "ab", returns 3 and sets ERROR_INSUFFICIENT_BUFFER.
template <class Char> DWORD copyName(const std::basic_string<Char> &aName, Char *aBuffer, DWORD aSize)
{
    if (!aBuffer || aSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (aName.size() + 1 > aSize) { // truncated and terminated, as Windows does
        std::copy(aName.begin(), aName.begin() + (aSize - 1), aBuffer);
        aBuffer[aSize - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return aSize;
    }
    std::copy(aName.begin(), aName.end(), aBuffer);
    aBuffer[aName.size()] = 0;
    SetLastError(0);
    return DWORD(aName.size());
}

std::string moduleFileName(HMODULE aModule)
{
    if (!aModule)
        return programPath();
    link_map *lMap = nullptr;
    // The link map's name is empty for the main program, so that case and any dlinfo failure both
    // give the program's own path.
    if (::dlinfo(aModule, RTLD_DI_LINKMAP, &lMap) != 0 || !lMap || !lMap->l_name || !*lMap->l_name)
        return programPath();
    return lMap->l_name;
}

} // namespace

using namespace Win32StandIn;

extern "C" {

HMODULE LoadLibraryA(LPCSTR lpLibFileName)
{
    return load(lpLibFileName ? lpLibFileName : "");
}

HMODULE LoadLibraryW(LPCWSTR lpLibFileName)
{
    return load(narrow(lpLibFileName));
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName)
{
    // A null module reports ERROR_INVALID_HANDLE; a null name with a valid module reports
    // ERROR_PROC_NOT_FOUND.
    if (!hModule || !lpProcName) {
        SetLastError(hModule ? ERROR_PROC_NOT_FOUND : ERROR_INVALID_HANDLE);
        return NULL;
    }
    void *lSymbol = ::dlsym(hModule, lpProcName);
    if (!lSymbol) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return NULL;
    }
    return reinterpret_cast<FARPROC>(lSymbol);
}

BOOL FreeLibrary(HMODULE hLibModule)
{
    if (!hLibModule || ::dlclose(hLibModule) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

HMODULE GetModuleHandleW(LPCWSTR lpModuleName)
{
    if (!lpModuleName)
        return static_cast<HMODULE>(::dlopen(nullptr, RTLD_NOW)); // the program itself
    std::string lPath = libraryPath(narrow(lpModuleName));
    // RTLD_NOLOAD finds only a library that is already loaded and loads nothing new, but it still
    // counts a reference, which the dlclose below gives back.
    void *lHandle = ::dlopen(lPath.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!lHandle) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return NULL;
    }
    ::dlclose(lHandle); // GetModuleHandle takes no reference
    return static_cast<HMODULE>(lHandle);
}

HMODULE GetModuleHandleA(LPCSTR lpModuleName)
{
    // The name is widened here and narrowed again by GetModuleHandleW, so both forms go through
    // the same path lookup.
    return lpModuleName ? GetModuleHandleW(widen(lpModuleName).c_str()) : GetModuleHandleW(nullptr);
}

DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize)
{
    return copyName(widen(moduleFileName(hModule)), lpFilename, nSize);
}

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize)
{
    return copyName(moduleFileName(hModule), lpFilename, nSize);
}

} // extern "C"
