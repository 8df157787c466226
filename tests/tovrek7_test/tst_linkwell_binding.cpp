/*
 * Tests the Linkwell binding templates by building them on fakes that record what reaches them.
 * FakeMessageFactory turns every request into one text line in gCalls. FakeLinkwell stands for a
 * device link: it hands out those factories and raises connection events. FakeLinkwellFactory and
 * FakeFirmware supply the statics that CLinkwellLinkMaker touches. The counters gLiveLeases and
 * gLiveFactories track how many fakes are alive, so tests can see when the binding lets them go,
 * and init resets all shared state because statics outlive each test function.
 */
#include "linkwell_binding.h"

#include "thread_safe_event_generator.h"
#include "usb_message.h"

#include <logging/log_per_component.h>

#include <QtTest>

#include <sstream>

using namespace Veskar::USB;

namespace
{

// Stand-ins shaped like the link library's CMessageFactory, CLinkwell, CLinkwell_Factory and
// CFirmware: the calls, statics and results that the binding uses, recording what reaches them.

QStringList gCalls;
// Number of FakeMessageFactory objects alive; a test reads it to see that a lease owns its factory
// and frees it when dropped.
int gLiveLeases = 0;
// Number of FakeLinkwellFactory objects alive; a zero after CLinkwellLinkMaker::create shows that
// the maker keeps no factory.
int gLiveFactories = 0;

// This non-template overload wins over the template below for a factory-test pointer, so the
// record shows the spec's kind rather than an address; for example, mKind 4 gives "kind 4".
void put(std::ostream &aOut, SRequest_FactoryTestSpec *const &aFactoryTest)
{
    aOut << "kind " << aFactoryTest->mKind;
}

// Streams every other argument as it is; floats use the stream's default format, so 4.5f prints as
// 4.5 and an enum prints as its integer.
template <class T> void put(std::ostream &aOut, const T &aValue)
{
    aOut << aValue;
}

class FakeMessageFactory
{
public:
    FakeMessageFactory() { ++gLiveLeases; }
    ~FakeMessageFactory() { --gLiveLeases; }

    // Formats the call as name(arg,arg,...) and appends it to gCalls; for example, buzzer(11)
    // yields "buzzer(11)" and a call without arguments yields "dataDump()".
    template <class... TArgs> CMsgPtr record(const char *aName, const TArgs &...aArgs)
    {
        std::ostringstream lOut;
        lOut << aName << "(";
        int lIndex = 0;
        ((lOut << (lIndex++ ? "," : ""), put(lOut, aArgs)), ...);
        lOut << ")";
        gCalls << QString::fromStdString(lOut.str());
        // Every request returns the same kind of message, built from a reset request, whatever was
        // asked; tests need only a result that converts to true and read what was asked from
        // gCalls.
        return CMsg_Simple::create(buildRequest_Reset());
    }

