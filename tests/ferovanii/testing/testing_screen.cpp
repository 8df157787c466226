/*
 * Drives a TestingForm against the model's manually stepped test driver. The constructor sets the
 * driver to manual stepping with a succeeding outcome, puts the instrument in Ready and registers
 * the form as an instrument listener. The destructor aborts any test, clears injected failures and
 * unregisters the form before destroying it. deliver is the sync point after each action: it waits
 * for the driver's events, then runs the Qt event loop, so screen reads see their effect.
 * EventThreadGate parks the model's database-change thread inside its handler until release, using
 * two semaphores.
 */
#include "testing_screen.h"

#include "instrument/instrument.h"
#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QCoreApplication>
#include <QLabel>

const QStringList &TestingScreen::controlButtons()
{
    // enabledButtons reports names in this order, so tests' expected strings depend on it.
    static const QStringList sButtons = {QStringLiteral("testCentralButton"),   QStringLiteral("testPeripheralButton"),
                                         QStringLiteral("pauseTestButton"),     QStringLiteral("cancelTestButton"),
                                         QStringLiteral("saveDataButton"),      QStringLiteral("switchTestModeButton"),
                                         QStringLiteral("switchEyeButton"),     QStringLiteral("reportButton"),
                                         QStringLiteral("backToHomeButton"),    QStringLiteral("switchPatient"),
                                         QStringLiteral("editPatient"),         QStringLiteral("toFirstEntryButton"),
                                         QStringLiteral("previousEntryButton"), QStringLiteral("nextEntryButton"),
                                         QStringLiteral("newtestButton")};
    return sButtons;
}

TestingScreen::TestingScreen(const QString &aTag)
    : mFixture(new ModelFixture(aTag))
{
    Veskar::MPTestDriver::setManual(true);
    Veskar::MPTestDriver::setOutcome(Veskar::MPTestDriver::Succeed);
    Veskar::Instrument::instance()->setState(Veskar::Instrument::Ready);
    mForm.reset(new TestingForm(QStringLiteral("Olga")));
    // Shown, as on the main window, so that names are fitted to their labels.
    mForm->resize(990, 700);
    mForm->show();
    Veskar::Instrument::instance()->addListener(mForm.get());
    // The operator has the name the form was built with, and is added only when the fixture's
    // database is ready.
    if (mFixture->isReady())
        ModelFixture::addOperator(QStringLiteral("Olga"), true);
}

TestingScreen::~TestingScreen()
{
    // The instrument must hold no pointer to the form once mForm is reset below.
    Veskar::Instrument::instance()->removeListener(mForm.get());
    Veskar::Model::instance()->abortMPTest();
    Veskar::MPTestDriver::injectFailure(0);
    Veskar::MPTestDriver::setOutcome(Veskar::MPTestDriver::Succeed);
    // Events caused by the abort arrive while the form still exists.
    deliver();
    mForm.reset();
    Veskar::Instrument::instance()->setState(Veskar::Instrument::Ready);
}

Veskar::FerovanPid TestingScreen::addPatient(const QString &aFamilyName, Veskar::Answer aDiabetes)
{
    Veskar::Patient lPatient;
    lPatient.setName(Veskar::Name(aFamilyName.toStdString(), "Pat"));
    lPatient.setDateBirth(Veskar::EDate(1960, 5, 4, false));
    lPatient.setSex(Veskar::SexMale);
    lPatient.setDiabetes(aDiabetes);
    if (Veskar::Model::instance()->addThisPatient(lPatient, "test") != 0)
        return -1;
    return lPatient.pId();
}

bool TestingScreen::open(Veskar::FerovanPid aPatient, bool aNewTest)
{
    const bool lOpened = mForm->setPatientUnderTest(aPatient, aNewTest) == 0;
    deliver();
    return lOpened;
}

