/*
 * Stands in for the instrument's link library. CScriptedLinkMaker creates CScriptedLink objects
 * whose start() may throw or announce a connection from a thread, and each link lends one
 * CScriptedRequests lease at a time. Every request method logs a call text, builds a message
 * already SENT, and starts a thread. After the scripted delay, that thread sets the message's
 * final state, response and event under the message's mutex and notifies the completion listener.
 * Scripts and the call log are process-wide under one mutex. postAbort and the completion thread
 * race, and whichever finds the message still SENT decides its end.
 */
#include "scripted_link.h"

#include <QThread>

#include <mutex>
#include <sstream>
#include <stdexcept>

using namespace Veskar::USB;

namespace {

// One mutex guards both tables, which the test thread, completion threads and aborts all reach.
std::mutex gScriptMutex;
std::map<int, SScriptedOutcome> gOutcomes;
std::vector<std::string> gCalls;

void record(const std::string &aCall)
{
    std::lock_guard<std::mutex> lLock(gScriptMutex);
    gCalls.push_back(aCall);
}

// Returns a copy, so a thread keeps the outcome read at send time; a scripted outcome wins over
// the defaults below.
SScriptedOutcome outcomeFor(const SRequest &aRequest)
{
    std::lock_guard<std::mutex> lLock(gScriptMutex);
    const auto lFound = gOutcomes.find(aRequest.mType);
    if (lFound != gOutcomes.end())
        return lFound->second;
    SScriptedOutcome lOutcome;
    // Unlisted types keep the default outcome: RESPONDED with RN_SUCCESS and no event.
    switch (aRequest.mType)
    {
    case REQUEST_FACTORY_TEST_START:
        lOutcome.state = CMsg::EVENTED;
        lOutcome.eventType = E_FACTORY_TEST_RESULT;
        break;
    case REQUEST_FREQUENCY_TEST_START:
        lOutcome.state = CMsg::EVENTED;
        lOutcome.eventType = E_FT_BUTTON;
        break;
    case REQUEST_ILLUMINATION_SET:
        lOutcome.state = CMsg::EVENTED;
        lOutcome.eventType = E_ILL_COMPLETE;
        break;
    case REQUEST_BUZZER:
    case REQUEST_SOUND:
        lOutcome.state = CMsg::EVENTED;
        lOutcome.eventType = E_BZ_COMPLETE;
        break;
    case REQUEST_DUMP:
        lOutcome.state = CMsg::EVENTS_COMPLETE;
        lOutcome.eventType = E_DD_COMPLETE;
        break;
    default:
        break;
    }
    return lOutcome;
}

// A negative type means no response, a null pointer. The error code only reaches RN_ERROR bodies,
// and the type is overwritten afterwards, so any scripted type rides on a success body.
QSharedPointer<CResponseMsg> response(int aType, int32_t aErrorCode)
{
    if (aType < 0)
        return {};
    SResponse lResponse = aType == RN_ERROR ? buildResponse_Error(aErrorCode) : buildResponse_Success();
    lResponse.mType = static_cast<EResponseType>(aType);
    return QSharedPointer<CResponseMsg>(new CResponseMsg(lResponse));
}

// The listener runs synchronously on the calling thread, here a completion or abort path.
void notify(CCompletionListener &aListener, const CMsgPtr &aMsg)
{
    QSharedPointer<CMsgCompletionEvent> lEvent(new CMsgCompletionEvent(aMsg));
    aListener.changeEventHandler(lEvent);
}

// Runs on its own thread per request. The delay is polled in 10 ms steps: delayMs 25 checks at 0,
// 10 and 20 and sleeps about 30 ms, while 0 does not sleep at all.
void complete(CCompletionListener &aListener, const CMsgPtr &aMsg, const SScriptedOutcome &aOutcome)
{
    // An abort ends the wait early, so that aborted tests need not run their whole time.
    for (int lWaited = 0; lWaited < aOutcome.delayMs; lWaited += 10)
    {
        {
            std::lock_guard<std::recursive_mutex> lLock(aMsg->mMutex);
            // Any state but SENT means postAbort already ended the message, so no completion
            // follows.
            if (aMsg->mState != CMsg::SENT)
                return;
        }
        QThread::msleep(10);
    }
    if (aOutcome.staleCompletionFirst)
    {
        // A fresh Reset message, never sent and marked RESPONDED, plays the completion of some
        // other message.
        CMsgPtr lStale = CMsg_Simple::create(buildRequest_Reset());
        lStale->mState = CMsg::RESPONDED;
        notify(aListener, lStale);
        // Leaves a waiter that took the stale completion for its own time to look at a
        // message that has not completed.
        QThread::msleep(100);
    }
    {
        std::lock_guard<std::recursive_mutex> lLock(aMsg->mMutex);
        // Checked again under the same lock that sets the final state, since an abort may land
        // during the delay or stale pause; only one of the two ever applies.
        if (aMsg->mState != CMsg::SENT)
            return; // aborted meanwhile
        aMsg->mState = aOutcome.state;
        // Completions always pass error code 0, so a scripted RN_ERROR completion carries 0.
        aMsg->mResponseMsgPtr = response(aOutcome.responseType, 0);
        if (aOutcome.eventType >= 0)
        {
            SEvent lRecord;
            lRecord.mType = static_cast<EEventType>(aOutcome.eventType);
            if (aOutcome.eventType == E_FACTORY_TEST_RESULT)
            {
                // Only factory test results carry kind 2 and a value, by default 1; other events
                // carry just their type.
                lRecord.mFactoryTestResult.mKind = 2;
                lRecord.mFactoryTestResult.mValue[0].mLong = aOutcome.eventValue;
            }
            QSharedPointer<CEventMsg> lEvent(new CEventMsg(lRecord));
            // Only single-event messages keep the event; for other categories it is built and
            // dropped, and only the state changes.
            if (const QSharedPointer<CMsg_SingleEvent> lSingle = aMsg.dynamicCast<CMsg_SingleEvent>())
                lSingle->mEventMsgPtr = lEvent;
        }
    }
    notify(aListener, aMsg);
}

// Formats a call as name(a,b) with a stream; for example, sound(4) yields "sound(4)". All
// arguments share one type T, hence the long() and double() casts at the callers.
template <class T>
std::string text(const char *aName, std::initializer_list<T> aArgs)
{
    std::ostringstream lOut;
    lOut << aName << "(";
    bool lFirst = true;
    for (const T &lArg : aArgs)
    {
        lOut << (lFirst ? "" : ",") << lArg;
        lFirst = false;
    }
    lOut << ")";
    return lOut.str();
}

// No-argument form, since an empty brace list cannot deduce T.
std::string text(const char *aName)
{
    return std::string(aName) + "()";
}

} // namespace

