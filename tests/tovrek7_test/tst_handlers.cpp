/*
 * Tests the per-pass command handlers against CScriptedLink and CScriptedRequests. parsed turns an
 * argument list into CCmdOptions through parseCommandLine. A Script sets a canned outcome per
 * request type, runCommands runs one pass through a CommsEventListener, and the recorded request
 * texts and the captured log are compared with the row. Other cases cover a refused lease,
 * argument texts staying unchanged across passes, the level at which logMsgResult logs each
 * message state, completionWaitMs and printResponseType. init clears outcomes and calls and lets
 * leases through before each case, and cleanup clears outcomes again so they do not outlive their
 * case.
 */
#include "cmd_options.h"
#include "comms_event_listener.h"
#include "handlers.h"
#include "scripted_link.h"

#include <logging/log_capture.h>
#include <logging/log_per_component.h>

#include <QtTest>

#include <climits>
#include <sstream>

using namespace Veskar::USB;

// One scripted outcome for one request type. Q_DECLARE_METATYPE lets a Script be a column of test
// data.
struct SScriptLine
{
    ERequestType code;
    SScriptedOutcome outcome;
};
using Script = QVector<SScriptLine>;
Q_DECLARE_METATYPE(Script)

namespace {

// A rejected command line only logs a warning with the parser's text. The options that
// parseCommandLine filled in are still returned and used by the case.
CCmdOptions parsed(const QStringList &aArgs)
{
    std::vector<std::string> lStorage{"tovrek7_test"};
    for (const QString &lArg : aArgs)
        lStorage.push_back(lArg.toStdString());
    std::vector<const char *> lArgv;
    for (const std::string &lArg : lStorage)
        lArgv.push_back(lArg.c_str());
    CCmdOptions lOptions;
    std::ostringstream lOut;
    if (parseCommandLine(int(lArgv.size()), lArgv.data(), lOptions, lOut) != 0)
        qWarning("command line rejected: %s", lOut.str().c_str());
    return lOptions;
}

// The request texts that the scripted requests recorded, in the order they were sent.
QStringList recordedCalls()
{
    QStringList lCalls;
    for (const std::string &lCall : CScriptedRequests::calls())
        lCalls << QString::fromStdString(lCall);
    return lCalls;
}

// An outcome that ends in aState with event aEvent carrying aValue, which defaults to 1. Only
// BUSY, DEVICEERROR and DISCONNECTED set the response type to -1 (no response). For other states
// it stays as SScriptedOutcome sets it.
SScriptedOutcome testEnd(CMsg::EState aState, int aEvent, int32_t aValue = 1)
{
    SScriptedOutcome lOutcome;
    lOutcome.state = aState;
    lOutcome.eventType = aEvent;
    lOutcome.eventValue = aValue;
    if (aState == CMsg::BUSY || aState == CMsg::DEVICEERROR || aState == CMsg::DISCONNECTED)
        lOutcome.responseType = -1;
    return lOutcome;
}

// A test request that would end with the frequency-test button event, together with the response
// type and error code that an abort of it gets back.
SScriptedOutcome abortedTest(int aAbortResponse, int32_t aErrorCode = 0)
{
    // The test would run well past the abort.
    SScriptedOutcome lOutcome = testEnd(CMsg::EVENTED, E_FT_BUTTON);
    lOutcome.delayMs = 20000;
    lOutcome.abortResponseType = aAbortResponse;
    lOutcome.abortErrorCode = aErrorCode;
    return lOutcome;
}

// kSimpleTest is what "--ftsimple" sends. kBurnTest is each of burn-in's three tests and differs
// only in the sixth argument, 100 instead of 10000. The sixth argument is the value that
// waitsCoverTheLibrarysOwnLimit passes as the test's duration.
const QString kSimpleTest = "start_frequencyTest(10,10,10,60,6,10000,0)";
const QString kBurnTest = "start_frequencyTest(10,10,10,60,6,100,0)";

} // namespace

class TestHandlers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void passRunsCommandsAndJudgesTests_data();
    void passRunsCommandsAndJudgesTests();
    void refusedLeaseFailsWithoutRequests();
    void argumentTextsDoNotGrowFromPassToPass();
    void failedRequestsAreLoggedAtErrorLevel_data();
    void failedRequestsAreLoggedAtErrorLevel();
    void waitsCoverTheLibrarysOwnLimit_data();
    void waitsCoverTheLibrarysOwnLimit();
    void responseTypesArePrintedByName_data();
    void responseTypesArePrintedByName();

