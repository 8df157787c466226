// The result table, the result banner in the status line, the result header, the picker's
// coordinates, graph adjustment and the notes box.

#include "testing_form.h"
#include "ui_testingform.h"

#include "display/display_helpers.h"

#include "instrument/instrument.h"
#include "logging/logging.h"
#include "model/model.h"

#include <QLocale>

namespace {
constexpr int LogLevel = 5;

// In the program's language, as the MP values beside them.
QString number(double aValue)
{
    return numberLocale().toString(aValue, 'f', 2);
}
} // namespace

void TestingForm::refreshPanels()
{
    // The column headers and visibility come first, so the value methods below fill cells whose
    // mode is already settled.
    layoutResultTable();
    showParameters(Veskar::EyeLeft);
    showParameters(Veskar::EyeRight);
    showValues();
    showBanner();
    showNotes();
    // Style properties set by the calls above are only collected by setStyleProperty; this applies
    // them all in one pass.
    polishChangedWidgets();
}

// Standard mode hides the detailed-only cells. The two remaining header cells then take the "MP
// Value" and "Confidence Level" texts that the hidden headers carry in detailed mode.
void TestingForm::layoutResultTable()
{
    if (mDetailedMode) {
        ui->mpValueLabel->setText(tr("MP Value", "Label appears on the Testing form"));
        ui->confidenceValueLabel->setText(tr("Confidence Level", "Label appears on the Testing form"));
        ui->estimatedMpLabel->setText(tr("Estimated", "Label appears on the Testing form"));
        ui->centralConfidenceLabel->setText(tr("Central", "Label appears on the Testing form"));
    } else {
        ui->mpValueLabel->clear();
        ui->confidenceValueLabel->clear();
        ui->estimatedMpLabel->setText(tr("MP Value", "Label appears on the Testing form"));
        ui->centralConfidenceLabel->setText(tr("Confidence Level", "Label appears on the Testing form"));
    }
    // In detailed mode the peripheral minima cells carry the "Bottom" style property. In standard
    // mode the estimated MP cells carry it instead, since the minima rows are hidden there.
    for (QWidget *lCell : {ui->periphLeftMinimaValue, ui->periphRightMinimaValue})
        setStyleProperty(lCell, "Bottom", mDetailedMode);
    for (QWidget *lCell : {ui->estimatedMpLeftEyeValue, ui->estimatedMpRightEyeValue})
        setStyleProperty(lCell, "Bottom", !mDetailedMode);
    // Only detailed mode styles this label as a table heading, because standard mode clears its
    // text.
    setStyleProperty(ui->confidenceValueLabel, "TableHeading", mDetailedMode);

    const QList<QWidget *> lDetailedOnly = {ui->mpValueLabel,
                                            ui->rightEyeLabelBlank,
                                            ui->leftEyeLabelBlank,
                                            ui->legend,
                                            ui->peripheralConfidenceLabel,
                                            ui->peripheralConfidenceLeftEyeLabel,
                                            ui->peripheralConfidenceRightEyeLabel,
                                            ui->parametersHeader,
                                            ui->leftParametersLabel,
                                            ui->rightParametersLabel,
                                            ui->centralMinimaLabel,
                                            ui->centralTestSensitivity,
                                            ui->periphMinimaLabel,
                                            ui->periphTestSensitivity,
                                            ui->centralLeftMinimaValue,
                                            ui->centralRightMinimaValue,
                                            ui->centralLeftSensitivityValue,
                                            ui->centralRightSensitivityValue,
                                            ui->periphLeftMinimaValue,
                                            ui->periphRightMinimaValue,
                                            ui->periphLeftSensitivityValue,
                                            ui->periphRightSensitivityValue,
                                            ui->absoluteMpLabel,
                                            ui->absoluteMpLeftEyeValue,
                                            ui->absoluteMpRightEyeValue,
                                            ui->graphMPLabel,
                                            ui->graphMpLeftEyeValue,
                                            ui->graphMpRightEyeValue};
    // The same list is shown or hidden together, so a cell added to detailed mode belongs in
    // lDetailedOnly.
    for (QWidget *lWidget : lDetailedOnly)
        lWidget->setVisible(mDetailedMode);
}

