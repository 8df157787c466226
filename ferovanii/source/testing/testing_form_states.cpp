// The form state, fed by the instrument's state and the model's test events, and the
// controls, status line, shortcuts and eye display that follow from it.

#include "testing_form.h"
#include "ui_testingform.h"

#include "instrument/instrument.h"
#include "logging/logging.h"
#include "model/model.h"

#include <QKeySequence>
#include <QStyle>

namespace {
constexpr int LogLevel = 5;

void logState(const char *aWhere, int aState)
{
    // Each message is tagged with aWhere and names the new state through stateName.
    Veskar::Logging::log(LogLevel, std::string(aWhere) + ": new state " + TestingForm::stateName(aState).toStdString());
}

// Lets the style sheet match the widget's dynamic properties again.
void repolish(QWidget *aWidget)
{
    // unpolish followed by polish makes the style re-read the dynamic properties, which Qt style
    // sheets otherwise do not re-evaluate when they change.
    aWidget->style()->unpolish(aWidget);
    aWidget->style()->polish(aWidget);
    aWidget->update();
}
} // namespace

bool TestingForm::isTestInProgress() const
{
    // Depends on the order of the state enumeration: every state declared from TEST_STARTED to
    // COMPLETED_PERIPHERAL_FLICKER_TEST_SUCCESSFULLY counts as a test in progress. A new state
    // must be placed inside or outside this range with that in mind.
    return mState >= TEST_STARTED && mState <= COMPLETED_PERIPHERAL_FLICKER_TEST_SUCCESSFULLY;
}

void TestingForm::setState(int aState, const char *aWhere)
{
    // A repeated state is neither stored nor logged, so the log shows only real transitions.
    if (aState == mState)
        return;
    mState = aState;
    logState(aWhere, aState);
}

// Maps the instrument's state straight to a form state, without touching the status line or
// mReady. A running test is counted as central or peripheral by mCentral. Unknown instrument
// states leave mState as it is.
void TestingForm::initialiseState()
{
    switch (Veskar::Instrument::instance()->state()) {
    case Veskar::Instrument::Disconnected:
        setState(NO_INSTRUMENT_CONNECTED, "TestingForm::initialiseState");
        break;
    case Veskar::Instrument::Initialising:
        setState(INITIALISING_INSTRUMENT, "TestingForm::initialiseState");
        break;
    case Veskar::Instrument::Ready:
        setState(INSTRUMENT_IDLE, "TestingForm::initialiseState");
        break;
    case Veskar::Instrument::RunningTest:
        setState(mCentral ? RUNNING_CENTRAL_TEST : RUNNING_PERIPHERAL_TEST, "TestingForm::initialiseState");
        break;
    case Veskar::Instrument::RunningDiagnostics:
        setState(RUNNING_DIAGNOSTICS, "TestingForm::initialiseState");
        break;
    case Veskar::Instrument::RunningCalibration:
        setState(RUNNING_CALIBRATION, "TestingForm::initialiseState");
        break;
    case Veskar::Instrument::RequiresReset:
        setState(INSTRUMENT_IN_INVALID_STATE, "TestingForm::initialiseState");
        break;
    default:
        break;
    }
}

