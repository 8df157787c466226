/*
 * Unit tests drive the message classes of usb_message.h by hand, with no device and no link
 * thread. A test plays the handler by calling setState, feeds responses and events through
 * setResponse and setEvent, then checks what each call returns, the final state and isSuccess.
 * Aborts go to FakeHandler, which only records them. Other tests check the stream printers for
 * states, connection events, responses, events and whole messages, whose text holds a NUL byte.
 * One thread test prints a dump while another thread adds its events.
 */
#include "usb_message.h"

#include <QtTest>

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace Veskar::USB;

Q_DECLARE_METATYPE(QSharedPointer<CMsg>)

namespace {

// Records every posted message and does nothing else, so a test can see that abort() posts without
// the message's state changing.
class FakeHandler : public CAbortPoster
{
public:
    void postAbort(CMsg_Abortable *aMsg) override { mPosted.push_back(aMsg); }
    std::vector<CMsg_Abortable *> mPosted;
};

// A message class outside the library's tree, for the printer's fallback.
class CMsg_Foreign : public CMsg
{
public:
    explicit CMsg_Foreign(const SRequest &aRequest) : CMsg(aRequest) {}
    // Only the constructor and isSuccess are given; the printer ends such a message with "invalid
    // message type", as the foreign class row shows.
    bool isSuccess() const override { return false; }
};

QSharedPointer<CResponseMsg> responseMsg(const SResponse &aResponse)
{
    return QSharedPointer<CResponseMsg>::create(aResponse);
}

QSharedPointer<CEventMsg> eventMsg(const SEvent &aEvent)
{
    return QSharedPointer<CEventMsg>::create(aEvent);
}

// Maps a row's class name to a new message. Any name other than simple, single or multi gives a
// CMsg_Abortable that posts its aborts to aHandler, so aHandler must outlive it.
QSharedPointer<CMsg> makeMsg(const QString &aClass, FakeHandler &aHandler)
{
    if (aClass == "simple")
        return CMsg_Simple::create(buildRequest_GetVersion());
    if (aClass == "single")
        return CMsg_SingleEvent::create(buildRequest_IlluminationSet(RAMP_UP, 4000));
    if (aClass == "multi")
        return CMsg_MultiEvent::create(buildRequest_Dump());
    return CMsg_Abortable::create(buildRequest_FrequencyTestStart(10, 10, 10, 60, 6, 10000, 0), aHandler);
}

// The index in kNames is taken as the enum value, so the table must follow the enum's order from 0
// to 13; statePrinter checks the same order against the printer. qFatal on an unknown name ends
// the whole run, not just the row.
CMsg::EState stateNamed(const QString &aName)
{
    static const char *const kNames[] = {"UNSENT",          "SENT",    "RESPONDED",  "ABORT_WHILE_UNSENT",
                                         "ABORT_WHILE_SENT", "ABORT_WHILE_RESPONDED", "ABORT_SENT", "EVENTED",
                                         "EVENTS_COMPLETE", "BUSY",    "TIMEOUT",    "DISCONNECTED",
                                         "DEVICEERROR",     "ABORTED"};
    for (int lIndex = 0; lIndex < 14; ++lIndex)
        if (aName == kNames[lIndex])
            return static_cast<CMsg::EState>(lIndex);
    qFatal("unknown state %s", qPrintable(aName));
}

// Returns what operator<< writes for aValue, so printer output can be compared as a string.
template <class T>
std::string printed(const T &aValue)
{
    std::ostringstream lStream;
    lStream << aValue;
    return lStream.str();
}

// The message printer writes a NUL byte between the state and request part and the rest, which a
// string literal would cut short. For example, withNul("A", "B") gives the three characters A,
// NUL, B.
std::string withNul(const char *aBefore, const char *aAfter)
{
    return std::string(aBefore) + std::string(1, '\0') + aAfter;
}

} // namespace

