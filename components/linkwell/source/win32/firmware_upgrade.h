#pragma once

#include "linkwell_export.h"

#include <string>

namespace Veskar {
class LogPerComponent;

namespace USB {
namespace Win32 {

// Finds the instrument's TivaWare DFU boot loader and downloads the image at aFirmwarePath
// into it through "lmdfu.dll". 0 when downloaded, or when no boot loader is attached and
// aMustFind is false; 1 on every failure. Blocks for the whole download.
LINKWELL_EXPORT int performFirmwareUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath = "tovrek7.bin",
                                           bool aMustFind = true);

// 0 when the image can be read and the DFU library takes it as a firmware image; 1 with an
// error line otherwise.
LINKWELL_EXPORT int checkFirmwareImage(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath);

// The DFU library's text for a result code, padded to 22 characters; empty for other codes.
LINKWELL_EXPORT std::string dfuErrorText(int aCode);

} // namespace Win32
} // namespace USB
} // namespace Veskar
