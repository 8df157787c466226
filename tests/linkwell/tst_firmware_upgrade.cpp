// The DFU download through the DFU library stand-in ("lmdfu.dll" in the tests' folder) against
// the simulated instrument's boot loader.
#include "win32/firmware_upgrade.h"

#include <lmdfu_image.h>
#include <logging/log_capture.h>
#include <logging/log_per_component.h>
#include <tovrek7sim/simulator.h>

#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <memory>

using namespace Veskar::USB;

class TestFirmwareUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void errorTexts_data();
    void errorTexts();
    void noBootLoader_data();
    void noBootLoader();
    void downloadsToOurBootLoader_data();
    void downloadsToOurBootLoader();
    void refusedDownloads_data();
    void refusedDownloads();
    void deviceDumpPrintsAttributesAsNumber();

private:
    std::string writeFile(const std::string &aName, const std::vector<uint8_t> &aBytes);
    void startSimulator(bool aBootLoader, const Tovrek7Sim::Faults &aFaults = {});

    QTemporaryDir mBus;
    QTemporaryDir mFiles;
    std::unique_ptr<Tovrek7Sim::Simulator> mSimulator;
    Veskar::LogPerComponent mLog;
};

void TestFirmwareUpgrade::initTestCase()
{
    QVERIFY(mBus.isValid());
    QVERIFY(mFiles.isValid());
    qputenv("TOVREK7_USB_BUS", mBus.path().toUtf8());
    mLog.enableLogging(Veskar::LogPerComponent::InfoLevel);
}

void TestFirmwareUpgrade::cleanup()
{
    mSimulator.reset();
    mLog.enableLogging(Veskar::LogPerComponent::InfoLevel);
}

std::string TestFirmwareUpgrade::writeFile(const std::string &aName, const std::vector<uint8_t> &aBytes)
{
    const std::string lPath = mFiles.filePath(QString::fromStdString(aName)).toStdString();
    std::ofstream lFile(lPath, std::ios::binary);
    lFile.write(reinterpret_cast<const char *>(aBytes.data()), std::streamsize(aBytes.size()));
    return lPath;
}

void TestFirmwareUpgrade::startSimulator(bool aBootLoader, const Tovrek7Sim::Faults &aFaults)
{
    Tovrek7Sim::Options lOptions;
    lOptions.busFolder = mBus.path().toStdString();
    lOptions.firmwareVersion = "0.9.0";
    lOptions.startInBootLoader = aBootLoader;
    lOptions.faults = aFaults;
    mSimulator = std::make_unique<Tovrek7Sim::Simulator>(lOptions);
    std::string lError;
    QVERIFY2(mSimulator->start(&lError), lError.c_str());
}

void TestFirmwareUpgrade::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("ok") << 0 << "DFU_OK                ";
    QTest::newRow("-3") << -3 << "DFU_ERR_NOT_FOUND     ";
    QTest::newRow("-6, the longest") << -6 << "DFU_ERR_INVALID_FORMAT";
    QTest::newRow("-14") << -14 << "DFU_ERR_VERIFY_FAIL   ";
    QTest::newRow("-15") << -15 << "";
    QTest::newRow("1") << 1 << "";
}

void TestFirmwareUpgrade::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Win32::dfuErrorText(code)), text);
}

void TestFirmwareUpgrade::noBootLoader_data()
{
    QTest::addColumn<bool>("mustFind");
    QTest::addColumn<int>("result");
    QTest::newRow("may be absent") << false << 0;
    QTest::newRow("must be found") << true << 1;
}

void TestFirmwareUpgrade::noBootLoader()
{
    QFETCH(bool, mustFind);
    QFETCH(int, result);
    startSimulator(false);
    Veskar::LogCapture lCapture;
    QCOMPARE(Win32::performFirmwareUpgrade(mLog, writeFile("image.bin", {1, 2, 3}), mustFind), result);
    QCOMPARE(lCapture.contains("CFirmwareUpdateHelper: Could not find the Tovrek7 Firmware Upgrade Device", mLog.error),
             mustFind);
    QCOMPARE(lCapture.entries().empty(), !mustFind);
    QCOMPARE(mSimulator->state(), Tovrek7Sim::State::Running);
}

void TestFirmwareUpgrade::downloadsToOurBootLoader_data()
{
    QTest::addColumn<bool>("foreignDevice");
    QTest::newRow("boot loader alone") << false;
    QTest::newRow("beside a foreign DFU device") << true;
}

