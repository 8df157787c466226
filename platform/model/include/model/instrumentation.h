/*
 * Names the instrument by its serial number alone, the only field that operator== compares.
 */
#pragma once

#include <string>

namespace Veskar {

// The instrument a result was measured with.
class Instrumentation
{
public:
    Instrumentation() = default;
    // Explicit, so a bare string never turns into an Instrumentation unnoticed.
    explicit Instrumentation(const std::string &aSerialNumber) : mSerialNumber(aSerialNumber) {}

    const std::string &serialNumber() const { return mSerialNumber; }
    void setSerialNumber(const std::string &aSerial) { mSerialNumber = aSerial; }

    bool operator==(const Instrumentation &aOther) const { return mSerialNumber == aOther.mSerialNumber; }

private:
    std::string mSerialNumber;
};

} // namespace Veskar
