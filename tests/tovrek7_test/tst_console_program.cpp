#include "single_instance.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

#include <signal.h>
#include <sys/types.h>

namespace {

struct CRun
{
    int exitCode = -1000; // also when the program crashed
    QString out;
    QString err;
};

CRun runConsole(const QString &aWorkDir, const QStringList &aArgs,
                const QProcessEnvironment &aEnvironment = QProcessEnvironment::systemEnvironment())
{
    QProcess lProcess;
    lProcess.setProcessEnvironment(aEnvironment);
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
    lRun.err = QString::fromUtf8(lProcess.readAllStandardError());

    return lRun;
}

QString readFile(const QString &aPath)
{
    QFile lFile(aPath);
    if (!lFile.open(QIODevice::ReadOnly))
        return QString();
    // The library's message printer writes a zero character after each request's text.
    return QString::fromUtf8(lFile.readAll().replace('\0', ' '));
}

// The simulated instrument as a program of its own on aBus; null when it did not come up.
std::unique_ptr<QProcess> startSimulator(const QString &aBus, const QStringList &aExtra = {})
{
    std::unique_ptr<QProcess> lSimulator(new QProcess);
    lSimulator->setProcessChannelMode(QProcess::MergedChannels);
    lSimulator->start(TOVREK7_SIM_PROGRAM, QStringList{"--bus", aBus} + aExtra);
    QString lOut;
    while (!lOut.contains("on the bus") && lSimulator->waitForReadyRead(30000))
        lOut += QString::fromUtf8(lSimulator->readAll());
    if (!lOut.contains("on the bus")) {
        qWarning("%s", qPrintable(lOut));
        return nullptr;
    }
    return lSimulator;
}

void stopSimulator(QProcess &aSimulator)
{
    ::kill(pid_t(aSimulator.processId()), SIGCONT);
    aSimulator.terminate();
    aSimulator.waitForFinished(-1);
}

// The console asking for the serial number again and again, for ever, on the simulated bus,
// in a folder of its own: nothing on its standard output, everything in its log.
struct EndlessSerialRun
{
    // False when the folder or the program could not be made ready.
    bool start()
    {
        if (!dir.isValid())
            return false;
        console.setWorkingDirectory(dir.path());
        console.setProcessChannelMode(QProcess::SeparateChannels);
        console.setStandardOutputFile(QProcess::nullDevice());
        console.start(TOVREK7_TEST_BINARY, {"--get", "SERIAL", "--repeat", "-1", "--version", "NOCHECK", "--cout", "false",
                                            "--log", logPath});
        return console.waitForStarted();
    }
    QString log() const { return readFile(logPath); }

