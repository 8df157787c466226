/*
 * Both overloads take the single-instance segment through SingleInstanceGuard; the one-argument
 * form uses the guard's program key.
 */
#include "single_instance.h"

#include "single_instance_guard.h"

const char *const kSingleInstanceKey = SingleInstanceGuard::sharedKey;

bool isOnlyInstance(QSharedMemory &aMemory)
{
    return isOnlyInstance(aMemory, SingleInstanceGuard::programKey());
}

bool isOnlyInstance(QSharedMemory &aMemory, const QString &aKey)
{
    return SingleInstanceGuard::takeSegment(aMemory, aKey);
}
