/*
 * Keeps the risk-factor widgets of one patient consistent: weight in kilograms and pounds, height
 * in metres and in feet with inches, each yes/no/unknown answer with its count, and the eye colour
 * list. Value slots convert into the other unit while mConvert is on and mConverting is off, and
 * check the matching answer; answer slots zero their count. loadPatient fills the widgets with
 * conversion off and records both the patient and what the widgets then show, which storePatient
 * compares against so that untouched values are written back as loaded. isValid refuses a
 * feet-and-inches height the metres box would clamp.
 */
#include "risk_factors_form.h"
#include "ui_riskfactorsform.h"

#include "loaded_value.h"

#include "display/display_helpers.h"

#include <QEvent>
#include <QLocale>
#include <QSignalBlocker>

#include <cmath>

namespace {
// The pound figure is exact; 39.3701 is a rounding of 1 / 0.0254.
constexpr double KilogramsPerPound = 0.45359237;
constexpr double InchesPerMetre = 39.3701;

// Runs a block with a flag on and puts it back afterwards.
class FlagGuard
{
public:
    // The old value is restored rather than false, so a guard taken while the flag is already on
    // leaves it on when it ends.
    explicit FlagGuard(bool &aFlag)
        : mFlag(aFlag)
        , mOld(aFlag)
    {
        mFlag = true;
    }
    ~FlagGuard() { mFlag = mOld; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &mFlag;
    bool mOld;
};
} // namespace

RiskFactorsForm::RiskFactorsForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::RiskFactorsForm)
{
    // setupUi connects the on_ slots by name, so the setValue calls below already reach them; with
    // conversion off they only check answers and emit signal_FormEdited.
    mConvert = false;
    ui->setupUi(this);

    // Weight and height have just two buttons each; "Known" takes YesId so checkAnswer and the
    // value slots share one id scheme with the other groups.
    ui->weightButtonGroup->setId(ui->weightUnknown, UnknownId);
    ui->weightButtonGroup->setId(ui->weightKnown, YesId);
    ui->heightButtonGroup->setId(ui->heightUnknown, UnknownId);
    ui->heightButtonGroup->setId(ui->heightKnown, YesId);
    const struct
    {
        QButtonGroup *group;
        QAbstractButton *unknown, *no, *yes;
    } lGroups[] = {{ui->smokerButtonGroup, ui->smokerUnknown, ui->smokerNo, ui->smokerYes},
                   {ui->alcoholButtonGroup, ui->alcoholUnknown, ui->alcoholNo, ui->alcoholYes},
                   {ui->vegetableButtonGroup, ui->vegetableUnknown, ui->vegetableNo, ui->vegetableYes},
                   {ui->amdButtonGroup, ui->AMDUnknown, ui->AMDNo, ui->AMDYes}};
    // The ids are what idClicked delivers to the answer slots and what checkAnswer and checkedId
    // look buttons up by.
    for (const auto &lGroup : lGroups) {
        lGroup.group->setId(lGroup.unknown, UnknownId);
        lGroup.group->setId(lGroup.no, NoId);
        lGroup.group->setId(lGroup.yes, YesId);
    }

    fillEyeColourCombo();

    // idClicked fires only for a click, so checkAnswer's setChecked calls never reach these slots.
    connect(ui->weightButtonGroup, &QButtonGroup::idClicked, this, &RiskFactorsForm::slot_WeightButtonClicked);
    connect(ui->heightButtonGroup, &QButtonGroup::idClicked, this, &RiskFactorsForm::slot_HeightButtonClicked);
    connect(ui->smokerButtonGroup, &QButtonGroup::idClicked, this, &RiskFactorsForm::slot_SmokerButtonClicked);
    connect(ui->alcoholButtonGroup, &QButtonGroup::idClicked, this, &RiskFactorsForm::slot_AlcoholButtonClicked);
    connect(ui->vegetableButtonGroup, &QButtonGroup::idClicked, this, &RiskFactorsForm::slot_VegetableButtonClicked);
    connect(ui->amdButtonGroup, &QButtonGroup::idClicked, this, &RiskFactorsForm::slot_AMDButtonClicked);

    ui->weightKilosSpinBox->setRange(0.0, 1000.0);
    // 1000 kg is about 2204.62 lb, so the pounds range matches the kilos range to one decimal.
    ui->weightPoundsSpinBox->setRange(0.0, 2204.6);
    ui->heightMetresSpinBox->setRange(0.0, 3.0);
    ui->heightFeetSpinBox->setRange(0, 10);
    ui->heightInchesSpinBox->setRange(0, 11);
    for (QSpinBox *lCount : {ui->cigarettesSpinBox, ui->unitsSpinBox, ui->vegetablesSpinBox}) {
        lCount->setRange(0, 99);
        lCount->setValue(0);
    }
    ui->heightMetresSpinBox->setValue(0.0);
    ui->heightFeetSpinBox->setValue(0);
    ui->heightInchesSpinBox->setValue(0);
    ui->weightKilosSpinBox->setValue(0.0);
    ui->weightPoundsSpinBox->setValue(0.0);
    ui->eyeColourComboBox->setCurrentIndex(0);
    showNumbersInTheLanguage();
    // The blank form is taken as the loaded state, so storePatient before any loadPatient writes
    // what is shown.
    storeShown(mShownWhenLoaded);
    mLoaded = mShownWhenLoaded;
    // From here on each unit's box rewrites the other.
    mConvert = true;
}

