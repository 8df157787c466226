/*
 * Builds the testing screen and keeps its shown patient, result and curves in step with the model.
 * Construction wires the form, registers the screen in the model's test listener set and restores
 * the curve check boxes from the settings; destruction writes them back and unregisters.
 * setPatientUnderTest has the model take the patient, reloads the stored results through
 * loadStoredResults and updateShownResult, then applyTestMode resets state, plot and curves before
 * refresh redraws the panels. mIndex picks what is shown: 0 the model's current result, 1 to n an
 * entry of mStoredResults, whose address mShownResult and the plot hold, so the vector is only
 * refilled after they are pointed away from it.
 */
#include "testing_form.h"
#include "ui_testingform.h"

#include "display/display_helpers.h"
#include "printing/result_printer.h"
#include "display/text_elider.h"
#include "settings/settings_writer.h"

#include "instrument/instrument.h"
#include "logging/logging.h"
#include "model/model.h"

#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSettings>
#include <QTabBar>

namespace {
// Settings keys of the four curve check boxes: read once at construction, before their slots are
// connected, and written back when the screen is destroyed.
const char *const CentralRawKey = "plots.centralraw";
const char *const CentralSmoothKey = "plots.centralsmooth";
const char *const PeripheralRawKey = "plots.periphraw";
const char *const PeripheralSmoothKey = "plots.periphsmooth";
// The stored Detailed/Standard mode; it is rewritten only when the mode actually changes, by a
// patient change or by an explicit switch.
const char *const ExpertModeKey = "expertMode";

// The level of the screen's own log lines.
constexpr int LogLevel = 5;

// Writes a fixed text at the screen's log level; the slots use it to trace that they ran.
void log(const char *aText)
{
    Veskar::Logging::log(LogLevel, aText);
}
} // namespace