class TestUsbMessage : public QObject
{
    Q_OBJECT
private slots:
    // Steps: "S:<state>" is the handler setting a state, "R:<response>" and "E:<event>" are
    // intake calls; "finished" holds one digit per intake call.
    void intake_data()
    {
        QTest::addColumn<QString>("msgClass");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QString>("finalState");
        QTest::addColumn<bool>("success");

        // Plain messages finish on any response, RN_ERROR included, which leaves isSuccess false;
        // with no response the message stays SENT.
        QTest::newRow("simple answered") << "simple" << "S:SENT R:RN_G_VERSION" << "1" << "RESPONDED" << true;
        QTest::newRow("simple error") << "simple" << "S:SENT R:RN_ERROR" << "1" << "RESPONDED" << false;
        QTest::newRow("simple unanswered") << "simple" << "S:SENT" << "" << "SENT" << false;

        QTest::newRow("single event") << "single" << "S:SENT R:RN_SUCCESS E:E_ILL_COMPLETE" << "01" << "EVENTED" << true;
        // A single-event message finishes at once, without success, on a response other than
        // RN_SUCCESS; after RN_SUCCESS it waits for its event.
        QTest::newRow("single ends on error response") << "single" << "S:SENT R:RN_ERROR" << "1" << "RESPONDED" << false;
        QTest::newRow("single ends on other response") << "single" << "S:SENT R:RN_G_LED" << "1" << "RESPONDED" << false;
        QTest::newRow("single awaits event") << "single" << "S:SENT R:RN_SUCCESS" << "0" << "RESPONDED" << false;

        QTest::newRow("dump of three") << "multi" << "S:SENT R:RN_SUCCESS E:E_DD E:E_DD E:E_DD E:E_DD_COMPLETE"
                                       << "00001" << "EVENTS_COMPLETE" << true;
        QTest::newRow("dump unfinished") << "multi" << "S:SENT R:RN_SUCCESS E:E_DD" << "00" << "EVENTED" << false;
        // An event before the response, or one after EVENTS_COMPLETE, returns 1 and leaves the
        // state as it was.
        QTest::newRow("dump event before response") << "multi" << "S:SENT E:E_DD" << "1" << "SENT" << false;
        QTest::newRow("dump error response") << "multi" << "S:SENT R:RN_ERROR" << "1" << "RESPONDED" << false;
        QTest::newRow("dump event after completion")
            << "multi" << "S:SENT R:RN_SUCCESS E:E_DD_COMPLETE E:E_DD" << "011" << "EVENTS_COMPLETE" << true;

        QTest::newRow("test ends on event") << "abortable" << "S:SENT R:RN_SUCCESS E:E_FT_BUTTON" << "01" << "EVENTED"
                                            << true;
        // The abortable test does not finish on RN_ERROR. It still waits for an event, which then
        // ends it EVENTED but not successful.
        QTest::newRow("test stays open after error")
            << "abortable" << "S:SENT R:RN_ERROR" << "0" << "RESPONDED" << false;
        QTest::newRow("test error then event") << "abortable" << "S:SENT R:RN_ERROR E:E_FT_TIMEOUT" << "01" << "EVENTED"
                                               << false;
        // With the stop sent, the button event returns 0, and the stop's response finishes the
        // message as ABORTED.
        QTest::newRow("abort after response")
            << "abortable" << "S:SENT R:RN_SUCCESS S:ABORT_WHILE_RESPONDED S:ABORT_SENT E:E_FT_BUTTON R:RN_SUCCESS"
            << "001" << "ABORTED" << false;
        // A response arriving after the abort was asked but before the stop was sent moves
        // ABORT_WHILE_SENT to ABORT_WHILE_RESPONDED without finishing; only the stop's own
        // response finishes it.
        QTest::newRow("abort before response")
            << "abortable" << "S:SENT S:ABORT_WHILE_SENT R:RN_SUCCESS" << "0" << "ABORT_WHILE_RESPONDED" << false;
        QTest::newRow("abort before response completed")
            << "abortable" << "S:SENT S:ABORT_WHILE_SENT R:RN_SUCCESS S:ABORT_SENT R:RN_SUCCESS" << "01" << "ABORTED"
            << false;
        // In each of these states the input returns 1 and changes no state: a response while
        // UNSENT, an event before the response, and an event while the stop is still pending.
        QTest::newRow("response when unsent") << "abortable" << "R:RN_SUCCESS" << "1" << "UNSENT" << false;
        QTest::newRow("event before response") << "abortable" << "S:SENT E:E_FT_BUTTON" << "1" << "SENT" << false;
        QTest::newRow("event while stop pending")
            << "abortable" << "S:SENT R:RN_SUCCESS S:ABORT_WHILE_RESPONDED E:E_FT_BUTTON" << "01"
            << "ABORT_WHILE_RESPONDED" << false;
    }
    // Every message starts UNSENT. R steps build a success response and swap in the named type; E
    // steps build an event of the named type. The casts expect each class from makeMsg to be a
    // CMsg_Simple and, for E steps, a CMsg_EventReceiver; the simple rows have no E step.
    void intake()
    {
        QFETCH(QString, msgClass);
        QFETCH(QString, steps);
        QFETCH(QString, finished);
        QFETCH(QString, finalState);
        QFETCH(bool, success);
        FakeHandler lHandler;
        QSharedPointer<CMsg> lMsg = makeMsg(msgClass, lHandler);
        QCOMPARE(lMsg->getState(), CMsg::UNSENT);
        QString lFinished;
        // SkipEmptyParts makes an empty steps string mean no calls, as in the simple unanswered
        // row, whose finished string is empty.
        for (const QString &lStep : steps.split(' ', Qt::SkipEmptyParts)) {
            const QString lName = lStep.mid(2);
            if (lStep.startsWith("S:")) {
                lMsg->setState(stateNamed(lName));
            } else if (lStep.startsWith("R:")) {
                SResponse lResponse = buildResponse_Success();
                lResponse.mType = responseCode(qPrintable(lName));
                const bool lDone = lMsg.dynamicCast<CMsg_Simple>()->setResponse(responseMsg(lResponse));
                lFinished += lDone ? '1' : '0';
            } else {
                SEvent lEvent;
                lEvent.mType = eventCode(qPrintable(lName));
                const bool lDone = lMsg.dynamicCast<CMsg_EventReceiver>()->setEvent(eventMsg(lEvent));
                lFinished += lDone ? '1' : '0';
            }
        }
        QCOMPARE(lFinished, finished);
        QCOMPARE(lMsg->getState(), stateNamed(finalState));
        QCOMPARE(lMsg->isSuccess(), success);
    }