RiskFactorsForm::~RiskFactorsForm()
{
    delete ui;
}

double RiskFactorsForm::kilogramsFromPounds(double aPounds)
{
    return aPounds * KilogramsPerPound;
}

double RiskFactorsForm::poundsFromKilograms(double aKilograms)
{
    return aKilograms / KilogramsPerPound;
}

void RiskFactorsForm::feetAndInchesFromMetres(double aMetres, int &aFeet, int &aInches)
{
    // Adding 0.5 rounds to the nearest inch before splitting: 1.80 m is 70.87 in, plus 0.5 gives
    // 71.37, so 5 ft and 71 % 12 = 11 in.
    const double lInches = aMetres * InchesPerMetre + 0.5;
    aFeet = int(lInches / 12.0);
    aInches = int(lInches) % 12;
}

double RiskFactorsForm::metresFromFeetAndInches(int aFeet, int aInches)
{
    // 5 ft 11 in is 71 in, so 71 / 39.3701 = 1.8034 m.
    return (aFeet * 12 + aInches) / InchesPerMetre;
}

void RiskFactorsForm::fillEyeColourCombo()
{
    // Also called on a language change, so the map and the list are rebuilt from scratch.
    mEyeColours.clear();
    mEyeColours.insert(tr("Unknown"), Veskar::EyeColourUnknown);
    mEyeColours.insert(tr("Amber"), Veskar::EyeColourAmber);
    mEyeColours.insert(tr("Blue"), Veskar::EyeColourBlue);
    mEyeColours.insert(tr("Brown"), Veskar::EyeColourBrown);
    mEyeColours.insert(tr("Grey"), Veskar::EyeColourGrey);
    mEyeColours.insert(tr("Green"), Veskar::EyeColourGreen);
    mEyeColours.insert(tr("Hazel"), Veskar::EyeColourHazel);
    mEyeColours.insert(tr("Black"), Veskar::EyeColourBlack);
    mEyeColours.insert(tr("Other"), Veskar::EyeColourOther);

    ui->eyeColourComboBox->clear();
    bool lUnknownPlaced = false;
    // QMap iterates by key, so the list is alphabetical in the current language; the "Unknown"
    // entry alone is moved to index 0, whatever its translated name sorts as.
    for (auto lColour = mEyeColours.cbegin(); lColour != mEyeColours.cend(); ++lColour) {
        if (!lUnknownPlaced && lColour.value() == Veskar::EyeColourUnknown) {
            ui->eyeColourComboBox->insertItem(0, lColour.key(), lColour.value());
            lUnknownPlaced = true;
        } else {
            ui->eyeColourComboBox->addItem(lColour.key(), lColour.value());
        }
    }
}