TestingForm::TestingForm(const QString &aOperatorName, QWidget *parent)
    : QWidget(parent)
    , operatorName(aOperatorName)
    , ui(new Ui::TestingForm)
{
    // The generated form builds every ui widget and connects the on_..._clicked slots by their
    // names, so it must run before anything below touches ui.
    ui->setupUi(this);

    // The style sheet draws the tab titles bold; the tab bar measures them with its own font,
    // so that font is made bold too, or the titles are cut.
    QFont lTabFont = ui->resultsNotesSupplementTab->tabBar()->font();
    lTabFont.setBold(true);
    ui->resultsNotesSupplementTab->tabBar()->setFont(lTabFont);

    // An icon on the right side of the second tab (index 1); it starts hidden and is only shown
    // when set visible elsewhere.
    mNoteIndicator = new QLabel;
    mNoteIndicator->setPixmap(QPixmap(QStringLiteral(":/icons/noteindicator")));
    mNoteIndicator->setStyleSheet(QStringLiteral("max-height: 15px; max-width: 15px; margin-right: 10px;"));
    ui->resultsNotesSupplementTab->tabBar()->setTabButton(1, QTabBar::RightSide, mNoteIndicator);
    mNoteIndicator->setVisible(false);

    // Controls the form holds but this screen does not offer start hidden, the raw-curve boxes
    // among them, whose slots never draw their curves anyway.
    ui->moreButton->hide();
    ui->retestButton->hide();
    ui->previewLabel->hide();
    ui->leftPreviewValue->hide();
    ui->rightPreviewValue->hide();
    ui->coordinatesContainer->hide();
    ui->centralRawSymbol->hide();
    ui->centralRawCheckBox->hide();
    ui->peripheralRawSymbol->hide();
    ui->peripheralRawCheckBox->hide();

    // Order matters: the own texts exist before any refresh uses them, and the check boxes take
    // their stored state before their toggled signals are connected below, so no curve slot runs
    // yet.
    retranslateOwnTexts();
    readPlotSettings();
    setStatus(QString(), QString());

    // Presses on the two eye labels switch the shown eye; eventFilter handles them.
    ui->leftEyeLabel->installEventFilter(this);
    ui->rightEyeLabel->installEventFilter(this);

    // Holds the patient's full name and hands the label the part that fits; owned here and deleted
    // in the destructor.
    mNameElider = new TextElider(ui->patientNameValue, Qt::ElideRight);

    // From here on the model may call the changeEventHandler for test events, on its own threads.
    Veskar::Model::instance()->mpTestListeners.insert(this);

    // The three relays are emitted on other threads; as this object lives on the GUI thread, the
    // automatic connection queues them, so the slots run there.
    connect(this, SIGNAL(signal_TestStateChanged(int)), this, SLOT(slot_TestStateChanged(int)));
    connect(this, SIGNAL(signal_InstrumentStateChanged(int)), this, SLOT(slot_InstrumentStateChanged(int)));
    connect(this, SIGNAL(signal_CurrentResultChanged()), this, SLOT(slot_CurrentResultChanged()));
    connect(ui->centralRawCheckBox, SIGNAL(toggled(bool)), this, SLOT(slot_CentreRawChecked(bool)));
    connect(ui->centralSmoothCheckBox, SIGNAL(toggled(bool)), this, SLOT(slot_CentreSmoothChecked(bool)));
    connect(ui->peripheralRawCheckBox, SIGNAL(toggled(bool)), this, SLOT(slot_PeripheralRawChecked(bool)));
    connect(ui->peripheralSmoothCheckBox, SIGNAL(toggled(bool)), this, SLOT(slot_PeripheralSmoothChecked(bool)));
    connect(ui->graphContainer, SIGNAL(signal_UpdateCoordinates(const Veskar::Point &, const Veskar::Point &)), this,
            SLOT(slot_UpdateCoordinates(const Veskar::Point &, const Veskar::Point &)));
    connect(ui->graphContainer, SIGNAL(signal_GraphAdjustedMPValue(const Veskar::Point &, const bool)), this,
            SLOT(slot_UpdateGraphAdjustedMPValue(const Veskar::Point &, const bool)));
    connect(ui->graphContainer, SIGNAL(signal_GraphAdjustmentIgnored()), this, SLOT(slot_GraphAdjustmentIgnored()));
    // The name path: signal_NameTextEdited gives the full name to the elider, whose textChanged
    // passes the fitted text on to the label.
    connect(this, SIGNAL(signal_NameTextEdited(const QString &)), mNameElider, SLOT(setText(const QString &)));
    connect(mNameElider, SIGNAL(textChanged(const QString &)), ui->patientNameValue, SLOT(setText(const QString &)));
}

TestingForm::~TestingForm()
{
    // The settings are written while ui still exists, and the listener entry is removed before the
    // elider and the form are freed.
    writePlotSettings();
    Veskar::Model::instance()->mpTestListeners.erase(this);
    delete mNameElider;
    mNameElider = nullptr;
    delete ui;
    // A null ui makes eventFilter and changeEvent, which test it, ignore any event that arrives
    // during the rest of the destruction.
    ui = nullptr;
}

