#pragma once

#include "event_listener.h"
#include "instrument/instrument_state_event.h"
#include "model/model_types.h"
#include "model/mp_test_event.h"

#include <QString>
#include <QWidget>

// PLACEHOLDER for the testing screen (page 3): construction, the listeners, the patient
// hand-over, the leave question and the signals the main window relies on, until the flicker
// test screen is built.
class TestingForm : public QWidget,
                    public Veskar::EventListener<Veskar::InstrumentStateEvent>,
                    public Veskar::EventListener<Veskar::MPTestEvent>
{
    Q_OBJECT
public:
    explicit TestingForm(const QString &aOperatorName, QWidget *parent = nullptr);
    ~TestingForm() override;

    // 0 when the model took the patient as the patient under test.
    Veskar::ErrorCode setPatientUnderTest(Veskar::FerovanPid aPatientId, bool aNewTest);
    // False when the screen must not be left: a running test the user keeps running.
    bool confirmLeave();

    void changeEventHandler(Veskar::InstrumentStateEvent &aEvent) override;
    void changeEventHandler(Veskar::MPTestEvent &aEvent) override;

    // The author of saved results; the main window keeps it current.
    QString operatorName;

signals:
    void signal_RequestPageSwitch(int page);
    void signal_EditExistingPatient(Veskar::FerovanPid pid);
    void signal_InstrumentStateChanged();

private:
    Veskar::FerovanPid mPatientId = -1;
};