// Does nothing for an id the group lacks; a button already checked is left alone, so no needless
// toggle is set off.
void RiskFactorsForm::checkAnswer(QButtonGroup *aGroup, int aId)
{
    QAbstractButton *lButton = aGroup->button(aId);
    if (lButton && !lButton->isChecked())
        lButton->setChecked(true);
}

void RiskFactorsForm::on_weightKilosSpinBox_valueChanged(double aKilograms)
{
    // The answer follows the value: any weight above zero checks "Known", zero checks "Unknown".
    checkAnswer(ui->weightButtonGroup, aKilograms > 0.0 ? YesId : UnknownId);
    // Typing 154 lb sets 69.853 kg; the guard keeps that change from being converted back, where
    // the kilos box's rounding could move the typed pounds.
    if (mConvert && !mConverting && !ui->weightPoundsSpinBox->hasFocus()) {
        const FlagGuard lGuard(mConverting);
        ui->weightPoundsSpinBox->setValue(poundsFromKilograms(aKilograms));
    }
    emit signal_FormEdited();
}

void RiskFactorsForm::on_weightPoundsSpinBox_valueChanged(double aPounds)
{
    checkAnswer(ui->weightButtonGroup, aPounds > 0.0 ? YesId : UnknownId);
    if (mConvert && !mConverting && !ui->weightKilosSpinBox->hasFocus()) {
        const FlagGuard lGuard(mConverting);
        ui->weightKilosSpinBox->setValue(kilogramsFromPounds(aPounds));
    }
    emit signal_FormEdited();
}

void RiskFactorsForm::heightFromFeetAndInches()
{
    // Feet and inches together give the height, so either box changing recomputes it from both.
    const double lMetres = metresFromFeetAndInches(ui->heightFeetSpinBox->value(), ui->heightInchesSpinBox->value());
    checkAnswer(ui->heightButtonGroup, lMetres > 0.0 ? YesId : UnknownId);
    if (mConvert && !mConverting && !ui->heightMetresSpinBox->hasFocus()) {
        const FlagGuard lGuard(mConverting);
        ui->heightMetresSpinBox->setValue(lMetres);
    }
    emit signal_FormEdited();
}

void RiskFactorsForm::on_heightFeetSpinBox_valueChanged(int)
{
    heightFromFeetAndInches();
}

void RiskFactorsForm::on_heightInchesSpinBox_valueChanged(int)
{
    heightFromFeetAndInches();
}

void RiskFactorsForm::on_heightMetresSpinBox_valueChanged(double aMetres)
{
    checkAnswer(ui->heightButtonGroup, aMetres > 0.0 ? YesId : UnknownId);
    // Both feet and inches are set under one guard: without it, setting the feet would recompute
    // the metres from the new feet and the old inches.
    if (mConvert && !mConverting && !ui->heightFeetSpinBox->hasFocus() && !ui->heightInchesSpinBox->hasFocus()) {
        const FlagGuard lGuard(mConverting);
        int lFeet = 0;
        int lInches = 0;
        feetAndInchesFromMetres(aMetres, lFeet, lInches);
        ui->heightFeetSpinBox->setValue(lFeet);
        ui->heightInchesSpinBox->setValue(lInches);
    }
    emit signal_FormEdited();
}

void RiskFactorsForm::slot_WeightButtonClicked(int aId)
{
    // "Known" keeps the weight shown; only "Unknown" clears it.
    if (aId == UnknownId) {
        ui->weightKilosSpinBox->setValue(0.0);
        ui->weightPoundsSpinBox->setValue(0.0);
    }
    emit signal_FormEdited();
}

void RiskFactorsForm::slot_HeightButtonClicked(int aId)
{
    if (aId == UnknownId) {
        ui->heightMetresSpinBox->setValue(0.0);
        ui->heightFeetSpinBox->setValue(0);
        ui->heightInchesSpinBox->setValue(0);
    }
    emit signal_FormEdited();
}

