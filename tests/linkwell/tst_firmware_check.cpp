// The firmware check's state machine, driven through the scripted detector, instrument and DFU
// device: which requests it sends, which result it reaches and what the lease then does.
#include "link_fixture.h"
#include "link_listeners.h"
#include "scripted_factory.h"
#include "scripted_instrument.h"

#include "firmware.h"
#include "linkwell_pimpl.h"
#include "usb_firmware_check.h"
#include "usb_firmware_check_handler.h"
#include "usb_message_factory.h"

#include <logging/log_capture.h>
#include <logging/log_per_component.h>

#include <QtTest>

#include <algorithm>

using namespace Veskar::USB;
using namespace FvTest;

namespace {

// Counts texts that start with aPrefix, such as the enter-update requests written to the
// instrument.
int countOf(const std::vector<std::string> &aTexts, const std::string &aPrefix)
{
    return int(std::count_if(aTexts.begin(), aTexts.end(),
                             [&](const std::string &aText) { return aText.rfind(aPrefix, 0) == 0; }));
}

// Counts log entries that contain aText anywhere.
int linesWith(const Veskar::LogCapture &aLog, const std::string &aText)
{
    const auto lEntries = aLog.entries();
    return int(std::count_if(lEntries.begin(), lEntries.end(),
                             [&](const Veskar::LogCapture::Entry &aEntry) { return aEntry.text.find(aText) != std::string::npos; }));
}

// Keeps a check's finish notice instead of posting it, so that the test decides what the check
// sees between its finish and the end of it.
class RecordingHandler : public CFirmwareCheckHandler
{
public:
    using CFirmwareCheckHandler::CFirmwareCheckHandler;
    void postFinish() override { ++mFinishes; }
    // Each finish is counted; a check is expected to finish exactly once.
    int mFinishes = 0;
};

// The next message that came back to the lease's listener.
QSharedPointer<CMsg> nextMessage(CompletionCollector &aCompletions)
{
    // Gives a null pointer when no completion comes, so the caller's QVERIFY fails instead of
    // reading a missing message.
    if (!aCompletions.waitFor())
        return {};
    // The most recent completion is the last one collected.
    return aCompletions.events().back()->mMsgPtr;
}

void respond(const QSharedPointer<CMsg> &aMsg, const SResponse &aResponse)
{
    // Holds the message's own mutex, so a thread reading the message sees the response and the
    // RESPONDED state together.
    std::lock_guard<std::recursive_mutex> lLock(aMsg->mMutex);
    aMsg->mResponseMsgPtr = QSharedPointer<CResponseMsg>::create(aResponse);
    aMsg->mState = CMsg::RESPONDED;
}

} // namespace

class TestFirmwareCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void checkOutcome_data();
    void checkOutcome();
    void lateCompletionOfAFinishedCheckIsIgnored_data();
    void lateCompletionOfAFinishedCheckIsIgnored();
};

void TestFirmwareCheck::initTestCase()
{
    CLinkwell::getComponentLog().enableLogging(Veskar::LogPerComponent::VerboseLevel);
}

void TestFirmwareCheck::cleanup()
{
    // The required version is a static; putting NO_VERSION_CHECK back keeps it from reaching later
    // tests.
    CFirmware::mRequiredFirmwareVersion = CFirmware::NO_VERSION_CHECK;
}

