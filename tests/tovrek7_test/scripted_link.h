#pragma once

// A scripted instrument behind the console's link interfaces: records every request the
// console makes and completes each one, on a thread of its own, the way its script says.

#include "console_link.h"
#include "usb_message.h"

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct SScriptedOutcome
{
    Veskar::USB::CMsg::EState state = Veskar::USB::CMsg::RESPONDED;
    int responseType = RN_SUCCESS; // -1: no response
    int eventType = -1;            // -1: no event
    int32_t eventValue = 1;        // the first value after the kind of a factory test result
    int abortResponseType = -1;    // response to the stop request when aborted; -1: none
    int32_t abortErrorCode = 0;
    int delayMs = 0;
    // A completion of some earlier message delivered just before this one's.
    bool staleCompletionFirst = false;
};

class CScriptedRequests : public CConsoleRequests, public Veskar::USB::CAbortPoster
{
public:
    explicit CScriptedRequests(CCompletionListener &aListener);
    ~CScriptedRequests() override;

    // Outcome of every request of that code from now on; requests without one respond
    // RN_SUCCESS at once (with E_FT_BUTTON for a frequency test and a passing result for a
    // factory test).
    static void setOutcome(ERequestType aCode, const SScriptedOutcome &aOutcome);
    static void clearOutcomes();
    // Every call made through any lease, in order, e.g. "sound(4)", "abort(FREQUENCY_TEST)".
    static std::vector<std::string> calls();
    static void clearCalls();

    CMsgPtr set_illumination(EIllumination aBehaviour, long aDurationMs) override;
    CMsgPtr start_factoryTest(SRequest_FactoryTestSpec *aFactoryTest) override;
    CMsgPtr start_frequencyTest(float aBlue, float aGreen, float aWhite, float aStartHz, float aEndHz, int aDurationMs,
                                int aHoldMs) override;
    CMsgPtr resetToDefaults() override;
    CMsgPtr enterFirmwareUpdateMode() override;
    CMsgPtr dataDump() override;
    CMsgPtr buzzer(long aDurationMs) override;
    CMsgPtr sound(long aSound) override;
    CMsgPtr set_fixation(EFixation aFixation) override;
    CMsgPtr get_fixation() override;
    CMsgPtr get_LEDVoltage() override;
    CMsgPtr set_LEDVoltage(long aValue) override;
    CMsgPtr get_blueLeveling() override;
    CMsgPtr set_blueLeveling(float aValue) override;
    CMsgPtr get_greenLeveling() override;
    CMsgPtr set_greenLeveling(float aValue) override;
    CMsgPtr get_illuminationMin() override;
    CMsgPtr set_illuminationMin(long aValue) override;
    CMsgPtr get_illuminationMax() override;
    CMsgPtr set_illuminationMax(long aValue) override;
    CMsgPtr set_blueIntensity(float aValue) override;
    CMsgPtr set_greenIntensity(float aValue) override;
    CMsgPtr set_whiteIntensity(float aValue) override;
    CMsgPtr get_blueIntensityCalibration() override;
    CMsgPtr set_blueIntensityCalibration(float aValue) override;
    CMsgPtr get_greenIntensityCalibration() override;
    CMsgPtr set_greenIntensityCalibration(float aValue) override;
    CMsgPtr get_WhiteIntensityCalibration() override;
    CMsgPtr set_whiteIntensityCalibration(float aValue) override;
    CMsgPtr get_RedIntensityCalibration() override;
    CMsgPtr set_redIntensityCalibration(float aValue) override;
    CMsgPtr get_serialNumber() override;
    CMsgPtr set_serialNumber(const std::string &aValue) override;
    CMsgPtr get_buildDate() override;
    CMsgPtr set_buildDate(const std::string &aValue) override;
    CMsgPtr get_firmwareVersion() override;
    CMsgPtr get_firmwareBuildDate() override;
    CMsgPtr get_calibrationDate() override;
    CMsgPtr set_calibrationDate(const std::string &aValue) override;
    CMsgPtr get_isResponseButtonAttached() override;

    // Called by a test message's abort(): ends the test as aborted unless it has completed.
    void postAbort(Veskar::USB::CMsg_Abortable *aMsg) override;

private:
    CMsgPtr send(const SRequest &aRequest, const std::string &aCall);
    CMsgPtr makeMessage(const SRequest &aRequest);

    CCompletionListener &mListener;
    std::vector<std::thread> mThreads;
};

// The communications object: connects when started (unless told not to) and lends one lease
// at a time.
class CScriptedLink : public CConsoleLink
{
public:
    // aStartFailure: what start() throws, when not empty.
    explicit CScriptedLink(bool aConnects, const std::string &aStartFailure = std::string());
    ~CScriptedLink() override;

    void addConnectionListener(CConnectionListener *aListener) override;
    void start() override;
    QSharedPointer<CConsoleRequests> getMessageFactory(CCompletionListener &aListener) override;

    static bool sRefuseLease;
    // Leases granted so far (all objects); once it reaches sRefuseAfterLeases (when not
    // negative), every further lease is refused.
    static int sLeases;
    static int sRefuseAfterLeases;

private:
    bool mConnects;
    std::string mStartFailure;
    CConnectionListener *mListener = nullptr;
    std::thread mConnector;
    bool mLeased = false;
};

class CScriptedLinkMaker : public CConsoleLinkMaker
{
public:
    void enableLibraryLogging(int aLevel) override { libraryLevel = aLevel; }
    void setRequiredFirmwareVersion(const std::string &aVersion) override;
    QSharedPointer<CConsoleLink> create(const std::string &aFirmwarePath) override;

    // Which of the created objects (counted from 1) connect; 0 means every one.
    int connectingObject = 0;
    bool neverConnects = false;
    // "create": creating throws; "start": starting throws; "none": no object is made.
    std::string failure;
    int libraryLevel = -1;
    std::string requiredVersion = "NOCHECK";
    std::vector<std::string> firmwarePaths;
};