void RiskFactorsForm::countFromAnswer(QSpinBox *aCount, int aId)
{
    // "No" and "Unknown" both zero the count; the guard stops the count's own slot from then
    // checking "No" over a clicked "Unknown".
    if (aId != YesId) {
        const FlagGuard lGuard(mCountFromAnswer);
        aCount->setValue(0);
    }
    emit signal_FormEdited();
}

void RiskFactorsForm::slot_SmokerButtonClicked(int aId)
{
    countFromAnswer(ui->cigarettesSpinBox, aId);
}

void RiskFactorsForm::slot_AlcoholButtonClicked(int aId)
{
    countFromAnswer(ui->unitsSpinBox, aId);
}

void RiskFactorsForm::slot_VegetableButtonClicked(int aId)
{
    countFromAnswer(ui->vegetablesSpinBox, aId);
}

void RiskFactorsForm::slot_AMDButtonClicked(int)
{
    emit signal_FormEdited();
}

void RiskFactorsForm::answerFromCount(QButtonGroup *aGroup, int aValue)
{
    // A count alone never checks "Unknown": above zero means "Yes", zero means "No".
    if (!mCountFromAnswer)
        checkAnswer(aGroup, aValue > 0 ? YesId : NoId);
    emit signal_FormEdited();
}

void RiskFactorsForm::on_cigarettesSpinBox_valueChanged(int aValue)
{
    answerFromCount(ui->smokerButtonGroup, aValue);
}

void RiskFactorsForm::on_unitsSpinBox_valueChanged(int aValue)
{
    answerFromCount(ui->alcoholButtonGroup, aValue);
}

void RiskFactorsForm::on_vegetablesSpinBox_valueChanged(int aValue)
{
    answerFromCount(ui->vegetableButtonGroup, aValue);
}

// activated is emitted only for the user's choice, so the index set by loadPatient or a language
// change is never taken for an edit.
void RiskFactorsForm::on_eyeColourComboBox_activated(int)
{
    emit signal_FormEdited();
}

void RiskFactorsForm::loadCount(int aValue, QSpinBox *aCount, QButtonGroup *aGroup)
{
    // The answer is checked after the count is set, so the count cannot overrule it.
    aCount->setValue(aValue > 0 ? aValue : 0);
    // A stored count below zero means unknown: -1 shows 0 with "Unknown", 0 shows 0 with "No", 5
    // shows 5 with "Yes".
    checkAnswer(aGroup, aValue > 0 ? YesId : (aValue == 0 ? NoId : UnknownId));
}

void RiskFactorsForm::loadPatient(const Veskar::Patient &aPatient)
{
    // Each unit is set from the stored value here, so the pounds come from the exact kilograms
    // rather than from the kilos box's rounded value.
    mConvert = false;

    const double lWeight = aPatient.weight();
    // Zero or a negative stored weight means unknown.
    if (lWeight <= 0.0) {
        ui->weightKilosSpinBox->setValue(0.0);
        ui->weightPoundsSpinBox->setValue(0.0);
        checkAnswer(ui->weightButtonGroup, UnknownId);
    } else {
        ui->weightKilosSpinBox->setValue(lWeight);
        ui->weightPoundsSpinBox->setValue(poundsFromKilograms(lWeight));
        checkAnswer(ui->weightButtonGroup, YesId);
    }

    const double lHeight = aPatient.height();
    if (lHeight <= 0.0) {
        ui->heightMetresSpinBox->setValue(0.0);
        ui->heightFeetSpinBox->setValue(0);
        ui->heightInchesSpinBox->setValue(0);
        checkAnswer(ui->heightButtonGroup, UnknownId);
    } else {
        int lFeet = 0;
        int lInches = 0;
        feetAndInchesFromMetres(lHeight, lFeet, lInches);
        ui->heightMetresSpinBox->setValue(lHeight);
        ui->heightFeetSpinBox->setValue(lFeet);
        ui->heightInchesSpinBox->setValue(lInches);
        checkAnswer(ui->heightButtonGroup, YesId);
    }

    loadCount(aPatient.fagsPerDay(), ui->cigarettesSpinBox, ui->smokerButtonGroup);
    loadCount(aPatient.alcoholPerWeek(), ui->unitsSpinBox, ui->alcoholButtonGroup);
    loadCount(aPatient.vegetablePortionsPerDay(), ui->vegetablesSpinBox, ui->vegetableButtonGroup);

    const int lAmd = aPatient.AMDFamilyHistory();
    // Any stored value other than unknown or no is shown as "Yes".
    checkAnswer(ui->amdButtonGroup, lAmd == Veskar::AnswerUnknown ? UnknownId : (lAmd == Veskar::AnswerNo ? NoId : YesId));

    // Index 0 holds "Unknown", so a colour the list does not name (findData gives -1) shows as
    // unknown.
    ui->eyeColourComboBox->setCurrentIndex(0);
    const int lColour = ui->eyeColourComboBox->findData(int(aPatient.eyeColour()));
    if (lColour >= 0)
        ui->eyeColourComboBox->setCurrentIndex(lColour);

    // The shown state is taken after every box is set, so it holds the rounded and clamped values
    // storePatient compares with; the feet and inches are kept for isHeightTooGreat.
    mLoaded = aPatient;
    storeShown(mShownWhenLoaded);
    mFeetWhenLoaded = ui->heightFeetSpinBox->value();
    mInchesWhenLoaded = ui->heightInchesSpinBox->value();
    mConvert = true;
}

