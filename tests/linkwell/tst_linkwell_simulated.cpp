// End to end: the link library's Windows HID device and threads against the simulated
// instrument on a temporary USB bus. Detection is played by the test's detector, which
// reports what the test does to the instrument.
#include "link_listeners.h"
#include "scripted_factory.h"

#include "firmware.h"
#include "linkwell.h"
#include "linkwell_pimpl.h"
#include "usb_message_factory.h"
#include "win32/hid_device_impl.h"

#include <logging/log_per_component.h>
#include <tovrek7sim/simulator.h>

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace Veskar::USB;
using namespace FvTest;

// Lets the data table of eventRequestCompletesWithItsEvents hold CMsg::EState values in a column.
Q_DECLARE_METATYPE(CMsg::EState)

namespace {

// HID devices from the simulated bus; the detector is the test's.
class BusFactory : public ScriptedFactory
{
public:
    explicit BusFactory(ScriptedInstrument &aUnused)
        : ScriptedFactory(aUnused, true)
    {
    }
    QSharedPointer<CHIDDevice> createHIDDevice(unsigned short aVendorId, unsigned short aProductId,
                                               Veskar::LogPerComponent &aLog) override
    {
        // Each call makes a new device object for the given IDs, owned by the returned
        // QSharedPointer.
        return QSharedPointer<CHIDDevice>(new Win32::CHIDDeviceImpl(aVendorId, aProductId, aLog));
    }
};

// Reads through getState, so QTRY_COMPARE can poll it while the link's threads move the message
// on.
CMsg::EState stateOf(const QSharedPointer<CMsg> &aMsg)
{
    return aMsg->getState();
}

// Exact match against each recorded request text, not a prefix test, so
// "REQUEST_FREQUENCY_TEST_STOP " below has to include its trailing space.
bool received(const Tovrek7Sim::Simulator &aSimulator, const std::string &aRequest)
{
    const auto lRequests = aSimulator.requests();
    return std::find(lRequests.begin(), lRequests.end(), aRequest) != lRequests.end();
}

} // namespace

// init starts a fresh simulator with default options, builds the link straight through
// CLinkwellPimpl::create with BusFactory, waits for the connect and takes the one message factory.
// Each test therefore starts with a connected link, and the version check is off for the whole
// run.
class TestLinkwellSimulated : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void simpleRequestCompletesWithItsResponse();
    void eventRequestCompletesWithItsEvents_data();
    void eventRequestCompletesWithItsEvents();
    void secondRequestIsBusyWhileTestRuns();
    void abortEndsAborted_data();
    void abortEndsAborted();
    void unplugMidRequestEndsDisconnected();
    void refusedOpenEndsInDeviceErrorWithDeviceText();

private:
    QTemporaryDir mBus;
    ScriptedInstrument mUnused;
    std::unique_ptr<Tovrek7Sim::Simulator> mSimulator;
    std::unique_ptr<ConnectionCollector> mConnections;
    std::unique_ptr<CompletionCollector> mCompletions;
    QSharedPointer<BusFactory> mFactory;
    QSharedPointer<CLinkwellPimpl> mLinkwell;
    QSharedPointer<CMessageFactory> mMessages;
};

void TestLinkwellSimulated::initTestCase()
{
    QVERIFY(mBus.isValid());
    qputenv("TOVREK7_USB_BUS", mBus.path().toUtf8());
    CLinkwell::getComponentLog().enableLogging(Veskar::LogPerComponent::VerboseLevel);
    // Set once; no test here changes it, so every link connects without a firmware check.
    CFirmware::mRequiredFirmwareVersion = CFirmware::NO_VERSION_CHECK;
}

void TestLinkwellSimulated::init()
{
    Tovrek7Sim::Options lOptions;
    lOptions.busFolder = mBus.path().toStdString();
    mSimulator = std::make_unique<Tovrek7Sim::Simulator>(lOptions);
    std::string lError;
    QVERIFY2(mSimulator->start(&lError), lError.c_str());

    mConnections = std::make_unique<ConnectionCollector>();
    mCompletions = std::make_unique<CompletionCollector>();
    mFactory.reset(new BusFactory(mUnused));
    mLinkwell = CLinkwellPimpl::create(mFactory, "tovrek7.bin");
    mLinkwell->addListener(mConnections.get());
    mLinkwell->start();
    // The factory is asked for only after the connect event; before it, the end-to-end tests show
    // the link refusing with device not ready.
    QVERIFY(mConnections->waitFor());
    mMessages = mLinkwell->getMessageFactory(*mCompletions);
    QVERIFY(mMessages);
}

// Teardown runs back from init: the message factory before the link that granted it, the simulator
// last.
void TestLinkwellSimulated::cleanup()
{
    mMessages.clear();
    mLinkwell.clear();
    mFactory.clear();
    mCompletions.reset();
    mConnections.reset();
    mSimulator.reset();
}

// init sets no firmware version, so 1.0.0 here is the simulator's own default.
void TestLinkwellSimulated::simpleRequestCompletesWithItsResponse()
{
    QSharedPointer<CMsg> lVersion = mMessages->get_firmwareVersion();
    QVERIFY(mCompletions->waitFor());
    QCOMPARE(stateOf(lVersion), CMsg::RESPONDED);
    QVERIFY(lVersion->isSuccess());
    QCOMPARE(lVersion->mResponseMsgPtr->mResponse.mType, RN_G_VERSION);
    QCOMPARE(QString(lVersion->mResponseMsgPtr->mResponse.mLongString), QString("1.0.0"));

    QSharedPointer<CMsg> lSerial = mMessages->get_serialNumber();
    QVERIFY(mCompletions->waitFor());
    QCOMPARE(stateOf(lSerial), CMsg::RESPONDED);
    QCOMPARE(QString(lSerial->mResponseMsgPtr->mResponse.mShortString), QString("T7-0000001"));
}

