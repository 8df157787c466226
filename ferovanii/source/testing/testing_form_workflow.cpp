// Starting, pausing, aborting and saving tests, the screen's questions, leaving the screen and
// moving through the patient's results.

#include "testing_form.h"
#include "ui_testingform.h"

#include "display/display_helpers.h"

#include "instrument/instrument.h"
#include "logging/logging.h"
#include "model/model.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
constexpr int LogLevel = 5;

void log(const char *aText)
{
    Veskar::Logging::log(LogLevel, aText);
}
} // namespace

// Index 0 names the current test and indices 1 to the stored count name stored results one-based,
// so any index past the last stored entry also shows the current test. For example, with 3 stored
// results, both 0 and 4 show the current test, while 3 shows the last stored one.
bool TestingForm::isCurrentTestShown() const
{
    return mIndex == 0 || mIndex > mStoredResults.size();
}

// --- Starting and stopping ----------------------------------------------------------------

void TestingForm::togglePause()
{
    // The codes are not shown: the events that follow (or do not) tell the screen.
    Veskar::Model *lModel = Veskar::Model::instance();
    if (lModel->isPausedMPTest())
        lModel->unpauseMPTest();
    else
        lModel->pauseMPTest();
}

// The test buttons never start a second test over a running one. Otherwise a start needs
// confirmDiscardCurrentTest to agree for the eye now shown, mEye, and that answers false when no
// result is shown.
void TestingForm::startOrPauseTest(bool aCentral)
{
    // While a test runs either test button pauses and resumes it: a paused peripheral test
    // can be resumed with its own button too.
    if (Veskar::Instrument::instance()->state() == Veskar::Instrument::RunningTest) {
        togglePause();
        return;
    }
    if (confirmDiscardCurrentTest(aCentral, mEye))
        startTest(aCentral);
}

void TestingForm::on_testCentralButton_clicked()
{
    startOrPauseTest(true);
}

void TestingForm::on_testPeripheralButton_clicked()
{
    startOrPauseTest(false);
}

// The saving question comes first and may stop here. The test repeated is of the kind last
// started, mCentral. While a test runs, this button does nothing, unlike the test buttons, which
// pause.
void TestingForm::on_retestButton_clicked()
{
    if (!confirmSaveResult())
        return;
    if (Veskar::Instrument::instance()->state() != Veskar::Instrument::RunningTest)
        startTest(mCentral);
}

void TestingForm::startTest(bool aCentral)
{
    // Cleared before anything else, so a refused or failed start leaves no start pending.
    mStartPending = false;
    // An abort asked for during an earlier test never labels this one.
    mManualStop = false;
    const int lInstrumentState = Veskar::Instrument::instance()->state();
    if (lInstrumentState == Veskar::Instrument::Ready) {
        // Recorded before the start is tried, so a later retest repeats this kind even if this
        // start fails.
        mCentral = aCentral;
        const int lResult = Veskar::Model::instance()->startMPTest(mPatientId, mEye, aCentral);
        if (lResult == 0) {
            log("TestingForm::startTest started");
            mStartPending = true;
            // mTestedEye keeps the eye that was started, since mEye can be switched while the test
            // runs.
            mTestedEye = mEye;
            // The finished test no longer stands: until the new one's first event nothing may
            // start, or a second click would pause the test just started.
            if (!isTestInProgress())
                setState(INSTRUMENT_IDLE, "TestingForm::startTest");
            // setIndex emits its signal only when the index actually changes, so an index already
            // at 0 is not signalled again here.
            setIndex(0);
            refresh();
            // The instrument may already report the running test, and the panels stand still
            // during a test: show the new test's own (still empty) values once, not those of
            // the test it replaces.
            if (isTestInProgress())
                refreshPanels();
            return;
        }
        // Any nonzero code from startMPTest counts as a failure and is shown by its number.
        log("TestingForm::startTest failed");
        QMessageBox::critical(this, tr("Error starting the test", "Message box title on the Testing form"),
                              tr("There has been an error starting the test. Please check the instrument is connected, "
                                 "turned on, and is reporting \"PC start\". (Error: %1)",
                                 "Message box text on the Testing form")
                                  .arg(lResult),
                              QMessageBox::Ok);
        return;
    }

    QString lText;
    // Only Ready can start a test. Every other state, including a test already running, falls to
    // the busy message.
    switch (lInstrumentState) {
    case Veskar::Instrument::Disconnected:
        log("TestingForm::startTest could not connect");
        lText = tr("The instrument is not connected or powered on.", "Message box text on the Testing form");
        break;
    case Veskar::Instrument::Initialising:
        log("TestingForm::startTest waiting for instrument to start");
        lText = tr("Please wait for the instrument to complete startup.", "Message box text on the Testing form");
        break;
    default:
        log("TestingForm::startTest has busy instrument");
        lText = tr("Please stop any other operations before attempting to start the test.",
                   "Message box text on the Testing form");
        break;
    }
    QMessageBox::critical(this, tr("Error starting the test", "Message box title on the Testing form"), lText,
                          QMessageBox::Ok);
}

