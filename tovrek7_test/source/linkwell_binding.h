/*
 * Adapts the library's types to the console's abstract link interfaces through three thin
 * wrappers. CLinkwellLinkMaker applies the logging level and the required firmware version to
 * static members of the library classes. Its create asks the library's factory for a
 * communications object and wraps it in a CLinkwellLink. CLinkwellLink forwards listeners and
 * start, and wraps each leased factory in a CMessageFactoryRequests whose type is deduced from
 * what the lease points to. Requests forward their arguments unchanged and return the library's
 * message pointer as it is, and a null from the library becomes an empty pointer at each level.
 */
#pragma once

// Binds the console's link interfaces to the link library. The library's classes are template
// parameters, so the binding is compiled where it is instantiated: by the program with the
// library's own CLinkwell_Factory, CLinkwell, CMessageFactory and CFirmware, and by the tests
// with recording stand-ins of the same shape.

#include "console_link.h"

#include <logging/log_per_component.h>

#include <QSharedPointer>

#include <string>
#include <type_traits>

// The leased message factory. Dropping this object drops the lease, which gives it back.
template <class TMessageFactory> class CMessageFactoryRequests : public CConsoleRequests
{
public:
    // Takes a share of the leased factory, so the lease lasts as long as this object, which
    // runCommands keeps until its pass is done.
    explicit CMessageFactoryRequests(const QSharedPointer<TMessageFactory> &aFactory)
        : mFactory(aFactory)
    {
    }

    CMsgPtr set_illumination(EIllumination aBehaviour, long aDurationMs) override
    {
        // Each override forwards its arguments unchanged to the factory call of the same name and
        // returns its message as given, null included.
        return mFactory->set_illumination(aBehaviour, aDurationMs);
    }
    CMsgPtr start_factoryTest(SRequest_FactoryTestSpec *aFactoryTest) override
    {
        // The spec is passed on as the caller's pointer, not copied here; runFactoryTest passes a
        // local that lives until this call returns.
        return mFactory->start_factoryTest(aFactoryTest);
    }
    CMsgPtr start_frequencyTest(float aBlue, float aGreen, float aWhite, float aStartHz, float aEndHz, int aDurationMs,
                                int aHoldMs) override
    {
        // The seven values keep their order: the three colour levels, the start and end frequency,
        // then the duration and hold in milliseconds.
        return mFactory->start_frequencyTest(aBlue, aGreen, aWhite, aStartHz, aEndHz, aDurationMs, aHoldMs);
    }
    CMsgPtr resetToDefaults() override
    {
        return mFactory->resetToDefaults();
    }
    CMsgPtr enterFirmwareUpdateMode() override
    {
        return mFactory->enterFirmwareUpdateMode();
    }
    CMsgPtr dataDump() override
    {
        return mFactory->dataDump();
    }
    CMsgPtr buzzer(long aDurationMs) override
    {
        return mFactory->buzzer(aDurationMs);
    }
    CMsgPtr sound(long aSound) override
    {
        return mFactory->sound(aSound);
    }
    CMsgPtr set_fixation(EFixation aFixation) override
    {
        return mFactory->set_fixation(aFixation);
    }
    CMsgPtr get_fixation() override
    {
        return mFactory->get_fixation();
    }
    CMsgPtr get_LEDVoltage() override
    {
        return mFactory->get_LEDVoltage();
    }
    CMsgPtr set_LEDVoltage(long aValue) override
    {
        return mFactory->set_LEDVoltage(aValue);
    }
    CMsgPtr get_blueLeveling() override
    {
        return mFactory->get_blueLeveling();
    }
    CMsgPtr set_blueLeveling(float aValue) override
    {
        return mFactory->set_blueLeveling(aValue);
    }
    CMsgPtr get_greenLeveling() override
    {
        return mFactory->get_greenLeveling();
    }
    CMsgPtr set_greenLeveling(float aValue) override
    {
        return mFactory->set_greenLeveling(aValue);
    }
    CMsgPtr get_illuminationMin() override
    {
        return mFactory->get_illuminationMin();
    }
    CMsgPtr set_illuminationMin(long aValue) override
    {
        return mFactory->set_illuminationMin(aValue);
    }
    CMsgPtr get_illuminationMax() override
    {
        return mFactory->get_illuminationMax();
    }
    CMsgPtr set_illuminationMax(long aValue) override
    {
        return mFactory->set_illuminationMax(aValue);
    }
    CMsgPtr set_blueIntensity(float aValue) override
    {
        return mFactory->set_blueIntensity(aValue);
    }
    CMsgPtr set_greenIntensity(float aValue) override
    {
        return mFactory->set_greenIntensity(aValue);
    }
    CMsgPtr set_whiteIntensity(float aValue) override
    {
        return mFactory->set_whiteIntensity(aValue);
    }
    CMsgPtr get_blueIntensityCalibration() override
    {
        return mFactory->get_blueIntensityCalibration();
    }
    CMsgPtr set_blueIntensityCalibration(float aValue) override
    {
        return mFactory->set_blueIntensityCalibration(aValue);
    }
    CMsgPtr get_greenIntensityCalibration() override
    {
        return mFactory->get_greenIntensityCalibration();
    }
    CMsgPtr set_greenIntensityCalibration(float aValue) override
    {
        return mFactory->set_greenIntensityCalibration(aValue);
    }
    CMsgPtr get_WhiteIntensityCalibration() override
    {
        return mFactory->get_WhiteIntensityCalibration();
    }
    CMsgPtr set_whiteIntensityCalibration(float aValue) override
    {
        return mFactory->set_whiteIntensityCalibration(aValue);
    }
    CMsgPtr get_RedIntensityCalibration() override
    {
        return mFactory->get_RedIntensityCalibration();
    }
    CMsgPtr set_redIntensityCalibration(float aValue) override
    {
        return mFactory->set_redIntensityCalibration(aValue);
    }
    CMsgPtr get_serialNumber() override
    {
        return mFactory->get_serialNumber();
    }
    CMsgPtr set_serialNumber(const std::string &aValue) override
    {
        // Text values such as the serial number and the dates are passed by reference as typed;
        // nothing parses them at this level.
        return mFactory->set_serialNumber(aValue);
    }
    CMsgPtr get_buildDate() override
    {
        return mFactory->get_buildDate();
    }
    CMsgPtr set_buildDate(const std::string &aValue) override
    {
        return mFactory->set_buildDate(aValue);
    }
    CMsgPtr get_firmwareVersion() override
    {
        return mFactory->get_firmwareVersion();
    }
    CMsgPtr get_firmwareBuildDate() override
    {
        return mFactory->get_firmwareBuildDate();
    }
    CMsgPtr get_calibrationDate() override
    {
        return mFactory->get_calibrationDate();
    }
    CMsgPtr set_calibrationDate(const std::string &aValue) override
    {
        return mFactory->set_calibrationDate(aValue);
    }
    CMsgPtr get_isResponseButtonAttached() override
    {
        return mFactory->get_isResponseButtonAttached();
    }

private:
    QSharedPointer<TMessageFactory> mFactory;
};

