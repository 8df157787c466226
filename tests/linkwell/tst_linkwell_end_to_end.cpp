// End to end through the library's own factories: the Windows detector, HID device and DFU
// download against the simulated instrument on a temporary USB bus.
#include "link_listeners.h"

#include "firmware.h"
#include "linkwell.h"
#include "linkwell_factory.h"
#include "usb_message_factory.h"

#include <lmdfu_image.h>
#include <logging/log_capture.h>
#include <logging/log_per_component.h>
#include <tovrek7sim/simulator.h>

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

using namespace Veskar::USB;
using namespace FvTest;

namespace {

// True when any recorded request starts with aRequestName; rfind at position 0 is a prefix test,
// so a record that carries arguments after the name still matches.
bool received(const Tovrek7Sim::Simulator &aSimulator, const std::string &aRequestName)
{
    const auto lRequests = aSimulator.requests();
    return std::any_of(lRequests.begin(), lRequests.end(),
                       [&](const std::string &aText) { return aText.rfind(aRequestName, 0) == 0; });
}

// Counts collected events in one state. The collector keeps every event of the test, so after a
// reconnect DEVICE_CONNECTED counts 2.
int countOf(const std::vector<QSharedPointer<CUSBDeviceConnectionEvent>> &aEvents, CUSBDeviceConnectionEvent::EState aState)
{
    return int(std::count_if(aEvents.begin(), aEvents.end(),
                             [&](const auto &aEvent) { return aEvent->mState == aState; }));
}

// Sends a version request and blocks until aCompletions reports a completion. The sentinel texts
// let a QCOMPARE show which step went wrong. The version is returned only from a RESPONDED message
// with a non-null RN_G_VERSION response.
std::string versionFrom(CMessageFactory &aMessages, CompletionCollector &aCompletions)
{
    QSharedPointer<CMsg> lMsg = aMessages.get_firmwareVersion();
    if (!aCompletions.waitFor())
        return "<no completion>";
    // State and response are read under the message's own mutex, so both come from one moment.
    std::lock_guard<std::recursive_mutex> lLock(lMsg->mMutex);
    if (lMsg->mState != CMsg::RESPONDED || !lMsg->mResponseMsgPtr || lMsg->mResponseMsgPtr->mResponse.mType != RN_G_VERSION)
        return "<failed>";
    return lMsg->mResponseMsgPtr->mResponse.mLongString;
}

// Poll limit, in milliseconds, for the QTRY waits while a firmware check runs.
constexpr int kCheckWaitMs = 30000;

// The library's log, shown when a step fails.
QByteArray logText(const Veskar::LogCapture &aLog)
{
    QByteArray lText;
    for (const auto &lEntry : aLog.entries())
        lText += QByteArray::fromStdString(lEntry.text) + '\n';
    return lText;
}

} // namespace

// Each test makes its own simulator and link on one bus folder. Cleanup drops the link and puts
// CFirmware::mRequiredFirmwareVersion, a static shared by all tests, back to NO_VERSION_CHECK.
class TestLinkwellEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void updateBringsRequiredFirmware_data();
    void updateBringsRequiredFirmware();
    void requiredVersionNeedsNoUpdate();
    void wrongVersionAfterUpdateHoldsUntilUnplugged();
    void badImageIsNeverSentToBootLoader_data();
    void badImageIsNeverSentToBootLoader();
    void imageIsNotJudgedByItsContent();
    void noCheckLeaseOneHolderAndReconnect();
    void createSetsRequiredVersionOnlyWithoutPath();

private:
    void startLink(const std::string &aFirmwarePath);
    void startSimulator(const std::string &aVersion, uint16_t aVendor = 0x007B);
    std::string writeImage(const std::string &aName, const std::vector<uint8_t> &aBytes);

    // Bus folder shared by the simulator, through Options::busFolder, and by the process, through
    // TOVREK7_USB_BUS.
    QTemporaryDir mBus;
    QTemporaryDir mFiles;
    std::unique_ptr<Tovrek7Sim::Simulator> mSimulator;
    std::unique_ptr<ConnectionCollector> mConnectionsPtr;
    std::unique_ptr<CompletionCollector> mCompletionsPtr;
    // Set only by startLink. createSetsRequiredVersionOnlyWithoutPath leaves it null, so cleanup
    // skips the listener removal.
    QSharedPointer<CLinkwell> mLinkwell;
};

