#pragma once

#include "linkwell_export.h"

#include <cstddef>
#include <ostream>
#include <vector>

namespace Veskar {
namespace USB {

// One opened USB HID device. Results of the operations: 0 success, 1 time-out, 2 failure.
// An object belongs to one thread at a time (the device thread of one request).
class LINKWELL_EXPORT CHIDDevice
{
public:
    virtual ~CHIDDevice();

    // Reads one input report; on 0 aBuffer holds the report's bytes after the report ID.
    virtual int readInputReport(std::vector<unsigned char> &aBuffer, int aTimeoutMs) = 0;
    // Sends aText as frames, one output report each; the first failure stops the send.
    virtual int writeRequest(const char *aText, std::size_t aLength) = 0;
    // Appends the text of the calling thread's last platform error.
    virtual void printLastError(std::ostream &aStream) = 0;
};

} // namespace USB
} // namespace Veskar
