// tovrek7_sim: the simulated Tovrek7 as a program, on the simulated USB bus.
#include "lmdfu_image.h"
#include "tovrek7sim/simulator.h"
#include "usb_bus/usb_bus.h"

#include <boost/program_options.hpp>

#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>

#include <pthread.h>

namespace po = boost::program_options;

namespace {

// Only the two listed vendor values pass. Text that std::stoul cannot parse throws
// std::invalid_argument instead, and main's catch reports either case as a usage error with exit
// code 2.
uint16_t parseVendor(const std::string &aText)
{
    // Base 0 lets stoul take a 0x prefix as hex, a leading 0 as octal and anything else as
    // decimal, so "0x007B" and "123" give the same value.
    unsigned long lValue = std::stoul(aText, nullptr, 0);
    if (lValue != 0x007B && lValue != 0x2981)
        throw po::error("--vendor must be 0x007B or 0x2981");
    return static_cast<uint16_t>(lValue);
}

// Maps the option word to the device error code that Faults::downloadError holds; any other word
// throws, which makes it a usage error.
int32_t parseDownloadError(const std::string &aText)
{
    if (aText == "dnload")
        return -12;
    if (aText == "verify")
        return -14;
    throw po::error("--download-error must be 'dnload' or 'verify'");
}

} // namespace

