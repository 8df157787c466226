// The DFU download through the DFU library stand-in ("lmdfu.dll" in the tests' folder) against
// the simulated instrument's boot loader.
#include "win32/firmware_upgrade.h"

#include "dfu_device.h"
#include "firmware_image.h"

#include <lmdfu_image.h>
#include <logging/log_capture.h>
#include <logging/log_per_component.h>
#include <tovrek7sim/simulator.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace Veskar::USB;

// Each test starts its own simulator on the shared bus folder; cleanup destroys it and sets mLog
// back to Info level.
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
    void downloadsWhatTheFileHolds_data();
    void downloadsWhatTheFileHolds();
    void refusedDownloads_data();
    void refusedDownloads();
    void checkBeforeUpgradeLooksOnlyAtTheFile_data();
    void checkBeforeUpgradeLooksOnlyAtTheFile();
    void deviceDumpPrintsAttributesAsNumber();

private:
    // Writes aBytes to a file named aName in mFiles, replacing any earlier file of that name, and
    // returns its path.
    std::string writeFile(const std::string &aName, const std::vector<uint8_t> &aBytes);
    // A file of the kind named: "image" (a firmware image of the simulated instrument),
    // "garbage", "flash" (garbage filling the flash), "over" (one byte more), "empty",
    // "missing", "folder" or "fifo".
    std::string fileOfKind(const QString &aKind);
    void startSimulator(bool aBootLoader, const Tovrek7Sim::Faults &aFaults = {},
                        const std::string &aProduct = "Tovrek7 Boot Loader");

    QTemporaryDir mBus;
    QTemporaryDir mFiles;
    std::unique_ptr<Tovrek7Sim::Simulator> mSimulator;
    // A log component of the test's own, passed to the upgrade functions; the captures check which
    // of its levels a line was logged at.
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
    // Destroying the simulator lets the next test start a fresh one; the log goes back to Info
    // because one test raises it to verbose.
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

std::string TestFirmwareUpgrade::fileOfKind(const QString &aKind)
{
    // The path used by the kinds with no content: "missing" is never created, "folder" and "fifo"
    // are made below.
    const std::string lPath = mFiles.filePath(aKind + ".bin").toStdString();
    if (aKind == "image")
        return writeFile("image.bin", LmdfuImage::makeImage("1.0.0", std::vector<uint8_t>(1500, 3)));
    if (aKind == "garbage")
        return writeFile("garbage.bin", std::vector<uint8_t>(1500, 0xAB));
    if (aKind == "flash")
        return writeFile("flash.bin", std::vector<uint8_t>(kInstrumentFlashBytes, 0xAB));
    // One byte more than kInstrumentFlashBytes, while "flash" is exactly that size and accepted.
    if (aKind == "over")
        return writeFile("over.bin", std::vector<uint8_t>(kInstrumentFlashBytes + 1, 0xAB));
    if (aKind == "empty")
        return writeFile("empty.bin", {});
    // mkpath makes a folder that bears the .bin file name.
    if (aKind == "folder")
        QDir().mkpath(QString::fromStdString(lPath));
    // Made only when nothing exists at the path yet, since an earlier row may already have made
    // the pipe.
    if (aKind == "fifo" && ::access(lPath.c_str(), F_OK) != 0)
        ::mkfifo(lPath.c_str(), 0600);
    return lPath;
}

void TestFirmwareUpgrade::startSimulator(bool aBootLoader, const Tovrek7Sim::Faults &aFaults, const std::string &aProduct)
{
    Tovrek7Sim::Options lOptions;
    lOptions.bootLoaderProduct = aProduct;
    lOptions.busFolder = mBus.path().toStdString();
    lOptions.firmwareVersion = "0.9.0";
    // Chooses whether the simulated instrument starts in its boot loader or running its firmware.
    lOptions.startInBootLoader = aBootLoader;
    lOptions.faults = aFaults;
    mSimulator = std::make_unique<Tovrek7Sim::Simulator>(lOptions);
    std::string lError;
    // A simulator that cannot start fails the test with its error text.
    QVERIFY2(mSimulator->start(&lError), lError.c_str());
}

void TestFirmwareUpgrade::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Known names are padded with spaces to the length of the longest, DFU_ERR_INVALID_FORMAT (22
    // characters); codes outside that range, as -15 and 1, give an empty text.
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
    // With no boot loader present, the upgrade returns 0 and logs nothing when it may be absent,
    // and 1 with an error when it must be found.
    QTest::newRow("must be found") << true << 1;
}