void TestFirmwareCheck::checkOutcome_data()
{
    // What the DFU device answers before the instrument is sent into its boot loader.
    QTest::addColumn<int>("preCheck");
    QTest::addColumn<int>("downloadResult");
    // Detector reports after the check has asked the instrument to enter its boot loader:
    // "HID-", "HID+", "DFU-", "DFU+"; "1.0.0" makes the instrument report the required version.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("resultLine");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<int>("enterRequests");
    QTest::addColumn<int>("downloads");

    const int lPossible = CDFUDevice::UPGRADE_POSSIBLE;
    // The instrument leaves, the boot loader arrives, the download returns 0, the instrument is
    // scripted to report 1.0.0, and then the boot loader leaves and the instrument comes back: one
    // request, one download, lease ready.
    QTest::newRow("update succeeds")
        << lPossible << 0 << QStringList{"HID-", "DFU+", "1.0.0", "DFU-", "HID+"} << "CFirmwareCheckHandler: firmware check success"
        << true << 1 << 1;
    // The boot loader leaves before any download, which counts as a disconnect.
    QTest::newRow("boot loader leaves before the download")
        << lPossible << 0 << QStringList{"HID-", "DFU-"} << "CFirmwareCheckHandler: firmware check failed due to disconnect so retrying"
        << false << 1 << 0;
    // A download result of 1 fails, and the check retries.
    QTest::newRow("download fails")
        << lPossible << 1 << QStringList{"HID-", "DFU+"} << "CFirmwareCheckHandler: firmware check failed due to DFU upgrade so retrying"
        << false << 1 << 1;
    QTest::newRow("instrument leaves after the download")
        << lPossible << 0 << QStringList{"HID-", "DFU+", "HID-"}
        << "CFirmwareCheckHandler: firmware check failed due to disconnect so retrying" << false << 1 << 1;
    // The instrument comes back without the "1.0.0" step, still reporting 0.9.0, and the check
    // does not retry.
    QTest::newRow("wrong version after the update")
        << lPossible << 0 << QStringList{"HID-", "DFU+", "HID+"}
        << "CFirmwareCheckHandler: firmware check failed due to wrong version so NOT retrying" << false << 1 << 1;
    // No final result: the instrument returning while the boot loader is awaited makes the check
    // send the enter request again, so the test waits for two requests instead.
    QTest::newRow("HID back while waiting for the boot loader resends")
        << lPossible << 0 << QStringList{"HID-", "HID+"} << "" << false << 2 << 0;
    // With a pre-check other than UPGRADE_POSSIBLE, no detector steps are needed, and nothing is
    // sent to the instrument or downloaded.
    QTest::newRow("bad image never enters the boot loader")
        << int(CDFUDevice::UPGRADE_BAD_IMAGE) << 0 << QStringList{}
        << "firmware check failed due to missing or invalid firmware image so NOT retrying" << false << 0 << 0;
    QTest::newRow("no DFU library never enters the boot loader, and is no image fault")
        << int(CDFUDevice::UPGRADE_NO_DFU_LIBRARY) << 0 << QStringList{}
        << "CFirmwareCheckHandler: firmware check failed due to DFU upgrade so retrying" << false << 0 << 0;
}

