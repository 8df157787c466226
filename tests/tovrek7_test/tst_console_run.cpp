/*
 * Runs runConsole end to end against a scripted link maker. Each case builds an argument vector,
 * an input stream and settings, and then checks several results: the exit code, what the maker
 * recorded (firmware paths, required version, library level), the lease count, the recorded
 * request calls, and the log file the run wrote. The helper run always adds its own log path and
 * level 5, so every case reads back only its own log. CScriptedLink, CScriptedRequests and the
 * stop request keep static state that all cases share. init resets most of it before each case,
 * and a case that changes anything else restores it itself.
 */
#include "console_run.h"
#include "scripted_link.h"
#include "stop_request.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sstream>
#include <thread>

namespace {

// What one console run leaves behind: its return code, the text it wrote to its output stream, and
// its log file read back as text.
struct CRunResult
{
    int exitCode;
    std::string out;
    QString log;
};

// aInitWaitMs is generous where the scripted instrument connects, so that a slow machine does
// not make a second communications object.
CRunResult run(const QStringList &aArgs, CConsoleLinkMaker *aMaker, const std::string &aInput = std::string(),
               int aInitWaitMs = 30000)
{
    // lDir deletes its directory when run returns, so the log has to be read inside run, before
    // the return.
    QTemporaryDir lDir;
    const QString lLogPath = lDir.filePath("run.txt");
    // The fixed arguments come first and the case's arguments are appended after them. Level 5 and
    // the private log path are what every log check in this file relies on.
    std::vector<std::string> lStorage{"tovrek7_test", "--cout", "false", "--log", lLogPath.toStdString(), "--level", "5"};
    for (const QString &lArg : aArgs)
        lStorage.push_back(lArg.toStdString());
    // lArgv holds pointers into the strings of lStorage, so lStorage must not change or be
    // destroyed until runConsole has returned.
    std::vector<const char *> lArgv;
    for (const std::string &lArg : lStorage)
        lArgv.push_back(lArg.c_str());
    // aInput is what the console sees on its input stream, for example the "k\n" that
    // waitAloneConnectsWithoutLease passes in.
    std::istringstream lIn(aInput);
    std::ostringstream lOut;
    CConsoleRunSettings lSettings;
    // This is how long the run waits for a communications object to connect before it tries
    // another one.
    lSettings.initWaitMs = aInitWaitMs;
    CRunResult lResult;
    lResult.exitCode = runConsole(int(lArgv.size()), lArgv.data(), aMaker, lIn, lOut, lSettings);
    lResult.out = lOut.str();
    QFile lLog(lLogPath);
    // The library's message printer writes a zero character after each request's text.
    if (lLog.open(QIODevice::ReadOnly))
        lResult.log = QString::fromUtf8(lLog.readAll().replace('\0', ' '));
    return lResult;
}

} // namespace

class TestConsoleRun : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void connectsThenRunsPasses_data();
    void connectsThenRunsPasses();
    void noConnectionAfterTwoWaitsFails();
    void waitAloneConnectsWithoutLease();
    void requiredVersionIsSetUnlessNoCheck_data();
    void requiredVersionIsSetUnlessNoCheck();
    void unboundedRepeatRunsUntilAPassFails();
    void everyThousandthPassIsWrittenToStandardOutput();
    void withoutLinkNothingRunsAndTheRunFails();
    void linkThatCannotStartEndsTheRun_data();
    void linkThatCannotStartEndsTheRun();
    void failedRequestEndsARepeatedRun();
    void stopEndsTheRunAfterTheCurrentMessage_data();
    void stopEndsTheRunAfterTheCurrentMessage();
};

// Clears the shared static state before every case: a stop request of 0, the scripted outcomes and
// calls, lease refusal and the lease count. sRefuseAfterLeases is not touched here, so the case
// that sets it puts back -1 itself.
void TestConsoleRun::init()
{
    requestStop(0);
    CScriptedRequests::clearOutcomes();
    CScriptedRequests::clearCalls();
    CScriptedLink::sRefuseLease = false;
    CScriptedLink::sLeases = 0;
}

