/*
 * Builds the device requests and starts each one on its way. Every public call turns its arguments
 * into an SRequest, and send picks the message type that fits the request's category. send then
 * attaches the completion listener and posts the message to the HID handler, which runs it on the
 * queue thread. The caller gets the message back at once and can watch its state or abort it while
 * it runs.
 */
#include "usb_message_factory.h"

#include "protocol_assert.h"
#include "usb_hid_handler.h"

#include <cstdint>
#include <limits>

namespace Veskar {
namespace USB {

namespace {

// The instrument's numbers are 32 bits wide; a wider argument is held at the nearest end
// instead of wrapping.
int32_t toWire(long aValue)
{
    // This matters only where long is wider than 32 bits. For example, 3,000,000,000 becomes
    // 2,147,483,647, and -3,000,000,000 becomes -2,147,483,648.
    if (aValue > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (aValue < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(aValue);
}

} // namespace

CMessageFactory::CMessageFactory(CLinkwellPimpl &aUSBComms, CHIDMessageHandler &aHandler,
                                 Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>> &aListener)
    : mUSBComms(aUSBComms)
    , mHandler(aHandler)
    , mListener(aListener)
{
    (void)mUSBComms;
}

QSharedPointer<CMsg> CMessageFactory::send(const SRequest &aRequest,
                                           Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>> &aListener)
{
    QSharedPointer<CMsg> lResult;
    // The category of the request type decides how many replies the message waits for. Abortable
    // messages also take the handler, so their abort can reach it.
    switch (requestCategory(aRequest.mType)) {
    case REQUEST_CATEGORY_SIMPLE:
        lResult = CMsg_Simple::create(aRequest);
        break;
    case REQUEST_CATEGORY_SINGLE_EVENT:
        lResult = CMsg_SingleEvent::create(aRequest);
        break;
    case REQUEST_CATEGORY_ABORTABLE:
        lResult = CMsg_Abortable::create(aRequest, mHandler);
        break;
    case REQUEST_CATEGORY_MULTI_EVENT:
        lResult = CMsg_MultiEvent::create(aRequest);
        break;
    default:
        break;
    }
    // An unknown category leaves the result null. The assert fires, nothing is posted, and the
    // caller gets the null pointer back.
    VESKAR_ASSERT(lResult);
    if (!lResult)
        return lResult;

    // The listener is attached before the send is posted, because the queue thread could finish
    // the message before a listener added afterwards was in place.
    lResult->addListener(&aListener);
    mHandler.postSend(lResult);
    return lResult;
}

QSharedPointer<CMsg> CMessageFactory::start_factoryTest(SRequest_FactoryTestSpec *aFactoryTest)
{
    // A null spec sends a value-initialised spec and not the caller's.
    SRequest_FactoryTestSpec lFactoryTest{};
    if (aFactoryTest)
        lFactoryTest = *aFactoryTest;
    return send(buildRequest_FactoryTestStart(lFactoryTest));
}

QSharedPointer<CMsg> CMessageFactory::start_frequencyTest(float aBlue, float aGreen, float aWhite, float aStartFrequency,
                                                          float aEndFrequency, int aDurationMs, int aHoldTimeMs)
{
    return send(buildRequest_FrequencyTestStart(aBlue, aGreen, aWhite, aStartFrequency, aEndFrequency, aDurationMs, aHoldTimeMs));
}

QSharedPointer<CMsg> CMessageFactory::set_illumination(EIllumination aBehaviour, long aDurationMs)
{
    // The duration is clamped to the device's 32-bit range, not truncated.
    return send(buildRequest_IlluminationSet(aBehaviour, toWire(aDurationMs)));
}

QSharedPointer<CMsg> CMessageFactory::buzzer(long aDurationMs) { return send(buildRequest_Buzzer(toWire(aDurationMs))); }
QSharedPointer<CMsg> CMessageFactory::sound(long aSoundNumber) { return send(buildRequest_Sound(toWire(aSoundNumber))); }
QSharedPointer<CMsg> CMessageFactory::dataDump() { return send(buildRequest_Dump()); }
QSharedPointer<CMsg> CMessageFactory::resetToDefaults() { return send(buildRequest_Reset()); }
QSharedPointer<CMsg> CMessageFactory::set_fixation(EFixation aFixation) { return send(buildRequest_SetFixation(aFixation)); }
QSharedPointer<CMsg> CMessageFactory::get_fixation() { return send(buildRequest_GetFixation()); }
QSharedPointer<CMsg> CMessageFactory::set_blueIntensity(float aValue) { return send(buildRequest_SetBlueIntensity(aValue)); }
QSharedPointer<CMsg> CMessageFactory::set_greenIntensity(float aValue) { return send(buildRequest_SetGreenIntensity(aValue)); }
QSharedPointer<CMsg> CMessageFactory::set_whiteIntensity(float aValue) { return send(buildRequest_SetWhiteIntensity(aValue)); }
QSharedPointer<CMsg> CMessageFactory::get_LEDVoltage() { return send(buildRequest_GetLedVoltage()); }
QSharedPointer<CMsg> CMessageFactory::set_LEDVoltage(long aValue) { return send(buildRequest_SetLedVoltage(toWire(aValue))); }
QSharedPointer<CMsg> CMessageFactory::get_blueLeveling() { return send(buildRequest_GetBlueLeveling()); }
QSharedPointer<CMsg> CMessageFactory::set_blueLeveling(float aValue) { return send(buildRequest_SetBlueLeveling(aValue)); }
QSharedPointer<CMsg> CMessageFactory::get_greenLeveling() { return send(buildRequest_GetGreenLeveling()); }
QSharedPointer<CMsg> CMessageFactory::set_greenLeveling(float aValue) { return send(buildRequest_SetGreenLeveling(aValue)); }
QSharedPointer<CMsg> CMessageFactory::get_illuminationMin() { return send(buildRequest_GetIlluminationMin()); }
QSharedPointer<CMsg> CMessageFactory::set_illuminationMin(long aValue) { return send(buildRequest_SetIlluminationMin(toWire(aValue))); }
QSharedPointer<CMsg> CMessageFactory::get_illuminationMax() { return send(buildRequest_GetIlluminationMax()); }
QSharedPointer<CMsg> CMessageFactory::set_illuminationMax(long aValue) { return send(buildRequest_SetIlluminationMax(toWire(aValue))); }
QSharedPointer<CMsg> CMessageFactory::get_blueIntensityCalibration() { return send(buildRequest_GetBlueIntensityCal()); }
QSharedPointer<CMsg> CMessageFactory::set_blueIntensityCalibration(float aValue) { return send(buildRequest_SetBlueIntensityCal(aValue)); }
QSharedPointer<CMsg> CMessageFactory::get_greenIntensityCalibration() { return send(buildRequest_GetGreenIntensityCal()); }
QSharedPointer<CMsg> CMessageFactory::set_greenIntensityCalibration(float aValue) { return send(buildRequest_SetGreenIntensityCal(aValue)); }
QSharedPointer<CMsg> CMessageFactory::get_WhiteIntensityCalibration() { return send(buildRequest_GetWhiteIntensityCal()); }
QSharedPointer<CMsg> CMessageFactory::set_whiteIntensityCalibration(float aValue) { return send(buildRequest_SetWhiteIntensityCal(aValue)); }
QSharedPointer<CMsg> CMessageFactory::get_RedIntensityCalibration() { return send(buildRequest_GetRedIntensityCal()); }
QSharedPointer<CMsg> CMessageFactory::set_redIntensityCalibration(float aValue) { return send(buildRequest_SetRedIntensityCal(aValue)); }
QSharedPointer<CMsg> CMessageFactory::get_serialNumber() { return send(buildRequest_GetSerial()); }
// The builder gets the string's characters only for the length of this call.
QSharedPointer<CMsg> CMessageFactory::set_serialNumber(const std::string &aSerialNumber) { return send(buildRequest_SetSerial(aSerialNumber.c_str())); }
QSharedPointer<CMsg> CMessageFactory::get_buildDate() { return send(buildRequest_GetDeviceBuildDate()); }
QSharedPointer<CMsg> CMessageFactory::set_buildDate(const std::string &aDate) { return send(buildRequest_SetDeviceBuildDate(aDate.c_str())); }
QSharedPointer<CMsg> CMessageFactory::get_firmwareVersion() { return send(buildRequest_GetVersion()); }
QSharedPointer<CMsg> CMessageFactory::get_firmwareBuildDate() { return send(buildRequest_GetFirmwareBuildDate()); }
QSharedPointer<CMsg> CMessageFactory::get_calibrationDate() { return send(buildRequest_GetCalibrationDate()); }
QSharedPointer<CMsg> CMessageFactory::set_calibrationDate(const std::string &aDate) { return send(buildRequest_SetCalibrationDate(aDate.c_str())); }
QSharedPointer<CMsg> CMessageFactory::get_isResponseButtonAttached() { return send(buildRequest_GetButton()); }
QSharedPointer<CMsg> CMessageFactory::enterFirmwareUpdateMode() { return send(buildRequest_FirmwareUpdateEnter()); }

} // namespace USB
} // namespace Veskar