// Parses the options and then either writes a firmware image and exits, or puts the simulator on
// the bus until SIGINT or SIGTERM. Exit codes: 0 for success or help, 2 for a command-line error,
// 1 for an image or bus failure.
int main(int argc, char **argv)
{
    Tovrek7Sim::Options lOptions;
    // A reference, so the fault knobs bound below write straight into lOptions.faults.
    Tovrek7Sim::Faults &lFaults = lOptions.faults;
    // Options that need checking or converting are first parsed into plain strings here and
    // converted after notify; their initial values become the defaults shown in the help.
    std::string lVendor = "0x007B", lDownloadError, lImageFile, lImageVersion = "1.0.0";
    bool lVerbose = false;

    po::options_description lGeneral("Options");
    // Each po::value(&x) writes its parsed value into the bound variable when po::notify runs, not
    // when it is declared.
    lGeneral.add_options()
        ("help,h", "show this help and exit")
        ("bus", po::value(&lOptions.busFolder),
         "bus folder (default: $TOVREK7_USB_BUS, else tovrek7-usb-bus under $XDG_RUNTIME_DIR, else /tmp/tovrek7-usb-bus-<uid>)")
        ("vendor", po::value(&lVendor)->default_value(lVendor), "USB vendor identifier: 0x007B or 0x2981 (product is 0x0141)")
        ("serial", po::value(&lOptions.serialNumber)->default_value(lOptions.serialNumber), "serial number (also the USB instance name)")
        ("firmware-version", po::value(&lOptions.firmwareVersion)->default_value(lOptions.firmwareVersion), "firmware version reported to REQUEST_GET_VERSION")
        ("firmware-date", po::value(&lOptions.firmwareBuildDate)->default_value(lOptions.firmwareBuildDate), "firmware build date reported to REQUEST_GET_FIRMWARE_BUILD_DATE")
        ("boot-loader", po::bool_switch(&lOptions.startInBootLoader), "start in the DFU boot loader (vendor 0x1CBE, product 0x00FF)")
        ("verbose,v", po::bool_switch(&lVerbose), "trace every request, reply and event on standard error")
        ("time-scale", po::value(&lOptions.timeScale)->default_value(1.0), "multiply every duration of the instrument by this factor")
        ("button-at", po::value(&lOptions.buttonAt)->default_value(0.5), "when a frequency test's button is pressed, as a fraction of its duration")
        ("make-image", po::value(&lImageFile), "write a firmware image with --image-version to this file and exit")
        ("image-version", po::value(&lImageVersion)->default_value(lImageVersion), "version text of the image --make-image writes");

    // A second description group, so --help prints the fault knobs under their own heading.
    po::options_description lKnobs("Fault knobs");
    lKnobs.add_options()
        ("fault-request", po::value(&lFaults.onlyRequest), "apply the per-request knobs only to this request (e.g. REQUEST_GET_VERSION); default: every request")
        ("no-response", po::bool_switch(&lFaults.noResponse), "per request: send neither response nor events")
        ("garbage-response", po::bool_switch(&lFaults.garbageResponse), "per request: answer with a report that is no response")
        ("event-before-response", po::bool_switch(&lFaults.eventBeforeResponse), "per request: send the request's first event before its response")
        ("error-response", po::value(&lFaults.errorCode)->implicit_value(1), "per request: answer RN_ERROR with this device error code (default 1), no events")
        ("unterminated-report", po::bool_switch(&lFaults.unterminatedReport), "per request: the response fills all 64 bytes of its report, with no zero byte")
        ("read-failure", po::value(&lFaults.readFailure)->implicit_value(31), "per request: fail the host's pending read with this Windows error (default 31) instead of answering")
        ("write-failure", po::value(&lFaults.writeFailure)->implicit_value(31), "per request: fail the host's write of the request with this Windows error (default 31)")
        ("unplug-mid-request", po::bool_switch(&lFaults.unplugMidRequest), "per request: leave the bus after the request (after the response when events follow)")
        ("replug-after", po::value(&lFaults.replugAfterMs)->default_value(2000), "after --unplug-mid-request, come back after this many ms (negative: never)")
        ("refuse-open", po::bool_switch(&lFaults.refuseOpen), "the HID interface cannot be opened for reading or writing")
        ("two-devices", po::bool_switch(&lFaults.twoDevices), "show a second, identical HID interface")
        ("second-boot-loader", po::bool_switch(&lFaults.secondBootLoader), "in the boot loader, show a second boot loader beside it")
        ("foreign-dfu", po::bool_switch(&lFaults.foreignDfuDevice), "show another DFU device (vendor 0x1CBE, product 0x00FD) on the bus all the time")
        ("download-error", po::value(&lDownloadError), "make a firmware download fail: 'dnload' (DFU_ERR_DNLOAD_FAIL) or 'verify' (the flash is written wrong, so verification fails)")
        ("frequency-timeout", po::bool_switch(&lFaults.frequencyTimeout), "frequency tests end with E_FT_TIMEOUT after duration plus hold time");

    // Both groups are merged for parsing, so the knobs and the general options can be mixed freely
    // on the command line.
    po::options_description lAll;
    lAll.add(lGeneral).add(lKnobs);
    po::variables_map lValues;
    try {
        // Parse errors and type errors from store or notify both land in the catch below.
        po::store(po::parse_command_line(argc, argv, lAll), lValues);
        po::notify(lValues);
        // Help is checked only after notify, so a malformed option given next to --help is still
        // reported as an error.
        if (lValues.count("help")) {
            std::cout << "Usage: tovrek7_sim [options]\n"
                         "The simulated Tovrek7 on the simulated USB bus. Runs until Ctrl-C or SIGTERM, which take it\n"
                         "off the bus.\n\n"
                      << lAll;
            return 0;
        }
        // Converted only after parsing succeeds, so a bad vendor gives the same usage message and
        // exit code as a parse error.
        lOptions.vendor = parseVendor(lVendor);
        // errorCode alone cannot show whether the knob was given, so the switch comes from the
        // option's presence.
        lFaults.errorResponse = lValues.count("error-response") > 0;
        if (!lDownloadError.empty())
            lFaults.downloadError = parseDownloadError(lDownloadError);
        // Every duration of the instrument is multiplied by this factor; zero is accepted and
        // makes every timed action due at once.
        if (lOptions.timeScale < 0)
            throw po::error("--time-scale must not be negative");
    } catch (const std::exception &aError) {
        std::cerr << "tovrek7_sim: " << aError.what() << "\nTry 'tovrek7_sim --help'.\n";
        return 2;
    }

    // With --make-image the program writes the file and exits without going on the bus.
    if (!lImageFile.empty()) {
        // A 4096-byte payload whose byte i is (i * 7 + 3) mod 256: byte 0 is 3, byte 1 is 10, byte
        // 37 is 262 mod 256 = 6, so the same image comes out on every run.
        std::vector<uint8_t> lPayload(4096);
        for (size_t i = 0; i < lPayload.size(); ++i)
            lPayload[i] = static_cast<uint8_t>(i * 7 + 3);
        std::vector<uint8_t> lImage = LmdfuImage::makeImage(lImageVersion, lPayload);
        // An empty result means makeImage rejected the version text; the message states the rule
        // it applies.
        if (lImage.empty()) {
            std::cerr << "tovrek7_sim: '" << lImageVersion
                      << "' cannot be a firmware version (1 to 20 printable characters, no blank)\n";
            return 1;
        }
        // Binary mode writes the bytes unchanged; a file that cannot be opened also makes the
        // write fail, giving exit code 1.
        std::ofstream lOut(lImageFile, std::ios::binary);
        if (!lOut.write(reinterpret_cast<const char *>(lImage.data()), std::streamsize(lImage.size()))) {
            std::cerr << "tovrek7_sim: cannot write " << lImageFile << "\n";
            return 1;
        }
        return 0;
    }

    // Ctrl-C and SIGTERM are taken by this thread alone, so the bus is always left tidily.
    sigset_t lSignals;
    sigemptyset(&lSignals);
    sigaddset(&lSignals, SIGINT);
    sigaddset(&lSignals, SIGTERM);
    // Blocked before the Simulator exists, so threads created afterwards, such as the simulator's
    // timer thread, inherit the mask and the signals stay pending for sigwait.
    pthread_sigmask(SIG_BLOCK, &lSignals, nullptr);

    // Serialises trace lines coming from device threads and the timer thread; it lives until main
    // returns, after stop has ended all tracing.
    std::mutex lOutput;
    if (lVerbose)
        lOptions.trace = [&lOutput](const std::string &aText) {
            std::lock_guard<std::mutex> lLock(lOutput);
            std::cerr << "tovrek7_sim: " << aText << std::endl;
        };
    // Resolved here only for the startup message, with the same fallback the simulator applies to
    // an empty bus folder.
    std::string lBus = lOptions.busFolder.empty() ? UsbBus::busFolder() : lOptions.busFolder;
    Tovrek7Sim::Simulator lSimulator(lOptions);
    std::string lError;
    // A bus failure is reported with the simulator's own text and exit code 1.
    if (!lSimulator.start(&lError)) {
        std::cerr << "tovrek7_sim: " << lError << "\n";
        return 1;
    }
    // Prints the interface name a host would look for: the boot loader's in boot-loader mode,
    // otherwise the first HID interface's.
    std::cerr << "tovrek7_sim: on the bus in " << lBus << " as "
              << (lOptions.startInBootLoader ? lSimulator.bootLoaderInterfaceName() : lSimulator.hidInterfaceName())
              << std::endl;
    int lSignal = 0;
    // Blocks until SIGINT or SIGTERM is pending; which of the two arrived does not matter.
    sigwait(&lSignals, &lSignal);
    // Clears pending timers and takes every device off the bus before returning; the Simulator
    // destructor then ends the timer thread.
    lSimulator.stop();
    std::cerr << "tovrek7_sim: left the bus" << std::endl;
    return 0;
}