// Each of the four parameter cells for the eye is first reset to "-". A cell keeps the dash when
// there is no shown result, no data for the eye, or no central or peripheral part. The central and
// peripheral parts are filled independently of each other.
void TestingForm::showParameters(Veskar::Eye aEye)
{
    const bool lLeft = aEye == Veskar::EyeLeft;
    QLabel *lCentralMinima = lLeft ? ui->centralLeftMinimaValue : ui->centralRightMinimaValue;
    QLabel *lCentralSensitivity = lLeft ? ui->centralLeftSensitivityValue : ui->centralRightSensitivityValue;
    QLabel *lPeripheralMinima = lLeft ? ui->periphLeftMinimaValue : ui->periphRightMinimaValue;
    QLabel *lPeripheralSensitivity = lLeft ? ui->periphLeftSensitivityValue : ui->periphRightSensitivityValue;
    for (QLabel *lCell : {lCentralMinima, lCentralSensitivity, lPeripheralMinima, lPeripheralSensitivity})
        lCell->setText(QStringLiteral("-"));

    const Veskar::ResultData *lData = mShownResult ? mShownResult->getResultData(aEye) : nullptr;
    if (!lData)
        return;
    // The minima cell shows the blue intensity of the minimum point, with two decimals. For
    // example, 0.456 is shown as "0.46" in a locale that uses a decimal point.
    if (lData->containsPeripheralResult()) {
        lPeripheralMinima->setText(number(lData->minimumPeripheralPoint().blueIntensity()));
        lPeripheralSensitivity->setText(number(lData->peripheralFlickerAdjustment()));
    }
    if (lData->containsCentralResult()) {
        lCentralMinima->setText(number(lData->minimumCentrePoint().blueIntensity()));
        lCentralSensitivity->setText(number(lData->centreFlickerAdjustment()));
    }
}

void TestingForm::showValues()
{
    showEyeValues(Veskar::EyeLeft);
    showEyeValues(Veskar::EyeRight);
}

// Fills the estimated, absolute and graph-adjusted MP cells and both confidence cells for one eye.
// The MP indicator widget is driven only for the eye the form currently shows (mEye).
void TestingForm::showEyeValues(Veskar::Eye aEye)
{
    const bool lLeft = aEye == Veskar::EyeLeft;
    QLabel *lEstimated = lLeft ? ui->estimatedMpLeftEyeValue : ui->estimatedMpRightEyeValue;
    QLabel *lAbsolute = lLeft ? ui->absoluteMpLeftEyeValue : ui->absoluteMpRightEyeValue;
    QLabel *lGraph = lLeft ? ui->graphMpLeftEyeValue : ui->graphMpRightEyeValue;
    QLabel *lCentral = lLeft ? ui->confidenceLeftEyeLabel : ui->confidenceRightEyeLabel;
    QLabel *lPeripheral = lLeft ? ui->peripheralConfidenceLeftEyeLabel : ui->peripheralConfidenceRightEyeLabel;

    // With no shown result, every cell becomes "-" and loses its confidence style. The indicator
    // is also reset whichever eye is passed, so a call for either eye clears it.
    if (!mShownResult) {
        for (QLabel *lCell : {lEstimated, lAbsolute, lGraph, lCentral, lPeripheral}) {
            lCell->setText(QStringLiteral("-"));
            setStyleProperty(lCell, "ConfidenceValue", QString());
        }
        ui->mpIndicatorWidget->source = MPIndicatorWidget::NoSource;
        ui->mpIndicatorWidget->value = 0.0;
        ui->mpIndicatorWidget->update();
        return;
    }

    const Veskar::ConfidenceLevel lCentreLevel = mShownResult->centreConfidenceLevel(aEye);
    const Veskar::ConfidenceLevel lPeripheralLevel = mShownResult->peripheralConfidenceLevel(aEye);
    // The style property gets the untranslated level name for the style sheet to match. The text
    // gets the display string.
    setStyleProperty(lCentral, "ConfidenceValue", confidenceLevelString(lCentreLevel));
    lCentral->setText(confidenceLevelDisplayString(lCentreLevel));
    setStyleProperty(lPeripheral, "ConfidenceValue", confidenceLevelString(lPeripheralLevel));
    lPeripheral->setText(confidenceLevelDisplayString(lPeripheralLevel));

    double lValue = 0.0;
    Veskar::ConfidenceLevel lLevel = Veskar::ConfidenceNotMeasured;
    // The model picks which MP value applies for this eye and fills lValue and lLevel. The
    // returned source tells the indicator which kind of value it is drawing.
    int lSource = Veskar::Model::instance()->getAppropriateMPValue(aEye, *mShownResult, lValue, lLevel);
    if (aEye == mEye) {
        // Above the scale: the indicator shows no marker rather than a value it cannot place.
        if (lLevel == Veskar::ConfidenceMpHigh) {
            lSource = Veskar::MPValueEstimated;
            lValue = 0.0;
        }
        ui->mpIndicatorWidget->source = lSource;
        ui->mpIndicatorWidget->value = lValue;
        ui->mpIndicatorWidget->update();
        setStyleProperty(ui->mpIndicatorWidget, "ConfidenceValue", confidenceLevelString(lLevel));
    }

    // All three MP kinds are formatted by mpValueString for every eye, independently of which
    // source the model picked above.
    lAbsolute->setText(mpValueString(mShownResult, Veskar::MPValueAbsolute, aEye));
    lEstimated->setText(mpValueString(mShownResult, Veskar::MPValueEstimated, aEye));
    lGraph->setText(mpValueString(mShownResult, Veskar::MPValueGraphAdjusted, aEye));
}