void TestLinkwellEndToEnd::initTestCase()
{
    QVERIFY(mBus.isValid());
    QVERIFY(mFiles.isValid());
    qputenv("TOVREK7_USB_BUS", mBus.path().toUtf8());
    CLinkwell::getComponentLog().enableLogging(Veskar::LogPerComponent::VerboseLevel);
}

void TestLinkwellEndToEnd::init()
{
    mConnectionsPtr = std::make_unique<ConnectionCollector>();
    mCompletionsPtr = std::make_unique<CompletionCollector>();
}

void TestLinkwellEndToEnd::cleanup()
{
    // Detached before the link is dropped, so nothing reports into a collector that the next init
    // replaces.
    if (mLinkwell)
        mLinkwell->removeListener(mConnectionsPtr.get());
    mLinkwell.clear();
    mSimulator.reset();
    // Tests assign the required version before startLink; a leftover value would turn the check on
    // for the next test.
    CFirmware::mRequiredFirmwareVersion = CFirmware::NO_VERSION_CHECK;
}

// On failure QVERIFY2 records the simulator's error text and returns from this helper.
void TestLinkwellEndToEnd::startSimulator(const std::string &aVersion, uint16_t aVendor)
{
    Tovrek7Sim::Options lOptions;
    lOptions.busFolder = mBus.path().toStdString();
    lOptions.firmwareVersion = aVersion;
    lOptions.vendor = aVendor;
    mSimulator = std::make_unique<Tovrek7Sim::Simulator>(lOptions);
    std::string lError;
    QVERIFY2(mSimulator->start(&lError), lError.c_str());
}

// The listener is added before start so the first connection event reaches the collector.
void TestLinkwellEndToEnd::startLink(const std::string &aFirmwarePath)
{
    mLinkwell = CLinkwell_Factory::getLinkwell_Factory()->create(aFirmwarePath);
    QVERIFY(mLinkwell);
    mLinkwell->addListener(mConnectionsPtr.get());
    mLinkwell->start();
}

// Replaces any earlier file of that name and returns its full path; an empty vector leaves a
// zero-length file.
std::string TestLinkwellEndToEnd::writeImage(const std::string &aName, const std::vector<uint8_t> &aBytes)
{
    const std::string lPath = mFiles.filePath(QString::fromStdString(aName)).toStdString();
    std::ofstream lFile(lPath, std::ios::binary);
    lFile.write(reinterpret_cast<const char *>(aBytes.data()), std::streamsize(aBytes.size()));
    return lPath;
}

void TestLinkwellEndToEnd::updateBringsRequiredFirmware_data()
{
    QTest::addColumn<int>("vendor");
    QTest::newRow("vendor 0x007B") << 0x007B;
    QTest::newRow("vendor 0x2981") << 0x2981;
}

// The simulator starts at 0.9.0 and 1.0.0 is required, so the link must send the 1.0.0 image.
// Success is the simulator holding 1.0.0 and the same version read back over a message factory.
void TestLinkwellEndToEnd::updateBringsRequiredFirmware()
{
    QFETCH(int, vendor);
    Veskar::LogCapture lLog;
    const std::string lImage = writeImage("tovrek7.bin", LmdfuImage::makeImage("1.0.0", std::vector<uint8_t>(3000, 0x5A)));
    startSimulator("0.9.0", uint16_t(vendor));
    // Set before startLink. createSetsRequiredVersionOnlyWithoutPath shows that create with a path
    // leaves this value as it is.
    CFirmware::mRequiredFirmwareVersion = "1.0.0";
    startLink(lImage);

    // On a timeout the captured log goes to stderr before QFAIL, showing how far the check got.
    if (!mConnectionsPtr->waitFor()) {
        std::fputs(logText(lLog).constData(), stderr);
        QFAIL("the instrument was never reported connected");
    }
    // One connect event, once the update is over; the failed-check tests expect none while a check
    // is open.
    QCOMPARE(countOf(mConnectionsPtr->events(), CUSBDeviceConnectionEvent::DEVICE_CONNECTED), 1);
    QVERIFY(received(*mSimulator, "REQUEST_FIRMWARE_UPDATE_ENTER"));
    QCOMPARE(mSimulator->firmwareVersion(), std::string("1.0.0"));
    QVERIFY(lLog.contains("CFirmwareCheckHandler: firmware check success"));

    QSharedPointer<CMessageFactory> lMessages = mLinkwell->getMessageFactory(*mCompletionsPtr);
    QVERIFY(lMessages);
    QCOMPARE(versionFrom(*lMessages, *mCompletionsPtr), std::string("1.0.0"));
}

