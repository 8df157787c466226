/*
 * Carries out one pass of the console's commands against a leased message factory. runCommands
 * takes the lease from the link, builds a CPass around it and the completion listener, then calls
 * the per-command helpers in a set order. Each helper sends a request through the lease, and
 * CPass::finish blocks on the listener until that message completes or completionWaitMs runs out,
 * then logs it and records any failure in the pass. The factory and frequency tests may arm a
 * CDelayedCmd that aborts the running message from another thread, and each such command is
 * dropped before its message. The test judgements travel through one int that both test helpers
 * share, while every other failure only sets CPass::failed.
 */
#include "handlers.h"

#include "cmd_options.h"
#include "comms_event_listener.h"
#include "delayed_cmd.h"
#include "stop_request.h"
#include "usb_message.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <boost/bind/bind.hpp>
#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

using Veskar::LogPerComponent;
using Veskar::Logging;
using namespace Veskar::USB;

namespace {

// The link library answers a request within its response time-out, then keeps reading events
// until the request's event time-out plus an idle allowance has passed without one.
constexpr long long kLibraryResponseMs = 10000;
constexpr long long kLibraryEventAllowanceMs = 10000;
// Room for the queue thread, opening the device and handing the completion over.
constexpr long long kQueueMarginMs = 5000;

// The readers of the protocol want every field followed by white space; the command line's
// text is read from a copy so that the options keep what was typed, pass after pass.
class CArgumentText
{
public:
    // Copies the typed text and appends a space, then a terminating zero, so the last field has
    // the white space the readers want and the buffer ends like a C string. For "3 500" the buffer
    // holds six characters plus the zero, seven in all.
    explicit CArgumentText(const std::string &aText)
        : mBuffer(aText.begin(), aText.end())
    {
        mBuffer.push_back(' ');
        mBuffer.push_back('\0');
    }
    // The cursor spans every character except the final zero, so a size of 7 gives a length of 6,
    // ending on the added space. It points into mBuffer, so it is valid only while this object
    // lives.
    SCodecCursor cursor() { return SCodecCursor(mBuffer.data(), mBuffer.size() - 1); }

private:
    std::vector<char> mBuffer;
};

// Each reader keeps its CArgumentText alive in its own frame while the decoder walks the cursor
// over it. The reader succeeds only when the decoder returns CODEC_OK.
bool readIllumination(const std::string &aText, SIlluminationArgs &aArgs)
{
    CArgumentText lText(aText);
    SCodecCursor lCursor = lText.cursor();
    return decodeIlluminationArgs(lCursor, aArgs) == CODEC_OK;
}

bool readFrequencyTest(const std::string &aText, SFrequencyTestArgs &aArgs)
{
    CArgumentText lText(aText);
    SCodecCursor lCursor = lText.cursor();
    return decodeFrequencyTestArgs(lCursor, aArgs) == CODEC_OK;
}

bool readFactoryTestSpec(const std::string &aText, SRequest_FactoryTestSpec &aFactoryTest)
{
    CArgumentText lText(aText);
    SCodecCursor lCursor = lText.cursor();
    return decodeFactoryTestSpec(lCursor, aFactoryTest) == CODEC_OK;
}

// One pass's shared state: the lease, the log and the waits.
class CPass
{
public:
    // Holds references only, so the log, the listener and the leased requests must stay alive for
    // as long as the pass is used.
    CPass(LogPerComponent &aLog, CommsEventListener &aListener, CConsoleRequests &aRequests)
        : log(aLog)
        , listener(aListener)
        , requests(aRequests)
    {
    }

    // Waits for aMsg's own completion and logs it; the message is logged whatever the wait
    // gave, so its state shows how far it got. A message that did not end with a success
    // response (busy, timed out, disconnected, device error, an error response, or not
    // finished in time) fails the pass.
    void finish(const CMsgPtr &aMsg, const SRequest &aRequest, long long aGivenMs)
    {
        // The wait is stretched by completionWaitMs so the console does not give up before the
        // library would end the request itself. For example, a Get given 20000 ms with no event
        // time-out waits 20000 ms.
        listener.waitForMessage(aMsg, completionWaitMs(aRequest, aGivenMs));
        logMsgResult(log, aMsg);
        // Whether the pass fails depends on isSuccess, not on the state that logMsgResult used to
        // pick the log level.
        if (!aMsg->isSuccess())
            failed = true;
    }

