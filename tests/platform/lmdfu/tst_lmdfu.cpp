// The DFU library stand-in, loaded at run time as the link library loads it, against the
// simulated boot loader.
#include "lmdfu.h"
#include "lmdfu_image.h"
#include "sim_host.h"
#include "tovrek7sim/simulator.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Tovrek7Sim::Options;
using Tovrek7Sim::Simulator;
using Tovrek7Sim::State;

namespace {

// The entry points, in the order the link library looks them up.
const char *const kEntryPoints[] = {"LMDFUInit",         "LMDFUDeviceOpen",           "LMDFUDeviceClose",
                                    "LMDFUDeviceStringGet", "LMDFUDeviceASCIIStringGet", "LMDFUParamsGet",
                                    "LMDFUIsValidImage", "LMDFUDownload",             "LMDFUDownloadBin",
                                    "LMDFUErase",        "LMDFUBlankCheck",           "LMDFUUpload",
                                    "LMDFUStatusGet",    "LMDFUErrorStringGet",       "LMDFUModeSwitch"};

// Function pointers for the library entry points these tests call, typed from the header's
// declarations so that calls through them are checked against those signatures.
struct Dfu {
    decltype(&LMDFUInit) init = nullptr;
    decltype(&LMDFUDeviceOpen) open = nullptr;
    decltype(&LMDFUDeviceClose) close = nullptr;
    decltype(&LMDFUDeviceASCIIStringGet) asciiString = nullptr;
    decltype(&LMDFUDownloadBin) downloadBin = nullptr;
    decltype(&LMDFUIsValidImage) isValidImage = nullptr;

    // Loads the library by name, as the link library does, and resolves each pointer. It returns
    // false if the library or any of the six entry points is missing. The module is never freed,
    // so the pointers stay valid for the whole run.
    bool load()
    {
        HMODULE lModule = LoadLibraryW(L"lmdfu.dll");
        if (!lModule)
            return false;
        init = reinterpret_cast<decltype(init)>(GetProcAddress(lModule, "LMDFUInit"));
        open = reinterpret_cast<decltype(open)>(GetProcAddress(lModule, "LMDFUDeviceOpen"));
        close = reinterpret_cast<decltype(close)>(GetProcAddress(lModule, "LMDFUDeviceClose"));
        asciiString = reinterpret_cast<decltype(asciiString)>(GetProcAddress(lModule, "LMDFUDeviceASCIIStringGet"));
        downloadBin = reinterpret_cast<decltype(downloadBin)>(GetProcAddress(lModule, "LMDFUDownloadBin"));
        isValidImage = reinterpret_cast<decltype(isValidImage)>(GetProcAddress(lModule, "LMDFUIsValidImage"));
        return init && open && close && asciiString && downloadBin && isValidImage;
    }
};

// Deterministic bytes, byte i being (i*31+7) mod 256: 7, 38, 69 and so on. Byte 9, for example, is
// 286 mod 256, which is 30.
std::vector<uint8_t> payload(size_t aSize)
{
    std::vector<uint8_t> lBytes(aSize);
    for (size_t i = 0; i < aSize; ++i)
        lBytes[i] = static_cast<uint8_t>(i * 31 + 7);
    return lBytes;
}

} // namespace

class TestLmdfu : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mBus;
    Dfu mDfu;

    // Every simulator uses the current test's bus folder. A failed start yields null, which the
    // tests check with QVERIFY.
    std::unique_ptr<Simulator> startSimulator(Options aOptions)
    {
        aOptions.busFolder = mBus->path().toStdString();
        aOptions.timeScale = 0.1;
        auto lSimulator = std::make_unique<Simulator>(aOptions);
        return lSimulator->start() ? std::move(lSimulator) : nullptr;
    }