void TestConsoleRun::connectsThenRunsPasses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("connectingObject");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("objects");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("initWaitMs");
    // connectingObject is the 1-based number of the communications object that connects, objects
    // is how many firmware paths the maker recorded, and passes is both the lease count and the
    // request count. In "second object connects", the 1500 ms wait runs out on object 1, so object
    // 2 is made and connects: that gives two paths, one pass and exit code 0.
    QTest::newRow("one pass") << QStringList{"--beep", "10"} << 1 << 0 << 1 << 1 << 30000;
    QTest::newRow("second object connects") << QStringList{"--beep", "10"} << 2 << 0 << 2 << 1 << 1500;
    QTest::newRow("three passes") << QStringList{"--beep", "10", "-r", "3"} << 1 << 0 << 1 << 3 << 30000;
    // With "-r 0" the run still connects one object, but it takes no lease, sends no request and
    // logs no "Executing repeat" line, and it still exits with 0.
    QTest::newRow("no pass") << QStringList{"--beep", "10", "-r", "0"} << 1 << 0 << 1 << 0 << 30000;
}

void TestConsoleRun::connectsThenRunsPasses()
{
    QFETCH(QStringList, args);
    QFETCH(int, connectingObject);
    QFETCH(int, exitCode);
    QFETCH(int, objects);
    QFETCH(int, passes);
    QFETCH(int, initWaitMs);
    CScriptedLinkMaker lMaker;
    lMaker.connectingObject = connectingObject;
    const CRunResult lRun = run(args, &lMaker, std::string(), initWaitMs);
    QCOMPARE(lRun.exitCode, exitCode);
    QCOMPARE(int(lMaker.firmwarePaths.size()), objects);
    // No "--firmware" argument is given, so every object gets "tovrek7.bin". back() is the last
    // object made.
    QCOMPARE(lMaker.firmwarePaths.back(), std::string("tovrek7.bin"));
    // This is the "--level 5" from run, handed on to the maker.
    QCOMPARE(lMaker.libraryLevel, 5);
    QCOMPARE(CScriptedLink::sLeases, passes);
    QCOMPARE(int(CScriptedRequests::calls().size()), passes);
    QVERIFY(lRun.log.contains("TOVREK7_TEST: linkwell initialised"));
    QVERIFY(lRun.log.contains("TOVREK7_TEST: got cmd: Buzzer Test: 10 "));
    QCOMPARE(lRun.log.count("TOVREK7_TEST: Executing repeat: "), passes);
    // Even when object 1 timed out and object 2 connected, this message must not appear.
    // noConnectionAfterTwoWaitsFails shows that it is logged once, when no object connected at
    // all.
    QVERIFY(!lRun.log.contains("Timed out waiting for usb init"));
}

void TestConsoleRun::noConnectionAfterTwoWaitsFails()
{
    CScriptedLinkMaker lMaker;
    lMaker.neverConnects = true;
    // With neverConnects and a 100 ms wait, exactly two objects are made, both with the given
    // firmware path. Then the run gives up with -1 before any lease or request.
    const CRunResult lRun = run({"--beep", "10", "--firmware", "image.bin"}, &lMaker, std::string(), 100);
    QCOMPARE(lRun.exitCode, -1);
    QCOMPARE(lMaker.firmwarePaths, (std::vector<std::string>{"image.bin", "image.bin"}));
    QCOMPARE(lRun.log.count("TOVREK7_TEST: Timed out waiting for usb init"), 1);
    QCOMPARE(CScriptedLink::sLeases, 0);
    QVERIFY(CScriptedRequests::calls().empty());
}

void TestConsoleRun::waitAloneConnectsWithoutLease()
{
    CScriptedLinkMaker lMaker;
    // "--wait" with no command connects and exits with 0, with "k\n" on its input. It takes no
    // lease and logs no command.
    const CRunResult lRun = run({"--wait"}, &lMaker, "k\n");
    QCOMPARE(lRun.exitCode, 0);
    QVERIFY(lRun.log.contains("TOVREK7_TEST: linkwell initialised"));
    QCOMPARE(CScriptedLink::sLeases, 0);
    QVERIFY(!lRun.log.contains("got cmd"));
}

void TestConsoleRun::requiredVersionIsSetUnlessNoCheck_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("required");
    // A null version means no "--version" argument is passed, and the maker then gets "1.0.0".
    // Every given value, "nocheck" in lower case included, reaches the maker exactly as written.
    QTest::newRow("default") << QString() << "1.0.0";
    QTest::newRow("no check") << "NOCHECK" << "NOCHECK";
    QTest::newRow("lower case is a version") << "nocheck" << "nocheck";
    QTest::newRow("other") << "2.3.4" << "2.3.4";
}

