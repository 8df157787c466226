#pragma once

#include <QSharedMemory>
#include <QString>

// Keeps a second copy of the desktop program, or the instrument test console, from starting:
// both take the same named shared-memory segment for as long as they run.
class SingleInstanceGuard
{
public:
    // The segment shared by FerovanII and tovrek7_test.
    static const char *const sharedKey;

    // The key the programs take: sharedKey, unless FV_SINGLE_INSTANCE_KEY names another in a
    // build with tests (FV_TEST_BUILD), so that the programs a test suite starts never meet
    // those of another suite or a copy the developer is running. A delivered build ignores it:
    // no environment can let a second copy of the program start beside the first.
    static QString programKey();

    explicit SingleInstanceGuard(const QString &aKey = programKey());
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // True when this process now holds the segment; false when another running process holds
    // it or it cannot be created. The segment is released when the guard is destroyed.
    bool tryAcquire();
    bool isHeld() const { return mHeld; }

    // The check itself, on a segment object the caller keeps: a segment left by a crashed
    // process is cleared first; true when aMemory now holds a new segment of aKey.
    static bool takeSegment(QSharedMemory &aMemory, const QString &aKey);

    // The system's name of aKey's segment, the same for every process on the machine. The
    // toolkit's own name depends on the temporary folder (TMPDIR) where the system keys
    // segments by a file, so two copies started with different temporary folders would each
    // get a segment of their own.
    static QString nativeKeyFor(const QString &aKey);

private:
    QSharedMemory mMemory;
    QString mKey;
    bool mHeld = false;
};