    CMsgPtr set_illumination(EIllumination aBehaviour, long aDurationMs)
    {
        return record("set_illumination", aBehaviour, aDurationMs);
    }
    CMsgPtr start_factoryTest(SRequest_FactoryTestSpec *aFactoryTest) { return record("start_factoryTest", aFactoryTest); }
    CMsgPtr start_frequencyTest(float aBlue, float aGreen, float aWhite, float aStartHz, float aEndHz, int aDurationMs,
                                int aHoldMs)
    {
        return record("start_frequencyTest", aBlue, aGreen, aWhite, aStartHz, aEndHz, aDurationMs, aHoldMs);
    }
    CMsgPtr resetToDefaults() { return record("resetToDefaults"); }
    CMsgPtr enterFirmwareUpdateMode() { return record("enterFirmwareUpdateMode"); }
    CMsgPtr dataDump() { return record("dataDump"); }
    CMsgPtr buzzer(long aDurationMs) { return record("buzzer", aDurationMs); }
    CMsgPtr sound(long aSound) { return record("sound", aSound); }
    CMsgPtr set_fixation(EFixation aFixation) { return record("set_fixation", aFixation); }
    CMsgPtr get_fixation() { return record("get_fixation"); }
    CMsgPtr get_LEDVoltage() { return record("get_LEDVoltage"); }
    CMsgPtr set_LEDVoltage(long aValue) { return record("set_LEDVoltage", aValue); }
    CMsgPtr get_blueLeveling() { return record("get_blueLeveling"); }
    CMsgPtr set_blueLeveling(float aValue) { return record("set_blueLeveling", aValue); }
    CMsgPtr get_greenLeveling() { return record("get_greenLeveling"); }
    CMsgPtr set_greenLeveling(float aValue) { return record("set_greenLeveling", aValue); }
    CMsgPtr get_illuminationMin() { return record("get_illuminationMin"); }
    CMsgPtr set_illuminationMin(long aValue) { return record("set_illuminationMin", aValue); }
    CMsgPtr get_illuminationMax() { return record("get_illuminationMax"); }
    CMsgPtr set_illuminationMax(long aValue) { return record("set_illuminationMax", aValue); }
    CMsgPtr set_blueIntensity(float aValue) { return record("set_blueIntensity", aValue); }
    CMsgPtr set_greenIntensity(float aValue) { return record("set_greenIntensity", aValue); }
    CMsgPtr set_whiteIntensity(float aValue) { return record("set_whiteIntensity", aValue); }
    CMsgPtr get_blueIntensityCalibration() { return record("get_blueIntensityCalibration"); }
    CMsgPtr set_blueIntensityCalibration(float aValue) { return record("set_blueIntensityCalibration", aValue); }
    CMsgPtr get_greenIntensityCalibration() { return record("get_greenIntensityCalibration"); }
    CMsgPtr set_greenIntensityCalibration(float aValue) { return record("set_greenIntensityCalibration", aValue); }
    CMsgPtr get_WhiteIntensityCalibration() { return record("get_WhiteIntensityCalibration"); }
    CMsgPtr set_whiteIntensityCalibration(float aValue) { return record("set_whiteIntensityCalibration", aValue); }
    CMsgPtr get_RedIntensityCalibration() { return record("get_RedIntensityCalibration"); }
    CMsgPtr set_redIntensityCalibration(float aValue) { return record("set_redIntensityCalibration", aValue); }
    CMsgPtr get_serialNumber() { return record("get_serialNumber"); }
    CMsgPtr set_serialNumber(const std::string &aValue) { return record("set_serialNumber", aValue); }
    CMsgPtr get_buildDate() { return record("get_buildDate"); }
    CMsgPtr set_buildDate(const std::string &aValue) { return record("set_buildDate", aValue); }
    CMsgPtr get_firmwareVersion() { return record("get_firmwareVersion"); }
    CMsgPtr get_firmwareBuildDate() { return record("get_firmwareBuildDate"); }
    CMsgPtr get_calibrationDate() { return record("get_calibrationDate"); }
    CMsgPtr set_calibrationDate(const std::string &aValue) { return record("set_calibrationDate", aValue); }
    CMsgPtr get_isResponseButtonAttached() { return record("get_isResponseButtonAttached"); }
};

// Inherits the listener registry and notifyListeners from ThreadSafeEventGenerator, so a test can
// raise connection events on demand.
class FakeLinkwell : public Veskar::ThreadSafeEventGenerator<QSharedPointer<CUSBDeviceConnectionEvent>>
{
public:
    explicit FakeLinkwell(const std::string &aPath)
        : path(aPath)
    {
    }

    // Counts calls, so a test can check that one start on the link reaches the device once.
    void start() { ++starts; }

    QSharedPointer<FakeMessageFactory> getMessageFactory(CCompletionListener &aListener)
    {
        // The listener is stored before the refuse check, so it is recorded even when no factory
        // is handed out.
        completionListener = &aListener;
        // With refuse set, a null pointer comes back, and the binding must pass that on as a null
        // lease.
        if (refuse)
            return {};
        return QSharedPointer<FakeMessageFactory>(new FakeMessageFactory);
    }