// The image is a zero-length file, which the empty image row shows is refused. Connecting anyway
// proves that a simulator already at the required version needs no image.
void TestLinkwellEndToEnd::requiredVersionNeedsNoUpdate()
{
    startSimulator("1.0.0");
    CFirmware::mRequiredFirmwareVersion = "1.0.0";
    startLink(writeImage("absent.bin", {}));

    QVERIFY(mConnectionsPtr->waitFor());
    QVERIFY(!received(*mSimulator, "REQUEST_FIRMWARE_UPDATE_ENTER"));
    QSharedPointer<CMessageFactory> lMessages = mLinkwell->getMessageFactory(*mCompletionsPtr);
    QVERIFY(lMessages);
}

// The image updates fine but to 1.1.0, not 1.0.0. The check then stops without retrying, grants no
// message factory and reports no connection.
void TestLinkwellEndToEnd::wrongVersionAfterUpdateHoldsUntilUnplugged()
{
    Veskar::LogCapture lLog;
    // A valid image that holds another version than the one required.
    const std::string lImage = writeImage("other.bin", LmdfuImage::makeImage("1.1.0", std::vector<uint8_t>(1000, 1)));
    startSimulator("0.9.0");
    CFirmware::mRequiredFirmwareVersion = "1.0.0";
    startLink(lImage);

    QTRY_VERIFY_WITH_TIMEOUT(lLog.contains("firmware check failed due to wrong version so NOT retrying"), kCheckWaitMs);
    QVERIFY(lLog.contains("CFirmwareCheck: The provided firmware has version: 1.1.0 but the specified version was: 1.0.0"));
    QCOMPARE(mSimulator->firmwareVersion(), std::string("1.1.0"));
    QVERIFY(!mLinkwell->getMessageFactory(*mCompletionsPtr));
    QVERIFY(mConnectionsPtr->events().empty());

    // Only unplugging ends it: plugged in again, the instrument is checked (and updated) anew.
    lLog.clear();
    // The log was cleared first, so the line awaited below can only come from the new plug-in.
    mSimulator->unplug();
    QVERIFY(mSimulator->plug());
    QTRY_VERIFY_WITH_TIMEOUT(lLog.contains("CFirmwareCheckHandler: starting firmware check"), kCheckWaitMs);
}

// Four bad images: a path that does not exist, a zero-length file, a folder, and a file one byte
// over 256 KiB.
void TestLinkwellEndToEnd::badImageIsNeverSentToBootLoader_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing image") << "missing";
    QTest::newRow("empty image") << "empty";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("larger than the flash") << "over";
}

void TestLinkwellEndToEnd::badImageIsNeverSentToBootLoader()
{
    QFETCH(QString, file);
    Veskar::LogCapture lLog;
    // Never written, so this path serves the missing image row.
    std::string lPath = mFiles.filePath("nothing-here.bin").toStdString();
    if (file == "empty")
        lPath = writeImage("empty.bin", {});
    else if (file == "over")
        lPath = writeImage("over.bin", std::vector<uint8_t>(256 * 1024 + 1, 0xAB));
    else if (file == "folder")
        lPath = mFiles.path().toStdString();
    startSimulator("0.9.0");
    CFirmware::mRequiredFirmwareVersion = "1.0.0";
    startLink(lPath);

    QTRY_VERIFY_WITH_TIMEOUT(lLog.contains("firmware check failed due to missing or invalid firmware image so NOT retrying"),
                             kCheckWaitMs);
    QVERIFY(lLog.contains("CFirmareUpgradeDevice: Exception accessing firmware file < file may be missing or corrupt >: " + lPath));
    // The simulator was asked its version but never told to enter the update, and it stays
    // Running: the image is judged before the boot loader is involved.
    QVERIFY(received(*mSimulator, "REQUEST_GET_VERSION"));
    QVERIFY(!received(*mSimulator, "REQUEST_FIRMWARE_UPDATE_ENTER"));
    QCOMPARE(mSimulator->state(), Tovrek7Sim::State::Running);
    QVERIFY(!mLinkwell->getMessageFactory(*mCompletionsPtr));
    QVERIFY(lLog.contains("CLinkwellPimpl: refusing access to message factory due to device not ready"));
    QVERIFY(mConnectionsPtr->events().empty());
}