// Sets mShownResult to null only for the duration of showValues, so every value cell shows "-".
// The result itself stays shown everywhere else. During a test the style changes are left in
// mUnpolished for a later polish.
void TestingForm::clearEyeValues()
{
    Veskar::Result *lShown = mShownResult;
    mShownResult = nullptr;
    showValues();
    mShownResult = lShown;
    if (!isTestInProgress())
        polishChangedWidgets();
}

// Does nothing without a shown result, so the status line keeps its previous text.
void TestingForm::showBanner()
{
    if (!mShownResult)
        return;
    double lValue = 0.0;
    Veskar::ConfidenceLevel lLevel = Veskar::ConfidenceNotMeasured;
    Veskar::Model::instance()->getAppropriateMPValue(mEye, *mShownResult, lValue, lLevel);
    // The style sheet matches the untranslated word, so the colour holds in every language.
    const QString lStyle = confidenceLevelString(lLevel);
    // MpHigh counts as a successful test here, like Accept. None and NotMeasured leave the status
    // line untouched. Any other level clears both the text and the style.
    switch (lLevel) {
    case Veskar::ConfidenceAccept:
    case Veskar::ConfidenceMpHigh:
        setStatus(mEye == Veskar::EyeRight ? tr("Right Eye Test Successful", "Status line on the Testing form")
                                           : tr("Left Eye Test Successful", "Status line on the Testing form"),
                  lStyle);
        break;
    case Veskar::ConfidenceCautionFairTest:
    case Veskar::ConfidenceCautionPoorTest:
    case Veskar::ConfidenceCautionHighYellowing:
        setStatus(tr("Advise Retest", "Status line on the Testing form"), lStyle);
        break;
    case Veskar::ConfidenceRejectWaitForFlicker:
    case Veskar::ConfidenceReject:
    case Veskar::ConfidenceRejectPeripheralOverlapsCentre:
        setStatus(tr("Please Retest", "Status line on the Testing form"), lStyle);
        break;
    case Veskar::ConfidenceNone:
    case Veskar::ConfidenceNotMeasured:
        break;
    default:
        setStatus(QString(), QString());
        break;
    }
}