CScriptedRequests::CScriptedRequests(CCompletionListener &aListener)
    : mListener(aListener)
{
}

// Each completion thread is joined, so destruction waits out pending scripted delays and
// notifications.
CScriptedRequests::~CScriptedRequests()
{
    stopTakingAborts();
    for (std::thread &lThread : mThreads)
        lThread.join();
}

// Static, so it applies to every lease, now and later; messages already sent keep the outcome they
// copied.
void CScriptedRequests::setOutcome(ERequestType aCode, const SScriptedOutcome &aOutcome)
{
    std::lock_guard<std::mutex> lLock(gScriptMutex);
    gOutcomes[aCode] = aOutcome;
}

void CScriptedRequests::clearOutcomes()
{
    std::lock_guard<std::mutex> lLock(gScriptMutex);
    gOutcomes.clear();
}

std::vector<std::string> CScriptedRequests::calls()
{
    std::lock_guard<std::mutex> lLock(gScriptMutex);
    return gCalls;
}

void CScriptedRequests::clearCalls()
{
    std::lock_guard<std::mutex> lLock(gScriptMutex);
    gCalls.clear();
}

// Abortable messages get this object as their abort poster, so their abort() reaches postAbort.
// Messages are marked SENT before any thread sees them, since completion and abort act only on
// SENT.
CMsgPtr CScriptedRequests::makeMessage(const SRequest &aRequest)
{
    CMsgPtr lMsg;
    switch (requestCategory(aRequest.mType))
    {
    case REQUEST_CATEGORY_SINGLE_EVENT: lMsg = CMsg_SingleEvent::create(aRequest); break;
    case REQUEST_CATEGORY_ABORTABLE: lMsg = CMsg_Abortable::create(aRequest, *this); break;
    case REQUEST_CATEGORY_MULTI_EVENT: lMsg = CMsg_MultiEvent::create(aRequest); break;
    default: lMsg = CMsg_Simple::create(aRequest); break;
    }
    lMsg->mState = CMsg::SENT;
    return lMsg;
}

