// The console's run bound to the link library, in this process, against the simulated
// instrument started as a program of its own on a private bus.
#include "console_run.h"
#include "linkwell_binding.h"

#include <firmware.h>
#include <linkwell.h>
#include <linkwell_factory.h>
#include <usb_message_factory.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sstream>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

using CLibraryLinkMaker = CLinkwellLinkMaker<Veskar::USB::CLinkwell_Factory, Veskar::USB::CLinkwell, Veskar::USB::CFirmware>;

namespace {

// True once every thread of the child aPid has stopped. kill() only posts SIGSTOP: each thread
// stops when it next runs, so on a busy machine the simulator can go on answering the bus for
// a while after kill() returned. The kernel reports the stop only when the last thread has
// stopped; WNOWAIT leaves the report in place for the next look.
bool hasStopped(pid_t aPid)
{
    siginfo_t lInfo = {};
    return ::waitid(P_PID, id_t(aPid), &lInfo, WSTOPPED | WNOHANG | WNOWAIT) == 0 && lInfo.si_pid == aPid &&
           lInfo.si_code == CLD_STOPPED;
}

} // namespace

class TestConsoleSimulated : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void stoppedInstrumentEndsANewRunInBoundedTime();

private:
    QTemporaryDir mBus;
    QString mRunLog;
};

void TestConsoleSimulated::initTestCase()
{
    QVERIFY(mBus.isValid());
    qputenv("TOVREK7_USB_BUS", mBus.path().toUtf8());
    // The bus's own limit for a device that does not answer, short so the case runs quickly.
    qputenv("TOVREK7_USB_TIMEOUT_MS", "300");
}

void TestConsoleSimulated::cleanupTestCase()
{
    qunsetenv("TOVREK7_USB_TIMEOUT_MS");
}

void TestConsoleSimulated::cleanup()
{
    // The checks name what was missing; the log says what the run did instead.
    if (QTest::currentTestFailed())
        qInfo().noquote() << "The run's log:\n" << mRunLog;
    mRunLog.clear();
}

void TestConsoleSimulated::stoppedInstrumentEndsANewRunInBoundedTime()
{
    QProcess lSimulator;
    lSimulator.setProcessChannelMode(QProcess::MergedChannels);
    lSimulator.start(TOVREK7_SIM_PROGRAM, {"--bus", mBus.path()});
    QString lSimulatorOut;
    while (!lSimulatorOut.contains("on the bus") && lSimulator.waitForReadyRead(30000))
        lSimulatorOut += QString::fromUtf8(lSimulator.readAll());
    QVERIFY2(lSimulatorOut.contains("on the bus"), qPrintable(lSimulatorOut));
    const pid_t lSimulatorPid = pid_t(lSimulator.processId());
    QCOMPARE(::kill(lSimulatorPid, SIGSTOP), 0);
    QTRY_VERIFY_WITH_TIMEOUT(hasStopped(lSimulatorPid), 30000);

    // Its socket is on the bus, but nothing answers: the start-up probe of each
    // communications object gives up in time, no instrument is found, and the run fails.
    QTemporaryDir lDir;
    const QString lLogPath = lDir.filePath("run.txt");
    std::vector<std::string> lStorage{"tovrek7_test", "--get", "SERIAL", "--version", "NOCHECK", "--cout", "false",
                                      "--log", lLogPath.toStdString(), "--level", "4"};
    std::vector<const char *> lArgv;
    for (const std::string &lArg : lStorage)
        lArgv.push_back(lArg.c_str());
    std::istringstream lIn;
    std::ostringstream lOut;
    CConsoleRunSettings lSettings;
    lSettings.initWaitMs = 500;
    CLibraryLinkMaker lMaker;
    const int lResult = runConsole(int(lArgv.size()), lArgv.data(), &lMaker, lIn, lOut, lSettings);

    ::kill(lSimulatorPid, SIGCONT);
    lSimulator.terminate();
    if (!lSimulator.waitForFinished(30000)) {
        qWarning("the simulator did not end on SIGTERM within 30 s; killing it");
        lSimulator.kill();
        lSimulator.waitForFinished(30000);
    }
    QFile lLog(lLogPath);
    QVERIFY(lLog.open(QIODevice::ReadOnly));
    mRunLog = QString::fromUtf8(lLog.readAll());
    QCOMPARE(lSimulator.state(), QProcess::NotRunning);
    QCOMPARE(lResult, -1);
    QCOMPARE(mRunLog.count("testForDevice: Did not locate VendorID:123 ProductID:321"), 2);
    QVERIFY(mRunLog.contains("TOVREK7_TEST: Timed out waiting for usb init"));
}

QTEST_GUILESS_MAIN(TestConsoleSimulated)
#include "tst_console_simulated.moc"
