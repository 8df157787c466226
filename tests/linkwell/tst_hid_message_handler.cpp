// The HID message handler and its device threads, driven through the platform factory with
// a scripted instrument: reads with nothing to give time out at once, so the event time-outs
// are checked as exact counts of empty reads.
#include "link_fixture.h"

#include "linkwell.h"
#include "usb_hid_handler.h"

#include <logging/log_capture.h>
#include <logging/log_per_component.h>

#include <QtTest>

#include <climits>

using namespace Veskar::USB;
using namespace FvTest;

// Registers the state enum with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before a data column can hold a CMsg::EState value.
Q_DECLARE_METATYPE(CMsg::EState)

namespace {

// Sends one request of the given name through the factory.
QSharedPointer<CMsg> sendNamed(CMessageFactory &aFactory, const QString &aName)
{
    // Each row name spells out the arguments sent, so the time-out rows can be checked by hand;
    // for example "buzzer500" sends buzzer(500) and its row expects (500 + 10000) / 10 + 1 = 1051
    // empty reads.
    if (aName == "dump")
        return aFactory.dataDump();
    if (aName == "sound")
        return aFactory.sound(3);
    if (aName == "buzzer500")
        return aFactory.buzzer(500);
    if (aName == "illumination2000")
        return aFactory.set_illumination(ON, 2000);
    // The last two arguments are the duration and hold; the time-out test expects their sum, 10000
    // + 2000 = 12000, as the event time-out.
    if (aName == "frequency10000+2000")
        return aFactory.start_frequencyTest(1.0f, 2.0f, 3.0f, 10.0f, 40.0f, 10000, 2000);
    // A negative sum gives a time-out of 1, so the thread stops after (1 + 10000) / 10 + 1 = 1001
    // empty reads.
    if (aName == "frequency-5000+0")
        return aFactory.start_frequencyTest(1.0f, 2.0f, 3.0f, 10.0f, 40.0f, -5000, 0);
    if (aName == "factory") {
        // Value-initialised so every field not set below is zero; the time-out row expects 60000
        // for this request, so 7001 empty reads.
        SRequest_FactoryTestSpec lFactoryTest{};
        lFactoryTest.mKind = 2;
        lFactoryTest.mValue[0].mLong = 7;
        return aFactory.start_factoryTest(&lFactoryTest);
    }
    if (aName == "version")
        return aFactory.get_firmwareVersion();
    // An unknown name sends nothing and returns a null pointer.
    return QSharedPointer<CMsg>();
}

// Wraps the capture's own search so assertions read as a plain condition inside QVERIFY and
// QTRY_VERIFY.
bool logged(const Veskar::LogCapture &aCapture, const std::string &aText)
{
    return aCapture.contains(aText);
}

} // namespace

// Each case builds its own LinkFixture, scripts the instrument's answers per request name, sends
// through the message factory and waits on the fixture's completion queue; the slots ending in
// _data feed rows to the slot of the same name, and Qt runs the slots in declaration order.
class TestHidMessageHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void simpleRequestCompletesWithItsResponse();
    void eventRequestCompletesWithItsEvents_data();
    void eventRequestCompletesWithItsEvents();
    void eventTimeOutEndsAfterExactEmptyReads_data();
    void eventTimeOutEndsAfterExactEmptyReads();
    void deviceFailureEndsInDeviceErrorWithItsText_data();
    void deviceFailureEndsInDeviceErrorWithItsText();
    void unopenableDeviceEndsInDeviceErrorWithOpenText();
    void lateErrorOfEarlierThreadDoesNotEndNextMessage();
    void lateResponseOfEarlierThreadDoesNotEndNextMessage();
    void secondRequestWhileTestRunsIsBusy();
    void abortSendsFrequencyStopAndEndsAborted_data();
    void abortSendsFrequencyStopAndEndsAborted();
    void abortOfCompletedMessageOnlyLogs();
    void unplugMidRequestEndsDisconnected();
    void requestBeforeConnectionStaysUnsent_data();
    void requestBeforeConnectionStaysUnsent();
    void secondConnectionNoticeOnlyLogs();
    void eventTimeOutsNeverOverflow_data();
    void eventTimeOutsNeverOverflow();
};

