#include "backup_manager.h"

#include "model/model.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

BackupManager::BackupManager()
{
    QSettings lSettings;
    backupDirectory = QDir::toNativeSeparators(
        lSettings.value(QStringLiteral("backupDirectory"),
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .toString());
    lastBackupDate = lSettings.value(QStringLiteral("lastBackupDate")).toDateTime();
    lastBackupType = lSettings.value(QStringLiteral("lastBackupType"), 0).toInt();
    lastBackupFile = lSettings.value(QStringLiteral("lastBackupFilename")).toString();
    schedule.backupOnClosedown = lSettings.value(QStringLiteral("backupOnClosedown"), false).toBool();
    schedule.nextScheduledBackup = lSettings.value(QStringLiteral("nextScheduledBackup")).toDateTime();
}

BackupManager::~BackupManager()
{
    QSettings lSettings;
    lSettings.setValue(QStringLiteral("backupDirectory"), backupDirectory);
}

void BackupManager::setCurrentOperatorName(const QString &aName)
{
    operatorName = aName;
}

void BackupManager::startScheduler()
{
    schedulerRunning = true;
    emit signal_BackupSettingsChanged();
}

void BackupManager::pauseScheduledBackupCheck(bool aPause)
{
    schedulerRunning = !aPause;
}

bool BackupManager::isBackupRequired()
{
    if (schedule.missedBackup)
        return true;
    bool lChanged = true;
    Veskar::Model::instance()->dirtyDatabase(lChanged);
    return lChanged;
}

QString BackupManager::formatDateTime(const QDateTime &aDateTime, bool aWithSeconds)
{
    if (!aDateTime.isValid())
        return tr("Unknown", "Unknown time");
    const QString lDate = aDateTime.toString(QStringLiteral("ddd")) + QLatin1Char(' ')
                          + QLocale::system().toString(aDateTime.date(), QLocale::ShortFormat);
    return lDate + QLatin1Char(' ') + aDateTime.toString(aWithSeconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
}

int BackupManager::backupDatabase(int aType)
{
    const QFileInfo lFolder(backupDirectory);
    if (backupDirectory.isEmpty() || !lFolder.isDir()) {
        lastBackupStatus = 1;
        emit signal_BackupDirectoryDoesntExist();
        return lastBackupStatus;
    }
    if (!lFolder.isWritable()) {
        lastBackupStatus = 2;
        emit signal_BackupDirectoryNotWriteable();
        return lastBackupStatus;
    }
    const QDateTime lStart = QDateTime::currentDateTime();
    const QString lFile = QDir(backupDirectory).filePath(
        QStringLiteral("FerovanII_%1.backup").arg(lStart.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"))));
    const std::string lAuthor = aType == BackupManual ? operatorName.toStdString()
                                                      : Veskar::Model::instance()->systemUser();
    if (Veskar::Model::instance()->backupDb(lAuthor, QDir::toNativeSeparators(lFile).toStdString()) != 0) {
        lastBackupStatus = 3;
        emit signal_BackupUnsuccessful();
        return lastBackupStatus;
    }
    lastBackupStatus = 0;
    lastBackupDate = lStart;
    lastBackupType = aType;
    lastBackupFile = lFile;
    QSettings lSettings;
    lSettings.setValue(QStringLiteral("lastBackupDate"), lastBackupDate);
    lSettings.setValue(QStringLiteral("lastBackupType"), lastBackupType);
    lSettings.setValue(QStringLiteral("lastBackupFilename"), lastBackupFile);
    emit signal_BackupCompleted();
    return lastBackupStatus;
}
