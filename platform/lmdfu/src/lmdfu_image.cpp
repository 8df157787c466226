/*
 * Builds and checks firmware images: a fixed header of kHeaderSize bytes followed by the payload.
 * The header holds a four-byte tag at 0, the payload length at 4 and its checksum at 8, both
 * little-endian, and at 12 the version text padded with zeros. makeImage writes this layout, and
 * parseImage accepts only buffers that match it, allowing extra bytes after the payload.
 */
#include "lmdfu_image.h"

#include <algorithm>
#include <cstring>

namespace LmdfuImage {

namespace {

// A version is 1 to kMaxVersionLength printable ASCII characters with no spaces.
bool versionAllowed(const std::string &aVersion)
{
    return !aVersion.empty() && aVersion.size() <= kMaxVersionLength &&
           std::all_of(aVersion.begin(), aVersion.end(), [](char aChar) { return aChar > ' ' && aChar < 0x7F; });
}

} // namespace

// Each byte is XORed into the hash, which is then multiplied by the fixed multiplier; an empty
// range returns the starting value.
uint32_t checksum(const uint8_t *aData, size_t aLength)
{
    uint32_t lHash = 2166136261u;
    for (size_t i = 0; i < aLength; ++i) {
        lHash ^= aData[i];
        lHash *= 16777619u;
    }
    return lHash;
}

std::vector<uint8_t> makeImage(const std::string &aVersion, const std::vector<uint8_t> &aPayload)
{
    // A rejected version yields an empty vector.
    if (!versionAllowed(aVersion))
        return {};
    std::vector<uint8_t> lImage(kHeaderSize, 0);
    std::memcpy(lImage.data(), "T7FW", 4);
    uint32_t lLength = static_cast<uint32_t>(aPayload.size());
    uint32_t lSum = checksum(aPayload.data(), aPayload.size());
    for (int i = 0; i < 4; ++i) {
        lImage[4 + i] = static_cast<uint8_t>(lLength >> (8 * i));
        lImage[8 + i] = static_cast<uint8_t>(lSum >> (8 * i));
    }
    std::memcpy(&lImage[12], aVersion.data(), aVersion.size());
    lImage.insert(lImage.end(), aPayload.begin(), aPayload.end());
    return lImage;
}

bool parseImage(const uint8_t *aData, size_t aLength, std::string *aVersion)
{
    if (!aData || aLength < kHeaderSize || std::memcmp(aData, "T7FW", 4) != 0)
        return false;
    auto lWord = [&](size_t aAt) {
        return uint32_t(aData[aAt]) | uint32_t(aData[aAt + 1]) << 8 | uint32_t(aData[aAt + 2]) << 16 |
               uint32_t(aData[aAt + 3]) << 24;
    };
    // Flash beyond the image may hold anything; the image itself must be whole.
    uint32_t lLength = lWord(4);
    // aLength is at least kHeaderSize here, so the subtraction cannot wrap; a declared length
    // beyond the buffer fails.
    if (lLength > aLength - kHeaderSize || checksum(aData + kHeaderSize, lLength) != lWord(8))
        return false;
    const char *lText = reinterpret_cast<const char *>(aData + 12);
    std::string lVersion(lText, strnlen(lText, kMaxVersionLength));
    if (!versionAllowed(lVersion) ||
        std::any_of(aData + 12 + lVersion.size(), aData + kHeaderSize, [](uint8_t aByte) { return aByte != 0; }))
        return false;
    if (aVersion)
        *aVersion = lVersion;
    return true;
}

} // namespace LmdfuImage