QString TestingForm::stateName(int aState)
{
    // One name per TestState, in enum order: RUNNING_CALIBRATION is 22, the last of the 23
    // entries, so the check below keeps every index inside the array.
    static const char *const sNames[] = {"UNINITIALISED",
                                         "INITIALISING_INSTRUMENT",
                                         "NO_INSTRUMENT_CONNECTED",
                                         "INSTRUMENT_ERROR",
                                         "INSTRUMENT_IN_INVALID_STATE",
                                         "INSTRUMENT_IDLE",
                                         "TEST_STARTED",
                                         "RUNNING_CENTRAL_FLICKER_TEST",
                                         "RUNNING_PERIPHERAL_FLICKER_TEST",
                                         "RUNNING_CENTRAL_TEST",
                                         "RUNNING_PERIPHERAL_TEST",
                                         "PAUSED_CENTRAL_TEST",
                                         "PAUSED_PERIPHERAL_TEST",
                                         "PAUSED_CENTRAL_FLICKER_TEST",
                                         "PAUSED_PERIPHERAL_FLICKER_TEST",
                                         "COMPLETED_CENTRAL_FLICKER_TEST_SUCCESSFULLY",
                                         "COMPLETED_PERIPHERAL_FLICKER_TEST_SUCCESSFULLY",
                                         "COMPLETED_CENTRAL_TEST_SUCCESSFULLY",
                                         "COMPLETED_CENTRAL_TEST_UNSUCCESSFULLY",
                                         "COMPLETED_PERIPHERAL_TEST_SUCCESSFULLY",
                                         "COMPLETED_PERIPHERAL_TEST_UNSUCCESSFULLY",
                                         "RUNNING_DIAGNOSTICS",
                                         "RUNNING_CALIBRATION"};
    // Example: -1 or 23 give Unknown, 5 gives INSTRUMENT_IDLE.
    if (aState < 0 || aState > RUNNING_CALIBRATION)
        return QStringLiteral("Unknown");
    return QLatin1String(sNames[aState]);
}

void TestingForm::showModeTexts()
{
    // Each tooltip names the mode a click switches to, so Detailed mode offers Standard and the
    // other way round.
    if (mDetailedMode) {
        ui->switchTestModeButton->setToolTip(
            tr("Switch to Standard Mode (Ctrl+Alt+=)", "Tooltip for button on Testing Form"));
        ui->testCentralButton->setToolTip(tr("Start Central Test (Ctrl+Alt+T)", "Tooltip for button on Testing Form"));
    } else {
        ui->switchTestModeButton->setToolTip(
            tr("Switch to Detailed Mode (Ctrl+Alt+=)", "Tooltip for button on Testing Form"));
        ui->testCentralButton->setToolTip(tr("Start Test (Ctrl+Alt+T)", "Tooltip for button on Testing Form"));
    }
}

void TestingForm::retranslateOwnTexts()
{
    // Kept in members so showPatientDetails need not translate on each refresh; run again on a
    // language change and on each mode change.
    mYes = QCoreApplication::translate("Global", "Yes", "Yes text - Used throughout app");
    mNo = QCoreApplication::translate("Global", "No", "No text - Used throughout app");
    mMale = QCoreApplication::translate("Global", "Male", "Male gender - Used throughout app");
    mFemale = QCoreApplication::translate("Global", "Female", "Female gender - Used throughout app");
}

// --- The patient --------------------------------------------------------------------------

Veskar::ErrorCode TestingForm::setPatientUnderTest(Veskar::FerovanPid patientId, bool newTest)
{
    // The model is asked first: on any non-zero code the method returns before a member changes.
    Veskar::Model *lModel = Veskar::Model::instance();
    Veskar::Patient lPatient;
    const Veskar::ErrorCode lResult = lModel->setPatientUnderTest(patientId, mEye, lPatient);
    if (lResult != 0)
        return lResult;

    // Kept to tell below whether the patient changed.
    const Veskar::FerovanPid lPreviousPatient = mPatientId;
    mPatientId = patientId;
    // Each accepted patient starts on index 0, the current result, the right eye and the first
    // tab.
    mIndex = 0;
    mEye = Veskar::EyeRight;
    ui->resultsNotesSupplementTab->setCurrentIndex(0);
    // The plot may still point into the stored results that are about to be replaced.
    updateShownResult();

    // The patient's diabetes answer picks the mode: Yes gives Detailed, any other answer Standard.
    const bool lDetailed = lPatient.diabetes() == Veskar::AnswerYes;
    if (lDetailed != mDetailedMode) {
        mDetailedMode = lDetailed;
        SettingsWriter::setValue(QLatin1String(ExpertModeKey), mDetailedMode);
    }

    // Loaded before the current result may be cleared; a second load follows when tellEarlierSave
    // reports that the patient's stored results changed.
    loadStoredResults();
    // An unsaved result of the previous patient never carries over to this one.
    // A kept result keeps the eye it was tested on, where a graph adjustment may still land.
    if (newTest || patientId != lPreviousPatient) {
        lModel->clearCurrentResult();
        mTestedEye = -1;
    }
    // The result let go may have been stored after all, perhaps as this patient's.
    if (tellEarlierSave())
        loadStoredResults();

    // Resets the state, plot and curve visibility for the mode chosen above, then refreshes the
    // panels.
    applyTestMode();

    // Continuing an earlier test shows the newest stored result: with 4 stored results mIndex
    // becomes 4, and the signal has slot_CurrentResultChanged redraw it.
    if (!newTest) {
        mIndex = static_cast<unsigned>(mStoredResults.size());
        emit signal_CurrentResultChanged();
    }

    // The supplement panel gets the patient as the model read it, with the current operator.
    ui->supplementForm->setPatient(lPatient, operatorName);
    return 0;
}