// mIndex is a 1-based position in mStoredResults, and any value outside 1..count means the current
// test is shown. For example, with 3 stored results and mIndex 2, entry [1] is shown as "2 of 3".
void TestingForm::showResultHeader()
{
    const unsigned lCount = static_cast<unsigned>(mStoredResults.size());
    const bool lRight = mEye == Veskar::EyeRight;
    if (mIndex >= 1 && mIndex <= lCount) {
        const Veskar::Result &lEntry = mStoredResults[mIndex - 1];
        const QDate lDate = toQDate(lEntry.dateEntry());
        const QString lDateText = lDate.isValid() ? shortDateText(lDate, QLocale())
                                                  : tr("Invalid date", "Result header on the Testing form");
        const QString lTimeText = toQTime(lEntry.timeEntry()).toString(QStringLiteral("HH:mm:ss"));
        ui->oneOfNText->setText(tr("%1 of %2", "Position of the shown result in the result history on the Testing form")
                                    .arg(mIndex)
                                    .arg(lCount));
        ui->oneOfNText->setVisible(true);
        ui->resultsTimestamp->setText(
            tr("%3 %4", "Date and time of the shown result on the Testing form").arg(lDateText, lTimeText));
        ui->graphGroupBox->setTitle(
            lRight ? tr("Graph - Right Eye Result from %1 %2", "Title of the graph on the Testing form")
                         .arg(lDateText, lTimeText)
                   : tr("Graph - Left Eye Result from %1 %2", "Title of the graph on the Testing form")
                         .arg(lDateText, lTimeText));
        // Return to the current test (newtestButton) is possible only while a stored result is
        // shown.
        ui->newtestButton->setEnabled(true);
    } else {
        const Veskar::ResultData *lData = mShownResult ? mShownResult->getResultData(mEye) : nullptr;
        // For the current test, the graph title depends on the instrument running a test, then on
        // an unsaved result with central or peripheral data for this eye, and otherwise prompts
        // for a selection.
        if (Veskar::Instrument::instance()->state() == Veskar::Instrument::RunningTest)
            ui->graphGroupBox->setTitle(lRight
                                            ? tr("Graph - Testing Right Eye", "Title of the graph on the Testing form")
                                            : tr("Graph - Testing Left Eye", "Title of the graph on the Testing form"));
        else if (mShownResult && mShownResult->isDirty() && lData
                 && (lData->containsCentralResult() || lData->containsPeripheralResult()))
            ui->graphGroupBox->setTitle(
                lRight ? tr("Graph - Unsaved Right Eye Result", "Title of the graph on the Testing form")
                       : tr("Graph - Unsaved Left Eye Result", "Title of the graph on the Testing form"));
        else
            ui->graphGroupBox->setTitle(tr("Graph - Select or Start a Test", "Title of the graph on the Testing form"));
        ui->oneOfNText->setVisible(false);
        ui->resultsTimestamp->setText(tr("Current Test (Unsaved)", "Result header on the Testing form"));
        ui->newtestButton->setEnabled(false);
    }
    // The %n form lets the translation pick the plural for the stored result count.
    ui->navigationGroupBox->setTitle(tr("Result History  - %n result(s)",
                                        "Group box title for Navigation box on Testing Form",
                                        static_cast<int>(lCount)));
}

void TestingForm::showNotes()
{
    const QString lNote = mShownResult ? QString::fromStdString(mShownResult->note()) : QString();
    // The box is rewritten only when its text differs. setPlainText emits textChanged and resets
    // the cursor, and on_resultNotes_textChanged would then run for a note that has not changed.
    if (ui->resultNotes->toPlainText() != lNote)
        ui->resultNotes->setPlainText(lNote);
    // The note is written back as UTF-8 of what the box holds, so the result and the box agree
    // after this call.
    if (mShownResult)
        mShownResult->setNote(ui->resultNotes->toPlainText().toUtf8().toStdString());
    mNoteIndicator->setVisible(mShownResult && !mShownResult->note().empty());
    // Only the current test's note can be edited; the notes of stored results are shown read-only.
    ui->resultNotes->setEnabled(isCurrentTestShown());
}