CMsgPtr CScriptedRequests::send(const SRequest &aRequest, const std::string &aCall)
{
    // Logged before anything else, so calls() lists every request in order, even one whose
    // completion never arrives.
    record(aCall);
    CMsgPtr lMsg = makeMessage(aRequest);
    const SScriptedOutcome lOutcome = outcomeFor(aRequest);
    // The listener reference is copied out, so the thread captures neither this nor a copy of the
    // listener.
    CCompletionListener &lListener = mListener;
    mThreads.emplace_back([&lListener, lMsg, lOutcome] { complete(lListener, lMsg, lOutcome); });
    return lMsg;
}

void CScriptedRequests::postAbort(CMsg_Abortable *aMsg)
{
    // Null when the message is already gone; then nothing is logged.
    const CMsgPtr lTest = aMsg->mSelfPtr.toStrongRef();
    if (!lTest)
        return;
    // Logged before the state check, so calls() shows the abort even when the test had already
    // completed, and then no notification follows.
    record(std::string("abort(") + requestName(lTest->mRequest.mType) + ")");
    // Read again at abort time, so abortResponseType follows the script as it stands now, not as
    // it stood at send.
    SScriptedOutcome lOutcome = outcomeFor(lTest->mRequest);
    {
        std::lock_guard<std::recursive_mutex> lLock(lTest->mMutex);
        if (lTest->mState != CMsg::SENT)
            return;
        // ABORTED makes the completion thread return at its next poll without notifying, so the
        // listener hears this message once.
        lTest->mState = CMsg::ABORTED;
        if (const QSharedPointer<CMsg_Abortable> lAbortable = lTest.dynamicCast<CMsg_Abortable>())
            lAbortable->mAbortResponseMsgPtr = response(lOutcome.abortResponseType, lOutcome.abortErrorCode);
    }
    notify(mListener, lTest);
}