void TestingForm::loadStoredResults()
{
    // The plot must not keep a pointer into the entries that are about to be replaced.
    mShownResult = Veskar::Model::instance()->getCurrentResult();
    ui->graphContainer->setResult(mShownResult, mEye);
    mStoredResults.clear();
    Veskar::Model *lModel = Veskar::Model::instance();
    Veskar::Patient lPatient;
    lPatient.setPId(mPatientId);
    // The patient must be found before its results are read; a failed read of the results leaves
    // the list empty rather than partly filled.
    if (lModel->getPatient(lPatient, false) == 0) {
        if (lModel->getAllResultsBetweenDates(lPatient, Veskar::EDate(), Veskar::EDate(), mStoredResults) != 0)
            mStoredResults.clear();
    }
    // mIndex is clamped to the new count: with 5 selected and 3 left after the reload, it becomes
    // 3, the newest entry.
    if (mIndex > mStoredResults.size())
        mIndex = static_cast<unsigned>(mStoredResults.size());
    updateShownResult();
    showResultHeader();
}

void TestingForm::updateShownResult()
{
    // Index i from 1 to n shows entry i-1, whose data the model loads first, so mIndex 1 shows the
    // oldest; 0 or any index past n falls back to the model's current result.
    const std::size_t lCount = mStoredResults.size();
    if (mIndex >= 1 && mIndex <= lCount) {
        Veskar::Result &lEntry = mStoredResults[mIndex - 1];
        Veskar::Model::instance()->loadResultData(lEntry);
        mShownResult = &lEntry;
    } else {
        mShownResult = Veskar::Model::instance()->getCurrentResult();
    }
    // A null shown result leaves the plot pointing where it was.
    if (mShownResult)
        ui->graphContainer->setResult(mShownResult, mEye);
}

void TestingForm::applyTestMode()
{
    // The screen returns to a ready state on the central test, and initialiseState resets the form
    // state before the plot is rebuilt for the mode.
    mReady = true;
    mCentral = true;
    retranslateOwnTexts();
    showModeTexts();
    ui->switchTestModeButton->setIcon(
        QIcon(mDetailedMode ? QStringLiteral(":/icons/standardmode") : QStringLiteral(":/icons/detailedmode")));

    initialiseState();

    ui->graphContainer->resetPlot(mDetailedMode);
    updateShownResult();
    ui->resultsNotesSupplementTab->setCurrentIndex(0);

    // Standard mode always switches the central smoothed curve on. The four slots are then run by
    // hand, as setChecked emits toggled only on a change, and the peripheral curve's visibility
    // also depends on the mode.
    if (!mDetailedMode)
        ui->centralSmoothCheckBox->setChecked(true);
    slot_CentreSmoothChecked(ui->centralSmoothCheckBox->isChecked());
    slot_PeripheralSmoothChecked(ui->peripheralSmoothCheckBox->isChecked());
    slot_CentreRawChecked(ui->centralRawCheckBox->isChecked());
    slot_PeripheralRawChecked(ui->peripheralRawCheckBox->isChecked());

    refresh();
}