// Runs once before all cases; many cases assert on log text gathered by LogCapture, so the
// component log is set to its most detailed level.
void TestHidMessageHandler::initTestCase()
{
    CLinkwell::getComponentLog().enableLogging(Veskar::LogPerComponent::VerboseLevel);
}

void TestHidMessageHandler::simpleRequestCompletesWithItsResponse()
{
    LinkFixture lLink;
    QVERIFY(lLink.mMessages);
    // The script maps a written request name to the reports the instrument gives back in order;
    // here one version response.
    lLink.mInstrument.script("REQUEST_GET_VERSION", {"RN_G_VERSION 1.0.0 "});
    // Created before the send so the device thread's lines from this request fall inside the
    // capture.
    Veskar::LogCapture lCapture;

    QSharedPointer<CMsg> lMsg = lLink.mMessages->get_firmwareVersion();
    // Blocks until a completion arrives; a false return means none came in time.
    QVERIFY(lLink.mCompletions.waitFor());

    QCOMPARE(stateOf(lMsg), CMsg::RESPONDED);
    QVERIFY(lMsg->isSuccess());
    // The completion carries the very message the factory returned, not a copy of it.
    QCOMPARE(lLink.mCompletions.events().front()->mMsgPtr, lMsg);
    QVERIFY(lMsg->mResponseMsgPtr);
    QCOMPARE(lMsg->mResponseMsgPtr->mResponse.mType, RN_G_VERSION);
    // The scripted report carries a trailing space that the decoded version string no longer has.
    QCOMPARE(QString(lMsg->mResponseMsgPtr->mResponse.mLongString), QString("1.0.0"));
    // Each written request keeps the trailing space of its encoded form.
    QCOMPARE(lLink.mInstrument.writtenRequests(), std::vector<std::string>{"REQUEST_GET_VERSION "});
    // A request without events reads no further once its response is in.
    QTRY_COMPARE(lLink.mInstrument.emptyReadsPerDevice(), std::vector<int>{0});
    // Polled rather than checked at once, since the thread may log this after the completion has
    // been delivered.
    QTRY_VERIFY(logged(lCapture, "Tovrek7 USB HID: Device finished"));
}

void TestHidMessageHandler::eventRequestCompletesWithItsEvents_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("requestName");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<CMsg::EState>("state");
    QTest::addColumn<bool>("success");

    // Sixteen data bytes counting up from 00 to 0F, so byte 15 of the first dump event must read
    // 0x0F.
    const QString lDd = "E_DD 000102030405060708090A0B0C0D0E0F ";
    // One success response and one completion event end the message as EVENTED.
    QTest::newRow("illumination") << "illumination2000" << "REQUEST_ILLUMINATION_SET"
                                  << QStringList{"RN_SUCCESS ", "E_ILL_COMPLETE "} << CMsg::EVENTED << true;
    QTest::newRow("buzzer") << "buzzer500" << "REQUEST_BUZZER" << QStringList{"RN_SUCCESS ", "E_BZ_COMPLETE "}
                            << CMsg::EVENTED << true;
    QTest::newRow("frequency test") << "frequency10000+2000" << "REQUEST_FREQUENCY_TEST_START"
                                    << QStringList{"RN_SUCCESS ", "E_FT_BUTTON 17.25 "} << CMsg::EVENTED << true;
    // Three data events and one completion event, four event messages in all, end a dump as
    // EVENTS_COMPLETE.
    QTest::newRow("dump") << "dump" << "REQUEST_DUMP" << QStringList{"RN_SUCCESS ", lDd, lDd, lDd, "E_DD_COMPLETE "}
                          << CMsg::EVENTS_COMPLETE << true;
    // An error response ends the message right away as RESPONDED, with no wait for events and
    // isSuccess false.
    QTest::newRow("error response ends at once") << "illumination2000" << "REQUEST_ILLUMINATION_SET"
                                                 << QStringList{"RN_ERROR 5 "} << CMsg::RESPONDED << false;
}

