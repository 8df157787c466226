/*
 * Emulates the instrument on the simulated USB bus in two personalities: running firmware, which
 * reassembles framed text requests from HID output reports and answers with response and event
 * input reports, and a DFU boot loader that serves and checks a flash image held in memory.
 * Simulator forwards every call to a shared Impl, and device callbacks and timed actions hold only
 * weak pointers to it, so a late callback reports the device gone. Protocol and flash state sit
 * under mMutex, plugging is serialised by mPlugMutex taken first, and one timer thread runs
 * delayed events and the leave-and-reappear transitions without mMutex held. Generation counters
 * let each delayed action see that the instrument left, or that a test was stopped, and drop
 * itself.
 */
#include "tovrek7sim/simulator.h"

#include "lmdfu_image.h"
#include "lmdfu_wire.h"
#include "report_framing.h"
#include "request_utils.h"
#include "usb_bus/usb_bus.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

namespace Tovrek7Sim {

namespace {

using Clock = std::chrono::steady_clock;

// 256 KiB (262144 bytes) of flash, erased to 0xFF; every range check below measures against this.
constexpr uint32_t kFlashSize = 256 * 1024;
constexpr uint32_t kFlashPage = 1024;
// Transfer size reported in the boot loader's info reply.
constexpr uint16_t kTransferSize = 1024;
// Returned to the host's write when a HID output report has the wrong size or a nonzero first
// byte.
constexpr uint32_t kErrorInvalidParameter = 87;
// Product identifier of the extra DFU device shown by the foreign-dfu knob.
constexpr uint16_t kForeignDfuProduct = 0x00FD;

// Timing of the instrument, in milliseconds before scaling.
constexpr int kLeaveDelayMs = 50;       // from a reply to leaving the bus
constexpr int kReappearDelayMs = 250;   // from leaving to coming back (boot loader or firmware)
// Factory results arrive at 200, 400 and 600 ms and the completion event at 800 ms, before
// scaling.
constexpr int kFactoryResultGapMs = 200;
constexpr int kFactoryResults = 3;
// A dump sends 4 records 5 ms apart (5, 10, 15, 20 ms) and its completion at 25 ms, before
// scaling.
constexpr int kDumpRecords = 4;
constexpr int kDumpGapMs = 5;
// Fixed length of REQUEST_SOUND before its completion event.
constexpr int kSoundMs = 300;

// Boot loader strings, by index.
const char *const kBootLoaderStrings[] = {"", "Texas Instruments Incorporated", "Tovrek7 Boot Loader", nullptr,
                                          "Device Firmware Upgrade"};

} // namespace

// Owned through a shared_ptr so that device callbacks and timer actions can hold weak_ptrs from
// enable_shared_from_this and notice once it is gone.
class Simulator::Impl : public std::enable_shared_from_this<Simulator::Impl>
{
public:
    explicit Impl(Options aOptions);
    ~Impl();

    bool start(std::string *aError);
    void stop();
    // Ends the timer thread and leaves the bus: afterwards no other thread holds this object.
    void shutdown();
    bool plugAs(State aState, std::string *aError);
    // A transition the instrument makes by itself (after an update request, a reset, a replug);
    // none happens once stop() was called.
    void transitTo(State aState);
    // Set by stop, cleared by start and Simulator::plug; atomic because transitTo reads it on the
    // timer thread while plug writes it from the caller's thread.
    std::atomic<bool> mStopped{false};
    void unplugAll();

    // Device threads
    uint32_t onHidOutput(const std::vector<uint8_t> &aData);
    // Tells which boot-loader device a command came from: only kOurs writes mFlash, sets
    // mFlashWritten, honours the download faults and can reset into firmware.
    enum Loader { kOurs, kSecond, kForeign };
    uint32_t onBootLoaderOutput(Loader aWhich, const std::vector<uint8_t> &aData, std::vector<uint8_t> &aReply);

    // Fixed after construction and read without a lock.
    Options mOptions;
    std::string mFolder;
    // Serialises plugging and unplugging; taken before mMutex, never by device threads.
    std::recursive_mutex mPlugMutex;
    // Guards the state, faults, protocol values, flash and device lists; device callbacks take it
    // for every output report.
    mutable std::mutex mMutex;
    // Notified whenever mSettled becomes true, which is what waitForState and waitForArrivals wait
    // for.
    mutable std::condition_variable mStateChanged;
    State mState = State::Unplugged;
    bool mSettled = true; // false while devices of the state are still arriving or leaving
    // Counts successful plugAs calls, including automatic transitions.
    int mArrivals = 0;
    // Starts as the options' faults and can be replaced at any time by setFaults.
    Faults mFaults;
    // Version given in answers; a boot-loader reset replaces it with the version of a valid image
    // in flash.
    std::string mVersion;
    std::vector<std::string> mRequests;

    // Protocol state
    SFrameHeader mFrameState{};
    // One byte longer than the longest message, room for a terminator after the reassembled text.
    char mFrameBuffer[MAX_MESSAGE_LENGTH + 1] = {};
    uint64_t mPlugGeneration = 0; // bumped whenever the instrument leaves the bus
    uint64_t mTestGeneration = 0; // bumped by stop requests: a stopped test sends nothing more
    // Values the instrument stores and reports back, with the start values a fresh simulator
    // reports before any set request.
    int32_t mFixation = 0, mLedVoltage = 11800, mIllMin = 0, mIllMax = 4095, mButton = 0;
    float mBlue = 0, mGreen = 0, mWhite = 0;
    float mBlueLev = 1.0f, mGreenLev = 1.0f, mBlueCal = 1.0f, mGreenCal = 1.0f, mWhiteCal = 1.0f, mRedCal = 1.0f;
    std::string mSerial, mBuildDate = "2025-11-03", mCalDate = "2026-01-20";

    // Boot loader state
    std::vector<uint8_t> mFlash, mSecondFlash;
    // Set when our boot loader begins a download or erases, cleared when plugged as Running; it
    // decides whether a reset parses the flash or keeps the current firmware.
    bool mFlashWritten = false;

    // mDevices owns the devices in plug order; mHidDevices lists, without owning them, the HID
    // interfaces that input reports go to.
    std::vector<std::unique_ptr<UsbBus::Device>> mDevices;
    std::vector<UsbBus::Device *> mHidDevices;

