#pragma once

#include <functional>
#include <mutex>
#include <set>

namespace Veskar {

// The ordered set of listener pointers that a library notifies on its own thread while the
// GUI thread inserts and erases. insert/erase take the same lock as a notification, so once
// erase returns the listener is never called again and may be destroyed. The lock is
// recursive: a listener may erase itself (or another) from inside its handler.
template <class L>
class ListenerSet
{
public:
    using Pointer = L *;

    bool insert(Pointer aListener)
    {
        std::lock_guard<std::recursive_mutex> lLock(mMutex);
        return mListeners.insert(aListener).second;
    }

    std::size_t erase(Pointer aListener)
    {
        std::lock_guard<std::recursive_mutex> lLock(mMutex);
        return mListeners.erase(aListener);
    }

    std::size_t count(Pointer aListener) const
    {
        std::lock_guard<std::recursive_mutex> lLock(mMutex);
        return mListeners.count(aListener);
    }

    std::size_t size() const
    {
        std::lock_guard<std::recursive_mutex> lLock(mMutex);
        return mListeners.size();
    }

    bool empty() const { return size() == 0; }

    void clear()
    {
        std::lock_guard<std::recursive_mutex> lLock(mMutex);
        mListeners.clear();
    }

    std::set<Pointer> snapshot() const
    {
        std::lock_guard<std::recursive_mutex> lLock(mMutex);
        return mListeners;
    }

    // Calls aCall for every listener in set order. A listener erased by an earlier handler of
    // the same round is skipped.
    void forEach(const std::function<void(Pointer)> &aCall)
    {
        std::lock_guard<std::recursive_mutex> lLock(mMutex);
        const std::set<Pointer> lRound = mListeners;
        for (Pointer lListener : lRound)
            if (mListeners.count(lListener))
                aCall(lListener);
    }

private:
    mutable std::recursive_mutex mMutex;
    std::set<Pointer> mListeners;
};

} // namespace Veskar
