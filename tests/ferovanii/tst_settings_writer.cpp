// The program's settings on a disk that fills up: a write that does not arrive is noticed,
// logged and told once, and the settings saved before stay in the file.
#include "modal_box_answerer.h"
#include "shell_test_support.h"

#include "settings/settings_writer.h"
#include "built_in_passwords.h"

#include "logging/log_capture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

QByteArray readFile(const QString &aPath)
{
    QFile lFile(aPath);
    return lFile.open(QIODevice::ReadOnly) ? lFile.readAll() : QByteArray();
}

// A file system of 64 KB of its own: mounted while it lives.
class SmallDisk
{
public:
    SmallDisk()
    {
        if (::geteuid() != 0 || !mFolder.isValid())
            return;
        mMounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), mFolder.path()})
                   == 0;
    }
    ~SmallDisk()
    {
        if (mMounted)
            QProcess::execute(QStringLiteral("umount"), {mFolder.path()});
    }

    bool isMounted() const { return mMounted; }
    QString filePath(const QString &aName) const { return mFolder.filePath(aName); }

    // Fills the disk up to one block, as a disk does that is nearly full.
    bool fill()
    {
        QFile lFiller(filePath(QStringLiteral("filler")));
        QStorageInfo lDisk(mFolder.path());
        const qint64 lToFill = lDisk.bytesAvailable() - 4096;
        return lToFill > 0 && lFiller.open(QIODevice::WriteOnly) && lFiller.write(QByteArray(int(lToFill), 'f')) == lToFill
               && lFiller.flush();
    }
    void empty() { QFile::remove(filePath(QStringLiteral("filler"))); }
    // Mounts it again read-only, or writable.
    bool setReadOnly(bool aReadOnly)
    {
        return QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-o"), aReadOnly ? QStringLiteral("remount,ro") : QStringLiteral("remount,rw"),
                                  mFolder.path()})
               == 0;
    }
    QString path() const { return mFolder.path(); }

private:
    QTemporaryDir mFolder;
    bool mMounted = false;
};

} // namespace

class TstSettingsWriter : public QObject
{
    Q_OBJECT

private slots:
    void aWriteThatArrivesIsKept()
    {
        QTemporaryDir lFolder;
        const QString lPath = lFolder.filePath(QStringLiteral("FerovanII.conf"));
        QSettings lSettings(lPath, QSettings::IniFormat);
        lSettings.setValue(QStringLiteral("backupDirectory"), QStringLiteral("/media/stick"));
        lSettings.setValue(QStringLiteral("backupFrequency"), 2);
        Veskar::LogCapture lLog;
        QVERIFY(SettingsWriter::commit(lSettings));
        QVERIFY(readFile(lPath).contains("backupDirectory=/media/stick"));
        QVERIFY(readFile(lPath).contains("backupFrequency=2"));
        QVERIFY(!lLog.contains("SettingsWriter"));
    }

    // With one block left the file would be written empty while QSettings reports success.
    void aFullDiskKeepsTheSettingsSavedBefore()
    {
        SmallDisk lDisk;
        if (!lDisk.isMounted())
            QSKIP("needs root to mount a small file system");
        const QString lPath = lDisk.filePath(QStringLiteral("FerovanII.conf"));
        QSettings lSettings(lPath, QSettings::IniFormat);
        lSettings.setValue(QStringLiteral("firstTimeConfigPerformed"), true);
        lSettings.setValue(QStringLiteral("backupDirectory"), QStringLiteral("/media/stick"));
        QVERIFY(SettingsWriter::commit(lSettings));
        const QByteArray lSaved = readFile(lPath);
        QVERIFY(lSaved.contains("backupDirectory=/media/stick"));
        QVERIFY(lDisk.fill());

        Veskar::LogCapture lLog;
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        lSettings.setValue(QStringLiteral("backupDirectory"), QStringLiteral("/media/other stick"));
        lSettings.setValue(QStringLiteral("lastBackupFilename"), QString(3000, QLatin1Char('x')));
        QVERIFY(!SettingsWriter::commit(lSettings));
        QCOMPARE(readFile(lPath), lSaved);
        // What the program reads is what the file holds.
        QCOMPARE(lSettings.value(QStringLiteral("backupDirectory")).toString(), QStringLiteral("/media/stick"));
        QVERIFY(!lSettings.contains(QStringLiteral("lastBackupFilename")));
        QVERIFY(lSettings.value(QStringLiteral("firstTimeConfigPerformed")).toBool());
        QVERIFY(lLog.contains("SettingsWriter: " + lPath.toStdString()));

        // A second failure is logged, not told again.
        lSettings.setValue(QStringLiteral("backupFrequency"), 3);
        lSettings.setValue(QStringLiteral("lastBackupFilename"), QString(3000, QLatin1Char('y')));
        QVERIFY(!SettingsWriter::commit(lSettings));
        QCOMPARE(readFile(lPath), lSaved);
        QTRY_COMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.seenTitles(), QStringList{QStringLiteral("Settings Not Saved")});
        QVERIFY(lAnswerer.seen().value(0).text.contains(lPath));
        // Told again, it would be told before the event loop comes round to a mark set now.
        const auto lCameRound = std::make_shared<bool>(false);
        QTimer::singleShot(0, this, [lCameRound]() { *lCameRound = true; });
        QTRY_VERIFY(*lCameRound);
        QCOMPARE(lAnswerer.unexpected(), 0);

