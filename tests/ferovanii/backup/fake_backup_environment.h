#pragma once

#include "backup/backup_environment.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <functional>
#include <limits>

// The backup code's world with the parts a test must steer: a clock that stands still until
// moved, dump and restore results, the changed flag, free space and folders that refuse
// files. Whatever is left unset is the real thing. In force from construction to destruction.
class FakeBackupEnvironment : public BackupEnvironment
{
public:
    static constexpr int Real = -1;
    static constexpr qint64 RealSpace = std::numeric_limits<qint64>::min();

    FakeBackupEnvironment() { install(); }

    QDateTime now() const override { return clock.isValid() ? clock : BackupEnvironment::now(); }

    int backupDb(const std::string &aAuthor, const std::string &aFilePath) override
    {
        authors << QString::fromStdString(aAuthor);
        files << QString::fromStdString(aFilePath);
        if (duringDump)
            duringDump(QString::fromStdString(aFilePath));
        const int lResult = backupResults.isEmpty() ? Real : backupResults.takeFirst();
        return lResult == Real ? BackupEnvironment::backupDb(aAuthor, aFilePath) : lResult;
    }

    int restoreDb(const std::string &aAuthor, const std::string &aFilePath) override
    {
        restoredBy << QString::fromStdString(aAuthor);
        restoredFiles << QString::fromStdString(aFilePath);
        return restoreResult == Real ? BackupEnvironment::restoreDb(aAuthor, aFilePath) : restoreResult;
    }

    int dirtyDatabase(bool &aChanged) override
    {
        if (dirtyResult == Real)
            return BackupEnvironment::dirtyDatabase(aChanged);
        if (dirtyResult == 0)
            aChanged = changed;
        return dirtyResult;
    }

    std::string systemUser() override
    {
        ++systemUserCalls;
        return systemUserName.isEmpty() ? BackupEnvironment::systemUser() : systemUserName.toStdString();
    }

    qint64 freeBytes(const QString &aFolder) const override
    {
        return freeSpace == RealSpace ? BackupEnvironment::freeBytes(aFolder) : freeSpace;
    }

    bool canCreateFile(const QString &aFolder) const override
    {
        return !readOnlyFolders.contains(QDir::cleanPath(aFolder)) && BackupEnvironment::canCreateFile(aFolder);
    }

    bool canReadFile(const QString &aFile) const override
    {
        return !unreadableFiles.contains(QDir::cleanPath(aFile)) && BackupEnvironment::canReadFile(aFile);
    }

    void setStallTimeout(int aMilliseconds) override
    {
        stallTimeouts << aMilliseconds;
        BackupEnvironment::setStallTimeout(aMilliseconds);
    }

    QDateTime clock;
    // Results of the coming dumps, in order; Real (or none left) runs the model's.
    QList<int> backupResults;
    std::function<void(const QString &)> duringDump;
    int restoreResult = Real;
    int dirtyResult = Real;
    bool changed = true;
    QString systemUserName;
    qint64 freeSpace = RealSpace;
    QSet<QString> readOnlyFolders;
    // Files this account may not read (root reads them all).
    QSet<QString> unreadableFiles;
    QList<int> stallTimeouts;

    QStringList authors;
    QStringList files;
    QStringList restoredBy;
    QStringList restoredFiles;
    int systemUserCalls = 0;
};