    // In ABORT_SENT a factory test's RN_ERROR finishes the message and lands in
    // mAbortResponseMsgPtr, while the RN_G_LED answer from SENT stays in mResponseMsgPtr.
    void abortKeepsBothResponses()
    {
        FakeHandler lHandler;
        auto lMsg = CMsg_Abortable::create(buildRequest_FactoryTestStart(SRequest_FactoryTestSpec{2, {}}), lHandler);
        lMsg->setState(CMsg::SENT);
        QVERIFY(!lMsg->setResponse(responseMsg(buildResponse_GLed(1))));
        lMsg->setState(CMsg::ABORT_SENT);
        QVERIFY(lMsg->setResponse(responseMsg(buildResponse_Error(5))));
        QCOMPARE(lMsg->mResponseMsgPtr->mResponse.mType, RN_G_LED);
        QCOMPARE(lMsg->mAbortResponseMsgPtr->getErrorCode(), 5);
        QVERIFY(lMsg->mEventMsgPtr.isNull());
    }

    // A single-event message keeps only the last event, whatever its type.
    void laterEventReplacesEarlier()
    {
        auto lMsg = CMsg_SingleEvent::create(buildRequest_Buzzer(100));
        lMsg->setEvent(eventMsg(buildEvent_FtTimeout()));
        lMsg->setEvent(eventMsg(buildEvent_BzComplete()));
        QCOMPARE(lMsg->mEventMsgPtr->mEvent.mType, E_BZ_COMPLETE);
    }