// Brings the form state and status line in line with the instrument. updateControls calls this on
// every refresh, before it reads the state.
void TestingForm::updateFromInstrument()
{
    const char *const lWhere = "TestingForm::updateState";
    switch (Veskar::Instrument::instance()->state()) {
    case Veskar::Instrument::Disconnected:
        setState(NO_INSTRUMENT_CONNECTED, lWhere);
        setStatus(tr("Instrument is not connected", "Status line on the Testing form"), QStringLiteral("Reject"));
        // mReady is set on disconnect, initialising and reset, and cleared in this file when a
        // flicker or main test starts. The Ready case below only moves the form to idle while it
        // is set, so after a test the finished state and its status line stay in place.
        mReady = true;
        break;
    case Veskar::Instrument::Initialising:
        setState(INITIALISING_INSTRUMENT, lWhere);
        setStatus(tr("Instrument is initialising", "Status line on the Testing form"), QString());
        mReady = true;
        break;
    case Veskar::Instrument::Ready:
        if (mReady) {
            setState(INSTRUMENT_IDLE, lWhere);
            setStatus(mEye == Veskar::EyeRight ? tr("Ready for Right Eye Test", "Status line on the Testing form")
                                               : tr("Ready for Left Eye Test", "Status line on the Testing form"),
                      QString());
        }
        break;
    case Veskar::Instrument::RunningTest:
        // A finished test stays finished: the model's last event and the instrument's return
        // to Ready come on different threads, and the screen may see the event first.
        if (mState < TEST_STARTED || mState > COMPLETED_PERIPHERAL_TEST_UNSUCCESSFULLY)
            setState(TEST_STARTED, lWhere);
        break;
    case Veskar::Instrument::RunningDiagnostics:
        setState(RUNNING_DIAGNOSTICS, lWhere);
        setStatus(tr("Running Diagnostics", "Status line on the Testing form"), QString());
        break;
    case Veskar::Instrument::RunningCalibration:
        setState(RUNNING_CALIBRATION, lWhere);
        setStatus(tr("Running Calibration", "Status line on the Testing form"), QString());
        break;
    case Veskar::Instrument::RequiresReset:
        // RequiresReset changes the state but leaves the status line as it was.
        setState(INSTRUMENT_IN_INVALID_STATE, lWhere);
        mReady = true;
        break;
    default:
        break;
    }
}

void TestingForm::slot_InstrumentStateChanged(int)
{
    // Any instrument or test event ends the wait for a requested start. While mStartPending is
    // set, the idle state keeps every control disabled.
    mStartPending = false;
    Veskar::Logging::log(LogLevel, "TestingForm::slot_InstrumentStateChanged");
    refresh();
}