void TestFirmwareUpgrade::downloadsToOurBootLoader()
{
    QFETCH(bool, foreignDevice);
    Tovrek7Sim::Faults lFaults;
    lFaults.foreignDfuDevice = foreignDevice;
    startSimulator(true, lFaults);
    Veskar::LogCapture lCapture;
    const std::string lImage = writeFile("tovrek7.bin", LmdfuImage::makeImage("1.0.0", std::vector<uint8_t>(2500, 7)));
    QCOMPARE(Win32::performFirmwareUpgrade(mLog, lImage, true), 0);
    QVERIFY(lCapture.contains("CFirmwareUpdateHelper: Found the Tivaware dfu device", mLog.info));
    QVERIFY(lCapture.contains("performFirmwareUpgrade: Attempting firmware upgrade with: " + lImage, mLog.info));
    QVERIFY(lCapture.contains("Firmware download was successful", mLog.info));
    QCOMPARE(lCapture.contains("CFirmwareUpdateHelper: ignoring DFU device that is not the Tovrek7 boot loader: VendorID:7358 "
                               "ProductID:253"),
             foreignDevice);
    // Closed with reset: the instrument starts the new firmware.
    QVERIFY(mSimulator->waitForState(Tovrek7Sim::State::Running, 10000));
    QCOMPARE(mSimulator->firmwareVersion(), std::string("1.0.0"));
}

void TestFirmwareUpgrade::refusedDownloads_data()
{
    QTest::addColumn<QString>("image"); // valid, garbage, missing
    QTest::addColumn<bool>("secondBootLoader");
    QTest::addColumn<int>("downloadError");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("missing image") << "missing" << false << 0
                                   << "CFirmareUpgradeDevice: Exception accessing firmware file < file may be missing or corrupt >: ";
    QTest::newRow("not an image") << "garbage" << false << 0
                                  << "CFirmareUpgradeDevice: Exception accessing firmware file < file may be missing or corrupt >: ";
    QTest::newRow("two boot loaders") << "valid" << true << 0 << "CFirmwareUpdateHelper: Found multiple TivaWare dfu devices";
    QTest::newRow("verify fails") << "valid" << false << -14
                                  << "CFirmareUpgradeDevice: got error when attempting firmware download: DFU_ERR_VERIFY_FAIL   ";
}

void TestFirmwareUpgrade::refusedDownloads()
{
    QFETCH(QString, image);
    QFETCH(bool, secondBootLoader);
    QFETCH(int, downloadError);
    QFETCH(QString, logLine);
    Tovrek7Sim::Faults lFaults;
    lFaults.secondBootLoader = secondBootLoader;
    lFaults.downloadError = downloadError;
    startSimulator(true, lFaults);
    std::string lPath = mFiles.filePath("absent.bin").toStdString();
    if (image == "valid")
        lPath = writeFile("valid.bin", LmdfuImage::makeImage("1.0.0", std::vector<uint8_t>(1500, 3)));
    else if (image == "garbage")
        lPath = writeFile("garbage.bin", std::vector<uint8_t>(1500, 0xAB));
    Veskar::LogCapture lCapture;
    QCOMPARE(Win32::performFirmwareUpgrade(mLog, lPath, true), 1);
    QVERIFY2(lCapture.contains(logLine.toStdString(), mLog.error), qPrintable(logLine));
    QVERIFY(!lCapture.contains("Firmware download was successful"));
    QVERIFY(mSimulator->firmwareVersion() != "1.0.0");
}

void TestFirmwareUpgrade::deviceDumpPrintsAttributesAsNumber()
{
    startSimulator(true);
    mLog.enableLogging(Veskar::LogPerComponent::VerboseLevel);
    Veskar::LogCapture lCapture;
    QCOMPARE(Win32::performFirmwareUpgrade(mLog, mFiles.filePath("absent.bin").toStdString(), true), 1);
    // The simulated boot loader's attribute mask is 0x0F; its product string has index 2.
    QVERIFY(lCapture.contains("Found device:\nusVID: 7358\nusPID: 255\n", mLog.verbose));
    QVERIFY(lCapture.contains("\nucDFUAttributes: 15\nucManufacturerString: Texas Instruments Incorporated\n"
                              "ucProductString: Tovrek7 Boot Loader\n"));
    QVERIFY(lCapture.contains("\npcPartNumber[9]: C\n"));
}

QTEST_GUILESS_MAIN(TestFirmwareUpgrade)
#include "tst_firmware_upgrade.moc"
