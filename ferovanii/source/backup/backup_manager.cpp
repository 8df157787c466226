#include "backup_manager.h"

#include "backup_environment.h"
#include "display/display_helpers.h"
#include "settings/settings_writer.h"

#include "logging/logging.h"
#include "model/model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

const int LogLevel = 5;
const int CheckIntervalMs = 60000;

// How long a dump or restore may make no progress (a hung network folder, a lock held at
// another desk) before it is ended as failed.
const char *const StallKey = "backupStallSeconds";
const int DefaultStallSeconds = 10 * 60;
// Other desks' backups that may take the names of one second before this one does.
const int MaxNameTries = 20;

const char *const DirectoryKey = "backupDirectory";
const char *const LastDateKey = "lastBackupDate";
const char *const LastTypeKey = "lastBackupType";
const char *const LastFileKey = "lastBackupFilename";

void log(const QString &aText)
{
    Veskar::Logging::log(LogLevel, aText.toStdString());
}

int stallTimeoutMs()
{
    const int lSeconds = QSettings().value(QLatin1String(StallKey), DefaultStallSeconds).toInt();
    return (lSeconds > 0 ? lSeconds : DefaultStallSeconds) * 1000;
}

// Marks the manager busy for as long as it lives.
class BusyScope
{
public:
    explicit BusyScope(bool &aBusy)
        : mBusy(aBusy)
    {
        mBusy = true;
    }
    ~BusyScope() { mBusy = false; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool &mBusy;
};

// Paths as they are compared: absolute, clean, with the platform's case rule.
QString comparable(const QString &aPath)
{
    const QString lPath = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(aPath)).absoluteFilePath());
#ifdef Q_OS_WIN
    return lPath.toLower();
#else
    return lPath;
#endif
}

bool contains(const QStringList &aFolders, const QString &aComparablePath)
{
    return std::any_of(aFolders.cbegin(), aFolders.cend(),
                       [&](const QString &aFolder) { return comparable(aFolder) == aComparablePath; });
}

} // namespace

BackupManager::BackupManager()
{
    schedule.load();
    QSettings lSettings;
    lastBackupDate = lSettings.value(LastDateKey).toDateTime();
    lastBackupType = lSettings.value(LastTypeKey, int(BackupNone)).toInt();
    lastBackupFile = lSettings.value(LastFileKey).toString();
    lastBackupStatus = schedule.missedBackup ? DumpFailed : BackupSucceeded;
    // One data location is the default; where the platform has several (Linux), there is no
    // default and the administrator chooses the folder.
    const QVariant lDefault(QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation));
    backupDirectory = QDir::toNativeSeparators(lSettings.value(DirectoryKey, lDefault).toString());

    oneShotTimer = new QTimer(this);
    oneShotTimer->setSingleShot(true);
    connect(oneShotTimer, SIGNAL(timeout()), this, SLOT(slot_ScheduleHandler()));
    // First among the receivers: the others see the record of this backup already.
    connect(this, SIGNAL(signal_BackupCompleted()), this, SLOT(slot_BackupCompleted()));
    reschedule();
}

BackupManager::~BackupManager()
{
    saveSettings();
}

void BackupManager::saveSettings()
{
    QSettings lSettings;
    schedule.save(lSettings);
    lSettings.setValue(DirectoryKey, backupDirectory);
    saveLastBackup(lSettings);
    SettingsWriter::commit(lSettings);
}

void BackupManager::setCurrentOperatorName(const QString &aName)
{
    operatorName = aName;
}

bool BackupManager::isBackupRequired()
{
    if (schedule.missedBackup)
        return true;
    bool lChanged = true;
    BackupEnvironment::current().dirtyDatabase(lChanged);
    return lChanged;
}

