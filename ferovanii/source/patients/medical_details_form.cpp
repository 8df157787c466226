/*
 * Edits a patient's intraocular lenses and their ages, the medical reference and the diabetes
 * answer, and writes back only what the operator changed. loadPatient fills the widgets, then
 * records the loaded patient in mLoaded and what the widgets show of it in mShownWhenLoaded.
 * storePatient reads the widgets again through storeShown and, for lens ages and the diabetes
 * answer, keeps the loaded value wherever the shown one still matches that record. Every user
 * edit, and each widget change that loading causes, emits signal_FormEdited.
 */
#include "medical_details_form.h"
#include "ui_medicaldetailsform.h"

#include "loaded_value.h"
#include "nul_free_validator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>

namespace {
// The age a newly fitted lens starts from.
constexpr int DefaultLensAge = 26;

QString utf8(const std::string &aText)
{
    // Takes the length from the string rather than stopping at a terminator, so bytes after an
    // embedded NUL are converted too.
    return QString::fromUtf8(aText.c_str(), int(aText.size()));
}
} // namespace

MedicalDetailsForm::MedicalDetailsForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MedicalDetailsForm)
{
    ui->setupUi(this);
    fillLists();
    ui->diabetesWarning->hide();
    for (QSpinBox *lSpinBox : {ui->iolLeftSpinBox, ui->iolRightSpinBox}) {
        // Blocked so that setting the range and the start age raises no valueChanged, and so no
        // signal_FormEdited, while the form is built.
        const QSignalBlocker lBlocker(lSpinBox);
        lSpinBox->setRange(3, 99);
        lSpinBox->setValue(DefaultLensAge);
    }
    ui->diabetesButtonGroup->setId(ui->diabetesUnknown, Veskar::AnswerUnknown);
    ui->diabetesButtonGroup->setId(ui->diabetesNo, Veskar::AnswerNo);
    ui->diabetesButtonGroup->setId(ui->diabetesYes, Veskar::AnswerYes);
    connect(ui->diabetesButtonGroup, &QButtonGroup::idClicked, this, &MedicalDetailsForm::slot_DiabetesButtonClicked);
    ui->medicalReferenceEditor->setValidator(new NulFreeValidator(this));
    // Before any loadPatient, the blank form counts as both loaded and shown, so storePatient
    // simply writes what is shown.
    storeShown(mShownWhenLoaded);
    mLoaded = mShownWhenLoaded;
}

MedicalDetailsForm::~MedicalDetailsForm()
{
    delete ui;
}

void MedicalDetailsForm::fillLists()
{
    mNo = QCoreApplication::translate("Global", "No", "No text - Used throughout app");
    mYes = QCoreApplication::translate("Global", "Yes", "Yes text - Used throughout app");
    for (QComboBox *lCombo : {ui->rightEyeFittedCombo, ui->leftEyeFittedCombo}) {
        const QSignalBlocker lBlocker(lCombo);
        // Clearing drops the current item, so its index is kept and re-applied after the refill;
        // the -1 of the first, empty fill becomes NotFitted.
        const int lChosen = lCombo->currentIndex();
        lCombo->clear();
        lCombo->addItems({mNo, mYes});
        // The lens choice is the operator's, not the language's.
        lCombo->setCurrentIndex(lChosen < 0 ? int(NotFitted) : lChosen);
    }
    const QString lSuffix = tr("yrs", "Suffix of the IOL age editors: years");
    ui->iolLeftSpinBox->setSuffix(lSuffix);
    ui->iolRightSpinBox->setSuffix(lSuffix);
}

void MedicalDetailsForm::lensChosen(const QString &aText, QSpinBox *aSpinBox)
{
    // Compares against the translated Yes, so mYes must be in the same language as the list items;
    // fillLists refreshes both together. Choosing Yes restarts the age at 26.
    const bool lFitted = aText == mYes;
    if (lFitted)
        aSpinBox->setValue(DefaultLensAge);
    aSpinBox->setEnabled(lFitted);
    emit signal_FormEdited();
}

void MedicalDetailsForm::on_rightEyeFittedCombo_textActivated(const QString &aText)
{
    lensChosen(aText, ui->iolRightSpinBox);
}

void MedicalDetailsForm::on_leftEyeFittedCombo_textActivated(const QString &aText)
{
    lensChosen(aText, ui->iolLeftSpinBox);
}

void MedicalDetailsForm::on_medicalReferenceEditor_textChanged(const QString &)
{
    emit signal_FormEdited();
}

void MedicalDetailsForm::on_iolLeftSpinBox_valueChanged(int)
{
    emit signal_FormEdited();
}

void MedicalDetailsForm::on_iolRightSpinBox_valueChanged(int)
{
    emit signal_FormEdited();
}

void MedicalDetailsForm::showDiabetesWarning()
{
    ui->diabetesWarning->setVisible(ui->diabetesYes->isChecked());
}

void MedicalDetailsForm::slot_DiabetesButtonClicked(int aId)
{
    ui->diabetesWarning->setVisible(aId == Veskar::AnswerYes);
    emit signal_FormEdited();
}