    // Timers: one thread runs every timed action, in due order, without the mutex held.
    struct Timed {
        Clock::time_point due;
        uint64_t sequence;
        std::function<void()> action;
        bool operator<(const Timed &aOther) const
        {
            // Reversed on purpose: the standard heap keeps its largest element at the front, so
            // this makes the earliest due time come first, and for equal due times the lower
            // sequence, so actions run in the order they were added.
            return due != aOther.due ? due > aOther.due : sequence > aOther.sequence;
        }
    };
    std::mutex mTimerMutex;
    std::condition_variable mTimerChanged;
    std::vector<Timed> mTimers; // a heap
    uint64_t mTimerSequence = 0;
    // Ends runTimers; set only by shutdown, so after stop the thread still runs actions for a
    // later start.
    bool mTimerStop = false;
    std::thread mTimerThread;

    // Schedules aAction on the timer thread aMs from now; callers pass already scaled
    // milliseconds.
    void after(int aMs, std::function<void()> aAction);
    void runTimers();
    // Applies the time scale; negative input counts as 0.
    int scaled(int64_t aMs) const;

    // With mMutex held
    bool faultApplies(const Faults &aFaults, ERequestType aType) const;
    void trace(const std::string &aText) const;
    void sendText(const char *aText, size_t aLength);
    void sendResponse(const SResponse &aResponse, bool aUnterminated = false);
    void sendEvent(const SEvent &aEvent);
    SResponse answer(const SRequest &aRequest);
    void promiseEvents(const SRequest &aRequest);
    SEvent firstEvent(const SRequest &aRequest) const;
    // A timed event that is dropped when the instrument left meanwhile or (for tests) was stopped.
    void eventAfter(int aMs, SEvent aEvent, bool aIsTest);
    // Only marks the state unsettled; the caller sets mSettled again once its devices have
    // finished plugging or unplugging.
    void setState(State aState);
};

Simulator::Impl::Impl(Options aOptions) : mOptions(std::move(aOptions))
{
    // Resolved once, so every device of every plugging goes to the same folder.
    mFolder = mOptions.busFolder.empty() ? UsbBus::busFolder() : mOptions.busFolder;
    mFaults = mOptions.faults;
    mVersion = mOptions.firmwareVersion;
    mSerial = mOptions.serialNumber;
    initFrameState(mFrameState);
    // Both flashes start erased, so a blank check of untouched ranges passes.
    mFlash.assign(kFlashSize, 0xFF);
    mSecondFlash.assign(kFlashSize, 0xFF);
    // Started last, after every member it may touch has been set; it runs until shutdown.
    mTimerThread = std::thread(&Impl::runTimers, this);
}

Simulator::Impl::~Impl()
{
    // When Simulator's destructor has already called shutdown, this finds the thread joined and no
    // devices left.
    shutdown();
}

// The timer thread is stopped and joined before unplugging, so no timed action can put devices
// back on the bus afterwards.
void Simulator::Impl::shutdown()
{
    {
        std::lock_guard<std::mutex> lLock(mTimerMutex);
        mTimerStop = true;
        // Pending actions are dropped without running.
        mTimers.clear();
        mTimerChanged.notify_all();
    }
    if (mTimerThread.joinable())
        mTimerThread.join();
    unplugAll();
}

int Simulator::Impl::scaled(int64_t aMs) const
{
    // Example: 300 ms at scale 2.5 gives 750 ms; at scale 0 it gives 0. The cap of one day
    // (86400000 ms) keeps the conversion to int in range.
    double lMs = double(std::max<int64_t>(aMs, 0)) * mOptions.timeScale;
    return int(std::min(lMs, 86400000.0));
}

void Simulator::Impl::after(int aMs, std::function<void()> aAction)
{
    std::lock_guard<std::mutex> lLock(mTimerMutex);
    // The sequence number keeps equal due times in insertion order; the notify wakes runTimers in
    // case the new action is due earlier than what it waits for.
    mTimers.push_back({Clock::now() + std::chrono::milliseconds(aMs), mTimerSequence++, std::move(aAction)});
    std::push_heap(mTimers.begin(), mTimers.end());
    mTimerChanged.notify_all();
}

// Sleeps while the heap is empty or until the earliest due time, re-checking after each wake
// because actions can be added or cleared meanwhile.
void Simulator::Impl::runTimers()
{
    std::unique_lock<std::mutex> lLock(mTimerMutex);
    while (!mTimerStop) {
        if (mTimers.empty()) {
            mTimerChanged.wait(lLock);
            continue;
        }
        // A copy: wait_until reads its deadline again after waking, when a timer added
        // meanwhile may have moved the heap's storage.
        const Clock::time_point lDue = mTimers.front().due;
        if (Clock::now() < lDue) {
            mTimerChanged.wait_until(lLock, lDue);
            continue;
        }
        std::pop_heap(mTimers.begin(), mTimers.end());
        std::function<void()> lAction = std::move(mTimers.back().action);
        mTimers.pop_back();
        // Actions run unlocked because they call after() (which takes mTimerMutex) and take mMutex
        // and mPlugMutex themselves.
        lLock.unlock();
        lAction();
        lLock.lock();
    }
}

void Simulator::Impl::setState(State aState)
{
    mState = aState;
    mSettled = false;
}

void Simulator::Impl::transitTo(State aState)
{
    // stop sets mStopped under this same lock, so once stop has left its locked section no
    // automatic transition can plug the instrument again.
    std::lock_guard<std::recursive_mutex> lPlugLock(mPlugMutex);
    if (!mStopped)
        plugAs(aState, nullptr);
}

bool Simulator::Impl::start(std::string *aError)
{
    // Clears the stop so automatic transitions work again.
    mStopped = false;
    return plugAs(mOptions.startInBootLoader ? State::BootLoader : State::Running, aError);
}

void Simulator::Impl::stop()
{
    {
        // Setting the flag under mPlugMutex waits for a plugAs already in progress, and a
        // transition waiting for the lock then sees the flag.
        std::lock_guard<std::recursive_mutex> lPlugLock(mPlugMutex);
        mStopped = true;
    }
    {
        std::lock_guard<std::mutex> lLock(mTimerMutex);
        // Drops every pending event and transition; the thread keeps running for a later start.
        mTimers.clear();
    }
    unplugAll();
}

// Builds the new devices without mMutex, installs them under mMutex with the state already set,
// then plugs each one without mMutex because device threads may be waiting for it. On any plug
// failure everything is unplugged and false returned with aError filled by the bus.
bool Simulator::Impl::plugAs(State aState, std::string *aError)
{
    std::lock_guard<std::recursive_mutex> lPlugLock(mPlugMutex);
    // Also bumps both generations, so events and transitions scheduled for the previous plugging
    // drop themselves.
    unplugAll();
    // Callbacks hold only this weak pointer; once Impl is gone they answer device-not-connected.
    std::weak_ptr<Impl> lSelf = weak_from_this();
    std::vector<std::unique_ptr<UsbBus::Device>> lDevices;
    std::vector<UsbBus::Device *> lHid;
    Faults lFaults;
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        // A snapshot, so the device layout follows one consistent set of knobs even if setFaults
        // runs meanwhile.
        lFaults = mFaults;
    }
    auto lName = [&](const char *aClass, uint16_t aVendor, uint16_t aProduct, const std::string &aInstance) {
        return UsbBus::interfaceName({aClass, aVendor, aProduct, aInstance});
    };
    if (aState == State::Running) {
        // The USB device arrives before its HID interface, as on Windows.
        lDevices.push_back(std::make_unique<UsbBus::Device>(
            mFolder, lName("USB", mOptions.vendor, kProduct, mOptions.serialNumber),
            [](const std::vector<uint8_t> &, std::vector<uint8_t> &) { return UsbBus::kErrorInvalidFunction; }));
        int lCount = lFaults.twoDevices ? 2 : 1;
        for (int i = 0; i < lCount; ++i) {
            // With two-devices the second HID interface is named serial plus "-2"; both are in
            // mHidDevices, so both receive every input report.
            std::string lInstance = mOptions.serialNumber + (i ? "-2" : "");
            lDevices.push_back(std::make_unique<UsbBus::Device>(
                mFolder, lName("HID", mOptions.vendor, kProduct, lInstance),
                [lSelf](const std::vector<uint8_t> &aData, std::vector<uint8_t> &) -> uint32_t {
                    auto lImpl = lSelf.lock();
                    return lImpl ? lImpl->onHidOutput(aData) : UsbBus::kErrorDeviceNotConnected;
                }));
            // Applied per interface here; setFaults changes it on interfaces already on the bus.
            lDevices.back()->setRefuseOpen(lFaults.refuseOpen);
            lHid.push_back(lDevices.back().get());
        }
    } else {
        int lCount = lFaults.secondBootLoader ? 2 : 1;
        for (int i = 0; i < lCount; ++i) {
            // The second loader is named serial plus "-2" and works on mSecondFlash, never on
            // mFlash.
            Loader lWhich = i == 1 ? kSecond : kOurs;
            lDevices.push_back(std::make_unique<UsbBus::Device>(
                mFolder, lName("USB", kBootLoaderVendor, kBootLoaderProduct, mOptions.serialNumber + (i ? "-2" : "")),
                [lSelf, lWhich](const std::vector<uint8_t> &aData, std::vector<uint8_t> &aReply) -> uint32_t {
                    auto lImpl = lSelf.lock();
                    return lImpl ? lImpl->onBootLoaderOutput(lWhich, aData, aReply) : UsbBus::kErrorDeviceNotConnected;
                }));
        }
    }
    if (lFaults.foreignDfuDevice) {
        // Another DFU device on the same bus, whatever the instrument does.
        lDevices.insert(lDevices.begin(), std::make_unique<UsbBus::Device>(
            mFolder, lName("USB", kBootLoaderVendor, kForeignDfuProduct, mOptions.serialNumber + "-F"),
            [lSelf](const std::vector<uint8_t> &aData, std::vector<uint8_t> &aReply) -> uint32_t {
                auto lImpl = lSelf.lock();
                return lImpl ? lImpl->onBootLoaderOutput(kForeign, aData, aReply) : UsbBus::kErrorDeviceNotConnected;
            }));
    }
    {
        // Devices go on the bus with the state already set, so the first request finds it.
        std::lock_guard<std::mutex> lLock(mMutex);
        mDevices = std::move(lDevices);
        mHidDevices = lHid;
        // Resets framing, so a partial request from a previous plugging cannot run into the first
        // new one.
        initFrameState(mFrameState);
        if (aState == State::Running)
            mFlashWritten = false; // the flash holds the firmware that runs
        setState(aState);
    }
    std::vector<UsbBus::Device *> lToPlug;
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        for (auto &lDevice : mDevices)
            lToPlug.push_back(lDevice.get());
    }
    for (UsbBus::Device *lDevice : lToPlug) {
        if (!lDevice->plug(aError)) {
            // unplugAll leaves the state Unplugged and settled; the arrival is not counted.
            unplugAll();
            return false;
        }
    }
    std::lock_guard<std::mutex> lLock(mMutex);
    mSettled = true;
    // Counted once per successful plugAs, for arrivals and waitForArrivals.
    ++mArrivals;
    mStateChanged.notify_all();
    trace(aState == State::Running ? "plugged in, firmware " + mVersion : "plugged in as the boot loader");
    return true;
}

