/*
 * Runs the firmware download through the DFU library, which is loaded from the program's folder
 * and bound into a table of entry points at run time. Both exported operations first load and bind
 * the library, while holding one process-wide recursive mutex. The check then only reads the
 * image. The upgrade enumerates the open-able DFU devices, keeps only boot-loader identities, and
 * requires exactly one of them. It downloads the image with verification and then closes that
 * device with a reset. Each opened device is wrapped in a shared pointer whose deleter closes it,
 * so every exit path closes what was opened.
 */
#include "win32/firmware_upgrade.h"

#include "dfu_device.h"
#include "firmware_image.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <windows.h>

#include <lmdfu.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Veskar {
namespace USB {
namespace Win32 {

namespace {

constexpr uint16_t kBootLoaderVendor = 0x1CBE;
constexpr uint16_t kBootLoaderProduct = 0x00FF;

// The entry points' types come from the DFU library's own header, so the binding cannot
// drift from the library it loads; the library itself is only loaded at run time.
typedef decltype(&LMDFUInit) FInit;
typedef decltype(&LMDFUDeviceOpen) FDeviceOpen;
typedef decltype(&LMDFUDeviceClose) FDeviceClose;
typedef decltype(&LMDFUDeviceASCIIStringGet) FDeviceASCIIStringGet;
typedef decltype(&LMDFUDownloadBin) FDownloadBin;

// Entry points, in the library's table order.
const char *const kEntryPoints[] = {
    "LMDFUInit",          "LMDFUDeviceOpen", "LMDFUDeviceClose", "LMDFUDeviceStringGet", "LMDFUDeviceASCIIStringGet",
    "LMDFUParamsGet",     "LMDFUIsValidImage", "LMDFUDownload",  "LMDFUDownloadBin",     "LMDFUErase",
    "LMDFUBlankCheck",    "LMDFUUpload",     "LMDFUStatusGet",   "LMDFUErrorStringGet",  "LMDFUModeSwitch",
};
// Fifteen names, so the table has fifteen slots.
constexpr int kEntryPointCount = sizeof kEntryPoints / sizeof kEntryPoints[0];
// These are positions in kEntryPoints. For example, E_ASCII_STRING is 4, the slot of
// "LMDFUDeviceASCIIStringGet", and E_DOWNLOAD_BIN is 8, the slot of "LMDFUDownloadBin". Any change
// to the name list must move these values with it.
enum EEntry { E_INIT = 0, E_OPEN = 1, E_CLOSE = 2, E_ASCII_STRING = 4, E_DOWNLOAD_BIN = 8 };

// Process-wide binding. Every use holds the mutex: a link object being created may run the
// initial check while another one downloads.
std::recursive_mutex gBindingMutex;
HMODULE gModule = NULL;
// Filled by startLibrary; each slot stays null when its name was not found.
FARPROC gEntries[kEntryPointCount] = {};

// Each forwarder returns DFU_ERR_HANDLE instead of calling through a null entry.
int forwardInit()
{
    auto lEntry = reinterpret_cast<FInit>(gEntries[E_INIT]);
    return lEntry ? lEntry() : DFU_ERR_HANDLE;
}

int forwardOpen(int aIndex, tLMDFUDeviceInfo *aInfo, tLMDFUHandle *aHandle)
{
    auto lEntry = reinterpret_cast<FDeviceOpen>(gEntries[E_OPEN]);
    return lEntry ? lEntry(aIndex, aInfo, aHandle) : DFU_ERR_HANDLE;
}

int forwardClose(tLMDFUHandle aHandle, bool aReset)
{
    auto lEntry = reinterpret_cast<FDeviceClose>(gEntries[E_CLOSE]);
    return lEntry ? lEntry(aHandle, aReset) : DFU_ERR_HANDLE;
}

int forwardASCIIStringGet(tLMDFUHandle aHandle, uint8_t aIndex, char *aText, uint16_t *aLength)
{
    auto lEntry = reinterpret_cast<FDeviceASCIIStringGet>(gEntries[E_ASCII_STRING]);
    return lEntry ? lEntry(aHandle, aIndex, aText, aLength) : DFU_ERR_HANDLE;
}

int forwardDownloadBin(tLMDFUHandle aHandle, const unsigned char *aImage, uint32_t aLength, uint32_t aStart, bool aVerify,
                       HWND aNotify)
{
    auto lEntry = reinterpret_cast<FDownloadBin>(gEntries[E_DOWNLOAD_BIN]);
    return lEntry ? lEntry(aHandle, aImage, aLength, aStart, aVerify, aNotify) : DFU_ERR_HANDLE;
}

// The library by its full path in the program's own folder, never through the search path
// (which starts with the working directory).
std::wstring libraryPath()
{
    std::vector<wchar_t> lBuffer(4096, 0);
    DWORD lLength = GetModuleFileNameW(NULL, lBuffer.data(), DWORD(lBuffer.size()));
    // A length that filled the buffer may be cut short, so it counts as no path; the caller then
    // reports DFU_ERR_NOT_FOUND.
    std::wstring lProgram(lBuffer.data(), lLength < lBuffer.size() ? lLength : 0);
    const size_t lSlash = lProgram.find_last_of(L"\\/");
    if (lSlash == std::wstring::npos)
        return std::wstring();
    // For example, "C:\app\prog.exe" gives "C:\app\lmdfu.dll".
    return lProgram.substr(0, lSlash + 1) + L"lmdfu.dll";
}

// Every call loads and binds again. All fifteen names must resolve or the result is
// DFU_ERR_INVALID_ADDR, even though only five are called. On success the library's own init result
// is returned.
int startLibrary()
{
    const std::wstring lPath = libraryPath();
    gModule = lPath.empty() ? NULL : LoadLibraryW(lPath.c_str());
    if (!gModule)
        return DFU_ERR_NOT_FOUND;
    bool lAllFound = true;
    for (int i = 0; i < kEntryPointCount; ++i) {
        gEntries[i] = GetProcAddress(gModule, kEntryPoints[i]);
        lAllFound = lAllFound && gEntries[i];
    }
    if (!lAllFound)
        return DFU_ERR_INVALID_ADDR;
    return forwardInit();
}

// One opened DFU device; closed (with reset once it was chosen for the download) when the
// last pointer goes.
struct SDFUDeviceEntry {
    SDFUDeviceEntry(Veskar::LogPerComponent &aLog, int aIndex)
        : mLog(aLog)
        , mIndex(aIndex)
    {
    }

