#include "usb_message_queue.h"

#include "factory.h"
#include "protocol_assert.h"
#include "linkwell.h"
#include "linkwell_pimpl.h"
#include "usb_detector.h"

namespace Veskar {
namespace USB {

CMessageQueue::CMessageQueue(CLinkwellPimpl &aUSBComms, const std::string &aFirmwarePath)
    : mUSBComms(aUSBComms)
    , mHIDMessageHandler(*this, aUSBComms.getFactory())
    , mFirmwareCheckHandler(aUSBComms, this, aFirmwarePath)
    , mIsShuttingDown(false)
{
}

CMessageQueue::~CMessageQueue()
{
    {
        // Waits for a record being handled; records taken from now on are ignored.
        std::lock_guard<std::recursive_mutex> lLock(mShutdownMutex);
        mIsShuttingDown = true;
    }
    // Stop the thread here, not in the base: past this destructor the thread would call a
    // handleEvent that no longer exists.
    stopThread();
    {
        std::lock_guard<std::mutex> lLock(mQueueMutex);
        for (CMessageQueueEvent *lRecord : mQueue)
            delete lRecord;
        mQueue.clear();
    }
    mDeviceDetectorPtr.clear();
    // The handlers go with the members: the firmware check handler first, then the HID
    // message handler, whose device thread is stopped before it goes.
}

void CMessageQueue::start()
{
    {
        std::lock_guard<std::recursive_mutex> lLock(mShutdownMutex);
        if (mIsShuttingDown)
            return;
    }
    mHIDMessageHandler.start();
    mFirmwareCheckHandler.start();
    VESKAR_ASSERT(mUSBComms.getFactory());
    if (!mUSBComms.getFactory())
        return;
    mDeviceDetectorPtr = mUSBComms.getFactory()->createUSBDetector(*this, CLinkwell::getComponentLog());
    VESKAR_ASSERT(mDeviceDetectorPtr);
}

void CMessageQueue::postEvent(CHIDMessageHandlerEvent *aEvent)
{
    QueuedEventThread<CMessageQueueEvent>::postEvent(new CMessageQueueEvent(aEvent));
}

void CMessageQueue::postEvent(CFirmwareCheckHandlerEvent *aEvent)
{
    QueuedEventThread<CMessageQueueEvent>::postEvent(new CMessageQueueEvent(aEvent));
}

void CMessageQueue::changeEventHandler(QSharedPointer<CUSBDetectionEvent> &aEvent)
{
    auto *lHandlerEvent = new CHIDMessageHandlerEvent;
    lHandlerEvent->mConnectionEventPtr = aEvent;
    postEvent(lHandlerEvent);

    auto *lFirmwareEvent = new CFirmwareCheckHandlerEvent;
    lFirmwareEvent->mDetectionEventPtr = aEvent;
    postEvent(lFirmwareEvent);
}

void CMessageQueue::handleEvent(CMessageQueueEvent *aEvent)
{
    std::lock_guard<std::recursive_mutex> lLock(mShutdownMutex);
    if (mIsShuttingDown || !aEvent)
        return;
    if (aEvent->mHandlerEvent)
        mHIDMessageHandler.handleQueueEvent(*aEvent->mHandlerEvent);
    else if (aEvent->mFirmwareEvent)
        mFirmwareCheckHandler.handleEvent(*aEvent->mFirmwareEvent);
    else
        VESKAR_ASSERT(false);
}

} // namespace USB
} // namespace Veskar
