#include "model/model.h"

#include "model_private.h"
#include "row_reader.h"
#include "schema.h"

#include "connections/database_connection_factory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>
#include <QSysInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Veskar {

namespace {

// The PostgreSQL client programs: from PATH, else from the newest server installation.
QString clientProgram(const QString &aName)
{
    const QString lFound = QStandardPaths::findExecutable(aName);
    if (!lFound.isEmpty())
        return lFound;
    const QStringList lVersions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (auto lIt = lVersions.crbegin(); lIt != lVersions.crend(); ++lIt) {
        const QString lPath = QStringLiteral("/usr/lib/postgresql/%1/bin/%2").arg(*lIt, aName);
        if (QFileInfo(lPath).isExecutable())
            return lPath;
    }
    return aName;
}

// Waiting for client programs: whether they still make progress within the call's bound, and
// the call's handler every 50 ms.
class ClientWait
{
public:
    explicit ClientWait(const ClientLimits &aLimits)
        : mLimits(aLimits)
    {
        mSinceProgress.start();
        mSinceHandler.start();
    }

    // A value that changes while the programs work (bytes moved, a file's size).
    void mark(qint64 aProgress)
    {
        if (aProgress != mLast) {
            mLast = aProgress;
            mSinceProgress.restart();
        }
    }
    bool stalled() const { return mSinceProgress.elapsed() > std::max(1, mLimits.stallTimeoutMs); }
    void idle()
    {
        if (mLimits.waitHandler && mSinceHandler.elapsed() >= 50) {
            mLimits.waitHandler();
            mSinceHandler.restart();
        }
    }

private:
    const ClientLimits &mLimits;
    QElapsedTimer mSinceProgress;
    QElapsedTimer mSinceHandler;
    qint64 mLast = -1;
};

constexpr int WaitSliceMs = 50;

// A client program that ends with the thread that started it: a dump or restore left running
// by a killed program would go on writing a backup or changing the database with nobody to
// finish, check or record it. Its session carries a name of its own, so that a run that is
// ended can also have its session ended.
class ClientProcess : public QProcess
{
public:
    ClientProcess(const QString &aProgram, const ClientLimits &aLimits)
        : mProgram(aProgram)
        , mLimits(aLimits)
        , mSessionName(aProgram + QStringLiteral(" fv-") + QString::number(QRandomGenerator::system()->generate64(), 16))
    {
        const DatabaseConnectionFactory::Parameters lParameters = DatabaseConnectionFactory::parameters();
        QProcessEnvironment lEnvironment = QProcessEnvironment::systemEnvironment();
        if (!lParameters.host.isEmpty())
            lEnvironment.insert(QStringLiteral("PGHOST"), lParameters.host);
        if (lParameters.port > 0)
            lEnvironment.insert(QStringLiteral("PGPORT"), QString::number(lParameters.port));
        if (!lParameters.user.isEmpty())
            lEnvironment.insert(QStringLiteral("PGUSER"), lParameters.user);
        if (!lParameters.database.isEmpty())
            lEnvironment.insert(QStringLiteral("PGDATABASE"), lParameters.database);
        lEnvironment.insert(QStringLiteral("PGAPPNAME"), mSessionName);
        // The server bounds these sessions as it does the model's own, above the watchdog that
        // ends a run standing still. pg_dump, and the archive's text that psql runs, switch the
        // idle-in-transaction bound off for themselves: from then on the watchdog, the death
        // signal below and the keepalives end a session whose run went away.
        const qint64 lIdleMs = qint64(aLimits.stallTimeoutMs) + DatabaseConnectionFactory::IdleInTransactionMs;
        lEnvironment.insert(QStringLiteral("PGOPTIONS"),
                            DatabaseConnectionFactory::serverOptions(int(qMin<qint64>(lIdleMs, std::numeric_limits<int>::max()))));
        // Errors are told apart by their text (a full disk), so they must not come translated.
        lEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        lEnvironment.remove(QStringLiteral("LANGUAGE"));
        setProcessEnvironment(lEnvironment);
    }

    // Runs the program to its end; false when it could not start, made no progress for too
    // long (then it is ended) or did not exit with 0. aProgress, when given, tells progress
    // besides the program's output.
    bool run(const QStringList &aArguments, QByteArray *aOutput, QByteArray &aErrors,
             const std::function<qint64()> &aProgress = {})
    {
        startProgram(aArguments);
        if (!waitForStarted(10000)) {
            mStartFailed = true;
            aErrors = errorString().toUtf8();
            return false;
        }
        closeWriteChannel();
        QByteArray lOutput;
        ClientWait lWait(mLimits);
        qint64 lReceived = 0;
        while (!waitForFinished(WaitSliceMs) && state() != QProcess::NotRunning) {
            const QByteArray lMore = readAllStandardOutput();
            lReceived += lMore.size();
            if (aOutput != nullptr)
                lOutput += lMore;
            lWait.mark(lReceived + bytesAvailableOnErrors() + (aProgress ? aProgress() : 0));
            if (lWait.stalled()) {
                end();
                aErrors = readAllStandardError() + stallText();
                return false;
            }
            lWait.idle();
        }
        if (aOutput != nullptr)
            *aOutput = lOutput + readAllStandardOutput();
        aErrors = readAllStandardError();
        return succeeded();
    }

    void startProgram(const QStringList &aArguments) { start(clientProgram(mProgram), aArguments); }

    // Ends the program and waits a bounded time for it: a process stuck in a hung network
    // folder may not go at once.
    void end()
    {
        mStalled = true;
        kill();
        waitForFinished(5000);
    }

    bool succeeded() const { return exitStatus() == QProcess::NormalExit && exitCode() == 0; }
    bool stalled() const { return mStalled; }
    // Whether the program ran and ended by itself, so that its result says something.
    bool ranToItsEnd() const { return !mStartFailed && !mStalled && exitStatus() == QProcess::NormalExit; }
    const QString &sessionName() const { return mSessionName; }

    QByteArray stallText() const
    {
        return QByteArray("\n") + mProgram.toUtf8() + " made no progress for " + QByteArray::number(mLimits.stallTimeoutMs / 1000)
               + " s and was ended";
    }

protected:
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    }

private:
    // Error output counts as progress but is left in place for the caller.
    qint64 bytesAvailableOnErrors()
    {
        const ProcessChannel lChannel = readChannel();
        setReadChannel(QProcess::StandardError);
        const qint64 lBytes = bytesAvailable();
        setReadChannel(lChannel);
        return lBytes;
    }

    QString mProgram;
    const ClientLimits &mLimits;
    QString mSessionName;
    bool mStalled = false;
    bool mStartFailed = false;
};

// RFC 4180: a field with a comma, quote or line break goes in double quotes, quotes doubled.
QString csvField(const QString &aText)
{
    if (!aText.contains(QLatin1Char(',')) && !aText.contains(QLatin1Char('"')) && !aText.contains(QLatin1Char('\n'))
        && !aText.contains(QLatin1Char('\r')))
        return aText;
    QString lQuoted = aText;
    lQuoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + lQuoted + QLatin1Char('"');
}

} // namespace