void MedicalDetailsForm::loadPatient(const Veskar::Patient &aPatient)
{
    const bool lRight = aPatient.isIntraOcularLensFitted(Veskar::EyeRight);
    const bool lLeft = aPatient.isIntraOcularLensFitted(Veskar::EyeLeft);
    // A programmatic index change emits no textActivated, so lensChosen and its age reset do not
    // run while loading.
    ui->rightEyeFittedCombo->setCurrentIndex(lRight ? Fitted : NotFitted);
    ui->leftEyeFittedCombo->setCurrentIndex(lLeft ? Fitted : NotFitted);
    // Without a lens the box keeps its value, greyed; an age outside 3..99 shows clamped.
    if (lRight)
        ui->iolRightSpinBox->setValue(aPatient.eyeAge(Veskar::EyeRight));
    ui->iolRightSpinBox->setEnabled(lRight);
    if (lLeft)
        ui->iolLeftSpinBox->setValue(aPatient.eyeAge(Veskar::EyeLeft));
    ui->iolLeftSpinBox->setEnabled(lLeft);

    ui->medicalReferenceEditor->setText(utf8(aPatient.medicalReference()));

    int lId = Veskar::AnswerYes;
    if (aPatient.diabetes() == Veskar::AnswerUnknown)
        lId = Veskar::AnswerUnknown;
    else if (aPatient.diabetes() == Veskar::AnswerNo)
        lId = Veskar::AnswerNo;
    // Sets the warning and raises the edit signal as a click would; the call is made directly
    // because setChecked below does not emit idClicked.
    slot_DiabetesButtonClicked(lId);
    ui->diabetesButtonGroup->button(lId)->setChecked(true);
    // Every answer shown as "Yes" carries its warning, also a stored value outside 0..2.
    showDiabetesWarning();

    // Recorded only after every widget is set, so mShownWhenLoaded holds what loading showed, e.g.
    // 99 for a stored age of 120.
    mLoaded = aPatient;
    storeShown(mShownWhenLoaded);
}

void MedicalDetailsForm::storePatient(Veskar::Patient &aPatient) const
{
    // The age boxes clamp to 3..99, an eye without a lens shows no age and the answers have
    // three buttons: what still shows as loaded is written as loaded, so that an edit
    // elsewhere neither rewrites it nor counts as a change.
    Veskar::Patient lShown;
    storeShown(lShown);
    const Veskar::Patient &lThen = mShownWhenLoaded;
    aPatient.setMedicalReference(lShown.medicalReference());
    for (const Veskar::Eye lEye : {Veskar::EyeLeft, Veskar::EyeRight}) {
        // Example: a stored age of 120 shows as 99; if the box still shows 99, 120 is written
        // back, and if it shows 60, 60 is written. An eye without a lens shows 0 both times, so
        // its stored age is kept.
        aPatient.setEyeAge(lEye, loadedUnlessChanged(lShown.eyeAge(lEye), lThen.eyeAge(lEye), mLoaded.eyeAge(lEye)));
        aPatient.setIntraOcularLensFitted(lEye, lShown.isIntraOcularLensFitted(lEye));
    }
    // A stored answer outside the three shows as Yes and is written back unchanged unless another
    // button is chosen.
    aPatient.setDiabetes(loadedUnlessChanged(lShown.diabetes(), lThen.diabetes(), mLoaded.diabetes()));
}

void MedicalDetailsForm::storeShown(Veskar::Patient &aPatient) const
{
    aPatient.setMedicalReference(ui->medicalReferenceEditor->text().toUtf8().toStdString());
    const bool lLeft = ui->leftEyeFittedCombo->currentIndex() == Fitted;
    const bool lRight = ui->rightEyeFittedCombo->currentIndex() == Fitted;
    // An eye without a lens stores age 0, whatever its greyed box shows.
    aPatient.setEyeAge(Veskar::EyeLeft, lLeft ? uint16_t(ui->iolLeftSpinBox->value()) : 0);
    aPatient.setEyeAge(Veskar::EyeRight, lRight ? uint16_t(ui->iolRightSpinBox->value()) : 0);
    aPatient.setIntraOcularLensFitted(Veskar::EyeLeft, lLeft);
    aPatient.setIntraOcularLensFitted(Veskar::EyeRight, lRight);
    // Any id other than Unknown or No, including the -1 that QButtonGroup gives when no button is
    // checked, is stored as Yes.
    const int lId = ui->diabetesButtonGroup->checkedId();
    if (lId == Veskar::AnswerUnknown)
        aPatient.setDiabetes(Veskar::AnswerUnknown);
    else if (lId == Veskar::AnswerNo)
        aPatient.setDiabetes(Veskar::AnswerNo);
    else
        aPatient.setDiabetes(Veskar::AnswerYes);
}

bool MedicalDetailsForm::isValid(QString &)
{
    return true;
}

void MedicalDetailsForm::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        // Refreshes mNo, mYes and the lens lists while keeping the chosen items;
        // showDiabetesWarning then sets the warning again from the checked button.
        fillLists();
        ui->retranslateUi(this);
        showDiabetesWarning();
    }
    QWidget::changeEvent(aEvent);
}
