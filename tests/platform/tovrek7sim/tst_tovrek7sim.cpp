// The simulated instrument, driven over the bus the way the link library drives the real one.
#include "sim_host.h"

#include <dbt.h>
#include <usbiodef.h>
#include "tovrek7sim/simulator.h"
#include "usb_bus/usb_bus.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>

using Tovrek7Sim::Faults;
using Tovrek7Sim::Options;
using Tovrek7Sim::Simulator;
using Tovrek7Sim::State;

namespace {

// Device notices as the detector's window sees them: change and the name's identity part.
std::vector<std::pair<WPARAM, std::wstring>> gNotices;

// Keeps only interface-class notices. The lParam check skips device-change messages that carry no
// broadcast header, and every message still goes on to default processing.
LRESULT CALLBACK noticeProcedure(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM aLParam)
{
    if (aMessage == WM_DEVICECHANGE && aLParam &&
        reinterpret_cast<DEV_BROADCAST_HDR *>(aLParam)->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE)
        gNotices.emplace_back(aWParam, reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W *>(aLParam)->dbcc_name);
    return DefWindowProcW(aWindow, aMessage, aWParam, aLParam);
}

// Dispatches until a notice of this change whose name holds aPattern was handled.
bool waitForNotice(HWND aWindow, WPARAM aChange, const std::wstring &aPattern)
{
    MSG lMessage;
    for (;;) {
        // Notices collected earlier count too, so a notice that arrived during a previous wait is
        // found without dispatching again.
        for (const auto &[lChange, lName] : gNotices)
            if (lChange == aChange && lName.find(aPattern) != std::wstring::npos)
                return true;
        // GetMessageW returns 0 on quit and -1 on error, and both end the wait as failure. The
        // wait has no time-out of its own.
        if (GetMessageW(&lMessage, aWindow, 0, 0) <= 0)
            return false;
        DispatchMessageW(&lMessage);
    }
}

} // namespace

// init() gives each test a fresh, empty bus folder. Most tests start an in-process Simulator on it
// and reach it through SimHost; the last test runs the standalone program on the same folder.
class TestTovrek7Sim : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mBus;

    // Fills in the current test's bus folder. A failed start only warns, so the test still gets a
    // simulator and fails at its first open or compare.
    std::unique_ptr<Simulator> startSimulator(Options aOptions = {})
    {
        aOptions.busFolder = mBus->path().toStdString();
        auto lSimulator = std::make_unique<Simulator>(aOptions);
        std::string lError;
        if (!lSimulator->start(&lError))
            qWarning("%s", lError.c_str());
        return lSimulator;
    }

