// The Windows device detector over the simulated USB bus, with the simulated instrument.
#include "usb_detection_event.h"
#include "win32/hid_device_impl.h"
#include "win32/usb_detection.h"

#include "counting_semaphore.h"
#include <logging/log_capture.h>
#include <logging/log_per_component.h>
#include <tovrek7sim/simulator.h>

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Veskar::USB;
using Detection = std::pair<CUSBDetectionEvent::EDetectionDeviceType, CUSBDetectionEvent::EDetectionChange>;

namespace {

// Short names for the event's device types and changes, used to build the expected sequences
// compared below.
constexpr auto HID = CUSBDetectionEvent::DETECTION_TOVREK7_HID;
constexpr auto DFU = CUSBDetectionEvent::DETECTION_TIVAWARE_DFU;
constexpr auto CONNECTED = CUSBDetectionEvent::DETECTION_CONNECTED;
constexpr auto DISCONNECTED = CUSBDetectionEvent::DETECTION_DISCONNECTED;

// Records every detection event the detector delivers, from whichever thread delivers it, and lets
// the test block until a given number have come. For each HID connection it also checks, inside
// the handler, whether a HID device path exists for product 0x0141 under either vendor. This tells
// the test whether the HID interface was already present when the connection was announced.
class DetectionCollector : public Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>>
{
public:
    void changeEventHandler(QSharedPointer<CUSBDetectionEvent> &aEvent) override
    {
        {
            std::lock_guard<std::mutex> lLock(mMutex);
            mEvents.emplace_back(aEvent->getDeviceType(), aEvent->getChange());
            if (aEvent->getDeviceType() == HID && aEvent->getChange() == CONNECTED)
                mHIDPathAtConnection.push_back(!Win32::CHIDDeviceImpl::findDevicePath(0x007B, 0x0141).empty() ||
                                               !Win32::CHIDDeviceImpl::findDevicePath(0x2981, 0x0141).empty());
        }
        // Released after the event is stored and the lock dropped, so a test woken by waitFor
        // always finds the event in events().
        mArrived.release();
    }
    // Each call consumes aCount releases, so successive calls wait for successive events. It gives
    // up after 30000 ms and returns false, which the tests turn into a failure.
    bool waitFor(int aCount = 1) { return mArrived.tryAcquire(aCount, 30000); }
    std::vector<Detection> events() const
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        return mEvents;
    }

    // For each instrument connection: whether its HID interface could be found at that moment.
    std::vector<bool> hidPathAtConnection() const
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        return mHIDPathAtConnection;
    }

private:
    // Mutable so the const getters can lock it.
    mutable std::mutex mMutex;
    std::vector<Detection> mEvents;
    std::vector<bool> mHIDPathAtConnection;
    Veskar::CountingSemaphore mArrived;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Detection>)

class TestWin32USBDetector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void startUpReportsPresenceBeforeReturning_data();
    void startUpReportsPresenceBeforeReturning();
    void unplugAndPlugGiveOneEventEach_data();
    void unplugAndPlugGiveOneEventEach();
    void firstBootLoaderRemovalIsReported();
    void secondDetectorIsRefusedUntilFirstIsGone();

private:
    // A simulator that fails to start is still returned, with only a warning; the test then fails
    // on the events it never sees.
    std::unique_ptr<Tovrek7Sim::Simulator> makeSimulator(uint16_t aVendor, bool aBootLoader = false);

    // Simulated bus folder, shared by all test functions and kept for the whole run.
    QTemporaryDir mBus;
    // Bound to one function-local static, so every detector and every LogCapture check in the
    // program refers to the same component logger.
    Veskar::LogPerComponent &mLog = logComponent();
    static Veskar::LogPerComponent &logComponent()
    {
        static Veskar::LogPerComponent sLog;
        return sLog;
    }
};

void TestWin32USBDetector::initTestCase()
{
    QVERIFY(mBus.isValid());
    // Set once before any detector or simulator exists. makeSimulator passes the same path in its
    // options, so both sides share one folder.
    qputenv("TOVREK7_USB_BUS", mBus.path().toUtf8());
    // Verbose, so the info-level lines the start-up test looks for are written.
    mLog.enableLogging(Veskar::LogPerComponent::VerboseLevel);
}

void TestWin32USBDetector::cleanup()
{
}

std::unique_ptr<Tovrek7Sim::Simulator> TestWin32USBDetector::makeSimulator(uint16_t aVendor, bool aBootLoader)
{
    Tovrek7Sim::Options lOptions;
    lOptions.busFolder = mBus.path().toStdString();
    lOptions.vendor = aVendor;
    lOptions.startInBootLoader = aBootLoader;
    auto lSimulator = std::make_unique<Tovrek7Sim::Simulator>(lOptions);
    std::string lError;
    if (!lSimulator->start(&lError))
        qWarning("%s", lError.c_str());
    return lSimulator;
}