void TestConsoleRun::requiredVersionIsSetUnlessNoCheck()
{
    QFETCH(QString, version);
    QFETCH(QString, required);
    CScriptedLinkMaker lMaker;
    // "--reset" gives the run a command. The exit code must be 0 before the maker's version is
    // compared.
    QStringList lArgs{"--reset"};
    if (!version.isNull())
        lArgs << "--version" << version;
    QCOMPARE(run(lArgs, &lMaker).exitCode, 0);
    QCOMPARE(QString::fromStdString(lMaker.requiredVersion), required);
}

void TestConsoleRun::unboundedRepeatRunsUntilAPassFails()
{
    CScriptedLinkMaker lMaker;
    // Passes 1-3 succeed; the lease of the fourth is refused, which fails that pass.
    CScriptedLink::sRefuseAfterLeases = 3;
    // A repeat of -1 is unbounded, so only the refused fourth lease ends this run.
    const CRunResult lRun = run({"--beep", "1", "--repeat", "-1"}, &lMaker);
    CScriptedLink::sRefuseAfterLeases = -1;
    QCOMPARE(lRun.exitCode, -1);
    QCOMPARE(int(CScriptedRequests::calls().size()), 3);
    // There are four "Executing repeat" lines but only three calls: the fourth pass logs its start
    // before its lease is refused.
    QCOMPARE(lRun.log.count("TOVREK7_TEST: Executing repeat: "), 4);
    QVERIFY(lRun.log.contains("TOVREK7_TEST: Failed to acquire message factory"));
}

void TestConsoleRun::everyThousandthPassIsWrittenToStandardOutput()
{
    CScriptedLinkMaker lMaker;
    // "--ftabort" alone sends no request, so 2500 passes stay cheap. Only passes 1000 and 2000 are
    // copied to the output stream, each on its own line. Pass 2500 is not a multiple of 1000, so
    // it is not copied.
    const CRunResult lRun = run({"--ftabort", "--repeat", "2500"}, &lMaker);
    QCOMPARE(lRun.exitCode, 0);
    QCOMPARE(CScriptedLink::sLeases, 2500);
    QCOMPARE(lRun.out, std::string("TOVREK7_TEST: Executing repeat: 1000\nTOVREK7_TEST: Executing repeat: 2000\n"));
}

void TestConsoleRun::withoutLinkNothingRunsAndTheRunFails()
{
    // With no maker at all, the run returns kNoLinkExitCode instead of -1 and logs why.
    const CRunResult lRun = run({"--beep", "10"}, nullptr);
    QCOMPARE(lRun.exitCode, kNoLinkExitCode);
    QVERIFY(lRun.log.contains("TOVREK7_TEST: this build has no instrument link; no command was run"));
}

void TestConsoleRun::linkThatCannotStartEndsTheRun_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    // failure tells the maker how to fail ("create", "start" or "none"). reason is the text the
    // log must show after the fixed prefix.
    QTest::newRow("creating throws") << "create" << "the link library ran out of threads";
    QTest::newRow("starting throws") << "start" << "Failed to initialise device notification";
    QTest::newRow("nothing made") << "none" << "no communications object was made";
}

void TestConsoleRun::linkThatCannotStartEndsTheRun()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    CScriptedLinkMaker lMaker;
    lMaker.failure = failure.toStdString();
    const CRunResult lRun = run({"--beep", "10"}, &lMaker);
    QCOMPARE(lRun.exitCode, -1);
    // On failure the whole log is printed, so it shows what was logged instead.
    QVERIFY2(lRun.log.contains("TOVREK7_TEST: Failed to start the instrument link: " + reason), qPrintable(lRun.log));
    // At once: no second communications object, no wait for a connection.
    QCOMPARE(int(lMaker.firmwarePaths.size()), 1);
    QVERIFY(!lRun.log.contains("Timed out waiting for usb init"));
    QCOMPARE(CScriptedLink::sLeases, 0);
}

void TestConsoleRun::failedRequestEndsARepeatedRun()
{
    // The serial get ends as unplugged with no response (-1).
    SScriptedOutcome lUnplugged;
    lUnplugged.state = Veskar::USB::CMsg::DISCONNECTED;
    lUnplugged.responseType = -1;
    CScriptedRequests::setOutcome(REQUEST_GET_SERIAL, lUnplugged);
    CScriptedLinkMaker lMaker;
    // The repeat count is 100000, but the failed request of pass 1 ends the run: one lease, one
    // call, one "Executing repeat" line and exit code -1.
    const CRunResult lRun = run({"--get", "SERIAL", "--repeat", "100000"}, &lMaker);
    QCOMPARE(lRun.exitCode, -1);
    QCOMPARE(CScriptedLink::sLeases, 1);
    QCOMPARE(int(CScriptedRequests::calls().size()), 1);
    QCOMPARE(lRun.log.count("TOVREK7_TEST: Executing repeat: "), 1);
}