void Simulator::Impl::unplugAll()
{
    // Recursive, because plugAs and stop-by-transition call this while already holding mPlugMutex.
    std::lock_guard<std::recursive_mutex> lPlugLock(mPlugMutex);
    std::vector<std::unique_ptr<UsbBus::Device>> lDevices;
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        lDevices = std::move(mDevices);
        // A moved-from vector is valid but unspecified; clear makes it surely empty.
        mDevices.clear();
        mHidDevices.clear();
        ++mPlugGeneration;
        // Both generations move, so pending events of every kind and running tests are dropped.
        ++mTestGeneration;
        bool lWasPlugged = mState != State::Unplugged;
        setState(State::Unplugged);
        if (lWasPlugged)
            trace("unplugged");
    }
    // The HID interface goes before the USB device, as on Windows; device threads may be waiting
    // for the mutex, so it is not held here.
    std::reverse(lDevices.begin(), lDevices.end());
    for (auto &lDevice : lDevices)
        lDevice->unplug();
    std::lock_guard<std::mutex> lLock(mMutex);
    // Settled once every device has gone, even when nothing was on the bus.
    mSettled = true;
    mStateChanged.notify_all();
}

bool Simulator::Impl::faultApplies(const Faults &aFaults, ERequestType aType) const
{
    // Otherwise the knob applies only when the request's name matches exactly, for example
    // REQUEST_GET_VERSION.
    return aFaults.onlyRequest.empty() || aFaults.onlyRequest == requestName(aType);
}