    // create copies the request byte for byte, leaves no error text or responses, and sets
    // mSelfPtr to a weak reference to the returned object.
    void createdMessageStartsClean()
    {
        FakeHandler lHandler;
        const SRequest lRequest = buildRequest_FrequencyTestStart(1, 2, 3, 4, 5, 6, 7);
        auto lMsg = CMsg_Abortable::create(lRequest, lHandler);
        QCOMPARE(lMsg->mState, CMsg::UNSENT);
        QVERIFY(std::memcmp(&lMsg->mRequest, &lRequest, sizeof lRequest) == 0);
        QVERIFY(lMsg->mErrorText.empty());
        QVERIFY(lMsg->mResponseMsgPtr.isNull() && lMsg->mAbortResponseMsgPtr.isNull());
        QCOMPARE(lMsg->mSelfPtr.toStrongRef(), lMsg.staticCast<CMsg>());
    }

    void abortIsPostedToTheHandler()
    {
        FakeHandler lHandler;
        auto lMsg = CMsg_Abortable::create(buildRequest_FrequencyTestStart(1, 1, 1, 1, 1, 1, 1), lHandler);
        lMsg->setState(CMsg::SENT);
        lMsg->abort();
        QCOMPARE(lHandler.mPosted.size(), size_t(1));
        QCOMPARE(lHandler.mPosted.front(), lMsg.data());
        QCOMPARE(lMsg->getState(), CMsg::SENT); // the handler decides, later, on its thread
    }

    void errorCodeOfErrorResponse()
    {
        // A negative code comes back unchanged.
        QCOMPARE(CResponseMsg(buildResponse_Error(-17)).getErrorCode(), -17);
    }

    // A second copy of the state names, checked against operator<<, which keeps the table in
    // stateNamed in step with the printer.
    void statePrinter()
    {
        const char *const kNames[] = {"UNSENT",          "SENT",    "RESPONDED",  "ABORT_WHILE_UNSENT",
                                      "ABORT_WHILE_SENT", "ABORT_WHILE_RESPONDED", "ABORT_SENT", "EVENTED",
                                      "EVENTS_COMPLETE", "BUSY",    "TIMEOUT",    "DISCONNECTED",
                                      "DEVICEERROR",     "ABORTED"};
        for (int lValue = 0; lValue < 14; ++lValue)
            QCOMPARE(printed(static_cast<CMsg::EState>(lValue)), std::string(kNames[lValue]));
    }

    // Empty pointers print fixed placeholders. A response or event prints its name and then each
    // field followed by a space, with floats to two decimals, so 7.236 prints as 7.24.
    void eventPrinters()
    {
        using E = CUSBDeviceConnectionEvent;
        QCOMPARE(printed(QSharedPointer<E>::create(E::DEVICE_CONNECTED)), std::string("DEVICE_CONNECTED"));
        QCOMPARE(printed(QSharedPointer<E>::create(E::DEVICE_DISCONNECTED)), std::string("DEVICE_DISCONNECTED"));
        QCOMPARE(printed(QSharedPointer<E>()), std::string("Empty Connection Event"));
        QCOMPARE(printed(QSharedPointer<CResponseMsg>()), std::string("Empty Response"));
        QCOMPARE(printed(QSharedPointer<CEventMsg>()), std::string("Empty Event"));
        QCOMPARE(printed(responseMsg(buildResponse_GSerial("SN1"))), std::string("RN_G_SERIAL SN1 "));
        QCOMPARE(printed(eventMsg(buildEvent_FtButton(7.236f))), std::string("E_FT_BUTTON 7.24 "));
        // No text form: the name the encoder wrote before it failed.
        QCOMPARE(printed(responseMsg(buildResponse_FactoryTest(SFactoryTestResult{2, {}}))),
                 std::string("RN_FACTORY_TEST "));
    }

