#include "single_instance_guard.h"

const char *const SingleInstanceGuard::sharedKey = "Zgwxrge FA Nbgnqdfhygz Hfzpau Ptc Ebm";

SingleInstanceGuard::SingleInstanceGuard(const QString &aKey)
    : mMemory(aKey)
{
}

bool SingleInstanceGuard::tryAcquire()
{
    if (!mHeld)
        mHeld = takeSegment(mMemory, mMemory.key());
    return mHeld;
}

bool SingleInstanceGuard::takeSegment(QSharedMemory &aMemory, const QString &aKey)
{
#ifndef Q_OS_WIN
    // On Unix a segment outlives a process that crashed while holding it, and attaching to it
    // would then succeed for ever. Attaching and detaching a throw-away handle removes the
    // segment when nobody else is attached, and leaves a live holder's segment alone.
    {
        QSharedMemory lStale(aKey);
        if (lStale.attach(QSharedMemory::ReadOnly))
            lStale.detach();
    }
#endif

    aMemory.setKey(aKey);
    if (aMemory.attach(QSharedMemory::ReadWrite)) {
        aMemory.detach();
        return false;
    }
    return aMemory.create(1, QSharedMemory::ReadWrite);
}