void TestConsoleRun::stopEndsTheRunAfterTheCurrentMessage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("slowRequest"); // answered only after a while, so the stop comes while it is out
    QTest::addColumn<int>("stopAtCall");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("passes");
    // stopAtCall is the number of recorded calls at which the stop is requested, and passes is how
    // many passes are expected to have started. An unbounded run that is stopped exits with 0. In
    // "within a pass", the slow request is the second call of the first "--burn" pass,
    // set_fixation(0), so the run stops with 2 calls and 1 pass.
    QTest::newRow("unbounded run, Ctrl-C") << QStringList{"--beep", "1", "--repeat", "-1"} << int(REQUEST_BUZZER) << 3
                                           << int(SIGINT) << 0 << 3;
    QTest::newRow("unbounded run, SIGTERM") << QStringList{"--beep", "1", "--repeat", "-1"} << int(REQUEST_BUZZER) << 2
                                            << int(SIGTERM) << 0 << 2;
    // Cut short, a counted run did not do all it was asked.
    QTest::newRow("counted run") << QStringList{"--beep", "1", "--repeat", "1000"} << int(REQUEST_BUZZER) << 3
                                 << int(SIGINT) << -1 << 3;
    QTest::newRow("within a pass") << QStringList{"--burn", "--repeat", "-1"} << int(REQUEST_SET_FIXATION) << 2
                                   << int(SIGINT) << 0 << 1;
}

void TestConsoleRun::stopEndsTheRunAfterTheCurrentMessage()
{
    QFETCH(QStringList, args);
    QFETCH(int, slowRequest);
    QFETCH(int, stopAtCall);
    QFETCH(int, signal);
    QFETCH(int, exitCode);
    QFETCH(int, passes);

    SScriptedOutcome lSlow;
    // A buzzer request ends with its E_BZ_COMPLETE event, and the burn-in fixation set ends with a
    // response. The 300 ms delay keeps each request out long enough for the stop to arrive.
    lSlow.state = slowRequest == REQUEST_BUZZER ? Veskar::USB::CMsg::EVENTED : Veskar::USB::CMsg::RESPONDED;
    lSlow.eventType = slowRequest == REQUEST_BUZZER ? int(E_BZ_COMPLETE) : -1;
    lSlow.delayMs = 300;
    CScriptedRequests::setOutcome(ERequestType(slowRequest), lSlow);
    // The thread polls every 1 ms until the call count reaches stopAtCall. That request is then
    // still within its 300 ms delay, so requestStop lands while it is out.
    std::thread lSignaller([stopAtCall, signal] {
        while (int(CScriptedRequests::calls().size()) < stopAtCall)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        requestStop(signal);
    });
    CScriptedLinkMaker lMaker;
    const CRunResult lRun = run(args, &lMaker);
    // run returns only after the stop was seen, so by then the thread has called requestStop and
    // join does not block for long.
    lSignaller.join();
    // Clears the stop at once, so a later run in this process does not start out already stopped.
    requestStop(0);

    QCOMPARE(lRun.exitCode, exitCode);
    // The message that was out when the stop came was waited for and logged; nothing after it.
    QCOMPARE(int(CScriptedRequests::calls().size()), stopAtCall);
    QCOMPARE(lRun.log.count("TOVREK7_TEST: Msg result:"), stopAtCall);
    QVERIFY(!lRun.log.contains("Timed out waiting for message complete event"));
    QCOMPARE(lRun.log.count("TOVREK7_TEST: Executing repeat: "), passes);
    // The run ends by logging the signal number and the number of passes, for example "Stopped by
    // signal 2 after 3 passes" for SIGINT on Linux. On failure the last 300 characters of the log
    // are printed.
    QVERIFY2(lRun.log.contains(QString("TOVREK7_TEST: Stopped by signal %1 after %2 passes\n").arg(signal).arg(passes)),
             qPrintable(lRun.log.right(300)));
}

QTEST_GUILESS_MAIN(TestConsoleRun)
#include "tst_console_run.moc"
