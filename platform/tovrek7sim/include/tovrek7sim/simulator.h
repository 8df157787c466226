// The simulated Tovrek7 on the simulated USB bus (usb_bus/usb_bus.h).
//
// Running, it is a HID interface "HID#VID_<vendor>&PID_0141#<serial>" beside the USB device
// interface of the same identity; it reassembles requests from output reports, answers each
// with a response and sends the events the request promises, with the instrument's timing.
// Told to enter its boot loader it leaves the bus and comes back as the TivaWare DFU boot
// loader "USB#VID_1CBE&PID_00FF#<serial>", which takes an image through the DFU library
// stand-in; closed with reset, it starts what its flash holds: a valid image (and reports the
// image's version), the old firmware when nothing was downloaded, or the boot loader again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tovrek7Sim {

constexpr uint16_t kProduct = 0x0141;
constexpr uint16_t kBootLoaderVendor = 0x1CBE;
constexpr uint16_t kBootLoaderProduct = 0x00FF;

// Faults to inject. The per-request ones apply to the request named in onlyRequest, or to
// every request when it is empty.
struct Faults {
    std::string onlyRequest;
    bool noResponse = false;          // neither response nor events
    bool garbageResponse = false;     // a report that is no response at all
    bool eventBeforeResponse = false; // the request's first event (or E_ILL_COMPLETE) comes first
    bool errorResponse = false;       // RN_ERROR with errorCode, no events
    int32_t errorCode = 1;
    bool unterminatedReport = false;  // the response fills all 64 bytes, no zero byte
    uint32_t readFailure = 0;         // Windows error code failing the host's read instead of a response
    uint32_t writeFailure = 0;        // Windows error code failing the host's write of the request
    bool unplugMidRequest = false;    // leaves the bus after the request (after the response when events follow)
    int replugAfterMs = -1;           // after such an unplug, comes back after this long (< 0: never)
    // Device-wide (twoDevices and secondBootLoader take effect when it next appears on the bus):
    bool refuseOpen = false;          // read and write opens of the HID interface are refused
    bool twoDevices = false;          // a second, identical HID interface ("<serial>-2")
    bool secondBootLoader = false;    // a second boot loader ("<serial>-2") beside ours
    bool foreignDfuDevice = false;    // another DFU device, product 0x00FD ("<serial>-F"), always present
    int32_t downloadError = 0;        // -12: the download fails; -14: flash is written wrong, so verify fails
    bool frequencyTimeout = false;    // a frequency test ends with E_FT_TIMEOUT, not E_FT_BUTTON
};

struct Options {
    std::string busFolder; // empty: UsbBus::busFolder()
    uint16_t vendor = 0x007B;
    std::string serialNumber = "T7-0000001";
    std::string firmwareVersion = "1.0.0";
    std::string firmwareBuildDate = "2026-01-15";
    bool startInBootLoader = false;
    // What the boot loader calls itself (its product string); empty: it gives none.
    std::string bootLoaderProduct = "Tovrek7 Boot Loader";
    // Every duration of the instrument (tests, ramps, leaving and coming back) is multiplied by it.
    double timeScale = 1.0;
    // Where the frequency test's button is pressed, as a fraction of its duration.
    double buttonAt = 0.5;
    // Called with each request received and each report sent, when set.
    std::function<void(const std::string &)> trace;
    Faults faults;
};

enum class State { Unplugged, Running, BootLoader };

class Simulator
{
public:
    explicit Simulator(Options aOptions);
    ~Simulator(); // leaves the bus
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    // Plugs in (running or in the boot loader, as the options say). False with a reason when the
    // bus cannot take it.
    bool start(std::string *aError = nullptr);
    // Leaves the bus and stops every timer.
    void stop();
    // Unplugging and plugging the cable; plug returns to the running firmware.
    void unplug();
    bool plug(std::string *aError = nullptr);

    State state() const;
    std::string firmwareVersion() const;
    void setFaults(const Faults &aFaults);
    Faults faults() const;
    // The texts of the requests received, in order (the latest 10,000 at least).
    std::vector<std::string> requests() const;
    // Waits until the state is aState (true) or aTimeoutMs passed (false).
    bool waitForState(State aState, int aTimeoutMs) const;
    // How often it has appeared on the bus (running or as the boot loader), and a wait for a count.
    int arrivals() const;
    bool waitForArrivals(int aCount, int aTimeoutMs) const;

    std::string hidInterfaceName() const;
    std::string bootLoaderInterfaceName() const;

private:
    class Impl;
    std::shared_ptr<Impl> mImpl;
};

} // namespace Tovrek7Sim