    void messagePrinter_data()
    {
        QTest::addColumn<QSharedPointer<CMsg>>("msg");
        QTest::addColumn<QByteArray>("text");
        FakeHandler *lHandler = &mHandler;

        QTest::newRow("null") << QSharedPointer<CMsg>() << QByteArray("NULL msg");

        // Each expected text is the state (with ": " and the error text after DEVICEERROR), then
        // the request and its fields, a NUL, and then the sections that class prints.
        auto lUnsent = CMsg_Simple::create(buildRequest_Reset());
        const std::string lUnsentText = withNul("UNSENT REQUEST_RESET ", "\nResponse: Empty Response\n");
        QTest::newRow("simple unsent") << lUnsent.staticCast<CMsg>()
                                       << QByteArray(lUnsentText.data(), int(lUnsentText.size()));

        auto lVersion = CMsg_Simple::create(buildRequest_GetVersion());
        lVersion->setState(CMsg::SENT);
        lVersion->setResponse(responseMsg(buildResponse_GVersion("1.0.0")));
        const std::string lVersionText =
            withNul("RESPONDED REQUEST_GET_VERSION ", "\nResponse: RN_G_VERSION 1.0.0 \n");
        QTest::newRow("simple answered") << lVersion.staticCast<CMsg>()
                                         << QByteArray(lVersionText.data(), int(lVersionText.size()));

        auto lFailed = CMsg_Simple::create(buildRequest_GetSerial());
        lFailed->setDeviceError("Tovrek7 USB HID: failed to open device");
        const std::string lFailedText = withNul(
            "DEVICEERROR: Tovrek7 USB HID: failed to open device REQUEST_GET_SERIAL ", "\nResponse: Empty Response\n");
        QTest::newRow("device error") << lFailed.staticCast<CMsg>()
                                      << QByteArray(lFailedText.data(), int(lFailedText.size()));

        auto lIllumination = CMsg_SingleEvent::create(buildRequest_IlluminationSet(RAMP_UP, 4000));
        lIllumination->setState(CMsg::SENT);
        lIllumination->setResponse(responseMsg(buildResponse_Success()));
        lIllumination->setEvent(eventMsg(buildEvent_IllComplete()));
        const std::string lIlluminationText =
            withNul("EVENTED REQUEST_ILLUMINATION_SET 2 4000 ",
                    "\nEvent: E_ILL_COMPLETE \nRequest: Response: RN_SUCCESS \n");
        QTest::newRow("single event") << lIllumination.staticCast<CMsg>()
                                      << QByteArray(lIlluminationText.data(), int(lIlluminationText.size()));

        auto lAborted = CMsg_Abortable::create(buildRequest_FrequencyTestStart(10, 10, 10, 60, 6, 10000, 0), *lHandler);
        lAborted->setState(CMsg::SENT);
        lAborted->setResponse(responseMsg(buildResponse_Success()));
        lAborted->setState(CMsg::ABORT_SENT);
        lAborted->setResponse(responseMsg(buildResponse_Error(3)));
        // An aborted test prints both answers: the stop's RN_ERROR as Abort Response and the
        // start's RN_SUCCESS as Response.
        const std::string lAbortedText =
            withNul("ABORTED REQUEST_FREQUENCY_TEST_START 10.00 10.00 10.00 60.00 6.00 10000 0 ",
                    "\nEvent: Empty Event\nAbort Response: RN_ERROR 3 \nRequest: Response: RN_SUCCESS \n");
        QTest::newRow("aborted test") << lAborted.staticCast<CMsg>()
                                      << QByteArray(lAbortedText.data(), int(lAbortedText.size()));

        auto lDump = CMsg_MultiEvent::create(buildRequest_Dump());
        lDump->setState(CMsg::SENT);
        lDump->setResponse(responseMsg(buildResponse_Success()));
        // Rows shorter than 16 bytes are zero-filled, so each E_DD prints 32 hex digits; the dump
        // numbers its events from Event0.
        const uint8_t lData[3][16] = {{0x01}, {0x02, 0xFF}, {}};
        for (const auto &lRow : lData)
            lDump->setEvent(eventMsg(buildEvent_Dd(lRow)));
        lDump->setEvent(eventMsg(buildEvent_DdComplete()));
        const std::string lDumpText = withNul("EVENTS_COMPLETE REQUEST_DUMP ",
                                              "\nEvent0: E_DD 01000000000000000000000000000000 "
                                              "\nEvent1: E_DD 02FF0000000000000000000000000000 "
                                              "\nEvent2: E_DD 00000000000000000000000000000000 "
                                              "\nEvent3: E_DD_COMPLETE "
                                              "\nResponse: RN_SUCCESS \n");
        QTest::newRow("dump") << lDump.staticCast<CMsg>() << QByteArray(lDumpText.data(), int(lDumpText.size()));

        auto lForeign = QSharedPointer<CMsg_Foreign>::create(buildRequest_GetButton());
        const std::string lForeignText = withNul("UNSENT REQUEST_GET_BUTTON ", "\ninvalid message type");
        QTest::newRow("foreign class") << lForeign.staticCast<CMsg>()
                                       << QByteArray(lForeignText.data(), int(lForeignText.size()));
    }
    // A completion event prints "Message released: " followed by the message's own text; the null
    // row has no completion event to print.
    void messagePrinter()
    {
        QFETCH(QSharedPointer<CMsg>, msg);
        QFETCH(QByteArray, text);
        const std::string lPrinted = printed(msg);
        QCOMPARE(QByteArray(lPrinted.data(), int(lPrinted.size())), text);
        if (msg.isNull())
            return;
        const std::string lReleased = printed(QSharedPointer<CMsgCompletionEvent>::create(msg));
        QCOMPARE(QByteArray(lReleased.data(), int(lReleased.size())), "Message released: " + text);
    }

