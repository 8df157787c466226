// The Tovrek7 firmware image format of the simulated instrument.
//
// A 32-byte header, then the payload:
//   bytes 0-3    "T7FW"
//   bytes 4-7    payload length, 32-bit little-endian
//   bytes 8-11   FNV-1a (32-bit) of the payload, little-endian
//   bytes 12-31  version text the instrument reports once running the image, zero-padded
//                (1 to 20 characters, printable, no blank)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace LmdfuImage {

constexpr size_t kHeaderSize = 32;
constexpr size_t kMaxVersionLength = 20;

uint32_t checksum(const uint8_t *aData, size_t aLength);
// Empty when the version text is not allowed.
std::vector<uint8_t> makeImage(const std::string &aVersion, const std::vector<uint8_t> &aPayload);
// Whether the bytes are a whole, intact image; its version goes to aVersion.
bool parseImage(const uint8_t *aData, size_t aLength, std::string *aVersion = nullptr);

} // namespace LmdfuImage
