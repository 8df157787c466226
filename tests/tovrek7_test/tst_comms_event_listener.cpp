/*
 * Checks how CommsEventListener hands connection and message-completion events to the callers
 * waiting for them. The helpers push events straight into the listener's completion and connection
 * handlers, and the tests then call waitForInit or waitForMessage, mostly with timeouts of zero or
 * a few milliseconds. LogCapture collects the log lines, so the tests can check the messages the
 * listener wrote and their levels. The last test delivers completions from a second thread while
 * the main thread waits.
 */
#include "comms_event_listener.h"
#include "usb_message.h"

#include <logging/log_capture.h>
#include <logging/log_per_component.h>

#include <QtTest>

#include <thread>

using namespace Veskar::USB;

namespace {

// Each call makes a new message, so tests can tell completions apart by the pointer the event
// holds.
CMsgPtr message(ERequestType aType)
{
    SRequest lRequest;
    lRequest.mType = aType;
    return CMsg_Simple::create(lRequest);
}

void complete(CommsEventListener &aListener, const CMsgPtr &aMsg)
{
    QSharedPointer<CMsgCompletionEvent> lEvent(new CMsgCompletionEvent(aMsg));
    aListener.completionListener().changeEventHandler(lEvent);
}

void notifyConnection(CommsEventListener &aListener, CUSBDeviceConnectionEvent::EState aState)
{
    QSharedPointer<CUSBDeviceConnectionEvent> lEvent(new CUSBDeviceConnectionEvent(aState));
    aListener.connectionListener()->changeEventHandler(lEvent);
}

} // namespace

class TestCommsEventListener : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test; level 5 lets verbose lines such as the connection-event line be
    // logged.
    void init() { mLog.enableLogging(5); }

    void firstConnectionNoticeReleasesInitOnce_data();
    void firstConnectionNoticeReleasesInitOnce();
    void lateCompletionSatisfiesTheNextPlainWait();
    void twoCompletionsGiveTheLaterThenNothing();
    void ownWaitPassesOverEarlierMessages();
    void ownWaitTimesOutOnOtherMessagesOnly();
    void completionFromAnotherThreadWakesTheWait();

private:
    Veskar::LogPerComponent mLog;
};

void TestCommsEventListener::firstConnectionNoticeReleasesInitOnce_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("connected") << int(CUSBDeviceConnectionEvent::DEVICE_CONNECTED);
    // A disconnected notice also releases the first wait for initialisation.
    QTest::newRow("disconnected counts too") << int(CUSBDeviceConnectionEvent::DEVICE_DISCONNECTED);
}

void TestCommsEventListener::firstConnectionNoticeReleasesInitOnce()
{
    QFETCH(int, value);
    Veskar::LogCapture lCapture;
    CommsEventListener lListener(mLog);
    // Before any notice a zero wait returns null at once, and nothing reports initialisation.
    QVERIFY(lListener.waitForInit(0).isNull());
    QVERIFY(!lCapture.contains("Initialisation complete"));

    notifyConnection(lListener, CUSBDeviceConnectionEvent::EState(value));
    notifyConnection(lListener, CUSBDeviceConnectionEvent::DEVICE_CONNECTED);
    const QSharedPointer<CUSBDeviceConnectionEvent> lEvent = lListener.waitForInit(0);
    QVERIFY(!lEvent.isNull());
    // The latest notice is handed out, whichever released the wait.
    QCOMPARE(int(lEvent->mState), int(CUSBDeviceConnectionEvent::DEVICE_CONNECTED));
    QVERIFY(lCapture.contains("TOVREK7_TEST: Initialisation complete\n", mLog.info));
    QVERIFY(lCapture.contains("TOVREK7_TEST: Got usb connection event:\n", mLog.verbose));
    // Once the event has been handed out, a further wait finds nothing, so initialisation is
    // released once.
    QVERIFY(lListener.waitForInit(20).isNull());
}