    void connect()
    {
        QSharedPointer<CUSBDeviceConnectionEvent> lEvent(
            new CUSBDeviceConnectionEvent(CUSBDeviceConnectionEvent::DEVICE_CONNECTED));
        // Delivers the event to the registered connection listeners; linkForwardsListenerAndStart
        // counts how many deliveries arrive.
        notifyListeners(lEvent);
    }

    static Veskar::LogPerComponent &getComponentLog()
    {
        // The static is local to the function, so every caller shares one log object, and the
        // level that the maker sets can be read back from it.
        static Veskar::LogPerComponent sLog;
        return sLog;
    }

    // Firmware path that the factory's create received, checked against what the maker was asked
    // to create.
    std::string path;
    int starts = 0;
    bool refuse = false;
    CCompletionListener *completionListener = nullptr;
};

class FakeLinkwellFactory
{
public:
    FakeLinkwellFactory() { ++gLiveFactories; }
    ~FakeLinkwellFactory() { --gLiveFactories; }

    static QSharedPointer<FakeLinkwellFactory> getLinkwell_Factory()
    {
        // Hands out a fresh factory on each call, counted by gLiveFactories.
        return QSharedPointer<FakeLinkwellFactory>(new FakeLinkwellFactory);
    }

    QSharedPointer<FakeLinkwell> create(std::string aFirmwarePath)
    {
        // The static copy keeps the link alive after the factory is gone and lets a test read its
        // path.
        lastCreated = QSharedPointer<FakeLinkwell>(new FakeLinkwell(aFirmwarePath));
        return lastCreated;
    }

    static QSharedPointer<FakeLinkwell> lastCreated;
};
QSharedPointer<FakeLinkwell> FakeLinkwellFactory::lastCreated;

struct FakeFirmware
{
    // The maker compares against this sentinel, writes into mRequiredFirmwareVersion, and the test
    // reads that value back.
    static const std::string NO_VERSION_CHECK;
    static std::string mRequiredFirmwareVersion;
};
const std::string FakeFirmware::NO_VERSION_CHECK = "NOCHECK";
// Starts at the sentinel, the same value that init restores before each test.
std::string FakeFirmware::mRequiredFirmwareVersion = "NOCHECK";

// One object serves as both connection listener and completion listener; only connection events
// are counted, and completion events are ignored.
class RecordingListener : public CConnectionListener, public CCompletionListener
{
public:
    void changeEventHandler(QSharedPointer<CUSBDeviceConnectionEvent> &) override { ++connections; }
    void changeEventHandler(QSharedPointer<CMsgCompletionEvent> &) override {}
    int connections = 0;
};

using Maker = CLinkwellLinkMaker<FakeLinkwellFactory, FakeLinkwell, FakeFirmware>;

} // namespace

class TestLinkwellBinding : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everyRequestReachesTheSameCall();
    void leaseIsGivenBackWhenDropped();
    void refusedLeaseIsNull();
    void linkForwardsListenerAndStart();
    void makerSetsVersionUnlessNoCheck_data();
    void makerSetsVersionUnlessNoCheck();
    void makerLetsTheFactoryGoAndSetsTheLibraryLog();
};

// Qt Test runs init before every test function; clearing the shared records here keeps each test
// independent of what ran before it.
void TestLinkwellBinding::init()
{
    gCalls.clear();
    // Dropping the previous link lets its FakeLinkwell be destroyed before the next test.
    FakeLinkwellFactory::lastCreated.reset();
    FakeFirmware::mRequiredFirmwareVersion = FakeFirmware::NO_VERSION_CHECK;
}

