#pragma once

#include <QString>

class QSharedMemory;

// Shared with the desktop program: either one running keeps the other out.
extern const char *const kSingleInstanceKey;

// False when another instance of the console or the desktop program holds the segment, or when
// the segment cannot be created. On success aMemory holds the segment until it is destroyed.
bool isOnlyInstance(QSharedMemory &aMemory);
bool isOnlyInstance(QSharedMemory &aMemory, const QString &aKey);