    // A null message means the request was never created, so there is nothing to wait for and the
    // pass simply fails.
    void exchange(const CMsgPtr &aMsg, const SRequest &aRequest, long long aGivenMs)
    {
        if (aMsg)
            finish(aMsg, aRequest, aGivenMs);
        else
            failed = true;
    }

    // False once the run was asked to stop: no further request is sent.
    bool proceed() const { return stopSignal() == 0; }

    LogPerComponent &log;
    CommsEventListener &listener;
    CConsoleRequests &requests;
    // A request of the pass failed or was never sent (its arguments rejected).
    bool failed = false;
};

// Both readers copy the shared pointer while they hold the message's own recursive mutex, so the
// caller keeps a counted reference after the lock is released. A null result means nothing was
// stored.
QSharedPointer<CEventMsg> storedEvent(const QSharedPointer<CMsg_Abortable> &aMsg)
{
    std::lock_guard<std::recursive_mutex> lLock(aMsg->mMutex);
    return aMsg->mEventMsgPtr;
}

QSharedPointer<CResponseMsg> storedAbortResponse(const QSharedPointer<CMsg_Abortable> &aMsg)
{
    std::lock_guard<std::recursive_mutex> lLock(aMsg->mMutex);
    return aMsg->mAbortResponseMsgPtr;
}

// A test that ended without its ending event (disconnected, device error, busy, or not done
// in time) has not shown that the instrument passed it.
int judgeFactoryTest(const QSharedPointer<CMsg_Abortable> &aMsg)
{
    const QSharedPointer<CEventMsg> lEvent = storedEvent(aMsg);
    if (!lEvent)
        return -1;
    // Maps the stored event to 0 (pass) or -1 (fail). A result event fails when the mLong of its
    // first value is 0, a time-out event fails, and any other event type counts as a pass.
    switch (lEvent->mEvent.mType)
    {
    case E_FACTORY_TEST_RESULT:
        return lEvent->mEvent.mFactoryTestResult.mValue[0].mLong == 0 ? -1 : 0;
    case E_FACTORY_TEST_TIMEOUT:
        return -1;
    default:
        return 0;
    }
}

int judgeFrequencyTest(const QSharedPointer<CMsg_Abortable> &aMsg, int aResult)
{
    // The frequency test passes only when the stored event is E_FT_BUTTON, and then it returns
    // aResult untouched. So a -1 left by a factory test earlier in the same pass is kept, not
    // overwritten.
    const QSharedPointer<CEventMsg> lEvent = storedEvent(aMsg);
    if (!lEvent || lEvent->mEvent.mType != E_FT_BUTTON)
        return -1;
    return aResult;
}

void reportAbortResponse(LogPerComponent &aLog, const QSharedPointer<CMsg_Abortable> &aMsg)
{
    const QSharedPointer<CResponseMsg> lResponse = storedAbortResponse(aMsg);
    // Nothing is logged when no abort response is stored.
    if (!lResponse)
        return;
    const int lType = lResponse->mResponse.mType;
    if (lType == RN_SUCCESS)
    {
        Logging::log(aLog.report, "Frequest Test abort succeeded");
    }
    else if (lType == RN_ERROR)
    {
        Logging::log(aLog.error, "Frequest Test abort failed. Error code: ", long(lResponse->getErrorCode()));
    }
    else
    {
        // A type that is neither success nor error is logged by its protocol name. For an
        // out-of-range value printResponseType writes nothing, so only the prefix appears.
        std::ostringstream lText;
        lText << "Frequest Test abort unknown: ";
        printResponseType(lText, lType);
        Logging::log(aLog.error, lText.str());
    }
}

// The caller releases the delayed abort before the message, so abort() never runs on a
// released message.
QSharedPointer<CDelayedCmd> armDelayedAbort(const CMsgPtr &aMsg, int aDelayMs, LogPerComponent &aLog)
{
    const QSharedPointer<CMsg_Abortable> lAbortable = aMsg.dynamicCast<CMsg_Abortable>();
    // A message that is not a CMsg_Abortable gets no thread and an empty pointer, so the caller's
    // later reset does nothing.
    if (!lAbortable)
        return {};
    // The bound function carries only the raw pointer from data(), not a share of the message. The
    // returned pointer's deleter waits for the thread, which is why the caller's order of release
    // matters.
    return CDelayedCmd::start(boost::bind(&CMsg_Abortable::abort, lAbortable.data()), aDelayMs, aLog);
}

// The abort adds a stop request of its own after the delay.
long long waitWithAbort(long long aGivenMs, int aAbortDelayMs)
{
    // A negative delay means no abort was asked for, and the given time stands. Otherwise the wait
    // covers the delay plus the library's response time and the queue margin: an abort at 50000 ms
    // against a given 62000 ms yields max(62000, 65000) = 65000.
    if (aAbortDelayMs < 0)
        return aGivenMs;
    return std::max<long long>(aGivenMs, addDurationsMs(aAbortDelayMs, kLibraryResponseMs + kQueueMarginMs));
}

void runFactoryTest(CPass &aPass, const CCmdOptions &aOptions, int &aResult)
{
    SRequest_FactoryTestSpec lFactoryTest{};
    // A rejected spec sets aResult to 0, not -1, and fails the pass instead, so runCommands still
    // returns -1.
    if (!readFactoryTestSpec(aOptions.factoryTest, lFactoryTest))
    {
        Logging::log(aPass.log.error, "TOVREK7_TEST: Invalid parameters for Factory test\n");
        aResult = 0;
        aPass.failed = true;
        return;
    }
    CMsgPtr lMsg = aPass.requests.start_factoryTest(&lFactoryTest);
    if (!lMsg)
    {
        // A refused request fails the test only through aResult and leaves failed unset. No later
        // step sets aResult back to 0, so the pass still ends with -1.
        aResult = -1;
        return;
    }
    QSharedPointer<CDelayedCmd> lAbort;
    if (aOptions.ftabort >= 0)
    {
        Logging::log(aPass.log.info, "Constructing delayed abort after: " + std::to_string(aOptions.ftabort) + "milliseconds");
        lAbort = armDelayedAbort(lMsg, aOptions.ftabort, aPass.log);
    }
    // 62000 ms is the time given to the test itself; waitWithAbort and completionWaitMs may
    // stretch the actual wait beyond it.
    aPass.finish(lMsg, buildRequest_FactoryTestStart(lFactoryTest), waitWithAbort(62000, aOptions.ftabort));
    const QSharedPointer<CMsg_Abortable> lTest = lMsg.dynamicCast<CMsg_Abortable>();
    Q_ASSERT_X(lTest, "handlers", "(lFrequencyTestMsgPtr)");
    // Where Q_ASSERT_X is compiled out, a message that is not abortable is judged -1 instead of
    // being dereferenced.
    aResult = lTest ? judgeFactoryTest(lTest) : -1;
    // The abort is released first because its deleter waits for the delayed thread. That way
    // abort() has finished before this function lets go of its share of the message.
    lAbort.reset();
    lMsg.reset();
}

void runFrequencyTest(CPass &aPass, const CCmdOptions &aOptions, int &aResult)
{
    SFrequencyTestArgs lArgs{};
    bool lSimple = aOptions.ftsimple;
    if (lSimple)
    {
        // Simple mode ignores the typed frequency-test text and uses these fixed arguments
        // instead.
        lArgs = SFrequencyTestArgs{10.0f, 10.0f, 10.0f, 60.0f, 6.0f, 10000, 0};
    }
    else if (!readFrequencyTest(aOptions.frequencyTest, lArgs))
    {
        // Unlike a rejected factory test, rejected arguments here leave aResult as it was and only
        // fail the pass.
        Logging::log(aPass.log.error, "TOVREK7_TEST: Invalid parameters for frequency test\n");
        aPass.failed = true;
        return;
    }
    CMsgPtr lMsg = aPass.requests.start_frequencyTest(lArgs.mBlue, lArgs.mGreen, lArgs.mWhite, lArgs.mStartHz,
                                                      lArgs.mEndHz, lArgs.mDurationMs, lArgs.mHoldMs);
    if (!lMsg)
    {
        aResult = -1;
        return;
    }
    QSharedPointer<CDelayedCmd> lAbort;
    if (aOptions.ftabort >= 0)
    {
        Logging::log(aPass.log.info, std::string(lSimple ? "CDelayedCmd: " : "") + "Constructing delayed abort after: "
                                         + std::to_string(aOptions.ftabort) + "milliseconds");
        lAbort = armDelayedAbort(lMsg, aOptions.ftabort, aPass.log);
    }
    // Simple mode is given 30000 ms. Otherwise the given time is duration plus hold plus 20000, so
    // a 10000 ms sweep with no hold also gets 30000 ms.
    const long long lGiven =
        lSimple ? 30000 : addDurationsMs(addDurationsMs(lArgs.mDurationMs, lArgs.mHoldMs), 20000);
    // The request is built from the same arguments only so that completionWaitMs can read its
    // event time-out.
    const SRequest lRequest = buildRequest_FrequencyTestStart(lArgs.mBlue, lArgs.mGreen, lArgs.mWhite, lArgs.mStartHz,
                                                              lArgs.mEndHz, lArgs.mDurationMs, lArgs.mHoldMs);
    aPass.finish(lMsg, lRequest, waitWithAbort(lGiven, aOptions.ftabort));
    const QSharedPointer<CMsg_Abortable> lTest = lMsg.dynamicCast<CMsg_Abortable>();
    Q_ASSERT_X(lTest, "handlers", "(lFrequencyTestMsgPtr)");
    // Only simple mode logs how the abort was answered.
    if (lTest && lSimple)
        reportAbortResponse(aPass.log, lTest);
    aResult = lTest ? judgeFrequencyTest(lTest, aResult) : -1;
    lAbort.reset();
    lMsg.reset();
}

void runGet(CPass &aPass, int aType)
{
    CConsoleRequests &lR = aPass.requests;
    CMsgPtr lMsg;
    switch (aType)
    {
    case REQUEST_GET_FIXATION: lMsg = lR.get_fixation(); break;
    case REQUEST_GET_LED_VOLTAGE: lMsg = lR.get_LEDVoltage(); break;
    case REQUEST_GET_BLUE_LEVELING: lMsg = lR.get_blueLeveling(); break;
    case REQUEST_GET_GREEN_LEVELING: lMsg = lR.get_greenLeveling(); break;
    case REQUEST_GET_ILLUMINATION_MIN: lMsg = lR.get_illuminationMin(); break;
    case REQUEST_GET_ILLUMINATION_MAX: lMsg = lR.get_illuminationMax(); break;
    case REQUEST_GET_BLUE_INTENSITY_CAL: lMsg = lR.get_blueIntensityCalibration(); break;
    case REQUEST_GET_GREEN_INTENSITY_CAL: lMsg = lR.get_greenIntensityCalibration(); break;
    case REQUEST_GET_WHITE_INTENSITY_CAL: lMsg = lR.get_WhiteIntensityCalibration(); break;
    case REQUEST_GET_RED_INTENSITY_CAL: lMsg = lR.get_RedIntensityCalibration(); break;
    case REQUEST_GET_SERIAL: lMsg = lR.get_serialNumber(); break;
    case REQUEST_GET_DEVICE_BUILD_DATE: lMsg = lR.get_buildDate(); break;
    case REQUEST_GET_VERSION: lMsg = lR.get_firmwareVersion(); break;
    case REQUEST_GET_FIRMWARE_BUILD_DATE: lMsg = lR.get_firmwareBuildDate(); break;
    case REQUEST_GET_CALIBRATION_DATE: lMsg = lR.get_calibrationDate(); break;
    case REQUEST_GET_BUTTON: lMsg = lR.get_isResponseButtonAttached(); break;
    // A type without a case sends nothing and leaves the pass unfailed.
    default: return;
    }
    SRequest lRequest;
    // Only mType is filled in, because this request serves only to size the completion wait.
    lRequest.mType = static_cast<ERequestType>(aType);
    aPass.exchange(lMsg, lRequest, 20000);
}

void runSet(CPass &aPass, const CCmd::CSetCmd &aSet)
{
    CConsoleRequests &lR = aPass.requests;
    const std::string &lValue = aSet.value;
    // Every value is parsed before its request is made. Text that does not parse as the needed
    // type, such as "abc" or "1.5" for a long, throws bad_lexical_cast, and nothing is sent. The
    // serial number and the dates are passed on as typed.
    try
    {
        CMsgPtr lMsg;
        switch (aSet.type)
        {
        case REQUEST_SET_FIXATION: lMsg = lR.set_fixation(static_cast<EFixation>(boost::lexical_cast<long>(lValue))); break;
        case REQUEST_SET_LED_VOLTAGE: lMsg = lR.set_LEDVoltage(boost::lexical_cast<long>(lValue)); break;
        case REQUEST_SET_BLUE_LEVELING: lMsg = lR.set_blueLeveling(boost::lexical_cast<float>(lValue)); break;
        case REQUEST_SET_GREEN_LEVELING: lMsg = lR.set_greenLeveling(boost::lexical_cast<float>(lValue)); break;
        case REQUEST_SET_ILLUMINATION_MIN: lMsg = lR.set_illuminationMin(boost::lexical_cast<long>(lValue)); break;
        case REQUEST_SET_ILLUMINATION_MAX: lMsg = lR.set_illuminationMax(boost::lexical_cast<long>(lValue)); break;
        case REQUEST_SET_BLUE_INTENSITY: lMsg = lR.set_blueIntensity(boost::lexical_cast<float>(lValue)); break;
        case REQUEST_SET_GREEN_INTENSITY: lMsg = lR.set_greenIntensity(boost::lexical_cast<float>(lValue)); break;
        case REQUEST_SET_WHITE_INTENSITY: lMsg = lR.set_whiteIntensity(boost::lexical_cast<float>(lValue)); break;
        case REQUEST_SET_BLUE_INTENSITY_CAL: lMsg = lR.set_blueIntensityCalibration(boost::lexical_cast<float>(lValue)); break;
        case REQUEST_SET_GREEN_INTENSITY_CAL: lMsg = lR.set_greenIntensityCalibration(boost::lexical_cast<float>(lValue)); break;
        case REQUEST_SET_WHITE_INTENSITY_CAL: lMsg = lR.set_whiteIntensityCalibration(boost::lexical_cast<float>(lValue)); break;
        case REQUEST_SET_RED_INTENSITY_CAL: lMsg = lR.set_redIntensityCalibration(boost::lexical_cast<float>(lValue)); break;
        case REQUEST_SET_SERIAL: lMsg = lR.set_serialNumber(lValue); break;
        case REQUEST_SET_DEVICE_BUILD_DATE: lMsg = lR.set_buildDate(lValue); break;
        case REQUEST_SET_CALIBRATION_DATE: lMsg = lR.set_calibrationDate(lValue); break;
        // Unknown set types, like unknown get types, send nothing and do not fail the pass.
        default: return;
        }
        SRequest lRequest;
        lRequest.mType = static_cast<ERequestType>(aSet.type);
        aPass.exchange(lMsg, lRequest, 20000);
    }
    catch (const boost::bad_lexical_cast &aError)
    {
        Logging::log(aPass.log.error,
                     "exception attempting to call set cmd: " + aSet.name + " " + aSet.value + ": " + aError.what());
        aPass.failed = true;
    }
}

// Sends a fixed sequence of illumination, fixation, short frequency-test and sound requests. Each
// step checks proceed() itself, so a stop request cuts the sequence at the next step. A failed
// step only marks the pass, and the sequence goes on.
void runBurnIn(CPass &aPass)
{
    CConsoleRequests &lR = aPass.requests;
    // An illumination step is given 20000 ms plus its own duration, so each 50 ms ramp gets 20050
    // ms.
    const auto lIllumination = [&](EIllumination aBehaviour, long aDurationMs) {
        if (aPass.proceed())
            aPass.exchange(lR.set_illumination(aBehaviour, aDurationMs),
                           buildRequest_IlluminationSet(aBehaviour, int32_t(aDurationMs)), 20000 + aDurationMs);
    };
    const auto lFixation = [&](EFixation aFixation) {
        if (aPass.proceed())
            aPass.exchange(lR.set_fixation(aFixation), buildRequest_SetFixation(aFixation), 20000);
    };
    // Each frequency test here uses fixed arguments with a 100 ms duration and no hold.
    const auto lFrequencyTest = [&] {
        if (aPass.proceed())
            aPass.exchange(lR.start_frequencyTest(10, 10, 10, 60, 6, 100, 0),
                           buildRequest_FrequencyTestStart(10, 10, 10, 60, 6, 100, 0), 20000);
    };
    lIllumination(OFF, 0);
    lFixation(FIXATION_CENTRE);
    lIllumination(RAMP_UP, 50);
    lFrequencyTest();
    lIllumination(RAMP_DOWN, 50);
    lIllumination(RAMP_UP, 50);
    lFixation(FIXATION_RIGHT);
    lFrequencyTest();
    lFixation(FIXATION_CENTRE);
    lIllumination(RAMP_DOWN, 50);
    lIllumination(RAMP_UP, 50);
    lFixation(FIXATION_LEFT);
    lFrequencyTest();
    lFixation(FIXATION_CENTRE);
    lIllumination(RAMP_DOWN, 50);
    // The closing sound is given 22000 ms rather than the 20000 used elsewhere.
    if (aPass.proceed())
        aPass.exchange(lR.sound(4), buildRequest_Sound(4), 22000);
}

} // namespace

