#pragma once

namespace Veskar {

// Receiver of one kind of event. Events arrive on the sender's thread, so an implementation
// only hands the event over (stores it, releases a semaphore, emits a queued signal).
template <class T>
class EventListener
{
public:
    virtual ~EventListener() = default;
    virtual void changeEventHandler(T &aEvent) = 0;
};

} // namespace Veskar