void TestHidMessageHandler::eventRequestCompletesWithItsEvents()
{
    QFETCH(QString, request);
    QFETCH(QString, requestName);
    QFETCH(QStringList, reports);
    QFETCH(CMsg::EState, state);
    QFETCH(bool, success);

    LinkFixture lLink;
    std::vector<std::string> lReports;
    for (const QString &lReport : reports)
        lReports.push_back(lReport.toStdString());
    // Reports are converted to std::string, the form the scripted instrument takes.
    lLink.mInstrument.script(requestName.toStdString(), lReports);

    QSharedPointer<CMsg> lMsg = sendNamed(*lLink.mMessages, request);
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lMsg), state);
    QCOMPARE(lMsg->isSuccess(), success);
    // Only a dump collects its events in a multi-event message; the other rows end after one
    // event.
    if (state == CMsg::EVENTS_COMPLETE) {
        auto *lDump = dynamic_cast<CMsg_MultiEvent *>(lMsg.data());
        QVERIFY(lDump);
        // Three E_DD reports plus the closing E_DD_COMPLETE.
        QCOMPARE(int(lDump->mEventMsgPtrs.size()), 4);
        QCOMPARE(int(lDump->mEventMsgPtrs[0]->mEvent.mData[15]), 0x0F);
    }
}

void TestHidMessageHandler::eventTimeOutEndsAfterExactEmptyReads_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("requestName");
    QTest::addColumn<int>("emptyReads");

    // The thread ends at the first empty read n with 10 * n > time-out + 10000, that is
    // n = (time-out + 10000) / 10 + 1 (integer division), counted by hand per row.
    QTest::newRow("dump, time-out 1") << "dump" << "REQUEST_DUMP" << 1001;
    // Without its own time-out, sound gets 10000, so (10000 + 10000) / 10 + 1 = 2001.
    QTest::newRow("sound, time-out 10000") << "sound" << "REQUEST_SOUND" << 2001;
    QTest::newRow("buzzer, its 500") << "buzzer500" << "REQUEST_BUZZER" << 1051;
    QTest::newRow("illumination, its 2000") << "illumination2000" << "REQUEST_ILLUMINATION_SET" << 1201;
    // (12000 + 10000) / 10 + 1 = 2201.
    QTest::newRow("frequency, 10000 + 2000") << "frequency10000+2000" << "REQUEST_FREQUENCY_TEST_START" << 2201;
    QTest::newRow("frequency, negative duration gives 1") << "frequency-5000+0" << "REQUEST_FREQUENCY_TEST_START" << 1001;
    // (60000 + 10000) / 10 + 1 = 7001.
    QTest::newRow("factory test, 60000") << "factory" << "REQUEST_FACTORY_TEST_START" << 7001;
}

void TestHidMessageHandler::eventTimeOutEndsAfterExactEmptyReads()
{
    QFETCH(QString, request);
    QFETCH(QString, requestName);
    QFETCH(int, emptyReads);

    LinkFixture lLink;
    // Only the response is scripted, so every later read is empty and times out at once until the
    // event time-out runs out.
    lLink.mInstrument.script(requestName.toStdString(), {"RN_SUCCESS "});
    QSharedPointer<CMsg> lMsg = sendNamed(*lLink.mMessages, request);
    QVERIFY(lLink.mCompletions.waitFor());

    QCOMPARE(stateOf(lMsg), CMsg::DEVICEERROR);
    // The expected text ends with the request's text and a trailing space, matched in full.
    const std::string lExpected = "Tovrek7 USB HID: Timeout waiting for event for request: " + requestTextOf(lMsg->mRequest) + " ";
    QCOMPARE(errorTextOf(lMsg), lExpected);
    // Exactly one device thread was started; its count is read only once the thread has recorded
    // it.
    QTRY_COMPARE(lLink.mInstrument.emptyReadsPerDevice().size(), std::size_t(1));
    QCOMPARE(lLink.mInstrument.emptyReadsPerDevice().front(), emptyReads);
}

