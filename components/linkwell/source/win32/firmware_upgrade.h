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

// CDFUDevice::UPGRADE_POSSIBLE when the DFU library starts and the image file is one any
// download could take (see readFirmwareImage); otherwise logs and returns
// CDFUDevice::UPGRADE_NO_DFU_LIBRARY or CDFUDevice::UPGRADE_BAD_IMAGE.
LINKWELL_EXPORT int checkBeforeUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath);

// The DFU library's text for a result code, padded to 22 characters; empty for other codes.
LINKWELL_EXPORT std::string dfuErrorText(int aCode);

} // namespace Win32
} // namespace USB
} // namespace Veskar
