// The simulated USB bus: one Unix SOCK_SEQPACKET socket per device interface in a bus folder.
//
// A socket's file name is the interface's identity, "<class>#VID_xxxx&PID_xxxx#<instance>",
// class HID or USB. A socket appearing is an arrival, vanishing a removal. Every connection
// starts with a hello naming its role; after that one packet is one report or one
// transaction:
//   client -> device  'H' role            hello (role Probe, Read or Write)
//                     'O' bytes           output report, or a request to the DFU boot loader
//   device -> client  'A' code32 [bytes]  answer to a hello or an 'O' (code 0: accepted)
//                     'I' bytes           input report (read connections only)
//                     'E' code32          the device failed the pending read with this code
// Codes are Windows error codes, or DFU result codes for the boot loader's transactions.
//
// Nothing waits on the other side without a limit (deviceTimeoutMs): a device whose process
// has stopped fails a client's open with kErrorGenFailure and a transaction with
// kErrorSemTimeout, as a hung USB device fails on Windows, and a client that stops reading
// is dropped by the device.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace UsbBus {

enum class Role : uint8_t { Probe = 'P', Read = 'R', Write = 'W' };

constexpr uint8_t kHello = 'H';
constexpr uint8_t kOutput = 'O';
constexpr uint8_t kAnswer = 'A';
constexpr uint8_t kInput = 'I';
constexpr uint8_t kReadError = 'E';

// Largest packet carried (a DFU block and its header).
constexpr size_t kMaxPacket = 4096;
// One HID report on the wire: the report ID byte and 64 bytes.
constexpr size_t kReportSize = 65;

// Windows error codes used on the bus.
constexpr uint32_t kErrorFileNotFound = 2;
constexpr uint32_t kErrorAccessDenied = 5;
constexpr uint32_t kErrorGenFailure = 31;
constexpr uint32_t kErrorInvalidFunction = 1;
constexpr uint32_t kErrorSemTimeout = 121;
constexpr uint32_t kErrorDeviceNotConnected = 1167;

// How long either side waits for the other: TOVREK7_USB_TIMEOUT_MS when it holds a positive
// number, else 5000 ms.
int deviceTimeoutMs();

// The bus folder: TOVREK7_USB_BUS, else "tovrek7-usb-bus" under XDG_RUNTIME_DIR, else
// /tmp/tovrek7-usb-bus-<uid>.
std::string busFolder();
// Creates the folder (and its parents) when missing; false when it cannot.
bool ensureFolder(const std::string &aFolder);

struct InterfaceId {
    std::string interfaceClass; // "HID" or "USB"
    uint16_t vendor = 0;
    uint16_t product = 0;
    std::string instance;
};

std::string interfaceName(const InterfaceId &aId);
bool parseInterfaceName(const std::string &aName, InterfaceId &aId);
// "{4D1E55B2-F16F-11CF-88CB-001111000030}" for HID, "{A5DCBF10-6530-11D2-901F-00C04FB951ED}" for USB,
// empty for anything else.
std::string interfaceClassGuidText(const std::string &aInterfaceClass);
// The Windows device path of an interface: "\\?\" + name + "#" + class GUID.
std::string devicePath(const std::string &aName);
// The interface name inside a device path (the reverse of devicePath; a bare name is kept).
std::string nameFromDevicePath(const std::string &aPath);
// Present interfaces of a class (all when empty), sorted by name.
std::vector<std::string> listInterfaces(const std::string &aFolder, const std::string &aInterfaceClass);

// Client side: a connection to one interface. Results are Windows error codes.
class Connection
{
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Fails with kErrorGenFailure when the device does not take the connection or answer
    // its hello in time. The descriptor is non-blocking.
    uint32_t open(const std::string &aFolder, const std::string &aName, Role aRole);
    void close();
    bool isOpen() const { return mFd >= 0; }
    int fd() const { return mFd; }

    // Sends an 'O' packet and waits for its answer; the answer's code is the result, its
    // bytes go to aReply. A lost device gives kErrorDeviceNotConnected; one that does not
    // answer in time gives kErrorSemTimeout and the connection is closed, so that a late
    // answer is never taken for the answer to a later packet.
    uint32_t transact(const uint8_t *aData, size_t aLength, std::vector<uint8_t> *aReply = nullptr);

private:
    int mFd = -1;
};

// Device side: one interface on the bus, served by a thread of its own.
class Device
{
public:
    // Called on the device's thread for each 'O' packet; returns the answer's code and may
    // fill the answer's bytes.
    using OutputHandler = std::function<uint32_t(const std::vector<uint8_t> &aData, std::vector<uint8_t> &aReply)>;

    Device(std::string aFolder, std::string aName, OutputHandler aHandler);
    ~Device();
    Device(const Device &) = delete;
    Device &operator=(const Device &) = delete;

    const std::string &name() const { return mName; }
    const std::string &folder() const { return mFolder; }

    // Appears on the bus (the socket is listening before its name appears). False with a
    // reason when the name is taken by a live device or the socket cannot be made.
    bool plug(std::string *aError = nullptr);
    // Leaves the bus: every connection is closed (pending reads fail as on a removed device),
    // then the name vanishes. Never call it from this device's own handler.
    void unplug();
    bool isPlugged() const { return mPlugged.load(); }

    // An input report to every open read connection: the report ID 0 and aData padded with
    // zero bytes to 64 (at most 64 bytes are taken). A connection whose queue is full loses it.
    void sendInputReport(const uint8_t *aData, size_t aLength);
    // Fails the pending (or next) read of every read connection with aCode.
    void failReads(uint32_t aCode);
    // Read and write opens are refused with access denied while set; probes still work.
    void setRefuseOpen(bool aRefuse) { mRefuseOpen = aRefuse; }
    size_t readerCount() const;

private:
    struct Peer {
        int fd = -1;
        char role = 0; // 0 until the hello
    };
    void serve();
    void wake();
    void handlePacket(Peer &aPeer);

    std::string mFolder;
    std::string mName;
    OutputHandler mHandler;
    std::atomic<bool> mPlugged{false};
    std::atomic<bool> mRefuseOpen{false};
    std::atomic<bool> mStop{false};
    int mListenFd = -1;
    int mWakeFd = -1;
    std::thread mThread;
    mutable std::mutex mPeersMutex;
    std::vector<Peer> mPeers;
};

} // namespace UsbBus