void TestingForm::setDetailedMode(bool aDetailed)
{
    // A request for the mode already shown does nothing: no setting is written and the screen is
    // not reset.
    if (aDetailed == mDetailedMode)
        return;
    mDetailedMode = aDetailed;
    SettingsWriter::setValue(QLatin1String(ExpertModeKey), mDetailedMode);
    applyTestMode();
}

// --- Curves -------------------------------------------------------------------------------

void TestingForm::readPlotSettings()
{
    // Each box is checked when its key was never stored.
    const QSettings lSettings;
    ui->centralRawCheckBox->setChecked(lSettings.value(QLatin1String(CentralRawKey), true).toBool());
    ui->centralSmoothCheckBox->setChecked(lSettings.value(QLatin1String(CentralSmoothKey), true).toBool());
    ui->peripheralRawCheckBox->setChecked(lSettings.value(QLatin1String(PeripheralRawKey), true).toBool());
    ui->peripheralSmoothCheckBox->setChecked(lSettings.value(QLatin1String(PeripheralSmoothKey), true).toBool());
}

void TestingForm::writePlotSettings()
{
    QSettings lSettings;
    lSettings.setValue(QLatin1String(CentralRawKey), ui->centralRawCheckBox->isChecked());
    lSettings.setValue(QLatin1String(CentralSmoothKey), ui->centralSmoothCheckBox->isChecked());
    lSettings.setValue(QLatin1String(PeripheralRawKey), ui->peripheralRawCheckBox->isChecked());
    lSettings.setValue(QLatin1String(PeripheralSmoothKey), ui->peripheralSmoothCheckBox->isChecked());
    SettingsWriter::commit(lSettings);
}

// Raw points are the instrument's unsmoothed readings, kept for the record; the screen never
// draws them, whatever a stored setting says.
void TestingForm::slot_CentreRawChecked(bool)
{
    log("TestingForm::slot_CentreRawChecked");
    ui->graphContainer->setCurveVisible(Plot::CentreRaw, false);
}

void TestingForm::slot_PeripheralRawChecked(bool)
{
    log("TestingForm::slot_PeripheralRawChecked");
    ui->graphContainer->setCurveVisible(Plot::PeripheralRaw, false);
}

void TestingForm::slot_CentreSmoothChecked(bool checked)
{
    log("TestingForm::slot_CentreSmoothChecked");
    ui->graphContainer->setCurveVisible(Plot::CentreSmoothed, checked);
}

void TestingForm::slot_PeripheralSmoothChecked(bool checked)
{
    log("TestingForm::slot_PeripheralSmoothChecked");
    // The peripheral smoothed curve shows only in Detailed mode; a checked box in Standard mode
    // still hides it.
    ui->graphContainer->setCurveVisible(Plot::PeripheralSmoothed, mDetailedMode && checked);
}

// --- Refresh ------------------------------------------------------------------------------

void TestingForm::refresh()
{
    // While a test runs, the patient details and the panels stay as they are; only the
    // adjustability and the controls follow each refresh.
    showWhetherAdjustable();
    if (!isTestInProgress())
        showPatientDetails();
    updateControls();
    if (!isTestInProgress())
        refreshPanels();
}

