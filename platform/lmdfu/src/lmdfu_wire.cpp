/*
 * Little-endian helpers for request bytes, and the fixed layout of the device information record.
 * encodeInfo and decodeInfo walk the fields in the same order: five 16-bit values, five single
 * bytes, two flags, the 32-bit part number, two revision characters and the part-number text.
 */
#include "lmdfu_wire.h"

#include <cstring>

namespace DfuWire {

void put16(std::vector<uint8_t> &aData, uint16_t aValue)
{
    aData.push_back(static_cast<uint8_t>(aValue));
    aData.push_back(static_cast<uint8_t>(aValue >> 8));
}

// put32(v, 0x12345678) appends 78 56 34 12.
void put32(std::vector<uint8_t> &aData, uint32_t aValue)
{
    for (int i = 0; i < 4; ++i)
        aData.push_back(static_cast<uint8_t>(aValue >> (8 * i)));
}

uint16_t get16(const uint8_t *aData)
{
    return static_cast<uint16_t>(aData[0] | aData[1] << 8);
}

uint32_t get32(const uint8_t *aData)
{
    return uint32_t(aData[0]) | uint32_t(aData[1]) << 8 | uint32_t(aData[2]) << 16 | uint32_t(aData[3]) << 24;
}

namespace {
// 10 + 5 + 2 + 4 + 2 + 10 = 33 bytes; decodeInfo rejects any other length.
constexpr size_t kInfoSize = 5 * 2 + 5 + 2 + 4 + 2 + 10;
}

std::vector<uint8_t> encodeInfo(const tLMDFUDeviceInfo &aInfo)
{
    std::vector<uint8_t> lData;
    for (uint16_t lValue : {aInfo.usVID, aInfo.usPID, aInfo.usDevice, aInfo.usDetachTimeOut, aInfo.usTransferSize})
        put16(lData, lValue);
    for (uint8_t lValue : {aInfo.ucDFUAttributes, aInfo.ucManufacturerString, aInfo.ucProductString,
                           aInfo.ucSerialString, aInfo.ucDFUInterfaceString})
        lData.push_back(lValue);
    // Flags go out as 1 or 0; decodeInfo reads any nonzero byte as true.
    lData.push_back(aInfo.bSupportsTivaExtensions ? 1 : 0);
    lData.push_back(aInfo.bDFUMode ? 1 : 0);
    put32(lData, aInfo.ulPartNumber);
    lData.push_back(static_cast<uint8_t>(aInfo.cRevisionMajor));
    lData.push_back(static_cast<uint8_t>(aInfo.cRevisionMinor));
    lData.insert(lData.end(), aInfo.pcPartNumber, aInfo.pcPartNumber + sizeof aInfo.pcPartNumber);
    return lData;
}

bool decodeInfo(const std::vector<uint8_t> &aData, tLMDFUDeviceInfo &aInfo)
{
    if (aData.size() != kInfoSize)
        return false;
    const uint8_t *lAt = aData.data();
    // Fields are read into a zeroed local and copied out at the end, so aInfo changes only when a
    // whole record was read.
    tLMDFUDeviceInfo lInfo{};
    uint16_t *lWords[] = {&lInfo.usVID, &lInfo.usPID, &lInfo.usDevice, &lInfo.usDetachTimeOut, &lInfo.usTransferSize};
    for (uint16_t *lWord : lWords) {
        *lWord = get16(lAt);
        lAt += 2;
    }
    uint8_t *lBytes[] = {&lInfo.ucDFUAttributes, &lInfo.ucManufacturerString, &lInfo.ucProductString,
                         &lInfo.ucSerialString, &lInfo.ucDFUInterfaceString};
    for (uint8_t *lByte : lBytes)
        *lByte = *lAt++;
    lInfo.bSupportsTivaExtensions = *lAt++ != 0;
    lInfo.bDFUMode = *lAt++ != 0;
    lInfo.ulPartNumber = get32(lAt);
    lAt += 4;
    lInfo.cRevisionMajor = static_cast<char>(*lAt++);
    lInfo.cRevisionMinor = static_cast<char>(*lAt++);
    std::memcpy(lInfo.pcPartNumber, lAt, sizeof lInfo.pcPartNumber);
    aInfo = lInfo;
    return true;
}

} // namespace DfuWire
