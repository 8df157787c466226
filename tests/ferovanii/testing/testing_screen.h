#pragma once

#include "model_fixture.h"
#include "testing/testing_form.h"

#include "model/model_types.h"

#include <QPushButton>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <atomic>
#include <memory>

class QLabel;

// A testing screen on a fresh practice database, listening to the instrument as the main
// window makes it, with the model's test sequence stepped by hand. Widgets are read by their
// object names, as a user sees them.
class TestingScreen
{
public:
    // Buttons whose enabling the state table decides, in a fixed order.
    static const QStringList &controlButtons();

    explicit TestingScreen(const QString &aTag);
    ~TestingScreen();

    bool isReady() const { return mFixture && mFixture->isReady(); }
    TestingForm &form() { return *mForm; }
    ModelFixture &fixture() { return *mFixture; }

    // Stores a patient and returns its identifier (-1 when that failed).
    static Veskar::FerovanPid addPatient(const QString &aFamilyName, Veskar::Answer aDiabetes = Veskar::AnswerNo);
    // Prepares the screen for the patient as the main window does.
    bool open(Veskar::FerovanPid aPatient, bool aNewTest = true);

    // Lets every event the model has sent so far reach the screen.
    static void deliver();
    // One step of the running test, then its events.
    static bool step();
    // Steps the running test to its end.
    static void finish();
    // Starts a test with the screen's button and lets its first events arrive.
    bool startTest(bool aCentral);
    // A whole test of the shown eye.
    bool runTest(bool aCentral);

    template <class T> T *widget(const char *aName) { return mForm->findChild<T *>(QLatin1String(aName)); }
    QPushButton *button(const char *aName) { return widget<QPushButton>(aName); }
    QString text(const char *aLabel);
    QString status();
    QString display();
    // The names of the enabled control buttons, space separated.
    QString enabledButtons();
    // Tests the eye through the model alone and stores the result, as an earlier session did.
    static bool storeResult(Veskar::FerovanPid aPatient, Veskar::Eye aEye, bool aPeripheralToo = false);
    // The stored results of the patient, oldest first.
    static std::vector<Veskar::Result> storedResults(Veskar::FerovanPid aPatient);

private:
    std::unique_ptr<ModelFixture> mFixture;
    std::unique_ptr<TestingForm> mForm;
};

// Holds the model's event thread: what the screen does before the model's events arrive can
// then be seen without racing that thread.
class EventThreadGate : public Veskar::EventListener<Veskar::DatabaseChangeEvent>
{
public:
    EventThreadGate();
    ~EventThreadGate() override;

    // Makes a database change and returns once its event holds the thread.
    bool hold();
    void release();

    void changeEventHandler(Veskar::DatabaseChangeEvent &aEvent) override;

private:
    std::atomic<bool> mArmed{false};
    std::atomic<bool> mHolding{false};
    QSemaphore mEntered;
    QSemaphore mOpen;
};