private:
    // One component log shared by every case. init enables it at level 5 so that info lines are
    // captured.
    Veskar::LogPerComponent mLog;
};

void TestHandlers::init()
{
    mLog.enableLogging(5);
    CScriptedRequests::clearOutcomes();
    CScriptedRequests::clearCalls();
    CScriptedLink::sRefuseLease = false;
}

void TestHandlers::cleanup()
{
    CScriptedRequests::clearOutcomes();
}

void TestHandlers::passRunsCommandsAndJudgesTests_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("calls");
    // Fragments that some logged line must contain.
    QTest::addColumn<QStringList>("logged");

    // Commands run in a fixed order whatever the order of the arguments: illumination, reset,
    // firmware update, dump, get, buzzer, sound. The logged line lists the commands in the
    // console's own wording before any is sent.
    QTest::newRow("commands run in the fixed order")
        << QStringList{"--beep", "100", "--sound", "3", "--get", "serial", "--dump", "--update", "--reset", "-i", "2 4000"}
        << Script{} << 0
        << QStringList{"set_illumination(2,4000)", "resetToDefaults()", "enterFirmwareUpdateMode()", "dataDump()",
                       "get_serialNumber()", "buzzer(100)", "sound(3)"}
        << QStringList{"TOVREK7_TEST: attempting to run command: Firmware update begin Illumination Test: 2 4000 Buzzer Test: 100 "};
    // When both are given, "--ftsimple" wins: only kSimpleTest is sent, and the seven given values
    // are ignored.
    QTest::newRow("simple frequency test beats the given one")
        << QStringList{"--ftsimple", "--frequencyTest", "10 10 10 60 7 10000 2000"} << Script{} << 0
        << QStringList{kSimpleTest} << QStringList{};
    // The given values reach the request as written; decimals such as 7.25 are kept.
    QTest::newRow("given frequency test")
        << QStringList{"-f", "7.25 4 9.5 50 50 9000 0"} << Script{} << 0
        << QStringList{"start_frequencyTest(7.25,4,9.5,50,50,9000,0)"} << QStringList{};
    QTest::newRow("unreadable illumination sends nothing and fails")
        << QStringList{"-i", "x"} << Script{} << -1 << QStringList{}
        << QStringList{"TOVREK7_TEST: Invalid parameters for illumination command"};
    // Six values instead of seven are rejected, and no test request is sent. The buzzer still
    // runs, but the pass returns -1.
    QTest::newRow("unreadable frequency test sends nothing and fails")
        << QStringList{"-f", "10 10 10 60 7 10000", "--beep", "1"} << Script{} << -1 << QStringList{"buzzer(1)"}
        << QStringList{"TOVREK7_TEST: Invalid parameters for frequency test\n"};
    // "9 1" is rejected before anything is sent. With "2 5" the request is start_factoryTest(2),
    // so only the first value reaches it.
    QTest::newRow("unreadable factory test sends nothing and fails")
        << QStringList{"-t", "9 1"} << Script{} << -1 << QStringList{}
        << QStringList{"TOVREK7_TEST: Invalid parameters for Factory test\n"};
    // "abc" does not convert for LED. The set is logged with the conversion error and fails the
    // pass, but the buzzer and sound still run.
    QTest::newRow("set value that does not convert fails")
        << QStringList{"--set", "LED", "abc", "--beep", "5", "--sound", "2"} << Script{} << -1
        << QStringList{"buzzer(5)", "sound(2)"}
        << QStringList{"exception attempting to call set cmd: LED abc: bad lexical cast"};
    // MIN takes a whole number, so 6.5 is rejected.
    QTest::newRow("whole number set rejects a decimal")
        << QStringList{"--set", "MIN", "6.5"} << Script{} << -1 << QStringList{}
        << QStringList{"exception attempting to call set cmd: MIN 6.5: "};
    QTest::newRow("fixation set") << QStringList{"--set", "fixation", "2"} << Script{} << 0
                                  << QStringList{"set_fixation(2)"} << QStringList{};
    QTest::newRow("decimal set") << QStringList{"--set", "LBLUE", "1.5"} << Script{} << 0
                                 << QStringList{"set_blueLeveling(1.5)"} << QStringList{};
    // Names match without regard to case: "serial", "SERIAL" and "Serial" all reach the serial
    // number requests.
    QTest::newRow("text set") << QStringList{"--set", "Serial", "0000Fero"} << Script{} << 0
                              << QStringList{"set_serialNumber(0000Fero)"} << QStringList{};
    QTest::newRow("get by name") << QStringList{"--get", "button"} << Script{} << 0
                                 << QStringList{"get_isResponseButtonAttached()"} << QStringList{};

    // With no script, each request gets the default scripted outcome, and the factory test passes.
    QTest::newRow("factory test passes") << QStringList{"-t", "2 5"} << Script{} << 0
                                         << QStringList{"start_factoryTest(2)"} << QStringList{};
    // A result event with value 0 fails the test. testEnd's default value is 1.
    QTest::newRow("factory test result 0 fails")
        << QStringList{"-t", "2 5"}
        << Script{{REQUEST_FACTORY_TEST_START, testEnd(CMsg::EVENTED, E_FACTORY_TEST_RESULT, 0)}} << -1
        << QStringList{"start_factoryTest(2)"} << QStringList{};
    QTest::newRow("factory test time-out event fails")
        << QStringList{"-t", "2 5"} << Script{{REQUEST_FACTORY_TEST_START, testEnd(CMsg::EVENTED, E_FACTORY_TEST_TIMEOUT)}}
        << -1 << QStringList{"start_factoryTest(2)"} << QStringList{};
    QTest::newRow("factory test complete event passes")
        << QStringList{"-t", "2 5"} << Script{{REQUEST_FACTORY_TEST_START, testEnd(CMsg::EVENTED, E_FACTORY_TEST_COMPLETE)}}
        << 0 << QStringList{"start_factoryTest(2)"} << QStringList{};
    QTest::newRow("factory test ended by a device error fails")
        << QStringList{"-t", "2 5"} << Script{{REQUEST_FACTORY_TEST_START, testEnd(CMsg::DEVICEERROR, -1)}} << -1
        << QStringList{"start_factoryTest(2)"} << QStringList{};
    QTest::newRow("frequency test button event passes")
        << QStringList{"--ftsimple"} << Script{{REQUEST_FREQUENCY_TEST_START, testEnd(CMsg::EVENTED, E_FT_BUTTON)}} << 0
        << QStringList{kSimpleTest} << QStringList{};
    QTest::newRow("frequency test time-out event fails")
        << QStringList{"--ftsimple"} << Script{{REQUEST_FREQUENCY_TEST_START, testEnd(CMsg::EVENTED, E_FT_TIMEOUT)}} << -1
        << QStringList{kSimpleTest} << QStringList{};
    QTest::newRow("busy frequency test fails")
        << QStringList{"--ftsimple"} << Script{{REQUEST_FREQUENCY_TEST_START, testEnd(CMsg::BUSY, -1)}} << -1
        << QStringList{kSimpleTest} << QStringList{};
    QTest::newRow("disconnected frequency test fails")
        << QStringList{"--ftsimple"} << Script{{REQUEST_FREQUENCY_TEST_START, testEnd(CMsg::DISCONNECTED, -1)}} << -1
        << QStringList{kSimpleTest} << QStringList{};
    // A failed test does not stop the pass: the buzzer is still sent, but the pass returns -1.
    QTest::newRow("failed test does not stop the pass")
        << QStringList{"--ftsimple", "--beep", "1"}
        << Script{{REQUEST_FREQUENCY_TEST_START, testEnd(CMsg::EVENTED, E_FT_TIMEOUT)}} << -1
        << QStringList{kSimpleTest, "buzzer(1)"} << QStringList{};
    // A later test that passes does not clear an earlier failure; the pass still returns -1.
    QTest::newRow("passing frequency test keeps a failed factory test")
        << QStringList{"-t", "2 5", "--ftsimple"}
        << Script{{REQUEST_FACTORY_TEST_START, testEnd(CMsg::EVENTED, E_FACTORY_TEST_RESULT, 0)}} << -1
        << QStringList{"start_factoryTest(2)", kSimpleTest} << QStringList{};

    // Every request must end with a success response; the printed lines stay as they are.
    auto ended = [](CMsg::EState aState, int aResponse = -1, int aEvent = -1) {
        // Unlike testEnd, the response type defaults to -1 for every state, and the event value is
        // left as SScriptedOutcome sets it.
        SScriptedOutcome lOutcome;
        lOutcome.state = aState;
        lOutcome.responseType = aResponse;
        lOutcome.eventType = aEvent;
        return lOutcome;
    };
    QTest::newRow("get answered") << QStringList{"--get", "SERIAL"} << Script{{REQUEST_GET_SERIAL, ended(CMsg::RESPONDED, RN_G_SERIAL)}}
                                  << 0 << QStringList{"get_serialNumber()"} << QStringList{};
    QTest::newRow("busy get fails") << QStringList{"--get", "SERIAL"} << Script{{REQUEST_GET_SERIAL, ended(CMsg::BUSY)}} << -1
                                    << QStringList{"get_serialNumber()"} << QStringList{};
    QTest::newRow("timed-out get fails") << QStringList{"--get", "SERIAL"} << Script{{REQUEST_GET_SERIAL, ended(CMsg::TIMEOUT)}}
                                         << -1 << QStringList{"get_serialNumber()"} << QStringList{};
    QTest::newRow("get of an unplugged instrument fails")
        << QStringList{"--get", "SERIAL"} << Script{{REQUEST_GET_SERIAL, ended(CMsg::DISCONNECTED)}} << -1
        << QStringList{"get_serialNumber()"} << QStringList{};
    QTest::newRow("get ended by a device error fails")
        << QStringList{"--get", "SERIAL"} << Script{{REQUEST_GET_SERIAL, ended(CMsg::DEVICEERROR)}} << -1
        << QStringList{"get_serialNumber()"} << QStringList{};
    QTest::newRow("get never sent fails") << QStringList{"--get", "SERIAL"} << Script{{REQUEST_GET_SERIAL, ended(CMsg::UNSENT)}}
                                          << -1 << QStringList{"get_serialNumber()"} << QStringList{};
    QTest::newRow("error response to a set fails")
        << QStringList{"--set", "LED", "63"} << Script{{REQUEST_SET_LED_VOLTAGE, ended(CMsg::RESPONDED, RN_ERROR)}} << -1
        << QStringList{"set_LEDVoltage(63)"} << QStringList{};
    // A success response alone is not enough for a buzzer request; without its completion event
    // the pass fails.
    QTest::newRow("beep answered but never completed fails")
        << QStringList{"--beep", "5"} << Script{{REQUEST_BUZZER, ended(CMsg::RESPONDED, RN_SUCCESS)}} << -1
        << QStringList{"buzzer(5)"} << QStringList{};
    // A dump that got an E_DD event and then ended is judged failed.
    QTest::newRow("dump cut short fails")
        << QStringList{"--dump"} << Script{{REQUEST_DUMP, ended(CMsg::EVENTED, RN_SUCCESS, E_DD)}} << -1
        << QStringList{"dataDump()"} << QStringList{};
    QTest::newRow("failed request does not stop the pass")
        << QStringList{"--reset", "--beep", "1"} << Script{{REQUEST_RESET, ended(CMsg::BUSY)}} << -1
        << QStringList{"resetToDefaults()", "buzzer(1)"} << QStringList{};
    QTest::newRow("passing factory test keeps an earlier failed illumination")
        << QStringList{"-i", "1 20", "-t", "2 5"} << Script{{REQUEST_ILLUMINATION_SET, ended(CMsg::RESPONDED, RN_ERROR)}} << -1
        << QStringList{"set_illumination(1,20)", "start_factoryTest(2)"} << QStringList{};
    // The outcome is per request type, so all four set_fixation requests come back disconnected.
    // The whole sequence of 16 requests still runs, and the pass returns -1.
    QTest::newRow("failed burn-in step fails the pass")
        << QStringList{"--burn"} << Script{{REQUEST_SET_FIXATION, ended(CMsg::DISCONNECTED)}} << -1
        << QStringList{"set_illumination(0,0)", "set_fixation(0)", "set_illumination(2,50)", kBurnTest,
                       "set_illumination(3,50)", "set_illumination(2,50)", "set_fixation(1)", kBurnTest,
                       "set_fixation(0)", "set_illumination(3,50)", "set_illumination(2,50)", "set_fixation(2)",
                       kBurnTest, "set_fixation(0)", "set_illumination(3,50)", "sound(4)"}
        << QStringList{};

    // Per this row, a completion belonging to an earlier message arrives first. The wait must skip
    // it, log that it did, and then take this test's own completion 30 ms later.
    SScriptedOutcome lAfterStale = testEnd(CMsg::EVENTED, E_FT_BUTTON);
    lAfterStale.delayMs = 30;
    lAfterStale.staleCompletionFirst = true;
    QTest::newRow("late completion of an earlier message is passed over")
        << QStringList{"--ftsimple"} << Script{{REQUEST_FREQUENCY_TEST_START, lAfterStale}} << 0
        << QStringList{kSimpleTest} << QStringList{"Passing over the completion of an earlier message"};

    // "--ftabort 50" sends an abort of the running test 50 ms in, long before its 20000 ms end.
    // The pass returns -1 in all three abort rows. The log names the abort's response and shows
    // the error code: 7, or the name RN_G_SERIAL.
    QTest::newRow("abort of the simple test succeeded")
        << QStringList{"--ftsimple", "--ftabort", "50"} << Script{{REQUEST_FREQUENCY_TEST_START, abortedTest(RN_SUCCESS)}}
        << -1 << QStringList{kSimpleTest, "abort(REQUEST_FREQUENCY_TEST_START)"}
        << QStringList{"CDelayedCmd: Constructing delayed abort after: 50milliseconds",
                       "CDelayedCmd: Executing delayed function", "Frequest Test abort succeeded"};
    QTest::newRow("abort of the simple test failed")
        << QStringList{"--ftsimple", "--ftabort", "50"}
        << Script{{REQUEST_FREQUENCY_TEST_START, abortedTest(RN_ERROR, 7)}} << -1
        << QStringList{kSimpleTest, "abort(REQUEST_FREQUENCY_TEST_START)"}
        << QStringList{"Frequest Test abort failed. Error code: 7"};
    QTest::newRow("abort answered otherwise")
        << QStringList{"--ftsimple", "--ftabort", "50"}
        << Script{{REQUEST_FREQUENCY_TEST_START, abortedTest(RN_G_SERIAL)}} << -1
        << QStringList{kSimpleTest, "abort(REQUEST_FREQUENCY_TEST_START)"}
        << QStringList{"Frequest Test abort unknown: RN_G_SERIAL"};
    // The unscripted factory test is still out when the 300 ms abort is due, so both requests fall
    // within the pass, and it returns 0.
    QTest::newRow("abort later than the test still runs within the pass")
        << QStringList{"-t", "2 5", "--ftabort", "300"} << Script{} << 0
        << QStringList{"start_factoryTest(2)", "abort(REQUEST_FACTORY_TEST_START)"}
        << QStringList{"Constructing delayed abort after: 300milliseconds"};
    QTest::newRow("abort alone sends nothing") << QStringList{"--ftabort"} << Script{} << 0 << QStringList{}
                                               << QStringList{};

    QTest::newRow("burn-in sequence")
        << QStringList{"--burn"} << Script{} << 0
        << QStringList{"set_illumination(0,0)", "set_fixation(0)", "set_illumination(2,50)", kBurnTest,
                       "set_illumination(3,50)", "set_illumination(2,50)", "set_fixation(1)", kBurnTest,
                       "set_fixation(0)", "set_illumination(3,50)", "set_illumination(2,50)", "set_fixation(2)",
                       kBurnTest, "set_fixation(0)", "set_illumination(3,50)", "sound(4)"}
        << QStringList{};
    // Burn-in tests that time out do not fail the pass; it still returns 0 and sends all 16
    // requests.
    QTest::newRow("burn-in tests are not judged")
        << QStringList{"--burn"} << Script{{REQUEST_FREQUENCY_TEST_START, testEnd(CMsg::EVENTED, E_FT_TIMEOUT)}} << 0
        << QStringList{"set_illumination(0,0)", "set_fixation(0)", "set_illumination(2,50)", kBurnTest,
                       "set_illumination(3,50)", "set_illumination(2,50)", "set_fixation(1)", kBurnTest,
                       "set_fixation(0)", "set_illumination(3,50)", "set_illumination(2,50)", "set_fixation(2)",
                       kBurnTest, "set_fixation(0)", "set_illumination(3,50)", "sound(4)"}
        << QStringList{};
}