// Each edit is copied into the shown result at once, and the note indicator follows whether the
// note is empty.
void TestingForm::on_resultNotes_textChanged()
{
    Veskar::Logging::log(LogLevel, "TestingForm::on_resultNotes_textChanged");
    if (!mShownResult) {
        mNoteIndicator->setVisible(false);
        return;
    }
    mShownResult->setNote(ui->resultNotes->toPlainText().toUtf8().toStdString());
    mNoteIndicator->setVisible(!mShownResult->note().empty());
}

// --- The plot's picks ---------------------------------------------------------------------

void TestingForm::slot_UpdateCoordinates(const Veskar::Point &centrePoint, const Veskar::Point &peripheralPoint)
{
    ui->centreXLabel->setText(centrePoint.isValid() ? number(centrePoint.blueIntensity()) : QStringLiteral("-"));
    ui->centreYLabel->setText(centrePoint.isValid() ? number(centrePoint.frequency()) : QStringLiteral("-"));
    ui->peripheralYLabel->setText(peripheralPoint.isValid() ? number(peripheralPoint.frequency())
                                                            : QStringLiteral("-"));
}

// isCentre and mEye tell the model which curve and which eye the pick belongs to.
void TestingForm::slot_UpdateGraphAdjustedMPValue(const Veskar::Point &point, const bool isCentre)
{
    // The model adjusts only the current result, on the eye it tested last: a pick on a
    // stored result or on the other eye's curve is refused, and the user is told why.
    QString lWhy;
    // lResult starts as WrongState, so the two refusals made before the model is asked log that
    // code.
    int lResult = Veskar::ErrorCodes::WrongState;
    if (!isCurrentTestShown()) {
        lWhy = tr("A saved result cannot be graph adjusted", "Status line on the Testing form");
    } else if (!mShownResult || mTestedEye != static_cast<int>(mEye)) {
        lWhy = tr("Only the eye tested last can be graph adjusted", "Status line on the Testing form");
    } else {
        lResult = Veskar::Model::instance()->setGraphEstimatedMPValue(point, isCentre, mEye);
        // The model reports success with 0. Any other value is shown to the user in the refusal
        // text.
        if (lResult != 0)
            lWhy = tr("The graph adjustment was not taken (Error %1)", "Status line on the Testing form").arg(lResult);
    }
    if (!lWhy.isEmpty()) {
        Veskar::Logging::log(LogLevel, "TestingForm::slot_UpdateGraphAdjustedMPValue refused", lResult);
        refuseGraphAdjustment(lWhy);
        return;
    }
    // On success the values and banner are refreshed from the adjusted result, as for a new
    // calculation.
    slot_CalculationReady();
}

void TestingForm::slot_GraphAdjustmentIgnored()
{
    // The plot's picker is never ready on a result read from the database, and a point beside
    // the curve is no point at all: on a stored result a click would otherwise pass unanswered.
    // On the current test the plot's own rules (a finished test, the curve) speak for it.
    if (isCurrentTestShown())
        return;
    Veskar::Logging::log(LogLevel, "TestingForm::slot_GraphAdjustmentIgnored on a stored result");
    // The refusal also redraws the plot from the shown result, so the marker does not stay where
    // the user clicked.
    refuseGraphAdjustment(tr("A saved result cannot be graph adjusted", "Status line on the Testing form"));
}

void TestingForm::showWhetherAdjustable()
{
    // As slot_UpdateGraphAdjustedMPValue takes picks: on the current test's eye tested last.
    ui->graphContainer->picker()->setAdjustable(isCurrentTestShown() && mTestedEye == static_cast<int>(mEye));
}

void TestingForm::refuseGraphAdjustment(const QString &aWhy)
{
    // Put the plot's marker back where the result says it is.
    if (mShownResult)
        ui->graphContainer->setResult(mShownResult, mEye);
    // The "Caution" style is repolished at once by setStatus, including during a test.
    setStatus(aWhy, QStringLiteral("Caution"));
    if (!isTestInProgress())
        polishChangedWidgets();
}

// During a test the banner is left out, so the status line keeps the running test's messages. Only
// the value cells are refreshed.
void TestingForm::slot_CalculationReady()
{
    showValues();
    if (!isTestInProgress())
        showBanner();
}