void TestWin32USBDetector::startUpReportsPresenceBeforeReturning_data()
{
    QTest::addColumn<int>("vendor"); // 0: nothing plugged in
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("logLine");
    // The log shows the IDs in decimal: vendor 0x007B as 123, 0x2981 as 10625, and product 0x0141
    // as 321. An absent device still yields one DISCONNECTED event rather than none.
    QTest::newRow("absent") << 0 << int(DISCONNECTED) << "testForDevice: Did not locate VendorID:123 ProductID:321";
    QTest::newRow("vendor 0x007B") << 0x007B << int(CONNECTED) << "testForDevice: Located VendorID:123 ProductID:321 having path: ";
    QTest::newRow("vendor 0x2981") << 0x2981 << int(CONNECTED) << "testForDevice: Located VendorID:10625 ProductID:321 having path: ";
}

// Events are compared right after construction, with no waitFor, so the presence report must be
// delivered before the constructor returns.
void TestWin32USBDetector::startUpReportsPresenceBeforeReturning()
{
    QFETCH(int, vendor);
    QFETCH(int, change);
    QFETCH(QString, logLine);
    Veskar::LogCapture lCapture;
    std::unique_ptr<Tovrek7Sim::Simulator> lSimulator;
    if (vendor)
        lSimulator = makeSimulator(uint16_t(vendor));
    DetectionCollector lListener;
    {
        Win32::CWin32USBDetectorImpl lDetector(mLog, lListener);
        const std::vector<Detection> lExpected{{HID, CUSBDetectionEvent::EDetectionChange(change)}};
        QCOMPARE(lListener.events(), lExpected);
    }
    QVERIFY(lCapture.contains(logLine.toStdString(), mLog.info));
    QVERIFY(lCapture.contains("USB Detector: shutdown complete"));
}

void TestWin32USBDetector::unplugAndPlugGiveOneEventEach_data()
{
    QTest::addColumn<int>("vendor");
    QTest::newRow("vendor 0x007B") << 0x007B;
    QTest::newRow("vendor 0x2981") << 0x2981;
}

void TestWin32USBDetector::unplugAndPlugGiveOneEventEach()
{
    QFETCH(int, vendor);
    auto lSimulator = makeSimulator(uint16_t(vendor));
    DetectionCollector lListener;
    Win32::CWin32USBDetectorImpl lDetector(mLog, lListener);
    // Consumes the presence report made at construction.
    QVERIFY(lListener.waitFor());

    lSimulator->unplug();
    // Each waitFor expects exactly one more event; a doubled event would show up in the comparison
    // below.
    QVERIFY(lListener.waitFor());
    QVERIFY(lSimulator->plug());
    QVERIFY(lListener.waitFor());
    lSimulator->unplug();
    QVERIFY(lListener.waitFor());
    // Each step is announced for the HID and the USB interface class alike: one event each.
    const std::vector<Detection> lExpected{{HID, CONNECTED}, {HID, DISCONNECTED}, {HID, CONNECTED}, {HID, DISCONNECTED}};
    QCOMPARE(lListener.events(), lExpected);
    // The USB device interface arrives first; the instrument counts as there only once its HID
    // interface, the one requests go through, is.
    QCOMPARE(lListener.hidPathAtConnection(), std::vector<bool>({true, true}));
}

// Started in the boot loader, the instrument's HID interface is reported absent at start. Its
// removal from the bus is still reported as a DFU disconnection, although no DFU connection was
// seen first.
void TestWin32USBDetector::firstBootLoaderRemovalIsReported()
{
    auto lSimulator = makeSimulator(0x007B, true);
    DetectionCollector lListener;
    Win32::CWin32USBDetectorImpl lDetector(mLog, lListener);
    QVERIFY(lListener.waitFor());
    lSimulator->unplug();
    QVERIFY(lListener.waitFor());
    const std::vector<Detection> lExpected{{HID, DISCONNECTED}, {DFU, DISCONNECTED}};
    QCOMPARE(lListener.events(), lExpected);
}

// Only one detector may exist at a time. A second one throws, logs an error and reports nothing;
// once the first is destroyed, a new one constructs and makes its start-up report.
void TestWin32USBDetector::secondDetectorIsRefusedUntilFirstIsGone()
{
    Veskar::LogCapture lCapture;
    DetectionCollector lFirstListener;
    DetectionCollector lSecondListener;
    // Held by pointer so it can be destroyed midway through the test.
    auto lFirst = std::make_unique<Win32::CWin32USBDetectorImpl>(mLog, lFirstListener);
    QString lError;
    try {
        Win32::CWin32USBDetectorImpl lSecond(mLog, lSecondListener);
    } catch (const std::runtime_error &aError) {
        lError = aError.what();
    }
    QCOMPARE(lError, QString("Duplicate USB Detector creation attempted"));
    QVERIFY(lCapture.contains("USB Detector: USBMessageWindow already exists", mLog.error));
    QVERIFY(lSecondListener.events().empty());

    lFirst.reset();
    Win32::CWin32USBDetectorImpl lThird(mLog, lSecondListener);
    // The single event is the presence report made by the constructor.
    QCOMPARE(lSecondListener.events().size(), size_t(1));
}

QTEST_GUILESS_MAIN(TestWin32USBDetector)
#include "tst_win32_usb_detector.moc"
