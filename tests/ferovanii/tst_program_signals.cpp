#include "model_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The desktop program itself, started as a user would start it (from its folder, against a
// database of the test cluster, offscreen), ended by a signal as the system ends it: it
// closes its window, writes its settings and log, and exits with status 0.
class TstProgramSignals : public QObject
{
    Q_OBJECT

private:
    static QString readAll(const QString &aPath)
    {
        QFile lFile(aPath);
        return lFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(lFile.readAll()) : QString();
    }

private slots:
    void aSignalEndsTheProgramCleanly_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QStringList>("dismissed");
        // A German start on the built languages/ folder: no language file is missing, so no
        // dialog is open when the signal comes.
        QTest::newRow("SIGTERM, German, running") << int(SIGTERM) << true << QStringList{};
        QTest::newRow("SIGINT, first-start wizard open") << int(SIGINT) << false << QStringList{"ConfigWizard"};
    }

    void aSignalEndsTheProgramCleanly()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, configured);
        QFETCH(QStringList, dismissed);

        ModelFixture lFixture(QStringLiteral("program"));
        QVERIFY(lFixture.isReady());
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));

        QTemporaryDir lHome;
        QVERIFY(lHome.isValid());
        const QString lSettingsFile = lHome.filePath(QStringLiteral("config/Corlith/FerovanII.conf"));
        {
            QSettings lSettings(lSettingsFile, QSettings::IniFormat);
            lSettings.setValue(QStringLiteral("firstTimeConfigPerformed"), configured);
            lSettings.setValue(QStringLiteral("language"), QStringLiteral("de"));
        }
        const QString lLogFile = lHome.filePath(QStringLiteral("log/Veskar/FerovanII_log.txt"));

        QProcess lProgram;
        QProcessEnvironment lEnvironment = QProcessEnvironment::systemEnvironment();
        lEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        lEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), lHome.filePath(QStringLiteral("config")));
        lEnvironment.insert(QStringLiteral("XDG_DATA_HOME"), lHome.filePath(QStringLiteral("data")));
        lEnvironment.insert(QStringLiteral("XDG_STATE_HOME"), lHome.filePath(QStringLiteral("state")));
        lEnvironment.insert(QStringLiteral("VESKAR_LOG_DIR"), lHome.filePath(QStringLiteral("log")));
        lProgram.setProcessEnvironment(lEnvironment);
        lProgram.setWorkingDirectory(QFileInfo(QStringLiteral(FV_PROGRAM)).absolutePath());
        lProgram.setProcessChannelMode(QProcess::MergedChannels);
        lProgram.start(QStringLiteral(FV_PROGRAM), QStringList());
        QVERIFY(lProgram.waitForStarted());

        // Up and running once the deferred start has chosen the operator; the wizard of a
        // first start opens right after. A dialog that blocks the start earlier is found below
        // among the dismissed ones.
        const bool lStarted = QTest::qWaitFor(
            [&]() { return readAll(lLogFile).contains(QStringLiteral("Selecting operator Ann")); }, 60000);

        QCOMPARE(::kill(pid_t(lProgram.processId()), signalNumber), 0);
        QVERIFY(lProgram.waitForFinished(30000));
        QCOMPARE(lProgram.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lProgram.exitCode(), 0);

        const QString lLog = readAll(lLogFile);
        QVERIFY2(lLog.contains(QStringLiteral("Received %1: closing the program.")
                                   .arg(QLatin1String(signalNumber == SIGTERM ? "SIGTERM" : "SIGINT"))),
                 qPrintable(lLog));
        QStringList lDismissed;
        for (const QString &lLine : lLog.split(QLatin1Char('\n'))) {
            if (lLine.contains(QStringLiteral("Closing: dismissing")))
                lDismissed << lLine.section(QLatin1Char('('), -1).section(QLatin1Char(')'), 0, 0);
        }
        QVERIFY2(lDismissed == dismissed, qPrintable(lLog));
        QVERIFY2(lStarted, qPrintable(lLog));

        QSettings lSettings(lSettingsFile, QSettings::IniFormat);
        QCOMPARE(lSettings.value(QStringLiteral("language")).toString(), QStringLiteral("de"));
        QCOMPARE(lSettings.value(QStringLiteral("lastsessionuser")).toString(), QStringLiteral("Ann"));
        QCOMPARE(lSettings.value(QStringLiteral("firstTimeConfigPerformed")).toBool(), configured);
    }
};

QTEST_GUILESS_MAIN(TstProgramSignals)
#include "tst_program_signals.moc"