void TestingForm::slot_TestStateChanged(int hint)
{
    // Indexed by the event value, so this table must list the MPTestEvent values in their order,
    // from 0 up to InstrumentError. The range check below keeps unknown values out of it.
    static const char *const sHintNames[] = {"FlickerTestStarted",
                                             "NewFlickerDataPointAvailable",
                                             "FlickerTestCompletedSuccessfully",
                                             "MainTestStarted",
                                             "NewMainTestDataPointAvailable",
                                             "NewCalculationAvailable",
                                             "TestCompletedSuccessfully",
                                             "TestCompletedUnsuccessfully",
                                             "TestPaused",
                                             "TestUnpaused",
                                             "InstrumentError"};
    mStartPending = false;
    if (hint >= 0 && hint <= Veskar::MPTestEvent::InstrumentError)
        Veskar::Logging::log(LogLevel, std::string("TestingForm: ") + sHintNames[hint]);
    else
        Veskar::Logging::log(LogLevel, "TestingForm: Unknown MPTestEvent", hint);

    // Texts by mode and by the kind of test that runs: standard, detailed central, detailed
    // peripheral.
    const auto lPick = [this](const QString &aStandard, const QString &aCentral, const QString &aPeripheral) {
        if (!mDetailedMode)
            return aStandard;
        return mCentral ? aCentral : aPeripheral;
    };
    const int lBefore = mState;
    int lState = mState;
    // lHasStatus decides whether the status line changes at all. It may be set with an empty
    // lStatus, as for InstrumentError, which clears the line.
    bool lHasStatus = false;
    QString lStatus;
    QString lDisplay;

    switch (hint) {
    case Veskar::MPTestEvent::FlickerTestStarted:
        lState = mCentral ? RUNNING_CENTRAL_FLICKER_TEST : RUNNING_PERIPHERAL_FLICKER_TEST;
        lStatus = lPick(tr("Flicker Test Running", "Status line on the Testing form"),
                        tr("Central Flicker Test Running", "Status line on the Testing form"),
                        tr("Peripheral Flicker Test Running", "Status line on the Testing form"));
        lHasStatus = true;
        // Starting a flicker or main test clears mReady, so the instrument's later Ready state
        // does not overwrite the test's final state.
        mReady = false;
        break;
    case Veskar::MPTestEvent::FlickerTestCompletedSuccessfully:
        lState
            = mCentral ? COMPLETED_CENTRAL_FLICKER_TEST_SUCCESSFULLY : COMPLETED_PERIPHERAL_FLICKER_TEST_SUCCESSFULLY;
        lStatus = lPick(tr("Flicker Test Completed Successfully", "Status line on the Testing form"),
                        tr("Central Flicker Test Completed Successfully", "Status line on the Testing form"),
                        tr("Peripheral Flicker Test Completed Successfully", "Status line on the Testing form"));
        lHasStatus = true;
        break;
    case Veskar::MPTestEvent::MainTestStarted:
        lState = mCentral ? RUNNING_CENTRAL_TEST : RUNNING_PERIPHERAL_TEST;
        lStatus = lPick(tr("Main Test Running", "Status line on the Testing form"),
                        tr("Central Test Running", "Status line on the Testing form"),
                        tr("Peripheral Test Running", "Status line on the Testing form"));
        lHasStatus = true;
        mReady = false;
        break;
    case Veskar::MPTestEvent::NewCalculationAvailable:
        // A new calculation updates the value cells only; state and status line stay as they are.
        showValues();
        break;
    case Veskar::MPTestEvent::TestCompletedSuccessfully:
        // No status is set on success; the result banner shown in refresh follows the confidence
        // level.
        lState = mCentral ? COMPLETED_CENTRAL_TEST_SUCCESSFULLY : COMPLETED_PERIPHERAL_TEST_SUCCESSFULLY;
        // An abort that came too late to stop the test must not label the next failure.
        mManualStop = false;
        break;
    case Veskar::MPTestEvent::TestCompletedUnsuccessfully:
        lState = mCentral ? COMPLETED_CENTRAL_TEST_UNSUCCESSFULLY : COMPLETED_PERIPHERAL_TEST_UNSUCCESSFULLY;
        lHasStatus = true;
        // After a manual stop, the partial central or peripheral result for this eye is removed
        // and the graph is redrawn without it. The status line then asks for a retest in the
        // "Reject" style.
        if (mManualStop && mShownResult) {
            mShownResult->resetEyeResult(mCentral, mEye);
            Veskar::Logging::log(Veskar::Model::logPerComponent().info, "Incomplete result removed");
            ui->graphContainer->setResult(mShownResult, mEye);
            lStatus = tr("Test Manually Stopped - Please Retest", "Status line on the Testing form");
            lDisplay = QStringLiteral("Reject");
        } else {
            lStatus = tr("Test Completed Unsuccessfully", "Status line on the Testing form");
        }
        mManualStop = false;
        break;
    case Veskar::MPTestEvent::TestPaused:
        // A pause maps each running state to its paused counterpart; the switch on TestUnpaused
        // below reverses it.
        switch (mState) {
        case RUNNING_CENTRAL_FLICKER_TEST:
            lState = PAUSED_CENTRAL_FLICKER_TEST;
            break;
        case RUNNING_PERIPHERAL_FLICKER_TEST:
            lState = PAUSED_PERIPHERAL_FLICKER_TEST;
            break;
        case RUNNING_CENTRAL_TEST:
            lState = PAUSED_CENTRAL_TEST;
            break;
        case RUNNING_PERIPHERAL_TEST:
            lState = PAUSED_PERIPHERAL_TEST;
            break;
        default:
            break;
        }
        lStatus = lPick(tr("Test Paused", "Status line on the Testing form"),
                        tr("Central Test Paused", "Status line on the Testing form"),
                        tr("Peripheral Test Paused", "Status line on the Testing form"));
        lHasStatus = true;
        break;
    case Veskar::MPTestEvent::TestUnpaused:
        switch (mState) {
        case PAUSED_CENTRAL_TEST:
            lState = RUNNING_CENTRAL_TEST;
            break;
        case PAUSED_PERIPHERAL_TEST:
            lState = RUNNING_PERIPHERAL_TEST;
            break;
        case PAUSED_CENTRAL_FLICKER_TEST:
            lState = RUNNING_CENTRAL_FLICKER_TEST;
            break;
        case PAUSED_PERIPHERAL_FLICKER_TEST:
            lState = RUNNING_PERIPHERAL_FLICKER_TEST;
            break;
        default:
            break;
        }
        lStatus = lPick(tr("Test Resumed", "Status line on the Testing form"),
                        tr("Central Test Resumed", "Status line on the Testing form"),
                        tr("Peripheral Test Resumed", "Status line on the Testing form"));
        lHasStatus = true;
        break;
    case Veskar::MPTestEvent::InstrumentError:
        lState = INSTRUMENT_ERROR;
        lHasStatus = true;
        break;
    default:
        break;
    }

    // mState is assigned directly, not through setState, so refresh already sees the new state.
    // The log line is written once, after the refresh, and only when the state changed.
    mState = lState;
    if (lHasStatus)
        setStatus(lStatus, lDisplay);
    refresh();
    if (mState != lBefore)
        logState("TestingForm::slot_TestStateChanged", mState);
}

