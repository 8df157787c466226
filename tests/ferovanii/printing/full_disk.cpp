#include "full_disk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#if defined(Q_OS_LINUX)
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace FullDisk {

namespace {

// Why the process has no private mounts; empty when it has them.
QString &refusal()
{
    static QString sRefusal = QStringLiteral("enterPrivateMounts() was not called");
    return sRefusal;
}

QString systemError(const char *aWhat)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(aWhat), QString::fromLocal8Bit(std::strerror(errno)));
}

#if defined(Q_OS_LINUX)
bool writeProcFile(const char *aPath, const QByteArray &aText)
{
    QFile lFile(QString::fromLatin1(aPath));
    return lFile.open(QIODevice::WriteOnly) && lFile.write(aText) == aText.size();
}
#endif

} // namespace

void enterPrivateMounts()
{
#if defined(Q_OS_LINUX)
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0) {
            refusal() = systemError("unshare(CLONE_NEWNS)");
            return;
        }
    } else {
        // An ordinary user may own a mount namespace inside a user namespace of their own; the
        // ids map to themselves, so files keep their owner.
        const QByteArray lUser = QByteArray::number(::geteuid());
        const QByteArray lGroup = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            refusal() = systemError("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
            return;
        }
        if (!writeProcFile("/proc/self/setgroups", "deny") || !writeProcFile("/proc/self/uid_map", lUser + ' ' + lUser + " 1")
            || !writeProcFile("/proc/self/gid_map", lGroup + ' ' + lGroup + " 1")) {
            refusal() = QStringLiteral("the user namespace's ids could not be mapped");
            return;
        }
    }
    // Nothing mounted here may reach the machine's own mounts.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        refusal() = systemError("mount(MS_PRIVATE)");
        return;
    }
    refusal().clear();
#else
    refusal() = QStringLiteral("private mounts need Linux");
#endif
}

bool smallDisk(const QString &aFolder, int aKilobytes, QString *aWhy)
{
    if (!refusal().isEmpty()) {
        *aWhy = refusal();
        return false;
    }
#if defined(Q_OS_LINUX)
    QDir().mkpath(aFolder);
    const QByteArray lOptions = "size=" + QByteArray::number(aKilobytes) + "k,mode=0700";
    if (::mount("fvtestdisk", QFile::encodeName(aFolder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, lOptions.constData())
        != 0) {
        *aWhy = systemError("mount(tmpfs)");
        return false;
    }
    return true;
#else
    Q_UNUSED(aFolder);
    Q_UNUSED(aKilobytes);
    *aWhy = refusal();
    return false;
#endif
}

void removeSmallDisk(const QString &aFolder)
{
#if defined(Q_OS_LINUX)
    ::umount2(QFile::encodeName(aFolder).constData(), MNT_DETACH);
#endif
    QDir(aFolder).removeRecursively();
}

FileSizeLimit::FileSizeLimit(qint64 aBytes)
{
#if defined(Q_OS_LINUX)
    rlimit lLimit{};
    if (::getrlimit(RLIMIT_FSIZE, &lLimit) != 0)
        return;
    mSoftBefore = lLimit.rlim_cur;
    // Past the limit the system sends SIGXFSZ, which would end the process; ignored, the
    // write fails with EFBIG instead, as a full disk's fails with ENOSPC.
    mSignalBefore = std::signal(SIGXFSZ, SIG_IGN);
    lLimit.rlim_cur = rlim_t(aBytes);
    mActive = ::setrlimit(RLIMIT_FSIZE, &lLimit) == 0;
    if (!mActive)
        std::signal(SIGXFSZ, mSignalBefore);
#else
    Q_UNUSED(aBytes);
#endif
}

FileSizeLimit::~FileSizeLimit()
{
#if defined(Q_OS_LINUX)
    if (!mActive)
        return;
    rlimit lLimit{};
    ::getrlimit(RLIMIT_FSIZE, &lLimit);
    lLimit.rlim_cur = rlim_t(mSoftBefore);
    ::setrlimit(RLIMIT_FSIZE, &lLimit);
    std::signal(SIGXFSZ, mSignalBefore);
#endif
}

} // namespace FullDisk