    // A request type of REQUEST_TOTAL cannot be encoded, and printing the message throws
    // std::runtime_error instead of writing text.
    void unencodableRequestThrows()
    {
        SRequest lBroken;
        lBroken.mType = REQUEST_TOTAL;
        QSharedPointer<CMsg> lMsg = CMsg_Simple::create(lBroken);
        std::ostringstream lStream;
        try {
            lStream << lMsg;
            QFAIL("no exception");
        } catch (const std::runtime_error &aError) {
            QCOMPARE(std::string(aError.what()), std::string("Failed to encode request"));
        }
    }

    // A caller may print a message that the queue thread is still filling (ThreadSanitizer).
    void printingWhileEventsArrive()
    {
        // The message is RESPONDED before the thread starts, so every printout must begin with
        // RESPONDED, EVENTED or EVENTS_COMPLETE.
        auto lDump = CMsg_MultiEvent::create(buildRequest_Dump());
        lDump->setState(CMsg::SENT);
        lDump->setResponse(responseMsg(buildResponse_Success()));
        // The thread adds 300 E_DD events and one E_DD_COMPLETE, 301 in all, while the main thread
        // prints 100 times. lDump is captured by reference, and join comes before it goes out of
        // scope.
        std::thread lQueueThread([&] {
            for (int lIndex = 0; lIndex < 300; ++lIndex)
                lDump->setEvent(eventMsg(buildEvent_Dd({})));
            lDump->setEvent(eventMsg(buildEvent_DdComplete()));
        });
        for (int lIndex = 0; lIndex < 100; ++lIndex) {
            const std::string lText = printed(lDump.staticCast<CMsg>());
            QVERIFY(lText.rfind("RESPONDED", 0) == 0 || lText.rfind("EVENTED", 0) == 0 ||
                    lText.rfind("EVENTS_COMPLETE", 0) == 0);
        }
        lQueueThread.join();
        QCOMPARE(lDump->mEventMsgPtrs.size(), size_t(301));
        QVERIFY(lDump->isSuccess());
    }

private:
    // Handler for the abortable row in messagePrinter_data; rows keep their messages until
    // messagePrinter runs, and as a member the handler lives as long as they do.
    FakeHandler mHandler;
};

QTEST_GUILESS_MAIN(TestUsbMessage)
#include "tst_usb_message.moc"