// Unlike togglePause, this reports a nonzero code from either call. The refresh runs in every
// case, so the buttons follow whatever pause state the model now reports.
void TestingForm::on_pauseTestButton_clicked()
{
    Veskar::Model *lModel = Veskar::Model::instance();
    if (lModel->isPausedMPTest()) {
        const int lResult = lModel->unpauseMPTest();
        if (lResult != 0)
            QMessageBox::critical(this, tr("Error resuming the test", "Message box title on the Testing form"),
                                  tr("The test could not be resumed. Please reset the instrument. Error %1.",
                                     "Message box text on the Testing form")
                                      .arg(lResult),
                                  QMessageBox::Ok);
    } else {
        const int lResult = lModel->pauseMPTest();
        if (lResult != 0)
            QMessageBox::critical(
                this, tr("Error pausing the test", "Message box title on the Testing form"),
                tr("The test could not be paused. Error %1.", "Message box text on the Testing form").arg(lResult),
                QMessageBox::Ok);
    }
    refresh();
}

void TestingForm::on_cancelTestButton_clicked()
{
    // Raised before the abort is asked for, so it is already set when the stop shows up. startTest
    // clears it again for the next test.
    mManualStop = true;
    const int lResult = Veskar::Model::instance()->abortMPTest();
    if (lResult != 0) {
        // Nothing was stopped (the test had just ended): the next failure is a real one.
        mManualStop = false;
        Veskar::Logging::log(LogLevel, "TestingForm::on_cancelTestButton_clicked abort refused", lResult);
    }
}

// --- Saving and the questions -------------------------------------------------------------

void TestingForm::on_saveDataButton_clicked()
{
    saveResult();
}

// Returns true only when the model reports 0. Each refusal shows its own box and returns false,
// leaving the current result in place so it can be saved again.
bool TestingForm::saveResult()
{
    Veskar::Model *lModel = Veskar::Model::instance();
    const int lResult = lModel->saveCurrentResultToDb(operatorName.toUtf8().toStdString());
    if (lResult == Veskar::ErrorCodes::Unconfirmed) {
        // The connection broke as the result was stored, and the database cannot be asked yet:
        // "not saved" may be untrue. Saving again stores it at most once.
        QMessageBox::critical(
            this, tr("Error saving the result", "Message box title on the Testing form"),
            tr("The connection to the database was lost while the result was saved, so it is not known whether it "
               "was saved. Save it again once the database can be reached: it will not be stored twice.",
               "Message box text on the Testing form"),
            QMessageBox::Ok);
        return false;
    }
    if (lResult == Veskar::ErrorCodes::NotFound) {
        QMessageBox::critical(
            this, tr("Patient No Longer Stored", "Message box title on the Testing form"),
            tr("This patient no longer exists in the database: it was removed at another desk, for example by a "
               "restore of a backup. The result cannot be saved, but its test report can still be printed.",
               "Message box text on the Testing form"),
            QMessageBox::Ok);
        return false;
    }
    if (lResult != 0) {
        // Another desk holding the record, or a newer database, is no fault to report by number.
        const QString lText = writeRefusalText(
            lResult, tr("The result was not saved to the database. Error %1.", "Message box text on the Testing form")
                         .arg(lResult));
        QMessageBox::critical(this, tr("Error saving the result", "Message box title on the Testing form"), lText,
                              QMessageBox::Ok);
        return false;
    }
    // Found again by its identity: a stored result dated later (a clock put back, a restored
    // database) sorts after it.
    const int64_t lSavedId = lModel->getCurrentResult() ? lModel->getCurrentResult()->pId() : -1;
    lModel->clearCurrentResult();
    loadStoredResults();
    showPatientDetails();
    // The first signal shows the cleared state. If the screen was on the current test, it moves to
    // the saved entry's place in the reloaded list and signals again.
    emit signal_CurrentResultChanged();
    if (mIndex == 0) {
        mIndex = storedEntryOf(lSavedId);
        emit signal_CurrentResultChanged();
    }
    // After the saved result is shown, whose banner would otherwise hide that it was saved.
    setStatus(tr("Test result saved successfully", "Status line on the Testing form"), QStringLiteral("Accept"));
    // Widgets are polished only when no test is running.
    if (!isTestInProgress())
        polishChangedWidgets();
    return true;
}