void TestHandlers::passRunsCommandsAndJudgesTests()
{
    QFETCH(QStringList, args);
    QFETCH(Script, script);
    QFETCH(int, result);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, logged);

    // Outcomes must be in place before runCommands sends anything.
    for (const SScriptLine &lLine : script)
        CScriptedRequests::setOutcome(lLine.code, lLine.outcome);
    CCmdOptions lOptions = parsed(args);
    Veskar::LogCapture lCapture;
    CommsEventListener lListener(mLog);
    QSharedPointer<CConsoleLink> lLink(new CScriptedLink(true));

    // One pass. The return value is 0, or -1 if any command failed.
    QCOMPARE(runCommands(lOptions, mLog, lLink, &lListener), result);
    QCOMPARE(recordedCalls(), calls);
    for (const QString &lFragment : logged)
        QVERIFY2(lCapture.contains(lFragment.toStdString()), qPrintable(lFragment));
    // No wait ran out, so each scripted request was answered within its wait.
    QVERIFY(!lCapture.contains("Timed out waiting for message complete event"));
    QVERIFY(lListener.waitForMessage(0).isNull()); // every completion was taken by its own wait
}

void TestHandlers::refusedLeaseFailsWithoutRequests()
{
    // With the lease refused, the pass returns -1 before any command is logged or sent, and it
    // logs the refusal at error level.
    CScriptedLink::sRefuseLease = true;
    CCmdOptions lOptions = parsed({"--beep", "10", "--reset"});
    Veskar::LogCapture lCapture;
    CommsEventListener lListener(mLog);
    QSharedPointer<CConsoleLink> lLink(new CScriptedLink(true));
    QCOMPARE(runCommands(lOptions, mLog, lLink, &lListener), -1);
    QCOMPARE(recordedCalls(), QStringList());
    QVERIFY(lCapture.contains("TOVREK7_TEST: Failed to acquire message factory", mLog.error));
    QVERIFY(!lCapture.contains("attempting to run command"));
}

