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

using CLibraryLinkMaker = CLinkwellLinkMaker<Veskar::USB::CLinkwell_Factory, Veskar::USB::CLinkwell, Veskar::USB::CFirmware>;

class TestConsoleSimulated : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void stoppedInstrumentEndsANewRunInBoundedTime();

private:
    QTemporaryDir mBus;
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

void TestConsoleSimulated::stoppedInstrumentEndsANewRunInBoundedTime()
{
    QProcess lSimulator;
    lSimulator.setProcessChannelMode(QProcess::MergedChannels);
    lSimulator.start(TOVREK7_SIM_PROGRAM, {"--bus", mBus.path()});
    QString lSimulatorOut;
    while (!lSimulatorOut.contains("on the bus") && lSimulator.waitForReadyRead(30000))
        lSimulatorOut += QString::fromUtf8(lSimulator.readAll());
    QVERIFY2(lSimulatorOut.contains("on the bus"), qPrintable(lSimulatorOut));
    QCOMPARE(::kill(pid_t(lSimulator.processId()), SIGSTOP), 0);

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

    ::kill(pid_t(lSimulator.processId()), SIGCONT);
    lSimulator.terminate();
    lSimulator.waitForFinished(-1);
    QCOMPARE(lResult, -1);
    QFile lLog(lLogPath);
    QVERIFY(lLog.open(QIODevice::ReadOnly));
    const QString lText = QString::fromUtf8(lLog.readAll());
    QCOMPARE(lText.count("testForDevice: Did not locate VendorID:123 ProductID:321"), 2);
    QVERIFY(lText.contains("TOVREK7_TEST: Timed out waiting for usb init"));
}

QTEST_GUILESS_MAIN(TestConsoleSimulated)
#include "tst_console_simulated.moc"
