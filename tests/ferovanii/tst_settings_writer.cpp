// The program's settings on a disk that fills up: a write that does not arrive is noticed,
// logged and told once, and the settings saved before stay in the file.
#include "modal_box_answerer.h"
#include "shell_test_support.h"

#include "settings/settings_writer.h"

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
};

int main(int argc, char *argv[])
{
    return FvShellTest::exec<TstSettingsWriter>(argc, argv);
}

#include "tst_settings_writer.moc"