void TestHandlers::argumentTextsDoNotGrowFromPassToPass()
{
    // Three passes with the same options give 3 requests each, 9 in all. Call 6, the first of pass
    // 3, is still set_illumination(1,20). This shows that the option texts are read the same way
    // each time and are left as they were.
    CCmdOptions lOptions = parsed({"-i", "1 20", "-t", "2 5", "-f", "4 4 4 70 6 100 0"});
    CommsEventListener lListener(mLog);
    QSharedPointer<CConsoleLink> lLink(new CScriptedLink(true));
    for (int lPass = 0; lPass < 3; ++lPass)
        QCOMPARE(runCommands(lOptions, mLog, lLink, &lListener), 0);
    QCOMPARE(QString::fromStdString(lOptions.illumination), QString("1 20"));
    QCOMPARE(QString::fromStdString(lOptions.factoryTest), QString("2 5"));
    QCOMPARE(QString::fromStdString(lOptions.frequencyTest), QString("4 4 4 70 6 100 0"));
    QCOMPARE(recordedCalls().size(), 9);
    QCOMPARE(recordedCalls().at(6), QString("set_illumination(1,20)"));
}

void TestHandlers::failedRequestsAreLoggedAtErrorLevel_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("failed");
    // RESPONDED and ABORTED are logged at report level. BUSY, TIMEOUT, DISCONNECTED and
    // DEVICEERROR are logged at error level.
    QTest::newRow("responded") << int(CMsg::RESPONDED) << false;
    QTest::newRow("busy") << int(CMsg::BUSY) << true;
    QTest::newRow("time-out") << int(CMsg::TIMEOUT) << true;
    QTest::newRow("disconnected") << int(CMsg::DISCONNECTED) << true;
    QTest::newRow("device error") << int(CMsg::DEVICEERROR) << true;
    QTest::newRow("aborted") << int(CMsg::ABORTED) << false;
}

