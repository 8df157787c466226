#include "settings_writer.h"

#include "logging/logging.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>

namespace {

constexpr int ErrorLogLevel = 2;

// The causes the user was told of in this run, one bit each.
std::atomic<unsigned> gTold{0};

// What the settings show now, key by key.
QVariantMap snapshot(const QSettings &aSettings)
{
    QVariantMap lValues;
    for (const QString &lKey : aSettings.allKeys())
        lValues.insert(lKey, aSettings.value(lKey));
    return lValues;
}

bool sameValues(const QVariantMap &aOne, const QVariantMap &aOther)
{
    if (aOne.keys() != aOther.keys())
        return false;
    for (auto lIt = aOne.cbegin(); lIt != aOne.cend(); ++lIt) {
        // Read back from the file a number or a flag comes as text.
        const QVariant &lOther = aOther.value(lIt.key());
        if (lIt.value() != lOther && lIt.value().toString() != lOther.toString())
            return false;
    }
    return true;
}

// Makes aSettings read its file again at the next sync: QSettings rereads a file only when its
// size or modification time differ from those it wrote.
bool markChanged(const QString &aPath)
{
    QFile lFile(aPath);
    if (!lFile.open(QIODevice::ReadOnly))
        return false;
    const QDateTime lModified = lFile.fileTime(QFileDevice::FileModificationTime);
    return lFile.setFileTime(lModified.addSecs(-2), QFileDevice::FileModificationTime);
}

// Writes the bytes the file held back into it. The space the lost file took is free again,
// so this fits where the new file did not.
bool putBack(const QString &aPath, bool aExisted, const QByteArray &aBefore)
{
    if (!aExisted)
        return QFile::remove(aPath) || !QFile::exists(aPath);
    QFile lFile(aPath);
    if (!lFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool lWritten = lFile.write(aBefore) == aBefore.size() && lFile.flush();
    lFile.close();
    return lWritten && lFile.error() == QFileDevice::NoError;
}

// Puts the values the file holds into aSettings, in place of changes a write could not store.
// QSettings keeps such changes in a cache that every QSettings of the file shares, and would
// store them at its next good write: values the user was told were not kept.
void holdWhatTheFileHolds(QSettings &aSettings, const QByteArray &aFileBytes, bool aFileExists)
{
    QTemporaryDir lFolder;
    QVariantMap lStored;
    if (aFileExists && lFolder.isValid()) {
        // A copy, read through a QSettings of its own: one of the file itself would share the
        // cache that holds the changes.
        const QString lCopy = lFolder.filePath(QStringLiteral("stored.conf"));
        QFile lFile(lCopy);
        if (lFile.open(QIODevice::WriteOnly) && lFile.write(aFileBytes) == aFileBytes.size() && lFile.flush()) {
            lFile.close();
            lStored = snapshot(QSettings(lCopy, aSettings.format()));
        }
    }
    for (const QString &lKey : aSettings.allKeys())
        if (!lStored.contains(lKey))
            aSettings.remove(lKey);
    for (auto lIt = lStored.cbegin(); lIt != lStored.cend(); ++lIt)
        if (aSettings.value(lIt.key()) != lIt.value())
            aSettings.setValue(lIt.key(), lIt.value());
}

// Writes the changes held for aSettings' file and tells how that went. A QSettings keeps the
// first error it met for as long as it lives, so each write is asked of a new one of the same
// file, which shares the changes held in memory.
QSettings::Status syncFile(const QSettings &aSettings)
{
    QSettings lFile(aSettings.fileName(), aSettings.format());
    lFile.sync();
    return lFile.status();
}

// Whether the settings cannot be written for want of permission or a read-only mount, as
// opposed to want of room.
bool isReadOnly(const QString &aPath)
{
    const QFileInfo lFile(aPath);
    if (lFile.exists() && !lFile.isWritable())
        return true;
    const QFileInfo lFolder(lFile.absolutePath());
    return lFolder.exists() && !lFolder.isWritable();
}

} // namespace

bool SettingsWriter::commit(QSettings &aSettings)
{
    const QString lPath = aSettings.fileName();
    const bool lExisted = QFileInfo::exists(lPath);
    QByteArray lBefore;
    if (lExisted) {
        QFile lFile(lPath);
        if (lFile.open(QIODevice::ReadOnly))
            lBefore = lFile.readAll();
    }
    const QVariantMap lExpected = snapshot(aSettings);

    if (syncFile(aSettings) != QSettings::NoError) {
        // Nothing was written: QSettings keeps the file as it was, and the changes in memory.
        holdWhatTheFileHolds(aSettings, lBefore, lExisted);
        if (isReadOnly(lPath))
            reportFailure(lPath, ReadOnly, "the settings file or its folder is read-only");
        else
            reportFailure(lPath, NoRoom, "the settings file could not be written");
        return false;
    }
    // Nothing known to read back with: the write is taken as done.
    if (!markChanged(lPath))
        return true;
    if (syncFile(aSettings) == QSettings::NoError && sameValues(snapshot(aSettings), lExpected))
        return true;

    const bool lPutBack = putBack(lPath, lExisted, lBefore);
    markChanged(lPath);
    syncFile(aSettings);
    reportFailure(lPath, NoRoom, lPutBack ? "the settings file did not hold what was written (a full disk?); it was put back as it was"
                                   : "the settings file did not hold what was written (a full disk?) and could not be put back");
    return false;
}

bool SettingsWriter::setValue(const QString &aKey, const QVariant &aValue)
{
    QSettings lSettings;
    lSettings.setValue(aKey, aValue);
    return commit(lSettings);
}

void SettingsWriter::reportFailure(const QString &aFile, Cause aCause, const char *aReason)
{
    Veskar::Logging::log(ErrorLogLevel, "SettingsWriter: " + aFile.toStdString() + ": " + aReason);
    const unsigned lBit = 1u << static_cast<unsigned>(aCause);
    if ((gTold.fetch_or(lBit) & lBit) != 0 || qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    // Told when the program is back in its event loop: the write may come from inside any
    // screen's work.
    QTimer::singleShot(0, QCoreApplication::instance(), [aFile, aCause]() {
        //: Title of the message shown when the program's settings could not be saved
        const QString lTitle = tr("Settings Not Saved");
        //: Heading of the message shown when the program's settings could not be saved
        const QString lHeading = tr("The program's settings could not be saved.");
        const QString lText
            = aCause == ReadOnly
                  //: Message shown when the program's settings could not be saved because their file or folder
                  //: cannot be written to; %1 is the settings file
                  ? tr("The file \"%1\" or its folder is read-only. The settings saved before are kept, but the "
                       "changes just made are not. Have the folder made writable and make the changes again.")
                        .arg(aFile.toHtmlEscaped())
                  //: Message shown when the program's settings could not be saved; %1 is the settings file
                  : tr("The file \"%1\" could not take them; its disk may be full. The settings saved before are "
                       "kept, but the changes just made are not. Make room on the disk and make the changes again.")
                        .arg(aFile.toHtmlEscaped());
        QMessageBox::warning(QApplication::activeWindow(), lTitle,
                             QStringLiteral("<p align='left'><b>") + lHeading + QStringLiteral("</b><br>") + lText
                                 + QStringLiteral("</p>"),
                             QMessageBox::Ok);
    });
}
