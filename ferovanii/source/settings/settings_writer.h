#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

class QSettings;

// Writes the program's settings to disk and checks that they arrived. QSettings reports
// success even when a full disk left its file empty or cut short (seen with Qt 5.15), which
// loses every setting at once: the wizard comes back, the backup folder is forgotten. Each
// write here is read back from the file; a file that does not hold what was written is put
// back as it was, and a write that failed leaves in memory what the file holds. The failure
// is logged and the user is told, once per run for each cause (no room, or a read-only file
// or folder). Every write of the program's settings goes through here.
class SettingsWriter
{
    Q_DECLARE_TR_FUNCTIONS(SettingsWriter)

public:
    // Writes the changes made to aSettings now; true when the file holds them. Otherwise the
    // file and aSettings hold the settings as they were before the changes.
    static bool commit(QSettings &aSettings);
    // One value of the program's settings, written now.
    static bool setValue(const QString &aKey, const QVariant &aValue);

private:
    enum Cause
    {
        NoRoom,
        ReadOnly
    };
    static void reportFailure(const QString &aFile, Cause aCause, const char *aReason);
};