    Veskar::LogPerComponent &mLog;
    int32_t mIndex;
    bool mReset = false;
    tLMDFUDeviceInfo mInfo{};
    tLMDFUHandle mHandle = nullptr;
};

// Deleter for the shared pointer. The device is closed with the reset flag as it stands when the
// last pointer goes, and then the entry is freed.
void closeEntry(SDFUDeviceEntry *aEntry)
{
    forwardClose(aEntry->mHandle, aEntry->mReset);
    delete aEntry;
}

std::string deviceString(const SDFUDeviceEntry &aEntry, uint8_t aIndex)
{
    char lText[256] = {};
    // In: the buffer size. Out: set by the library.
    uint16_t lLength = sizeof lText;
    if (forwardASCIIStringGet(aEntry.mHandle, aIndex, lText, &lLength) != DFU_OK)
        return "<unknown>";
    // Forces a terminator in case the library filled all 256 bytes.
    lText[sizeof lText - 1] = 0;
    return lText;
}

void dumpDevice(const SDFUDeviceEntry &aEntry)
{
    const tLMDFUDeviceInfo &lInfo = aEntry.mInfo;
    std::ostringstream lText;
    lText << "Found device:\n";
    lText << "usVID: " << lInfo.usVID << "\n";
    lText << "usPID: " << lInfo.usPID << "\n";
    lText << "usDevice: " << lInfo.usDevice << "\n";
    lText << "usDetachTimeOut: " << lInfo.usDetachTimeOut << "\n";
    lText << "usTransferSize: " << lInfo.usTransferSize << "\n";
    // A bit mask, not a string index.
    lText << "ucDFUAttributes: " << unsigned(lInfo.ucDFUAttributes) << "\n";
    lText << "ucManufacturerString: " << deviceString(aEntry, lInfo.ucManufacturerString) << "\n";
    lText << "ucProductString: " << deviceString(aEntry, lInfo.ucProductString) << "\n";
    lText << "ucSerialString: " << deviceString(aEntry, lInfo.ucSerialString) << "\n";
    lText << "ucDFUInterfaceString: " << deviceString(aEntry, lInfo.ucDFUInterfaceString) << "\n";
    lText << "bSupportsTivaExtensions: " << (lInfo.bSupportsTivaExtensions ? 1 : 0) << "\n";
    lText << "bDFUMode: " << (lInfo.bDFUMode ? 1 : 0) << "\n";
    lText << "ulPartNumber: " << lInfo.ulPartNumber << "\n";
    lText << "cRevisionMajor: " << lInfo.cRevisionMajor << "\n";
    lText << "cRevisionMinor: " << lInfo.cRevisionMinor << "\n";
    for (int i = 0; i < 10; ++i)
        lText << "pcPartNumber[" << i << "]: " << lInfo.pcPartNumber[i] << "\n";
    Veskar::Logging::log(aEntry.mLog.verbose, lText.str());
}

bool isBootLoader(const SDFUDeviceEntry &aEntry)
{
    return aEntry.mInfo.usVID == kBootLoaderVendor && aEntry.mInfo.usPID == kBootLoaderProduct;
}

// Opens indexes 0, 1, 2 and so on until an open fails. The result is the single boot-loader
// device, or null when there are none or more than one.
std::shared_ptr<SDFUDeviceEntry> findDevice(Veskar::LogPerComponent &aLog)
{
    std::vector<std::shared_ptr<SDFUDeviceEntry>> lCandidates;
    try {
        for (int lIndex = 0;; ++lIndex) {
            // Held in a unique_ptr until the open succeeds, so a failed open frees the entry
            // without calling close on a handle that was never set.
            std::unique_ptr<SDFUDeviceEntry> lNew(new SDFUDeviceEntry(aLog, lIndex));
            const int lResult = forwardOpen(lIndex, &lNew->mInfo, &lNew->mHandle);
            if (lResult != DFU_OK)
                throw std::runtime_error("Failed to open DFU device error: " + dfuErrorText(lResult));
            // From here on, closing goes through closeEntry. A device that is not a boot loader is
            // closed without a reset when lEntry leaves scope at the end of the iteration.
            std::shared_ptr<SDFUDeviceEntry> lEntry(lNew.release(), &closeEntry);
            if (aLog.verbose.load() != 0)
                dumpDevice(*lEntry);
            if (isBootLoader(*lEntry)) {
                lCandidates.push_back(lEntry);
            } else {
                std::ostringstream lText;
                lText << "CFirmwareUpdateHelper: ignoring DFU device that is not the Tovrek7 boot loader: VendorID:"
                      << lEntry->mInfo.usVID << " ProductID:" << lEntry->mInfo.usPID;
                Veskar::Logging::log(aLog.info, lText.str());
            }
        }
    } catch (const std::runtime_error &) {
        // The first index the library cannot open ends the enumeration.
    }
    // For example, one boot loader plus one other DFU device still gives a single candidate and
    // succeeds.
    if (lCandidates.size() == 1) {
        Veskar::Logging::log(aLog.info, "CFirmwareUpdateHelper: Found the Tivaware dfu device");
        // Told apart by its identity alone; what it calls itself goes to the log.
        Veskar::Logging::log(aLog.info, "CFirmwareUpdateHelper: boot loader product string: " +
                                            deviceString(*lCandidates.front(), lCandidates.front()->mInfo.ucProductString));
        return lCandidates.front();
    }
    if (lCandidates.size() > 1)
        Veskar::Logging::log(aLog.error, "CFirmwareUpdateHelper: Found multiple TivaWare dfu devices");
    return nullptr;
}

void logFileError(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath, const std::string &aError)
{
    Veskar::Logging::log(aLog.error, "CFirmareUpgradeDevice: Exception accessing firmware file < file may be missing or corrupt >: " +
                                         aFirmwarePath + " error: " + aError);
}

// The image as the boot loader is to get it, unchanged; logs and returns false when the file
// is no image any download could take.
bool loadImage(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath, std::vector<unsigned char> &aImage)
{
    std::string lError;
    if (readFirmwareImage(aFirmwarePath, aImage, lError))
        return true;
    logFileError(aLog, aFirmwarePath, lError);
    return false;
}

bool startOrLog(Veskar::LogPerComponent &aLog)
{
    const int lStart = startLibrary();
    if (lStart != DFU_OK) {
        Veskar::Logging::log(aLog.error, "CFirmwareUpdateHelper: Could not initialise the Device Firmware Upgrade Library: " +
                                             dfuErrorText(lStart));
        return false;
    }
    return true;
}

} // namespace

std::string dfuErrorText(int aCode)
{
    static const char *const kTexts[] = {
        "DFU_OK                ", "DFU_ERR_HANDLE        ", "DFU_ERR_MEMORY        ", "DFU_ERR_NOT_FOUND     ",
        "DFU_ERR_UNKNOWN       ", "DFU_ERR_UNSUPPORTED   ", "DFU_ERR_INVALID_FORMAT", "DFU_ERR_INVALID_ADDR  ",
        "DFU_ERR_INVALID_SIZE  ", "DFU_ERR_DISCONNECTED  ", "DFU_ERR_TIMEOUT       ", "DFU_ERR_STALL         ",
        "DFU_ERR_DNLOAD_FAIL   ", "DFU_ERR_CANT_VERIFY   ", "DFU_ERR_VERIFY_FAIL   ",
    };
    // Codes 0 to -14 index the table by their negation, so -3 gives "DFU_ERR_NOT_FOUND" padded
    // with spaces. Positive codes and codes below -14 give an empty string.
    if (aCode > 0 || aCode < -14)
        return std::string();
    return kTexts[-aCode];
}

// Needs the library and a readable image, but no device. The image is read and then dropped.
int checkBeforeUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath)
{
    std::lock_guard<std::recursive_mutex> lLock(gBindingMutex);
    if (!startOrLog(aLog))
        return CDFUDevice::UPGRADE_NO_DFU_LIBRARY;
    std::vector<unsigned char> lImage;
    return loadImage(aLog, aFirmwarePath, lImage) ? CDFUDevice::UPGRADE_POSSIBLE : CDFUDevice::UPGRADE_BAD_IMAGE;
}

// Returns 0 on a successful download, or when no device is found and aMustFind is false. Every
// other failure returns 1 after logging.
int performFirmwareUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath, bool aMustFind)
{
    std::lock_guard<std::recursive_mutex> lLock(gBindingMutex);
    if (!startOrLog(aLog))
        return 1;
    std::shared_ptr<SDFUDeviceEntry> lDevice = findDevice(aLog);
    if (!lDevice) {
        if (aMustFind) {
            Veskar::Logging::log(aLog.error, "CFirmwareUpdateHelper: Could not find the Tovrek7 Firmware Upgrade Device");
            return 1;
        }
        return 0;
    }
    // Set before the image is read, so the chosen device is reset on close whether the download
    // succeeds or fails.
    lDevice->mReset = true;
    Veskar::Logging::log(aLog.info, "performFirmwareUpgrade: Attempting firmware upgrade with: " + aFirmwarePath);
    try {
        std::vector<unsigned char> lImage;
        if (!loadImage(aLog, aFirmwarePath, lImage))
            return 1;
        // Downloads from address 0 with verification on and no notify window. The image size is
        // passed as 32 bits.
        const int lResult = forwardDownloadBin(lDevice->mHandle, lImage.data(), uint32_t(lImage.size()), 0, true, NULL);
        if (lResult == DFU_OK) {
            Veskar::Logging::log(aLog.info, "Firmware download was successful");
            return 0;
        }
        Veskar::Logging::log(aLog.error, "CFirmareUpgradeDevice: got error when attempting firmware download: " +
                                             dfuErrorText(lResult));
        return 1;
    } catch (const std::exception &aError) {
        Veskar::Logging::log(aLog.error, "CFirmareUpgradeDevice: Exception while attempting firmware upgrade with: " +
                                             aFirmwarePath + " error: " + aError.what());
        return 1;
    }
}

} // namespace Win32
} // namespace USB
} // namespace Veskar