void Simulator::Impl::trace(const std::string &aText) const
{
    if (mOptions.trace)
        mOptions.trace(aText);
}

void Simulator::Impl::sendText(const char *aText, size_t aLength)
{
    // Every listed HID interface gets the same input report.
    for (UsbBus::Device *lDevice : mHidDevices)
        lDevice->sendInputReport(reinterpret_cast<const uint8_t *>(aText), aLength);
}

void Simulator::Impl::sendResponse(const SResponse &aResponse, bool aUnterminated)
{
    // Zero-filled, so a normal response is followed by zeros inside the buffer, though only the
    // used length is sent.
    char lText[INPUT_REPORT_SIZE] = {};
    SCodecCursor lCursor(lText, sizeof lText);
    encodeResponse(lCursor, aResponse);
    size_t lLength = lCursor.usedLength();
    if (aUnterminated) {
        // Digits, so that a number scan that ignores the report's end runs on past it.
        std::memset(lText + lLength, '7', sizeof lText - lLength);
        lLength = sizeof lText;
    }
    trace("-> " + std::string(lText, lLength));
    sendText(lText, lLength);
}

void Simulator::Impl::sendEvent(const SEvent &aEvent)
{
    char lText[INPUT_REPORT_SIZE] = {};
    SCodecCursor lCursor(lText, sizeof lText);
    encodeEvent(lCursor, aEvent);
    trace("-> " + std::string(lText, lCursor.usedLength()));
    sendText(lText, lCursor.usedLength());
}

void Simulator::Impl::eventAfter(int aMs, SEvent aEvent, bool aIsTest)
{
    // Captured now and compared when the timer fires: the event is dropped unless the instrument
    // is still Running in the same plugging and, for tests, no stop or new test came in between.
    // Non-test events survive stop requests but not a replug.
    uint64_t lPlug = mPlugGeneration, lTest = mTestGeneration;
    std::weak_ptr<Impl> lSelf = weak_from_this();
    after(aMs, [lSelf, lPlug, lTest, aEvent, aIsTest] {
        auto lImpl = lSelf.lock();
        if (!lImpl)
            return;
        std::lock_guard<std::mutex> lLock(lImpl->mMutex);
        if (lImpl->mState != State::Running || lImpl->mPlugGeneration != lPlug ||
            (aIsTest && lImpl->mTestGeneration != lTest))
            return;
        lImpl->sendEvent(aEvent);
    });
}

// Setters store the request's value and succeed, getters report the stored value; any request type
// not listed gets error 2, the same code used for a request that cannot be decoded.
SResponse Simulator::Impl::answer(const SRequest &aRequest)
{
    switch (aRequest.mType) {
    case REQUEST_FACTORY_TEST_STOP:
    case REQUEST_FREQUENCY_TEST_STOP:
    case REQUEST_RESET:
        // Events already scheduled for a test carry the old generation and drop themselves.
        ++mTestGeneration; // a running test sends nothing more
        return buildResponse_Success();
    case REQUEST_SET_FIXATION: mFixation = aRequest.mLong; return buildResponse_Success();
    case REQUEST_GET_FIXATION: return buildResponse_GFixation(mFixation);
    case REQUEST_SET_BLUE_INTENSITY: mBlue = aRequest.mFloat; return buildResponse_Success();
    case REQUEST_SET_GREEN_INTENSITY: mGreen = aRequest.mFloat; return buildResponse_Success();
    case REQUEST_SET_WHITE_INTENSITY: mWhite = aRequest.mFloat; return buildResponse_Success();
    case REQUEST_GET_LED_VOLTAGE: return buildResponse_GLed(mLedVoltage);
    case REQUEST_SET_LED_VOLTAGE: mLedVoltage = aRequest.mLong; return buildResponse_Success();
    case REQUEST_GET_BLUE_LEVELING: return buildResponse_GBlueLev(mBlueLev);
    case REQUEST_SET_BLUE_LEVELING: mBlueLev = aRequest.mFloat; return buildResponse_Success();
    case REQUEST_GET_GREEN_LEVELING: return buildResponse_GGreenLev(mGreenLev);
    case REQUEST_SET_GREEN_LEVELING: mGreenLev = aRequest.mFloat; return buildResponse_Success();
    case REQUEST_GET_ILLUMINATION_MIN: return buildResponse_GIllMin(mIllMin);
    case REQUEST_SET_ILLUMINATION_MIN: mIllMin = aRequest.mLong; return buildResponse_Success();
    case REQUEST_GET_ILLUMINATION_MAX: return buildResponse_GIllMax(mIllMax);
    case REQUEST_SET_ILLUMINATION_MAX: mIllMax = aRequest.mLong; return buildResponse_Success();
    case REQUEST_GET_BLUE_INTENSITY_CAL: return buildResponse_GBlueCal(mBlueCal);
    case REQUEST_SET_BLUE_INTENSITY_CAL: mBlueCal = aRequest.mFloat; return buildResponse_Success();
    case REQUEST_GET_GREEN_INTENSITY_CAL: return buildResponse_GGreenCal(mGreenCal);
    case REQUEST_SET_GREEN_INTENSITY_CAL: mGreenCal = aRequest.mFloat; return buildResponse_Success();
    case REQUEST_GET_WHITE_INTENSITY_CAL: return buildResponse_GWhiteCal(mWhiteCal);
    case REQUEST_SET_WHITE_INTENSITY_CAL: mWhiteCal = aRequest.mFloat; return buildResponse_Success();
    case REQUEST_GET_RED_INTENSITY_CAL: return buildResponse_GRedCal(mRedCal);
    case REQUEST_SET_RED_INTENSITY_CAL: mRedCal = aRequest.mFloat; return buildResponse_Success();
    case REQUEST_GET_SERIAL: return buildResponse_GSerial(mSerial.c_str());
    case REQUEST_SET_SERIAL: mSerial = aRequest.mShortString; return buildResponse_Success();
    case REQUEST_GET_DEVICE_BUILD_DATE: return buildResponse_GBDate(mBuildDate.c_str());
    case REQUEST_SET_DEVICE_BUILD_DATE: mBuildDate = aRequest.mShortString; return buildResponse_Success();
    case REQUEST_GET_VERSION: return buildResponse_GVersion(mVersion.c_str());
    case REQUEST_GET_FIRMWARE_BUILD_DATE: return buildResponse_GFDate(mOptions.firmwareBuildDate.c_str());
    case REQUEST_GET_CALIBRATION_DATE: return buildResponse_GCalDate(mCalDate.c_str());
    case REQUEST_SET_CALIBRATION_DATE: mCalDate = aRequest.mShortString; return buildResponse_Success();
    case REQUEST_GET_BUTTON: return buildResponse_GButton(mButton);
    case REQUEST_FACTORY_TEST_START:
    case REQUEST_FREQUENCY_TEST_START:
        // The new test's own events are scheduled after this, by promiseEvents, so they carry the
        // new generation.
        ++mTestGeneration; // a new test replaces a running one
        return buildResponse_Success();
    case REQUEST_ILLUMINATION_SET:
    case REQUEST_BUZZER:
    case REQUEST_SOUND:
    case REQUEST_DUMP:
    case REQUEST_FIRMWARE_UPDATE_ENTER:
        return buildResponse_Success();
    case REQUEST_TOTAL:
        break;
    }
    return buildResponse_Error(2);
}