void TestFirmwareUpgrade::noBootLoader()
{
    QFETCH(bool, mustFind);
    QFETCH(int, result);
    startSimulator(false);
    Veskar::LogCapture lCapture;
    // The three-byte file is never touched: with no boot loader, nothing at all is logged when it
    // may be absent.
    QCOMPARE(Win32::performFirmwareUpgrade(mLog, writeFile("image.bin", {1, 2, 3}), mustFind), result);
    QCOMPARE(lCapture.contains("CFirmwareUpdateHelper: Could not find the Tovrek7 Firmware Upgrade Device", mLog.error),
             mustFind);
    QCOMPARE(lCapture.entries().empty(), !mustFind);
    // The instrument, never sent into its boot loader, keeps running.
    QCOMPARE(mSimulator->state(), Tovrek7Sim::State::Running);
}

void TestFirmwareUpgrade::downloadsToOurBootLoader_data()
{
    QTest::addColumn<bool>("foreignDevice");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("productLine");
    QTest::newRow("boot loader alone") << false << "Tovrek7 Boot Loader" << "Tovrek7 Boot Loader";
    QTest::newRow("beside a foreign DFU device") << true << "Tovrek7 Boot Loader" << "Tovrek7 Boot Loader";
    // Known by its identity alone: what it calls itself is only logged.
    QTest::newRow("naming itself otherwise") << false << "DFU Boot Loader" << "DFU Boot Loader";
    // An empty product string is logged as "<unknown>".
    QTest::newRow("giving no product string") << false << "" << "<unknown>";
}

void TestFirmwareUpgrade::downloadsToOurBootLoader()
{
    QFETCH(bool, foreignDevice);
    QFETCH(QString, product);
    QFETCH(QString, productLine);
    Tovrek7Sim::Faults lFaults;
    // Adds a DFU device that is not the boot loader; the helper skips it and logs its IDs.
    lFaults.foreignDfuDevice = foreignDevice;
    startSimulator(true, lFaults, product.toStdString());
    Veskar::LogCapture lCapture;
    // A version 1.0.0 image with 2500 payload bytes.
    const std::string lImage = writeFile("tovrek7.bin", LmdfuImage::makeImage("1.0.0", std::vector<uint8_t>(2500, 7)));
    QCOMPARE(Win32::performFirmwareUpgrade(mLog, lImage, true), 0);
    QVERIFY(lCapture.contains("CFirmwareUpdateHelper: Found the Tivaware dfu device", mLog.info));
    QVERIFY(lCapture.contains("CFirmwareUpdateHelper: boot loader product string: " + productLine.toStdString(), mLog.info));
    QVERIFY(lCapture.contains("performFirmwareUpgrade: Attempting firmware upgrade with: " + lImage, mLog.info));
    QVERIFY(lCapture.contains("Firmware download was successful", mLog.info));
    QCOMPARE(lCapture.contains("CFirmwareUpdateHelper: ignoring DFU device that is not the Tovrek7 boot loader: VendorID:7358 "
                               "ProductID:253"),
             foreignDevice);
    // Closed with reset: the instrument starts the new firmware.
    QVERIFY(mSimulator->waitForState(Tovrek7Sim::State::Running, 10000));
    // After the reset the instrument runs the version carried in the image.
    QCOMPARE(mSimulator->firmwareVersion(), std::string("1.0.0"));
}

void TestFirmwareUpgrade::downloadsWhatTheFileHolds_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("bytes the DFU library would not call an image") << "garbage";
    QTest::newRow("as large as the flash") << "flash";
}

void TestFirmwareUpgrade::downloadsWhatTheFileHolds()
{
    // The image is the raw flash content, written from address 0 as it is: whether it is
    // firmware the instrument can start is for the instrument to find out.
    QFETCH(QString, file);
    startSimulator(true);
    Veskar::LogCapture lCapture;
    // Garbage and a file exactly filling the flash are both downloaded with result 0.
    QCOMPARE(Win32::performFirmwareUpgrade(mLog, fileOfKind(file), true), 0);
    QVERIFY(lCapture.contains("Firmware download was successful", mLog.info));
    QVERIFY(!lCapture.contains("Exception"));
    // Nothing it can start: after the reset the boot loader comes back.
    QVERIFY(mSimulator->waitForArrivals(2, 10000));
    QVERIFY(mSimulator->waitForState(Tovrek7Sim::State::BootLoader, 10000));
}

void TestFirmwareUpgrade::refusedDownloads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("secondBootLoader");
    QTest::addColumn<int>("downloadError");
    QTest::addColumn<QString>("logLine");
    // Shared prefix; %1 becomes the file's path before matching.
    const QString lFileLine = "CFirmareUpgradeDevice: Exception accessing firmware file < file may be missing or corrupt >: ";
    QTest::newRow("missing image") << "missing" << false << 0 << lFileLine + "%1 error: the file does not exist";
    QTest::newRow("empty image") << "empty" << false << 0 << lFileLine + "%1 error: the file is empty";
    QTest::newRow("a folder") << "folder" << false << 0 << lFileLine + "%1 error: not a regular file";
    QTest::newRow("a pipe") << "fifo" << false << 0 << lFileLine + "%1 error: not a regular file";
    QTest::newRow("larger than the flash")
        << "over" << false << 0 << lFileLine + "%1 error: the file is larger than the instrument's flash of 262144 bytes";
    // With two boot loaders the helper refuses to choose one.
    QTest::newRow("two boot loaders") << "image" << true << 0 << "CFirmwareUpdateHelper: Found multiple TivaWare dfu devices";
    // The simulator fails the download with -14, which is logged under its padded name.
    QTest::newRow("verify fails") << "image" << false << -14
                                  << "CFirmareUpgradeDevice: got error when attempting firmware download: DFU_ERR_VERIFY_FAIL   ";
}

