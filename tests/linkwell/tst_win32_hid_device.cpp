// The Windows HID device over the simulated USB bus: lookup by identity, framing of
// requests into output reports, input reports and reads kept pending across time-outs.
#include "win32/hid_device_impl.h"

#include "linkwell.h"

#include <logging/log_per_component.h>
#include <usb_bus/usb_bus.h>

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <mutex>
#include <stdexcept>

using namespace Veskar::USB;

namespace {

// A HID interface on the bus that records every output report it is sent.
class BusHidDevice
{
public:
    // The interface name is built from "HID", the vendor, product 0x0141 and an instance label;
    // 0x0141 is the product every CHIDDeviceImpl in these tests looks for. The callback records
    // each output report and returns 0.
    BusHidDevice(const std::string &aFolder, uint16_t aVendor, const std::string &aInstance)
        : mDevice(aFolder, UsbBus::interfaceName({"HID", aVendor, 0x0141, aInstance}),
                  [this](const std::vector<uint8_t> &aData, std::vector<uint8_t> &) {
                      // Reports may arrive on a thread other than the test's, so every access to
                      // mReports goes through mMutex.
                      std::lock_guard<std::mutex> lLock(mMutex);
                      mReports.push_back(aData);
                      return uint32_t(0);
                  })
    {
    }

    // Returns a copy taken under the lock, so the caller can inspect it without holding mMutex.
    std::vector<std::vector<uint8_t>> reports() const
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        return mReports;
    }

    UsbBus::Device mDevice;

private:
    mutable std::mutex mMutex;
    std::vector<std::vector<uint8_t>> mReports;
};

} // namespace

class TestWin32HidDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void absentIdentityFailsWithItsNumbers_data();
    void absentIdentityFailsWithItsNumbers();
    void requestIsWrittenAsFramedReports_data();
    void requestIsWrittenAsFramedReports();
    void emptyRequestWritesNothing();
    void timedOutReadKeepsItsReport();
    void firstMatchingInterfaceIsOpened();
    void removedDeviceFailsPendingRead();
    void deviceWithPendingReadClosesSafely();
    void refusedOpenNamesBothHandles();

private:
    // A temporary folder that serves as the simulated bus; the bus devices in each test are
    // created in it.
    QTemporaryDir mBus;
};

void TestWin32HidDevice::initTestCase()
{
    QVERIFY(mBus.isValid());
    // The environment variable is set to the bus folder once, before any device is created.
    qputenv("TOVREK7_USB_BUS", mBus.path().toUtf8());
    CLinkwell::getComponentLog().enableLogging(Veskar::LogPerComponent::VerboseLevel);
}

void TestWin32HidDevice::absentIdentityFailsWithItsNumbers_data()
{
    QTest::addColumn<int>("vendor");
    QTest::addColumn<QString>("text");
    // The failure text gives both identities in decimal: vendor 0x2981 is 10625, and product
    // 0x0141 is 321.
    QTest::newRow("0x2981") << 0x2981 << "Failed to locate device path for: 10625 : 321";
    QTest::newRow("0x007B") << 0x007B << "Failed to locate device path for: 123 : 321";
}

void TestWin32HidDevice::absentIdentityFailsWithItsNumbers()
{
    QFETCH(int, vendor);
    QFETCH(QString, text);
    // The constructor must throw std::runtime_error; if it returns, QFAIL ends the row.
    try {
        Win32::CHIDDeviceImpl lDevice(static_cast<unsigned short>(vendor), 0x0141, CLinkwell::getComponentLog());
        QFAIL("an absent device was opened");
    } catch (const std::runtime_error &lError) {
        QCOMPARE(QString(lError.what()), text);
    }
}

void TestWin32HidDevice::requestIsWrittenAsFramedReports_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("payloadLengths");
    // Each report carries at most 60 payload bytes. So 61 bytes split into 60 and 1, and 130 bytes
    // split into 60, 60 and 10.
    QTest::newRow("1 byte") << 1 << QList<int>{1};
    QTest::newRow("60 bytes") << 60 << QList<int>{60};
    QTest::newRow("61 bytes") << 61 << QList<int>{60, 1};
    QTest::newRow("130 bytes") << 130 << QList<int>{60, 60, 10};
}