// Linear search giving a one-based entry, or 0 when the id is not positive or not stored. For
// example, an id held by the third stored result gives 3.
unsigned TestingForm::storedEntryOf(int64_t aResultId) const
{
    for (std::size_t i = 0; aResultId > 0 && i < mStoredResults.size(); ++i)
        if (mStoredResults[i].pId() == aResultId)
            return static_cast<unsigned>(i + 1);
    return 0;
}

bool TestingForm::tellEarlierSave()
{
    // Only Stored returns true, which tells the caller to reload the patient's results. NotKnown
    // warns and returns false, as does the case with nothing to tell.
    switch (Veskar::Model::instance()->takeEarlierSaveOutcome()) {
    case Veskar::Model::EarlierSave::Stored:
        QMessageBox::information(this, tr("Result Saved", "Message box title on the Testing form"),
                                 tr("The earlier save of this result was stored",
                                    "Message box text on the Testing form, after a save whose outcome was not known"),
                                 QMessageBox::Ok);
        return true;
    case Veskar::Model::EarlierSave::NotKnown:
        QMessageBox::warning(this, tr("Error saving the result", "Message box title on the Testing form"),
                             tr("It is still not known whether the earlier save of this result was stored, as the "
                                "database cannot be reached. Look for it among the patient's results once it can.",
                                "Message box text on the Testing form, after a save whose outcome was not known"),
                             QMessageBox::Ok);
        return false;
    case Veskar::Model::EarlierSave::NothingToTell:
        break;
    }
    return false;
}

// Returns false if no result is shown, and true without asking if the shown result is not dirty.
// It also returns true without asking when the eye holds no result of the asked kind, clearing
// that slot first. Otherwise the user must pick Discard to clear the slot.
bool TestingForm::confirmDiscardCurrentTest(bool aCentral, Veskar::Eye aEye)
{
    if (!mShownResult)
        return false;
    if (!mShownResult->isDirty())
        return true;
    Veskar::Model *lModel = Veskar::Model::instance();
    const Veskar::ResultData *lData = mShownResult->getResultData(aEye);
    if (!lData || !lData->containsResult(aCentral)) {
        lModel->clearCurrentResult(aCentral, aEye);
        return true;
    }

    QString lText;
    // Only detailed mode names the kind of test, central or peripheral.
    if (!mDetailedMode)
        lText = tr("The new test will discard the current test.", "Message box text on the Testing form");
    else if (aCentral)
        lText
            = tr("The new central test will discard the current central test.", "Message box text on the Testing form");
    else
        lText = tr("The new peripheral test will discard the current peripheral test.",
                   "Message box text on the Testing form");
    QMessageBox lBox(QMessageBox::Question,
                     tr("Warning: Data will be overwritten", "Message box title on the Testing form"), lText,
                     QMessageBox::NoButton, this);
    lBox.setInformativeText(tr("If you want to keep the current test, select \"Cancel\" and save the data.",
                               "Message box text on the Testing form"));
    QPushButton *lDiscard = lBox.addButton(
        QCoreApplication::translate("Global", "Discard", "Window button text (imperative) - Used throughout app"),
        QMessageBox::YesRole);
    QPushButton *lCancel = lBox.addButton(
        QCoreApplication::translate("Global", "Cancel", "Window button text (imperative) - Used throughout app"),
        QMessageBox::NoRole);
    lBox.setDefaultButton(lCancel);
    lBox.setEscapeButton(lCancel);
    lBox.exec();
    // Escape and closing the box count as Cancel, since Cancel is the escape button. Any answer
    // but Discard keeps the data.
    if (lBox.clickedButton() != lDiscard)
        return false;
    lModel->clearCurrentResult(aCentral, aEye);
    return true;
}