void TestingScreen::deliver()
{
    // The second processEvents pass handles events posted while the first pass ran.
    Veskar::MPTestDriver::waitForEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

bool TestingScreen::step()
{
    const bool lStepped = Veskar::MPTestDriver::step();
    deliver();
    return lStepped;
}

void TestingScreen::finish()
{
    // Ends when step returns false; each iteration delivers that step's events.
    while (step()) { }
}

bool TestingScreen::startTest(bool aCentral)
{
    QPushButton *lButton = button(aCentral ? "testCentralButton" : "testPeripheralButton");
    // A button the state table disabled is never clicked, so a refused start returns false and the
    // driver stays untouched.
    if (!lButton->isEnabled())
        return false;
    lButton->click();
    deliver();
    return Veskar::MPTestDriver::isRunning();
}

bool TestingScreen::runTest(bool aCentral)
{
    if (!startTest(aCentral))
        return false;
    finish();
    // True only if the test started and the driver no longer runs after finish.
    return !Veskar::MPTestDriver::isRunning();
}

QString TestingScreen::text(const char *aLabel)
{
    QLabel *lLabel = widget<QLabel>(aLabel);
    // A missing label yields a marker naming it, so a comparison fails with a readable value.
    return lLabel ? lLabel->text() : QStringLiteral("<no label %1>").arg(QLatin1String(aLabel));
}

QString TestingScreen::status()
{
    return text("graphWarningMessage");
}

QString TestingScreen::display()
{
    return widget<QLabel>("graphWarningMessage")->property("Display").toString();
}

QString TestingScreen::enabledButtons()
{
    QStringList lEnabled;
    for (const QString &lName : controlButtons())
        if (mForm->findChild<QPushButton *>(lName)->isEnabled())
            lEnabled << lName;
    return lEnabled.join(QLatin1Char(' '));
}

bool TestingScreen::storeResult(Veskar::FerovanPid aPatient, Veskar::Eye aEye, bool aPeripheralToo)
{
    Veskar::Model *lModel = Veskar::Model::instance();
    Veskar::Patient lPatient;
    if (lModel->setPatientUnderTest(aPatient, aEye, lPatient) != 0)
        return false;
    lModel->clearCurrentResult();
    // Central first; when aPeripheralToo is false the loop stops after it, when true a peripheral
    // test follows.
    for (bool lCentral : {true, false}) {
        if (!lCentral && !aPeripheralToo)
            break;
        if (lModel->startMPTest(aPatient, aEye, lCentral) != 0)
            return false;
        // runToEnd drives the whole test with no per-step delivery; deliver then flushes what it
        // sent.
        Veskar::MPTestDriver::runToEnd();
        deliver();
    }
    const bool lSaved = lModel->saveCurrentResultToDb("Olga") == 0;
    lModel->clearCurrentResult();
    deliver();
    return lSaved;
}

std::vector<Veskar::Result> TestingScreen::storedResults(Veskar::FerovanPid aPatient)
{
    Veskar::Patient lPatient;
    lPatient.setPId(aPatient);
    std::vector<Veskar::Result> lResults;
    Veskar::Model::instance()->getAllResultsBetweenDates(lPatient, Veskar::EDate(), Veskar::EDate(), lResults);
    return lResults;
}

EventThreadGate::EventThreadGate()
{
    // The destructor calls release before unregistering, so a thread held here is let go first.
    Veskar::Model::instance()->databaseChangeListeners.insert(this);
}

EventThreadGate::~EventThreadGate()
{
    release();
    Veskar::Model::instance()->databaseChangeListeners.erase(this);
}

bool EventThreadGate::hold()
{
    mArmed = true;
    // Every call uses a new name, Gate 1, Gate 2 and so on, so each hold makes a new operator.
    static int sCount = 0;
    if (!ModelFixture::addOperator(QStringLiteral("Gate %1").arg(++sCount), false))
        return false;
    // Waits up to 10 seconds for the event thread to enter the handler.
    if (!mEntered.tryAcquire(1, 10000))
        return false;
    mHolding = true;
    return true;
}

void EventThreadGate::release()
{
    // exchange makes release act once per hold: a second call, such as the destructor's, finds
    // mHolding false.
    if (mHolding.exchange(false))
        mOpen.release();
}

void EventThreadGate::changeEventHandler(Veskar::DatabaseChangeEvent &)
{
    // Exchanging disarms atomically, so only one event per hold blocks and later ones pass
    // through.
    if (!mArmed.exchange(false))
        return;
    mEntered.release();
    // Never for ever: a test that failed before release() must not hang the next one.
    mOpen.tryAcquire(1, 30000);
}