void TestHidMessageHandler::deviceFailureEndsInDeviceErrorWithItsText_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("requestName");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<bool>("failReads");
    // When set, reads with nothing queued fail instead of timing out.
    QTest::addColumn<QString>("errorStart");

    QTest::newRow("no response") << "version" << "REQUEST_GET_VERSION" << QStringList{} << false
                                 << "Tovrek7 USB HID: Timed out waiting for response input report for request: REQUEST_GET_VERSION  ";
    QTest::newRow("response read fails") << "version" << "REQUEST_GET_VERSION" << QStringList{} << true
                                         << "Tovrek7 USB HID: Failed to read response input report for request: REQUEST_GET_VERSION  ";
    QTest::newRow("garbage response") << "version" << "REQUEST_GET_VERSION" << QStringList{"NOT_A_RESPONSE "} << false
                                      << "Tovrek7 USB HID: Failed to decode response input report for request: REQUEST_GET_VERSION  ";
    // 64 bytes and no terminator: decoded within the report, never past it.
    QTest::newRow("unterminated report") << "version" << "REQUEST_GET_VERSION"
                                         << QStringList{"RN_G_VERSION " + QString(51, QChar('7'))} << false
                                         << "Tovrek7 USB HID: Failed to decode response input report for request: REQUEST_GET_VERSION  ";
    // Only the event-decoding text includes the raw buffer that could not be decoded.
    QTest::newRow("garbage event") << "dump" << "REQUEST_DUMP" << QStringList{"RN_SUCCESS ", "E_NONSENSE "} << false
                                   << "Tovrek7 USB HID: Failed to decode event input report for request: REQUEST_DUMP  buffer: E_NONSENSE  ";
    QTest::newRow("event read fails") << "dump" << "REQUEST_DUMP" << QStringList{"RN_SUCCESS "} << true
                                      << "Tovrek7 USB HID: Device error while polling for event for request: REQUEST_DUMP  ";
}

void TestHidMessageHandler::deviceFailureEndsInDeviceErrorWithItsText()
{
    QFETCH(QString, request);
    QFETCH(QString, requestName);
    QFETCH(QStringList, reports);
    QFETCH(bool, failReads);
    QFETCH(QString, errorStart);

    LinkFixture lLink;
    std::vector<std::string> lReports;
    for (const QString &lReport : reports)
        lReports.push_back(lReport.toStdString());
    lLink.mInstrument.script(requestName.toStdString(), lReports);
    // Applies only to empty reads, so scripted reports still arrive before the failure.
    if (failReads)
        lLink.mInstrument.setEmptyRead(ScriptedInstrument::FAIL_READ);

    Veskar::LogCapture lCapture;
    QSharedPointer<CMsg> lMsg = sendNamed(*lLink.mMessages, request);
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lMsg), CMsg::DEVICEERROR);
    QCOMPARE(QString::fromStdString(errorTextOf(lMsg)), errorStart);
    // Any device error in these rows also ends the device thread's connection, which the log line
    // shows.
    QVERIFY(logged(lCapture, "Tovrek7 USB Thread: disconnected due to error!"));

    // The link stays usable: the next request opens the device again.
    lLink.mInstrument.setEmptyRead(ScriptedInstrument::TIME_OUT_AT_ONCE);
    lLink.mInstrument.script("REQUEST_GET_SERIAL", {"RN_G_SERIAL AB12 "});
    // Sent after the failure, this must be answered normally through a newly opened device.
    QSharedPointer<CMsg> lNext = lLink.mMessages->get_serialNumber();
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lNext), CMsg::RESPONDED);
}

