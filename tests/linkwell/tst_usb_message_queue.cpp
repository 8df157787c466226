// The message queue: the order in which detection events reach the two handlers, and
// destruction from the caller's thread and from the library's own threads.
#include "link_fixture.h"

#include "firmware.h"
#include "linkwell.h"

#include <logging/log_capture.h>
#include <logging/log_per_component.h>

#include <QtTest>

#include <atomic>

using namespace Veskar::USB;
using namespace FvTest;

namespace {

// Notes, at each connection notice, whether the HID message handler had already taken the
// same detection event.
class OrderProbe : public Veskar::EventListener<QSharedPointer<CUSBDeviceConnectionEvent>>
{
public:
    // The probe keeps only a reference to the capture. The test declares the capture before the
    // probe, so the capture outlives it.
    explicit OrderProbe(const Veskar::LogCapture &aCapture)
        : mCapture(aCapture)
    {
    }
    // Reads the log at the moment the connection notice arrives. If the HID handler's "connected!"
    // line is already there, the handler took the detection event first.
    void changeEventHandler(QSharedPointer<CUSBDeviceConnectionEvent> &) override
    {
        mHandlerFirst = mCapture.contains("Tovrek7 USB Thread: connected!");
        // The flag is stored before the release, so the test thread that acquires mNotified reads
        // the value written by this notice.
        mNotified.release();
    }
    const Veskar::LogCapture &mCapture;
    std::atomic<bool> mHandlerFirst{false};
    Veskar::CountingSemaphore mNotified;
};

// Holds the last reference to the communications object and lets go of it when its message
// completes, on the queue thread.
class DroppingListener : public Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>>
{
public:
    // Runs on the thread that delivers the completion. Clearing both pointers there makes that
    // thread the one that drops the last reference to the communications object. The factory
    // reference is let go before the communications object.
    void changeEventHandler(QSharedPointer<CMsgCompletionEvent> &) override
    {
        mMessages.clear();
        mLinkwell.clear();
        mDropped.release();
    }
    QSharedPointer<CLinkwellPimpl> mLinkwell;
    QSharedPointer<CMessageFactory> mMessages;
    Veskar::CountingSemaphore mDropped;
};

} // namespace

class TestUsbMessageQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void detectionReachesHidHandlerBeforeFirmwareCheck();
    void destroyingWithActiveRequestStopsItsThreads();
    void lastReferenceDroppedOnQueueThreadDoesNotDeadlock();
};

void TestUsbMessageQueue::initTestCase()
{
    CLinkwell::getComponentLog().enableLogging(Veskar::LogPerComponent::VerboseLevel);
    // Disables the firmware version requirement for every test in this class, so a detected
    // instrument is not held back by a version check.
    CFirmware::mRequiredFirmwareVersion = CFirmware::NO_VERSION_CHECK;
}

// Checks that the HID message handler logs its connection before listeners receive the connection
// notice.
void TestUsbMessageQueue::detectionReachesHidHandlerBeforeFirmwareCheck()
{
    Veskar::LogCapture lCapture;
    ScriptedInstrument lInstrument;
    OrderProbe lProbe(lCapture);
    QSharedPointer<ScriptedFactory> lFactory(new ScriptedFactory(lInstrument, true));
    QSharedPointer<CLinkwellPimpl> lLinkwell = CLinkwellPimpl::create(lFactory, "tovrek7.bin");
    // The probe is added before start() so that the first connection notice cannot be missed.
    lLinkwell->addListener(&lProbe);
    lLinkwell->start();
    // Waits up to 60 seconds for the notice; mHandlerFirst is only meaningful after this acquire
    // succeeds.
    QVERIFY(lProbe.mNotified.tryAcquire(1, 60000));
    QVERIFY(lProbe.mHandlerFirst);
    // Releases the communications object explicitly while the probe and the capture are still
    // alive.
    lLinkwell.clear();
}

// Destroys the fixture's communications object while an abortable frequency test is still active.
void TestUsbMessageQueue::destroyingWithActiveRequestStopsItsThreads()
{
    auto lLink = std::make_unique<LinkFixture>();
    // WAIT_FOR_REPORT keeps reads with no scripted input waiting, so the frequency test stays
    // active after its RN_SUCCESS reply.
    lLink->mInstrument.setEmptyRead(ScriptedInstrument::WAIT_FOR_REPORT);
    lLink->mInstrument.script("REQUEST_FREQUENCY_TEST_START", {"RN_SUCCESS "});
    QSharedPointer<CMsg> lTest = lLink->mMessages->start_frequencyTest(1, 1, 1, 10, 40, 5000, 1000);
    QTRY_COMPARE(stateOf(lTest), CMsg::RESPONDED);

    // A copy of the factory is kept so that its mDetectorDestroyed semaphore can still be checked
    // after the fixture's pointers are cleared.
    QSharedPointer<ScriptedFactory> lFactory = lLink->mFactory;
    // The message factory is cleared before the communications object, leaving these as the last
    // references the test drops.
    lLink->mMessages.clear();
    lLink->mLinkwell.clear();

    // Destruction drops the active message without completing it, after its thread ended.
    QCOMPARE(lFactory->mDetectorDestroyed.available(), 1);
    QCOMPARE(lLink->mInstrument.openDevices(), 0);
    QCOMPARE(lLink->mCompletions.available(), 0);
    // The test's own reference keeps the message alive, and it stays in RESPONDED because
    // destruction does not complete it.
    QCOMPARE(stateOf(lTest), CMsg::RESPONDED);
    lLink.reset();
}

// The communications object is destroyed from inside a completion callback on the queue thread;
// the test passes if both semaphores are released within their time-outs.
void TestUsbMessageQueue::lastReferenceDroppedOnQueueThreadDoesNotDeadlock()
{
    ScriptedInstrument lInstrument;
    lInstrument.script("REQUEST_GET_VERSION", {"RN_G_VERSION 1.0.0 "});
    ConnectionCollector lConnections;
    DroppingListener lDropping;
    QSharedPointer<ScriptedFactory> lFactory(new ScriptedFactory(lInstrument, true));
    {
        QSharedPointer<CLinkwellPimpl> lLinkwell = CLinkwellPimpl::create(lFactory, "tovrek7.bin");
        lLinkwell->addListener(&lConnections);
        lLinkwell->start();
        // The message factory is requested only after a connection has been reported.
        QVERIFY(lConnections.waitFor());
        // The dropping listener is passed here, and it is the one that receives the completion of
        // messages made by this factory.
        lDropping.mMessages = lLinkwell->getMessageFactory(lDropping);
        QVERIFY(lDropping.mMessages);
        lDropping.mLinkwell = lLinkwell;
    }
    // The scripted RN_G_VERSION reply completes this message, and that completion triggers the
    // drop.
    QSharedPointer<CMsg> lMsg = lDropping.mMessages->get_firmwareVersion();
    QVERIFY(lDropping.mDropped.tryAcquire(1, 60000));
    // Destruction finishing within 60 seconds shows that releasing the object on the queue thread
    // did not deadlock.
    QVERIFY(lFactory->mDetectorDestroyed.tryAcquire(1, 60000));
    // The test still holds lMsg, so its state can be read after the communications object is gone.
    QCOMPARE(stateOf(lMsg), CMsg::RESPONDED);
}

QTEST_GUILESS_MAIN(TestUsbMessageQueue)
#include "tst_usb_message_queue.moc"
