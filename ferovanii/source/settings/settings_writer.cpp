#include "settings_writer.h"

#include "logging/logging.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <atomic>

namespace {

constexpr int ErrorLogLevel = 2;

std::atomic<bool> gTold{false};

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

    aSettings.sync();
    if (aSettings.status() != QSettings::NoError) {
        // Nothing was written: QSettings keeps the file as it was.
        reportFailure(lPath, "the settings file could not be written");
        return false;
    }
    // Nothing known to read back with: the write is taken as done.
    if (!markChanged(lPath))
        return true;
    aSettings.sync();
    if (aSettings.status() == QSettings::NoError && sameValues(snapshot(aSettings), lExpected))
        return true;

    const bool lPutBack = putBack(lPath, lExisted, lBefore);
    markChanged(lPath);
    aSettings.sync();
    reportFailure(lPath, lPutBack ? "the settings file did not hold what was written (a full disk?); it was put back as it was"
                                   : "the settings file did not hold what was written (a full disk?) and could not be put back");
    return false;
}

bool SettingsWriter::setValue(const QString &aKey, const QVariant &aValue)
{
    QSettings lSettings;
    lSettings.setValue(aKey, aValue);
    return commit(lSettings);
}

void SettingsWriter::reportFailure(const QString &aFile, const char *aReason)
{
    Veskar::Logging::log(ErrorLogLevel, "SettingsWriter: " + aFile.toStdString() + ": " + aReason);
    if (gTold.exchange(true) || qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    // Told when the program is back in its event loop: the write may come from inside any
    // screen's work.
    QTimer::singleShot(0, QCoreApplication::instance(), [aFile]() {
        //: Title of the message shown when the program's settings could not be saved
        const QString lTitle = tr("Settings Not Saved");
        //: Heading of the message shown when the program's settings could not be saved
        const QString lHeading = tr("The program's settings could not be saved.");
        //: Message shown when the program's settings could not be saved; %1 is the settings file
        const QString lText = tr("The file \"%1\" could not take them; its disk may be full. The settings saved before are "
                                 "kept, but the changes just made are not. Make room on the disk and make the changes again.")
                                  .arg(aFile.toHtmlEscaped());
        QMessageBox::warning(QApplication::activeWindow(), lTitle,
                             QStringLiteral("<p align='left'><b>") + lHeading + QStringLiteral("</b><br>") + lText
                                 + QStringLiteral("</p>"),
                             QMessageBox::Ok);
    });
}
