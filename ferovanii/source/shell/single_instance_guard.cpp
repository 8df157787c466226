#include "single_instance_guard.h"

const char *const SingleInstanceGuard::sharedKey = "Zgwxrge FA Nbgnqdfhygz Hfzpau Ptc Ebm";

SingleInstanceGuard::SingleInstanceGuard(const QString &aKey)
    : mKey(aKey)
    , mMemory(aKey)
{
}

bool SingleInstanceGuard::tryAcquire()
{
    if (mHeld)
        return true;

#ifndef Q_OS_WIN
    // On Unix a segment outlives a process that crashed while holding it, and attaching to it
    // would then succeed for ever. Attaching and detaching a throw-away handle removes the
    // segment when nobody else is attached, and leaves a live holder's segment alone.
    {
        QSharedMemory lStale(mKey);
        if (lStale.attach(QSharedMemory::ReadOnly))
            lStale.detach();
    }
#endif

    if (mMemory.attach(QSharedMemory::ReadWrite)) {
        mMemory.detach();
        return false;
    }
    mHeld = mMemory.create(1, QSharedMemory::ReadWrite);
    return mHeld;
}