namespace {
// The database the model's session is on, so the client programs work on that very one even
// when the environment names none.
QString currentDatabase(ModelPrivate *aModel)
{
    DbRows lRows;
    if (aModel->select({QStringLiteral("SELECT current_database()"), {}}, lRows) != 0 || lRows.empty() || lRows[0].empty())
        return QString();
    return QString::fromStdString(lRows[0][0]);
}

// The --dbname argument as a connection string, so that no database name is ever read as
// one (a name with '=' would be), with the client's keepalives of the model's own sessions.
QString dbnameArgument(const QString &aDatabase)
{
    return QStringLiteral("--dbname=dbname=") + DatabaseConnectionFactory::quotedValue(aDatabase) + QLatin1Char(' ')
           + DatabaseConnectionFactory::clientOptions();
}
} // namespace

int Model::dirtyDatabase(bool &aChanged)
{
    DbRows lRows;
    const int lResult = d->select({QStringLiteral("SELECT change_count <> backup_count FROM fv_meta"), {}}, lRows);
    if (lResult != 0)
        return lResult;
    if (lRows.size() != 1 || lRows[0].empty())
        return ErrorCodes::Failed;
    aChanged = lRows[0][0] == "1";
    return 0;
}

namespace {

// How long a dump in progress or a claimed name of another process may go unchanged before it
// counts as left behind. A dump that makes no progress is ended after minutes; one still
// running never stands still for hours.
constexpr qint64 AbandonedAfterSeconds = 12 * 60 * 60;

QString tagPart(QString aText)
{
    aText.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("-"));
    return aText.isEmpty() ? QStringLiteral("0") : aText;
}

// Who writes a dump in progress: the machine id, the host name and the boot id, the process,
// and a random part. Desks cloned from one disk image share their machine id and often their
// host name; the boot id, random for every start of a machine, then still tells them apart.
// Only a dump of this very machine and boot may be taken for abandoned by its process alone.
struct Owner
{
    QString machine;
    QString host;
    QString boot;
    qint64 pid = 0;
    QString random;

    static Owner self()
    {
        Owner lOwner;
        lOwner.machine = tagPart(QString::fromLatin1(QSysInfo::machineUniqueId()));
        lOwner.host = tagPart(QSysInfo::machineHostName());
        lOwner.boot = tagPart(QString::fromLatin1(QSysInfo::bootUniqueId()).remove(QLatin1Char('-')).left(12));
        lOwner.pid = QCoreApplication::applicationPid();
        lOwner.random = QString::number(QRandomGenerator::system()->generate64(), 36);
        return lOwner;
    }

    // "<machine>_<host>_<boot>_<pid>_<random>"; aRest gets what follows it.
    static bool parse(const QString &aText, Owner &aOwner, QString *aRest = nullptr)
    {
        const QStringList lParts = aText.split(QLatin1Char('_'));
        bool lIsNumber = false;
        if (lParts.size() < 5)
            return false;
        aOwner.machine = lParts[0];
        aOwner.host = lParts[1];
        aOwner.boot = lParts[2];
        aOwner.pid = lParts[3].toLongLong(&lIsNumber);
        aOwner.random = lParts[4];
        if (aRest != nullptr)
            *aRest = aText.section(QLatin1Char('_'), 5);
        return lIsNumber && aOwner.pid > 0;
    }

    QString tag() const
    {
        return QStringList{machine, host, boot, QString::number(pid), random}.join(QLatin1Char('_'));
    }

    bool onThisBoot() const
    {
        const Owner lSelf = self();
        return machine == lSelf.machine && host == lSelf.host && boot == lSelf.boot;
    }

    // Whether the writer is provably gone: a process of this machine's boot that has ended.
    bool hasEnded() const
    {
        if (!onThisBoot() || pid == QCoreApplication::applicationPid())
            return false;
        return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    }
};

// The names in a backup folder besides the backups themselves, hidden and not ending as a
// backup's name does, so that no list of backups shows them:
//   .FerovanII_incomplete_<owner>_<backup name>.part  a dump in progress
//   .FerovanII_claim_<backup name>.part               the name claimed for it, holding <owner>
const QString gIncompletePrefix = QStringLiteral(".FerovanII_incomplete_");
const QString gClaimPrefix = QStringLiteral(".FerovanII_claim_");
const QString gPartSuffix = QStringLiteral(".part");

QString claimPath(const QFileInfo &aTarget)
{
    return aTarget.absolutePath() + QLatin1Char('/') + gClaimPrefix + aTarget.fileName() + gPartSuffix;
}

// Whether the file has not changed for the bound (a file that cannot be read is no proof).
bool unchangedForLong(const QByteArray &aPath)
{
    struct stat lStat;
    if (::lstat(aPath.constData(), &lStat) != 0 || !S_ISREG(lStat.st_mode))
        return false;
    return ::time(nullptr) - lStat.st_mtime > AbandonedAfterSeconds;
}

QByteArray readSmallFile(const QString &aPath)
{
    QFile lFile(aPath);
    return lFile.open(QIODevice::ReadOnly) ? lFile.read(200) : QByteArray();
}

