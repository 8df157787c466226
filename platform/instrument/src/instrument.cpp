/*
 * Implements the simulated instrument as a process-wide instance guarded by a recursive mutex. The
 * state is an atomic read without locks, while the serial number, abort handler and listener hook
 * sit under mMutex. Handlers are copied out before they run, so no callback runs under mMutex.
 * setState drops values outside the enum, and listeners are notified only on a real change.
 */
#include "instrument/instrument.h"

#include "logging/logging.h"

#include <QSettings>

namespace Veskar {

namespace {

// Recursive: a listener called under it may ask for the instance again.
std::recursive_mutex gInstanceMutex;
Instrument *gInstance = nullptr;

bool startsDisconnected()
{
    const QByteArray lValue = qgetenv("FV_INSTRUMENT_DISCONNECTED");
    // Any non-empty value other than "0" counts, so "false" or "no" also start the instrument
    // disconnected.
    return !lValue.isEmpty() && lValue != "0";
}

} // namespace

Instrument *Instrument::instance()
{
    std::lock_guard<std::recursive_mutex> lLock(gInstanceMutex);
    // Under the lock, two threads making the first call at once create only one Instrument.
    if (gInstance == nullptr)
        gInstance = new Instrument();
    return gInstance;
}

LogPerComponent &Instrument::logPerComponent()
{
    static LogPerComponent lLog;
    return lLog;
}

Instrument::Instrument() : mState(startsDisconnected() ? Disconnected : Ready)
{
    const QSettings lSettings(QStringLiteral("Corlith"), QStringLiteral("FerovanII"));
    mSerialNumber = lSettings.value(QStringLiteral("instrument/serialNumber"), QStringLiteral("T7-100001")).toString().toStdString();
}

Instrument::~Instrument()
{
    std::lock_guard<std::recursive_mutex> lLock(gInstanceMutex);
    // Clearing gInstance only when it points here lets instance() create a fresh Instrument
    // afterwards and lets applyState see that there is none.
    if (gInstance == this)
        gInstance = nullptr;
}

int Instrument::state()
{
    return mState.load();
}

std::string Instrument::serialNumber()
{
    std::lock_guard<std::mutex> lLock(mMutex);
    return mSerialNumber;
}

void Instrument::addListener(EventListener<InstrumentStateEvent> *aListener)
{
    if (aListener == nullptr)
        return;
    // The listener is registered before the hook runs, so a state reported from inside the hook
    // already reaches it.
    mListeners.insert(aListener);
    ListenerAddedHook lHook;
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        lHook = mListenerAddedHook;
    }
    if (lHook)
        lHook(aListener);
}

void Instrument::removeListener(EventListener<InstrumentStateEvent> *aListener)
{
    mListeners.erase(aListener);
}

int Instrument::abortTest()
{
    std::function<int()> lHandler;
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        lHandler = mAbortHandler;
    }
    if (!lHandler)
        return 1;
    return lHandler();
}

void Instrument::setState(int aState)
{
    if (aState < Disconnected || aState > RequiresReset)
        return;
    reportStateForTests(aState);
}

void Instrument::reportStateForTests(int aState)
{
    // exchange stores the new value and tests the old one in one step, so of two threads setting
    // the same new state only one notifies.
    if (mState.exchange(aState) == aState)
        return;
    Logging::log(logPerComponent().info, "Instrument: state ", aState);
    mListeners.forEach([](EventListener<InstrumentStateEvent> *aListener) {
        InstrumentStateEvent lEvent;
        aListener->changeEventHandler(lEvent);
    });
}

bool Instrument::applyState(int aState)
{
    // Holding gInstanceMutex across the call keeps the destructor, which takes the same lock, from
    // completing while the state is applied.
    std::lock_guard<std::recursive_mutex> lLock(gInstanceMutex);
    if (gInstance == nullptr)
        return false;
    gInstance->setState(aState);
    return true;
}

void Instrument::setListenerAddedHook(ListenerAddedHook aHook)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mListenerAddedHook = std::move(aHook);
}

void Instrument::setSerialNumber(const std::string &aSerial)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mSerialNumber = aSerial;
}

void Instrument::setAbortHandler(std::function<int()> aHandler)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mAbortHandler = std::move(aHandler);
}

} // namespace Veskar
