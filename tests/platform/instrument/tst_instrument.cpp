/*
 * Checks the program-wide Instrument object, which instance() makes on demand. restart() deletes
 * the current one so that the next call builds a fresh object, which reads its start state from
 * the environment and its serial number from the settings. initTestCase redirects those settings
 * to a temporary folder. StateListener records the instrument's state at each event it hears, so a
 * test sees both how many notifications came and what state each one announced.
 */
#include "instrument/instrument.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace Veskar;

namespace {

struct StateListener : EventListener<InstrumentStateEvent>
{
    // Reads the state from the instrument itself, not from the event, so each entry is the state
    // current when the notification ran.
    void changeEventHandler(InstrumentStateEvent &) override
    {
        seen.push_back(Instrument::instance()->state());
    }
    std::vector<int> seen;
};

// A fresh instrument, as at program start.
Instrument *restart()
{
    delete Instrument::instance();
    return Instrument::instance();
}

} // namespace

class TestInstrument : public QObject
{
    Q_OBJECT

    QTemporaryDir mSettings;

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettings.path());
    }

    void startsReadyUnlessToldItIsDisconnected_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<int>("state");
        QTest::newRow("unset") << QByteArray() << 2;
        QTest::newRow("disconnected") << QByteArray("1") << 0;
        QTest::newRow("explicitly connected") << QByteArray("0") << 2;
    }
    // Only the value "1" means disconnected: unset and "0" both start in state 2, while "1" starts
    // in state 0. The variable is cleared afterwards so later restarts are unaffected.
    void startsReadyUnlessToldItIsDisconnected()
    {
        QFETCH(QByteArray, variable);
        QFETCH(int, state);
        if (variable.isNull())
            qunsetenv("FV_INSTRUMENT_DISCONNECTED");
        else
            qputenv("FV_INSTRUMENT_DISCONNECTED", variable);
        QCOMPARE(restart()->state(), state);
        qunsetenv("FV_INSTRUMENT_DISCONNECTED");
    }

    void theSerialNumberComesFromTheSettings()
    {
        // With nothing stored, the serial number is "T7-100001". A stored value, non-ASCII text
        // included, comes back as UTF-8.
        QCOMPARE(restart()->serialNumber(), std::string("T7-100001"));
        QSettings("Corlith", "FerovanII").setValue("instrument/serialNumber", QString::fromUtf8("SN-Ø42"));
        QCOMPARE(restart()->serialNumber(), std::string("SN-Ø42"));
        QSettings("Corlith", "FerovanII").remove("instrument/serialNumber");
    }

    // None of these gives an extra event: adding the same listener twice, removing one never
    // added, repeating the current state, or setting 7, which is not a state. A change made on
    // another thread is heard, and one made after removal is not, so only states 3 and 6 are
    // recorded.
    void listenersHearEachChangeOnce()
    {
        Instrument *lInstrument = restart();
        StateListener lListener, lNeverAdded;
        lInstrument->addListener(&lListener);
        lInstrument->addListener(&lListener);
        lInstrument->removeListener(&lNeverAdded);
        lInstrument->setState(Instrument::RunningTest);
        lInstrument->setState(Instrument::RunningTest); // no change, no event
        lInstrument->setState(7);                       // not a state
        std::thread lWorker([lInstrument] { lInstrument->setState(Instrument::RequiresReset); });
        lWorker.join();
        lInstrument->removeListener(&lListener);
        lInstrument->setState(Instrument::Ready);
        QCOMPARE(lListener.seen, (std::vector<int>{3, 6}));
        QVERIFY(lNeverAdded.seen.empty());
    }

    // The hook runs after the listener is registered, so the state change made inside it already
    // reaches that listener. A null listener does not trigger the hook.
    void theAddedHookRunsOnceTheListenerHears()
    {
        Instrument *lInstrument = restart();
        StateListener lListener;
        std::vector<EventListener<InstrumentStateEvent> *> lAdded;
        lInstrument->setListenerAddedHook([&](EventListener<InstrumentStateEvent> *aListener) {
            lAdded.push_back(aListener);
            lInstrument->setState(Instrument::Initialising);
        });
        lInstrument->addListener(&lListener);
        lInstrument->addListener(nullptr);
        QCOMPARE(lAdded, (std::vector<EventListener<InstrumentStateEvent> *>{&lListener}));
        QCOMPARE(lListener.seen, (std::vector<int>{1}));
        lInstrument->removeListener(&lListener);
        // The hook captures this function's locals by reference; deleting the instance here drops
        // it before they go out of scope.
        delete Instrument::instance();
    }

    void abortGoesToWhoeverRunsTheTest()
    {
        Instrument *lInstrument = restart();
        // With no handler, abortTest returns 1. Once a handler is set, abortTest returns that
        // handler's result.
        QCOMPARE(lInstrument->abortTest(), 1);
        int lCalls = 0;
        lInstrument->setAbortHandler([&lCalls] { ++lCalls; return 0; });
        QCOMPARE(lInstrument->abortTest(), 0);
        QCOMPARE(lCalls, 1);
        // A new instrument object knows no handler of the old one.
        QCOMPARE(restart()->abortTest(), 1);
        delete Instrument::instance();
    }
};

QTEST_GUILESS_MAIN(TestInstrument)
#include "tst_instrument.moc"
