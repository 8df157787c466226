#pragma once

#include "event_listener.h"
#include "firmware_check_handler_event.h"
#include "usb_message.h"

#include <QSharedPointer>

#include <mutex>
#include <string>
#include <vector>

namespace Veskar {
namespace USB {

class CFirmwareCheck;
class CLinkwellPimpl;
class CMessageQueue;

// Decides when the connected instrument may be lent out (the readiness word), runs the
// firmware check on each arrival, and tells the communications object's listeners of
// connections.
class CFirmwareCheckHandler : public Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>>
{
public:
    enum EReadiness {
        READINESS_CHECKING = 0,
        READINESS_READY = 1,
        READINESS_FAILED = 2,
    };

    // Runs the initial check for an instrument waiting in its boot loader, on the caller's thread.
    CFirmwareCheckHandler(CLinkwellPimpl &aUSBComms, CMessageQueue *aQueue, const std::string &aFirmwarePath);
    ~CFirmwareCheckHandler() override;

    void start();
    // Completion of a message of the check, on the thread that completed it: posts a record.
    void changeEventHandler(QSharedPointer<CMsgCompletionEvent> &aEvent) override;
    // Queue thread only.
    virtual void handleEvent(CFirmwareCheckHandlerEvent &aEvent);

    int getReadiness();

    // The active check's finish notice, handled once the current record is done. Virtual
    // only so that a test can drive a check of its own.
    virtual void postFinish();

private:
    void handleConnection(const CUSBDetectionEvent &aEvent);
    void routeDetection(const QSharedPointer<CUSBDetectionEvent> &aEvent);
    void startCheck(int aInitialState);
    void handleResult();
    void notifyConnection(int aValue);

    CLinkwellPimpl &mUSBComms;
    CMessageQueue *mQueue;
    std::string mFirmwarePath;
    QSharedPointer<CFirmwareCheck> mActiveFirmwareCheckPtr;
    // Arrivals and removals that came between a check's finish and its result record: handled
    // once the check is gone, so that a device arriving then still starts the next check.
    std::vector<QSharedPointer<CUSBDetectionEvent>> mDeferredDetections;
    std::recursive_mutex mMutex;
    int mReadiness;
};

} // namespace USB
} // namespace Veskar