// The communications object; its connection notices come from its event-generator base.
template <class TLinkwell> class CLinkwellLink : public CConsoleLink
{
public:
    // Keeps a share of the communications object, so it stays alive for as long as this link is
    // held.
    explicit CLinkwellLink(const QSharedPointer<TLinkwell> &aLinkwell)
        : mLinkwell(aLinkwell)
    {
    }

    void addConnectionListener(CConnectionListener *aListener) override
    {
        // The listener pointer is handed over as it is; nothing here removes it or takes ownership
        // of it.
        mLinkwell->addListener(aListener);
    }
    void start() override
    {
        mLinkwell->start();
    }

    QSharedPointer<CConsoleRequests> getMessageFactory(CCompletionListener &aListener) override
    {
        const auto lLease = mLinkwell->getMessageFactory(aListener);
        // A refused lease comes back null and becomes an empty CConsoleRequests pointer, which
        // runCommands reports as a failure to acquire the factory.
        if (!lLease)
            return {};
        using TMessageFactory = typename std::decay<decltype(*lLease)>::type;
        // The wrapper copies the lease pointer, so the lease survives lLease going out of scope at
        // the return.
        return QSharedPointer<CConsoleRequests>(new CMessageFactoryRequests<TMessageFactory>(lLease));
    }

private:
    QSharedPointer<TLinkwell> mLinkwell;
};

template <class TLinkwellFactory, class TLinkwell, class TFirmware> class CLinkwellLinkMaker : public CConsoleLinkMaker
{
public:
    void enableLibraryLogging(int aLevel) override
    {
        // The component log is reached through a static accessor on the communications class, so
        // the level applies to the library as a whole rather than to one link.
        TLinkwell::getComponentLog().enableLogging(aLevel);
    }

    // The library starts with the check switched off; only another text is stored.
    void setRequiredFirmwareVersion(const std::string &aVersion) override
    {
        // The comparison is against the library's own no-check text. Passing that text keeps
        // whatever is stored, so once a version has been set, this call cannot switch the check
        // off again.
        if (aVersion != TFirmware::NO_VERSION_CHECK)
            TFirmware::mRequiredFirmwareVersion = aVersion;
    }

    // The factory is let go as soon as it has made the communications object.
    QSharedPointer<CConsoleLink> create(const std::string &aFirmwarePath) override
    {
        // The factory is fetched through its static accessor on every create.
        auto lFactory = TLinkwellFactory::getLinkwell_Factory();
        // The library's create is handed a fresh copy of the path.
        const QSharedPointer<TLinkwell> lLinkwell = lFactory->create(std::string(aFirmwarePath));
        lFactory.reset();
        // A null communications object yields an empty link pointer rather than a wrapper around
        // null.
        if (!lLinkwell)
            return {};
        return QSharedPointer<CConsoleLink>(new CLinkwellLink<TLinkwell>(lLinkwell));
    }
};