void TestingForm::showPatientDetails()
{
    Veskar::Patient lPatient;
    lPatient.setPId(mPatientId);
    // With no patient (an identifier below 0) or a failed read, the header shows a placeholder
    // name and zero tests and clears the rest; mShownPatient keeps the last patient read.
    if (mPatientId < 0 || Veskar::Model::instance()->getPatient(lPatient, false) != 0) {
        emit signal_NameTextEdited(tr("No patient selected", "Shown as the patient's name on the Testing form"));
        ui->rightTestsPerformed->setText(QStringLiteral("0"));
        ui->leftTestsPerformed->setText(QStringLiteral("0"));
        for (QLabel *lLabel : {ui->sexValue, ui->dobValue, ui->ageValue, ui->iolAgeRightValue, ui->iolAgeLeftValue,
                               ui->iolFittedRightValue, ui->iolFittedLeftValue})
            lLabel->clear();
        return;
    }
    // The report falls back on this copy when the patient has been removed meanwhile.
    mShownPatient = lPatient;
    const Veskar::Name &lName = lPatient.name();
    emit signal_NameTextEdited(QString::fromStdString(lName.givenName()) + QLatin1Char(' ')
                               + QString::fromStdString(lName.familyName()));
    const auto lFitted = [&](Veskar::Eye aEye) { return lPatient.isIntraOcularLensFitted(aEye) ? mYes : mNo; };
    // The lens age shows only for an eye with a fitted lens; the others get '-'.
    const auto lLensAge = [&](Veskar::Eye aEye) {
        return lPatient.isIntraOcularLensFitted(aEye) ? QString::number(lPatient.eyeAge(aEye)) : QStringLiteral("-");
    };
    ui->iolFittedRightValue->setText(lFitted(Veskar::EyeRight));
    ui->iolFittedLeftValue->setText(lFitted(Veskar::EyeLeft));
    ui->iolAgeRightValue->setText(lLensAge(Veskar::EyeRight));
    ui->iolAgeLeftValue->setText(lLensAge(Veskar::EyeLeft));
    int lAge = 0;
    // getAge gives 0 on success; any other code shows '?' instead of an age.
    ui->ageValue->setText(lPatient.dateBirth().getAge(lAge) == 0
                              ? QString::number(lAge)
                              : tr("?", "Shown on the Testing form when the patient's age cannot be worked out"));
    ui->dobValue->setText(shortDateText(toQDate(lPatient.dateBirth())));
    ui->rightTestsPerformed->setText(QString::number(lPatient.numberOfTests(Veskar::EyeRight)));
    ui->leftTestsPerformed->setText(QString::number(lPatient.numberOfTests(Veskar::EyeLeft)));
    // Any value other than SexMale is shown with the female text.
    ui->sexValue->setText(lPatient.sex() == Veskar::SexMale ? mMale : mFemale);
}

// --- Events -------------------------------------------------------------------------------

void TestingForm::changeEventHandler(Veskar::MPTestEvent &aEvent)
{
    // Runs on the model's thread: it only turns the event's hint into an int for the queued relay
    // to slot_TestStateChanged.
    log("TestingForm::changeEventHandler for MPTestEvent");
    emit signal_TestStateChanged(static_cast<int>(aEvent.getHint()));
}

void TestingForm::changeEventHandler(Veskar::InstrumentStateEvent &)
{
    log("TestingForm::changeEventHandler for InstrumentStateEvent");
    // The instrument's state is read here, on the calling thread, and sent on as an int.
    emit signal_InstrumentStateChanged(Veskar::Instrument::instance()->state());
}