        // With room again the next write arrives.
        lDisk.empty();
        lSettings.setValue(QStringLiteral("backupDirectory"), QStringLiteral("/media/other stick"));
        QVERIFY(SettingsWriter::commit(lSettings));
        QVERIFY(readFile(lPath).contains("backupDirectory=/media/other stick"));
    }

    // A folder remounted read-only is told as such, not as a full disk, and the changes it
    // refused are not kept in memory to be stored by a later write, nor read by other parts.
    void aReadOnlyFolderIsToldAndItsRefusedChangesDropped()
    {
        SmallDisk lDisk;
        if (!lDisk.isMounted())
            QSKIP("needs root to mount a small file system");
        const QString lPath = lDisk.filePath(QStringLiteral("FerovanII.conf"));
        QSettings lSettings(lPath, QSettings::IniFormat);
        lSettings.setValue(QStringLiteral("backupDirectory"), QStringLiteral("/media/stick"));
        lSettings.setValue(QStringLiteral("backupFrequency"), 2);
        QVERIFY(SettingsWriter::commit(lSettings));
        const QByteArray lSaved = readFile(lPath);
        QVERIFY(lDisk.setReadOnly(true));
        auto lWritable = qScopeGuard([&lDisk]() { lDisk.setReadOnly(false); });

        Veskar::LogCapture lLog;
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        lSettings.setValue(QStringLiteral("backupDirectory"), QStringLiteral("/media/refused"));
        lSettings.remove(QStringLiteral("backupFrequency"));
        lSettings.setValue(QStringLiteral("lastBackupType"), 1);
        QVERIFY(!SettingsWriter::commit(lSettings));
        QCOMPARE(readFile(lPath), lSaved);
        // Every part of the program reads what the file holds.
        QSettings lOther(lPath, QSettings::IniFormat);
        for (const QSettings *lRead : {&lSettings, &lOther}) {
            QCOMPARE(lRead->value(QStringLiteral("backupDirectory")).toString(), QStringLiteral("/media/stick"));
            QCOMPARE(lRead->value(QStringLiteral("backupFrequency")).toInt(), 2);
            QVERIFY(!lRead->contains(QStringLiteral("lastBackupType")));
        }
        QTRY_COMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.seenTitles(), QStringList{QStringLiteral("Settings Not Saved")});
        const QString lText = lAnswerer.seen().value(0).text;
        QVERIFY2(lText.contains(QStringLiteral("read-only")) && !lText.contains(QStringLiteral("full")), qPrintable(lText));
        QVERIFY(lLog.contains("read-only"));

        // Writable again, the next write stores only what was kept.
        lWritable.dismiss();
        QVERIFY(lDisk.setReadOnly(false));
        lSettings.setValue(QStringLiteral("lastBackupFilename"), QStringLiteral("b.backup"));
        QVERIFY(SettingsWriter::commit(lSettings));
        const QByteArray lStored = readFile(lPath);
        QVERIFY(lStored.contains("backupDirectory=/media/stick"));
        QVERIFY(lStored.contains("backupFrequency=2"));
        QVERIFY(!lStored.contains("lastBackupType"));
        QVERIFY(lStored.contains("lastBackupFilename=b.backup"));
    }

    // At start a password kept in plain text by an earlier version is replaced by its stored
    // form. On a nearly full disk that write must not empty the settings file (the wizard
    // would come back): it is checked like every other, and the file stays as it was.
    void aPasswordHashedAtStartNeverEmptiesTheSettings()
    {
        SmallDisk lDisk;
        if (!lDisk.isMounted())
            QSKIP("needs root to mount a small file system");
        const QString lUsual = QFileInfo(QFileInfo(QSettings().fileName()).absolutePath()).absolutePath();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, lDisk.path());
        auto lBack = qScopeGuard([lUsual]() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, lUsual); });
        const QString lPath = QSettings().fileName();
        QVERIFY2(lPath.startsWith(lDisk.path()), qPrintable(lPath));
        QVERIFY(QDir().mkpath(QFileInfo(lPath).absolutePath()));
        {
            QSettings lSettings;
            lSettings.setValue(QStringLiteral("firstTimeConfigPerformed"), true);
            lSettings.setValue(QStringLiteral("lastBackupFilename"), QString(3000, QLatin1Char('x')));
            lSettings.setValue(QLatin1String(BuiltInPasswords::administratorPasswordKey), QStringLiteral("chosen-at-the-desk"));
            QVERIFY(SettingsWriter::commit(lSettings));
        }
        const QByteArray lSaved = readFile(lPath);
        QVERIFY(lSaved.contains("firstTimeConfigPerformed=true"));
        QVERIFY(lDisk.fill());

        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        BuiltInPasswords::hashPlainTextPasswords();
        QCOMPARE(readFile(lPath), lSaved);
        QVERIFY(QSettings().value(QStringLiteral("firstTimeConfigPerformed")).toBool());
        // Left for the next start to hash.
        QCOMPARE(QSettings().value(QLatin1String(BuiltInPasswords::administratorPasswordKey)).toString(),
                 QStringLiteral("chosen-at-the-desk"));

        lDisk.empty();
        BuiltInPasswords::hashPlainTextPasswords();
        const QString lStored = QSettings().value(QLatin1String(BuiltInPasswords::administratorPasswordKey)).toString();
        QVERIFY2(PasswordHash::isHash(lStored), qPrintable(lStored));
        QVERIFY(readFile(lPath).contains("firstTimeConfigPerformed=true"));
        QVERIFY(!readFile(lPath).contains("chosen-at-the-desk"));
    }
};

int main(int argc, char *argv[])
{
    return FvShellTest::exec<TstSettingsWriter>(argc, argv);
}

#include "tst_settings_writer.moc"