int RiskFactorsForm::storedCount(const QSpinBox *aCount, const QAbstractButton *aUnknown) const
{
    // With "No" checked the count is 0, so 0 and -1 tell "No" from "Unknown".
    return aUnknown->isChecked() ? -1 : aCount->value();
}

void RiskFactorsForm::storeShown(Veskar::Patient &aPatient) const
{
    aPatient.setWeight(ui->weightKilosSpinBox->value());
    aPatient.setHeight(ui->heightMetresSpinBox->value());
    aPatient.setFagsPerDay(storedCount(ui->cigarettesSpinBox, ui->smokerUnknown));
    aPatient.setAlcoholPerWeek(storedCount(ui->unitsSpinBox, ui->alcoholUnknown));
    aPatient.setVegetablePortionsPerDay(storedCount(ui->vegetablesSpinBox, ui->vegetableUnknown));
    const int lAmd = ui->amdButtonGroup->checkedId();
    aPatient.setAMDFamilyHistory(lAmd == UnknownId ? Veskar::AnswerUnknown
                                                   : (lAmd == NoId ? Veskar::AnswerNo : Veskar::AnswerYes));
    // The colour is found by the name shown, through mEyeColours, and is 0 when that name is not a
    // key there.
    aPatient.setEyeColour(static_cast<Veskar::EyeColour>(mEyeColours.value(ui->eyeColourComboBox->currentText(), 0)));
}

void RiskFactorsForm::storePatient(Veskar::Patient &aPatient) const
{
    // The boxes round and clamp (70.25 kg shows as 70.2) and the lists name only some values:
    // what still shows as loaded is written as loaded, so that an edit elsewhere neither
    // rewrites it nor counts as a change.
    Veskar::Patient lShown;
    storeShown(lShown);
    // Each field is decided separately, so an edit to one leaves the others as loaded.
    const Veskar::Patient &lThen = mShownWhenLoaded;
    aPatient.setWeight(loadedUnlessChanged(lShown.weight(), lThen.weight(), mLoaded.weight()));
    aPatient.setHeight(loadedUnlessChanged(lShown.height(), lThen.height(), mLoaded.height()));
    aPatient.setFagsPerDay(loadedUnlessChanged(lShown.fagsPerDay(), lThen.fagsPerDay(), mLoaded.fagsPerDay()));
    aPatient.setAlcoholPerWeek(
        loadedUnlessChanged(lShown.alcoholPerWeek(), lThen.alcoholPerWeek(), mLoaded.alcoholPerWeek()));
    aPatient.setVegetablePortionsPerDay(loadedUnlessChanged(
        lShown.vegetablePortionsPerDay(), lThen.vegetablePortionsPerDay(), mLoaded.vegetablePortionsPerDay()));
    aPatient.setAMDFamilyHistory(
        loadedUnlessChanged(lShown.AMDFamilyHistory(), lThen.AMDFamilyHistory(), mLoaded.AMDFamilyHistory()));
    aPatient.setEyeColour(loadedUnlessChanged(lShown.eyeColour(), lThen.eyeColour(), mLoaded.eyeColour()));
}