void TestHidMessageHandler::unopenableDeviceEndsInDeviceErrorWithOpenText()
{
    LinkFixture lLink;
    // Makes the instrument refuse the next open, so the message never reaches a write.
    lLink.mInstrument.failOpens(1);
    Veskar::LogCapture lCapture;

    QSharedPointer<CMsg> lMsg = lLink.mMessages->get_firmwareVersion();
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lMsg), CMsg::DEVICEERROR);
    QCOMPARE(errorTextOf(lMsg), std::string("Tovrek7 USB HID: Failed to locate device path for: 123 : 321 "));
    // Both open attempts are recorded for the single request, in this order.
    QCOMPARE(lLink.mInstrument.openedVendors(), (std::vector<unsigned short>{0x2981, 0x007B}));
    QVERIFY(logged(lCapture, "Tovrek7 USB Thread: Failed to open device"));
    // The failed thread's own error event finds no device thread.
    QTRY_VERIFY(logged(lCapture, "Tovrek7 USB Thread: Got device error when device does not exist!"));
}

void TestHidMessageHandler::lateErrorOfEarlierThreadDoesNotEndNextMessage()
{
    LinkFixture lLink;
    // Reads with nothing queued now block until a report is pushed, so the dump stays active
    // waiting for its event.
    lLink.mInstrument.setEmptyRead(ScriptedInstrument::WAIT_FOR_REPORT);
    lLink.mInstrument.failOpens(1);
    // Holds each open until released, so both sends are queued before the first thread can fail.
    lLink.mInstrument.holdOpens(true);
    lLink.mInstrument.script("REQUEST_DUMP", {"RN_SUCCESS "});
    Veskar::LogCapture lCapture;

    // The first open is held until the second send is queued, so the first thread's error
    // event is queued behind it and is handled while the dump is active.
    QSharedPointer<CMsg> lFailed = lLink.mMessages->get_firmwareVersion();
    QSharedPointer<CMsg> lDump = lLink.mMessages->dataDump();
    lLink.mInstrument.holdOpens(false);
    // This completion is the failed version request; the dump is still waiting for its event.
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lFailed), CMsg::DEVICEERROR);

    QTRY_VERIFY(logged(lCapture, "Tovrek7 USB Thread: Dropped error of an earlier device thread"));
    QTRY_COMPARE(stateOf(lDump), CMsg::RESPONDED);
    // The dropped error must not have completed the dump, so no further completion is queued.
    QCOMPARE(lLink.mCompletions.available(), 0);

    // The blocked event read of the dump's device thread receives this report.
    lLink.mInstrument.push("E_DD_COMPLETE ");
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lDump), CMsg::EVENTS_COMPLETE);
}

void TestHidMessageHandler::lateResponseOfEarlierThreadDoesNotEndNextMessage()
{
    LinkFixture lLink;
    lLink.mInstrument.setEmptyRead(ScriptedInstrument::WAIT_FOR_REPORT);
    lLink.mInstrument.script("REQUEST_GET_SERIAL", {"RN_G_SERIAL A1 "});
    lLink.mInstrument.script("REQUEST_GET_VERSION", {"RN_G_VERSION 1.0.0 "});
    // Scripted responses are held back until releaseHeld, so the first request stays unanswered
    // when the unplug comes.
    lLink.mInstrument.setHoldReports(true);
    Veskar::LogCapture lCapture;

    QSharedPointer<CMsg> lFirst = lLink.mMessages->get_serialNumber();
    // Waits until the serial request has actually been written before unplugging.
    QTRY_COMPARE(lLink.mInstrument.writtenRequests().size(), std::size_t(1));
    lLink.mFactory->detector()->report(CUSBDetectionEvent::DETECTION_TOVREK7_HID, CUSBDetectionEvent::DETECTION_DISCONNECTED);
    QVERIFY(lLink.mCompletions.waitFor());
    // The unplug ends the waiting request as DISCONNECTED even though its device thread still
    // waits for a response.
    QCOMPARE(stateOf(lFirst), CMsg::DISCONNECTED);

    // The queue thread now waits for the first thread, which still waits for its response;
    // the reconnection and the next request queue up behind it. Only then does the first
    // response come, so it is queued after the next request is sent.
    lLink.mFactory->detector()->report(CUSBDetectionEvent::DETECTION_TOVREK7_HID, CUSBDetectionEvent::DETECTION_CONNECTED);
    QSharedPointer<CMsg> lSecond = lLink.mMessages->get_firmwareVersion();
    lLink.mInstrument.releaseHeld();

    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lSecond), CMsg::RESPONDED);
    // The version response proves the second message took its own answer, not the first thread's
    // serial response.
    QCOMPARE(lSecond->mResponseMsgPtr->mResponse.mType, RN_G_VERSION);
    QVERIFY(logged(lCapture, "Tovrek7 USB Thread: Dropped response of an earlier device thread: "));
}