// Removes the dumps in progress, and the names claimed for them, whose writer is provably
// gone: a process of this machine's boot that has ended, or a dump that has not grown for
// hours. Another desk's dump that still grows is never touched.
void removeAbandonedDumps(QDir aFolder)
{
    const QStringList lDumps = aFolder.entryList({gIncompletePrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    QSet<QString> lLiveOwners;
    for (const QString &lName : lDumps) {
        Owner lOwner;
        const bool lKnown = Owner::parse(lName.mid(gIncompletePrefix.size()), lOwner);
        if ((lKnown && lOwner.hasEnded()) || unchangedForLong(QFile::encodeName(aFolder.filePath(lName)))) {
            Logging::log(Model::logPerComponent().info, "Model: removing an abandoned dump " + lName.toStdString());
            aFolder.remove(lName);
            // The earlier versions claimed the backup's own name with an empty file:
            // .FerovanII_incomplete_<machine>_<boot>_<process>_<random>_<backup name>
            const QString lClaimed = lName.mid(gIncompletePrefix.size()).section(QLatin1Char('_'), 4);
            struct stat lStat;
            if (!lName.endsWith(gPartSuffix) && !lClaimed.isEmpty() && !lClaimed.contains(QLatin1Char('/'))
                && ::lstat(QFile::encodeName(aFolder.filePath(lClaimed)).constData(), &lStat) == 0 && S_ISREG(lStat.st_mode)
                && lStat.st_size == 0)
                aFolder.remove(lClaimed);
        } else if (lKnown) {
            lLiveOwners.insert(lOwner.tag());
        }
    }
    const QStringList lClaims = aFolder.entryList({gClaimPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &lName : lClaims) {
        Owner lOwner;
        const bool lKnown = Owner::parse(QString::fromLatin1(readSmallFile(aFolder.filePath(lName))), lOwner);
        if (lKnown && lLiveOwners.contains(lOwner.tag()))
            continue;
        if ((lKnown && lOwner.hasEnded()) || unchangedForLong(QFile::encodeName(aFolder.filePath(lName)))) {
            Logging::log(Model::logPerComponent().info, "Model: removing an abandoned claim " + lName.toStdString());
            aFolder.remove(lName);
        }
    }
}

// A file created exclusively, with aContent: 0 created, else the errno of the failure (EEXIST
// when the name is taken).
int createExclusively(const QString &aPath, mode_t aMode, struct stat &aStat, const QByteArray &aContent = {})
{
    const int lFd = ::open(QFile::encodeName(aPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, aMode);
    if (lFd < 0)
        return errno;
    int lResult = 0;
    if (!aContent.isEmpty() && ::write(lFd, aContent.constData(), size_t(aContent.size())) != aContent.size())
        lResult = errno != 0 ? errno : EIO;
    if (lResult == 0 && ::fstat(lFd, &aStat) != 0)
        lResult = errno;
    ::close(lFd);
    if (lResult != 0)
        ::unlink(QFile::encodeName(aPath).constData());
    return lResult;
}

// The process's umask, read without changing it (other threads may be creating files).
mode_t processUmask()
{
    QFile lStatus(QStringLiteral("/proc/self/status"));
    if (lStatus.open(QIODevice::ReadOnly)) {
        for (const QByteArray &lLine : lStatus.readAll().split('\n')) {
            if (lLine.startsWith("Umask:")) {
                bool lIsNumber = false;
                const uint lMask = lLine.mid(6).trimmed().toUInt(&lIsNumber, 8);
                if (lIsNumber)
                    return mode_t(lMask & 0777);
            }
        }
    }
    return 022;
}

bool isSameFile(const QString &aPath, const struct stat &aStat)
{
    struct stat lStat;
    return ::lstat(QFile::encodeName(aPath).constData(), &lStat) == 0 && lStat.st_dev == aStat.st_dev
           && lStat.st_ino == aStat.st_ino;
}

// Gives the file its new name unless that name is taken (atomically where the file system
// can; elsewhere the claim keeps other desks of this system off the name).
int renameWithoutReplacing(const QByteArray &aFrom, const QByteArray &aTo)
{
    if (::renameat2(AT_FDCWD, aFrom.constData(), AT_FDCWD, aTo.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    struct stat lStat;
    if (::lstat(aTo.constData(), &lStat) == 0)
        return EEXIST;
    return ::rename(aFrom.constData(), aTo.constData()) == 0 ? 0 : errno;
}

// One backup's files: the hidden claim on its name, taken exclusively before the dump starts,
// and the hidden file the dump is written to, which takes the backup's name when complete. No
// file under the backup's name exists before the backup is whole. Only these files are ever
// removed, and only while they are still the ones created here.
class BackupFiles
{
public:
    explicit BackupFiles(const QFileInfo &aTarget)
        : mTarget(aTarget.absoluteFilePath())
        , mOwner(Owner::self())
    {
    }

    ~BackupFiles()
    {
        if (!mTemporary.isEmpty() && isSameFile(mTemporary, mTemporaryStat))
            QFile::remove(mTemporary);
        if (mFilled && !mKept && isSameFile(mTarget, mTemporaryStat))
            QFile::remove(mTarget);
        if (!mClaim.isEmpty() && isSameFile(mClaim, mClaimStat))
            QFile::remove(mClaim);
    }

    // 0, or the errno of the failure: EEXIST when the name is taken.
    int claim()
    {
        const QString lClaim = claimPath(QFileInfo(mTarget));
        const int lResult = createExclusively(lClaim, 0600, mClaimStat, mOwner.tag().toLatin1());
        if (lResult != 0)
            return lResult;
        mClaim = lClaim;
        // A file that took the name before the claim (a desk of an earlier version, or by hand).
        struct stat lStat;
        return ::lstat(QFile::encodeName(mTarget).constData(), &lStat) == 0 ? EEXIST : 0;
    }

    int createTemporary()
    {
        const QFileInfo lTarget(mTarget);
        const QString lPath = lTarget.absolutePath() + QLatin1Char('/') + gIncompletePrefix + mOwner.tag() + QLatin1Char('_')
                              + lTarget.fileName() + gPartSuffix;
        // Nobody else reads a dump before it is complete.
        const int lResult = createExclusively(lPath, 0600, mTemporaryStat);
        if (lResult == 0)
            mTemporary = lPath;
        return lResult;
    }

    const QString &temporary() const { return mTemporary; }

    qint64 temporarySize() const
    {
        struct stat lStat;
        return ::stat(QFile::encodeName(mTemporary).constData(), &lStat) == 0 ? qint64(lStat.st_size) : -1;
    }

    // The complete dump takes the claimed name, with the permissions the umask gives a new
    // file, as long as the claim is still this backup's and the name is free.
    bool fill()
    {
        if (mClaim.isEmpty() || !isSameFile(mClaim, mClaimStat))
            return false;
        if (::chmod(QFile::encodeName(mTemporary).constData(), 0666 & ~processUmask()) != 0
            || renameWithoutReplacing(QFile::encodeName(mTemporary), QFile::encodeName(mTarget)) != 0)
            return false;
        mFilled = true;
        mTemporary.clear();
        return true;
    }

    // The backup is complete and recorded: its file stays.
    void keep() { mKept = true; }

private:
    QString mTarget;
    Owner mOwner;
    QString mClaim;
    QString mTemporary;
    struct stat mClaimStat = {};
    struct stat mTemporaryStat = {};
    bool mFilled = false;
    bool mKept = false;
};
// Whether a file could not be made because the folder could take no more (full, over quota,
// a file system's size limit) or went away: the backup may succeed elsewhere.
bool isLocationErrno(int aError)
{
    return aError == ENOSPC || aError == EDQUOT || aError == EFBIG || aError == ENOENT || aError == ENOTDIR;
}

// The same, told from a client program's error text.
bool isLocationFailure(const QByteArray &aErrors, const QFileInfo &aTarget)
{
    return aErrors.contains("No space left on device") || aErrors.contains("Disk quota exceeded")
           || aErrors.contains("File too large") || !QFileInfo(aTarget.absolutePath()).isDir();
}

// Ends the database session of a client program that was ended for making no progress: left
// alone, it would go on waiting for a lock, holding those it has.
void endSession(ModelPrivate *aModel, const QString &aSessionName)
{
    DbRows lRows;
    aModel->select({QStringLiteral("SELECT pg_catalog.pg_terminate_backend(pid) FROM pg_catalog.pg_stat_activity"
                                   " WHERE application_name = ? AND pid <> pg_catalog.pg_backend_pid()"),
                    {aSessionName}},
                   lRows);
}

} // namespace

bool Model::isBackupNameTaken(const std::string &aFilePath)
{
    const QFileInfo lTarget(QString::fromStdString(aFilePath));
    return lTarget.exists() || lTarget.isSymLink() || QFileInfo(claimPath(lTarget)).exists()
           || QFileInfo(claimPath(lTarget)).isSymLink();
}

int Model::backupDb(const std::string &aAuthor, const std::string &aFilePath, const ClientLimits &aLimits)
{
    if (dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    const QFileInfo lTarget(QString::fromStdString(aFilePath));
    if (aFilePath.empty() || !lTarget.absoluteDir().exists())
        return ErrorCodes::NotWritten;
    if (lTarget.exists() || lTarget.isSymLink()) {
        Logging::log(logPerComponent().error, "Model: backup not written, a file of that name exists: " + aFilePath);
        return ErrorCodes::Failed;
    }
    DbRows lRows;
    int lResult = d->select({QStringLiteral("SELECT change_count, schema_version FROM fv_meta"), {}}, lRows);
    if (lResult != 0)
        return lResult;
    // The write that records the backup would refuse it: no dump of the whole database for that,
    // each time a due backup is tried again.
    if (!lRows.empty() && lRows[0].size() > 1
        && QString::fromStdString(lRows[0][1]).toInt() > ModelPrivate::SchemaVersion)
        return ErrorCodes::DatabaseNewer;
    // Counted before the dump: changes made while it runs stay marked as not backed up.
    const QString lCount = lRows.empty() || lRows[0].empty() ? QStringLiteral("0") : QString::fromStdString(lRows[0][0]);
    const QString lDatabase = currentDatabase(d.get());
    if (lDatabase.isEmpty())
        return ErrorCodes::NoConnection;

    // The name is claimed before the dump, so that a desk backing up into the same folder at
    // the same moment cannot take it too. The dump goes to a hidden file beside it and takes
    // the name only when complete, so a failed or killed backup never leaves a file that
    // looks like one.
    removeAbandonedDumps(lTarget.absoluteDir());
    BackupFiles lFiles(lTarget);
    int lError = lFiles.claim();
    if (lError == EEXIST) {
        Logging::log(logPerComponent().error, "Model: backup not written, the name is taken: " + aFilePath);
        return ErrorCodes::Failed;
    }
    if (lError == 0)
        lError = lFiles.createTemporary();
    if (lError != 0) {
        Logging::log(logPerComponent().error, "Model: backup not written: " + std::string(std::strerror(lError)));
        return isLocationErrno(lError) ? ErrorCodes::NotWritten : ErrorCodes::Failed;
    }
    QByteArray lErrors;
    ClientProcess lDump(QStringLiteral("pg_dump"), aLimits);
    // The lightest compression: the default level spends more than half of the dump's time
    // compressing, for a file about a sixth smaller. Any pg_restore reads either.
    const bool lDumped = lDump.run({QStringLiteral("--format=custom"), QStringLiteral("--compress=1"),
                                    QStringLiteral("--no-owner"), QStringLiteral("--file=") + lFiles.temporary(),
                                    dbnameArgument(lDatabase)},
                                   nullptr, lErrors, [&lFiles]() { return lFiles.temporarySize(); });
    if (lDump.stalled())
        endSession(d.get(), lDump.sessionName());
    if (!lDumped) {
        Logging::log(logPerComponent().error, "Model: backup failed: " + lErrors.toStdString());
        return !lDump.stalled() && isLocationFailure(lErrors, lTarget) ? ErrorCodes::NotWritten : ErrorCodes::Failed;
    }

    // The file takes its name in the transaction that records the backup: either both happen
    // or neither. The record carries a key made here, so that a commit whose answer is lost
    // can be looked up.
    const QString lKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ModelPrivate::SessionMark lSession;
    lResult = d->write(
        aAuthor, "Backup to " + lTarget.absoluteFilePath().toStdString(),
        [&](QSqlDatabase &aDb, QSqlQuery &aQuery, QString &aError) {
            if (!d->markSession(aQuery, lSession, aError))
                return d->failureCode(aQuery, aDb);
            if (!d->exec(aQuery, {QStringLiteral("UPDATE fv_meta SET backup_count = ?::bigint"), {lCount}}, aError)
                || !d->exec(aQuery,
                            {QStringLiteral("INSERT INTO fv_backups (backup_key, file) VALUES (?::uuid, ?)"),
                             {lKey, lTarget.absoluteFilePath()}},
                            aError))
                return ErrorCodes::Failed;
            return ErrorCodes::Success;
        },
        {},
        [&](QString &aError) {
            if (lFiles.fill())
                return ErrorCodes::Success;
            aError = QStringLiteral("the dump could not take the backup's name");
            return QFileInfo(lTarget.absolutePath()).isDir() ? ErrorCodes::Failed : ErrorCodes::NotWritten;
        });
    if (lResult == ErrorCodes::NoConnection && lSession.pid > 0) {
        // The answer to the commit may be what was lost: the record decides whether the file
        // is the newest backup or goes.
        DbRows lRecorded;
        if (d->settleLostWrite(lSession, {QStringLiteral("SELECT 1 FROM fv_backups WHERE backup_key = ?::uuid"), {lKey}},
                               lRecorded)
            != 0) {
            // Whole, and perhaps recorded as the newest backup: it stays.
            Logging::log(logPerComponent().error, "Model: the connection broke during the commit of the backup; the file "
                                                  "is kept, whether it was recorded cannot be told");
            lFiles.keep();
            return ErrorCodes::Unconfirmed;
        }
        if (!lRecorded.empty()) {
            Logging::log(logPerComponent().info, "Model: the connection broke during the commit; the backup was recorded");
            d->notifyDatabaseChange(DatabaseChangeEvent::AuditChanged);
            lResult = 0;
        }
    }
    if (lResult == 0)
        lFiles.keep();
    return lResult;
}

namespace {

// The system's own tables and the shape of each column, from the database the model opened
// (always of this version): what a restored database must have.
struct SchemaShape
{
    QStringList tables;
    // "table.column type nullable", comma-separated, sorted.
    QString columns;

    QSet<QString> columnNames() const
    {
        QSet<QString> lNames;
        for (const QString &lColumn : columns.split(QLatin1Char(',')))
            lNames.insert(lColumn.section(QLatin1Char(' '), 0, 0));
        return lNames;
    }
};

const char *const gTablesQuery =
    "SELECT string_agg(table_name::text, ',' ORDER BY table_name) FROM information_schema.tables"
    " WHERE table_schema = 'public' AND table_type = 'BASE TABLE'";
// The same text is computed inside the restore's transaction, so both sides use one query.
const char *const gColumnsQuery =
    "SELECT string_agg(table_name || '.' || column_name || ' ' || data_type || ' ' || is_nullable, ','"
    " ORDER BY table_name, column_name) FROM information_schema.columns WHERE table_schema = 'public'"
    " AND table_name = ANY (pg_catalog.string_to_array(%1, ','))";

int readSchemaShape(ModelPrivate *aModel, SchemaShape &aShape)
{
    DbRows lRows;
    int lResult = aModel->select({QString::fromLatin1(gTablesQuery), {}}, lRows);
    if (lResult != 0 || lRows.size() != 1 || lRows[0].empty())
        return lResult != 0 ? lResult : ErrorCodes::Failed;
    const QString lTables = QString::fromStdString(lRows[0][0]);
    aShape.tables = lTables.split(QLatin1Char(','), Qt::SkipEmptyParts);
    lRows.clear();
    lResult = aModel->select({QString::fromLatin1(gColumnsQuery).arg(QStringLiteral("?")), {lTables}}, lRows);
    if (lResult != 0 || lRows.size() != 1 || lRows[0].empty())
        return lResult != 0 ? lResult : ErrorCodes::Failed;
    aShape.columns = QString::fromStdString(lRows[0][0]);
    return aShape.tables.contains(QStringLiteral("fv_meta")) ? 0 : ErrorCodes::Failed;
}

// The schema version that the archive's fv_meta row holds, from pg_restore's text of that
// table's rows; -1 when there is not exactly one row with a version.
int archivedSchemaVersion(const QByteArray &aScript)
{
    static const QByteArray lStart("COPY public.fv_meta (");
    static const QByteArray lEnd(") FROM stdin;");
    const QList<QByteArray> lLines = aScript.split('\n');
    for (int i = 0; i < lLines.size(); ++i) {
        if (!lLines[i].startsWith(lStart) || !lLines[i].endsWith(lEnd))
            continue;
        QList<QByteArray> lColumns = lLines[i].mid(lStart.size(), lLines[i].size() - lStart.size() - lEnd.size()).split(',');
        for (QByteArray &lColumn : lColumns)
            lColumn = lColumn.trimmed();
        const int lColumn = lColumns.indexOf("schema_version");
        if (lColumn < 0 || i + 2 >= lLines.size() || lLines[i + 2] != "\\.")
            return -1;
        const QList<QByteArray> lValues = lLines[i + 1].split('\t');
        if (lValues.size() != lColumns.size())
            return -1;
        bool lIsNumber = false;
        const int lVersion = lValues[lColumn].toInt(&lIsNumber);
        return lIsNumber ? lVersion : -1;
    }
    return -1;
}

// "table.column" of every column the archive's CREATE TABLE statements give, from
// pg_restore's text of the archive's schema.
QSet<QString> archivedColumnNames(const QByteArray &aScript)
{
    static const QByteArray lStart("CREATE TABLE public.");
    QSet<QString> lNames;
    QString lTable;
    for (const QByteArray &lLine : aScript.split('\n')) {
        if (lLine.startsWith(lStart) && lLine.endsWith(" (")) {
            lTable = QString::fromUtf8(lLine.mid(lStart.size(), lLine.size() - lStart.size() - 2));
            continue;
        }
        if (lTable.isEmpty())
            continue;
        if (!lLine.startsWith("    ")) {
            lTable.clear();
            continue;
        }
        const QByteArray lDefinition = lLine.trimmed();
        if (lDefinition.startsWith("CONSTRAINT "))
            continue;
        // Quoted names are written in full; pg_dump quotes every name that needs it.
        QByteArray lName = lDefinition.left(lDefinition.indexOf(' '));
        if (lName.startsWith('"'))
            lName = lName.mid(1, lName.size() - 2).replace("\"\"", "\"");
        lNames.insert(lTable + QLatin1Char('.') + QString::fromUtf8(lName));
    }
    return lNames;
}

// Runs pg_restore on the archive for one of the checks; 0 when it read the archive, 4 when it
// refused it, 1 when it could not run or made no progress (nothing is known of the file).
int readArchive(const QStringList &aArguments, QByteArray &aOutput, const char *aWhat, const ClientLimits &aLimits)
{
    ClientProcess lReader(QStringLiteral("pg_restore"), aLimits);
    QByteArray lErrors;
    if (lReader.run(aArguments, &aOutput, lErrors))
        return 0;
    Logging::log(Model::logPerComponent().error, std::string("Model: ") + aWhat + ": " + lErrors.toStdString());
    return lReader.ranToItsEnd() ? ErrorCodes::InvalidArgument : ErrorCodes::Failed;
}

// Checks the file without touching the database: a readable archive of a database of this
// system (its version marker holds this schema version, or an older one that the restore
// migrates) with every one of the system's tables and their rows. A foreign archive that
// happens to use some of the same table names fails here or, at the latest, at the check of
// the restored tables before the commit. aVersion gets the archive's schema version.
// 0 usable; 4 not a backup of this system; 1 the check itself failed.
int checkArchive(const QString &aPath, const SchemaShape &aShape, int &aVersion, const ClientLimits &aLimits)
{
    QByteArray lList;
    if (const int lResult = readArchive({QStringLiteral("--list"), aPath}, lList, "not a backup file", aLimits))
        return lResult;
    QSet<QByteArray> lEntries;
    for (const QByteArray &lLine : lList.split('\n')) {
        const int lStart = lLine.indexOf(" TABLE ");
        if (!lLine.startsWith(';') && lStart >= 0)
            lEntries.insert(lLine.mid(lStart + 1) + ' ');
    }
    QStringList lMissing;
    for (const QString &lTable : aShape.tables) {
        const QByteArray lName = lTable.toUtf8();
        const bool lHasTable = std::any_of(lEntries.cbegin(), lEntries.cend(), [&](const QByteArray &aEntry) {
            return aEntry.startsWith("TABLE public " + lName + ' ');
        });
        const bool lHasRows = std::any_of(lEntries.cbegin(), lEntries.cend(), [&](const QByteArray &aEntry) {
            return aEntry.startsWith("TABLE DATA public " + lName + ' ');
        });
        if (!lHasTable || !lHasRows)
            lMissing << lTable;
    }
    QByteArray lSchema;
    if (const int lResult = readArchive({QStringLiteral("--schema-only"), QStringLiteral("--file=-"), aPath}, lSchema,
                                        "the file's tables cannot be read", aLimits))
        return lResult;
    QByteArray lMeta;
    if (const int lResult = readArchive({QStringLiteral("--data-only"), QStringLiteral("--table=fv_meta"), QStringLiteral("--file=-"), aPath},
                                        lMeta, "the file's version cannot be read", aLimits))
        return lResult;
    aVersion = archivedSchemaVersion(lMeta);
    if (aVersion < 1 || aVersion > ModelPrivate::SchemaVersion) {
        Logging::log(Model::logPerComponent().error, "Model: the file is not a backup of this version; its schema version: ",
                     aVersion);
        return ErrorCodes::InvalidArgument;
    }
    // An older version's backup lacks the tables that later versions added; the restore's
    // migration makes them.
    for (const QString &lTable : Schema::tablesAddedAfter(aVersion))
        lMissing.removeAll(lTable);
    if (!lMissing.isEmpty()) {
        Logging::log(Model::logPerComponent().error, "Model: the file holds no table " + lMissing.join(QStringLiteral(", ")).toStdString());
        return ErrorCodes::InvalidArgument;
    }
    // Column names only: their types are compared inside the restore, by the server. An older
    // version's tables have no column that this version lacks; the restore's migration adds
    // the rest.
    QSet<QString> lArchived;
    for (const QString &lColumn : archivedColumnNames(lSchema)) {
        if (aShape.tables.contains(lColumn.section(QLatin1Char('.'), 0, 0)))
            lArchived.insert(lColumn);
    }
    const bool lOlder = aVersion < ModelPrivate::SchemaVersion;
    if (lOlder ? !aShape.columnNames().contains(lArchived) : lArchived != aShape.columnNames()) {
        QStringList lDifferent = (lArchived - aShape.columnNames()).values() + (aShape.columnNames() - lArchived).values();
        lDifferent.sort();
        Logging::log(Model::logPerComponent().error,
                     "Model: the file's tables are not this system's; they differ in " + lDifferent.join(QStringLiteral(", ")).toStdString());
        return ErrorCodes::InvalidArgument;
    }
    return 0;
}

// A random key that switches psql's backslash commands off while it reads the archive's text,
// so that nothing in a backup file can reach the shell.
QString restrictKey()
{
    QString lKey;
    for (int i = 0; i < 32; ++i)
        lKey += QLatin1Char("abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::system()->bounded(36)]);
    return lKey;
}

// Statements that open the restore's transaction, before the archive's text drops the tables:
// every table is locked, so that no other desk draws an id from a sequence any more, and what
// each sequence has given out so far is noted.
const char *const gRestoreStart =
    "BEGIN;\n"
    "DO $fv$\n"
    "DECLARE\n"
    "  lTables text;\n"
    "BEGIN\n"
    "  SELECT pg_catalog.string_agg(pg_catalog.format('%I.%I', schemaname, tablename), ', ') INTO lTables\n"
    "    FROM pg_catalog.pg_tables WHERE schemaname = 'public';\n"
    "  IF lTables IS NOT NULL THEN\n"
    "    EXECUTE 'LOCK TABLE ' || lTables || ' IN ACCESS EXCLUSIVE MODE';\n"
    "  END IF;\n"
    "END $fv$;\n"
    "CREATE TEMPORARY TABLE fv_sequences_before ON COMMIT DROP AS\n"
    "  SELECT sequencename::text AS name, last_value FROM pg_catalog.pg_sequences WHERE schemaname = 'public';\n";

// After the archive's text: no sequence is left behind where it stood before the restore, so
// an id given out since the backup (and perhaps still held by a desk) is never given out again.
const char *const gSequencesKept =
    "SELECT pg_catalog.setval(pg_catalog.format('public.%I', b.name)::pg_catalog.regclass, b.last_value)\n"
    "  FROM pg_temp.fv_sequences_before b JOIN pg_catalog.pg_sequences s\n"
    "    ON s.schemaname = 'public' AND s.sequencename = b.name\n"
    "  WHERE b.last_value IS NOT NULL AND (s.last_value IS NULL OR s.last_value < b.last_value);\n";

// Statements that follow the archive's text in the restore's transaction: the restored tables
// must be those of this version with one version row, and the restore is recorded; only then
// does the transaction commit. Values come in as psql variables, quoted by psql.
const char *const gRestoreEnd =
    "SELECT pg_catalog.set_config('fv.restore_tables', :'fv_tables', true),"
    " pg_catalog.set_config('fv.restore_columns', :'fv_columns', true),"
    " pg_catalog.set_config('fv.restore_version', :'fv_version', true);\n"
    "DO $fv$\n"
    "DECLARE\n"
    "  lColumns text;\n"
    "  lRows bigint;\n"
    "  lVersion integer;\n"
    "BEGIN\n"
    "  %1 INTO lColumns;\n"
    "  IF lColumns IS DISTINCT FROM pg_catalog.current_setting('fv.restore_columns') THEN\n"
    "    RAISE EXCEPTION 'fv_restore_check: the restored tables are not those of this version';\n"
    "  END IF;\n"
    "  SELECT pg_catalog.count(*), pg_catalog.min(schema_version) INTO lRows, lVersion FROM public.fv_meta;\n"
    "  IF lRows <> 1 OR lVersion IS DISTINCT FROM pg_catalog.current_setting('fv.restore_version')::integer THEN\n"
    "    RAISE EXCEPTION 'fv_restore_check: the restored version marker is not this version''s';\n"
    "  END IF;\n"
    "END $fv$;\n"
    // What was restored is not the last backup's state any more.
    "UPDATE public.fv_meta SET backup_count = change_count - 1;\n"
    "INSERT INTO public.audit_log (value, database_response, operator_name) VALUES (:'fv_text', 'OK', :'fv_author');\n"
    "COMMIT;\n";

// COPY's text form of one value: the format in which psql passes rows between the restore and
// the server without making them part of a statement.
QByteArray copyField(const QString &aValue)
{
    if (aValue.isNull())
        return QByteArrayLiteral("\\N");
    QByteArray lField;
    for (const char lChar : aValue.toUtf8()) {
        switch (lChar) {
        case '\\': lField += "\\\\"; break;
        case '\n': lField += "\\n"; break;
        case '\r': lField += "\\r"; break;
        case '\t': lField += "\\t"; break;
        default: lField += lChar;
        }
    }
    return lField;
}

QString fromCopyField(const QByteArray &aField)
{
    if (aField == "\\N")
        return QString();
    QByteArray lBytes;
    for (int i = 0; i < aField.size(); ++i) {
        if (aField[i] != '\\' || i + 1 == aField.size()) {
            lBytes += aField[i];
            continue;
        }
        const char lNext = aField[++i];
        switch (lNext) {
        case 'b': lBytes += '\b'; break;
        case 'f': lBytes += '\f'; break;
        case 'n': lBytes += '\n'; break;
        case 'r': lBytes += '\r'; break;
        case 't': lBytes += '\t'; break;
        case 'v': lBytes += '\v'; break;
        // COPY TO writes no octal or hexadecimal sequences; any other character stands for itself.
        default: lBytes += lNext;
        }
    }
    // An empty text is a value, not NULL.
    return lBytes.isEmpty() ? QStringLiteral("") : QString::fromUtf8(lBytes);
}

// The restore's psql as the session a migration runs on, inside the restore's transaction:
// what the migration sends goes into psql's input; rows it asks for come back on psql's output
// between two lines that name the request; rows it adds go in as COPY data. No value ever
// becomes part of a statement.
class PsqlMigrationSession : public MigrationSession
{
public:
    PsqlMigrationSession(ClientProcess &aPsql, ClientWait &aWait) : mPsql(aPsql), mWait(aWait)
    {
        // The archive's text sets it too: rows come and go as UTF-8 whatever the server holds.
        QString lIgnored;
        send("SET client_encoding TO 'UTF8';\n", lIgnored);
    }

    // The migration stopped because psql made no progress.
    bool stalled() const { return mStalled; }

    bool exec(const QString &aSql, QString &aError) override { return send(aSql.toUtf8() + ";\n", aError); }

    bool rows(const QString &aSql, QVector<QStringList> &aRows, QString &aError) override
    {
        const QByteArray lTag = "fv-rows-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        const QByteArray lBegin = '\n' + lTag + " begin\n";
        const QByteArray lEnd = '\n' + lTag + " end\n";
        if (!send("COPY (SELECT '" + lTag + " begin') TO STDOUT;\nCOPY (" + aSql.toUtf8() + ") TO STDOUT;\nCOPY (SELECT '"
                      + lTag + " end') TO STDOUT;\n",
                  aError))
            return false;
        // What psql printed before is the archive's and the earlier statements' output.
        QByteArray lOutput("\n");
        for (;;) {
            const QByteArray lMore = mPsql.readAllStandardOutput();
            mRead += lMore.size();
            lOutput += lMore;
            const int lFrom = lOutput.indexOf(lBegin);
            const int lStart = lFrom + lBegin.size();
            const int lTo = lFrom < 0 ? -1 : lOutput.indexOf(lEnd, lStart - 1);
            if (lTo >= 0) {
                for (const QByteArray &lLine : lOutput.mid(lStart, lTo + 1 - lStart).split('\n')) {
                    if (lLine.isEmpty())
                        continue;
                    QStringList lRow;
                    for (const QByteArray &lField : lLine.split('\t'))
                        lRow << fromCopyField(lField);
                    aRows << lRow;
                }
                return true;
            }
            if (lFrom < 0 && lOutput.size() > lBegin.size())
                lOutput = lOutput.right(lBegin.size());
            if (mPsql.state() != QProcess::Running) {
                aError = QStringLiteral("psql ended before it answered");
                return false;
            }
            mWait.mark(mSent - mPsql.bytesToWrite() + mRead);
            if (mWait.stalled()) {
                mStalled = true;
                aError = QStringLiteral("psql made no progress");
                return false;
            }
            mWait.idle();
            mPsql.waitForReadyRead(WaitSliceMs);
        }
    }

    bool append(const QString &aTable, const QStringList &aColumns, const QVector<QStringList> &aRows,
                QString &aError) override
    {
        QByteArray lText = "COPY " + aTable.toUtf8() + " (" + aColumns.join(QStringLiteral(", ")).toUtf8() + ") FROM STDIN;\n";
        for (const QStringList &lRow : aRows) {
            for (int i = 0; i < aColumns.size(); ++i)
                lText += (i == 0 ? "" : "\t") + copyField(lRow.value(i));
            lText += '\n';
        }
        return send(lText + "\\.\n", aError);
    }

private:
    bool send(const QByteArray &aText, QString &aError)
    {
        if (mPsql.state() != QProcess::Running) {
            aError = QStringLiteral("psql ended");
            return false;
        }
        mPsql.write(aText);
        mSent += aText.size();
        return true;
    }

    ClientProcess &mPsql;
    ClientWait &mWait;
    qint64 mSent = 0;
    qint64 mRead = 0;
    bool mStalled = false;
};

} // namespace

int Model::restoreDb(const std::string &aAuthor, const std::string &aFilePath, const ClientLimits &aLimits)
{
    if (dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    const QString lPath = QFileInfo(QString::fromStdString(aFilePath)).absoluteFilePath();
    if (aFilePath.empty() || !QFileInfo(lPath).isFile())
        return ErrorCodes::InvalidArgument;
    SchemaShape lShape;
    if (const int lResult = readSchemaShape(d.get(), lShape)) {
        Logging::log(logPerComponent().error, "Model: restore failed: the database's own tables cannot be read");
        return lResult;
    }
    // A file this account may not read is no bad backup: the restore fails as such.
    if (QFile lFile(lPath); !lFile.open(QIODevice::ReadOnly)) {
        Logging::log(logPerComponent().error, "Model: restore failed, the file cannot be read: " + lFile.errorString().toStdString());
        return ErrorCodes::Failed;
    }
    int lArchiveVersion = 0;
    if (const int lResult = checkArchive(lPath, lShape, lArchiveVersion, aLimits))
        return lResult;
    const QString lDatabase = currentDatabase(d.get());
    if (lDatabase.isEmpty())
        return ErrorCodes::NoConnection;

    // pg_restore writes the archive as SQL text and psql runs it in one transaction that this
    // function alone can commit: the closing statements are sent only once the whole archive
    // was read, so a file that breaks off half-way, a failed statement, a run that makes no
    // progress or a killed program all end without a commit and the database stays as it was.
    const QString lAuditText = QStringLiteral("Restore from ") + lPath;
    // While the restore holds every table, the wait handler may reach a read of this thread's
    // session (a window that refreshes what it shows): waiting for the restore, which this
    // very thread feeds, that read would never end. It fails after a few seconds instead.
    DbRows lSetting;
    const bool lLimited = d->select({QStringLiteral("SELECT pg_catalog.current_setting('lock_timeout')"), {}}, lSetting) == 0
                          && !lSetting.empty() && !lSetting[0].empty();
    DbRows lIgnored;
    if (lLimited)
        d->select({QStringLiteral("SELECT pg_catalog.set_config('lock_timeout', '3s', false)"), {}}, lIgnored);
    const auto lUnlimit = qScopeGuard([&]() {
        if (lLimited)
            d->select({QStringLiteral("SELECT pg_catalog.set_config('lock_timeout', ?, false)"),
                       {QString::fromStdString(lSetting[0][0])}},
                      lIgnored);
    });
    ClientProcess lReader(QStringLiteral("pg_restore"), aLimits);
    ClientProcess lWriter(QStringLiteral("psql"), aLimits);
    lWriter.startProgram({QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"), QStringLiteral("--set=ON_ERROR_STOP=1"),
                          QStringLiteral("--set=fv_author=") + QString::fromStdString(aAuthor),
                          QStringLiteral("--set=fv_text=") + lAuditText,
                          QStringLiteral("--set=fv_tables=") + lShape.tables.join(QLatin1Char(',')),
                          QStringLiteral("--set=fv_columns=") + lShape.columns,
                          QStringLiteral("--set=fv_version=") + QString::number(ModelPrivate::SchemaVersion),
                          dbnameArgument(lDatabase)});
    lReader.startProgram({QStringLiteral("--clean"), QStringLiteral("--if-exists"), QStringLiteral("--no-owner"),
                          QStringLiteral("--no-privileges"), QStringLiteral("--restrict-key=") + restrictKey(),
                          QStringLiteral("--file=-"), lPath});
    if (!lWriter.waitForStarted(10000) || !lReader.waitForStarted(10000)) {
        Logging::log(logPerComponent().error, "Model: restore failed, the PostgreSQL client programs cannot be run");
        return ErrorCodes::Failed;
    }
    lWriter.write(gRestoreStart);
    // At most this much of the text waits in memory for psql; psql is kept fed while
    // pg_restore has nothing new. Progress: text read from pg_restore, or taken by psql.
    constexpr qint64 lMaxQueued = 8 * 1024 * 1024;
    ClientWait lWait(aLimits);
    qint64 lRead = 0;
    bool lStalled = false;
    while (lWriter.state() == QProcess::Running) {
        while (lWriter.bytesToWrite() > 0 && lWriter.waitForBytesWritten(0)) {
        }
        if (lWriter.bytesToWrite() > lMaxQueued) {
            lWriter.waitForBytesWritten(100);
        } else {
            if (lReader.bytesAvailable() == 0) {
                if (lReader.state() == QProcess::NotRunning)
                    break;
                lReader.waitForReadyRead(lWriter.bytesToWrite() > 0 ? 1 : 100);
            }
            const QByteArray lText = lReader.readAllStandardOutput();
            lRead += lText.size();
            lWriter.write(lText);
        }
        // What psql prints of the archive's statements says nothing.
        lWriter.readAllStandardOutput();
        lWait.mark(2 * lRead - lWriter.bytesToWrite());
        if (lWait.stalled()) {
            lStalled = true;
            break;
        }
        lWait.idle();
    }
    // psql gave up half-way: a statement of the archive failed.
    const bool lStatementFailed = !lStalled && lWriter.state() != QProcess::Running;
    if (lStatementFailed || lStalled)
        lReader.end();
    // The reader's end and psql's closing statements are waited for as long as anything else.
    const auto lWaitForEnd = [&lWait, &lStalled](ClientProcess &aProcess) {
        lWait.mark(-2);
        while (!lStalled && !aProcess.waitForFinished(WaitSliceMs) && aProcess.state() != QProcess::NotRunning) {
            lStalled = lWait.stalled();
            lWait.idle();
        }
    };
    lWaitForEnd(lReader);
    const bool lArchiveRead = !lStatementFailed && !lStalled && lReader.succeeded();
    bool lMigrationFailed = false;
    if (lArchiveRead && lArchiveVersion < ModelPrivate::SchemaVersion) {
        // A backup of an older version becomes one of this version before it is checked, by
        // the migration a desk runs at its start, on psql's session. The archive's text leaves
        // the search path empty; the version 1 trigger function names its table without a
        // schema.
        lWriter.write("SELECT pg_catalog.set_config('search_path', 'public', true);\n");
        PsqlMigrationSession lSession(lWriter, lWait);
        QString lError;
        if (!Schema::migrate(lSession, lArchiveVersion, lError)) {
            Logging::log(logPerComponent().error, "Model: the restored backup could not be migrated: " + lError.toStdString());
            lMigrationFailed = true;
            lStalled = lSession.stalled();
        }
    }
    if (lArchiveRead && !lMigrationFailed) {
        QString lEnd = QLatin1String(gSequencesKept);
        lEnd += QString::fromLatin1(gRestoreEnd)
                    .arg(QString::fromLatin1(gColumnsQuery).arg(QStringLiteral("pg_catalog.current_setting('fv.restore_tables')")));
        lWriter.write(lEnd.toUtf8());
        lWriter.closeWriteChannel();
        lWaitForEnd(lWriter);
    }
    if (!lArchiveRead || lMigrationFailed || lStalled) {
        // No commit was sent, or psql never got to it: the server drops the transaction with
        // the session, which is ended too when it waits.
        lWriter.end();
        if (lStalled)
            endSession(d.get(), lWriter.sessionName());
    }
    if (!lArchiveRead || lMigrationFailed || lStalled || !lWriter.succeeded()) {
        QByteArray lErrors = lReader.readAllStandardError() + lWriter.readAllStandardError();
        if (lStalled)
            lErrors += lWriter.stallText();
        Logging::log(logPerComponent().error, "Model: restore failed, nothing changed: " + lErrors.toStdString());
        // A file that breaks off, or whose tables turn out not to be this system's, is not a
        // usable backup; a statement the server refused, or a restore that stood still, is a
        // failure of the restore itself.
        if (lStatementFailed || lStalled)
            return ErrorCodes::Failed;
        if (!lArchiveRead || lErrors.contains("fv_restore_check"))
            return ErrorCodes::InvalidArgument;
        return ErrorCodes::Failed;
    }
    for (int lHint : {DatabaseChangeEvent::DatabaseRestored, DatabaseChangeEvent::PatientEdited,
                      DatabaseChangeEvent::OperatorsChanged, DatabaseChangeEvent::PracticeChanged,
                      DatabaseChangeEvent::AuditChanged})
        d->notifyDatabaseChange(lHint);
    return 0;
}

int Model::exportDb(const std::string &aPath, const std::string &aOperatorName)
{
    std::vector<Result> lResults;
    std::vector<Patient> lPatients;
    std::vector<Operator> lOperators;
    // The rows of a result name its patient and operator as they stood when it was read.
    int lResult = d->readInOneSnapshot([&]() {
        int lRead = getAllResultsBetweenDates(Operator(), EDate(), EDate(), lResults, ResultParts::WithoutPointSeries);
        if (lRead == 0)
            lRead = getAll(lPatients);
        if (lRead == 0)
            lRead = getAll(lOperators);
        return lRead;
    });
    if (lResult != 0)
        return lResult;
    std::map<int64_t, const Patient *> lPatientById;
    for (const Patient &lPatient : lPatients)
        lPatientById[lPatient.pId()] = &lPatient;
    std::map<int64_t, std::string> lOperatorById;
    for (const Operator &lOperator : lOperators)
        lOperatorById[lOperator.pId()] = lOperator.name();

    QSaveFile lFile(QString::fromStdString(aPath));
    if (!lFile.open(QIODevice::WriteOnly))
        return ErrorCodes::NotWritten;
    const QStringList lHeader{"Result ID", "Date", "Time", "Patient ID", "Title", "Given Name", "Family Name",
                              "Date of Birth", "Medical Reference", "Operator", "Instrument Serial Number", "Eye",
                              "Estimated MP", "Absolute MP", "Graph Adjusted MP", "Centre Confidence",
                              "Peripheral Confidence", "Note"};
    auto lWriteRow = [&lFile](const QStringList &aFields) {
        QStringList lQuoted;
        for (const QString &lField : aFields)
            lQuoted << csvField(lField);
        lFile.write((lQuoted.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8());
    };
    lWriteRow(lHeader);
    auto lDate = [](const EDate &aDate) {
        return aDate.isNull() ? QString() : QString::asprintf("%04d-%02d-%02d", aDate.year(), aDate.month(), aDate.day());
    };
    for (const Result &lEntry : lResults) {
        const auto lPatientIt = lPatientById.find(lEntry.patientId());
        const Patient lPatient = lPatientIt == lPatientById.end() ? Patient() : *lPatientIt->second;
        const auto lOperatorIt = lOperatorById.find(lEntry.operatorId());
        for (Eye lEye : {EyeRight, EyeLeft}) {
            if (lEntry.resultDataPId(lEye) <= 0)
                continue;
            const ResultData &lData = *lEntry.getResultData(lEye);
            auto lValue = [&lData](MPValueSource aSource) {
                return lData.hasMpValue(aSource) ? QString::number(lData.mpValue(aSource), 'f', 2) : QString();
            };
            const ETime &lTime = lEntry.timeEntry();
            lWriteRow({QString::number(lEntry.pId()), lDate(lEntry.dateEntry()),
                       QString::asprintf("%02d:%02d:%02d", lTime.hour(), lTime.minute(), lTime.second()),
                       QString::number(lEntry.patientId()), QString::fromStdString(lPatient.name().title()),
                       QString::fromStdString(lPatient.name().givenName()),
                       QString::fromStdString(lPatient.name().familyName()), lDate(lPatient.dateBirth()),
                       QString::fromStdString(lPatient.medicalReference()),
                       lOperatorIt == lOperatorById.end() ? QString() : QString::fromStdString(lOperatorIt->second),
                       QString::fromStdString(lEntry.instrumentation().serialNumber()),
                       lEye == EyeRight ? QStringLiteral("Right") : QStringLiteral("Left"), lValue(MPValueEstimated),
                       lValue(MPValueAbsolute), lValue(MPValueGraphAdjusted),
                       QString::number(lData.centreConfidenceLevel()), QString::number(lData.peripheralConfidenceLevel()),
                       QString::fromStdString(lEntry.note())});
        }
    }
    // The file takes its name only in the write that records it: a write refused (a newer
    // database, a record held elsewhere) leaves no file either.
    return d->write(
        aOperatorName, "Export results to " + aPath, [](QSqlDatabase &, QSqlQuery &, QString &) { return 0; }, {},
        [&lFile](QString &aError) {
            if (lFile.commit())
                return 0;
            aError = lFile.errorString();
            return ErrorCodes::NotWritten;
        });
}

} // namespace Veskar
