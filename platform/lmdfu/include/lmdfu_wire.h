// How the DFU library stand-in talks to the simulated boot loader over the bus. Each request is
// one transaction ('O' packet, answered by code and bytes, see usb_bus.h); the answer's code is a
// DFU result code as a 32-bit value. The boot loader is a USB interface; other USB interfaces
// answer ERROR_INVALID_FUNCTION and are not DFU devices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lmdfu.h"

namespace DfuWire {

enum Command : uint8_t {
    kInfo = 'I',        // -> device information record
    kString = 'S',      // index8 -> ASCII text
    kParams = 'P',      // -> flash size32, page size32, application start32
    kBegin = 'B',       // start32 length32: erases and starts a download
    kData = 'D',        // offset32 bytes: one block of the download
    kUpload = 'U',      // address32 length16 -> bytes
    kFinish = 'F',      // ends a download
    kErase = 'E',       // start32 length32
    kBlankCheck = 'K',  // start32 length32
    kStatus = 'T',      // -> status8
    kModeSwitch = 'M',
    kClose = 'C',       // reset8: with reset the device leaves and starts its application
};

void put16(std::vector<uint8_t> &aData, uint16_t aValue);
void put32(std::vector<uint8_t> &aData, uint32_t aValue);
uint16_t get16(const uint8_t *aData);
uint32_t get32(const uint8_t *aData);

std::vector<uint8_t> encodeInfo(const tLMDFUDeviceInfo &aInfo);
bool decodeInfo(const std::vector<uint8_t> &aData, tLMDFUDeviceInfo &aInfo);

} // namespace DfuWire