// --- Controls -----------------------------------------------------------------------------

TestingForm::Controls TestingForm::controlsForState() const
{
    // lPeripheralRule allows the peripheral start only in detailed mode, on the current test, once
    // this eye has a central result whose confidence is not MpHigh. For example, a central result
    // at Accept enables it, and one at MpHigh does not.
    const Veskar::ResultData *lData = mShownResult ? mShownResult->getResultData(mEye) : nullptr;
    const bool lCentralShown = isCurrentTestShown() && lData && lData->containsCentralResult();
    const bool lLevel9 = lCentralShown && mShownResult->centreConfidenceLevel(mEye) == Veskar::ConfidenceMpHigh;
    const bool lPeripheralRule = mDetailedMode && lCentralShown && !lLevel9;

    // Each flag a case does not set keeps the value a default-constructed Controls gives it.
    Controls lControls;
    switch (mState) {
    case UNINITIALISED:
    case INITIALISING_INSTRUMENT:
    case NO_INSTRUMENT_CONNECTED:
    case INSTRUMENT_IN_INVALID_STATE:
        // Without a usable instrument the user may still leave, report, switch mode and navigate,
        // but not start anything.
        lControls.leave = lControls.report = lControls.modeSwitch = lControls.navigation = true;
        break;
    case INSTRUMENT_ERROR:
    case COMPLETED_CENTRAL_TEST_SUCCESSFULLY:
    case COMPLETED_PERIPHERAL_TEST_SUCCESSFULLY:
        lControls.leave = lControls.report = lControls.centralStart = lControls.modeSwitch = lControls.navigation
            = true;
        lControls.peripheralStart = lPeripheralRule;
        break;
    case COMPLETED_CENTRAL_TEST_UNSUCCESSFULLY:
    case COMPLETED_PERIPHERAL_TEST_UNSUCCESSFULLY:
        // After an unsuccessful test the report is not offered; everything else matches a
        // successful finish.
        lControls.leave = lControls.centralStart = lControls.modeSwitch = lControls.navigation = true;
        lControls.peripheralStart = lPeripheralRule;
        break;
    case INSTRUMENT_IDLE:
        // While a requested start awaits its first event, nothing in the idle state can be
        // pressed.
        lControls.leave = lControls.report = lControls.centralStart = lControls.modeSwitch = lControls.navigation
            = !mStartPending;
        lControls.peripheralStart = lPeripheralRule && !mStartPending;
        break;
    case TEST_STARTED:
    case RUNNING_CENTRAL_FLICKER_TEST:
    case RUNNING_PERIPHERAL_FLICKER_TEST:
    case RUNNING_CENTRAL_TEST:
    case RUNNING_PERIPHERAL_TEST:
        // During a running test only pause and abort are available, so the user cannot leave,
        // navigate or switch mode.
        lControls.pause = lControls.abort = true;
        break;
    // The pause button resumes what it paused, as its tool tip and key offer; the test's own
    // start button does too.
    case PAUSED_CENTRAL_TEST:
    case PAUSED_CENTRAL_FLICKER_TEST:
        lControls.centralStart = lControls.pause = lControls.abort = true;
        break;
    case PAUSED_PERIPHERAL_TEST:
    case PAUSED_PERIPHERAL_FLICKER_TEST:
        lControls.peripheralStart = mDetailedMode;
        lControls.pause = lControls.abort = true;
        break;
    case COMPLETED_CENTRAL_FLICKER_TEST_SUCCESSFULLY:
    case COMPLETED_PERIPHERAL_FLICKER_TEST_SUCCESSFULLY:
        // Between the flicker part and the main test, only leaving and reporting are enabled.
        lControls.leave = lControls.report = true;
        break;
    default:
        break;
    }
    return lControls;
}