void TestLinkwellEndToEnd::imageIsNotJudgedByItsContent()
{
    // The image is written to the flash as it is; the DFU library's own idea of an image
    // file (a wrapped one) is no measure of it.
    Veskar::LogCapture lLog;
    // Made without LmdfuImage::makeImage, so the bytes carry no version from it.
    const std::string lPath = writeImage("raw.bin", std::vector<uint8_t>(2000, 0xAB));
    startSimulator("0.9.0");
    CFirmware::mRequiredFirmwareVersion = "1.0.0";
    startLink(lPath);

    QTRY_VERIFY_WITH_TIMEOUT(lLog.contains("Firmware download was successful"), kCheckWaitMs);
    QVERIFY(received(*mSimulator, "REQUEST_FIRMWARE_UPDATE_ENTER"));
    QVERIFY(!lLog.contains("missing or invalid firmware image"));
    // The instrument cannot start those bytes: after the reset its boot loader comes back
    // (its third arrival), and the check goes on waiting for the instrument.
    QVERIFY(mSimulator->waitForArrivals(3, kCheckWaitMs));
    // A successful download does not end the check: no message factory and no connect event follow
    // while the boot loader is back.
    QCOMPARE(mSimulator->state(), Tovrek7Sim::State::BootLoader);
    QVERIFY(!mLinkwell->getMessageFactory(*mCompletionsPtr));
    QVERIFY(mConnectionsPtr->events().empty());
}

// The version check is off, so the 0.9.0 simulator connects without an update. The link grants one
// message factory at a time, frees it when its last reference goes, and refuses one while the
// instrument is unplugged.
void TestLinkwellEndToEnd::noCheckLeaseOneHolderAndReconnect()
{
    Veskar::LogCapture lLog;
    startSimulator("0.9.0");
    startLink("tovrek7.bin");
    QVERIFY(mConnectionsPtr->waitFor());
    QCOMPARE(countOf(mConnectionsPtr->events(), CUSBDeviceConnectionEvent::DEVICE_CONNECTED), 1);

    QSharedPointer<CMessageFactory> lFirst = mLinkwell->getMessageFactory(*mCompletionsPtr);
    QVERIFY(lFirst);
    QCOMPARE(versionFrom(*lFirst, *mCompletionsPtr), std::string("0.9.0"));

    // Cleared so the refusal line below can only come from the next call.
    lLog.clear();
    QVERIFY(!mLinkwell->getMessageFactory(*mCompletionsPtr));
    QVERIFY(lLog.contains("CLinkwellPimpl: refusing access to message factory due to existing one"));
    // Dropping the only reference releases the lease at once: the release line is in the log with
    // no wait in between.
    lFirst.clear();
    QVERIFY(lLog.contains("CLinkwellPimpl: releasing message factory"));
    QSharedPointer<CMessageFactory> lSecond = mLinkwell->getMessageFactory(*mCompletionsPtr);
    QVERIFY(lSecond);
    // Released before the unplug, so the later refusal can only be for the device, not for a held
    // lease.
    lSecond.clear();

    mSimulator->unplug();
    QVERIFY(mConnectionsPtr->waitFor());
    QCOMPARE(countOf(mConnectionsPtr->events(), CUSBDeviceConnectionEvent::DEVICE_DISCONNECTED), 1);
    lLog.clear();
    QVERIFY(!mLinkwell->getMessageFactory(*mCompletionsPtr));
    QVERIFY(lLog.contains("CLinkwellPimpl: refusing access to message factory due to device not ready"));

    QVERIFY(mSimulator->plug());
    QVERIFY(mConnectionsPtr->waitFor());
    QCOMPARE(countOf(mConnectionsPtr->events(), CUSBDeviceConnectionEvent::DEVICE_CONNECTED), 2);
    QVERIFY(mLinkwell->getMessageFactory(*mCompletionsPtr));
}

// Relies on the value cleanup leaves: create with a path keeps it, "NOCHECK", and create with no
// path sets "1.0.0". The links made here are never started.
void TestLinkwellEndToEnd::createSetsRequiredVersionOnlyWithoutPath()
{
    QSharedPointer<CLinkwell_Factory> lFactory = CLinkwell_Factory::getLinkwell_Factory();
    QVERIFY(lFactory);
    QVERIFY(lFactory->create("elsewhere.bin"));
    QCOMPARE(CFirmware::mRequiredFirmwareVersion, std::string("NOCHECK"));
    QVERIFY(lFactory->create());
    QCOMPARE(CFirmware::mRequiredFirmwareVersion, std::string("1.0.0"));
}

QTEST_GUILESS_MAIN(TestLinkwellEndToEnd)
#include "tst_linkwell_end_to_end.moc"