// Each wrapper builds its request and log text; long values are narrowed to int32_t for the
// request but logged in full.
CMsgPtr CScriptedRequests::set_illumination(EIllumination aBehaviour, long aDurationMs)
{
    return send(buildRequest_IlluminationSet(aBehaviour, int32_t(aDurationMs)),
                text("set_illumination", {long(aBehaviour), aDurationMs}));
}
// aFactoryTest is dereferenced, so it must not be null; only its kind is logged.
CMsgPtr CScriptedRequests::start_factoryTest(SRequest_FactoryTestSpec *aFactoryTest)
{
    return send(buildRequest_FactoryTestStart(*aFactoryTest), text("start_factoryTest", {long(aFactoryTest->mKind)}));
}
CMsgPtr CScriptedRequests::start_frequencyTest(float aBlue, float aGreen, float aWhite, float aStartHz, float aEndHz,
                                               int aDurationMs, int aHoldMs)
{
    // Integers are logged as doubles, which a stream prints without a fraction, so duration 3000
    // shows as 3000.
    return send(buildRequest_FrequencyTestStart(aBlue, aGreen, aWhite, aStartHz, aEndHz, aDurationMs, aHoldMs),
                text("start_frequencyTest", {double(aBlue), double(aGreen), double(aWhite), double(aStartHz),
                                             double(aEndHz), double(aDurationMs), double(aHoldMs)}));
}
CMsgPtr CScriptedRequests::resetToDefaults() { return send(buildRequest_Reset(), text("resetToDefaults")); }
CMsgPtr CScriptedRequests::enterFirmwareUpdateMode()
{
    return send(buildRequest_FirmwareUpdateEnter(), text("enterFirmwareUpdateMode"));
}
CMsgPtr CScriptedRequests::dataDump() { return send(buildRequest_Dump(), text("dataDump")); }
CMsgPtr CScriptedRequests::buzzer(long aDurationMs)
{
    return send(buildRequest_Buzzer(int32_t(aDurationMs)), text("buzzer", {aDurationMs}));
}
CMsgPtr CScriptedRequests::sound(long aSound) { return send(buildRequest_Sound(int32_t(aSound)), text("sound", {aSound})); }
CMsgPtr CScriptedRequests::set_fixation(EFixation aFixation)
{
    return send(buildRequest_SetFixation(aFixation), text("set_fixation", {long(aFixation)}));
}
CMsgPtr CScriptedRequests::get_fixation() { return send(buildRequest_GetFixation(), text("get_fixation")); }
CMsgPtr CScriptedRequests::get_LEDVoltage() { return send(buildRequest_GetLedVoltage(), text("get_LEDVoltage")); }
CMsgPtr CScriptedRequests::set_LEDVoltage(long aValue)
{
    return send(buildRequest_SetLedVoltage(int32_t(aValue)), text("set_LEDVoltage", {aValue}));
}
CMsgPtr CScriptedRequests::get_blueLeveling() { return send(buildRequest_GetBlueLeveling(), text("get_blueLeveling")); }
CMsgPtr CScriptedRequests::set_blueLeveling(float aValue)
{
    return send(buildRequest_SetBlueLeveling(aValue), text("set_blueLeveling", {aValue}));
}
CMsgPtr CScriptedRequests::get_greenLeveling() { return send(buildRequest_GetGreenLeveling(), text("get_greenLeveling")); }
CMsgPtr CScriptedRequests::set_greenLeveling(float aValue)
{
    return send(buildRequest_SetGreenLeveling(aValue), text("set_greenLeveling", {aValue}));
}
CMsgPtr CScriptedRequests::get_illuminationMin()
{
    return send(buildRequest_GetIlluminationMin(), text("get_illuminationMin"));
}
CMsgPtr CScriptedRequests::set_illuminationMin(long aValue)
{
    return send(buildRequest_SetIlluminationMin(int32_t(aValue)), text("set_illuminationMin", {aValue}));
}
CMsgPtr CScriptedRequests::get_illuminationMax()
{
    return send(buildRequest_GetIlluminationMax(), text("get_illuminationMax"));
}
CMsgPtr CScriptedRequests::set_illuminationMax(long aValue)
{
    return send(buildRequest_SetIlluminationMax(int32_t(aValue)), text("set_illuminationMax", {aValue}));
}
CMsgPtr CScriptedRequests::set_blueIntensity(float aValue)
{
    return send(buildRequest_SetBlueIntensity(aValue), text("set_blueIntensity", {aValue}));
}
CMsgPtr CScriptedRequests::set_greenIntensity(float aValue)
{
    return send(buildRequest_SetGreenIntensity(aValue), text("set_greenIntensity", {aValue}));
}
CMsgPtr CScriptedRequests::set_whiteIntensity(float aValue)
{
    return send(buildRequest_SetWhiteIntensity(aValue), text("set_whiteIntensity", {aValue}));
}
CMsgPtr CScriptedRequests::get_blueIntensityCalibration()
{
    return send(buildRequest_GetBlueIntensityCal(), text("get_blueIntensityCalibration"));
}
CMsgPtr CScriptedRequests::set_blueIntensityCalibration(float aValue)
{
    return send(buildRequest_SetBlueIntensityCal(aValue), text("set_blueIntensityCalibration", {aValue}));
}
CMsgPtr CScriptedRequests::get_greenIntensityCalibration()
{
    return send(buildRequest_GetGreenIntensityCal(), text("get_greenIntensityCalibration"));
}
CMsgPtr CScriptedRequests::set_greenIntensityCalibration(float aValue)
{
    return send(buildRequest_SetGreenIntensityCal(aValue), text("set_greenIntensityCalibration", {aValue}));
}
CMsgPtr CScriptedRequests::get_WhiteIntensityCalibration()
{
    return send(buildRequest_GetWhiteIntensityCal(), text("get_WhiteIntensityCalibration"));
}
CMsgPtr CScriptedRequests::set_whiteIntensityCalibration(float aValue)
{
    return send(buildRequest_SetWhiteIntensityCal(aValue), text("set_whiteIntensityCalibration", {aValue}));
}
CMsgPtr CScriptedRequests::get_RedIntensityCalibration()
{
    return send(buildRequest_GetRedIntensityCal(), text("get_RedIntensityCalibration"));
}
CMsgPtr CScriptedRequests::set_redIntensityCalibration(float aValue)
{
    return send(buildRequest_SetRedIntensityCal(aValue), text("set_redIntensityCalibration", {aValue}));
}
CMsgPtr CScriptedRequests::get_serialNumber() { return send(buildRequest_GetSerial(), text("get_serialNumber")); }
CMsgPtr CScriptedRequests::set_serialNumber(const std::string &aValue)
{
    // The string is logged unquoted; T deduces to std::string.
    return send(buildRequest_SetSerial(aValue.c_str()), text("set_serialNumber", {aValue}));
}
CMsgPtr CScriptedRequests::get_buildDate() { return send(buildRequest_GetDeviceBuildDate(), text("get_buildDate")); }
CMsgPtr CScriptedRequests::set_buildDate(const std::string &aValue)
{
    return send(buildRequest_SetDeviceBuildDate(aValue.c_str()), text("set_buildDate", {aValue}));
}
CMsgPtr CScriptedRequests::get_firmwareVersion() { return send(buildRequest_GetVersion(), text("get_firmwareVersion")); }
CMsgPtr CScriptedRequests::get_firmwareBuildDate()
{
    return send(buildRequest_GetFirmwareBuildDate(), text("get_firmwareBuildDate"));
}
CMsgPtr CScriptedRequests::get_calibrationDate()
{
    return send(buildRequest_GetCalibrationDate(), text("get_calibrationDate"));
}
CMsgPtr CScriptedRequests::set_calibrationDate(const std::string &aValue)
{
    return send(buildRequest_SetCalibrationDate(aValue.c_str()), text("set_calibrationDate", {aValue}));
}
CMsgPtr CScriptedRequests::get_isResponseButtonAttached()
{
    return send(buildRequest_GetButton(), text("get_isResponseButtonAttached"));
}