// Returns true when nothing is shown or nothing is dirty. The other eye is checked too, because a
// move away would lose its unsaved test.
bool TestingForm::confirmSaveResult()
{
    if (!mShownResult)
        return true;
    const Veskar::Eye lOther = mEye == Veskar::EyeRight ? Veskar::EyeLeft : Veskar::EyeRight;
    const Veskar::ResultData *lShown = mShownResult->getResultData(mEye);
    const Veskar::ResultData *lOtherData = mShownResult->getResultData(lOther);
    const bool lAsk
        = (lShown && lShown->isDirty() && mShownResult->containsResult(true)) || (lOtherData && lOtherData->isDirty());
    if (!lAsk)
        return true;

    QMessageBox lBox(QMessageBox::Question, tr("Test Data Not Saved", "Message box title on the Testing form"),
                     tr("The current test result is not saved - do you want to save it before you continue? Any saved "
                        "result will be added to the patient's result history.",
                        "Message box text on the Testing form"),
                     QMessageBox::NoButton, this);
    QPushButton *lSave = lBox.addButton(
        QCoreApplication::translate("Global", "Save", "Window button text (imperative) - Used throughout app"),
        QMessageBox::YesRole);
    QPushButton *lCancel = lBox.addButton(
        QCoreApplication::translate("Global", "Cancel", "Window button text (imperative) - Used throughout app"),
        QMessageBox::NoRole);
    QPushButton *lDiscard = lBox.addButton(
        QCoreApplication::translate("Global", "Discard", "Window button text (imperative) - Used throughout app"),
        QMessageBox::DestructiveRole);
    // Save is the default button, but escape means Cancel, which returns false and so keeps the
    // user where they are.
    lBox.setDefaultButton(lSave);
    lBox.setEscapeButton(lCancel);
    lBox.exec();
    if (lBox.clickedButton() == lSave)
        return saveResult(); // a result the database refused is not left behind
    if (lBox.clickedButton() == lDiscard) {
        // Both eyes: the question may have come from the eye that is not shown.
        Veskar::Model::instance()->clearCurrentResult();
        // The history is reloaded only if a save whose outcome was unknown turned out to be
        // stored.
        if (tellEarlierSave()) {
            loadStoredResults();
            showPatientDetails();
        }
        refresh();
        return true;
    }
    return false;
}

// Used before any move away from the screen. It answers false if the user keeps a running test or
// cancels the save question.
bool TestingForm::confirmLeave()
{
    if (Veskar::Instrument::instance()->state() == Veskar::Instrument::RunningTest) {
        QMessageBox lBox(
            QMessageBox::Warning, tr("A test is still running", "Message box title on the Testing form"),
            tr("A test is still in progress - do you want to abort it?", "Message box text on the Testing form"),
            QMessageBox::Yes | QMessageBox::No, this);
        lBox.setDefaultButton(QMessageBox::No);
        lBox.setEscapeButton(QMessageBox::No);
        if (lBox.exec() != QMessageBox::Yes)
            return false;
        // The abort goes straight to the instrument, not through abortMPTest, so mManualStop is
        // left as it was.
        Veskar::Instrument::instance()->abortTest();
        // The aborted eye is gone, but the other eye may hold a finished, unsaved test.
        return confirmSaveResult();
    }
    return confirmSaveResult();
}

// --- Leaving ------------------------------------------------------------------------------

void TestingForm::leavePage()
{
    // Called before leaving for another page, so the screen holds no eye values or curves when it
    // is next shown.
    clearEyeValues();
    ui->graphContainer->clearAllCurves();
}

