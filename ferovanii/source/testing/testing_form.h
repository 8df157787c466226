#pragma once

#include "event_listener.h"
#include "instrument/instrument_state_event.h"
#include "model/model_types.h"
#include "model/mp_test_event.h"
#include "model/patient.h"
#include "model/result.h"
#include "tessel/point.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace Ui {
class TestingForm;
}
class QLabel;
class TextElider;

// The testing screen, page 3 of the main window: runs the central and peripheral flicker
// tests of one patient's eyes through the model, follows them through the model's test
// events and the instrument's state, and shows, saves and reports the current result or one
// of the patient's stored results.
//
// Threads: the two changeEventHandler()s are called on the outside libraries' threads and
// only emit a relay signal; everything else runs on the GUI thread.
//
// The work is split over testing_form.cpp (construction, patient, texts, report),
// testing_form_workflow.cpp (starting, stopping, saving, the questions, navigation),
// testing_form_states.cpp (the form state and the controls) and testing_form_panels.cpp
// (result table, banner, header, notes).
class TestingForm : public QWidget,
                    public Veskar::EventListener<Veskar::MPTestEvent>,
                    public Veskar::EventListener<Veskar::InstrumentStateEvent>
{
    Q_OBJECT
public:
    enum TestState
    {
        UNINITIALISED = 0,
        INITIALISING_INSTRUMENT = 1,
        NO_INSTRUMENT_CONNECTED = 2,
        INSTRUMENT_ERROR = 3,
        INSTRUMENT_IN_INVALID_STATE = 4,
        INSTRUMENT_IDLE = 5,
        TEST_STARTED = 6,
        RUNNING_CENTRAL_FLICKER_TEST = 7,
        RUNNING_PERIPHERAL_FLICKER_TEST = 8,
        RUNNING_CENTRAL_TEST = 9,
        RUNNING_PERIPHERAL_TEST = 10,
        PAUSED_CENTRAL_TEST = 11,
        PAUSED_PERIPHERAL_TEST = 12,
        PAUSED_CENTRAL_FLICKER_TEST = 13,
        PAUSED_PERIPHERAL_FLICKER_TEST = 14,
        COMPLETED_CENTRAL_FLICKER_TEST_SUCCESSFULLY = 15,
        COMPLETED_PERIPHERAL_FLICKER_TEST_SUCCESSFULLY = 16,
        COMPLETED_CENTRAL_TEST_SUCCESSFULLY = 17,
        COMPLETED_CENTRAL_TEST_UNSUCCESSFULLY = 18,
        COMPLETED_PERIPHERAL_TEST_SUCCESSFULLY = 19,
        COMPLETED_PERIPHERAL_TEST_UNSUCCESSFULLY = 20,
        RUNNING_DIAGNOSTICS = 21,
        RUNNING_CALIBRATION = 22
    };

    explicit TestingForm(const QString &aOperatorName, QWidget *parent = nullptr);
    ~TestingForm() override;

    // Prepares the screen for the patient: 0 when the model took the patient as the patient
    // under test (the screen then shows the right eye, the stored results and, for a new
    // test, a cleared current result); otherwise the model's code, and nothing changed.
    Veskar::ErrorCode setPatientUnderTest(Veskar::FerovanPid patientId, bool newTest);
    // True when the screen may be left: no running test, or the user had it aborted, and
    // no unsaved result, or the user saved it (successfully) or discarded it.
    bool confirmLeave();

    void changeEventHandler(Veskar::MPTestEvent &aEvent) override;
    void changeEventHandler(Veskar::InstrumentStateEvent &aEvent) override;

    // What the screen shows, for the main window's status and for tests.
    int testState() const { return mState; }
    bool isDetailedMode() const { return mDetailedMode; }
    Veskar::Eye shownEye() const { return mEye; }
    // 0 the current test; 1 to n the stored results, oldest first.
    unsigned shownEntryIndex() const { return mIndex; }
    int storedResultCount() const { return static_cast<int>(mStoredResults.size()); }
    static QString stateName(int aState);
    // The file name proposed for the patient's test report written at that time.
    static QString reportFileName(const QString &aPatientName, const QDateTime &aWhen);

    // The author of saved results; the main window keeps it current.
    QString operatorName;

signals:
    void signal_RequestPageSwitch(int page);
    void signal_EditExistingPatient(Veskar::FerovanPid pid);
    void signal_NameTextEdited(const QString &aName);
    // Relays from the outside libraries' threads to the GUI thread.
    void signal_TestStateChanged(int hint);
    void signal_InstrumentStateChanged(int state);
    void signal_CurrentResultChanged();

public slots:
    void slot_UpdateCoordinates(const Veskar::Point &centrePoint, const Veskar::Point &peripheralPoint);
    void slot_UpdateGraphAdjustedMPValue(const Veskar::Point &point, const bool isCentre);
    void slot_CalculationReady();
    void slot_TestStateChanged(int hint);
    void slot_InstrumentStateChanged(int state);
    // A click on the graph that adjusted nothing: on a stored result, the operator is told why.
    void slot_GraphAdjustmentIgnored();

private slots:
    void on_backToHomeButton_clicked();
    void on_saveDataButton_clicked();
    void on_testPeripheralButton_clicked();
    void on_cancelTestButton_clicked();
    void on_pauseTestButton_clicked();
    void on_testCentralButton_clicked();
    void on_switchEyeButton_clicked();
    void slot_CentreRawChecked(bool checked);
    void slot_PeripheralRawChecked(bool checked);
    void slot_CentreSmoothChecked(bool checked);
    void slot_PeripheralSmoothChecked(bool checked);
    void slot_CurrentResultChanged();
    void on_nextEntryButton_clicked();
    void on_previousEntryButton_clicked();
    void on_reportButton_clicked();
    void on_retestButton_clicked();
    void on_switchTestModeButton_clicked();
    void on_newtestButton_clicked();
    void on_switchPatient_clicked();
    void on_editPatient_clicked();
    void on_toFirstEntryButton_clicked();
    void on_resultNotes_textChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Whether the controls of each kind may be used in the current form state.
    struct Controls
    {
        bool leave = false;
        bool report = false;
        bool centralStart = false;
        bool peripheralStart = false;
        bool pause = false;
        bool abort = false;
        bool modeSwitch = false;
        bool navigation = false;
    };

    // --- testing_form.cpp
    void retranslateOwnTexts();
    void showModeTexts();
    void applyTestMode();
    void setDetailedMode(bool aDetailed);
    void loadStoredResults();
    // Points the shown result at the index's result (and the plot with it).
    void updateShownResult();
    void refresh();
    void showPatientDetails();
    void readPlotSettings();
    void writePlotSettings();

    // --- testing_form_workflow.cpp
    void startTest(bool aCentral);
    void togglePause();
    // What both test buttons do: pause or resume a running test, else start one of theirs.
    void startOrPauseTest(bool aCentral);
    bool confirmDiscardCurrentTest(bool aCentral, Veskar::Eye aEye);
    bool confirmSaveResult();
    // Saves the current result; false (after telling the user) when the model refused.
    bool saveResult();
    // The entry index of the stored result with that identifier; 0 when it is not listed.
    unsigned storedEntryOf(int64_t aResultId) const;
    // After the current result was let go: tells the user when a save of it whose outcome was
    // not known turned out stored (true: the patient's results changed), or is still not known.
    bool tellEarlierSave();
    void setIndex(unsigned aIndex);
    void leavePage();
    bool isCurrentTestShown() const;

    // --- testing_form_states.cpp
    bool isTestInProgress() const;
    void setState(int aState, const char *aWhere);
    void initialiseState();
    void updateFromInstrument();
    Controls controlsForState() const;
    void updateControls();
    void showPauseToolTip();
    void setShortcuts();
    void updateEyeDisplay();
    // The status line's text and style word; the line takes its colour at once.
    void setStatus(const QString &aText, const QString &aDisplay);
    // Sets a dynamic property the style sheet selects on; a widget whose property changed is
    // re-polished with the next refresh outside a test in progress.
    void setStyleProperty(QWidget *aWidget, const char *aName, const QVariant &aValue);
    void polishChangedWidgets();

    // --- testing_form_panels.cpp
    void refreshPanels();
    void layoutResultTable();
    void showParameters(Veskar::Eye aEye);
    void showValues();
    void showEyeValues(Veskar::Eye aEye);
    void showBanner();
    void clearEyeValues();
    void showResultHeader();
    void showNotes();
    // Tells why a graph adjustment was not taken, the plot's marker back on the result's pick.
    void refuseGraphAdjustment(const QString &aWhy);
    // Tells the plot whether the shown result may be graph adjusted, which its cross-hair shows.
    void showWhetherAdjustable();

    Ui::TestingForm *ui;
    QLabel *mNoteIndicator = nullptr;
    TextElider *mNameElider = nullptr;

    bool mDetailedMode = false;
    Veskar::Eye mEye = Veskar::EyeRight;
    bool mCentral = true;
    bool mReady = true;
    bool mStartPending = false;
    bool mManualStop = false;
    unsigned mIndex = 0;
    std::vector<Veskar::Result> mStoredResults;
    Veskar::Result *mShownResult = nullptr;
    Veskar::FerovanPid mPatientId = -1;
    // The patient as last read for the screen: its test report can still be printed when a
    // restore at another desk has taken the patient away meanwhile.
    Veskar::Patient mShownPatient;
    // The eye of the test last started on this patient's current result: the only one whose
    // curve a graph adjustment may be made on. -1 before any test.
    int mTestedEye = -1;
    int mState = UNINITIALISED;
    QSet<QWidget *> mUnpolished;

    QString mYes;
    QString mNo;
    QString mMale;
    QString mFemale;
};