QString BackupManager::formatDateTime(const QDateTime &aDateTime, bool aWithSeconds)
{
    if (!aDateTime.isValid())
        return tr("Unknown", "Unknown time");
    return aDateTime.toString(QStringLiteral("ddd")) + QLatin1Char(' ')
           + shortDateText(aDateTime.date()) + QLatin1Char(' ')
           + aDateTime.toString(aWithSeconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
}

QString BackupManager::backupFileName(const QDateTime &aStart) const
{
    const QString lStem = QDir(QDir::fromNativeSeparators(backupDirectory)).filePath(
        QStringLiteral("FerovanII_") + aStart.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")));
    QString lName = lStem + QStringLiteral(".backup");
    // A second backup within the same second must not replace the first.
    for (int lCount = 2; Veskar::Model::isBackupNameTaken(lName.toStdString()); ++lCount)
        lName = lStem + QStringLiteral("_%1.backup").arg(lCount);
    return QDir::toNativeSeparators(lName);
}

int BackupManager::dump(const QString &aAuthor, const QDateTime &aStart, QString &aFile)
{
    int lResult = BackupEnvironment::current().backupDb(aAuthor.toStdString(), aFile.toStdString());
    // The model leaves nothing under the name when it fails: a file or a claim there now is
    // another desk's backup that took the name first. It stays; this backup takes the next name.
    for (int lTry = 1; lResult != 0 && lResult != Veskar::ErrorCodes::NotWritten && lResult != Veskar::ErrorCodes::Unconfirmed
                       && lTry < MaxNameTries && Veskar::Model::isBackupNameTaken(aFile.toStdString());
         ++lTry) {
        log(QStringLiteral("Backup name %1 taken meanwhile, trying the next").arg(aFile));
        aFile = backupFileName(aStart);
        lResult = BackupEnvironment::current().backupDb(aAuthor.toStdString(), aFile.toStdString());
    }
    return lResult;
}

int BackupManager::backupDatabase(int aType)
{
    int lStatus = checkBackupLocation(backupDirectory);
    const QDateTime lNow = BackupEnvironment::current().now();
    QString lFile = backupFileName(lNow);
    QString lAuthor;
    if (aType == BackupManual)
        lAuthor = operatorName;
    else if (aType == BackupScheduled || aType == BackupOnClosedown)
        lAuthor = QString::fromStdString(BackupEnvironment::current().systemUser());
    else
        lAuthor = tr("Unknown", "Unknown operator");

    // The status is recorded before the signals go out: their receivers show it.
    if (lStatus != BackupSucceeded) {
        if (lStatus != LocationNotAccessible && lStatus != LocationNotWriteable && lStatus != LocationReserved
            && lStatus != LocationFull)
            lStatus = DumpFailed;
        lastBackupStatus = lStatus;
        switch (lStatus) {
        case LocationNotAccessible:
            emit signal_BackupDirectoryDoesntExist();
            break;
        case LocationNotWriteable:
            emit signal_BackupDirectoryNotWriteable();
            break;
        case LocationReserved:
            emit signal_BackupDirectoryReserved();
            break;
        case LocationFull:
            emit signal_BackupLocationFull();
            break;
        default:
            emit signal_BackupUnsuccessful();
            break;
        }
        return lStatus;
    }

    int lResult = 0;
    {
        const BusyScope lBusy(mBusy);
        BackupEnvironment::current().setStallTimeout(stallTimeoutMs());
        lResult = dump(lAuthor, lNow, lFile);
    }
    if (lResult == 0) {
        lastBackupStatus = BackupSucceeded;
        lastBackupFile = lFile;
        lastBackupType = aType;
        if (lastBackupDate != lNow) {
            lastBackupDate = lNow;
            QSettings lSettings;
            saveLastBackup(lSettings);
            SettingsWriter::commit(lSettings);
        }
        schedule.missedBackup = false;
        emit signal_BackupCompleted();
    } else if (lResult == Veskar::ErrorCodes::Unconfirmed) {
        // The file is whole and stays, but it is no backup the schedule may count: the database
        // may not hold its record. So nothing is recorded as the last backup, and a backup that
        // was due stays due, to be made again.
        log(QStringLiteral("Backup %1 written, its record could not be confirmed").arg(lFile));
        lastBackupStatus = BackupUnconfirmed;
        unconfirmedBackupFile = lFile;
        emit signal_BackupUnconfirmed();
    } else if (lResult == Veskar::ErrorCodes::InUse || lResult == Veskar::ErrorCodes::DatabaseNewer) {
        // No backup was made, as after a failed dump (and a due backup is tried again), but the
        // installation is not at fault: the words say what is.
        lastBackupStatus = lResult == Veskar::ErrorCodes::InUse ? RecordInUse : DatabaseNewer;
        emit signal_BackupUnsuccessful();
    } else if (lResult == Veskar::ErrorCodes::NotWritten && !QFileInfo(QDir::fromNativeSeparators(backupDirectory)).isDir()) {
        lastBackupStatus = LocationNotAccessible;
        emit signal_BackupDirectoryDoesntExist();
    } else if (lResult == Veskar::ErrorCodes::NotWritten) {
        lastBackupStatus = LocationFull;
        emit signal_BackupLocationFull();
    } else {
        lastBackupStatus = DumpFailed;
        emit signal_BackupUnsuccessful();
    }
    return lastBackupStatus;
}

bool BackupManager::restoreDatabase(const QString &aFile)
{
    int lResult = 0;
    {
        const BusyScope lBusy(mBusy);
        BackupEnvironment::current().setStallTimeout(stallTimeoutMs());
        lResult = BackupEnvironment::current().restoreDb(operatorName.toStdString(), aFile.toStdString());
    }
    if (lResult == 0) {
        emit signal_RestoreSuccessful();
        return true;
    }
    if (lResult == Veskar::ErrorCodes::InvalidArgument)
        emit signal_RestoreCorruptFileUnsuccessful();
    else
        emit signal_RestoreUnsuccessful();
    return false;
}

QStringList BackupManager::programFolders()
{
#ifdef Q_OS_WIN
    QStringList lFolders;
    for (const char *lVariable : {"PROGRAMW6432", "PROGRAMFILES(x86)", "PROGRAMFILES"}) {
        // An unset variable names no folder (not the working directory).
        const QString lFolder = qEnvironmentVariable(lVariable);
        if (!lFolder.isEmpty())
            lFolders << lFolder;
    }
    return lFolders;
#else
    return {QStringLiteral("/usr"), QStringLiteral("/usr/local"), QStringLiteral("/opt")};
#endif
}

QStringList BackupManager::databaseFolders()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("c:\\postgresql"), QStringLiteral("c:\\data")};
#else
    // The PostgreSQL installation, the system's clusters, and the program's own cluster in the
    // user's data folder.
    return {QStringLiteral("/usr/lib/postgresql"), QStringLiteral("/var/lib/postgresql"),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/FerovanII")};
#endif
}

QStringList BackupManager::reservedParentFolders()
{
    return QStringList{QCoreApplication::applicationDirPath()} + databaseFolders() + programFolders();
}

int BackupManager::checkBackupLocation(const QString &aPath)
{
    if (aPath.isEmpty())
        return LocationNotAccessible;
    const QString lPath = comparable(aPath);
    for (const QString &lParent : reservedParentFolders()) {
        const QFileInfoList lFolders =
            QDir(lParent).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Unsorted);
        for (const QFileInfo &lFolder : lFolders) {
            if (comparable(lFolder.absoluteFilePath()) == lPath)
                return LocationReserved;
        }
    }
    const QFileInfo lInfo(QDir::fromNativeSeparators(aPath));
    if (!lInfo.isDir())
        return LocationNotAccessible;
    if (lPath == comparable(QCoreApplication::applicationDirPath()))
        return LocationReserved;
    if (contains(databaseFolders(), comparable(lInfo.absolutePath())))
        return LocationReserved;
    if (contains(programFolders(), lPath))
        return LocationReserved;
    if (isLocationFull(lInfo.absoluteFilePath()))
        return LocationFull;
    return BackupEnvironment::current().canCreateFile(lInfo.absoluteFilePath()) ? BackupSucceeded : LocationNotWriteable;
}