// Used only by the event-before-response knob; requests without an event of their own get an
// illumination completion.
SEvent Simulator::Impl::firstEvent(const SRequest &aRequest) const
{
    switch (aRequest.mType) {
    case REQUEST_FREQUENCY_TEST_START: return mFaults.frequencyTimeout ? buildEvent_FtTimeout() : buildEvent_FtButton(0);
    case REQUEST_FACTORY_TEST_START: return buildEvent_FactoryTestComplete();
    case REQUEST_BUZZER:
    case REQUEST_SOUND: return buildEvent_BzComplete();
    case REQUEST_DUMP: return buildEvent_DdComplete();
    default: return buildEvent_IllComplete();
    }
}

// Schedules the events that follow a response, timed from now and scaled.
void Simulator::Impl::promiseEvents(const SRequest &aRequest)
{
    switch (aRequest.mType) {
    case REQUEST_FREQUENCY_TEST_START: {
        const SFrequencyTestArgs &lArgs = aRequest.mFrequencyTest;
        if (mFaults.frequencyTimeout) {
            // With the timeout knob, e.g. duration 2000 ms and hold 500 ms, E_FT_TIMEOUT comes
            // after 2500 ms at scale 1.
            eventAfter(scaled(int64_t(lArgs.mDurationMs) + lArgs.mHoldMs), buildEvent_FtTimeout(), true);
        } else {
            double lAt = std::clamp(mOptions.buttonAt, 0.0, 1.0);
            // Linear along the sweep: start 100 Hz, end 500 Hz, buttonAt 0.5 and duration 2000 ms
            // give a press at 300 Hz after 1000 ms.
            float lHz = float(lArgs.mStartHz + (lArgs.mEndHz - lArgs.mStartHz) * lAt);
            eventAfter(scaled(int64_t(double(lArgs.mDurationMs) * lAt)), buildEvent_FtButton(lHz), true);
        }
        break;
    }
    case REQUEST_FACTORY_TEST_START: {
        const SRequest_FactoryTestSpec &lFactoryTest = aRequest.mFactoryTestSpec;
        SFactoryTestResult lResult{};
        // Kind capped at 7; kinds 1 and 3 echo two request values, kind 4 echoes three, every
        // other kind one, after the pass flag.
        lResult.mKind = std::min(lFactoryTest.mKind, 7);
        lResult.mValue[0].mLong = 1; // passed
        switch (lResult.mKind) {
        case 1: lResult.mValue[1] = lFactoryTest.mValue[0]; lResult.mValue[2] = lFactoryTest.mValue[1]; break;
        case 3: lResult.mValue[1] = lFactoryTest.mValue[0]; lResult.mValue[2] = lFactoryTest.mValue[1]; break;
        case 4:
            lResult.mValue[1] = lFactoryTest.mValue[0];
            lResult.mValue[2] = lFactoryTest.mValue[1];
            lResult.mValue[3] = lFactoryTest.mValue[2];
            break;
        default: lResult.mValue[1] = lFactoryTest.mValue[0]; break;
        }
        for (int i = 1; i <= kFactoryResults; ++i)
            eventAfter(scaled(int64_t(i) * kFactoryResultGapMs), buildEvent_FactoryTestResult(lResult), true);
        eventAfter(scaled(int64_t(kFactoryResults + 1) * kFactoryResultGapMs), buildEvent_FactoryTestComplete(), true);
        break;
    }
    case REQUEST_ILLUMINATION_SET:
        // Not test events: a stop request does not cancel them, only leaving the bus does.
        eventAfter(scaled(aRequest.mIllumination.mDurationMs), buildEvent_IllComplete(), false);
        break;
    case REQUEST_BUZZER: eventAfter(scaled(aRequest.mLong), buildEvent_BzComplete(), false); break;
    case REQUEST_SOUND: eventAfter(scaled(kSoundMs), buildEvent_BzComplete(), false); break;
    case REQUEST_DUMP: {
        for (int i = 0; i < kDumpRecords; ++i) {
            uint8_t lBytes[DUMP_DATA_SIZE];
            for (int k = 0; k < DUMP_DATA_SIZE; ++k)
                lBytes[k] = static_cast<uint8_t>(i * DUMP_DATA_SIZE + k);
            eventAfter(scaled(int64_t(i + 1) * kDumpGapMs), buildEvent_Dd(lBytes), false);
        }
        eventAfter(scaled(int64_t(kDumpRecords + 1) * kDumpGapMs), buildEvent_DdComplete(), false);
        break;
    }
    // After the leave delay the instrument leaves the bus, and after the reappear delay it comes
    // back as the boot loader; each step checks the plug generation, so plugging or unplugging by
    // hand in between cancels the rest.
    case REQUEST_FIRMWARE_UPDATE_ENTER: {
        std::weak_ptr<Impl> lSelf = weak_from_this();
        uint64_t lPlug = mPlugGeneration;
        int lReappear = scaled(kReappearDelayMs);
        after(scaled(kLeaveDelayMs), [lSelf, lPlug, lReappear] {
            auto lImpl = lSelf.lock();
            if (!lImpl)
                return;
            {
                std::lock_guard<std::mutex> lLock(lImpl->mMutex);
                if (lImpl->mPlugGeneration != lPlug)
                    return;
            }
            // unplugAll bumps the generation; the new value is captured so a later manual plug or
            // unplug cancels the reappearance.
            lImpl->unplugAll();
            uint64_t lGone;
            {
                std::lock_guard<std::mutex> lLock(lImpl->mMutex);
                lGone = lImpl->mPlugGeneration;
            }
            lImpl->after(lReappear, [lSelf, lGone] {
                auto lImpl = lSelf.lock();
                if (!lImpl)
                    return;
                {
                    std::lock_guard<std::mutex> lLock(lImpl->mMutex);
                    if (lImpl->mPlugGeneration != lGone)
                        return; // plugged or unplugged by hand meanwhile
                }
                // transitTo does nothing once stop was called.
                lImpl->transitTo(State::BootLoader);
            });
        });
        break;
    }
    default: break;
    }
}