void TestingForm::updateControls()
{
    // The patient history button is hidden on every refresh, and the peripheral start button is
    // shown only in detailed mode.
    ui->patientHistoryButton->hide();
    ui->testPeripheralButton->setVisible(mDetailedMode);

    // The state first, so the buttons below always belong to the instrument's state of this
    // refresh.
    updateFromInstrument();
    const Controls lControls = controlsForState();

    const unsigned lCount = static_cast<unsigned>(mStoredResults.size());
    // Navigation allowances with mIndex 0 as the current test and 1..count as stored results. For
    // example, with 3 results: at 0 only previous and first are enabled; at 1 only next; at 3 only
    // previous and first.
    const bool lNextAllowed = lControls.navigation && mIndex >= 1 && mIndex < lCount;
    const bool lPreviousAllowed = lControls.navigation && (mIndex >= 2 || (mIndex == 0 && lCount >= 1));
    const int lInstrumentState = Veskar::Instrument::instance()->state();
    // Start buttons need the instrument Ready or RunningTest. RunningTest is needed because a
    // paused test is resumed through its own start button.
    const bool lInstrumentUsable
        = lInstrumentState == Veskar::Instrument::Ready || lInstrumentState == Veskar::Instrument::RunningTest;
    const Veskar::Eye lOther = mEye == Veskar::EyeRight ? Veskar::EyeLeft : Veskar::EyeRight;
    // On the current test the eye can always be switched. On a stored result, switching needs data
    // for the other eye.
    const bool lOtherEyeShown = isCurrentTestShown()
        || (mShownResult
            && (mShownResult->containsResult(lOther, true) || mShownResult->containsResult(lOther, false)));
    const bool lSaveable = mShownResult && mShownResult->isDirty() && mShownResult->containsResult(true);

    ui->testCentralButton->setEnabled(lControls.centralStart && lInstrumentUsable);
    ui->testPeripheralButton->setEnabled(lControls.peripheralStart && lInstrumentUsable);
    ui->pauseTestButton->setEnabled(lControls.pause);
    ui->cancelTestButton->setEnabled(lControls.abort);
    ui->switchTestModeButton->setEnabled(lControls.modeSwitch);
    ui->switchEyeButton->setEnabled(lControls.modeSwitch && lOtherEyeShown);
    ui->previousEntryButton->setEnabled(lPreviousAllowed);
    ui->toFirstEntryButton->setEnabled(lPreviousAllowed);
    ui->nextEntryButton->setEnabled(lNextAllowed);
    ui->reportButton->setEnabled(
        lControls.report && mShownResult
        && (mShownResult->containsLeftResult(true) || mShownResult->containsRightResult(true)));
    ui->backToHomeButton->setEnabled(lControls.leave);
    ui->switchPatient->setEnabled(lControls.leave);
    ui->editPatient->setEnabled(lControls.leave);
    // Saving needs unsaved changes with a result and the same states that allow a mode switch, so
    // it is not possible during a test.
    ui->saveDataButton->setEnabled(lSaveable && lControls.modeSwitch);

    showPauseToolTip();
    setShortcuts();
    showResultHeader();
    updateEyeDisplay();
    // Style changes collected during a test are applied at the next refresh outside one.
    if (!isTestInProgress())
        polishChangedWidgets();
}