void TestLinkwellBinding::everyRequestReachesTheSameCall()
{
    // Value-initialised, so every field other than mKind is zero.
    SRequest_FactoryTestSpec lFactoryTest{};
    lFactoryTest.mKind = 4;
    // Wraps a fake factory directly, so each request can be checked to reach the factory call of
    // the same name with its arguments unchanged.
    CMessageFactoryRequests<FakeMessageFactory> lRequests(QSharedPointer<FakeMessageFactory>(new FakeMessageFactory));
    lRequests.set_illumination(RAMP_DOWN, 2);
    lRequests.start_factoryTest(&lFactoryTest);
    lRequests.start_frequencyTest(4.5f, 5.5f, 6.5f, 7.5f, 8.5f, 9, 10);
    lRequests.resetToDefaults();
    lRequests.enterFirmwareUpdateMode();
    lRequests.dataDump();
    lRequests.buzzer(11);
    lRequests.sound(12);
    lRequests.set_fixation(FIXATION_LEFT);
    lRequests.get_fixation();
    lRequests.get_LEDVoltage();
    lRequests.set_LEDVoltage(14);
    lRequests.get_blueLeveling();
    lRequests.set_blueLeveling(15.5f);
    lRequests.get_greenLeveling();
    lRequests.set_greenLeveling(16.5f);
    lRequests.get_illuminationMin();
    lRequests.set_illuminationMin(17);
    lRequests.get_illuminationMax();
    lRequests.set_illuminationMax(18);
    lRequests.set_blueIntensity(19.5f);
    lRequests.set_greenIntensity(20.5f);
    lRequests.set_whiteIntensity(21.5f);
    lRequests.get_blueIntensityCalibration();
    lRequests.set_blueIntensityCalibration(22.5f);
    lRequests.get_greenIntensityCalibration();
    lRequests.set_greenIntensityCalibration(23.5f);
    lRequests.get_WhiteIntensityCalibration();
    lRequests.set_whiteIntensityCalibration(24.5f);
    lRequests.get_RedIntensityCalibration();
    lRequests.set_redIntensityCalibration(25.5f);
    lRequests.get_serialNumber();
    lRequests.set_serialNumber(std::string("s26"));
    lRequests.get_buildDate();
    lRequests.set_buildDate(std::string("s27"));
    lRequests.get_firmwareVersion();
    lRequests.get_firmwareBuildDate();
    lRequests.get_calibrationDate();
    lRequests.set_calibrationDate(std::string("s28"));
    lRequests.get_isResponseButtonAttached();
    // QCOMPARE on the whole list checks both that each call arrived exactly once and that the
    // calls arrived in the order they were made.
    const QStringList lExpected{"set_illumination(3,2)",
                                "start_factoryTest(kind 4)",
                                "start_frequencyTest(4.5,5.5,6.5,7.5,8.5,9,10)",
                                "resetToDefaults()",
                                "enterFirmwareUpdateMode()",
                                "dataDump()",
                                "buzzer(11)",
                                "sound(12)",
                                "set_fixation(2)",
                                "get_fixation()",
                                "get_LEDVoltage()",
                                "set_LEDVoltage(14)",
                                "get_blueLeveling()",
                                "set_blueLeveling(15.5)",
                                "get_greenLeveling()",
                                "set_greenLeveling(16.5)",
                                "get_illuminationMin()",
                                "set_illuminationMin(17)",
                                "get_illuminationMax()",
                                "set_illuminationMax(18)",
                                "set_blueIntensity(19.5)",
                                "set_greenIntensity(20.5)",
                                "set_whiteIntensity(21.5)",
                                "get_blueIntensityCalibration()",
                                "set_blueIntensityCalibration(22.5)",
                                "get_greenIntensityCalibration()",
                                "set_greenIntensityCalibration(23.5)",
                                "get_WhiteIntensityCalibration()",
                                "set_whiteIntensityCalibration(24.5)",
                                "get_RedIntensityCalibration()",
                                "set_redIntensityCalibration(25.5)",
                                "get_serialNumber()",
                                "set_serialNumber(s26)",
                                "get_buildDate()",
                                "set_buildDate(s27)",
                                "get_firmwareVersion()",
                                "get_firmwareBuildDate()",
                                "get_calibrationDate()",
                                "set_calibrationDate(s28)",
                                "get_isResponseButtonAttached()"};
    QCOMPARE(gCalls, lExpected);
}