bool RiskFactorsForm::isHeightTooGreat() const
{
    const int lFeet = ui->heightFeetSpinBox->value();
    const int lInches = ui->heightInchesSpinBox->value();
    // A height unchanged since loading is never refused, even if it exceeds what the metres box
    // shows.
    if (lFeet == mFeetWhenLoaded && lInches == mInchesWhenLoaded)
        return false;
    // What still rounds to the metres box's maximum fits.
    const QDoubleSpinBox *lMetres = ui->heightMetresSpinBox;
    // With two decimals and a maximum of 3.0 m the limit is 3.005 m: 9 ft 10 in (118 in, 2.997 m)
    // fits, 9 ft 11 in (119 in, 3.023 m) does not.
    return metresFromFeetAndInches(lFeet, lInches) > lMetres->maximum() + 0.5 * std::pow(10.0, -lMetres->decimals());
}

bool RiskFactorsForm::isValid(QString &aMessage)
{
    aMessage.clear();
    if (isHeightTooGreat()) {
        // The metres box stops at its maximum, so the height would be stored smaller than typed.
        int lFeet = 0;
        int lInches = 0;
        const double lMost = ui->heightMetresSpinBox->maximum();
        // The greatest height is shown in both units: 3.0 m is 118.11 in, rounded to 118, so 9 ft
        // 10 in.
        feetAndInchesFromMetres(lMost, lFeet, lInches);
        //: Refusal of a height typed in feet and inches that is too great to store. %1 ft %2 in is the typed height, %3 the greatest height in metres, %4 ft %5 in the same in feet and inches
        aMessage = tr("A height of %1 ft %2 in cannot be stored: the greatest height is %3 m (%4 ft %5 in). "
                      "Please correct the height.")
                       .arg(ui->heightFeetSpinBox->value())
                       .arg(ui->heightInchesSpinBox->value())
                       .arg(ui->heightMetresSpinBox->locale().toString(lMost, 'f', ui->heightMetresSpinBox->decimals()))
                       .arg(lFeet)
                       .arg(lInches);
        return false;
    }
    return true;
}

void RiskFactorsForm::changeEvent(QEvent *aEvent)
{
    QWidget::changeEvent(aEvent);
    if (aEvent->type() == QEvent::LanguageChange) {
        // The colour chosen stays; only the names and their order change.
        const QVariant lColour = ui->eyeColourComboBox->currentData();
        {
            // The refill clears and repopulates the list, so its passing index changes are kept
            // from any connected slot.
            const QSignalBlocker lBlocker(ui->eyeColourComboBox);
            fillEyeColourCombo();
            // qMax falls back to index 0, "Unknown", should the colour no longer be found.
            ui->eyeColourComboBox->setCurrentIndex(qMax(0, ui->eyeColourComboBox->findData(lColour)));
        }
        ui->retranslateUi(this);
        showNumbersInTheLanguage();
    }
}

void RiskFactorsForm::showNumbersInTheLanguage()
{
    // Weights and heights are written, and typed, with the program's decimal sign, as every
    // other number it shows: "58,0" on a German screen whatever the system's locale.
    const QLocale lNumbers = numberLocale();
    // The count boxes are included too, so every number on the form takes the same digits and
    // separators.
    for (QAbstractSpinBox *lBox : std::initializer_list<QAbstractSpinBox *>{
             ui->weightKilosSpinBox, ui->weightPoundsSpinBox, ui->heightMetresSpinBox, ui->heightFeetSpinBox,
             ui->heightInchesSpinBox, ui->cigarettesSpinBox, ui->unitsSpinBox, ui->vegetablesSpinBox})
        lBox->setLocale(lNumbers);
}