void TestWin32HidDevice::requestIsWrittenAsFramedReports()
{
    QFETCH(int, length);
    QFETCH(QList<int>, payloadLengths);

    BusHidDevice lBus(mBus.path().toStdString(), 0x007B, "W1");
    QVERIFY(lBus.mDevice.plug());
    Win32::CHIDDeviceImpl lDevice(0x007B, 0x0141, CLinkwell::getComponentLog());

    std::string lText;
    // The text cycles through a to z, so frames reassembled in the wrong order give a different
    // string.
    for (int lIndex = 0; lIndex < length; ++lIndex)
        lText.push_back(char('a' + lIndex % 26));
    QCOMPARE(lDevice.writeRequest(lText.data(), lText.size()), 0);

    const auto lReports = lBus.reports();
    QCOMPARE(int(lReports.size()), payloadLengths.size());
    std::string lReassembled;
    for (int lIndex = 0; lIndex < payloadLengths.size(); ++lIndex) {
        const auto &lReport = lReports[lIndex];
        // Each report is 65 bytes: a five-byte header in bytes 0 to 4, then up to 60 payload bytes
        // starting at byte 5.
        QCOMPARE(int(lReport.size()), 65);
        QCOMPARE(int(lReport[0]), 0);                          // report ID
        QCOMPARE(int(lReport[1]), payloadLengths[lIndex]);     // payload length
        QCOMPARE(int(lReport[2]), 0);                          // message id
        QCOMPARE(int(lReport[3]), lIndex);                     // frame index
        QCOMPARE(int(lReport[4]), payloadLengths.size());      // frame count
        lReassembled.append(reinterpret_cast<const char *>(&lReport[5]), payloadLengths[lIndex]);
        // Bytes after the payload, up to 65, must be zero. For example, in the last frame of the
        // 130-byte row, bytes 15 to 64 must be zero.
        for (int lByte = 5 + payloadLengths[lIndex]; lByte < 65; ++lByte)
            QCOMPARE(int(lReport[lByte]), 0);
    }
    QCOMPARE(lReassembled, lText);
    lBus.mDevice.unplug();
}

void TestWin32HidDevice::emptyRequestWritesNothing()
{
    BusHidDevice lBus(mBus.path().toStdString(), 0x007B, "E1");
    QVERIFY(lBus.mDevice.plug());
    Win32::CHIDDeviceImpl lDevice(0x007B, 0x0141, CLinkwell::getComponentLog());
    // An empty request returns 2 and sends no report at all.
    QCOMPARE(lDevice.writeRequest("", 0), 2);
    QCOMPARE(lBus.reports().size(), std::size_t(0));
    lBus.mDevice.unplug();
}

void TestWin32HidDevice::timedOutReadKeepsItsReport()
{
    BusHidDevice lBus(mBus.path().toStdString(), 0x007B, "R1");
    QVERIFY(lBus.mDevice.plug());
    Win32::CHIDDeviceImpl lDevice(0x007B, 0x0141, CLinkwell::getComponentLog());

    std::vector<unsigned char> lBuffer;
    // With nothing sent, the 10 ms read times out and returns 1. The report sent next must still
    // be delivered to the following read.
    QCOMPARE(lDevice.readInputReport(lBuffer, 10), 1);

    // 64 bytes of text, no terminator: the vector is exactly the report without its ID.
    std::string lText = "RN_G_SERIAL ABC ";
    // Filling with 'x' to exactly 64 bytes leaves no zero byte inside the report.
    lText.resize(64, 'x');
    lBus.mDevice.sendInputReport(reinterpret_cast<const uint8_t *>(lText.data()), lText.size());
    QCOMPARE(lDevice.readInputReport(lBuffer, 5000), 0);
    QCOMPARE(lBuffer.size(), std::size_t(64));
    QCOMPARE(std::string(lBuffer.begin(), lBuffer.end()), lText);
    lBus.mDevice.unplug();
}