void TestLinkwellBinding::leaseIsGivenBackWhenDropped()
{
    const QSharedPointer<FakeLinkwell> lLinkwell(new FakeLinkwell("x"));
    // The test keeps its own reference to the FakeLinkwell so it can read what the link passed on.
    CLinkwellLink<FakeLinkwell> lLink(lLinkwell);
    RecordingListener lListener;
    QSharedPointer<CConsoleRequests> lLease = lLink.getMessageFactory(lListener);
    QVERIFY(lLease);
    // The listener handed to the link must reach the device as the same object.
    QCOMPARE(lLinkwell->completionListener, static_cast<CCompletionListener *>(&lListener));
    // The lease is holding the newly made factory alive.
    QCOMPARE(gLiveLeases, 1);
    // A request through the lease reaches the fake and returns a message that converts to true.
    QVERIFY(lLease->get_serialNumber());
    QCOMPARE(gCalls, QStringList{"get_serialNumber()"});
    // Releasing the only reference must destroy the factory and bring the count back to zero.
    lLease.reset();
    QCOMPARE(gLiveLeases, 0);
}

void TestLinkwellBinding::refusedLeaseIsNull()
{
    const QSharedPointer<FakeLinkwell> lLinkwell(new FakeLinkwell("x"));
    lLinkwell->refuse = true;
    CLinkwellLink<FakeLinkwell> lLink(lLinkwell);
    RecordingListener lListener;
    // A null factory from the device must come back as a null lease.
    QVERIFY(lLink.getMessageFactory(lListener).isNull());
}

void TestLinkwellBinding::linkForwardsListenerAndStart()
{
    const QSharedPointer<FakeLinkwell> lLinkwell(new FakeLinkwell("x"));
    CLinkwellLink<FakeLinkwell> lLink(lLinkwell);
    RecordingListener lListener;
    lLink.addConnectionListener(&lListener);
    // The same listener is added twice, yet the test expects a single delivery for one event.
    lLink.addConnectionListener(&lListener);
    lLink.start();
    QCOMPARE(lLinkwell->starts, 1);
    lLinkwell->connect();
    QCOMPARE(lListener.connections, 1);
}

void TestLinkwellBinding::makerSetsVersionUnlessNoCheck_data()
{
    // version is passed to the maker; required is the value FakeFirmware must hold afterwards.
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("required");
    QTest::newRow("no check leaves the library's value") << "NOCHECK"
                                                         << "NOCHECK";
    // The sentinel match is case-sensitive, so lower case counts as a real version.
    QTest::newRow("lower case is a version") << "nocheck"
                                             << "nocheck";
    QTest::newRow("version") << "1.0.0"
                             << "1.0.0";
}

void TestLinkwellBinding::makerSetsVersionUnlessNoCheck()
{
    QFETCH(QString, version);
    QFETCH(QString, required);
    // Reset here so that each row starts from the sentinel, whatever earlier rows left behind.
    FakeFirmware::mRequiredFirmwareVersion = "NOCHECK";
    Maker lMaker;
    lMaker.setRequiredFirmwareVersion(version.toStdString());
    QCOMPARE(QString::fromStdString(FakeFirmware::mRequiredFirmwareVersion), required);
}

void TestLinkwellBinding::makerLetsTheFactoryGoAndSetsTheLibraryLog()
{
    Maker lMaker;
    // The level set on the maker must arrive at the component log returned by
    // FakeLinkwell::getComponentLog.
    lMaker.enableLibraryLogging(5);
    QCOMPARE(FakeLinkwell::getComponentLog().loggingLevel(), 5);
    const QSharedPointer<CConsoleLink> lLink = lMaker.create("fw/image.bin");
    QVERIFY(lLink);
    // No factory is alive after create, so the one from getLinkwell_Factory is not kept by the
    // maker or by the link.
    QCOMPARE(gLiveFactories, 0);
    QVERIFY(FakeLinkwellFactory::lastCreated);
    // The path given to create must reach the factory's create unchanged.
    QCOMPARE(FakeLinkwellFactory::lastCreated->path, std::string("fw/image.bin"));
}

QTEST_GUILESS_MAIN(TestLinkwellBinding)
#include "tst_linkwell_binding.moc"