void TestHandlers::failedRequestsAreLoggedAtErrorLevel()
{
    QFETCH(int, state);
    QFETCH(bool, failed);
    // A get-serial message whose state is set directly. No link is involved, only logMsgResult.
    CMsgPtr lMsg = CMsg_Simple::create(buildRequest_GetSerial());
    lMsg->mState = CMsg::EState(state);
    Veskar::LogCapture lCapture;
    logMsgResult(mLog, lMsg);
    QCOMPARE(lCapture.contains("TOVREK7_TEST: Msg result:\n", mLog.error), failed);
    QCOMPARE(lCapture.contains("TOVREK7_TEST: Msg result:\n", mLog.report), !failed);
}

void TestHandlers::waitsCoverTheLibrarysOwnLimit_data()
{
    // The library's limit: 10000 ms for the response, then (for requests with events) the
    // event time-out plus 10000 ms of silence; the console adds 5000 ms for the queue.
    QTest::addColumn<int>("code");
    QTest::addColumn<long long>("duration");
    QTest::addColumn<long long>("given");
    QTest::addColumn<int>("expected");
    // Sound gives 35000 for both 20000 and 22000. Reset and dump keep their given waits. The
    // buzzer's 2000000000 ms duration gives 2000025000. The last row gives 4000020000, which is
    // beyond an int, and expects INT_MAX (2147483647).
    QTest::newRow("simple request keeps its 20000") << int(REQUEST_RESET) << 0LL << 20000LL << 20000;
    QTest::newRow("sound 20000 -> 10000+10000+10000+5000") << int(REQUEST_SOUND) << 0LL << 20000LL << 35000;
    QTest::newRow("burn-in sound 22000") << int(REQUEST_SOUND) << 0LL << 22000LL << 35000;
    // 60000 is the event time-out that the default SRequest_FactoryTestSpec leads to, per the
    // row's sum: 10000+60000+10000+5000 = 85000.
    QTest::newRow("factory test 62000 -> 10000+60000+10000+5000") << int(REQUEST_FACTORY_TEST_START) << 0LL << 62000LL
                                                                   << 85000;
    QTest::newRow("illumination 4000 -> 10000+4000+10000+5000") << int(REQUEST_ILLUMINATION_SET) << 4000LL << 24000LL
                                                                 << 29000;
    QTest::newRow("burn-in test 100 ms -> 10000+100+10000+5000") << int(REQUEST_FREQUENCY_TEST_START) << 100LL
                                                                  << 20000LL << 25100;
    QTest::newRow("dump keeps its 200000") << int(REQUEST_DUMP) << 0LL << 200000LL << 200000;
    QTest::newRow("long buzzer 2000000000 -> 10000+2000000000+10000+5000") << int(REQUEST_BUZZER) << 2000000000LL
                                                                            << 2000020000LL << 2000025000;
    QTest::newRow("wait beyond an int is clamped") << int(REQUEST_BUZZER) << 2000000000LL << 4000020000LL << INT_MAX;
}