void TestCommsEventListener::lateCompletionSatisfiesTheNextPlainWait()
{
    Veskar::LogCapture lCapture;
    CommsEventListener lListener(mLog);
    const CMsgPtr lFirst = message(REQUEST_GET_SERIAL);
    const CMsgPtr lSecond = message(REQUEST_RESET);
    // A plain wait that times out logs an error, and the completion that arrives after it is kept
    // for the next plain wait.
    QVERIFY(lListener.waitForMessage(10).isNull());
    QVERIFY(lCapture.contains("TOVREK7_TEST: Timed out waiting for message complete event", mLog.error));

    complete(lListener, lFirst);
    const auto lLate = lListener.waitForMessage(0);
    QVERIFY(lLate);
    QCOMPARE(lLate->mMsgPtr, lFirst);
    complete(lListener, lSecond);
    const auto lOwn = lListener.waitForMessage(0);
    QVERIFY(lOwn);
    QCOMPARE(lOwn->mMsgPtr, lSecond);
}

void TestCommsEventListener::twoCompletionsGiveTheLaterThenNothing()
{
    CommsEventListener lListener(mLog);
    const CMsgPtr lFirst = message(REQUEST_GET_SERIAL);
    const CMsgPtr lSecond = message(REQUEST_RESET);
    // Two completions with no wait between them: only the later one is handed out, and the next
    // wait gets nothing.
    complete(lListener, lFirst);
    complete(lListener, lSecond);
    const auto lLater = lListener.waitForMessage(0);
    QVERIFY(lLater);
    QCOMPARE(lLater->mMsgPtr, lSecond);
    QVERIFY(lListener.waitForMessage(0).isNull());
}

void TestCommsEventListener::ownWaitPassesOverEarlierMessages()
{
    CommsEventListener lListener(mLog);
    const CMsgPtr lEarlier = message(REQUEST_SOUND);
    const CMsgPtr lOwn = message(REQUEST_RESET);
    const CMsgPtr lLater = message(REQUEST_GET_SERIAL);
    // The earlier request's completion came after its own wait had given up.
    complete(lListener, lEarlier);
    complete(lListener, lOwn);
    complete(lListener, lLater);
    // A wait for a given message passes over the earlier completion and returns its own.
    const auto lEvent = lListener.waitForMessage(lOwn, 0);
    QVERIFY(lEvent);
    QCOMPARE(lEvent->mMsgPtr, lOwn);
    // What came after it is still there for its own wait.
    const auto lNext = lListener.waitForMessage(lLater, 0);
    QVERIFY(lNext);
    QCOMPARE(lNext->mMsgPtr, lLater);
}

void TestCommsEventListener::ownWaitTimesOutOnOtherMessagesOnly()
{
    Veskar::LogCapture lCapture;
    CommsEventListener lListener(mLog);
    const CMsgPtr lOther = message(REQUEST_SOUND);
    const CMsgPtr lOwn = message(REQUEST_RESET);
    complete(lListener, lOther);
    // Only another message's completion is pending, so the wait runs its whole 30 ms and logs the
    // timeout.
    QVERIFY(lListener.waitForMessage(lOwn, 30).isNull());
    QVERIFY(lCapture.contains("TOVREK7_TEST: Timed out waiting for message complete event", mLog.error));
}

void TestCommsEventListener::completionFromAnotherThreadWakesTheWait()
{
    CommsEventListener lListener(mLog);
    const CMsgPtr lStale = message(REQUEST_SOUND);
    const CMsgPtr lOwn = message(REQUEST_RESET);
    // Completions arrive from a second thread, first a stale one, then the awaited one, which must
    // wake the wait long before 60 s.
    std::thread lLibrary([&] {
        QThread::msleep(20);
        complete(lListener, lStale);
        QThread::msleep(20);
        complete(lListener, lOwn);
    });
    const auto lEvent = lListener.waitForMessage(lOwn, 60000);
    // Joined before the checks so that the thread never outlives lListener.
    lLibrary.join();
    QVERIFY(lEvent);
    QCOMPARE(lEvent->mMsgPtr, lOwn);
}

QTEST_GUILESS_MAIN(TestCommsEventListener)
#include "tst_comms_event_listener.moc"