void TestingForm::on_backToHomeButton_clicked()
{
    if (!confirmLeave())
        return;
    leavePage();
    emit signal_RequestPageSwitch(0);
}

void TestingForm::on_switchPatient_clicked()
{
    if (!confirmLeave())
        return;
    leavePage();
    emit signal_RequestPageSwitch(1);
}

void TestingForm::on_editPatient_clicked()
{
    if (!confirmLeave())
        return;
    // Unlike the two buttons above, this emits no page switch and does not clear the screen's
    // values.
    emit signal_EditExistingPatient(mPatientId);
}

// --- Modes, eyes and history --------------------------------------------------------------

void TestingForm::on_switchTestModeButton_clicked()
{
    if (!confirmSaveResult())
        return;
    const bool lWas = mDetailedMode;
    // setDetailedMode may leave the mode unchanged, so the index is reset and signalled only when
    // it really changed.
    setDetailedMode(!mDetailedMode);
    if (mDetailedMode != lWas) {
        mIndex = 0;
        emit signal_CurrentResultChanged();
    }
}

void TestingForm::on_switchEyeButton_clicked()
{
    // No save question is asked here: the signal redraws the same result for the other eye.
    mEye = mEye == Veskar::EyeRight ? Veskar::EyeLeft : Veskar::EyeRight;
    emit signal_CurrentResultChanged();
    refresh();
}

void TestingForm::setIndex(unsigned aIndex)
{
    if (aIndex == mIndex)
        return;
    mIndex = aIndex;
    emit signal_CurrentResultChanged();
}

// Index 1 is the first stored result. With none stored, the screen stays on the current test.
void TestingForm::on_toFirstEntryButton_clicked()
{
    if (!confirmSaveResult())
        return;
    setIndex(mStoredResults.empty() ? 0 : 1);
}

void TestingForm::on_previousEntryButton_clicked()
{
    if (!confirmSaveResult())
        return;
    const unsigned lCount = static_cast<unsigned>(mStoredResults.size());
    // From the current test this goes to the last stored result, and at the first result it stays
    // put. For example, with 3 stored results, 0 gives 3, 3 gives 2, and 1 stays 1.
    if (mIndex == 0) {
        if (lCount >= 1)
            setIndex(lCount);
    } else if (mIndex > 1) {
        setIndex(mIndex - 1);
    }
}

void TestingForm::on_nextEntryButton_clicked()
{
    if (!confirmSaveResult())
        return;
    // Only a stored entry moves forward. From the last one, size + 1 is reached, which
    // isCurrentTestShown treats as the current test. For example, with 3 stored results, 3 gives
    // 4, and 4 goes no further.
    if (mIndex >= 1 && mIndex <= mStoredResults.size())
        setIndex(mIndex + 1);
}

void TestingForm::on_newtestButton_clicked()
{
    // Unlike the other moves, this asks no save question and always emits the signal, even when
    // the index was already 0.
    mIndex = 0;
    mReady = true;
    updateFromInstrument();
    emit signal_CurrentResultChanged();
}

void TestingForm::slot_CurrentResultChanged()
{
    updateShownResult();
    // Only a stored result sets the mode and eye itself. If it holds nothing for the shown eye
    // under either containsResult case, the other eye is shown instead.
    if (mShownResult && !isCurrentTestShown()) {
        const Veskar::ResultData *lData = mShownResult->getResultData(mEye);
        setDetailedMode(lData && lData->containsPeripheralResult());
        setDetailedMode(mShownResult->isExpertModeResult());
        const Veskar::Eye lOther = mEye == Veskar::EyeRight ? Veskar::EyeLeft : Veskar::EyeRight;
        if (!mShownResult->containsResult(mEye, true) && !mShownResult->containsResult(mEye, false))
            mEye = lOther;
        if (const Veskar::ResultData *lShown = mShownResult->getResultData(mEye)) {
            // Invalid centre points mark the result's data for that eye as invalid before it is
            // drawn.
            if (lShown->invalidCentrePoints())
                mShownResult->setInvalidData(mEye);
        }
    }
    if (mShownResult)
        ui->graphContainer->setResult(mShownResult, mEye);
    refresh();
}
