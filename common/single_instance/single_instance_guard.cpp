#include "single_instance_guard.h"

#include <QDir>

const char *const SingleInstanceGuard::sharedKey = "Zgwxrge FA Nbgnqdfhygz Hfzpau Ptc Ebm";

namespace {
// Where the system keys a segment by a file, that file lives here, whatever TMPDIR says: the
// folder every process of the machine shares, and the toolkit's choice when TMPDIR is unset.
const char *const MachineTempFolder = "/tmp";
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &aKey)
    : mKey(aKey)
{
}

bool SingleInstanceGuard::tryAcquire()
{
    if (!mHeld)
        mHeld = takeSegment(mMemory, mKey);
    return mHeld;
}

QString SingleInstanceGuard::programKey()
{
#ifdef FV_TEST_BUILD
    const QString lOverride = qEnvironmentVariable("FV_SINGLE_INSTANCE_KEY");
    if (!lOverride.isEmpty())
        return lOverride;
#endif
    return QString::fromLatin1(sharedKey);
}

QString SingleInstanceGuard::nativeKeyFor(const QString &aKey)
{
    QSharedMemory lNaming;
    lNaming.setKey(aKey);
    QString lNative = lNaming.nativeKey();
#if defined(Q_OS_UNIX)
    // A key file in the temporary folder (System V keys): move it to the shared folder. Other
    // forms (a POSIX name, Windows' global names) do not depend on the temporary folder.
    const QString lTemp = QDir::tempPath() + QLatin1Char('/');
    if (lNative.startsWith(lTemp))
        lNative = QLatin1String(MachineTempFolder) + QLatin1Char('/') + lNative.mid(lTemp.size());
#endif
    return lNative;
}

bool SingleInstanceGuard::takeSegment(QSharedMemory &aMemory, const QString &aKey)
{
    const QString lNativeKey = nativeKeyFor(aKey);
#ifndef Q_OS_WIN
    // On Unix a segment outlives a process that crashed while holding it, and attaching to it
    // would then succeed for ever. Attaching and detaching a throw-away handle removes the
    // segment when nobody else is attached, and leaves a live holder's segment alone.
    {
        QSharedMemory lStale;
        lStale.setNativeKey(lNativeKey);
        if (lStale.attach(QSharedMemory::ReadOnly))
            lStale.detach();
    }
#endif

    aMemory.setNativeKey(lNativeKey);
    if (aMemory.attach(QSharedMemory::ReadWrite)) {
        aMemory.detach();
        return false;
    }
    return aMemory.create(1, QSharedMemory::ReadWrite);
}