// Shared by all links; nothing here resets them between tests.
bool CScriptedLink::sRefuseLease = false;
int CScriptedLink::sLeases = 0;
int CScriptedLink::sRefuseAfterLeases = -1;

CScriptedLink::CScriptedLink(bool aConnects, const std::string &aStartFailure)
    : mConnects(aConnects)
    , mStartFailure(aStartFailure)
{
}

CScriptedLink::~CScriptedLink()
{
    // The connector thread uses the listener pointer, which must stay valid until this join.
    if (mConnector.joinable())
        mConnector.join();
}

void CScriptedLink::addConnectionListener(CConnectionListener *aListener)
{
    mListener = aListener;
}

void CScriptedLink::start()
{
    // The scripted failure is thrown before anything else; without a listener or when not
    // connecting, no thread is made.
    if (!mStartFailure.empty())
        throw std::runtime_error(mStartFailure);
    if (!mConnects || !mListener)
        return;
    CConnectionListener *lListener = mListener;
    // Announced after 10 ms from a thread of its own, so start() returns before the listener hears
    // DEVICE_CONNECTED.
    mConnector = std::thread([lListener] {
        QThread::msleep(10);
        QSharedPointer<CUSBDeviceConnectionEvent> lEvent(
            new CUSBDeviceConnectionEvent(CUSBDeviceConnectionEvent::DEVICE_CONNECTED));
        lListener->changeEventHandler(lEvent);
    });
}

QSharedPointer<CConsoleRequests> CScriptedLink::getMessageFactory(CCompletionListener &aListener)
{
    // Null when refusal is forced, when this link already lent a lease, or once the global count
    // reaches the limit. With sRefuseAfterLeases 2, leases one and two pass at counts 0 and 1, and
    // the third sees 2 >= 2. Returned leases never lower sLeases.
    if (sRefuseLease || mLeased || (sRefuseAfterLeases >= 0 && sLeases >= sRefuseAfterLeases))
        return {};
    mLeased = true;
    ++sLeases;
    // The deleter runs when the last copy of the lease dies and lets this link lend again; the
    // link must outlive its lease.
    return QSharedPointer<CConsoleRequests>(new CScriptedRequests(aListener), [this](CConsoleRequests *aLease) {
        delete aLease;
        mLeased = false;
    });
}

void CScriptedLinkMaker::setRequiredFirmwareVersion(const std::string &aVersion)
{
    // "NOCHECK" leaves the field alone, so it holds the last real version asked for.
    if (aVersion != "NOCHECK")
        requiredVersion = aVersion;
}

QSharedPointer<CConsoleLink> CScriptedLinkMaker::create(const std::string &aFirmwarePath)
{
    // Recorded even when creation then throws or yields null, so the count numbers attempts from
    // 1. With connectingObject 2, only the second attempt connects.
    firmwarePaths.push_back(aFirmwarePath);
    if (failure == "create")
        throw std::runtime_error("the link library ran out of threads");
    if (failure == "none")
        return {};
    const int lNumber = int(firmwarePaths.size());
    // neverConnects overrides connectingObject.
    const bool lConnects = !neverConnects && (connectingObject == 0 || connectingObject == lNumber);
    return QSharedPointer<CConsoleLink>(
        new CScriptedLink(lConnects, failure == "start" ? "Failed to initialise device notification" : ""));
}