private slots:
    // The library is loaded once, and every test calls through mDfu.
    void initTestCase() { QVERIFY(mDfu.load()); }
    // Each test function gets its own bus folder and points TOVREK7_USB_BUS at it, so a device
    // left behind by one test is not seen by the next.
    void init()
    {
        mBus = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/bus-XXXXXX");
        QVERIFY(mBus->isValid());
        qputenv("TOVREK7_USB_BUS", mBus->path().toLocal8Bit());
    }
    // Removing the folder after each test empties the bus.
    void cleanup() { mBus.reset(); }

    // A lookup by name must resolve to the copy in the program's folder, with the working
    // directory never searched.
    void libraryComesFromTheProgramFolderNotTheWorkingDirectory()
    {
        // The working directory holds a broken "lmdfu.dll" and a working copy under another name.
        QTemporaryDir lWorking;
        QString lProgramFolder = QCoreApplication::applicationDirPath();
        QVERIFY(QFile::copy(lProgramFolder + "/lmdfu.dll", lWorking.path() + "/planted.dll"));
        QFile lBroken(lWorking.path() + "/lmdfu.dll");
        QVERIFY(lBroken.open(QIODevice::WriteOnly) && lBroken.write("not a library") > 0);
        lBroken.close();
        QString lOld = QDir::currentPath();
        QVERIFY(QDir::setCurrent(lWorking.path()));

        HMODULE lPlanted = LoadLibraryW(L"planted.dll");
        // Read at once, before the calls below can change the last error.
        DWORD lPlantedError = GetLastError();
        HMODULE lModule = LoadLibraryW(L"lmdfu"); // ".dll" is implied, as on Windows
        // The working directory is restored before any check, so a failing check cannot leave it
        // changed for later tests.
        QDir::setCurrent(lOld);

        // The working copy under another name is not found at all, which shows the working
        // directory is not among the places searched.
        QVERIFY(!lPlanted);
        QCOMPARE(lPlantedError, DWORD(ERROR_MOD_NOT_FOUND));
        QVERIFY(lModule);
        wchar_t lPath[MAX_PATH];
        QVERIFY(GetModuleFileNameW(lModule, lPath, MAX_PATH) > 0);
        // Canonical paths are compared, so differences in separators or links do not matter.
        QCOMPARE(QFileInfo(QString::fromWCharArray(lPath)).canonicalFilePath(),
                 QFileInfo(lProgramFolder + "/lmdfu.dll").canonicalFilePath());
        // Every entry point the link library looks up must resolve, and an unknown name must fail
        // with ERROR_PROC_NOT_FOUND.
        for (const char *lName : kEntryPoints)
            QVERIFY2(GetProcAddress(lModule, lName), lName);
        QVERIFY(!GetProcAddress(lModule, "LMDFUNoSuchEntry"));
        QCOMPARE(GetLastError(), DWORD(ERROR_PROC_NOT_FOUND));
    }

    void imageFormat_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("valid");
        QTest::newRow("as made") << "" << true;
        QTest::newRow("with flash after it") << "tail" << true;
        QTest::newRow("truncated") << "truncate" << false;
        QTest::newRow("payload byte changed") << "payload" << false;
        QTest::newRow("wrong magic") << "magic" << false;
        QTest::newRow("header only") << "header" << false;
    }
    // The test's own parser and the library's isValidImage must agree on every row, and a valid
    // image must give back its version.
    void imageFormat()
    {
        QFETCH(QString, change);
        QFETCH(bool, valid);
        std::vector<uint8_t> lImage = LmdfuImage::makeImage("2.1.0", payload(3000));
        // 3000 payload bytes make a 3032-byte image, so the header is 32 bytes and the "header"
        // row keeps the header with no payload.
        QCOMPARE(lImage.size(), size_t(3032));
        // Trailing 0xFF bytes past the image are accepted. Removing the last byte, flipping one
        // bit of payload byte 1000, or changing the first byte is refused.
        if (change == "tail")
            lImage.resize(lImage.size() + 500, 0xFF);
        else if (change == "truncate")
            lImage.pop_back();
        else if (change == "payload")
            lImage[1000] ^= 1;
        else if (change == "magic")
            lImage[0] = 'X';
        else if (change == "header")
            lImage.resize(32);
        std::string lVersion;
        QCOMPARE(LmdfuImage::parseImage(lImage.data(), lImage.size(), &lVersion), valid);
        QCOMPARE(mDfu.isValidImage(lImage.data(), uint32_t(lImage.size())), valid);
        if (valid)
            QCOMPARE(lVersion, std::string("2.1.0"));
    }

    void checksumIsFnv1a_data()
    {
        // Published FNV-1a 32-bit test vectors.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<uint>("hash");
        QTest::newRow("empty") << QByteArray("") << 0x811C9DC5u;
        QTest::newRow("a") << QByteArray("a") << 0xE40C292Cu;
        QTest::newRow("foobar") << QByteArray("foobar") << 0xBF9CF968u;
    }
    // The empty row checks the starting value alone, since no byte is folded in.
    void checksumIsFnv1a()
    {
        QFETCH(QByteArray, text);
        QFETCH(uint, hash);
        QCOMPARE(LmdfuImage::checksum(reinterpret_cast<const uint8_t *>(text.constData()), size_t(text.size())), uint32_t(hash));
    }

    // A version text must be 1 to 20 characters with no blank: 20 characters pass, 21 do not.
    void versionTextsThatCannotBeReportedAreRefused()
    {
        QVERIFY(LmdfuImage::makeImage("", payload(4)).empty());
        QVERIFY(LmdfuImage::makeImage("1.0 beta", payload(4)).empty());
        QVERIFY(LmdfuImage::makeImage("123456789012345678901", payload(4)).empty());
        QVERIFY(!LmdfuImage::makeImage("12345678901234567890", payload(4)).empty());
    }

    void programWritesImagesTheLibraryAccepts_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("plain version") << "2.0.0" << 0;
        QTest::newRow("twenty characters") << "1.0.0-rc.1+build.777" << 0;
        QTest::newRow("blank inside") << "2.0 beta" << 1;
    }
    // Runs the simulator program to write an image file. A refused version makes it exit with 1
    // and write nothing; an accepted one must parse back to the same version and pass the
    // library's own check.
    void programWritesImagesTheLibraryAccepts()
    {
        QFETCH(QString, version);
        QFETCH(int, exitCode);
        QTemporaryDir lFolder;
        QString lFile = lFolder.path() + "/tovrek7.bin";
        QProcess lProgram;
        lProgram.start(TOVREK7_SIM_PROGRAM, {"--make-image", lFile, "--image-version", version});
        // -1 waits with no time limit.
        QVERIFY(lProgram.waitForFinished(-1));
        QCOMPARE(lProgram.exitCode(), exitCode);
        QFile lImage(lFile);
        if (exitCode != 0) {
            QVERIFY(!lImage.exists());
            return;
        }
        QVERIFY(lImage.open(QIODevice::ReadOnly));
        QByteArray lBytes = lImage.readAll();
        std::string lVersion;
        QVERIFY(LmdfuImage::parseImage(reinterpret_cast<const uint8_t *>(lBytes.constData()), size_t(lBytes.size()), &lVersion));
        QCOMPARE(QString::fromStdString(lVersion), version);
        QVERIFY(mDfu.isValidImage(reinterpret_cast<const unsigned char *>(lBytes.constData()), uint32_t(lBytes.size())));
    }

    // The full update path: a running instrument is asked over HID to enter firmware update and
    // comes back as a boot loader. It is then found and written through the library, and after the
    // reset on close it runs and reports the new version.
    void downloadChangesTheVersionTheInstrumentReports()
    {
        Options lOptions;
        lOptions.firmwareVersion = "0.9.0";
        lOptions.serialNumber = "SN-17";
        auto lSimulator = startSimulator(lOptions);
        QVERIFY(lSimulator);
        {
            SimHost lHost;
            QCOMPARE(lHost.open(0x007B, 0x0141), DWORD(0));
            QCOMPARE(mDfu.init(), DFU_OK);
            tLMDFUDeviceInfo lInfo;
            tLMDFUHandle lHandle;
            // No boot loader while the instrument runs: its USB interface is no DFU device.
            QCOMPARE(mDfu.open(0, &lInfo, &lHandle), DFU_ERR_NOT_FOUND);
            QCOMPARE(lHost.send("REQUEST_FIRMWARE_UPDATE_ENTER "), DWORD(0));
            QCOMPARE(lHost.receiveText(), std::string("RN_SUCCESS "));
        }
        QVERIFY(lSimulator->waitForState(State::BootLoader, 60000));

        tLMDFUDeviceInfo lInfo{};
        tLMDFUHandle lHandle = nullptr;
        QCOMPARE(mDfu.open(0, &lInfo, &lHandle), DFU_OK);
        QCOMPARE(lInfo.usVID, uint16_t(0x1CBE));
        QCOMPARE(lInfo.usPID, uint16_t(0x00FF));
        char lText[256];
        // lLength is both in and out: it carries the buffer size going in, so it is set again
        // before each call.
        uint16_t lLength = sizeof lText;
        QCOMPARE(mDfu.asciiString(lHandle, lInfo.ucSerialString, lText, &lLength), DFU_OK);
        QCOMPARE(std::string(lText), std::string("SN-17"));
        lLength = sizeof lText;
        // String index 9 is refused.
        QVERIFY(mDfu.asciiString(lHandle, 9, lText, &lLength) != DFU_OK);
        tLMDFUDeviceInfo lOther;
        tLMDFUHandle lOtherHandle;
        // Only one DFU device is on the bus, so index 1 is not found.
        QCOMPARE(mDfu.open(1, &lOther, &lOtherHandle), DFU_ERR_NOT_FOUND);

        // 5000 payload bytes plus the 32-byte header make 5032 bytes: four full blocks of 1024 and
        // a fifth of 936.
        std::vector<uint8_t> lImage = LmdfuImage::makeImage("1.0.0", payload(5000)); // several blocks of 1024
        QCOMPARE(mDfu.downloadBin(lHandle, lImage.data(), uint32_t(lImage.size()), 0, true, nullptr), DFU_OK);
        // Passing true makes the close reset the device; the test then waits for it to come back
        // running the new firmware.
        QCOMPARE(mDfu.close(lHandle, true), DFU_OK);

        QVERIFY(lSimulator->waitForState(State::Running, 60000));
        SimHost lHost;
        QCOMPARE(lHost.open(0x007B, 0x0141), DWORD(0));
        QCOMPARE(lHost.send("REQUEST_GET_VERSION "), DWORD(0));
        QCOMPARE(lHost.receiveText(), std::string("RN_G_VERSION 1.0.0 "));
    }

    void failedDownloadsLeaveTheBootLoader_data()
    {
        QTest::addColumn<int>("downloadError");
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("version");
        QTest::newRow("download fails") << -12 << "valid" << int(DFU_ERR_DNLOAD_FAIL) << int(State::BootLoader) << "0.9.0";
        QTest::newRow("verify fails") << -14 << "valid" << int(DFU_ERR_VERIFY_FAIL) << int(State::BootLoader) << "0.9.0";
        QTest::newRow("not an image") << 0 << "garbage" << int(DFU_OK) << int(State::BootLoader) << "0.9.0";
        QTest::newRow("reset without download") << 0 << "none" << int(DFU_OK) << int(State::Running) << "0.9.0";
    }
    // downloadError is injected into the simulated boot loader, and -12 and -14 surface as
    // download and verify failures. A garbage image is sent without error, yet after the reset the
    // instrument comes back as a boot loader again; with no download at all it comes back running.
    // In every row the firmware version stays 0.9.0.
    void failedDownloadsLeaveTheBootLoader()
    {
        QFETCH(int, downloadError);
        QFETCH(QString, image);
        QFETCH(int, result);
        QFETCH(int, after);
        QFETCH(QString, version);
        Options lOptions;
        lOptions.firmwareVersion = "0.9.0";
        lOptions.startInBootLoader = true;
        lOptions.faults.downloadError = downloadError;
        auto lSimulator = startSimulator(lOptions);
        QVERIFY(lSimulator);
        tLMDFUDeviceInfo lInfo{};
        tLMDFUHandle lHandle = nullptr;
        QCOMPARE(mDfu.open(0, &lInfo, &lHandle), DFU_OK);
        // The "valid" row gets a real image; any other row gets a block of 0xAB bytes, which the
        // "none" row never sends.
        std::vector<uint8_t> lImage =
            image == "valid" ? LmdfuImage::makeImage("1.0.0", payload(2000)) : std::vector<uint8_t>(2000, 0xAB);
        if (image != "none")
            QCOMPARE(int(mDfu.downloadBin(lHandle, lImage.data(), uint32_t(lImage.size()), 0, true, nullptr)), result);
        // A download alone, failed or not, does not make the instrument leave the bus; only the
        // reset on close does.
        QCOMPARE(lSimulator->arrivals(), 1);
        QCOMPARE(mDfu.close(lHandle, true), DFU_OK);
        // It leaves, then comes back as whatever its flash holds.
        QVERIFY(lSimulator->waitForArrivals(2, 60000));
        QCOMPARE(int(lSimulator->state()), after);
        QCOMPARE(QString::fromStdString(lSimulator->firmwareVersion()), version);
    }

    // With a second boot loader and a foreign DFU device added, all three are listed and index 3
    // is not found. The foreign device and the one at index 2 are closed with a reset, and the one
    // at index 1 without. The simulated instrument then stays in its boot loader with no second
    // arrival, and index 1 can still be opened.
    void everyDfuDeviceIsListedAndOnlyOursLeavesOnReset()
    {
        Options lOptions;
        lOptions.startInBootLoader = true;
        lOptions.faults.secondBootLoader = true;
        lOptions.faults.foreignDfuDevice = true;
        auto lSimulator = startSimulator(lOptions);
        QVERIFY(lSimulator);
        // Bus order: the foreign device (product 0x00FD) sorts before the two boot loaders.
        tLMDFUDeviceInfo lInfo[4] = {};
        tLMDFUHandle lHandles[4] = {};
        // Indices 0 to 2 must each open.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(mDfu.open(i, &lInfo[i], &lHandles[i]), DFU_OK);
        QCOMPARE(mDfu.open(3, &lInfo[3], &lHandles[3]), DFU_ERR_NOT_FOUND);
        QCOMPARE(lInfo[0].usPID, uint16_t(0x00FD));
        QCOMPARE(lInfo[1].usPID, uint16_t(0x00FF));
        QCOMPARE(lInfo[2].usPID, uint16_t(0x00FF));
        char lSerial[256];
        uint16_t lLength = sizeof lSerial;
        QCOMPARE(mDfu.asciiString(lHandles[2], lInfo[2].ucSerialString, lSerial, &lLength), DFU_OK);
        QCOMPARE(std::string(lSerial), std::string("T7-0000001-2"));
        // Resetting the others leaves our boot loader where it is.
        QCOMPARE(mDfu.close(lHandles[0], true), DFU_OK);
        QCOMPARE(mDfu.close(lHandles[2], true), DFU_OK);
        QCOMPARE(mDfu.close(lHandles[1], false), DFU_OK);
        QCOMPARE(mDfu.open(1, &lInfo[1], &lHandles[1]), DFU_OK);
        QCOMPARE(mDfu.close(lHandles[1], false), DFU_OK);
        QCOMPARE(lSimulator->state(), State::BootLoader);
        QCOMPARE(lSimulator->arrivals(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLmdfu)
#include "tst_lmdfu.moc"
