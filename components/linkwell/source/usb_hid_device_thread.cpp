/*
 * Runs one request's USB exchange on a QThread of its own. The constructor keeps the request's
 * text, subscribes the handler to the three event kinds, starts the thread and blocks on
 * mStartedSemaphore until run() has tried to open the device, throwing COpenError if that failed.
 * run() then loops between transmit(), which writes the request and decodes one response report,
 * and pollEvents(), which decodes event reports, until the state is FINISHED or the destructor
 * releases mStopSemaphore. Every failure goes through reportError(), which logs it, publishes an
 * error event tagged with this thread's serial and ends the loop.
 */
#include "usb_hid_device_thread.h"

#include "factory.h"
#include "hid_device.h"
#include "protocol_assert.h"
#include "request_utils.h"
#include "usb_hid_handler.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <sstream>
#include <vector>

namespace Veskar {
namespace USB {

namespace {

// Starts at 1 and only grows, so 0 is free to mean "not a device thread"; fetch_add keeps serials
// distinct when threads are built concurrently.
std::atomic<quint64> sNextSerial{1};
// Set only while run() executes, so code reached from this thread's notifications can tell which
// device thread called it.
thread_local quint64 tCurrentSerial = 0;

// The request as the instrument receives it; false when it does not encode.
bool encodeRequestText(const SRequest &aRequest, char *aBuffer, std::size_t aSize, std::size_t &aUsed)
{
    // Zeroing first leaves every byte past the encoded text at zero; transmit() writes only the
    // aUsed bytes.
    std::memset(aBuffer, 0, aSize);
    SCodecCursor lCursor(aBuffer, aSize);
    const bool lEncoded = encodeRequest(lCursor, aRequest) == 0;
    aUsed = lCursor.usedLength();
    return lEncoded;
}

// An input report is 64 bytes of text with no terminator of its own: decode it from a copy
// with one zero byte behind it.
struct SReportText
{
    explicit SReportText(const std::vector<unsigned char> &aReport)
    {
        std::memset(mText, 0, sizeof(mText));
        // A short report is padded with zeros and a long one is cut at 64 bytes, so mText[64]
        // always stays a terminator.
        std::memcpy(mText, aReport.data(), std::min<std::size_t>(aReport.size(), CHIDDeviceThread::INPUT_REPORT_SIZE));
    }
    char mText[CHIDDeviceThread::INPUT_REPORT_SIZE + 1];
};

} // namespace

CHIDDeviceThread::COpenError::COpenError(const std::string &aOpenErrorText)
    : std::runtime_error("Tovrek7 USB HID: failed to open device")
    , mOpenErrorText(aOpenErrorText)
{
}

CHIDDeviceThread::CHIDDeviceThread(CHIDMessageHandler *aHandler, QSharedPointer<CFactory> aFactory,
                                   Veskar::LogPerComponent &aLog, const SRequest &aRequest, int aEventTimeout)
    : mHandler(aHandler)
    , mFactory(std::move(aFactory))
    , mLog(aLog)
    , mEventTimeout(aEventTimeout)
    , mThreadState(TRANSMITTING)
    , mRequest(aRequest)
    , mStartedSemaphore(0)
    , mStopSemaphore(0)
    , mEventWaitMs(0)
    , mDeviceOpened(false)
    , mSerial(sNextSerial.fetch_add(1))
{
    // Encoded here only to keep the text for log and error messages; transmit() encodes again for
    // each write.
    char lBuffer[REQUEST_BUFFER_SIZE];
    std::size_t lUsed = 0;
    encodeRequestText(mRequest, lBuffer, sizeof(lBuffer), lUsed);
    mRequestText.assign(lBuffer, lUsed);

    // With no handler the thread still runs, but nothing hears its response, events or errors.
    if (mHandler) {
        ThreadSafeEventGenerator<QSharedPointer<CResponseMsg>>::addListener(mHandler);
        ThreadSafeEventGenerator<QSharedPointer<CEventMsg>>::addListener(mHandler);
        ThreadSafeEventGenerator<QSharedPointer<CHIDDeviceThreadErrorEvent>>::addListener(mHandler);
    }
    Veskar::Logging::log(mLog.info, "Tovrek7 USB HID: Constructed device for request");

    start();
    mStartedSemaphore.acquire();
    // run() releases the semaphore in both outcomes and skips the loop after a failed open, so
    // wait() returns quickly and the QThread is not destroyed while running; reportError() set
    // mOpenErrorText before that release.
    if (!mDeviceOpened) {
        wait();
        throw COpenError(mOpenErrorText);
    }
}

CHIDDeviceThread::~CHIDDeviceThread()
{
    // The loop looks at this semaphore only between steps, so destruction can wait for a blocking
    // read, up to RESPONSE_TIMEOUT_MS in transmit().
    mStopSemaphore.release();
    wait();
}

quint64 CHIDDeviceThread::currentSerial()
{
    return tCurrentSerial;
}

void CHIDDeviceThread::run()
{
    tCurrentSerial = mSerial;

    std::string lError = "Failed to create device";
    const unsigned short lVendors[] = {VENDOR_ID, VENDOR_ID_ALTERNATIVE};
    // VENDOR_ID is tried first, the alternative only if no device came back; each exception
    // replaces lError, so the last failure's text is reported, and with no factory the default
    // text stands.
    for (unsigned short lVendor : lVendors) {
        try {
            if (mFactory)
                mDevicePtr = mFactory->createHIDDevice(lVendor, PRODUCT_ID, mLog);
        } catch (const std::exception &lException) {
            lError = lException.what();
        }
        if (mDevicePtr)
            break;
    }

    if (mDevicePtr)
        mDeviceOpened = true;
    else
        reportError(lError);

    mStartedSemaphore.release();
    if (mDeviceOpened)
        runLoop();
    tCurrentSerial = 0;
}

void CHIDDeviceThread::runLoop()
{
    VESKAR_ASSERT(mDevicePtr);
    while (mDevicePtr && !mStopSemaphore.tryAcquire() && mThreadState != FINISHED) {
        if (mThreadState == TRANSMITTING)
            transmit();
        else
            pollEvents();
    }
    // The device is let go on this thread, before run() returns and so before the destructor's
    // wait() finishes.
    mDevicePtr.clear();
}

void CHIDDeviceThread::transmit()
{
    VESKAR_ASSERT(mDevicePtr);
    Veskar::Logging::log(mLog.info, "Tovrek7 USB HID: transmiting: " + mRequestText);

    char lBuffer[REQUEST_BUFFER_SIZE];
    std::size_t lUsed = 0;
    if (!encodeRequestText(mRequest, lBuffer, sizeof(lBuffer), lUsed)) {
        reportError("Failed to encode request output report");
        return;
    }

    // 0 means sent, 1 timed out, 2 device error; any other value leaves the state at TRANSMITTING,
    // so the loop calls transmit() again.
    int lResult = mDevicePtr->writeRequest(lBuffer, lUsed);
    if (lResult == 1) {
        reportError("Timeout while attempting to send output report");
        return;
    }
    if (lResult == 2) {
        reportError("Device Error when attempting to send output report");
        return;
    }
    if (lResult != 0)
        return;

    std::vector<unsigned char> lReport(INPUT_REPORT_SIZE, 0);
    lResult = mDevicePtr->readInputReport(lReport, RESPONSE_TIMEOUT_MS);
    if (lResult == 1) {
        reportError("Timed out waiting for response input report for request: " + mRequestText);
        return;
    }
    if (lResult == 2) {
        reportError("Failed to read response input report for request: " + mRequestText);
        return;
    }
    if (lResult != 0)
        return;

    SReportText lText(lReport);
    SCodecCursor lCursor(lText.mText, INPUT_REPORT_SIZE);
    SResponse lResponse;
    if (decodeResponse(lCursor, lResponse) != 0) {
        reportError("Failed to decode response input report for request: " + mRequestText);
        return;
    }
    QSharedPointer<CResponseMsg> lResponseMsg(new CResponseMsg(lResponse));
    {
        std::ostringstream lLine;
        lLine << "Tovrek7 USB HID: Successfully decoded response input report:" << lResponseMsg;
        Veskar::Logging::log(mLog.verbose, lLine.str());
    }
    ThreadSafeEventGenerator<QSharedPointer<CResponseMsg>>::notifyListeners(lResponseMsg);

    // An event timeout below 1 means the request has no events: the thread finishes after one
    // response.
    if (mEventTimeout < 1) {
        mThreadState = FINISHED;
        Veskar::Logging::log(mLog.verbose, "Tovrek7 USB HID: Device finished");
    } else {
        mThreadState = RECEIVING_EVENTS;
        Veskar::Logging::log(mLog.verbose, "Tovrek7 USB HID: Device transitioning to receiving events");
    }
}

void CHIDDeviceThread::pollEvents()
{
    VESKAR_ASSERT(mDevicePtr);
    std::vector<unsigned char> lReport(INPUT_REPORT_SIZE, 0);
    // Results other than 0, 1 and 2 are ignored and the loop polls again; the short read keeps the
    // stop semaphore checked often.
    const int lResult = mDevicePtr->readInputReport(lReport, EVENT_READ_TIMEOUT_MS);
    if (lResult == 0) {
        SReportText lText(lReport);
        SCodecCursor lCursor(lText.mText, INPUT_REPORT_SIZE);
        SEvent lEvent;
        if (decodeEvent(lCursor, lEvent) != 0) {
            reportError("Failed to decode event input report for request: " + mRequestText + " buffer: " + lText.mText);
            return;
        }
        QSharedPointer<CEventMsg> lEventMsg(new CEventMsg(lEvent));
        ThreadSafeEventGenerator<QSharedPointer<CEventMsg>>::notifyListeners(lEventMsg);
    } else if (lResult == 1) {
        VESKAR_ASSERT(mEventTimeout > 0);
        // Only silent reads count: the limit is on the idle time since the response.
        mEventWaitMs += EVENT_IDLE_STEP_MS;
        // Example: mEventTimeout 5000 gives a limit of 15000 ms; after 1500 silent reads the count
        // is exactly 15000, not above it, so the 1501st silent read reports the timeout.
        if (mEventWaitMs > static_cast<qint64>(mEventTimeout) + EVENT_EXTRA_ALLOWANCE_MS)
            reportError("Timeout waiting for event for request: " + mRequestText);
    } else if (lResult == 2) {
        reportError("Device error while polling for event for request: " + mRequestText);
    }
}

void CHIDDeviceThread::reportError(const std::string &aText)
{
    std::ostringstream lText;
    lText << "Tovrek7 USB HID: " << aText << " ";
    if (mDevicePtr)
        mDevicePtr->printLastError(lText);
    const std::string lWhole = lText.str();
    // Before the open succeeds, this text becomes the thrown COpenError's openErrorText().
    if (!mDeviceOpened)
        mOpenErrorText = lWhole;

    Veskar::Logging::log(mLog.error, lWhole);
    // Tagged with mSerial so the handler can drop errors from a thread it has already replaced.
    QSharedPointer<CHIDDeviceThreadErrorEvent> lEvent(new CHIDDeviceThreadErrorEvent(lWhole, mSerial));
    ThreadSafeEventGenerator<QSharedPointer<CHIDDeviceThreadErrorEvent>>::notifyListeners(lEvent);
    mThreadState = FINISHED;
}

} // namespace USB
} // namespace Veskar
