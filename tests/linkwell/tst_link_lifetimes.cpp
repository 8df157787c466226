// What happens around the end of a communications object: dropped while its firmware check
// holds the lease, and the lease and messages a caller keeps after it is gone. Run under
// AddressSanitizer and ThreadSanitizer, these cases show any use of freed state.
#include "link_fixture.h"

#include "firmware.h"

#include <logging/log_capture.h>
#include <logging/log_per_component.h>

#include <QtTest>

#include <algorithm>

using namespace Veskar::USB;
using namespace FvTest;

namespace {

int linesWith(const Veskar::LogCapture &aLog, const std::string &aText)
{
    const auto lEntries = aLog.entries();
    return int(std::count_if(lEntries.begin(), lEntries.end(),
                             [&](const Veskar::LogCapture::Entry &aEntry) { return aEntry.text.find(aText) != std::string::npos; }));
}

// Index of the first line holding aText, or -1.
int firstLineWith(const Veskar::LogCapture &aLog, const std::string &aText)
{
    const auto lEntries = aLog.entries();
    for (size_t i = 0; i < lEntries.size(); ++i)
        if (lEntries[i].text.find(aText) != std::string::npos)
            return int(i);
    return -1;
}

} // namespace

class TestLinkLifetimes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void droppedDuringFirmwareCheck_data();
    void droppedDuringFirmwareCheck();
    void leaseGivenBackAfterTheLinkIsGone();
    void abortAfterTheLinkIsGone();
};

void TestLinkLifetimes::initTestCase()
{
    CLinkwell::getComponentLog().enableLogging(Veskar::LogPerComponent::VerboseLevel);
}

void TestLinkLifetimes::cleanup()
{
    CFirmware::mRequiredFirmwareVersion = CFirmware::NO_VERSION_CHECK;
}

void TestLinkLifetimes::droppedDuringFirmwareCheck_data()
{
    // Detector reports after the instrument was told to enter its boot loader.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("waitingLine");
    QTest::newRow("waiting for the boot loader") << QStringList{"HID-"} << "entering WAITING_FOR_DFU_CONNECTION state";
    QTest::newRow("waiting for the updated instrument") << QStringList{"HID-", "DFU+"}
                                                        << "CFirmwareCheck: WAITING_FOR_HID_CONNECTION";
}

void TestLinkLifetimes::droppedDuringFirmwareCheck()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, waitingLine);

    Veskar::LogCapture lLog;
    ScriptedInstrument lInstrument;
    lInstrument.script("REQUEST_GET_VERSION", {"RN_G_VERSION 0.9.0 "});
    lInstrument.script("REQUEST_FIRMWARE_UPDATE_ENTER", {"RN_SUCCESS "});
    CFirmware::mRequiredFirmwareVersion = "1.0.0";
    QSharedPointer<ScriptedFactory> lFactory(new ScriptedFactory(lInstrument, true));
    QSharedPointer<CLinkwellPimpl> lLinkwell = CLinkwellPimpl::create(lFactory, "tovrek7.bin");
    lLinkwell->start();
    // The enter-update request has been answered: the check holds the lease and waits.
    QTRY_COMPARE_WITH_TIMEOUT(linesWith(lLog, "Tovrek7 USB Thread: releasing active message"), 2, 20000);
    for (const QString &lStep : steps) {
        const auto lType = lStep.startsWith("HID") ? CUSBDetectionEvent::DETECTION_TOVREK7_HID
                                                   : CUSBDetectionEvent::DETECTION_TIVAWARE_DFU;
        const auto lChange = lStep.endsWith('+') ? CUSBDetectionEvent::DETECTION_CONNECTED
                                                 : CUSBDetectionEvent::DETECTION_DISCONNECTED;
        lFactory->detector()->report(lType, lChange);
    }
    QTRY_VERIFY_WITH_TIMEOUT(lLog.contains(waitingLine.toStdString()), 20000);
    QCOMPARE(linesWith(lLog, "CLinkwellPimpl: releasing message factory"), 0);

    lLinkwell.clear();

    QVERIFY(lFactory->mDetectorDestroyed.tryAcquire(1, 0));
    // The check went with the link object and gave its lease back on the way.
    const int lShutdown = firstLineWith(lLog, "CFirmwareCheck: firmware check shutdown");
    QVERIFY(lShutdown >= 0);
    QCOMPARE(linesWith(lLog, "CLinkwellPimpl: releasing message factory"), 1);
    QVERIFY(firstLineWith(lLog, "CLinkwellPimpl: releasing message factory") > lShutdown);
}

void TestLinkLifetimes::leaseGivenBackAfterTheLinkIsGone()
{
    Veskar::LogCapture lLog;
    LinkFixture lLink;
    QVERIFY(lLink.mMessages);
    lLink.mInstrument.script("REQUEST_GET_SERIAL", {"RN_G_SERIAL T7-1 "});
    QSharedPointer<CMsg> lMsg = lLink.mMessages->get_serialNumber();
    QVERIFY(lLink.mCompletions.waitFor());

    QSharedPointer<CMessageFactory> lLease = lLink.mMessages;
    lLink.mMessages.clear();
    lLink.mLinkwell.clear();
    QCOMPARE(linesWith(lLog, "CLinkwellPimpl: releasing message factory"), 0);

    lLease.clear();
    QCOMPARE(linesWith(lLog, "CLinkwellPimpl: releasing message factory"), 1);
    // The message the lease made stays readable.
    QCOMPARE(stateOf(lMsg), CMsg::RESPONDED);
}

void TestLinkLifetimes::abortAfterTheLinkIsGone()
{
    Veskar::LogCapture lLog;
    LinkFixture lLink;
    lLink.mInstrument.setEmptyRead(ScriptedInstrument::WAIT_FOR_REPORT);
    lLink.mInstrument.script("REQUEST_FREQUENCY_TEST_START", {"RN_SUCCESS "});
    QSharedPointer<CMsg> lMsg = lLink.mMessages->start_frequencyTest(10, 10, 10, 60, 6, 100000, 0);
    QSharedPointer<CMsg_Abortable> lTest = lMsg.dynamicCast<CMsg_Abortable>();
    QVERIFY(lTest);
    // The test runs: answered, waiting for its event.
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(lMsg), CMsg::RESPONDED, 20000);

    lLink.mMessages.clear();
    lLink.mLinkwell.clear();
    lLog.clear();

    lTest->abort();
    lTest->abort();
    QCOMPARE(stateOf(lMsg), CMsg::RESPONDED);
    QVERIFY(!lLog.contains("Attempted to abort"));
    QCOMPARE(lLink.mInstrument.writtenRequests().size(), size_t(1));
}

QTEST_GUILESS_MAIN(TestLinkLifetimes)
#include "tst_link_lifetimes.moc"
