#pragma once

namespace Veskar {

// The instrument's second interface: control of a running test.
class ITestControl
{
public:
    virtual ~ITestControl() = default;
    // Stops the running test; 0 when a test was stopped.
    virtual int abortTest() = 0;
};

} // namespace Veskar
