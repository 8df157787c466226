#include "single_instance.h"

#include <QSharedMemory>

const char *const kSingleInstanceKey = "Zgwxrge FA Nbgnqdfhygz Hfzpau Ptc Ebm";

namespace {

// On Unix a segment outlives a process that crashed while holding it, and would then keep both
// programs out for good. Attaching and detaching again removes a segment that nobody else is
// attached to, and leaves alone one that a running program holds.
void clearAbandonedSegment(const QString &aKey)
{
#ifndef Q_OS_WIN
    QSharedMemory lProbe(aKey);
    if (lProbe.attach(QSharedMemory::ReadOnly))
        lProbe.detach();
#else
    Q_UNUSED(aKey);
#endif
}

} // namespace

bool isOnlyInstance(QSharedMemory &aMemory)
{
    return isOnlyInstance(aMemory, QString::fromLatin1(kSingleInstanceKey));
}

bool isOnlyInstance(QSharedMemory &aMemory, const QString &aKey)
{
    clearAbandonedSegment(aKey);
    aMemory.setKey(aKey);
    if (aMemory.attach(QSharedMemory::ReadWrite))
        return false;
    return aMemory.create(1, QSharedMemory::ReadWrite);
}