bool BackupManager::isLocationFull(const QString &aPath)
{
    // Space that cannot be read counts as none.
    return BackupEnvironment::current().freeBytes(aPath) <= 0;
}

QString BackupManager::backupResultTitle(int aStatus)
{
    switch (aStatus) {
    case LocationNotAccessible:
        return tr("Cannot access backup location");
    case LocationNotWriteable:
        return tr("Unable to create backup file");
    case DumpFailed:
    case RecordInUse:
    case DatabaseNewer:
        return tr("Database could not be backed up");
    case LocationReserved:
        return tr("The backup location is reserved");
    case LocationFull:
        return tr("The backup location is full");
    case BackupUnconfirmed:
        //: Title of the message when a backup file was written but its record could not be confirmed
        return tr("Backup could not be confirmed");
    default:
        return tr("Database Backed Up Successfully");
    }
}

QString BackupManager::backupResultMessage(int aStatus)
{
    switch (aStatus) {
    case LocationNotAccessible:
        return tr("The backup location \"%1\" is not accessible. Please select an existing writeable folder or, if "
                  "the location specifies a removable drive, ensure the device is connected.")
            .arg(backupDirectory);
    case LocationNotWriteable:
        return tr("The backup location \"%1\" is not writeable. Please check you have permission to write to this "
                  "folder and that the location is not write-protected.")
            .arg(backupDirectory);
    case DumpFailed:
        return tr("The database could not be backed up. Check that PostgreSQL is installed and configured correctly.");
    case RecordInUse:
        return writeRefusalText(Veskar::ErrorCodes::InUse);
    case DatabaseNewer:
        return writeRefusalText(Veskar::ErrorCodes::DatabaseNewer);
    case LocationReserved:
        return tr("The selected folder contains installed programs or database information and cannot be used for "
                  "backup, please choose another folder.");
    case LocationFull:
        return tr("The backup location \"%1\" does not have enough disk space. Please select another existing "
                  "writeable folder.")
            .arg(backupDirectory);
    case BackupUnconfirmed:
        //: Message when a backup file was written but its record could not be confirmed; %1 is the file
        return tr("The backup file \"%1\" was written and is kept, but the connection to the database was lost while "
                  "the backup was being recorded, so it cannot be confirmed as the last backup. Check the connection "
                  "to the database and back up again.")
            .arg(unconfirmedBackupFile);
    default:
        return tr("The following backup file has been successfully created:\n \"%1\".").arg(lastBackupFile);
    }
}