// Example: an event time-out of 60000 ms gives 15000 + (60000 + 10000) = 85000, so a given 62000
// becomes 85000. A request with no event time-out (zero or less) has only the 15000 floor, so a
// given 20000 stays 20000.
int completionWaitMs(const SRequest &aRequest, long long aGivenMs)
{
    const int64_t lEventTimeout = requestEventTimeoutMs(aRequest);
    int64_t lLibraryMs = kLibraryResponseMs + kQueueMarginMs;
    if (lEventTimeout > 0)
        lLibraryMs = addDurationsMs(lLibraryMs, addDurationsMs(lEventTimeout, kLibraryEventAllowanceMs));
    return toWaitMs(std::max<int64_t>(aGivenMs, lLibraryMs));
}

std::ostream &printResponseType(std::ostream &aOut, int aResponseType)
{
    // Negative values and values at or beyond RN_TOTAL have no entry in gResponseNames, so nothing
    // is printed for them.
    if (aResponseType >= 0 && aResponseType < RN_TOTAL)
        aOut << gResponseNames[aResponseType];
    return aOut;
}

void logMsgResult(LogPerComponent &aLog, CMsgPtr aMsg)
{
    std::ostringstream lText;
    lText << "TOVREK7_TEST: Msg result:\n";
    try
    {
        // Streaming the message may throw. In that case the exception's text is logged in its
        // place, so logging does not end the pass.
        lText << aMsg;
    }
    catch (const std::exception &aError)
    {
        lText << aError.what();
    }
    // A null message keeps UNSENT and is logged as a report.
    CMsg::EState lState = CMsg::UNSENT;
    if (aMsg)
    {
        // The state is read under the message's own mutex, the same lock that guards the stored
        // event and the abort response.
        std::lock_guard<std::recursive_mutex> lLock(aMsg->mMutex);
        lState = aMsg->mState;
    }
    // Only the busy, timed-out, disconnected and device-error states log at error level. Every
    // other state goes to the report log.
    const bool lFailed = lState == CMsg::BUSY || lState == CMsg::TIMEOUT || lState == CMsg::DISCONNECTED
        || lState == CMsg::DEVICEERROR;
    Logging::log(lFailed ? aLog.error : aLog.report, lText.str());
}