void TestFirmwareUpgrade::refusedDownloads()
{
    QFETCH(QString, file);
    QFETCH(bool, secondBootLoader);
    QFETCH(int, downloadError);
    QFETCH(QString, logLine);
    Tovrek7Sim::Faults lFaults;
    lFaults.secondBootLoader = secondBootLoader;
    lFaults.downloadError = downloadError;
    startSimulator(true, lFaults);
    const std::string lPath = fileOfKind(file);
    const std::string lLine = QString(logLine).replace("%1", QString::fromStdString(lPath)).toStdString();
    Veskar::LogCapture lCapture;
    QCOMPARE(Win32::performFirmwareUpgrade(mLog, lPath, true), 1);
    // On failure the message shows the expected line.
    QVERIFY2(lCapture.contains(lLine, mLog.error), lLine.c_str());
    QVERIFY(!lCapture.contains("Firmware download was successful"));
    // A refused download never leaves the instrument on version 1.0.0.
    QVERIFY(mSimulator->firmwareVersion() != "1.0.0");
}

void TestFirmwareUpgrade::checkBeforeUpgradeLooksOnlyAtTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("result");
    QTest::newRow("an image") << "image" << int(CDFUDevice::UPGRADE_POSSIBLE);
    QTest::newRow("bytes the DFU library would not call an image") << "garbage" << int(CDFUDevice::UPGRADE_POSSIBLE);
    QTest::newRow("as large as the flash") << "flash" << int(CDFUDevice::UPGRADE_POSSIBLE);
    // Content is not judged, only the file: too large, empty, missing or not a regular file is a
    // bad image, and anything else passes.
    QTest::newRow("larger than the flash") << "over" << int(CDFUDevice::UPGRADE_BAD_IMAGE);
    QTest::newRow("empty") << "empty" << int(CDFUDevice::UPGRADE_BAD_IMAGE);
    QTest::newRow("missing") << "missing" << int(CDFUDevice::UPGRADE_BAD_IMAGE);
    QTest::newRow("a folder") << "folder" << int(CDFUDevice::UPGRADE_BAD_IMAGE);
    QTest::newRow("a pipe") << "fifo" << int(CDFUDevice::UPGRADE_BAD_IMAGE);
}

void TestFirmwareUpgrade::checkBeforeUpgradeLooksOnlyAtTheFile()
{
    QFETCH(QString, file);
    QFETCH(int, result);
    // No boot loader is needed: the instrument is not sent into it before this check passed.
    startSimulator(false);
    const std::string lPath = fileOfKind(file);
    Veskar::LogCapture lCapture;
    QCOMPARE(Win32::checkBeforeUpgrade(mLog, lPath), result);
    // An error naming the path is logged exactly when the file is judged bad.
    QCOMPARE(lCapture.contains("CFirmareUpgradeDevice: Exception accessing firmware file < file may be missing or corrupt >: " +
                               lPath + " error: ",
                               mLog.error),
             result == CDFUDevice::UPGRADE_BAD_IMAGE);
    QCOMPARE(mSimulator->state(), Tovrek7Sim::State::Running);
}

void TestFirmwareUpgrade::deviceDumpPrintsAttributesAsNumber()
{
    startSimulator(true);
    // The device dump is logged at verbose level; cleanup lowers it again.
    mLog.enableLogging(Veskar::LogPerComponent::VerboseLevel);
    Veskar::LogCapture lCapture;
    // The file does not exist, so the upgrade returns 1, but the device is listed and dumped
    // first.
    QCOMPARE(Win32::performFirmwareUpgrade(mLog, mFiles.filePath("absent.bin").toStdString(), true), 1);
    // The simulated boot loader's attribute mask is 0x0F; its product string has index 2.
    QVERIFY(lCapture.contains("Found device:\nusVID: 7358\nusPID: 255\n", mLog.verbose));
    // The attribute mask is printed as the decimal number 15, not as a character.
    QVERIFY(lCapture.contains("\nucDFUAttributes: 15\nucManufacturerString: Texas Instruments Incorporated\n"
                              "ucProductString: Tovrek7 Boot Loader\n"));
    QVERIFY(lCapture.contains("\npcPartNumber[9]: C\n"));
}

QTEST_GUILESS_MAIN(TestFirmwareUpgrade)
#include "tst_firmware_upgrade.moc"