void BackupManager::showBackupResult(int aStatus, QWidget *aParent)
{
    if (aStatus != BackupSucceeded)
        QMessageBox::critical(aParent, backupResultTitle(aStatus), backupResultMessage(aStatus), QMessageBox::Ok);
    else
        QMessageBox::information(aParent, backupResultTitle(aStatus), backupResultMessage(aStatus), QMessageBox::Ok);
}

void BackupManager::saveLastBackup(QSettings &aSettings)
{
    aSettings.setValue(LastDateKey, lastBackupDate);
    aSettings.setValue(LastFileKey, lastBackupFile);
    aSettings.setValue(LastTypeKey, lastBackupType);
}

// --- Scheduling ------------------------------------------------------------------------------

void BackupManager::startScheduler()
{
    if (checkTimer != nullptr)
        return;
    checkTimer = new QTimer(this);
    schedulerRunning = true;
    const QDateTime &lNext = schedule.nextScheduledBackup;
    if (lNext.isValid() && lNext < BackupEnvironment::current().now())
        startScheduledBackup();
    else if (schedule.missedBackup)
        startScheduledBackup();
    connect(checkTimer, SIGNAL(timeout()), this, SLOT(slot_CheckForBackup()));
    checkTimer->start(CheckIntervalMs);
    emit signal_BackupSettingsChanged();
}

void BackupManager::pauseScheduledBackupCheck(bool aPause)
{
    if (checkTimer == nullptr)
        return;
    if (aPause) {
        checkTimer->stop();
        schedulerRunning = false;
        log(QStringLiteral("Scheduled backup check paused"));
    } else {
        schedulerRunning = true;
        checkTimer->start(CheckIntervalMs);
        log(QStringLiteral("Scheduled backup check resumed"));
    }
}

void BackupManager::setSchedule(const BackupSchedule &aSchedule)
{
    schedule = aSchedule;
    slot_ScheduleHandler();
    emit signal_BackupSettingsChanged();
}

void BackupManager::reschedule()
{
    schedule.calculateNextScheduledBackup();
    slot_ScheduleHandler();
    emit signal_BackupSettingsChanged();
}

void BackupManager::startOneShot(int aMilliseconds)
{
    oneShotTimer->setInterval(aMilliseconds);
    oneShotTimer->start();
    const int lSeconds = aMilliseconds / 1000;
    log(QStringLiteral("Scheduling one shot for %1h %2m %3s from now")
            .arg(lSeconds / 3600)
            .arg(lSeconds % 3600 / 60)
            .arg(lSeconds % 60));
}

void BackupManager::startScheduledBackup()
{
    // A backup that falls due while another backup or a restore runs waits for the next check.
    if (!schedulerRunning || mBusy)
        return;
    bool lChanged = true;
    const int lResult = BackupEnvironment::current().dirtyDatabase(lChanged);
    if (lResult == Veskar::ErrorCodes::NoConnection) {
        log(QStringLiteral("Database connection does not exist."));
        return;
    }
    if (lResult != 0) {
        log(QStringLiteral("Database cannot be found to be in need of backup\nCheck your database installation for problems."));
        return;
    }
    log(QStringLiteral("Initiated backup at %1").arg(BackupEnvironment::current().now().toString()));
    backupDatabase(BackupScheduled);
}

void BackupManager::slot_ScheduleHandler()
{
    const QDateTime &lNext = schedule.nextScheduledBackup;
    if (!lNext.isValid())
        return;
    const qint64 lRemaining = BackupEnvironment::current().now().msecsTo(lNext);
    if (lRemaining <= 0)
        startScheduledBackup();
    else
        startOneShot(int(std::min<qint64>(lRemaining, std::numeric_limits<int>::max())));
}

void BackupManager::slot_CheckForBackup()
{
    const QDateTime &lNext = schedule.nextScheduledBackup;
    if (lNext.isValid() && lNext < BackupEnvironment::current().now())
        startScheduledBackup();
}

void BackupManager::slot_BackupCompleted()
{
    log(QStringLiteral("Completed backup"));
    lastBackupDate = BackupEnvironment::current().now();
    QSettings lSettings;
    saveLastBackup(lSettings);
    SettingsWriter::commit(lSettings);
    // The time this backup was due is done with, even when it ended within the very moment it
    // fell due: the next one lies after it, never again at once.
    schedule.calculateNextScheduledBackup();
    if (schedule.nextScheduledBackup.isValid() && schedule.nextScheduledBackup <= lastBackupDate)
        schedule.calculateNextScheduledBackup(lastBackupDate.addSecs(1));
    slot_ScheduleHandler();
    emit signal_BackupSettingsChanged();
}