void TestFirmwareCheck::checkOutcome()
{
    QFETCH(int, preCheck);
    QFETCH(int, downloadResult);
    // Only a possible image lets the check reach the wait for the boot loader, so the other rows
    // skip that wait.
    const bool imageValid = preCheck == CDFUDevice::UPGRADE_POSSIBLE;
    QFETCH(QStringList, steps);
    QFETCH(QString, resultLine);
    QFETCH(bool, ready);
    QFETCH(int, enterRequests);
    QFETCH(int, downloads);

    Veskar::LogCapture lLog;
    ScriptedInstrument lInstrument;
    // The instrument first reports 0.9.0, below the required 1.0.0, so the check starts an
    // upgrade.
    lInstrument.script("REQUEST_GET_VERSION", {"RN_G_VERSION 0.9.0 "});
    lInstrument.script("REQUEST_FIRMWARE_UPDATE_ENTER", {"RN_SUCCESS "});
    ConnectionCollector lConnections;
    CompletionCollector lCompletions;
    CFirmware::mRequiredFirmwareVersion = "1.0.0";
    QSharedPointer<ScriptedFactory> lFactory(new ScriptedFactory(lInstrument, true));
    // What the pre-check and the download return in this row.
    lFactory->mImageResult = preCheck;
    lFactory->mDownloadResult = downloadResult;
    {
        // Created inside the block, so the lease is destroyed before the instrument, factory and
        // collectors declared above it.
        QSharedPointer<CLinkwellPimpl> lLinkwell = CLinkwellPimpl::create(lFactory, "tovrek7.bin");
        lLinkwell->addListener(&lConnections);
        lLinkwell->start();

        if (imageValid) {
            QTRY_VERIFY_WITH_TIMEOUT(lLog.contains("entering WAITING_FOR_DFU_CONNECTION state"), 20000);
            // The enter-update request has been answered: the check waits for the boot loader.
            QTRY_COMPARE_WITH_TIMEOUT(linesWith(lLog, "Tovrek7 USB Thread: releasing active message"), 2, 20000);
        }
        for (const QString &lStep : steps) {
            // Not a detector report: a version request sent from now on is answered with the
            // required version.
            if (lStep == "1.0.0") {
                lInstrument.script("REQUEST_GET_VERSION", {"RN_G_VERSION 1.0.0 "});
                continue;
            }
            // "HID" steps report the instrument, all others the boot loader; a trailing '+' is a
            // connection and '-' a disconnection.
            const auto lType = lStep.startsWith("HID") ? CUSBDetectionEvent::DETECTION_TOVREK7_HID
                                                       : CUSBDetectionEvent::DETECTION_TIVAWARE_DFU;
            const auto lChange = lStep.endsWith('+') ? CUSBDetectionEvent::DETECTION_CONNECTED
                                                     : CUSBDetectionEvent::DETECTION_DISCONNECTED;
            lFactory->detector()->report(lType, lChange);
        }
        // An empty result line means the row has no final result, so the test waits on the request
        // count instead.
        if (!resultLine.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(lLog.contains(resultLine.toStdString()), 20000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(countOf(lInstrument.writtenRequests(), "REQUEST_FIRMWARE_UPDATE_ENTER"), enterRequests, 20000);

        QCOMPARE(countOf(lInstrument.writtenRequests(), "REQUEST_FIRMWARE_UPDATE_ENTER"), enterRequests);
        QCOMPARE(lFactory->mDownloads.load(), downloads);
        // A message factory is handed out only in the row where the check ended ready.
        QCOMPARE(bool(lLinkwell->getMessageFactory(lCompletions)), ready);
        if (!imageValid)
            QCOMPARE(lLog.contains("missing or invalid firmware image"), preCheck == CDFUDevice::UPGRADE_BAD_IMAGE);
        // The listener hears one connection event, and only when the lease is ready.
        QCOMPARE(lConnections.events().size(), size_t(ready ? 1 : 0));
        lLinkwell->removeListener(&lConnections);
    }
}

void TestFirmwareCheck::lateCompletionOfAFinishedCheckIsIgnored_data()
{
    // What the check sees while its enter-update request is still outstanding.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("downloadResult");
    QTest::addColumn<int>("result");
    QTest::newRow("download fails") << QStringList{"DFU+"} << 1 << int(CFirmwareCheck::RESULT_DFU_FAILED);
    QTest::newRow("boot loader leaves") << QStringList{"DFU-"} << 0 << int(CFirmwareCheck::RESULT_DISCONNECTED);
    QTest::newRow("instrument back, then the download fails")
        << QStringList{"HID+", "DFU+"} << 1 << int(CFirmwareCheck::RESULT_DFU_FAILED);
    QTest::newRow("instrument back, then the boot loader leaves")
        << QStringList{"HID+", "DFU-"} << 0 << int(CFirmwareCheck::RESULT_DISCONNECTED);
}

void TestFirmwareCheck::lateCompletionOfAFinishedCheckIsIgnored()
{
    QFETCH(QStringList, steps);
    QFETCH(int, downloadResult);
    QFETCH(int, result);

    // Nothing is connected, so the check's requests come straight back to the lease's
    // listener, and the test answers them itself.
    LinkFixture lLink(false);
    CFirmware::mRequiredFirmwareVersion = "1.0.0";
    lLink.mFactory->mDownloadResult = downloadResult;
    // The check is built by hand here, with a handler that only counts its finishes, so the test
    // controls every event it receives.
    RecordingHandler lHandler(*lLink.mLinkwell, &lLink.mLinkwell->getMessageQueue(), "tovrek7.bin");
    CFirmwareCheck lCheck(lLink.mMessages, "tovrek7.bin", &lHandler, CFirmwareCheck::INITIAL_HID,
                          lLink.mFactory->createDFUDevice());

    // The first request is the version; answering 0.9.0 makes the check send the enter-update
    // request next.
    const QSharedPointer<CMsg> lVersion = nextMessage(lLink.mCompletions);
    QVERIFY(lVersion);
    QCOMPARE(lVersion->mRequest.mType, REQUEST_GET_VERSION);
    respond(lVersion, buildResponse_GVersion("0.9.0"));
    // true: the completion belongs to this check.
    QVERIFY(lCheck.handleCompletion(lVersion));
    const QSharedPointer<CMsg> lEnter = nextMessage(lLink.mCompletions);
    QVERIFY(lEnter);
    QCOMPARE(lEnter->mRequest.mType, REQUEST_FIRMWARE_UPDATE_ENTER);

    // Applied while the enter-update request is still unanswered; a returning instrument does not
    // end the check, the DFU report after it does.
    for (const QString &lStep : steps) {
        const auto lType = lStep.startsWith("HID") ? CUSBDetectionEvent::DETECTION_TOVREK7_HID
                                                   : CUSBDetectionEvent::DETECTION_TIVAWARE_DFU;
        const auto lChange = lStep.endsWith('+') ? CUSBDetectionEvent::DETECTION_CONNECTED
                                                 : CUSBDetectionEvent::DETECTION_DISCONNECTED;
        lCheck.handleDetection(CUSBDetectionEvent(lType, lChange));
    }
    QCOMPARE(lCheck.getState(), CFirmwareCheck::COMPLETE);
    QCOMPARE(int(lCheck.getResult()), result);
    // Finishing reported exactly once, while the enter-update request is still outstanding.
    QCOMPARE(lHandler.mFinishes, 1);

    // The instrument's answer to the enter-update request comes before the finish record.
    respond(lEnter, buildResponse_Success());
    // The late answer is refused, and neither the result nor the finish count changes.
    QVERIFY(!lCheck.handleCompletion(lEnter));
    QCOMPARE(lCheck.getState(), CFirmwareCheck::COMPLETE);
    QCOMPARE(int(lCheck.getResult()), result);
    QCOMPARE(lHandler.mFinishes, 1);
}

QTEST_GUILESS_MAIN(TestFirmwareCheck)
#include "tst_firmware_check.moc"
