#pragma once

#include "usb_message.h"

#include <QSharedPointer>

#include <cstdint>
#include <string>

namespace Veskar {
namespace USB {

class CDFUDevice;
class CFirmwareCheckHandler;
class CMessageFactory;
class CUSBDetectionEvent;

// One run of the firmware check, from the arrival that starts it to its result. It holds the
// message-factory lease for its whole life. Queue thread only.
class CFirmwareCheck
{
public:
    enum EState : std::int32_t {
        STARTED = 0,
        WAITING_FOR_ACTIVE_FIRMWARE_VERSION = 1,
        WAITING_FOR_DFU_CONNECTION = 2,
        WAITING_FOR_DFU_CONNECTION_RESEND = 3,
        WAITING_FOR_HID_CONNECTION = 4,
        WAITING_FOR_FIRMWARE_VERSION_FINAL_CHECK = 5,
        COMPLETE = 6,
    };
    enum EInitialState : std::int32_t {
        INITIAL_HID = 0,
        INITIAL_DFU = 1,
    };
    enum EResult : std::int32_t {
        RESULT_NONE = 0,
        RESULT_SUCCESS = 1,
        RESULT_DISCONNECTED = 2,
        RESULT_WRONG_VERSION = 3,
        RESULT_DFU_FAILED = 4,
        RESULT_COMMS_FAILED = 5,
        // The image file is missing, unreadable, empty, not a regular file or larger than the
        // flash: found before the instrument is sent into its boot loader, so it keeps
        // running its firmware.
        RESULT_BAD_IMAGE = 6,
    };

    CFirmwareCheck(QSharedPointer<CMessageFactory> aMessageFactoryPtr, const std::string &aFirmwarePath,
                   CFirmwareCheckHandler *aHandler, EInitialState aInitialState, QSharedPointer<CDFUDevice> aDFUDevicePtr);
    virtual ~CFirmwareCheck();

    void handleDetection(const CUSBDetectionEvent &aEvent);
    // False when aMsgPtr is not the message this check waits for.
    bool handleCompletion(const QSharedPointer<CMsg> &aMsgPtr);

    EState getState() const { return mState; }
    EResult getResult() const { return mResult; }
    bool isHIDConnected() const { return mHIDConnected; }

private:
    void finish(EResult aResult);
    void sendVersionRequest();
    void sendEnterUpdate();
    void upgrade();
    int upgradeCheck();

    QSharedPointer<CMessageFactory> mMessageFactoryPtr;
    std::string mFirmwarePath;
    EState mState;
    EResult mResult;
    QSharedPointer<CMsg> mCurrentMsgPtr;
    CFirmwareCheckHandler *mHandler;
    bool mHIDConnected;
    QSharedPointer<CDFUDevice> mDFUDevicePtr;
};

} // namespace USB
} // namespace Veskar