bool TestingForm::eventFilter(QObject *watched, QEvent *event)
{
    // A press on either eye label is consumed whether or not it acts; the eye switches only while
    // the switch-eye button is enabled.
    if (ui && (watched == ui->leftEyeLabel || watched == ui->rightEyeLabel)
        && event->type() == QEvent::MouseButtonPress) {
        if (ui->switchEyeButton->isEnabled()) {
            // A press on the left label shows EyeLeft, on the right one EyeRight; the current
            // result is then redrawn and the screen refreshed.
            mEye = watched == ui->leftEyeLabel ? Veskar::EyeLeft : Veskar::EyeRight;
            emit signal_CurrentResultChanged();
            refresh();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TestingForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Handing the elider its full text again makes it fit the name to the new width; mNameElider
    // is still null before the constructor creates it.
    if (mNameElider)
        mNameElider->setText(mNameElider->fullText());
}

void TestingForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (mNameElider)
        mNameElider->setText(mNameElider->fullText());
}

void TestingForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        // retranslateUi puts back the form's own texts, so the texts this screen sets itself
        // follow it, and the result table is laid out again for the new texts.
        ui->retranslateUi(this);
        retranslateOwnTexts();
        // The form's step put back the texts that the screen sets by mode and state.
        showModeTexts();
        layoutResultTable();
        refresh();
    }
    // The base handler runs for every change event, language change or not.
    QWidget::changeEvent(event);
}

// --- Report -------------------------------------------------------------------------------

QString TestingForm::reportFileName(const QString &aPatientName, const QDateTime &aWhen)
{
    // The name is proposed as a file in the report folder: characters that a file name cannot
    // hold, or that would lead into another folder, become '_'.
    QString lName = aPatientName;
    // Example: the name "A/B:C" becomes "A_B_C"; the time follows as yyyy_MM_dd_hh_mm_ss, then
    // ".pdf".
    static const QString sReserved = QStringLiteral("/\\:*?\"<>|");
    // Control characters are replaced as well, so no character of the name can break the file
    // name.
    for (QChar &lChar : lName)
        if (sReserved.contains(lChar) || lChar.category() == QChar::Other_Control)
            lChar = QLatin1Char('_');
    return tr("FerovanII_Test_Report_", "Start of the file name proposed for a patient test report") + lName
        + QLatin1Char('_') + aWhen.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".pdf");
}

void TestingForm::on_reportButton_clicked()
{
    log("TestingForm::on_reportButton_clicked");
    // With no result shown there is nothing to report: the user is told and no file is proposed.
    if (!mShownResult) {
        QMessageBox::critical(this, tr("Error starting report", "Message box title on the Testing form"),
                              tr("There is no result data yet", "Message box text on the Testing form"),
                              QMessageBox::Ok);
        return;
    }
    Veskar::Model *lModel = Veskar::Model::instance();
    Veskar::Practice lPractice;
    // The practice entry is read to be passed to the printer with the result.
    lModel->getEntry(lPractice);
    Veskar::Patient lPatient;
    lPatient.setPId(mShownResult->patientId());
    // The patient read is the shown result's owner, which a stored result names by itself.
    const int lRead = lModel->getPatient(lPatient, false);
    bool lKnown = lRead == 0;
    // Only NotFound for the patient the screen last read falls back on mShownPatient; any other
    // failure leaves the name empty.
    if (lRead == Veskar::ErrorCodes::NotFound && mShownPatient.pId() == lPatient.pId()) {
        // Taken away by a restore at another desk: reported as the screen shows it.
        lPatient = mShownPatient;
        lKnown = true;
    }
    const QString lName = lKnown ? QString::fromStdString(lPatient.name().toString()) : QString();
    // An unsaved result is reported with what saving it will store: the date, time and
    // instrument of its test, which the model keeps with it, and the current operator.
    Veskar::Result lReported = *mShownResult;
    // A negative pId marks a result not stored yet; only then is the operator looked up by the
    // current name, and a failed lookup keeps the copy's own operator. The model's result itself
    // is never changed.
    if (lReported.pId() < 0) {
        int64_t lOperatorId = -1;
        if (lModel->getOperatorIdForResult(operatorName.toUtf8().toStdString(), lOperatorId) == 0)
            lReported.setOperatorId(lOperatorId);
    }
    ResultPrinter lPrinter;
    // The file name carries the time of the click to the second, so two reports of one patient
    // made a second apart get different names.
    lPrinter.printTestReport(reportFileName(lName, QDateTime::currentDateTime()), mDetailedMode, lPractice, lReported,
                             &mShownPatient);
}