void TestingForm::showPauseToolTip()
{
    // What the button does in this state, never an action it cannot take.
    const bool lPaused = mState >= PAUSED_CENTRAL_TEST && mState <= PAUSED_PERIPHERAL_FLICKER_TEST;
    ui->pauseTestButton->setToolTip(lPaused ? tr("Resume Test (Ctrl+Alt+U)", "Tooltip for button on Testing Form")
                                            : tr("Pause Test (Ctrl+Alt+U)", "Tooltip for button on Testing Form"));
}

void TestingForm::setShortcuts()
{
    // Each key sequence passes through tr, so a translation can give a button different keys. All
    // shortcuts are set again on every refresh.
    ui->testCentralButton->setShortcut(QKeySequence(tr("Ctrl+Alt+T", "Shortcut for button on the Testing form")));
    ui->saveDataButton->setShortcut(QKeySequence(tr("Ctrl+Alt+S", "Shortcut for button on the Testing form")));
    ui->cancelTestButton->setShortcut(QKeySequence(tr("Ctrl+Alt+A", "Shortcut for button on the Testing form")));
    ui->pauseTestButton->setShortcut(QKeySequence(tr("Ctrl+Alt+U", "Shortcut for button on the Testing form")));
    ui->switchEyeButton->setShortcut(QKeySequence(tr("Ctrl+Shift+E", "Shortcut for button on the Testing form")));
    ui->previousEntryButton->setShortcut(QKeySequence(tr("Ctrl+Alt+,", "Shortcut for button on the Testing form")));
    ui->nextEntryButton->setShortcut(QKeySequence(tr("Ctrl+Alt+.", "Shortcut for button on the Testing form")));
    ui->switchTestModeButton->setShortcut(QKeySequence(tr("Ctrl+Alt+=", "Shortcut for button on the Testing form")));
    ui->toFirstEntryButton->setShortcut(QKeySequence(tr("Ctrl+Alt+Home", "Shortcut for button on the Testing form")));
    ui->newtestButton->setShortcut(QKeySequence(tr("Ctrl+Alt+End", "Shortcut for button on the Testing form")));
    ui->backToHomeButton->setShortcut(QKeySequence(tr("Ctrl+Alt+H", "Shortcut for button on the Testing form")));
    ui->switchPatient->setShortcut(QKeySequence(tr("Ctrl+Shift+P", "Shortcut for button on the Testing form")));
    ui->editPatient->setShortcut(QKeySequence(tr("Ctrl+Alt+E", "Shortcut for button on the Testing form")));
    ui->reportButton->setShortcut(QKeySequence(tr("Ctrl+Alt+R", "Shortcut for button on the Testing form")));
    ui->testPeripheralButton->setShortcut(QKeySequence(tr("Ctrl+Alt+P", "Shortcut for button on the Testing form")));
}

