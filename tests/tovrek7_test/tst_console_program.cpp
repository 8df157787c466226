#include "single_instance.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct CRun
{
    int exitCode = -1000;
    QString out;
};

CRun runConsole(const QString &aWorkDir, const QStringList &aArgs)
{
    QProcess lProcess;
    lProcess.setWorkingDirectory(aWorkDir);
    lProcess.setProcessChannelMode(QProcess::SeparateChannels);
    lProcess.start(TOVREK7_TEST_BINARY, aArgs);
    lProcess.closeWriteChannel();
    CRun lRun;
    if (!lProcess.waitForFinished(-1) || lProcess.exitStatus() != QProcess::NormalExit)
        return lRun;
    lRun.exitCode = lProcess.exitCode();
    const QByteArray lOut = lProcess.readAllStandardOutput();
    lRun.out = QString::fromUtf8(lOut.constData(), lOut.size()); // all of it, even past a NUL

    return lRun;
}

QString readFile(const QString &aPath)
{
    QFile lFile(aPath);
    if (!lFile.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(lFile.readAll());
}

// Each logged line starts with the streamer's time stamp.
const QString kStamp = "\\d{4}-\\d{2}-\\d{2} [\\d:.]+ +";
const QString kBanner = kStamp + "TOVREK7_TEST: starting up...\nBaked in version is: 1.0.0\nBaked in firmware path is: tovrek7.bin\n"
                        "tovrek7_test build date is: \\d{4}-\\d{2}-\\d{2}\n\n";

} // namespace

class TestConsoleProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void exitCodesAndOutput_data();
    void exitCodesAndOutput();
    void anotherInstanceKeepsTheConsoleOut();
    void getAgainstSimulatedInstrument();

private:
    QTemporaryDir mBus;
};

void TestConsoleProgram::initTestCase()
{
    // The programs run here use a bus of their own, empty unless a test plugs an instrument in.
    QVERIFY(mBus.isValid());
    qputenv("TOVREK7_USB_BUS", mBus.path().toUtf8());
}

void TestConsoleProgram::exitCodesAndOutput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    // A regular expression that the whole standard output must match.
    QTest::addColumn<QString>("out");
    // The log file's name, or empty when none may be written; "old line" stands in its place
    // beforehand to show that the file is appended to.
    QTest::addColumn<QString>("logFile");
    QTest::addColumn<QString>("logPattern");

    QTest::newRow("help logs the banner to both streams")
        << QStringList{"--help"} << 1 << "Allowed options:\n(.|\n)*\n\n" + kBanner << "tovrek7_test_log.txt"
        << "old line\n" + kBanner;
    QTest::newRow("no command shows the help")
        << QStringList{"--log", "own.txt", "--cout", "false"} << 1 << "Allowed options:\n(.|\n)*\n\n" << "own.txt"
        << "old line\n" + kBanner;
    QTest::newRow("rejected line logs nowhere")
        << QStringList{"--get", "BLUE"} << 1 << "unknown exception processing cmdline\n" << QString() << QString();
    QTest::newRow("syntax error")
        << QStringList{"--beep"} << 1 << "Invalid cmdline: the required argument for option '--beep' is missing"
        << QString() << QString();
    QTest::newRow("empty log path writes no file")
        << QStringList{"--help", "--log", ""} << 1 << "Allowed options:\n(.|\n)*\n\n" + kBanner << QString() << QString();
    // With no instrument on the (empty) bus both communications objects wait for it in vain; the
    // commands cannot run and the program must not claim success. Slow: two waits of 15 s.
    QTest::newRow("command without instrument fails")
        << QStringList{"--dump", "--cout", "false", "--log", "run.txt"} << 255 << "" << "run.txt"
        << "old line\n" + kBanner + "(.|\n)*" + kStamp + "TOVREK7_TEST: Timed out waiting for usb init\n";
}

void TestConsoleProgram::exitCodesAndOutput()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, logFile);
    QFETCH(QString, logPattern);

    QTemporaryDir lDir;
    QVERIFY(lDir.isValid());
    if (!logFile.isEmpty())
    {
        QFile lOld(lDir.filePath(logFile));
        QVERIFY(lOld.open(QIODevice::WriteOnly));
        lOld.write("old line\n");
    }
    const CRun lRun = runConsole(lDir.path(), args);
    QCOMPARE(lRun.exitCode, exitCode);
    const QRegularExpression lOut("\\A(?:" + out + ")\\z");
    QVERIFY2(lOut.match(lRun.out).hasMatch(), qPrintable(lRun.out.right(400)));
    if (logFile.isEmpty())
    {
        QCOMPARE(QDir(lDir.path()).entryList(QDir::Files), QStringList());
    }
    else
    {
        const QString lLog = readFile(lDir.filePath(logFile));
        QVERIFY2(QRegularExpression("\\A" + logPattern).match(lLog).hasMatch(), qPrintable(lLog));
    }
}

void TestConsoleProgram::anotherInstanceKeepsTheConsoleOut()
{
    QSharedMemory lHeld;
    QVERIFY(isOnlyInstance(lHeld));
    QTemporaryDir lDir;
    QVERIFY(lDir.isValid());
    const CRun lRun = runConsole(lDir.path(), {"--dump"});
    QCOMPARE(lRun.exitCode, 255);
    QCOMPARE(lRun.out, QString("tovrek7_test.exe or FerovanII.exe is already running\n"));
    QCOMPARE(QDir(lDir.path()).entryList(QDir::Files), QStringList());
}

void TestConsoleProgram::getAgainstSimulatedInstrument()
{
    QProcess lSimulator;
    lSimulator.setProcessChannelMode(QProcess::MergedChannels);
    lSimulator.start(TOVREK7_SIM_PROGRAM, {"--bus", mBus.path(), "--serial", "T7-4711"});
    QString lSimulatorOut;
    while (!lSimulatorOut.contains("on the bus") && lSimulator.waitForReadyRead(30000))
        lSimulatorOut += QString::fromUtf8(lSimulator.readAll());
    QVERIFY2(lSimulatorOut.contains("on the bus"), qPrintable(lSimulatorOut));

    QTemporaryDir lDir;
    QVERIFY(lDir.isValid());
    const CRun lRun = runConsole(lDir.path(), {"--get", "SERIAL", "--log", ""});
    lSimulator.terminate();
    lSimulator.waitForFinished(-1);
    QCOMPARE(lRun.exitCode, 0);
    QVERIFY2(lRun.out.contains("TOVREK7_TEST: linkwell initialised\n"), qPrintable(lRun.out));
    QVERIFY2(lRun.out.contains(QRegularExpression("RESPONDED REQUEST_GET_SERIAL [^\n]*\nResponse: RN_G_SERIAL T7-4711 \n")),
             qPrintable(lRun.out));
}

QTEST_GUILESS_MAIN(TestConsoleProgram)
#include "tst_console_program.moc"