// One output report carries one fragment of a framed request after report ID 0. The return value
// goes back to the host's write: 0 for success, otherwise an error code.
uint32_t Simulator::Impl::onHidOutput(const std::vector<uint8_t> &aData)
{
    if (aData.size() != size_t(OUTPUT_REPORT_SIZE) || aData[0] != 0)
        return kErrorInvalidParameter;
    std::lock_guard<std::mutex> lLock(mMutex);
    // Reports arriving in another state, such as during a transition, are refused as if the device
    // were gone.
    if (mState != State::Running)
        return UsbBus::kErrorDeviceNotConnected;
    int lFrame = readFrame(mFrameBuffer, MAX_MESSAGE_LENGTH, mFrameState, aData.data() + 1);
    // An incomplete frame is accepted silently; its bytes wait in mFrameBuffer for the next
    // report.
    if (lFrame != FRAME_COMPLETE)
        return 0;
    size_t lLength = reassembledLength(mFrameState);
    // Decoded from a copy with a terminator after the text.
    std::vector<char> lText(mFrameBuffer, mFrameBuffer + lLength);
    lText.push_back(0);
    std::string lRequestText(lText.data(), lLength);
    // The program may run for days: only the latest requests are kept.
    if (mRequests.size() >= 20000)
        mRequests.erase(mRequests.begin(), mRequests.begin() + 10000);
    mRequests.push_back(lRequestText);
    trace("<- " + lRequestText);

    SRequest lRequest;
    SCodecCursor lCursor(lText.data(), lLength);
    // An undecodable request gets error 2 and no events, and no fault knob applies to it.
    if (decodeRequest(lCursor, lRequest) != 0) {
        sendResponse(buildResponse_Error(2));
        return 0;
    }
    // Knobs are checked in a fixed order (write failure, no response, read failure, garbage, error
    // response) and the first that is set wins; the request is already logged either way.
    const Faults &lFaults = mFaults;
    bool lFault = faultApplies(lFaults, lRequest.mType);
    // The host's write of this report fails with the code; nothing is answered.
    if (lFault && lFaults.writeFailure)
        return lFaults.writeFailure;
    if (lFault && lFaults.noResponse)
        return 0;
    if (lFault && lFaults.readFailure) {
        // Every HID interface fails the host's pending reads with the code; no response is sent.
        for (UsbBus::Device *lDevice : mHidDevices)
            lDevice->failReads(lFaults.readFailure);
        return 0;
    }
    if (lFault && lFaults.garbageResponse) {
        static const char kGarbage[] = "\x01\x7F#!GARBAGE 12 ";
        trace("-> (garbage)");
        sendText(kGarbage, sizeof kGarbage - 1);
        return 0;
    }
    if (lFault && lFaults.errorResponse) {
        sendResponse(buildResponse_Error(lFaults.errorCode));
        return 0;
    }
    // Requests outside the simple category, and update-enter with its own leave-and-return, count
    // as having events.
    bool lHasEvents = requestCategory(lRequest.mType) != REQUEST_CATEGORY_SIMPLE ||
                      lRequest.mType == REQUEST_FIRMWARE_UPDATE_ENTER;
    if (lFault && lFaults.eventBeforeResponse)
        sendEvent(firstEvent(lRequest));
    // Only requests with events, other than update-enter, get their response before leaving; for
    // other requests answer() is not called, so a set request's value is not stored.
    if (lFault && lFaults.unplugMidRequest) {
        if (lHasEvents && lRequest.mType != REQUEST_FIRMWARE_UPDATE_ENTER)
            sendResponse(answer(lRequest), lFaults.unterminatedReport);
        std::weak_ptr<Impl> lSelf = weak_from_this();
        int lReplug = lFaults.replugAfterMs;
        // Deferred to the timer thread because unplugAll takes mMutex, which this callback holds.
        after(0, [lSelf, lReplug] {
            auto lImpl = lSelf.lock();
            if (!lImpl)
                return;
            lImpl->unplugAll();
            if (lReplug >= 0)
                lImpl->after(lImpl->scaled(lReplug), [lSelf] {
                    if (auto lImpl = lSelf.lock())
                        lImpl->transitTo(State::Running);
                });
        });
        return 0;
    }
    // The normal path: response first, then the request's events are scheduled.
    sendResponse(answer(lRequest), lFault && lFaults.unterminatedReport);
    promiseEvents(lRequest);
    return 0;
}

