// Without the DFU library: this test is built into a folder of its own, where no "lmdfu.dll"
// is. A missing library is reported as such, and the firmware check never sends the
// instrument into a boot loader that nothing could then write to.
#include "link_listeners.h"

#include "dfu_device.h"
#include "firmware.h"
#include "linkwell.h"
#include "linkwell_factory.h"
#include "usb_message_factory.h"
#include "win32/firmware_upgrade.h"

#include <lmdfu_image.h>
#include <logging/log_capture.h>
#include <logging/log_per_component.h>
#include <tovrek7sim/simulator.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <fstream>
#include <memory>

using namespace Veskar::USB;
using namespace FvTest;

namespace {

// The line expected when the DFU library cannot be loaded; the error name keeps the trailing
// spaces that pad it to a fixed width, so the whole line, padding included, must match.
const char *const kNoLibraryLine =
    "CFirmwareUpdateHelper: Could not initialise the Device Firmware Upgrade Library: DFU_ERR_NOT_FOUND     ";

// True when any request the simulator received starts with aRequestName; rfind at position 0 tests
// for a prefix, so whatever follows the name in a request does not matter.
bool received(const Tovrek7Sim::Simulator &aSimulator, const std::string &aRequestName)
{
    // auto deduces a value type, so the search runs over one copy of the request list.
    const auto lRequests = aSimulator.requests();
    return std::any_of(lRequests.begin(), lRequests.end(),
                       [&](const std::string &aText) { return aText.rfind(aRequestName, 0) == 0; });
}

} // namespace

class TestDfuLibraryMissing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void upgradeFunctionsReportTheMissingLibrary();
    void firmwareCheckKeepsTheInstrumentOutOfItsBootLoader();

private:
    // The same folder is exported as TOVREK7_USB_BUS and given to the simulator as its bus folder,
    // so the code under test and the simulator meet there.
    QTemporaryDir mBus;
    QTemporaryDir mFiles;
    // Path of the image written once in initTestCase and used by both tests.
    std::string mImage;
};

void TestDfuLibraryMissing::initTestCase()
{
    // Both tests only prove something when the library cannot be found beside the executable, so
    // the test fails at once if it is there.
    QVERIFY2(!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/lmdfu.dll"),
             "this test must not find the DFU library beside it");
    QVERIFY(mBus.isValid());
    QVERIFY(mFiles.isValid());
    qputenv("TOVREK7_USB_BUS", mBus.path().toUtf8());
    CLinkwell::getComponentLog().enableLogging(Veskar::LogPerComponent::VerboseLevel);
    mImage = mFiles.filePath("tovrek7.bin").toStdString();
    // A well-formed image of version 1.0.0 with 1000 payload bytes, so the file itself is never
    // why an upgrade fails.
    const std::vector<uint8_t> lBytes = LmdfuImage::makeImage("1.0.0", std::vector<uint8_t>(1000, 9));
    std::ofstream(mImage, std::ios::binary).write(reinterpret_cast<const char *>(lBytes.data()), std::streamsize(lBytes.size()));
}

void TestDfuLibraryMissing::cleanup()
{
    // The required version is a static shared by every test, so it goes back to NO_VERSION_CHECK
    // after each one.
    CFirmware::mRequiredFirmwareVersion = CFirmware::NO_VERSION_CHECK;
}

void TestDfuLibraryMissing::upgradeFunctionsReportTheMissingLibrary()
{
    Veskar::LogPerComponent &lLog = CLinkwell::getComponentLog();
    Veskar::LogCapture lCapture;
    // The pre-check reports the missing library as UPGRADE_NO_DFU_LIBRARY, logged as an error, and
    // does not blame the file.
    QCOMPARE(Win32::checkBeforeUpgrade(lLog, mImage), int(CDFUDevice::UPGRADE_NO_DFU_LIBRARY));
    QVERIFY(lCapture.contains(kNoLibraryLine, lLog.error));
    QVERIFY(!lCapture.contains("Exception accessing firmware file"));

    lCapture.clear();
    // The upgrade itself returns 1 and logs the same line.
    QCOMPARE(Win32::performFirmwareUpgrade(lLog, mImage, true), 1);
    QVERIFY(lCapture.contains(kNoLibraryLine, lLog.error));
}

void TestDfuLibraryMissing::firmwareCheckKeepsTheInstrumentOutOfItsBootLoader()
{
    Tovrek7Sim::Options lOptions;
    lOptions.busFolder = mBus.path().toStdString();
    // The simulated instrument runs 0.9.0, below the 1.0.0 required below, so the firmware check
    // wants an upgrade.
    lOptions.firmwareVersion = "0.9.0";
    Tovrek7Sim::Simulator lSimulator(lOptions);
    std::string lError;
    QVERIFY2(lSimulator.start(&lError), lError.c_str());

    Veskar::LogCapture lLog;
    ConnectionCollector lConnections;
    CompletionCollector lCompletions;
    CFirmware::mRequiredFirmwareVersion = "1.0.0";
    QSharedPointer<CLinkwell> lLinkwell = CLinkwell_Factory::getLinkwell_Factory()->create(mImage);
    lLinkwell->addListener(&lConnections);
    lLinkwell->start();

    // Waits up to 30 s for the check to give up; without the library it blames the DFU upgrade and
    // retries.
    QTRY_VERIFY_WITH_TIMEOUT(lLog.contains("CFirmwareCheckHandler: firmware check failed due to DFU upgrade so retrying"), 30000);
    QVERIFY(lLog.contains(kNoLibraryLine));
    QVERIFY(!lLog.contains("missing or invalid firmware image"));
    // The version was asked for but the enter-update request never sent, so the instrument is
    // still running its firmware.
    QVERIFY(received(lSimulator, "REQUEST_GET_VERSION"));
    QVERIFY(!received(lSimulator, "REQUEST_FIRMWARE_UPDATE_ENTER"));
    QCOMPARE(lSimulator.state(), Tovrek7Sim::State::Running);
    // The check never succeeded, so the lease hands out no message factory and its listener got no
    // connection event.
    QVERIFY(!lLinkwell->getMessageFactory(lCompletions));
    QVERIFY(lConnections.events().empty());
    lLinkwell->removeListener(&lConnections);
}

QTEST_GUILESS_MAIN(TestDfuLibraryMissing)
#include "tst_dfu_library_missing.moc"
