#pragma once

#include "model/model.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <string>

// What the backup manager and its schedule ask of the world around them: the clock, the
// model library's four backup calls, and the free space and writability of a folder. The
// program uses the real ones; a test puts in a subclass for as long as it lives, to reach a
// full disk, a read-only folder, a failing dump or any time of day.
class BackupEnvironment
{
public:
    BackupEnvironment() = default;
    virtual ~BackupEnvironment();
    BackupEnvironment(const BackupEnvironment &) = delete;
    BackupEnvironment &operator=(const BackupEnvironment &) = delete;

    // The environment in force: the one installed last that is still alive, else the real one.
    static BackupEnvironment &current();

    virtual QDateTime now() const;

    // Veskar::Model's calls, with its result codes.
    virtual int backupDb(const std::string &aAuthor, const std::string &aFilePath);
    virtual int restoreDb(const std::string &aAuthor, const std::string &aFilePath);
    virtual int dirtyDatabase(bool &aChanged);
    virtual std::string systemUser();
    // How long this environment's dumps and restores may make no progress before they are
    // ended as failed.
    virtual void setStallTimeout(int aMilliseconds);
    // Called now and then while one of its dumps or restores runs; empty: nothing.
    virtual void setWaitHandler(const std::function<void()> &aHandler);

    // Bytes a new file in the folder may take; -1 when that cannot be read.
    virtual qint64 freeBytes(const QString &aFolder) const;
    // Creates a file of a name of its own in the folder and removes it again; false when no
    // file can be created there. A file that is already there is never touched.
    virtual bool canCreateFile(const QString &aFolder) const;
    // Whether this account may read the file.
    virtual bool canReadFile(const QString &aFile) const;

protected:
    // A test's environment calls this from its constructor; it stays in force until it is
    // destroyed.
    void install();

private:
    // Passed with each dump and restore: nothing of them is kept in the model between calls.
    Veskar::ClientLimits mLimits;
    BackupEnvironment *mPrevious = nullptr;
    bool mInstalled = false;
};
