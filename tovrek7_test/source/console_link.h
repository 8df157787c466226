#pragma once

// What the console uses of the instrument link library, as interfaces of its own. The
// program binds them to the library's communications object and message factory; tests bind
// them to a scripted instrument, so that every command path runs without USB.

#include "event_listener.h"
#include "request_utils.h"

#include <QSharedPointer>

#include <string>

namespace Veskar {
namespace USB {
class CMsg;
class CMsgCompletionEvent;
class CUSBDeviceConnectionEvent;
} // namespace USB
} // namespace Veskar

using CMsgPtr = QSharedPointer<Veskar::USB::CMsg>;
using CConnectionListener = Veskar::EventListener<QSharedPointer<Veskar::USB::CUSBDeviceConnectionEvent>>;
using CCompletionListener = Veskar::EventListener<QSharedPointer<Veskar::USB::CMsgCompletionEvent>>;

// The request calls of the leased message factory that the console sends. Each queues its
// request and returns its message at once (null when no message could be made); completion is
// reported to the lease's listener.
class CConsoleRequests
{
public:
    virtual ~CConsoleRequests() = default;

    virtual CMsgPtr set_illumination(EIllumination aBehaviour, long aDurationMs) = 0;
    virtual CMsgPtr start_factoryTest(SRequest_FactoryTestSpec *aFactoryTest) = 0;
    virtual CMsgPtr start_frequencyTest(float aBlue, float aGreen, float aWhite, float aStartHz, float aEndHz,
                                        int aDurationMs, int aHoldMs) = 0;
    virtual CMsgPtr resetToDefaults() = 0;
    virtual CMsgPtr enterFirmwareUpdateMode() = 0;
    virtual CMsgPtr dataDump() = 0;
    virtual CMsgPtr buzzer(long aDurationMs) = 0;
    virtual CMsgPtr sound(long aSound) = 0;
    virtual CMsgPtr set_fixation(EFixation aFixation) = 0;
    virtual CMsgPtr get_fixation() = 0;
    virtual CMsgPtr get_LEDVoltage() = 0;
    virtual CMsgPtr set_LEDVoltage(long aValue) = 0;
    virtual CMsgPtr get_blueLeveling() = 0;
    virtual CMsgPtr set_blueLeveling(float aValue) = 0;
    virtual CMsgPtr get_greenLeveling() = 0;
    virtual CMsgPtr set_greenLeveling(float aValue) = 0;
    virtual CMsgPtr get_illuminationMin() = 0;
    virtual CMsgPtr set_illuminationMin(long aValue) = 0;
    virtual CMsgPtr get_illuminationMax() = 0;
    virtual CMsgPtr set_illuminationMax(long aValue) = 0;
    virtual CMsgPtr set_blueIntensity(float aValue) = 0;
    virtual CMsgPtr set_greenIntensity(float aValue) = 0;
    virtual CMsgPtr set_whiteIntensity(float aValue) = 0;
    virtual CMsgPtr get_blueIntensityCalibration() = 0;
    virtual CMsgPtr set_blueIntensityCalibration(float aValue) = 0;
    virtual CMsgPtr get_greenIntensityCalibration() = 0;
    virtual CMsgPtr set_greenIntensityCalibration(float aValue) = 0;
    virtual CMsgPtr get_WhiteIntensityCalibration() = 0;
    virtual CMsgPtr set_whiteIntensityCalibration(float aValue) = 0;
    virtual CMsgPtr get_RedIntensityCalibration() = 0;
    virtual CMsgPtr set_redIntensityCalibration(float aValue) = 0;
    virtual CMsgPtr get_serialNumber() = 0;
    virtual CMsgPtr set_serialNumber(const std::string &aValue) = 0;
    virtual CMsgPtr get_buildDate() = 0;
    virtual CMsgPtr set_buildDate(const std::string &aValue) = 0;
    virtual CMsgPtr get_firmwareVersion() = 0;
    virtual CMsgPtr get_firmwareBuildDate() = 0;
    virtual CMsgPtr get_calibrationDate() = 0;
    virtual CMsgPtr set_calibrationDate(const std::string &aValue) = 0;
    virtual CMsgPtr get_isResponseButtonAttached() = 0;
};

// The communications object: started once, reports connection changes to its listeners and
// lends the request calls to one holder at a time (null when refused). Dropping the lease
// gives it back.
class CConsoleLink
{
public:
    virtual ~CConsoleLink() = default;

    virtual void addConnectionListener(CConnectionListener *aListener) = 0;
    virtual void start() = 0;
    virtual QSharedPointer<CConsoleRequests> getMessageFactory(CCompletionListener &aListener) = 0;
};

// Binds the console to a link library: its log level, the required firmware version and one
// communications object per call.
class CConsoleLinkMaker
{
public:
    virtual ~CConsoleLinkMaker() = default;

    virtual void enableLibraryLogging(int aLevel) = 0;
    // Leaves the library's required version alone when aVersion is its "no check" text.
    virtual void setRequiredFirmwareVersion(const std::string &aVersion) = 0;
    virtual QSharedPointer<CConsoleLink> create(const std::string &aFirmwarePath) = 0;
};