void TestHidMessageHandler::secondRequestWhileTestRunsIsBusy()
{
    LinkFixture lLink;
    // Empty reads block, so the frequency test stays active after its response while waiting for
    // an event.
    lLink.mInstrument.setEmptyRead(ScriptedInstrument::WAIT_FOR_REPORT);
    lLink.mInstrument.script("REQUEST_FREQUENCY_TEST_START", {"RN_SUCCESS "});
    Veskar::LogCapture lCapture;

    QSharedPointer<CMsg> lTest = lLink.mMessages->start_frequencyTest(1, 1, 1, 10, 40, 5000, 1000);
    QTRY_COMPARE(stateOf(lTest), CMsg::RESPONDED);

    QSharedPointer<CMsg> lSecond = lLink.mMessages->get_firmwareVersion();
    QVERIFY(lLink.mCompletions.waitFor());
    // The newest completion belongs to the refused request, not to the running test.
    QCOMPARE(lLink.mCompletions.events().back()->mMsgPtr, lSecond);
    QCOMPARE(stateOf(lSecond), CMsg::BUSY);
    QVERIFY(logged(lCapture, "Tovrek7 USB Thread: Request made when existing message is active"));
    // The refusal leaves the running test where it was.
    QCOMPARE(stateOf(lTest), CMsg::RESPONDED);

    // The pushed event reaches the test's blocked read and ends it as EVENTED.
    lLink.mInstrument.push("E_FT_BUTTON 22.50 ");
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lTest), CMsg::EVENTED);
    QVERIFY(lTest->isSuccess());
}

void TestHidMessageHandler::abortSendsFrequencyStopAndEndsAborted_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("requestName");
    // True aborts while the start response is held back, false aborts after the response has been
    // read.
    QTest::addColumn<bool>("beforeResponse");

    QTest::newRow("frequency test, after its response") << "frequency10000+2000" << "REQUEST_FREQUENCY_TEST_START" << false;
    QTest::newRow("factory test, after its response") << "factory" << "REQUEST_FACTORY_TEST_START" << false;
    QTest::newRow("frequency test, before its response") << "frequency10000+2000" << "REQUEST_FREQUENCY_TEST_START" << true;
}