int runCommands(CCmdOptions &aOptions, LogPerComponent &aLog, QSharedPointer<CConsoleLink> aLink,
                CommsEventListener *aListener)
{
    // The listener is dereferenced only when a link exists. With no link, or with a link that
    // refuses the lease, the function returns -1 before any command is described or sent.
    QSharedPointer<CConsoleRequests> lLease = aLink ? aLink->getMessageFactory(aListener->completionListener())
                                                    : QSharedPointer<CConsoleRequests>();
    if (!lLease)
    {
        Logging::log(aLog.error, "TOVREK7_TEST: Failed to acquire message factory");
        return -1;
    }
    // The pass refers to *lLease, so the lease stays held here until the last command has run.
    CPass lPass(aLog, *aListener, *lLease);
    {
        std::ostringstream lText;
        lText << "TOVREK7_TEST: attempting to run command: ";
        describeCommands(lText, aOptions);
        Logging::log(aLog.info, lText.str());
    }

    // Illumination runs first, and its wait is 20000 ms plus the requested duration.
    if (!aOptions.illumination.empty() && lPass.proceed())
    {
        SIlluminationArgs lArgs{};
        if (!readIllumination(aOptions.illumination, lArgs))
        {
            Logging::log(aLog.error, "TOVREK7_TEST: Invalid parameters for illumination command");
            lPass.failed = true;
        }
        else
        {
            const EIllumination lBehaviour = static_cast<EIllumination>(lArgs.mBehaviour);
            lPass.exchange(lLease->set_illumination(lBehaviour, lArgs.mDurationMs),
                           buildRequest_IlluminationSet(lBehaviour, lArgs.mDurationMs),
                           addDurationsMs(20000, lArgs.mDurationMs));
        }
    }

    // Each step below sends nothing once the run was asked to stop.
    int lResult = 0;
    // Both tests write the same lResult, so a failed factory test stays -1 even when a later
    // frequency test gets its button event.
    if (!aOptions.factoryTest.empty() && lPass.proceed())
        runFactoryTest(lPass, aOptions, lResult);

    if ((aOptions.ftsimple || !aOptions.frequencyTest.empty()) && lPass.proceed())
        runFrequencyTest(lPass, aOptions, lResult);

    if (aOptions.reset && lPass.proceed())
        lPass.exchange(lLease->resetToDefaults(), buildRequest_Reset(), 20000);
    if (aOptions.update && lPass.proceed())
        lPass.exchange(lLease->enterFirmwareUpdateMode(), buildRequest_FirmwareUpdateEnter(), 20000);
    // A data dump is given 200000 ms, ten times the usual 20000.
    if (aOptions.dump && lPass.proceed())
        lPass.exchange(lLease->dataDump(), buildRequest_Dump(), 200000);
    // When the command line has both a get and a set, both run, the get first.
    if (aOptions.get.type != kNoCmdType && lPass.proceed())
        runGet(lPass, aOptions.get.type);
    if (aOptions.set.type != kNoCmdType && lPass.proceed())
        runSet(lPass, aOptions.set);
    if (aOptions.beep >= 0 && lPass.proceed())
        lPass.exchange(lLease->buzzer(aOptions.beep), buildRequest_Buzzer(aOptions.beep), 20000);
    if (aOptions.sound >= 0 && lPass.proceed())
        lPass.exchange(lLease->sound(aOptions.sound), buildRequest_Sound(aOptions.sound), 20000);
    if (aOptions.burn && lPass.proceed())
        runBurnIn(lPass);

    // Dropping the lease here gives it back before the exit code is returned.
    lLease.reset();
    // The tests' judgements stand; any other failure of the pass fails it as well.
    return lPass.failed ? -1 : lResult;
}
