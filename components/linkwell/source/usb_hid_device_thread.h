#pragma once

#include "linkwell_export.h"

#include "hid_device_thread_error_event.h"
#include "thread_safe_event_generator.h"
#include "usb_message.h"

#include "counting_semaphore.h"
#include <QSharedPointer>
#include <QThread>

#include <stdexcept>
#include <string>

namespace Veskar {
class LogPerComponent;

namespace USB {

class CFactory;
class CHIDDevice;
class CHIDMessageHandler;

// The USB input and output of one request on a thread of its own: open the instrument,
// write the request, read the response and then, for requests with events, poll for events
// until stopped or the event time-out runs out. It reports what it reads to the handler's
// listeners and never touches the message itself.
class LINKWELL_EXPORT CHIDDeviceThread : public QThread,
                         public Veskar::ThreadSafeEventGenerator<QSharedPointer<CResponseMsg>>,
                         public Veskar::ThreadSafeEventGenerator<QSharedPointer<CEventMsg>>,
                         public Veskar::ThreadSafeEventGenerator<QSharedPointer<CHIDDeviceThreadErrorEvent>>
{
public:
    enum EDeviceThreadState {
        RECEIVING_EVENTS = 0,
        TRANSMITTING = 1,
        FINISHED = 2,
    };

    static constexpr unsigned short VENDOR_ID = 0x2981;
    static constexpr unsigned short VENDOR_ID_ALTERNATIVE = 0x007B;
    static constexpr unsigned short PRODUCT_ID = 0x0141;
    static constexpr int REQUEST_BUFFER_SIZE = 512;
    static constexpr int INPUT_REPORT_SIZE = 64;
    static constexpr int RESPONSE_TIMEOUT_MS = 10000;
    static constexpr int EVENT_READ_TIMEOUT_MS = 10;
    static constexpr int EVENT_IDLE_STEP_MS = 10;
    static constexpr int EVENT_EXTRA_ALLOWANCE_MS = 10000;

    // Thrown by the constructor when neither identity could be opened. what() is the
    // thread's own failure; openErrorText() is the error it reported for the open.
    class COpenError : public std::runtime_error
    {
    public:
        explicit COpenError(const std::string &aOpenErrorText);
        const std::string &openErrorText() const { return mOpenErrorText; }

    private:
        std::string mOpenErrorText;
    };

    // Returns once the device has been opened, or throws COpenError.
    CHIDDeviceThread(CHIDMessageHandler *aHandler, QSharedPointer<CFactory> aFactory, Veskar::LogPerComponent &aLog,
                     const SRequest &aRequest, int aEventTimeout);
    ~CHIDDeviceThread() override;

    // Identifies this thread in the events it reports; never 0 and never reused.
    quint64 serial() const { return mSerial; }
    // The serial of the device thread the caller runs on, or 0 on any other thread.
    static quint64 currentSerial();

protected:
    void run() override;

private:
    void runLoop();
    void transmit();
    void pollEvents();
    void reportError(const std::string &aText);

    CHIDMessageHandler *mHandler;
    QSharedPointer<CFactory> mFactory;
    QSharedPointer<CHIDDevice> mDevicePtr;
    Veskar::LogPerComponent &mLog;
    int mEventTimeout;
    EDeviceThreadState mThreadState;
    SRequest mRequest;
    Veskar::CountingSemaphore mStartedSemaphore;
    Veskar::CountingSemaphore mStopSemaphore;
    qint64 mEventWaitMs;
    bool mDeviceOpened;

    const quint64 mSerial;
    std::string mRequestText;
    std::string mOpenErrorText;
};

} // namespace USB
} // namespace Veskar
