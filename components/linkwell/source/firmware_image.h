#pragma once

#include "linkwell_export.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Veskar {
namespace USB {

// The instrument's flash: its boot loader writes the image from address 0, so no image can
// be larger.
constexpr std::size_t kInstrumentFlashBytes = 256 * 1024;

// Reads the firmware image at aPath into aImage when the path names a regular file (not a
// folder, device or pipe, which could block or never end) that can be read, holds at least
// one byte and fits the instrument's flash. Nothing is assumed of the bytes themselves: the
// image is the raw flash content, and what it holds is the download's business. Otherwise
// returns false with the reason in aError.
LINKWELL_EXPORT bool readFirmwareImage(const std::string &aPath, std::vector<unsigned char> &aImage, std::string &aError);

} // namespace USB
} // namespace Veskar