void TestHandlers::waitsCoverTheLibrarysOwnLimit()
{
    QFETCH(int, code);
    QFETCH(long long, duration);
    QFETCH(long long, given);
    QFETCH(int, expected);
    SRequest lRequest;
    switch (code)
    {
    case REQUEST_ILLUMINATION_SET: lRequest = buildRequest_IlluminationSet(RAMP_UP, int32_t(duration)); break;
    case REQUEST_FREQUENCY_TEST_START:
        lRequest = buildRequest_FrequencyTestStart(10, 10, 10, 60, 6, int32_t(duration), 0);
        break;
    case REQUEST_BUZZER: lRequest = buildRequest_Buzzer(int32_t(duration)); break;
    case REQUEST_SOUND: lRequest = buildRequest_Sound(4); break;
    case REQUEST_DUMP: lRequest = buildRequest_Dump(); break;
    case REQUEST_RESET: lRequest = buildRequest_Reset(); break;
    // Other codes get a request with only the type set.
    default: lRequest.mType = ERequestType(code); break;
    }
    // The factory test is built from a default spec after the switch, replacing the bare request
    // that the switch's default branch made.
    if (code == REQUEST_FACTORY_TEST_START)
        lRequest = buildRequest_FactoryTestStart(SRequest_FactoryTestSpec{});
    QCOMPARE(completionWaitMs(lRequest, given), expected);
}

void TestHandlers::responseTypesArePrintedByName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    // The index 0 prints "RN_SUCCESS" and 21, the last name, prints "RN_G_BUTTON". Index 22, which
    // names no type, and -1 print nothing at all.
    QTest::newRow("success") << 0 << "RN_SUCCESS";
    QTest::newRow("error") << 1 << "RN_ERROR";
    QTest::newRow("last") << 21 << "RN_G_BUTTON";
    QTest::newRow("count has no name") << 22 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestHandlers::responseTypesArePrintedByName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    std::ostringstream lOut;
    printResponseType(lOut, type);
    QCOMPARE(QString::fromStdString(lOut.str()), name);
}

QTEST_GUILESS_MAIN(TestHandlers)
#include "tst_handlers.moc"