// Illumination and buzzer finish on one event as EVENTED; the dump finishes as EVENTS_COMPLETE
// after its closing event.
void TestLinkwellSimulated::eventRequestCompletesWithItsEvents_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<CMsg::EState>("state");
    QTest::newRow("illumination") << "illumination" << CMsg::EVENTED;
    QTest::newRow("buzzer") << "buzzer" << CMsg::EVENTED;
    QTest::newRow("dump") << "dump" << CMsg::EVENTS_COMPLETE;
}

void TestLinkwellSimulated::eventRequestCompletesWithItsEvents()
{
    QFETCH(QString, request);
    QFETCH(CMsg::EState, state);

    QSharedPointer<CMsg> lMsg;
    if (request == "illumination")
        lMsg = mMessages->set_illumination(ON, 200);
    else if (request == "buzzer")
        lMsg = mMessages->buzzer(200);
    else
        lMsg = mMessages->dataDump();
    QVERIFY(mCompletions->waitFor());
    QCOMPARE(stateOf(lMsg), state);
    QVERIFY(lMsg->isSuccess());
}

// RESPONDED is polled, not waited for, because a running test's response is not a completion. The
// version request sent meanwhile comes back BUSY and completes first; the test then completes on
// its own event.
void TestLinkwellSimulated::secondRequestIsBusyWhileTestRuns()
{
    QSharedPointer<CMsg> lTest = mMessages->start_frequencyTest(0.5f, 0.5f, 0.5f, 10.0f, 40.0f, 3000, 0);
    QTRY_COMPARE(stateOf(lTest), CMsg::RESPONDED);
    QSharedPointer<CMsg> lSecond = mMessages->get_firmwareVersion();
    QVERIFY(mCompletions->waitFor());
    QCOMPARE(stateOf(lSecond), CMsg::BUSY);

    QVERIFY(mCompletions->waitFor());
    QCOMPARE(stateOf(lTest), CMsg::EVENTED);
    QVERIFY(lTest->isSuccess());
}

void TestLinkwellSimulated::abortEndsAborted_data()
{
    QTest::addColumn<bool>("waitForResponse");
    QTest::newRow("after the response") << true;
    QTest::newRow("straight after the send") << false;
}

// In both rows the message ends ABORTED and the simulator receives the stop request.
void TestLinkwellSimulated::abortEndsAborted()
{
    QFETCH(bool, waitForResponse);

    QSharedPointer<CMsg> lTest = mMessages->start_frequencyTest(0.5f, 0.5f, 0.5f, 10.0f, 40.0f, 20000, 0);
    if (waitForResponse)
        QTRY_COMPARE(stateOf(lTest), CMsg::RESPONDED);
    // start_frequencyTest hands back the base type; the cast relies on the message being a
    // CMsg_Abortable.
    static_cast<CMsg_Abortable *>(lTest.data())->abort();
    QVERIFY(mCompletions->waitFor());
    QCOMPARE(stateOf(lTest), CMsg::ABORTED);
    QVERIFY(received(*mSimulator, "REQUEST_FREQUENCY_TEST_STOP "));
}

void TestLinkwellSimulated::unplugMidRequestEndsDisconnected()
{
    QSharedPointer<CMsg> lTest = mMessages->start_frequencyTest(0.5f, 0.5f, 0.5f, 10.0f, 40.0f, 20000, 0);
    QTRY_COMPARE(stateOf(lTest), CMsg::RESPONDED);
    // Detection is scripted, so the removal is reported by hand before the simulator is unplugged.
    mFactory->detector()->report(CUSBDetectionEvent::DETECTION_TOVREK7_HID, CUSBDetectionEvent::DETECTION_DISCONNECTED);
    mSimulator->unplug();
    QVERIFY(mCompletions->waitFor());
    QCOMPARE(stateOf(lTest), CMsg::DISCONNECTED);

    // With the device gone, a new request completes without being sent.
    QSharedPointer<CMsg> lRefused = mMessages->get_firmwareVersion();
    QVERIFY(mCompletions->waitFor());
    QCOMPARE(stateOf(lRefused), CMsg::UNSENT);
}

// The fault is set after init has already connected; the next request then completes as
// DEVICEERROR carrying the device's text.
void TestLinkwellSimulated::refusedOpenEndsInDeviceErrorWithDeviceText()
{
    Tovrek7Sim::Faults lFaults;
    lFaults.refuseOpen = true;
    mSimulator->setFaults(lFaults);

    QSharedPointer<CMsg> lMsg = mMessages->get_firmwareVersion();
    QVERIFY(mCompletions->waitFor());
    QCOMPARE(stateOf(lMsg), CMsg::DEVICEERROR);
    std::string lError;
    {
        std::lock_guard<std::recursive_mutex> lLock(lMsg->mMutex);
        lError = lMsg->mErrorText;
    }
    // The thread's prefix, then the device's own text with the same prefix.
    QVERIFY2(QString::fromStdString(lError).startsWith(
                 "Tovrek7 USB HID: Tovrek7 USB HID: Failed to initialise with VendorID:123 and ProductID:321 and path: "),
             lError.c_str());
    QVERIFY2(QString::fromStdString(lError).endsWith(" : Both input and output handles failed "), lError.c_str());
}

QTEST_GUILESS_MAIN(TestLinkwellSimulated)
#include "tst_linkwell_simulated.moc"
