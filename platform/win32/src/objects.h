// Kernel objects behind HANDLE values, shared by the parts of the stand-in.
#pragma once

#include "win32_standin.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace Win32StandIn {

class Object
{
public:
    virtual ~Object() = default;
    // Called once when the last handle to it is closed.
    virtual void closed() {}
};

class Event : public Object
{
public:
    explicit Event(bool aManualReset, bool aSignalled) : mManualReset(aManualReset), mSignalled(aSignalled) {}
    void set();
    void reset();
    // true when signalled within the time; an auto-reset event is consumed by the wait.
    bool wait(DWORD aMilliseconds);

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    const bool mManualReset;
    bool mSignalled;
};

// A new handle for the object; handle values are never reused within a process.
HANDLE addHandle(std::shared_ptr<Object> aObject);
std::shared_ptr<Object> findHandle(HANDLE aHandle);
template <class T> std::shared_ptr<T> find(HANDLE aHandle)
{
    return std::dynamic_pointer_cast<T>(findHandle(aHandle));
}
// Removes the handle and returns its object (null when it was not a handle).
std::shared_ptr<Object> removeHandle(HANDLE aHandle);

std::string narrow(const wchar_t *aText);
std::wstring widen(const std::string &aText);

} // namespace Win32StandIn