void TestingForm::updateEyeDisplay()
{
    const bool lRight = mEye == Veskar::EyeRight;
    if (lRight) {
        // The button's icon and tool tip name the other eye, the one a click switches to.
        ui->switchEyeButton->setIcon(QIcon(QStringLiteral(":/icons/lefteye")));
        ui->switchEyeButton->setToolTip(tr("Switch to Left Eye (Ctrl+Shift+E)", "Tooltip for button on Testing Form"));
        ui->testStatusGroupBox->setTitle(tr("Test Status - Right Eye", "Group box title on Testing Form"));
    } else {
        ui->switchEyeButton->setIcon(QIcon(QStringLiteral(":/icons/righteye")));
        ui->switchEyeButton->setToolTip(tr("Switch to Right Eye (Ctrl+Shift+E)", "Tooltip for button on Testing Form"));
        ui->testStatusGroupBox->setTitle(tr("Test Status - Left Eye", "Group box title on Testing Form"));
    }

    const bool lModeSwitch = controlsForState().modeSwitch;
    const auto lHoldsEye = [this](Veskar::Eye aEye) {
        return isCurrentTestShown()
            || (mShownResult
                && (mShownResult->containsResult(aEye, true) || mShownResult->containsResult(aEye, false)));
    };
    // An eye label is styled as clickable only where a mode switch is allowed and that eye has
    // data to show.
    setStyleProperty(ui->leftEyeLabel, "Activateable", lModeSwitch && lHoldsEye(Veskar::EyeLeft));
    setStyleProperty(ui->rightEyeLabel, "Activateable", lModeSwitch && lHoldsEye(Veskar::EyeRight));

    const QList<QWidget *> lLeft = {ui->leftParametersLabel,    ui->leftEyeLabel,
                                    ui->leftEyeLabelBlank,      ui->estimatedMpLeftEyeValue,
                                    ui->absoluteMpLeftEyeValue, ui->graphMpLeftEyeValue,
                                    ui->confidenceLeftEyeLabel, ui->peripheralConfidenceLeftEyeLabel,
                                    ui->centralLeftMinimaValue, ui->centralLeftSensitivityValue,
                                    ui->periphLeftMinimaValue,  ui->periphLeftSensitivityValue,
                                    ui->leftPreviewValue};
    const QList<QWidget *> lRightCells = {ui->rightParametersLabel,    ui->rightEyeLabel,
                                          ui->rightEyeLabelBlank,      ui->estimatedMpRightEyeValue,
                                          ui->absoluteMpRightEyeValue, ui->graphMpRightEyeValue,
                                          ui->confidenceRightEyeLabel, ui->peripheralConfidenceRightEyeLabel,
                                          ui->centralRightMinimaValue, ui->centralRightSensitivityValue,
                                          ui->periphRightMinimaValue,  ui->periphRightSensitivityValue,
                                          ui->rightPreviewValue};
    // The ActiveCell property marks the column of the eye being shown; the other column has it
    // cleared.
    for (QWidget *lCell : lLeft)
        setStyleProperty(lCell, "ActiveCell", !lRight);
    for (QWidget *lCell : lRightCells)
        setStyleProperty(lCell, "ActiveCell", lRight);
}

// --- Status line and style properties -----------------------------------------------------

void TestingForm::setStatus(const QString &aText, const QString &aDisplay)
{
    ui->graphWarningMessage->setText(aText);
    // The text changes at once; the colour follows the untranslated name in aDisplay, which the
    // style sheet matches.
    setStyleProperty(ui->graphWarningMessage, "Display", aDisplay);
    // The status line takes its colour at once, also during a test: it changes a few times a
    // test, never per data point, and a running test must not stay in the last result's
    // colour, nor a pause in a stop's.
    if (mUnpolished.remove(ui->graphWarningMessage))
        repolish(ui->graphWarningMessage);
}

void TestingForm::setStyleProperty(QWidget *aWidget, const char *aName, const QVariant &aValue)
{
    // Unchanged values are skipped, so the widget is not queued for a repolish it does not need.
    if (aWidget->property(aName) == aValue)
        return;
    aWidget->setProperty(aName, aValue);
    // Changed widgets are collected and repolished later by polishChangedWidgets, or at once by
    // setStatus for the status line.
    mUnpolished.insert(aWidget);
}

void TestingForm::polishChangedWidgets()
{
    // qAsConst keeps the loop from detaching the set. The set is cleared afterwards, so each
    // widget is repolished only once per batch of changes.
    for (QWidget *lWidget : qAsConst(mUnpolished))
        repolish(lWidget);
    mUnpolished.clear();
}