private slots:
    void init()
    {
        // QTemporaryDir replaces XXXXXX with a unique suffix, so every test starts on an empty
        // bus, which cleanup() deletes.
        mBus = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/bus-XXXXXX");
        QVERIFY(mBus->isValid());
        // SimHost takes only vendor and product IDs, never the folder, so the folder is published
        // through TOVREK7_USB_BUS as well.
        qputenv("TOVREK7_USB_BUS", mBus->path().toLocal8Bit());
    }
    // Deleting the folder removes anything the test left on the bus.
    void cleanup() { mBus.reset(); }

    void requestsAreAnsweredWithTheirResponse_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("response");
        // Each request and response ends with a space after its last field, and the compare is
        // exact, so that space is checked too.
        QTest::newRow("version") << "REQUEST_GET_VERSION " << "RN_G_VERSION 0.9.1 ";
        QTest::newRow("firmware date") << "REQUEST_GET_FIRMWARE_BUILD_DATE " << "RN_G_F_DATE 2025-12-24 ";
        QTest::newRow("serial") << "REQUEST_GET_SERIAL " << "RN_G_SERIAL SN-0042 ";
        QTest::newRow("button") << "REQUEST_GET_BUTTON " << "RN_G_BUTTON 0 ";
        QTest::newRow("reset") << "REQUEST_RESET " << "RN_SUCCESS ";
        QTest::newRow("intensity") << "REQUEST_SET_BLUE_INTENSITY 0.50 " << "RN_SUCCESS ";
        // An unknown request and a set request without its value both get RN_ERROR 2.
        QTest::newRow("unknown request") << "REQUEST_NOT_THERE " << "RN_ERROR 2 ";
        QTest::newRow("field missing") << "REQUEST_SET_LED_VOLTAGE " << "RN_ERROR 2 ";
    }
    void requestsAreAnsweredWithTheirResponse()
    {
        QFETCH(QString, request);
        QFETCH(QString, response);
        Options lOptions;
        // Identity values differ from the ones other tests see, so these rows show the options
        // reach the replies.
        lOptions.firmwareVersion = "0.9.1";
        lOptions.firmwareBuildDate = "2025-12-24";
        lOptions.serialNumber = "SN-0042";
        auto lSimulator = startSimulator(lOptions);
        SimHost lHost;
        QCOMPARE(lHost.open(0x007B, 0x0141), DWORD(0));
        QCOMPARE(lHost.send(request.toStdString()), DWORD(0));
        QCOMPARE(QString::fromStdString(lHost.receiveText()), response);
        // The simulator must have logged exactly this one request, byte for byte as sent.
        QCOMPARE(lSimulator->requests(), std::vector<std::string>{request.toStdString()});
    }

    void settingsAreReadBackByTheMatchingGet_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("get");
        QTest::addColumn<QString>("response");
        QTest::newRow("fixation") << "REQUEST_SET_FIXATION 2 " << "REQUEST_GET_FIXATION " << "RN_G_FIXATION 2 ";
        QTest::newRow("LED") << "REQUEST_SET_LED_VOLTAGE 12345 " << "REQUEST_GET_LED_VOLTAGE " << "RN_G_LED 12345 ";
        QTest::newRow("blue leveling") << "REQUEST_SET_BLUE_LEVELING 0.75 " << "REQUEST_GET_BLUE_LEVELING " << "RN_G_BLUE_LEV 0.75 ";
        QTest::newRow("green leveling") << "REQUEST_SET_GREEN_LEVELING 1.50 " << "REQUEST_GET_GREEN_LEVELING " << "RN_G_GREEN_LEV 1.50 ";
        QTest::newRow("minimum") << "REQUEST_SET_ILLUMINATION_MIN 10 " << "REQUEST_GET_ILLUMINATION_MIN " << "RN_G_ILL_MIN 10 ";
        QTest::newRow("maximum") << "REQUEST_SET_ILLUMINATION_MAX 3000 " << "REQUEST_GET_ILLUMINATION_MAX " << "RN_G_ILL_MAX 3000 ";
        QTest::newRow("blue cal") << "REQUEST_SET_BLUE_INTENSITY_CAL 1.25 " << "REQUEST_GET_BLUE_INTENSITY_CAL " << "RN_G_BLUE_CAL 1.25 ";
        QTest::newRow("green cal") << "REQUEST_SET_GREEN_INTENSITY_CAL 0.80 " << "REQUEST_GET_GREEN_INTENSITY_CAL " << "RN_G_GREEN_CAL 0.80 ";
        QTest::newRow("white cal") << "REQUEST_SET_WHITE_INTENSITY_CAL 2.00 " << "REQUEST_GET_WHITE_INTENSITY_CAL " << "RN_G_WHITE_CAL 2.00 ";
        QTest::newRow("red cal") << "REQUEST_SET_RED_INTENSITY_CAL 0.50 " << "REQUEST_GET_RED_INTENSITY_CAL " << "RN_G_RED_CAL 0.50 ";
        QTest::newRow("serial") << "REQUEST_SET_SERIAL SN-77 " << "REQUEST_GET_SERIAL " << "RN_G_SERIAL SN-77 ";
        QTest::newRow("build date") << "REQUEST_SET_DEVICE_BUILD_DATE 2024-02-29 " << "REQUEST_GET_DEVICE_BUILD_DATE " << "RN_G_B_DATE 2024-02-29 ";
        QTest::newRow("calibration date") << "REQUEST_SET_CALIBRATION_DATE 2026-03-01 " << "REQUEST_GET_CALIBRATION_DATE " << "RN_G_CAL_DATE 2026-03-01 ";
    }
    void settingsAreReadBackByTheMatchingGet()
    {
        QFETCH(QString, set);
        QFETCH(QString, get);
        QFETCH(QString, response);
        auto lSimulator = startSimulator();
        SimHost lHost;
        QCOMPARE(lHost.open(0x007B, 0x0141), DWORD(0));
        QCOMPARE(lHost.send(get.toStdString()), DWORD(0));
        // Each step waits for its reply before the next send, so a reply is never matched to the
        // wrong request.
        QVERIFY(QString::fromStdString(lHost.receiveText()) != response); // not the default already
        QCOMPARE(lHost.send(set.toStdString()), DWORD(0));
        QCOMPARE(QString::fromStdString(lHost.receiveText()), QString("RN_SUCCESS "));
        QCOMPARE(lHost.send(get.toStdString()), DWORD(0));
        QCOMPARE(QString::fromStdString(lHost.receiveText()), response);
    }

    void eventsFollowTheResponse_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("frequencyTimeout");
        QTest::addColumn<QStringList>("reports");
        // Each row lists the reply and every event expected to follow it, in order.
        QTest::newRow("illumination") << "REQUEST_ILLUMINATION_SET 2 4000 " << false
                                      << QStringList{"RN_SUCCESS ", "E_ILL_COMPLETE "};
        QTest::newRow("buzzer") << "REQUEST_BUZZER 500 " << false << QStringList{"RN_SUCCESS ", "E_BZ_COMPLETE "};
        QTest::newRow("sound") << "REQUEST_SOUND 4 " << false << QStringList{"RN_SUCCESS ", "E_BZ_COMPLETE "};
        // Two frames; the button is pressed half-way: 10 Hz + (50 - 10) / 2 = 30 Hz.
        QTest::newRow("frequency test")
            << "REQUEST_FREQUENCY_TEST_START 1.00 1.00 1.00 10.00 50.00 10000 2000 " << false
            << QStringList{"RN_SUCCESS ", "E_FT_BUTTON 30.00 "};
        // Same start as the row above. The frequencyTimeout knob turns the button event into
        // E_FT_TIMEOUT.
        QTest::newRow("frequency test timing out")
            << "REQUEST_FREQUENCY_TEST_START 1.00 1.00 1.00 10.00 50.00 10000 2000 " << true
            << QStringList{"RN_SUCCESS ", "E_FT_TIMEOUT "};
        // Kind 2 result: kind, passed (1), the value the request gave.
        QTest::newRow("factory test") << "REQUEST_FACTORY_TEST_START 2 5 " << false
                                      << QStringList{"RN_SUCCESS ", "E_FACTORY_TEST_RESULT 2 1 5 ", "E_FACTORY_TEST_RESULT 2 1 5 ",
                                                     "E_FACTORY_TEST_RESULT 2 1 5 ", "E_FACTORY_TEST_COMPLETE "};
        // Four dump lines of 16 bytes each, counting up from 00 to 3F, then the completion event.
        QTest::newRow("dump") << "REQUEST_DUMP " << false
                              << QStringList{"RN_SUCCESS ", "E_DD 000102030405060708090A0B0C0D0E0F ",
                                             "E_DD 101112131415161718191A1B1C1D1E1F ", "E_DD 202122232425262728292A2B2C2D2E2F ",
                                             "E_DD 303132333435363738393A3B3C3D3E3F ", "E_DD_COMPLETE "};
    }
    void eventsFollowTheResponse()
    {
        QFETCH(QString, request);
        QFETCH(bool, frequencyTimeout);
        QFETCH(QStringList, reports);
        Options lOptions;
        // The stop test's comment shows a larger timeScale moving events later (4.0 puts the first
        // one at 800 ms). The small value here keeps each row short.
        lOptions.timeScale = 0.01;
        lOptions.faults.frequencyTimeout = frequencyTimeout;
        auto lSimulator = startSimulator(lOptions);
        SimHost lHost;
        QCOMPARE(lHost.open(0x007B, 0x0141), DWORD(0));
        QCOMPARE(lHost.send(request.toStdString()), DWORD(0));
        QStringList lReceived;
        // Reads, with no time-out, exactly as many reports as the row lists, so the compare checks
        // both content and order.
        while (lReceived.size() < reports.size())
            lReceived << QString::fromStdString(lHost.receiveText());
        QCOMPARE(lReceived, reports);
    }

    // Slow on purpose: silence can only be shown by waiting past the time the event was due.
    void stopEndsARunningTestWithoutFurtherEvents_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::newRow("frequency test") << "REQUEST_FREQUENCY_TEST_START 1.00 1.00 1.00 10.00 50.00 1600 0 "
                                        << "REQUEST_FREQUENCY_TEST_STOP ";
        // A frequency-test stop must also end a running factory test, and answers RN_SUCCESS like
        // the first row's stop.
        QTest::newRow("factory test, frequency stop") << "REQUEST_FACTORY_TEST_START 2 5 " << "REQUEST_FREQUENCY_TEST_STOP ";
    }
    void stopEndsARunningTestWithoutFurtherEvents()
    {
        QFETCH(QString, start);
        QFETCH(QString, stop);
        Options lOptions;
        lOptions.timeScale = 4.0; // the first event is due 800 ms after the start
        auto lSimulator = startSimulator(lOptions);
        SimHost lHost;
        QCOMPARE(lHost.open(0x007B, 0x0141), DWORD(0));
        QCOMPARE(lHost.send(start.toStdString()), DWORD(0));
        QCOMPARE(lHost.receiveText(), std::string("RN_SUCCESS "));
        QCOMPARE(lHost.send(stop.toStdString()), DWORD(0));
        QCOMPARE(lHost.receiveText(), std::string("RN_SUCCESS "));
        // Waiting 1500 ms, well past the 800 ms due time, shows the stop cancelled the event
        // rather than delayed it.
        QCOMPARE(lHost.receiveText(1500), std::string("timeout"));
        // The instrument goes on answering.
        QCOMPARE(lHost.send("REQUEST_GET_BUTTON "), DWORD(0));
        // This reply is collected by the read left pending when the 1500 ms wait timed out.
        QCOMPARE(lHost.receiveText(), std::string("RN_G_BUTTON 0 "));
    }

    void faultKnobsShowAtTheHost_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("no response") << "no response" << "REQUEST_GET_VERSION " << QStringList{"timeout"};
        // The garbage row expects its bytes exactly, since receiveText keeps everything up to the
        // first zero.
        QTest::newRow("garbage") << "garbage" << "REQUEST_GET_VERSION " << QStringList{"\x01\x7F#!GARBAGE 12 "};
        // After an error reply, no completion event follows, which the trailing timeout shows.
        QTest::newRow("error response") << "error" << "REQUEST_BUZZER 100 " << QStringList{"RN_ERROR 7 ", "timeout"};
        QTest::newRow("event first") << "event first" << "REQUEST_ILLUMINATION_SET 1 100 "
                                     << QStringList{"E_ILL_COMPLETE ", "RN_SUCCESS ", "E_ILL_COMPLETE "};
        QTest::newRow("read failure") << "read failure" << "REQUEST_GET_VERSION " << QStringList{"error 31"};
        // A send failure is recorded as its own entry, and no reply follows the failed write.
        QTest::newRow("write failure") << "write failure" << "REQUEST_GET_VERSION " << QStringList{"write error 31", "timeout"};
        QTest::newRow("unplug mid request") << "unplug" << "REQUEST_GET_VERSION " << QStringList{"error 1167"};
        // The same unplug knob ends the read after the reply when the request gets one first, and
        // without a reply otherwise.
        QTest::newRow("unplug after the response") << "unplug" << "REQUEST_BUZZER 100 " << QStringList{"RN_SUCCESS ", "error 1167"};
        // The error knob is limited by onlyRequest to GET_SERIAL, so GET_VERSION still gets its
        // normal default reply.
        QTest::newRow("knob for another request") << "other request" << "REQUEST_GET_VERSION "
                                                  << QStringList{"RN_G_VERSION 1.0.0 "};
    }
    void faultKnobsShowAtTheHost()
    {
        QFETCH(QString, fault);
        QFETCH(QString, request);
        QFETCH(QStringList, seen);
        Options lOptions;
        lOptions.timeScale = 0.05;
        auto lSimulator = startSimulator(lOptions);
        Faults lFaults;
        lFaults.noResponse = fault == "no response";
        lFaults.garbageResponse = fault == "garbage";
        // The other-request row reuses the error knob, so any leak onto GET_VERSION would show as
        // RN_ERROR 7.
        lFaults.errorResponse = fault == "error" || fault == "other request";
        lFaults.errorCode = 7;
        lFaults.eventBeforeResponse = fault == "event first";
        // For numeric knobs, 0 means off and any other value is the error to report, which the
        // rows expect back as 31.
        lFaults.readFailure = fault == "read failure" ? 31 : 0;
        lFaults.writeFailure = fault == "write failure" ? 31 : 0;
        lFaults.unplugMidRequest = fault == "unplug";
        if (fault == "other request")
            lFaults.onlyRequest = "REQUEST_GET_SERIAL";
        lSimulator->setFaults(lFaults);

        SimHost lHost;
        QCOMPARE(lHost.open(0x007B, 0x0141), DWORD(0));
        QStringList lSeen;
        // Only the final expected entry, and only when it is "timeout", gets a 200 ms limit in the
        // loop below. Every other read waits without limit.
        if (DWORD lWrite = lHost.send(request.toStdString()))
            lSeen << QString("write error %1").arg(lWrite);
        // Silence is judged after the events of a good answer would have come (100 ms scaled).
        while (lSeen.size() < seen.size())
            lSeen << QString::fromStdString(lHost.receiveText(seen.size() - lSeen.size() == 1 && seen.last() == "timeout" ? 200 : INFINITE));
        QCOMPARE(lSeen, seen);
        // Both unplug rows must also leave the simulator in State::Unplugged.
        if (fault == "unplug")
            QCOMPARE(lSimulator->state(), State::Unplugged);
    }

    void unterminatedResponseFillsTheWholeReport()
    {
        auto lSimulator = startSimulator();
        Faults lFaults;
        lFaults.unterminatedReport = true;
        lSimulator->setFaults(lFaults);
        SimHost lHost;
        QCOMPARE(lHost.open(0x007B, 0x0141), DWORD(0));
        QCOMPARE(lHost.send("REQUEST_GET_VERSION "), DWORD(0));
        std::string lReport;
        // receive() is used directly so the report's full size and missing zero byte can be
        // checked.
        QCOMPARE(lHost.receive(lReport), DWORD(0));
        QCOMPARE(lReport.size(), size_t(64));
        QCOMPARE(lReport.find('\0'), std::string::npos);
        // Only the first 23 bytes are compared: the reply text and the start of the bytes that
        // fill the rest of the report instead of zeros.
        QCOMPARE(lReport.substr(0, 23), std::string("RN_G_VERSION 1.0.0 7777"));
    }

    void deviceKnobsChangeWhatTheBusShows()
    {
        Options lOptions;
        lOptions.vendor = 0x2981;
        lOptions.faults.refuseOpen = true;
        lOptions.faults.twoDevices = true;
        auto lSimulator = startSimulator(lOptions);
        SimHost lHost;
        // Refusing the open fails the data handles with ERROR_ACCESS_DENIED, even though the
        // lookup's probe still found the path.
        QCOMPARE(lHost.open(0x2981, 0x0141), DWORD(ERROR_ACCESS_DENIED));
        // The vendor option replaces the default vendor ID, so nothing answers to the default
        // pair.
        QCOMPARE(lHost.findDevicePath(0x007B, 0x0141), std::string());
        QCOMPARE(lHost.findDevicePath(0x2981, 0x0141),
                 std::string("\\\\?\\HID#VID_2981&PID_0141#T7-0000001#{4D1E55B2-F16F-11CF-88CB-001111000030}"));

        // Starting from the current faults keeps twoDevices on while clearing only refuseOpen.
        Faults lFaults = lSimulator->faults();
        lFaults.refuseOpen = false;
        lSimulator->setFaults(lFaults);
        // Both interfaces answer; the host opens the first.
        QCOMPARE(lHost.open(0x2981, 0x0141), DWORD(0));
        QCOMPARE(lHost.send("REQUEST_GET_BUTTON "), DWORD(0));
        QCOMPARE(lHost.receiveText(), std::string("RN_G_BUTTON 0 "));
        // twoDevices shows as a second interface with the same IDs, its name ending in -2.
        QCOMPARE(UsbBus::listInterfaces(mBus->path().toStdString(), "HID"),
                 (std::vector<std::string>{"HID#VID_2981&PID_0141#T7-0000001", "HID#VID_2981&PID_0141#T7-0000001-2"}));
    }

    void updateEnterLeavesAndComesBackAsTheBootLoader()
    {
        Options lOptions;
        lOptions.timeScale = 0.1;
        auto lSimulator = startSimulator(lOptions);
        SimHost lHost;
        QCOMPARE(lHost.open(0x007B, 0x0141), DWORD(0));
        QCOMPARE(lHost.send("REQUEST_FIRMWARE_UPDATE_ENTER "), DWORD(0));
        QCOMPARE(lHost.receiveText(), std::string("RN_SUCCESS "));
        // The read left pending after the reply fails as the instrument leaves the bus. This is
        // the same error 1167 every test sees when the device goes away.
        QCOMPARE(lHost.receiveText(), std::string("error 1167"));
        QVERIFY(lSimulator->waitForState(State::BootLoader, 60000));
        // An empty class lists every interface. Only the boot loader's USB interface remains, with
        // its own IDs and the same serial.
        QCOMPARE(UsbBus::listInterfaces(mBus->path().toStdString(), ""),
                 std::vector<std::string>{"USB#VID_1CBE&PID_00FF#T7-0000001"});
    }

    void noticesFollowTheInstrumentIntoItsBootLoader()
    {
        gNotices.clear();
        WNDCLASSEXW lClass{};
        lClass.cbSize = sizeof lClass;
        lClass.lpfnWndProc = noticeProcedure;
        lClass.lpszClassName = L"TEST_SIM_NOTICES";
        QVERIFY(RegisterClassExW(&lClass));
        // HWND_MESSAGE creates a message-only window, which is enough to receive the registered
        // device notifications.
        HWND lWindow = CreateWindowExW(0, L"TEST_SIM_NOTICES", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
        DEV_BROADCAST_DEVICEINTERFACE_W lFilter{};
        lFilter.dbcc_size = sizeof lFilter;
        lFilter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
        lFilter.dbcc_classguid = GUID_DEVINTERFACE_HID;
        // One registration for HID interfaces and one for USB device interfaces: the instrument
        // shows under both, the boot loader only under USB.
        HDEVNOTIFY lHid = RegisterDeviceNotificationW(lWindow, &lFilter, 0);
        lFilter.dbcc_classguid = GUID_DEVINTERFACE_USB_DEVICE;
        HDEVNOTIFY lUsb = RegisterDeviceNotificationW(lWindow, &lFilter, 0);
        QVERIFY(lWindow && lHid && lUsb);

        Options lOptions;
        lOptions.timeScale = 0.1;
        auto lSimulator = startSimulator(lOptions);
        // Registration comes before the simulator starts, so its arrival notices are not missed.
        QVERIFY(waitForNotice(lWindow, DBT_DEVICEARRIVAL, L"HID#VID_007B&PID_0141#"));
        QVERIFY(waitForNotice(lWindow, DBT_DEVICEARRIVAL, L"USB#VID_007B&PID_0141#"));

        SimHost lHost;
        QCOMPARE(lHost.open(0x007B, 0x0141), DWORD(0));
        QCOMPARE(lHost.send("REQUEST_FIRMWARE_UPDATE_ENTER "), DWORD(0));
        QCOMPARE(lHost.receiveText(), std::string("RN_SUCCESS "));
        QCOMPARE(lHost.receiveText(), std::string("error 1167")); // the pending read, as it leaves
        // Both old interfaces must be removed and the boot loader's USB interface must arrive,
        // each found in gNotices in any order.
        QVERIFY(waitForNotice(lWindow, DBT_DEVICEREMOVECOMPLETE, L"HID#VID_007B&PID_0141#"));
        QVERIFY(waitForNotice(lWindow, DBT_DEVICEREMOVECOMPLETE, L"USB#VID_007B&PID_0141#"));
        QVERIFY(waitForNotice(lWindow, DBT_DEVICEARRIVAL, L"USB#VID_1CBE&PID_00FF#"));
        // Windows' form of the name: the interface path with its class.
        QVERIFY(std::any_of(gNotices.begin(), gNotices.end(), [](const auto &aNotice) {
            return aNotice.second == L"\\\\?\\USB#VID_1CBE&PID_00FF#T7-0000001#{A5DCBF10-6530-11D2-901F-00C04FB951ED}";
        }));

        // Stops the simulator while the window and registrations still exist, then releases them.
        lSimulator.reset();
        QVERIFY(UnregisterDeviceNotification(lHid) && UnregisterDeviceNotification(lUsb));
        QVERIFY(DestroyWindow(lWindow));
        // Unregistering the class lets RegisterClassExW succeed if this test runs again in the
        // same process.
        QVERIFY(UnregisterClassW(L"TEST_SIM_NOTICES", NULL));
    }

    void programDocumentsItsOptionsAndLeavesTheBusOnSignals_data()
    {
        QTest::addColumn<bool>("terminate");
        QTest::newRow("SIGTERM") << true;
        QTest::newRow("Ctrl-C") << false;
    }
    void programDocumentsItsOptionsAndLeavesTheBusOnSignals()
    {
        QFETCH(bool, terminate);
        QProcess lHelp;
        // Every option listed below must appear in the help text, and a missing one is named in
        // the failure message.
        lHelp.start(TOVREK7_SIM_PROGRAM, {"--help"});
        QVERIFY(lHelp.waitForFinished(-1));
        QString lText = lHelp.readAllStandardOutput();
        for (const char *lOption :
             {"--bus", "--vendor", "--serial", "--firmware-version", "--firmware-date", "--boot-loader", "--verbose",
              "--fault-request", "--no-response", "--garbage-response", "--event-before-response", "--error-response",
              "--unterminated-report", "--read-failure", "--write-failure", "--unplug-mid-request", "--refuse-open",
              "--two-devices", "--second-boot-loader", "--foreign-dfu", "--download-error", "--frequency-timeout",
              "--replug-after", "--time-scale", "--make-image"})
            QVERIFY2(lText.contains(lOption), lOption);

        QProcess lProgram;
        // Forwarded output puts the program's verbose log into the test log.
        lProgram.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        lProgram.start(TOVREK7_SIM_PROGRAM, {"--bus", mBus->path(), "--serial", "BYHAND", "--verbose"});
        QVERIFY(lProgram.waitForStarted(-1));
        // The interface's entry in the bus folder is named by the identity with the given serial.
        // The test waits up to 60 s for it before opening.
        QString lSocket = mBus->path() + "/HID#VID_007B&PID_0141#BYHAND";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lSocket), 60000);
        SimHost lHost;
        QCOMPARE(lHost.open(0x007B, 0x0141), DWORD(0));
        QCOMPARE(lHost.send("REQUEST_GET_SERIAL "), DWORD(0));
        QCOMPARE(lHost.receiveText(), std::string("RN_G_SERIAL BYHAND "));
        // SIGTERM through QProcess, or SIGINT as Ctrl-C would send. Either must end the program
        // normally with code 0.
        if (terminate)
            lProgram.terminate();
        else
            ::kill(pid_t(lProgram.processId()), SIGINT);
        QVERIFY(lProgram.waitForFinished(-1));
        QCOMPARE(lProgram.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lProgram.exitCode(), 0);
        // The bus folder must be left empty, hidden entries included.
        QCOMPARE(QDir(mBus->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        // The host, still open, sees the device gone on its next read.
        QCOMPARE(lHost.receiveText(), std::string("error 1167"));
    }
};

// No GUI application object is created; the notice test runs its own message loop through
// waitForNotice.
QTEST_GUILESS_MAIN(TestTovrek7Sim)
#include "tst_tovrek7sim.moc"
