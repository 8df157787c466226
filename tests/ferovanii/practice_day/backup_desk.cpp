// Another desk of the practice making its backup: a process of its own with the program's
// backup manager, backing up into a folder that the desks share, at a time of day given so
// that it can fall into the very second another desk backs up in.
//   fv_backup_desk --folder FOLDER --at yyyy-MM-ddThh:mm:ss
// Prints "status <BackupStatus> file <the file written>" and exits with the status (2 for a
// wrong command line, 100 when the database cannot be opened).
#include "backup/backup_environment.h"
#include "backup/backup_manager.h"

#include "model/model.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The clock of this desk: standing at the given time.
class DeskClock : public BackupEnvironment
{
public:
    explicit DeskClock(const QDateTime &aAt)
        : mAt(aAt)
    {
        install();
    }
    QDateTime now() const override { return mAt; }

private:
    QDateTime mAt;
};

} // namespace

int main(int argc, char *argv[])
{
    // This desk's own settings, not those of the desk that started it.
    QTemporaryDir lSettings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(lSettings.path()));
    QCoreApplication lApplication(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corlith"));
    QCoreApplication::setApplicationName(QStringLiteral("FerovanII"));
    const QStringList lArguments = QCoreApplication::arguments();
    const auto lValue = [&lArguments](const QString &aOption) {
        const int lAt = lArguments.indexOf(aOption);
        return lAt > 0 && lAt + 1 < lArguments.size() ? lArguments.at(lAt + 1) : QString();
    };
    const QString lFolder = lValue(QStringLiteral("--folder"));
    const QDateTime lAt = QDateTime::fromString(lValue(QStringLiteral("--at")), Qt::ISODate);
    if (lFolder.isEmpty() || !lAt.isValid()) {
        std::fprintf(stderr, "usage: fv_backup_desk --folder FOLDER --at yyyy-MM-ddThh:mm:ss\n");
        return 2;
    }
    if (Veskar::Model::instance()->initialise(false) != 0)
        return 100;
    const DeskClock lClock(lAt);
    BackupManager lManager;
    lManager.backupDirectory = QDir::toNativeSeparators(lFolder);
    const int lStatus = lManager.backupDatabase(BackupManager::BackupScheduled);
    std::printf("status %d file %s\n", lStatus, qPrintable(lManager.lastBackupFile));
    return lStatus;
}