// The first byte is the command; aReply is filled only for commands that return data. The foreign
// device answers in any state, the others only in BootLoader state.
uint32_t Simulator::Impl::onBootLoaderOutput(Loader aWhich, const std::vector<uint8_t> &aData,
                                             std::vector<uint8_t> &aReply)
{
    auto lCode = [](tLMDFUErr aError) { return static_cast<uint32_t>(static_cast<int32_t>(aError)); };
    if (aData.empty())
        return lCode(DFU_ERR_UNSUPPORTED);
    std::lock_guard<std::mutex> lLock(mMutex);
    if (mState != State::BootLoader && aWhich != kForeign)
        return UsbBus::kErrorDeviceNotConnected;
    const bool lNotOurs = aWhich != kOurs; // neither the second boot loader nor the foreign device is ours
    // The second loader and the foreign device share mSecondFlash.
    std::vector<uint8_t> &lFlash = lNotOurs ? mSecondFlash : mFlash;
    // Reads a 32-bit start and length at aAt; the range must lie within flash, checked by
    // subtraction so the sum cannot overflow. Example: start 261120 with length 1024 ends exactly
    // at 262144 and passes, length 1025 fails.
    auto lRange = [&](size_t aAt, uint32_t &aStart, uint32_t &aLength) {
        if (aData.size() < aAt + 8)
            return false;
        aStart = DfuWire::get32(&aData[aAt]);
        aLength = DfuWire::get32(&aData[aAt + 4]);
        return aStart <= kFlashSize && aLength <= kFlashSize - aStart;
    };
    uint32_t lStart = 0, lLength = 0;
    switch (aData[0]) {
    case DfuWire::kInfo: {
        // Fixed device info; only the product identifier differs for the foreign device.
        tLMDFUDeviceInfo lInfo{};
        lInfo.usVID = kBootLoaderVendor;
        lInfo.usPID = aWhich == kForeign ? kForeignDfuProduct : kBootLoaderProduct;
        lInfo.usDevice = 0x0100;
        lInfo.usDetachTimeOut = 1000;
        lInfo.usTransferSize = kTransferSize;
        lInfo.ucDFUAttributes = 0x0F;
        lInfo.ucManufacturerString = 1;
        lInfo.ucProductString = 2;
        lInfo.ucSerialString = 3;
        lInfo.ucDFUInterfaceString = 4;
        lInfo.bSupportsTivaExtensions = true;
        lInfo.bDFUMode = true;
        lInfo.ulPartNumber = 1294;
        lInfo.cRevisionMajor = 'A';
        lInfo.cRevisionMinor = '2';
        std::memcpy(lInfo.pcPartNumber, "TM4C1294NC", 10);
        aReply = DfuWire::encodeInfo(lInfo);
        return 0;
    }
    case DfuWire::kString: {
        // The command must be exactly two bytes, with a string index from 1 to 4.
        if (aData.size() != 2 || aData[1] > 4 || aData[1] == 0)
            return lCode(DFU_ERR_STALL);
        // Our loader stalls on its product string when no boot-loader product name is configured;
        // the other devices fall back to the table.
        if (aData[1] == 2 && aWhich == kOurs && mOptions.bootLoaderProduct.empty())
            return lCode(DFU_ERR_STALL);
        // Index 3 is the serial number with the device's suffix, so the table's entry at 3 is
        // never read.
        std::string lText = aData[1] == 3   ? mOptions.serialNumber + (aWhich == kForeign ? "-F" : lNotOurs ? "-2" : "")
                            : aData[1] == 2 && aWhich == kOurs ? mOptions.bootLoaderProduct
                                                               : kBootLoaderStrings[aData[1]];
        aReply.assign(lText.begin(), lText.end());
        return 0;
    }
    case DfuWire::kParams:
        // Flash size, page size and a zero word, in that order.
        DfuWire::put32(aReply, kFlashSize);
        DfuWire::put32(aReply, kFlashPage);
        DfuWire::put32(aReply, 0);
        return 0;
    case DfuWire::kBegin:
    case DfuWire::kErase:
        if (!lRange(1, lStart, lLength))
            return lCode(aData[0] == DfuWire::kBegin ? DFU_ERR_INVALID_SIZE : DFU_ERR_INVALID_ADDR);
        // Begin and erase both blank the range to 0xFF; only our loader marks the flash as
        // written.
        std::fill(lFlash.begin() + lStart, lFlash.begin() + lStart + lLength, 0xFF);
        if (!lNotOurs)
            mFlashWritten = true;
        trace(aData[0] == DfuWire::kBegin ? "boot loader: download of " + std::to_string(lLength) + " bytes"
                                          : "boot loader: erase");
        return 0;
    case DfuWire::kData: {
        if (aData.size() < 5)
            return lCode(DFU_ERR_INVALID_SIZE);
        // A 32-bit address follows the command byte; the rest of the report is the payload.
        uint32_t lAt = DfuWire::get32(&aData[1]);
        size_t lBytes = aData.size() - 5;
        if (lAt > kFlashSize || lBytes > kFlashSize - lAt)
            return lCode(DFU_ERR_INVALID_ADDR);
        // The dnload fault fails before any byte is written.
        if (!lNotOurs && mFaults.downloadError == DFU_ERR_DNLOAD_FAIL)
            return lCode(DFU_ERR_DNLOAD_FAIL);
        std::copy(aData.begin() + 5, aData.end(), lFlash.begin() + lAt);
        if (!lNotOurs && mFaults.downloadError == DFU_ERR_VERIFY_FAIL && lBytes > 0)
            lFlash[lAt] ^= 0x5A; // a bad flash write: only a read-back notices it
        return 0;
    }
    case DfuWire::kUpload: {
        if (aData.size() != 7)
            return lCode(DFU_ERR_INVALID_SIZE);
        lStart = DfuWire::get32(&aData[1]);
        // Exactly seven bytes: command, 32-bit address, 16-bit length, so one upload returns at
        // most 65535 bytes.
        lLength = DfuWire::get16(&aData[5]);
        if (lStart > kFlashSize || lLength > kFlashSize - lStart)
            return lCode(DFU_ERR_INVALID_ADDR);
        aReply.assign(lFlash.begin() + lStart, lFlash.begin() + lStart + lLength);
        return 0;
    }
    case DfuWire::kBlankCheck:
        if (!lRange(1, lStart, lLength))
            return lCode(DFU_ERR_INVALID_ADDR);
        // Succeeds only when every byte of the range is still 0xFF.
        return std::all_of(lFlash.begin() + lStart, lFlash.begin() + lStart + lLength,
                           [](uint8_t aByte) { return aByte == 0xFF; })
                   ? 0
                   : lCode(DFU_ERR_VERIFY_FAIL);
    // Accepted with no effect.
    case DfuWire::kFinish:
    case DfuWire::kModeSwitch:
        return 0;
    case DfuWire::kStatus:
        // The status reply is a single zero byte.
        aReply.push_back(0);
        return 0;
    case DfuWire::kClose: {
        if (aData.size() != 2)
            return lCode(DFU_ERR_UNSUPPORTED);
        // A zero reset flag, or any close on a device other than ours, only acknowledges.
        if (!aData[1] || lNotOurs)
            return 0;
        // Reset: the boot loader leaves and what the flash holds starts.
        std::string lVersion;
        State lNext = State::Running;
        // Without a download or erase since coming up, the reset returns to the firmware with
        // mVersion unchanged; after one, a flash that does not parse as an image brings the boot
        // loader back.
        if (mFlashWritten) {
            if (LmdfuImage::parseImage(mFlash.data(), mFlash.size(), &lVersion))
                mVersion = lVersion;
            else
                lNext = State::BootLoader;
        }
        trace(lNext == State::Running ? "boot loader: reset, starting firmware " + mVersion
                                      : "boot loader: reset, no valid firmware");
        std::weak_ptr<Impl> lSelf = weak_from_this();
        uint64_t lPlug = mPlugGeneration;
        int lReappear = scaled(kReappearDelayMs);
        // The same leave-and-reappear sequence as update-enter, ending in lNext and cancelled by
        // any manual plug or unplug in between.
        after(scaled(kLeaveDelayMs), [lSelf, lPlug, lNext, lReappear] {
            auto lImpl = lSelf.lock();
            if (!lImpl)
                return;
            {
                std::lock_guard<std::mutex> lLock(lImpl->mMutex);
                if (lImpl->mPlugGeneration != lPlug)
                    return;
            }
            lImpl->unplugAll();
            uint64_t lGone;
            {
                std::lock_guard<std::mutex> lLock(lImpl->mMutex);
                lGone = lImpl->mPlugGeneration;
            }
            lImpl->after(lReappear, [lSelf, lGone, lNext] {
                auto lImpl = lSelf.lock();
                if (!lImpl)
                    return;
                {
                    std::lock_guard<std::mutex> lLock(lImpl->mMutex);
                    if (lImpl->mPlugGeneration != lGone)
                        return;
                }
                lImpl->transitTo(lNext);
            });
        });
        return 0;
    }
    default:
        return lCode(DFU_ERR_UNSUPPORTED);
    }
}