void TestWin32HidDevice::firstMatchingInterfaceIsOpened()
{
    // The second interface is plugged before the first, and a different vendor is also present.
    BusHidDevice lSecond(mBus.path().toStdString(), 0x2981, "M2");
    BusHidDevice lFirst(mBus.path().toStdString(), 0x2981, "M1");
    BusHidDevice lOther(mBus.path().toStdString(), 0x007B, "M0");
    QVERIFY(lSecond.mDevice.plug());
    QVERIFY(lFirst.mDevice.plug());
    QVERIFY(lOther.mDevice.plug());

    const std::string lPath = Win32::CHIDDeviceImpl::findDevicePath(0x2981, 0x0141);
    // The path found must belong to lFirst, even though lSecond was plugged earlier.
    QCOMPARE(UsbBus::nameFromDevicePath(lPath), lFirst.mDevice.name());
    Win32::CHIDDeviceImpl lDevice(0x2981, 0x0141, CLinkwell::getComponentLog());
    QCOMPARE(lDevice.devicePath(), lPath);
    // 13 is the length of "REQUEST_DUMP ", trailing blank included. The single report must reach
    // lFirst and nothing may reach lSecond.
    QCOMPARE(lDevice.writeRequest("REQUEST_DUMP ", 13), 0);
    QCOMPARE(lFirst.reports().size(), std::size_t(1));
    QCOMPARE(lSecond.reports().size(), std::size_t(0));
    lOther.mDevice.unplug();
    lFirst.mDevice.unplug();
    lSecond.mDevice.unplug();
}

void TestWin32HidDevice::removedDeviceFailsPendingRead()
{
    auto lBus = std::make_unique<BusHidDevice>(mBus.path().toStdString(), 0x007B, "U1");
    QVERIFY(lBus->mDevice.plug());
    Win32::CHIDDeviceImpl lDevice(0x007B, 0x0141, CLinkwell::getComponentLog());
    std::vector<unsigned char> lBuffer;
    QCOMPARE(lDevice.readInputReport(lBuffer, 10), 1);
    lBus->mDevice.unplug();
    // After the unplug, the read left pending by the timed-out call returns 2 instead of waiting
    // out its 5000 ms.
    QCOMPARE(lDevice.readInputReport(lBuffer, 5000), 2);
    // The device object still closes cleanly afterwards (destructor at scope end).
}

void TestWin32HidDevice::deviceWithPendingReadClosesSafely()
{
    BusHidDevice lBus(mBus.path().toStdString(), 0x007B, "P1");
    QVERIFY(lBus.mDevice.plug());
    {
        // This device is destroyed at the end of the inner scope while its 10 ms read is still
        // pending.
        Win32::CHIDDeviceImpl lDevice(0x007B, 0x0141, CLinkwell::getComponentLog());
        std::vector<unsigned char> lBuffer;
        QCOMPARE(lDevice.readInputReport(lBuffer, 10), 1);
    }
    // The read left pending was ended with the device: a report arriving now has nowhere to
    // go, and a new device reads it as usual.
    Win32::CHIDDeviceImpl lNext(0x007B, 0x0141, CLinkwell::getComponentLog());
    const std::string lText = "E_BZ_COMPLETE ";
    lBus.mDevice.sendInputReport(reinterpret_cast<const uint8_t *>(lText.data()), lText.size());
    std::vector<unsigned char> lBuffer;
    QCOMPARE(lNext.readInputReport(lBuffer, 5000), 0);
    // Building the string from data() reads up to the first zero byte, so this check needs a zero
    // right after the 14 characters received.
    QCOMPARE(std::string(reinterpret_cast<const char *>(lBuffer.data())), lText);
    lBus.mDevice.unplug();
}

void TestWin32HidDevice::refusedOpenNamesBothHandles()
{
    BusHidDevice lBus(mBus.path().toStdString(), 0x007B, "F1");
    QVERIFY(lBus.mDevice.plug());
    // The interface is still found by path lookup but refuses to be opened, so the failure comes
    // from opening the handles.
    lBus.mDevice.setRefuseOpen(true);
    const std::string lPath = Win32::CHIDDeviceImpl::findDevicePath(0x007B, 0x0141);
    QVERIFY(!lPath.empty());
    try {
        Win32::CHIDDeviceImpl lDevice(0x007B, 0x0141, CLinkwell::getComponentLog());
        QFAIL("a refused device was opened");
    } catch (const std::runtime_error &lError) {
        // No blank after "ProductID:" in the failure text.
        QCOMPARE(std::string(lError.what()), "Tovrek7 USB HID: Failed to initialise with VendorID:123 and ProductID:321 and path: " +
                                                 lPath + " : Both input and output handles failed");
    }
    lBus.mDevice.unplug();
}

QTEST_GUILESS_MAIN(TestWin32HidDevice)
#include "tst_win32_hid_device.moc"
