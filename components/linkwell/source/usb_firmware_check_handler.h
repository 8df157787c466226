#pragma once

#include "event_listener.h"
#include "firmware_check_handler_event.h"
#include "usb_message.h"

#include <QSharedPointer>

#include <mutex>
#include <string>

namespace Veskar {
namespace USB {

class CLinkwellPimpl;
class CMessageQueue;

// Decides when the connected instrument may be lent out (the readiness word) and tells the
// communications object's listeners of connections. Only the path without a version check
// exists so far: with a required version set, an instrument never becomes ready.
class CFirmwareCheckHandler : public Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>>
{
public:
    enum EReadiness {
        READINESS_CHECKING = 0,
        READINESS_READY = 1,
        READINESS_FAILED = 2,
    };

    CFirmwareCheckHandler(CLinkwellPimpl &aUSBComms, CMessageQueue *aQueue, const std::string &aFirmwarePath);
    ~CFirmwareCheckHandler() override;

    void start();
    // Completion of a message of the check, on the thread that completed it: posts a record.
    void changeEventHandler(QSharedPointer<CMsgCompletionEvent> &aEvent) override;
    // Queue thread only.
    virtual void handleEvent(CFirmwareCheckHandlerEvent &aEvent);

    int getReadiness();

private:
    void handleConnection(const CUSBDetectionEvent &aEvent);
    void notifyConnection(int aValue);

    CLinkwellPimpl &mUSBComms;
    CMessageQueue *mQueue;
    std::string mFirmwarePath;
    std::recursive_mutex mMutex;
    int mReadiness;
};

} // namespace USB
} // namespace Veskar
