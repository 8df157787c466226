/*
 * Implements the environment that current() hands to the backup code: the system clock, the
 * model's backup calls carrying this environment's limits, and folder checks through Qt's storage
 * and file classes. Installed environments form a chain through mPrevious, with the static real
 * one as the fallback.
 */
#include "backup_environment.h"

#include "model/model.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace {

BackupEnvironment *gInstalled = nullptr;

} // namespace

BackupEnvironment::~BackupEnvironment()
{
    // Only the environment in force gives the slot back to the one it replaced.
    if (mInstalled && gInstalled == this)
        gInstalled = mPrevious;
}

BackupEnvironment &BackupEnvironment::current()
{
    // Built on first use; it is what current() returns while nothing is installed.
    static BackupEnvironment sReal;
    return gInstalled != nullptr ? *gInstalled : sReal;
}

void BackupEnvironment::install()
{
    // Kept so the destructor can put it back.
    mPrevious = gInstalled;
    mInstalled = true;
    gInstalled = this;
}

QDateTime BackupEnvironment::now() const
{
    return QDateTime::currentDateTime();
}

int BackupEnvironment::backupDb(const std::string &aAuthor, const std::string &aFilePath)
{
    // mLimits carries the stall timeout and wait handler set below.
    return Veskar::Model::instance()->backupDb(aAuthor, aFilePath, mLimits);
}

int BackupEnvironment::restoreDb(const std::string &aAuthor, const std::string &aFilePath)
{
    return Veskar::Model::instance()->restoreDb(aAuthor, aFilePath, mLimits);
}

int BackupEnvironment::dirtyDatabase(bool &aChanged)
{
    return Veskar::Model::instance()->dirtyDatabase(aChanged);
}

std::string BackupEnvironment::systemUser()
{
    return Veskar::Model::instance()->systemUser();
}

void BackupEnvironment::setStallTimeout(int aMilliseconds)
{
    mLimits.stallTimeoutMs = aMilliseconds;
}

void BackupEnvironment::setWaitHandler(const std::function<void()> &aHandler)
{
    mLimits.waitHandler = aHandler;
}

qint64 BackupEnvironment::freeBytes(const QString &aFolder) const
{
    // The folder itself, not its drive's root: a mounted stick or network share has space of
    // its own.
    const QStorageInfo lStorage(aFolder);
    // An unmounted or unready volume gives -1, which isLocationFull counts as full.
    if (!lStorage.isValid() || !lStorage.isReady())
        return -1;
    return lStorage.bytesAvailable();
}

bool BackupEnvironment::canCreateFile(const QString &aFolder) const
{
    QTemporaryFile lProbe(QDir(aFolder).filePath(QStringLiteral("__ferovanii_XXXXXX.tst")));
    // The XXXXXX makes the name unique, and QTemporaryFile deletes the probe when lProbe goes out
    // of scope.
    return lProbe.open();
}

bool BackupEnvironment::canReadFile(const QString &aFile) const
{
    QFile lFile(aFile);
    return lFile.open(QIODevice::ReadOnly);
}