    QTemporaryDir dir;
    const QString logPath = dir.filePath("run.txt");
    QProcess console;
};

// Waits up to a minute for the console to end. One that does not is killed, so that no run
// outlives its test; false then.
bool endsWithinAMinute(QProcess &aConsole)
{
    if (aConsole.waitForFinished(60000))
        return true;
    aConsole.kill();
    aConsole.waitForFinished(-1);
    return false;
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
    void busThatCannotBeWatchedEndsWithAMessage();
    void repeatedRunEndsAtTheFirstFailedPass_data();
    void repeatedRunEndsAtTheFirstFailedPass();
    void signalEndsTheRunWithEveryLineWritten_data();
    void signalEndsTheRunWithEveryLineWritten();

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

void TestConsoleProgram::busThatCannotBeWatchedEndsWithAMessage()
{
    QTemporaryDir lDir;
    QVERIFY(lDir.isValid());
    QFile lFile(lDir.filePath("not-a-folder"));
    QVERIFY(lFile.open(QIODevice::WriteOnly));
    lFile.close();
    QProcessEnvironment lEnvironment = QProcessEnvironment::systemEnvironment();
    lEnvironment.insert("TOVREK7_USB_BUS", lDir.filePath("not-a-folder/bus"));

    const CRun lRun = runConsole(lDir.path(), {"--get", "SERIAL", "--version", "NOCHECK", "--log", "run.txt"}, lEnvironment);
    QCOMPARE(lRun.exitCode, 255);
    const QString lLine = "TOVREK7_TEST: Failed to start the instrument link: Failed to initialise device notification\n";
    QVERIFY2(lRun.out.contains(lLine), qPrintable(lRun.out));
    QVERIFY2(lRun.err.contains("tovrek7_test: failed to start the instrument link: Failed to initialise device notification\n"),
             qPrintable(lRun.err));
    // The log holds everything up to the failure.
    const QString lLog = readFile(lDir.filePath("run.txt"));
    QVERIFY(QRegularExpression("\\A" + kBanner).match(lLog).hasMatch());
    QVERIFY2(lLog.endsWith(lLine), qPrintable(lLog.right(400)));
}

void TestConsoleProgram::repeatedRunEndsAtTheFirstFailedPass_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("instrument unplugged") << "unplug";
    // Its process stopped: the bus's opens and writes, and the library's wait for the
    // response, all end in bounded time.
    QTest::newRow("instrument stops answering") << "stop";
}

void TestConsoleProgram::repeatedRunEndsAtTheFirstFailedPass()
{
    QFETCH(QString, fault);
    std::unique_ptr<QProcess> lSimulator = startSimulator(mBus.path());
    QVERIFY(lSimulator);
    EndlessSerialRun lRun;
    QVERIFY(lRun.start());
    QProcess &lConsole = lRun.console;
    // Some passes succeed first.
    QTRY_VERIFY_WITH_TIMEOUT(lRun.log().count("Response: RN_G_SERIAL") >= 20, 60000);

    if (fault == "unplug")
        lSimulator->terminate();
    else
        QCOMPARE(::kill(pid_t(lSimulator->processId()), SIGSTOP), 0);
    const bool lEnded = endsWithinAMinute(lConsole);
    stopSimulator(*lSimulator);
    QVERIFY2(lEnded, "the console did not end");
    QCOMPARE(lConsole.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lConsole.exitCode(), 255);
    // The run ended at the first pass that failed: every pass before it has its one result,
    // responded, and nothing ran after it. Where the fault struck decides how that pass failed:
    // in the middle of its request, the request's result is logged as failed; between two
    // passes, once the removal was seen, the lease is refused and no request is sent.
    const QString lLog = lRun.log();
    const int lLastPass = lLog.lastIndexOf("TOVREK7_TEST: Executing repeat: ");
    QVERIFY(lLastPass > 0);
    const QString lFailedPass = lLog.mid(lLastPass);
    const QRegularExpressionMatch lIndex =
        QRegularExpression("\\ATOVREK7_TEST: Executing repeat: (\\d+)\n").match(lFailedPass);
    QVERIFY2(lIndex.hasMatch(), qPrintable(lFailedPass));
    const int lPassesBefore = lIndex.captured(1).toInt();
    QVERIFY(lPassesBefore >= 20);
    QVERIFY2(!lFailedPass.contains("RESPONDED"), qPrintable(lFailedPass));
    const bool lRequestFailed = lFailedPass.count("TOVREK7_TEST: Msg result:\n") == 1;
    const bool lLeaseRefused = lFailedPass.contains("TOVREK7_TEST: Failed to acquire message factory\n");
    QVERIFY2(lRequestFailed != lLeaseRefused, qPrintable(lFailedPass));
    QCOMPARE(lLog.count("TOVREK7_TEST: Msg result:\nRESPONDED REQUEST_GET_SERIAL "), lPassesBefore);
    QCOMPARE(lLog.count("TOVREK7_TEST: Msg result:\n"), lPassesBefore + (lRequestFailed ? 1 : 0));
}

void TestConsoleProgram::signalEndsTheRunWithEveryLineWritten_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl-C") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TestConsoleProgram::signalEndsTheRunWithEveryLineWritten()
{
    QFETCH(int, signal);
    std::unique_ptr<QProcess> lSimulator = startSimulator(mBus.path());
    QVERIFY(lSimulator);
    EndlessSerialRun lRun;
    QVERIFY(lRun.start());
    QProcess &lConsole = lRun.console;
    // Far more passes are run than the log has written so far.
    QTRY_VERIFY_WITH_TIMEOUT(lRun.log().count("Response: RN_G_SERIAL") >= 200, 60000);

    QCOMPARE(::kill(pid_t(lConsole.processId()), signal), 0);
    const bool lEnded = endsWithinAMinute(lConsole);
    stopSimulator(*lSimulator);
    QVERIFY2(lEnded, "the console did not end");
    QCOMPARE(lConsole.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lConsole.exitCode(), 0);

    // Every pass that began is in the log to its end, then why the run ended, then the
    // link's teardown to its last line.
    const QString lLog = lRun.log();
    const QRegularExpressionMatch lStop =
        QRegularExpression(kStamp + "TOVREK7_TEST: Stopped by signal (\\d+) after (\\d+) passes\n").match(lLog);
    QVERIFY2(lStop.hasMatch(), qPrintable(lLog.right(400)));
    QVERIFY2(lLog.endsWith("USB Detector: shutdown complete\n"), qPrintable(lLog.right(400)));
    QCOMPARE(lStop.captured(1).toInt(), signal);
    const int lPasses = lStop.captured(2).toInt();
    QVERIFY(lPasses >= 200);
    QCOMPARE(lLog.count("TOVREK7_TEST: Executing repeat: "), lPasses);
    QVERIFY(lLog.contains(QString("TOVREK7_TEST: Executing repeat: %1\n").arg(lPasses - 1)));
    QCOMPARE(lLog.count("Response: RN_G_SERIAL"), lPasses);
    QCOMPARE(lLog.count("CLinkwellPimpl: releasing message factory"), lPasses);
}

QTEST_GUILESS_MAIN(TestConsoleProgram)
#include "tst_console_program.moc"
