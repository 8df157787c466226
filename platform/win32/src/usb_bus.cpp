/*
 * Simulates a USB bus with Unix SOCK_SEQPACKET sockets in one folder, one socket per device
 * interface, each named "<class>#VID_xxxx&PID_xxxx#<instance>". A Device binds and names its
 * socket in plug; then a serve thread accepts peers and answers each packet through handlePacket,
 * while sendInputReport and failReads push packets to every peer that opened as a reader. A
 * Connection connects, sends a hello carrying its role and waits for an answer; after that,
 * transact sends output packets and waits for the matching answer. Every packet starts with a kind
 * byte, answers carry a 4-byte little-endian result code after it, and each wait is bounded by
 * deviceTimeoutMs.
 */
#include "usb_bus/usb_bus.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace UsbBus {

namespace {

// Appends the code least significant byte first, so 0x12345678 adds 78 56 34 12; getCode reads
// four bytes back in the same order.
void putCode(std::vector<uint8_t> &aPacket, uint32_t aCode)
{
    for (int i = 0; i < 4; ++i)
        aPacket.push_back(static_cast<uint8_t>(aCode >> (8 * i)));
}

uint32_t getCode(const uint8_t *aBytes)
{
    return uint32_t(aBytes[0]) | uint32_t(aBytes[1]) << 8 | uint32_t(aBytes[2]) << 16 | uint32_t(aBytes[3]) << 24;
}

// Unix socket paths are limited to 107 bytes; a longer bus folder is reached through the
// descriptor of the folder itself.
class SocketAddress
{
public:
    // A path too long for sun_path is replaced by one through /proc/self/fd, which stays short
    // whatever the folder is. That path resolves only while the folder descriptor is open, so the
    // descriptor is kept until the destructor closes it.
    SocketAddress(const std::string &aFolder, const std::string &aName)
    {
        std::string lPath = aFolder + "/" + aName;
        if (lPath.size() >= sizeof(mAddress.sun_path)) {
            mFolderFd = ::open(aFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            lPath = "/proc/self/fd/" + std::to_string(mFolderFd) + "/" + aName;
        }
        mAddress.sun_family = AF_UNIX;
        // Marked invalid when even the shortened path does not fit; callers check this before
        // connecting or binding.
        mValid = lPath.size() < sizeof(mAddress.sun_path);
        if (mValid)
            std::memcpy(mAddress.sun_path, lPath.c_str(), lPath.size() + 1);
    }
    ~SocketAddress()
    {
        if (mFolderFd >= 0)
            ::close(mFolderFd);
    }
    bool valid() const { return mValid; }
    const sockaddr *address() const { return reinterpret_cast<const sockaddr *>(&mAddress); }
    socklen_t length() const { return sizeof(mAddress); }

private:
    sockaddr_un mAddress{};
    int mFolderFd = -1;
    bool mValid = false;
};

using Clock = std::chrono::steady_clock;

Clock::time_point deadlineFromNow()
{
    return Clock::now() + std::chrono::milliseconds(deviceTimeoutMs());
}

int remainingMs(Clock::time_point aDeadline)
{
    const auto lLeft = std::chrono::duration_cast<std::chrono::milliseconds>(aDeadline - Clock::now()).count();
    // Clamped to the range 0..60000 so the value always fits poll's int timeout. A deadline 90 s
    // away gives 60000, and waitReady then polls again for the rest.
    return lLeft > 0 ? int(std::min<long long>(lLeft, 60000)) : 0;
}

// False when the deadline passed first; true when the descriptor is ready or has something
// to report (an error, the other side gone), which the next send or receive then gives.
bool waitReady(int aFd, short aEvents, Clock::time_point aDeadline)
{
    for (;;) {
        pollfd lPoll{aFd, aEvents, 0};
        const int lReady = ::poll(&lPoll, 1, remainingMs(aDeadline));
        if (lReady > 0)
            return true;
        if (lReady == 0) {
            // remainingMs rounds down to whole milliseconds, so poll can time out just before the
            // deadline; in that case the loop polls again for the remainder.
            if (Clock::now() >= aDeadline)
                return false;
            continue;
        }
        // Poll errors other than EINTR return true, so the caller's next send or receive reports
        // the error itself.
        if (errno != EINTR)
            return true;
    }
}

// 0, kErrorSemTimeout when the other side takes nothing until the deadline, or
// kErrorDeviceNotConnected.
uint32_t sendPacket(int aFd, const std::vector<uint8_t> &aPacket, Clock::time_point aDeadline)
{
    for (;;) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of SIGPIPE, and that error
        // becomes kErrorDeviceNotConnected. MSG_DONTWAIT keeps a full socket from blocking past
        // the deadline.
        if (::send(aFd, aPacket.data(), aPacket.size(), MSG_NOSIGNAL | MSG_DONTWAIT) >= 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return kErrorDeviceNotConnected;
        if (!waitReady(aFd, POLLOUT, aDeadline))
            return kErrorSemTimeout;
    }
}

// Sends without waiting at all; false when the packet could not go.
bool sendNow(int aFd, const std::vector<uint8_t> &aPacket)
{
    for (;;) {
        if (::send(aFd, aPacket.data(), aPacket.size(), MSG_NOSIGNAL | MSG_DONTWAIT) >= 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// One packet; its length, 0 at the end of the connection, -1 on an error, -2 when nothing
// came until the deadline (without a deadline: nothing waiting).
ssize_t receivePacket(int aFd, std::vector<uint8_t> &aPacket, const Clock::time_point *aDeadline)
{
    // A SOCK_SEQPACKET receive takes exactly one packet, so the buffer is sized for the largest
    // packet and then cut to the received length.
    aPacket.resize(kMaxPacket);
    for (;;) {
        ssize_t lLength = ::recv(aFd, aPacket.data(), aPacket.size(), MSG_DONTWAIT);
        if (lLength >= 0) {
            aPacket.resize(size_t(lLength));
            return lLength;
        }
        if (errno == EINTR)
            continue;
        // A reset connection is treated like an orderly end.
        if (errno == ECONNRESET)
            return 0;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
        // Without a deadline, as in the serve thread, an empty socket returns -2 at once.
        if (!aDeadline || !waitReady(aFd, POLLIN, *aDeadline))
            return -2;
    }
}

} // namespace

int deviceTimeoutMs()
{
    // Only a whole decimal number from 1 to 600000 is accepted; a value such as "250ms", "0" or an
    // empty string leaves the 5000 ms default.
    if (const char *lText = std::getenv("TOVREK7_USB_TIMEOUT_MS"); lText && *lText) {
        char *lEnd = nullptr;
        const long lValue = std::strtol(lText, &lEnd, 10);
        if (*lEnd == 0 && lValue > 0 && lValue <= 600000)
            return int(lValue);
    }
    return 5000;
}

std::string busFolder()
{
    if (const char *lBus = std::getenv("TOVREK7_USB_BUS"); lBus && *lBus)
        return lBus;
    if (const char *lRuntime = std::getenv("XDG_RUNTIME_DIR"); lRuntime && *lRuntime)
        return std::string(lRuntime) + "/tovrek7-usb-bus";
    return "/tmp/tovrek7-usb-bus-" + std::to_string(::getuid());
}

bool ensureFolder(const std::string &aFolder)
{
    if (aFolder.empty())
        return false;
    std::string lPath;
    size_t lPos = 0;
    // Each pass makes the next prefix up to a slash. Starting the search at lPos + 1 skips a
    // leading slash, so "/a/b" tries "/a" and then "/a/b"; a prefix that already exists is passed
    // over.
    while (lPos != std::string::npos) {
        lPos = aFolder.find('/', lPos + 1);
        lPath = aFolder.substr(0, lPos);
        if (::mkdir(lPath.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat lStat;
    // mkdir also gives EEXIST when a file is in the way, so the final stat confirms that a folder
    // is there.
    return ::stat(aFolder.c_str(), &lStat) == 0 && S_ISDIR(lStat.st_mode);
}

std::string interfaceName(const InterfaceId &aId)
{
    char lIds[32];
    // %04X writes four upper-case digits: class "HID", vendor 0x1234, product 0xAB and instance
    // "0001" give "HID#VID_1234&PID_00AB#0001".
    std::snprintf(lIds, sizeof lIds, "#VID_%04X&PID_%04X#", unsigned(aId.vendor), unsigned(aId.product));
    return aId.interfaceClass + lIds + aId.instance;
}

bool parseInterfaceName(const std::string &aName, InterfaceId &aId)
{
    // "<class>#VID_xxxx&PID_xxxx#<instance>", hexadecimal digits in either case.
    size_t lFirst = aName.find('#');
    // The 17 characters after the first '#' are "VID_xxxx&PID_xxxx", so a second '#' must sit 18
    // places on, and the instance starts 19 places on. An empty class is refused.
    if (lFirst == std::string::npos || lFirst == 0 || aName.size() < lFirst + 19 || aName[lFirst + 18] != '#')
        return false;
    std::string lIds = aName.substr(lFirst + 1, 17);
    auto lHex = [](const std::string &aText, uint16_t &aValue) {
        if (aText.size() != 4 ||
            !std::all_of(aText.begin(), aText.end(), [](char aChar) { return std::isxdigit(static_cast<unsigned char>(aChar)) != 0; }))
            return false;
        aValue = static_cast<uint16_t>(std::strtoul(aText.c_str(), nullptr, 16));
        return true;
    };
    if (lIds.compare(0, 4, "VID_") != 0 || lIds.compare(8, 5, "&PID_") != 0)
        return false;
    InterfaceId lId;
    if (!lHex(lIds.substr(4, 4), lId.vendor) || !lHex(lIds.substr(13, 4), lId.product))
        return false;
    lId.interfaceClass = aName.substr(0, lFirst);
    lId.instance = aName.substr(lFirst + 19);
    // The instance may not hold '#' or '/'. This keeps the name a single file name and makes a
    // "#{" suffix added by devicePath the last one in the path.
    if (lId.instance.empty() || lId.instance.find_first_of("#/") != std::string::npos)
        return false;
    aId = lId;
    return true;
}

std::string interfaceClassGuidText(const std::string &aInterfaceClass)
{
    if (aInterfaceClass == "HID")
        return "{4D1E55B2-F16F-11CF-88CB-001111000030}";
    if (aInterfaceClass == "USB")
        return "{A5DCBF10-6530-11D2-901F-00C04FB951ED}";
    // Other classes have no GUID text, and devicePath then adds no suffix.
    return {};
}

std::string devicePath(const std::string &aName)
{
    InterfaceId lId;
    std::string lGuid = parseInterfaceName(aName, lId) ? interfaceClassGuidText(lId.interfaceClass) : std::string();
    // Gives "\\?\" + name, plus "#" + GUID text for a known class; nameFromDevicePath strips both
    // parts again.
    return "\\\\?\\" + aName + (lGuid.empty() ? std::string() : "#" + lGuid);
}

std::string nameFromDevicePath(const std::string &aPath)
{
    std::string lName = aPath;
    if (lName.compare(0, 4, "\\\\?\\") == 0 || lName.compare(0, 4, "\\\\.\\") == 0)
        lName.erase(0, 4);
    size_t lGuid = lName.rfind("#{");
    // Only a trailing "#{...}" part is cut, so a name without a GUID suffix comes back whole.
    if (lGuid != std::string::npos && lName.back() == '}')
        lName.erase(lGuid);
    return lName;
}

std::vector<std::string> listInterfaces(const std::string &aFolder, const std::string &aInterfaceClass)
{
    std::vector<std::string> lNames;
    DIR *lDir = ::opendir(aFolder.c_str());
    if (!lDir)
        return lNames;
    while (dirent *lEntry = ::readdir(lDir)) {
        std::string lName = lEntry->d_name;
        InterfaceId lId;
        // Names starting with a dot, including the hidden names that Device::plug binds under
        // before renaming, are skipped, as are names that do not parse.
        if (lName.empty() || lName[0] == '.' || !parseInterfaceName(lName, lId))
            continue;
        if (!aInterfaceClass.empty() && lId.interfaceClass != aInterfaceClass)
            continue;
        struct stat lStat;
        // Only sockets count. The list is sorted so callers see the same order on every call.
        if (::stat((aFolder + "/" + lName).c_str(), &lStat) == 0 && S_ISSOCK(lStat.st_mode))
            lNames.push_back(lName);
    }
    ::closedir(lDir);
    std::sort(lNames.begin(), lNames.end());
    return lNames;
}

// ---------------------------------------------------------------------------------------------

Connection::~Connection()
{
    close();
}

uint32_t Connection::open(const std::string &aFolder, const std::string &aName, Role aRole)
{
    // Any earlier connection is closed first, so a failed open leaves the object unconnected.
    close();
    SocketAddress lAddress(aFolder, aName);
    if (!lAddress.valid())
        return kErrorFileNotFound;
    // The socket is non-blocking, so connect reports a full backlog as EAGAIN instead of waiting,
    // and the loop below bounds the wait by the deadline.
    int lFd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (lFd < 0)
        return kErrorGenFailure;
    const Clock::time_point lDeadline = deadlineFromNow();
    auto lFail = [&](uint32_t aCode) {
        ::close(lFd);
        return aCode;
    };
    // A device that has stopped taking connections fills its backlog; then a connect is
    // refused for the moment (EAGAIN) until the device takes one, or the time is up.
    while (::connect(lFd, lAddress.address(), lAddress.length()) != 0) {
        if (errno == EINTR)
            continue;
        // Any other error, such as no socket at that path or nobody listening, is read as a
        // missing device.
        if (errno != EAGAIN)
            return lFail(kErrorFileNotFound);
        if (Clock::now() >= lDeadline)
            return lFail(kErrorGenFailure);
        // Sleeps at most 10 ms, and less when the deadline is nearer; the + 1 keeps the last sleep
        // above zero.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(10, remainingMs(lDeadline) + 1)));
    }
    // The hello is the kind byte and the role byte. The same vector then takes the answer, which
    // needs the kind byte plus a 4-byte code.
    std::vector<uint8_t> lPacket{kHello, static_cast<uint8_t>(aRole)};
    const uint32_t lSent = sendPacket(lFd, lPacket, lDeadline);
    // A timeout in the handshake reports kErrorGenFailure, and a dropped connection reports
    // kErrorFileNotFound. A nonzero code from the device, such as a refusal, is returned as it is.
    if (lSent != 0)
        return lFail(lSent == kErrorSemTimeout ? kErrorGenFailure : kErrorFileNotFound);
    const ssize_t lLength = receivePacket(lFd, lPacket, &lDeadline);
    if (lLength == -2)
        return lFail(kErrorGenFailure);
    if (lLength < 5 || lPacket[0] != kAnswer)
        return lFail(kErrorFileNotFound);
    uint32_t lCode = getCode(&lPacket[1]);
    if (lCode != 0)
        return lFail(lCode);
    mFd = lFd;
    return 0;
}

void Connection::close()
{
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
}

uint32_t Connection::transact(const uint8_t *aData, size_t aLength, std::vector<uint8_t> *aReply)
{
    if (mFd < 0)
        return kErrorDeviceNotConnected;
    std::vector<uint8_t> lPacket;
    lPacket.reserve(aLength + 1);
    lPacket.push_back(kOutput);
    lPacket.insert(lPacket.end(), aData, aData + aLength);
    const Clock::time_point lDeadline = deadlineFromNow();
    uint32_t lError = sendPacket(mFd, lPacket, lDeadline);
    // Packets that are not answers, such as input reports or read errors pushed to a reader, are
    // skipped. One deadline covers both the send and the whole wait.
    while (lError == 0) {
        const ssize_t lLength = receivePacket(mFd, lPacket, &lDeadline);
        if (lLength == -2)
            lError = kErrorSemTimeout;
        else if (lLength <= 0)
            lError = kErrorDeviceNotConnected;
        else if (lPacket[0] == kAnswer && lPacket.size() >= 5)
            break;
    }
    // After a timeout the connection is closed, so an answer that arrives late cannot be taken for
    // the answer to a later transact.
    if (lError == kErrorSemTimeout)
        close();
    if (lError != 0)
        return lError;
    // The reply is the answer past its kind byte and 4-byte code; the return value is the device's
    // code.
    if (aReply)
        aReply->assign(lPacket.begin() + 5, lPacket.end());
    return getCode(&lPacket[1]);
}

// ---------------------------------------------------------------------------------------------

Device::Device(std::string aFolder, std::string aName, OutputHandler aHandler)
    : mFolder(std::move(aFolder)), mName(std::move(aName)), mHandler(std::move(aHandler))
{
}

Device::~Device()
{
    unplug();
}

bool Device::plug(std::string *aError)
{
    auto lFail = [&](const std::string &aWhy) {
        if (aError)
            *aError = aWhy + ": " + mFolder + "/" + mName;
        if (mListenFd >= 0)
            ::close(mListenFd);
        mListenFd = -1;
        return false;
    };
    // Plugging twice succeeds and has no further effect.
    if (mPlugged)
        return true;
    if (!ensureFolder(mFolder))
        return lFail("cannot make the bus folder");

    // A socket left by a device that died is taken over; a live one is not.
    std::string lPath = mFolder + "/" + mName;
    struct stat lStat;
    if (::lstat(lPath.c_str(), &lStat) == 0) {
        // A probe that gets an answer means a live device owns the name. A failed probe means the
        // socket is stale, and it is removed. The probe itself may wait up to the device timeout.
        Connection lProbe;
        if (lProbe.open(mFolder, mName, Role::Probe) == 0)
            return lFail("a device with this name is already on the bus");
        ::unlink(lPath.c_str());
    }

    // Listen under a hidden name first, so that the arrival is only seen once connecting works.
    std::string lHidden = "." + mName + "." + std::to_string(::getpid()) + ".tmp";
    SocketAddress lAddress(mFolder, lHidden);
    mListenFd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (mListenFd < 0 || !lAddress.valid())
        return lFail("cannot make a socket");
    ::unlink((mFolder + "/" + lHidden).c_str());
    // bind fails on an existing path, which is why any leftover hidden socket is unlinked just
    // above.
    if (::bind(mListenFd, lAddress.address(), lAddress.length()) != 0 || ::listen(mListenFd, 16) != 0)
        return lFail(std::string("cannot listen (") + std::strerror(errno) + ")");
    // rename replaces the target in one step, so watchers see the name appear as a move into the
    // folder only once the socket accepts connections.
    if (::rename((mFolder + "/" + lHidden).c_str(), lPath.c_str()) != 0) {
        ::unlink((mFolder + "/" + lHidden).c_str());
        return lFail("cannot name the socket");
    }
    // The eventfd lets wake interrupt serve's poll. mStop is cleared before the thread starts so
    // the thread does not exit at once.
    mWakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    mStop = false;
    mPlugged = true;
    mThread = std::thread(&Device::serve, this);
    return true;
}

void Device::unplug()
{
    // exchange lets only one caller tear down, so a second unplug, or the destructor after an
    // unplug, does nothing.
    if (!mPlugged.exchange(false))
        return;
    mStop = true;
    wake();
    // The thread is joined before the peer and listening descriptors close, so serve never polls a
    // closed one. The final unlink is what watchers see as the removal.
    if (mThread.joinable())
        mThread.join();
    {
        std::lock_guard<std::mutex> lLock(mPeersMutex);
        for (Peer &lPeer : mPeers)
            ::close(lPeer.fd);
        mPeers.clear();
    }
    ::close(mListenFd);
    mListenFd = -1;
    ::close(mWakeFd);
    mWakeFd = -1;
    ::unlink((mFolder + "/" + mName).c_str());
}

void Device::wake()
{
    uint64_t lOne = 1;
    // Each write adds 1 to the eventfd counter and makes it readable; serve reads the counter back
    // to zero.
    if (mWakeFd >= 0)
        (void)!::write(mWakeFd, &lOne, sizeof lOne);
}

size_t Device::readerCount() const
{
    std::lock_guard<std::mutex> lLock(mPeersMutex);
    return size_t(std::count_if(mPeers.begin(), mPeers.end(), [](const Peer &aPeer) { return aPeer.role == 'R'; }));
}

void Device::sendInputReport(const uint8_t *aData, size_t aLength)
{
    // The packet is the kind byte, one zero byte, then at most kReportSize - 1 bytes of report
    // data, cut when longer and zero-padded when shorter.
    std::vector<uint8_t> lPacket(1 + kReportSize, 0);
    lPacket[0] = kInput;
    std::memcpy(&lPacket[2], aData, std::min<size_t>(aLength, kReportSize - 1));
    std::lock_guard<std::mutex> lLock(mPeersMutex);
    for (const Peer &lPeer : mPeers)
        if (lPeer.role == 'R')
            sendNow(lPeer.fd, lPacket);
}

void Device::failReads(uint32_t aCode)
{
    // A Connection inside transact skips this packet as a non-answer.
    std::vector<uint8_t> lPacket{kReadError};
    putCode(lPacket, aCode);
    std::lock_guard<std::mutex> lLock(mPeersMutex);
    for (const Peer &lPeer : mPeers)
        if (lPeer.role == 'R')
            sendNow(lPeer.fd, lPacket);
}

void Device::serve()
{
    std::vector<pollfd> lPoll;
    while (!mStop) {
        // The poll list is rebuilt each round from the peer list: slot 0 holds the wake eventfd,
        // slot 1 the listening socket, and each later slot one peer.
        lPoll.clear();
        lPoll.push_back({mWakeFd, POLLIN, 0});
        lPoll.push_back({mListenFd, POLLIN, 0});
        {
            // Only this thread changes the peer list, so its descriptors stay valid here.
            std::lock_guard<std::mutex> lLock(mPeersMutex);
            for (const Peer &lPeer : mPeers)
                lPoll.push_back({lPeer.fd, POLLIN, 0});
        }
        // poll has no time limit, so only a wake, a connect or a peer packet ends it; an
        // interrupted poll simply starts over.
        if (::poll(lPoll.data(), lPoll.size(), -1) < 0)
            continue;
        if (mStop)
            break;
        if (lPoll[0].revents) {
            uint64_t lCount;
            (void)!::read(mWakeFd, &lCount, sizeof lCount);
        }
        if (lPoll[1].revents & POLLIN) {
            int lFd = ::accept4(mListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (lFd >= 0) {
                std::lock_guard<std::mutex> lLock(mPeersMutex);
                // A new peer has role 0 until its hello, and it is first polled in the next round.
                mPeers.push_back({lFd, 0});
            }
        }
        for (size_t i = 2; i < lPoll.size(); ++i) {
            if (!lPoll[i].revents)
                continue;
            // The peer is copied out so handlePacket runs without the lock, since its sends may
            // wait up to the device timeout.
            Peer lPeer;
            {
                std::lock_guard<std::mutex> lLock(mPeersMutex);
                auto lIt = std::find_if(mPeers.begin(), mPeers.end(),
                                        [&](const Peer &aPeer) { return aPeer.fd == lPoll[i].fd; });
                if (lIt == mPeers.end())
                    continue;
                lPeer = *lIt;
            }
            handlePacket(lPeer);
        }
    }
}

void Device::handlePacket(Peer &aPeer)
{
    std::vector<uint8_t> lPacket;
    ssize_t lLength = receivePacket(aPeer.fd, lPacket, nullptr);
    // -2 means the socket was ready but held no packet; the peer stays.
    if (lLength == -2)
        return;
    auto lDrop = [&] {
        std::lock_guard<std::mutex> lLock(mPeersMutex);
        auto lIt = std::find_if(mPeers.begin(), mPeers.end(), [&](const Peer &aOther) { return aOther.fd == aPeer.fd; });
        if (lIt != mPeers.end()) {
            ::close(lIt->fd);
            mPeers.erase(lIt);
        }
    };
    // The end of the connection or an error drops the peer and closes its descriptor.
    if (lLength <= 0) {
        lDrop();
        return;
    }
    std::vector<uint8_t> lAnswer{kAnswer};
    // A hello counts only as a peer's first packet and only with exactly one role byte; a second
    // hello falls through and drops the peer.
    if (lPacket[0] == kHello && lPacket.size() == 2 && aPeer.role == 0) {
        char lRole = static_cast<char>(lPacket[1]);
        // While mRefuseOpen is set, every role except 'P' is refused with kErrorAccessDenied, and
        // that peer is dropped after the answer goes out.
        bool lRefused = mRefuseOpen && lRole != 'P';
        if (!lRefused) {
            // A reader gets reports from the moment its open returns, so it is one before the answer.
            std::lock_guard<std::mutex> lLock(mPeersMutex);
            for (Peer &lOther : mPeers)
                if (lOther.fd == aPeer.fd)
                    lOther.role = lRole;
        }
        putCode(lAnswer, lRefused ? kErrorAccessDenied : 0);
        // A client that takes no answer in time is dropped rather than holding the device.
        if (sendPacket(aPeer.fd, lAnswer, deadlineFromNow()) != 0 || lRefused)
            lDrop();
        return;
    }
    // Output is taken only from a peer that has said hello. The handler gets the data without the
    // kind byte, and its reply follows the code in the answer; without a handler, the code is
    // kErrorInvalidFunction.
    if (lPacket[0] == kOutput && aPeer.role != 0) {
        std::vector<uint8_t> lData(lPacket.begin() + 1, lPacket.end());
        std::vector<uint8_t> lReply;
        uint32_t lCode = mHandler ? mHandler(lData, lReply) : kErrorInvalidFunction;
        putCode(lAnswer, lCode);
        lAnswer.insert(lAnswer.end(), lReply.begin(), lReply.end());
        if (sendPacket(aPeer.fd, lAnswer, deadlineFromNow()) != 0)
            lDrop();
        return;
    }
    lDrop(); // not our protocol
}

} // namespace UsbBus
