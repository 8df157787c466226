#pragma once

#include "event_listener.h"

#include <mutex>
#include <set>
#include <vector>

namespace Veskar {

// A source of events of type T that calls its listeners on the notifying thread, with the
// generator's mutex held. Listeners only hand the event on; the mutex is recursive so that a
// listener may call back into the same generator (add, remove, even notify).
//
// The mutex is a standard one rather than a toolkit one so that ThreadSanitizer sees it.
template <class T>
class ThreadSafeEventGenerator
{
public:
    ThreadSafeEventGenerator() = default;
    ThreadSafeEventGenerator(const ThreadSafeEventGenerator &) = delete;
    ThreadSafeEventGenerator &operator=(const ThreadSafeEventGenerator &) = delete;

    // A listener is held at most once; a null pointer is ignored.
    void addListener(EventListener<T> *aListener)
    {
        if (!aListener)
            return;
        std::lock_guard<std::recursive_mutex> lLock(mListenerMutex);
        mListeners.insert(aListener);
    }

    void removeListener(EventListener<T> *aListener)
    {
        std::lock_guard<std::recursive_mutex> lLock(mListenerMutex);
        mListeners.erase(aListener);
    }

    // Calls every listener once, in set order. A listener may remove itself or another one
    // from inside its handler: the round walks a copy of the set taken at its start and skips
    // a listener that is no longer in the set when its turn comes (it may be gone already).
    // A listener added during the round is first called by the next one.
    void notifyListeners(T &aEvent)
    {
        std::lock_guard<std::recursive_mutex> lLock(mListenerMutex);
        const std::vector<EventListener<T> *> lRound(mListeners.begin(), mListeners.end());
        for (EventListener<T> *lListener : lRound)
            if (mListeners.count(lListener) != 0)
                lListener->changeEventHandler(aEvent);
    }

    void notifyListeners(const T &aEvent)
    {
        T lEvent(aEvent);
        notifyListeners(lEvent);
    }

protected:
    std::recursive_mutex mListenerMutex;
    std::set<EventListener<T> *> mListeners;
};

} // namespace Veskar
