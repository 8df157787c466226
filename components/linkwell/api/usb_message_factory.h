/*
 * Each request call returns the sent message through a base CMsg pointer; the caller reads its
 * state or downcasts it to the message's class. The factory keeps references to the communications
 * object, the HID message handler and the lease's listener. It owns none of them, so each must
 * outlive it.
 */
#pragma once

#include "linkwell_export.h"

#include "event_listener.h"
#include "request_utils.h"
#include "usb_message.h"

#include <QSharedPointer>

#include <string>

namespace Veskar {
namespace USB {

class CHIDMessageHandler;
class CLinkwellPimpl;

// The request interface of the link library, lent by the communications object. Every call
// builds its request, makes the message of the request's class, hands it to the HID message
// handler and returns it at once; completion reaches the lease's listener.
class LINKWELL_EXPORT CMessageFactory
{
public:
    // The listener given here becomes the default completion listener of every named request.
    CMessageFactory(CLinkwellPimpl &aUSBComms, CHIDMessageHandler &aHandler,
                    Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>> &aListener);

    // Only this overload takes a listener, so a caller can route one request's completion
    // somewhere other than the lease's listener.
    QSharedPointer<CMsg> send(const SRequest &aRequest, Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>> &aListener);

    // usb_message.h describes the factory and frequency tests as abortable messages that their
    // response does not finish. Calling abort() on the returned message stops them.
    QSharedPointer<CMsg> start_factoryTest(SRequest_FactoryTestSpec *aFactoryTest);
    QSharedPointer<CMsg> start_frequencyTest(float aBlue, float aGreen, float aWhite, float aStartFrequency,
                                             float aEndFrequency, int aDurationMs, int aHoldTimeMs);
    QSharedPointer<CMsg> set_illumination(EIllumination aBehaviour, long aDurationMs);
    QSharedPointer<CMsg> buzzer(long aDurationMs);
    QSharedPointer<CMsg> sound(long aSoundNumber);
    // usb_message.h describes the dump as a multi-event message that collects E_DD events until
    // E_DD_COMPLETE.
    QSharedPointer<CMsg> dataDump();
    QSharedPointer<CMsg> resetToDefaults();
    QSharedPointer<CMsg> set_fixation(EFixation aFixation);
    QSharedPointer<CMsg> get_fixation();
    QSharedPointer<CMsg> set_blueIntensity(float aValue);
    QSharedPointer<CMsg> set_greenIntensity(float aValue);
    QSharedPointer<CMsg> set_whiteIntensity(float aValue);
    QSharedPointer<CMsg> get_LEDVoltage();
    QSharedPointer<CMsg> set_LEDVoltage(long aValue);
    QSharedPointer<CMsg> get_blueLeveling();
    QSharedPointer<CMsg> set_blueLeveling(float aValue);
    QSharedPointer<CMsg> get_greenLeveling();
    QSharedPointer<CMsg> set_greenLeveling(float aValue);
    QSharedPointer<CMsg> get_illuminationMin();
    QSharedPointer<CMsg> set_illuminationMin(long aValue);
    QSharedPointer<CMsg> get_illuminationMax();
    QSharedPointer<CMsg> set_illuminationMax(long aValue);
    QSharedPointer<CMsg> get_blueIntensityCalibration();
    QSharedPointer<CMsg> set_blueIntensityCalibration(float aValue);
    QSharedPointer<CMsg> get_greenIntensityCalibration();
    QSharedPointer<CMsg> set_greenIntensityCalibration(float aValue);
    QSharedPointer<CMsg> get_WhiteIntensityCalibration();
    QSharedPointer<CMsg> set_whiteIntensityCalibration(float aValue);
    QSharedPointer<CMsg> get_RedIntensityCalibration();
    QSharedPointer<CMsg> set_redIntensityCalibration(float aValue);
    QSharedPointer<CMsg> get_serialNumber();
    QSharedPointer<CMsg> set_serialNumber(const std::string &aSerialNumber);
    QSharedPointer<CMsg> get_buildDate();
    QSharedPointer<CMsg> set_buildDate(const std::string &aDate);
    QSharedPointer<CMsg> get_firmwareVersion();
    QSharedPointer<CMsg> get_firmwareBuildDate();
    QSharedPointer<CMsg> get_calibrationDate();
    QSharedPointer<CMsg> set_calibrationDate(const std::string &aDate);
    QSharedPointer<CMsg> get_isResponseButtonAttached();
    QSharedPointer<CMsg> enterFirmwareUpdateMode();

private:
    // Every named request goes through here, so its completion reaches mListener.
    QSharedPointer<CMsg> send(const SRequest &aRequest) { return send(aRequest, mListener); }

    // These are references: they cannot be rebound after construction and must stay alive as long
    // as the factory does.
    CLinkwellPimpl &mUSBComms;
    CHIDMessageHandler &mHandler;
    Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>> &mListener;
};

} // namespace USB
} // namespace Veskar