// ---------------------------------------------------------------------------------------------

Simulator::Simulator(Options aOptions) : mImpl(std::make_shared<Impl>(std::move(aOptions))) {}

// Stops the timer thread and unplugs before mImpl is released, so no timed action or device
// outlives the Simulator's use of it.
Simulator::~Simulator()
{
    mImpl->shutdown();
}

bool Simulator::start(std::string *aError)
{
    return mImpl->start(aError);
}

void Simulator::stop()
{
    mImpl->stop();
}

void Simulator::unplug()
{
    mImpl->unplugAll();
}

// Clears a previous stop and plugs as running firmware, whatever start option was given.
bool Simulator::plug(std::string *aError)
{
    mImpl->mStopped = false;
    return mImpl->plugAs(State::Running, aError);
}

State Simulator::state() const
{
    std::lock_guard<std::mutex> lLock(mImpl->mMutex);
    return mImpl->mState;
}

std::string Simulator::firmwareVersion() const
{
    std::lock_guard<std::mutex> lLock(mImpl->mMutex);
    return mImpl->mVersion;
}

// New knobs apply to the next request; refuseOpen changes at once on HID interfaces already on the
// bus, while device layout knobs wait for the next plugging, which snapshots them.
void Simulator::setFaults(const Faults &aFaults)
{
    std::lock_guard<std::mutex> lLock(mImpl->mMutex);
    mImpl->mFaults = aFaults;
    for (UsbBus::Device *lDevice : mImpl->mHidDevices)
        lDevice->setRefuseOpen(aFaults.refuseOpen);
}

Faults Simulator::faults() const
{
    std::lock_guard<std::mutex> lLock(mImpl->mMutex);
    return mImpl->mFaults;
}

std::vector<std::string> Simulator::requests() const
{
    std::lock_guard<std::mutex> lLock(mImpl->mMutex);
    return mImpl->mRequests;
}

// True only once the state matches and its devices have finished arriving or leaving; false on
// timeout.
bool Simulator::waitForState(State aState, int aTimeoutMs) const
{
    std::unique_lock<std::mutex> lLock(mImpl->mMutex);
    return mImpl->mStateChanged.wait_for(lLock, std::chrono::milliseconds(aTimeoutMs),
                                         [&] { return mImpl->mState == aState && mImpl->mSettled; });
}

int Simulator::arrivals() const
{
    std::lock_guard<std::mutex> lLock(mImpl->mMutex);
    return mImpl->mArrivals;
}

// Waits for the count of successful pluggings, including automatic ones, to reach aCount with the
// bus settled.
bool Simulator::waitForArrivals(int aCount, int aTimeoutMs) const
{
    std::unique_lock<std::mutex> lLock(mImpl->mMutex);
    return mImpl->mStateChanged.wait_for(lLock, std::chrono::milliseconds(aTimeoutMs),
                                         [&] { return mImpl->mArrivals >= aCount && mImpl->mSettled; });
}

// Computed from the options: the name of the first HID interface, without the second interface's
// suffix.
std::string Simulator::hidInterfaceName() const
{
    return UsbBus::interfaceName({"HID", mImpl->mOptions.vendor, kProduct, mImpl->mOptions.serialNumber});
}

std::string Simulator::bootLoaderInterfaceName() const
{
    // The name of our boot loader, not the second or foreign one.
    return UsbBus::interfaceName({"USB", kBootLoaderVendor, kBootLoaderProduct, mImpl->mOptions.serialNumber});
}

} // namespace Tovrek7Sim