void TestHidMessageHandler::abortSendsFrequencyStopAndEndsAborted()
{
    QFETCH(QString, request);
    QFETCH(QString, requestName);
    QFETCH(bool, beforeResponse);

    LinkFixture lLink;
    lLink.mInstrument.setEmptyRead(ScriptedInstrument::WAIT_FOR_REPORT);
    lLink.mInstrument.script(requestName.toStdString(), {"RN_SUCCESS "});
    // Both kinds of test are stopped with the frequency stop request, so its answer is scripted in
    // every row.
    lLink.mInstrument.script("REQUEST_FREQUENCY_TEST_STOP", {"RN_SUCCESS "});
    // Holding reports keeps the start response back, so the abort can arrive while the request is
    // only sent.
    lLink.mInstrument.setHoldReports(beforeResponse);

    QSharedPointer<CMsg> lTest = sendNamed(*lLink.mMessages, request);
    auto *lAbortable = dynamic_cast<CMsg_Abortable *>(lTest.data());
    QVERIFY(lAbortable);
    if (beforeResponse) {
        QTRY_COMPARE(lLink.mInstrument.writtenRequests().size(), std::size_t(1));
        lAbortable->abort();
        // The message records the abort while sent; releasing the held response then lets the stop
        // request go out.
        QTRY_COMPARE(stateOf(lTest), CMsg::ABORT_WHILE_SENT);
        lLink.mInstrument.releaseHeld();
    } else {
        QTRY_COMPARE(stateOf(lTest), CMsg::RESPONDED);
        lAbortable->abort();
    }

    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lTest), CMsg::ABORTED);
    QVERIFY(!lTest->isSuccess());
    // The stop request's own response is kept apart from the start response.
    QVERIFY(lAbortable->mAbortResponseMsgPtr);
    QCOMPARE(lAbortable->mAbortResponseMsgPtr->mResponse.mType, RN_SUCCESS);
    const std::vector<std::string> lWritten = lLink.mInstrument.writtenRequests();
    QCOMPARE(lWritten.size(), std::size_t(2));
    // Exactly two writes: the start request and then the stop, whichever row.
    QCOMPARE(lWritten[1], std::string("REQUEST_FREQUENCY_TEST_STOP "));
}

void TestHidMessageHandler::abortOfCompletedMessageOnlyLogs()
{
    LinkFixture lLink;
    // The timeout event ends the test, so it is no longer the active message when aborted.
    lLink.mInstrument.script("REQUEST_FREQUENCY_TEST_START", {"RN_SUCCESS ", "E_FT_TIMEOUT "});
    QSharedPointer<CMsg> lTest = lLink.mMessages->start_frequencyTest(1, 1, 1, 10, 40, 500, 0);
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lTest), CMsg::EVENTED);

    Veskar::LogCapture lCapture;
    // A static cast is enough here because the frequency test message is abortable, as the abort
    // test's dynamic cast checks.
    static_cast<CMsg_Abortable *>(lTest.data())->abort();
    // The caller may let go of the message at once; the abort must not need it.
    lTest.clear();
    // Polled because the abort is only logged later, after the message pointer has been cleared.
    QTRY_VERIFY(logged(lCapture, "Tovrek7 USB Thread: Attempted to abort non active message"));
    // No stop request is written for a message that has already ended.
    QCOMPARE(lLink.mInstrument.writtenRequests().size(), std::size_t(1));
    QCOMPARE(lLink.mCompletions.available(), 0);
}

void TestHidMessageHandler::unplugMidRequestEndsDisconnected()
{
    LinkFixture lLink;
    // Blocking empty reads keep the test waiting for an event, so the unplug happens mid-request.
    lLink.mInstrument.setEmptyRead(ScriptedInstrument::WAIT_FOR_REPORT);
    lLink.mInstrument.script("REQUEST_FREQUENCY_TEST_START", {"RN_SUCCESS "});
    lLink.mInstrument.script("REQUEST_GET_VERSION", {"RN_G_VERSION 1.0.0 "});
    Veskar::LogCapture lCapture;

    QSharedPointer<CMsg> lTest = lLink.mMessages->start_frequencyTest(1, 1, 1, 10, 40, 5000, 1000);
    QTRY_COMPARE(stateOf(lTest), CMsg::RESPONDED);
    lLink.mFactory->detector()->report(CUSBDetectionEvent::DETECTION_TOVREK7_HID, CUSBDetectionEvent::DETECTION_DISCONNECTED);
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lTest), CMsg::DISCONNECTED);
    QTRY_VERIFY(logged(lCapture, "Tovrek7 USB Thread: disconnected!"));
    // The unplug also closes the device the test had open.
    QTRY_COMPARE(lLink.mInstrument.openDevices(), 0);

    // Refused until the instrument is back.
    QSharedPointer<CMsg> lRefused = lLink.mMessages->get_firmwareVersion();
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lRefused), CMsg::UNSENT);

    // A new connection notice makes the link accept requests again.
    lLink.mFactory->detector()->report(CUSBDetectionEvent::DETECTION_TOVREK7_HID, CUSBDetectionEvent::DETECTION_CONNECTED);
    QSharedPointer<CMsg> lAfter = lLink.mMessages->get_firmwareVersion();
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lAfter), CMsg::RESPONDED);
}

void TestHidMessageHandler::requestBeforeConnectionStaysUnsent_data()
{
    QTest::addColumn<bool>("bootLoaderArrives");
    QTest::newRow("nothing connected") << false;
    QTest::newRow("only the boot loader connected") << true;
}

void TestHidMessageHandler::requestBeforeConnectionStaysUnsent()
{
    QFETCH(bool, bootLoaderArrives);

    // Built with false, the link sees no instrument connection: the request below stays unsent and
    // no device is opened.
    LinkFixture lLink(false);
    QVERIFY(lLink.mMessages);
    if (bootLoaderArrives)
        lLink.mFactory->detector()->report(CUSBDetectionEvent::DETECTION_TIVAWARE_DFU, CUSBDetectionEvent::DETECTION_CONNECTED);
    Veskar::LogCapture lCapture;

    QSharedPointer<CMsg> lMsg = lLink.mMessages->get_firmwareVersion();
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lMsg), CMsg::UNSENT);
    QVERIFY(logged(lCapture, "Tovrek7 USB Thread: Request to send message when no connection: "));
    // No device open was tried at all.
    QCOMPARE(lLink.mInstrument.openedVendors().size(), std::size_t(0));
}

void TestHidMessageHandler::secondConnectionNoticeOnlyLogs()
{
    LinkFixture lLink;
    lLink.mInstrument.script("REQUEST_GET_VERSION", {"RN_G_VERSION 1.0.0 "});
    Veskar::LogCapture lCapture;
    // A second connection notice while already connected is only logged; the link keeps working.
    lLink.mFactory->detector()->report(CUSBDetectionEvent::DETECTION_TOVREK7_HID, CUSBDetectionEvent::DETECTION_CONNECTED);
    QTRY_VERIFY(logged(lCapture, "Tovrek7 USB Thread: mIsHIDDeviceConnected is already TRUE!!"));

    QSharedPointer<CMsg> lMsg = lLink.mMessages->get_firmwareVersion();
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lMsg), CMsg::RESPONDED);
}

void TestHidMessageHandler::eventTimeOutsNeverOverflow_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("timeout");

    // The time-out is the sum of duration and hold, here 10000 + 2000 = 12000.
    QTest::newRow("ordinary") << 10000 << 2000 << 12000;
    QTest::newRow("both at the maximum") << INT_MAX << INT_MAX << INT_MAX;
    // INT_MAX - 5 + 10 does not fit in an int, so the time-out stays at INT_MAX.
    QTest::newRow("sum past the maximum") << INT_MAX - 5 << 10 << INT_MAX;
    // Sums at or below zero give a time-out of 1, even when they fall below INT_MIN.
    QTest::newRow("both at the minimum") << INT_MIN << INT_MIN << 1;
    QTest::newRow("negative sum") << 100 << -200 << 1;
}

void TestHidMessageHandler::eventTimeOutsNeverOverflow()
{
    QFETCH(int, duration);
    QFETCH(int, hold);
    QFETCH(int, timeout);

    // Builds the request on its own, with no link or device, so only the time-out arithmetic is
    // tested.
    const SRequest lRequest = buildRequest_FrequencyTestStart(1, 1, 1, 10, 40, duration, hold);
    QCOMPARE(CHIDMessageHandler::eventTimeoutFor(lRequest), timeout);
}

// Creates a QCoreApplication with no GUI, so the queued events and threads of the link run under a
// plain event loop.
QTEST_GUILESS_MAIN(TestHidMessageHandler)
#include "tst_hid_message_handler.moc"
