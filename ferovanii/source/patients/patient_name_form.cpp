/*
 * Edits and checks a patient's title, given and family names, gender and date of birth.
 * loadPatient fills the widgets under mLoading, so the title and gender boxes do not adjust each
 * other, and it remembers what it loaded. storePatient writes back each name part, and the gender,
 * in a way that depends on whether the shown value has moved from what was loaded. Every edit slot
 * revalidates and then emits signal_FormEdited; a full check runs all four field checks, marks
 * failing widgets through a style property and fills the warning line. A gendered title sets the
 * gender, and a gender that contradicts the title clears it.
 */
#include "patient_name_form.h"
#include "ui_patientnameform.h"

#include "date_of_birth_form.h"
#include "display/display_helpers.h"
#include "loaded_value.h"
#include "nul_free_validator.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <QStyle>

namespace {
// Sets the dynamic "inerror" property that the style sheet selects on. Unpolishing and polishing
// again makes the style read the property anew; without it the widget keeps its old look.
void markError(QWidget *aWidget, bool aInError)
{
    aWidget->setProperty("inerror", aInError);
    aWidget->style()->unpolish(aWidget);
    aWidget->style()->polish(aWidget);
}

// Passes the byte count so that the whole std::string is converted, not only up to a first zero
// byte; the size is narrowed to int as fromUtf8 takes it.
QString utf8(const std::string &aText)
{
    return QString::fromUtf8(aText.c_str(), int(aText.size()));
}

std::string utf8(const QString &aText)
{
    return aText.toUtf8().toStdString();
}
} // namespace

PatientNameForm::PatientNameForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PatientNameForm)
{
    ui->setupUi(this);
    // The gender items and the title list are filled before any slot of this form is connected.
    // The empty language gives the four titles without the German extra.
    fillGenderCombo();
    setTitleItems(QString());

    connect(ui->titleCombo, &QComboBox::currentTextChanged, this, &PatientNameForm::onTitleComboTextChanged);
    // Year typing runs the full check, so the warning line follows the year as it is typed.
    connect(ui->dateOfBirthForm, &DateOfBirthForm::signal_YearCombo_editTextChanged, this,
            &PatientNameForm::slotYearComboEditTextChanged);
    // The day counts as soon as it is typed (it is what a save stores), so the age, the date's
    // check and the page's buttons follow it at once.
    connect(ui->dateOfBirthForm, &DateOfBirthForm::signal_DayCombo_editTextChanged, this,
            &PatientNameForm::slotDayComboActivated);
    connect(ui->familyNameEditor, &QLineEdit::textChanged, this, &PatientNameForm::onFamilyNameEditorTextChanged);
    connect(ui->givenNameEditor, &QLineEdit::textChanged, this, &PatientNameForm::onGivenNameEditorTextChanged);
    // An activated day, month or year runs all three date slots; each rechecks only the date.
    connect(ui->dateOfBirthForm, &DateOfBirthForm::signal_dayMonthYearCombo_activated, this,
            &PatientNameForm::slotDayComboActivated);
    connect(ui->dateOfBirthForm, &DateOfBirthForm::signal_dayMonthYearCombo_activated, this,
            &PatientNameForm::slotMonthComboActivated);
    connect(ui->dateOfBirthForm, &DateOfBirthForm::signal_dayMonthYearCombo_activated, this,
            &PatientNameForm::slotYearComboActivated);
    // Stays hidden until isValid finds a missing field.
    ui->personalDetailsErrorContainer->hide();

    // One validator, owned by the form, serves all three text inputs.
    auto *lNulFree = new NulFreeValidator(this);
    ui->givenNameEditor->setValidator(lNulFree);
    ui->familyNameEditor->setValidator(lNulFree);
    ui->titleCombo->setValidator(lNulFree);
}

PatientNameForm::~PatientNameForm()
{
    delete ui;
}

DateOfBirthForm *PatientNameForm::dateOfBirthForm() const
{
    return ui->dateOfBirthForm;
}

void PatientNameForm::fillGenderCombo()
{
    // Blocked so that clearing and refilling never reach on_sexCombo_currentTextChanged, which
    // would clear the title and revalidate mid-fill. The item order must match GenderIndex: 0 not
    // specified, 1 female, 2 male.
    const QSignalBlocker lBlocker(ui->sexCombo);
    ui->sexCombo->clear();
    ui->sexCombo->addItem(tr("Please Specify", "Gender not chosen yet on the Add/Edit form"));
    ui->sexCombo->addItem(QCoreApplication::translate("Global", "Female", "Female gender - Used throughout app"));
    ui->sexCombo->addItem(QCoreApplication::translate("Global", "Male", "Male gender - Used throughout app"));
    ui->sexCombo->setCurrentIndex(GenderNotSpecified);
}

void PatientNameForm::translateTitles()
{
    // The title slots compare the title with these texts, so they must be in the language of the
    // combo's items. Dr ties to no gender.
    mMr = tr("Mr", "Title");
    mMrs = tr("Mrs", "Title");
    mMiss = tr("Miss", "Title");
    mDr = tr("Dr", "Title");
}

void PatientNameForm::setTitleItems(const QString &aLanguage)
{
    mLanguage = aLanguage;
    translateTitles();
    QStringList lTitles{mMr, mMrs, mMiss, mDr};
    // German adds a title that is not translated and ties to no gender.
    if (aLanguage == QLatin1String("de"))
        lTitles << QStringLiteral("Prof. Dr.");

    // A refill is no edit: the text typed stays, and nothing reacts to the passing states.
    const QString lText = ui->titleCombo->currentText();
    {
        const QSignalBlocker lBlocker(ui->titleCombo);
        ui->titleCombo->clear();
        ui->titleCombo->addItems(lTitles);
        // findText gives -1 for a typed title that is not in the list, which clears the selection;
        // setEditText then puts the typed text back either way.
        ui->titleCombo->setCurrentIndex(ui->titleCombo->findText(lText));
        ui->titleCombo->setEditText(lText);
    }
    // Owned by the line edit, which deletes the completer it replaces.
    auto *lCompleter = new QCompleter(lTitles, ui->titleCombo->lineEdit());
    lCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    ui->titleCombo->setCompleter(lCompleter);
}

QString PatientNameForm::givenNameText() const
{
    return ui->givenNameEditor->text();
}

QString PatientNameForm::familyNameText() const
{
    return ui->familyNameEditor->text();
}

bool PatientNameForm::checkGivenName()
{
    // A blank or whitespace-only name fails. Each check also leaves its own sentence in mMessage,
    // which missingFieldsText returns when only one field is missing.
    const bool lOk = !ui->givenNameEditor->text().trimmed().isEmpty();
    markError(ui->givenNameEditor, !lOk);
    if (!lOk)
        mMessage = tr("Please enter a first name.");
    return lOk;
}

bool PatientNameForm::checkFamilyName()
{
    const bool lOk = !ui->familyNameEditor->text().trimmed().isEmpty();
    markError(ui->familyNameEditor, !lOk);
    if (!lOk)
        mMessage = tr("Please enter a surname.");
    return lOk;
}

bool PatientNameForm::checkGender()
{
    const bool lOk = ui->sexCombo->currentIndex() != GenderNotSpecified;
    markError(ui->sexCombo, !lOk);
    if (!lOk)
        mMessage = tr("Please specify the gender of the patient.");
    return lOk;
}

bool PatientNameForm::checkDateOfBirth()
{
    QDate lDate;
    int lAge = 0;
    // The date must both be read from the sub-form and yield an age. The age label shows the age
    // or "Invalid" and is marked with the date's result.
    const bool lOk = ui->dateOfBirthForm->date(lDate) && ageInYears(lDate, lAge);
    ui->ageValue->setText(lOk ? QString::number(lAge) : tr("Invalid", "Age shown for an invalid date of birth"));
    markError(ui->ageValue, !lOk);
    ui->dateOfBirthForm->setErrorState(lOk);
    if (!lOk)
        mMessage = tr("Please specify a valid date of birth.");
    return lOk;
}

// Runs all four checks without stopping at the first failure, so every failing widget gets marked.
// With none missing, mMessage stays empty as isValid cleared it; with one, it holds that check's
// sentence. For example, a missing surname and gender give "Please enter the following fields:
// Surname and Gender". With four checks, the default case always has four names.
QString PatientNameForm::missingFieldsText(bool &aValid)
{
    QStringList lMissing;
    if (!checkGivenName())
        lMissing << tr("First Name", "Missing field in the warning of the Add/Edit form");
    if (!checkFamilyName())
        lMissing << tr("Surname", "Missing field in the warning of the Add/Edit form");
    if (!checkGender())
        lMissing << tr("Gender", "Missing field in the warning of the Add/Edit form");
    if (!checkDateOfBirth())
        lMissing << tr("Date of Birth", "Missing field in the warning of the Add/Edit form");

    aValid = lMissing.isEmpty();
    switch (lMissing.size()) {
    case 0:
    case 1:
        return mMessage;
    case 2:
        return tr("Please enter the following fields: ") + tr("%1 and %2").arg(lMissing[0], lMissing[1]);
    case 3:
        return tr("Please enter the following fields: ")
               + tr("%1, %2 and %3").arg(lMissing[0], lMissing[1], lMissing[2]);
    default:
        return tr("Please enter the following fields: ")
               + tr("%1, %2, %3 and %4").arg(lMissing[0], lMissing[1], lMissing[2], lMissing[3]);
    }
}

bool PatientNameForm::isValid(QString &aMessage)
{
    // Cleared first because a valid form sets no message, and mMessage would otherwise keep the
    // last warning.
    mMessage.clear();
    bool lValid = false;
    mMessage = missingFieldsText(lValid);
    mValid = lValid;
    ui->personalDetailsErrorContainer->setVisible(!lValid);
    ui->missingFieldsWarningLabel->setText(mMessage);
    aMessage = mMessage;
    return lValid;
}

bool PatientNameForm::isValid()
{
    QString lMessage;
    return isValid(lMessage);
}

QDate PatientNameForm::dateOfBirth() const
{
    QDate lDate;
    if (ui->dateOfBirthForm->date(lDate))
        return lDate;
    return QDate();
}

void PatientNameForm::onTitleComboTextChanged(const QString &aTitle)
{
    // During loadPatient the stored title and gender are shown as they are. Otherwise Mr picks
    // male, and Mrs or Miss picks female. Changing the gender box here runs
    // on_sexCombo_currentTextChanged, which finds the two in agreement and keeps the title.
    if (!mLoading) {
        if (aTitle == mMr)
            ui->sexCombo->setCurrentIndex(GenderMale);
        else if (aTitle == mMrs || aTitle == mMiss)
            ui->sexCombo->setCurrentIndex(GenderFemale);
    }
    isValid();
    emit signal_FormEdited();
}

// Connected by name through setupUi. Clears the title when it contradicts the gender. For example,
// title Mrs with gender Male clears it, as does Mr with any gender but male, or any gendered title
// with gender not specified. Any other title stays.
void PatientNameForm::on_sexCombo_currentTextChanged(const QString &)
{
    if (!mLoading) {
        const QString lTitle = ui->titleCombo->currentText();
        const int lGender = ui->sexCombo->currentIndex();
        const bool lFemaleTitle = lTitle == mMrs || lTitle == mMiss;
        const bool lGenderedTitle = lFemaleTitle || lTitle == mMr;
        if ((lGenderedTitle && lGender == GenderNotSpecified) || (lGender == GenderMale && lFemaleTitle)
            || (lGender != GenderMale && lTitle == mMr)) {
            // Index -1 drops the selected item; the edit text is cleared separately because the
            // combo is editable.
            ui->titleCombo->setCurrentIndex(-1);
            ui->titleCombo->clearEditText();
        }
    }
    isValid();
    emit signal_FormEdited();
}

void PatientNameForm::slotYearComboEditTextChanged(const QString &)
{
    isValid();
    emit signal_FormEdited();
}

void PatientNameForm::onFamilyNameEditorTextChanged(const QString &)
{
    isValid();
    emit signal_FormEdited();
}

void PatientNameForm::onGivenNameEditorTextChanged(const QString &)
{
    isValid();
    emit signal_FormEdited();
}

void PatientNameForm::slotDayComboActivated(const QString &)
{
    // Only the date is rechecked; the names and gender keep their marks from the last full check.
    checkDateOfBirth();
    emit signal_FormEdited();
}

void PatientNameForm::slotMonthComboActivated(const QString &)
{
    checkDateOfBirth();
    emit signal_FormEdited();
}

void PatientNameForm::slotYearComboActivated(const QString &)
{
    checkDateOfBirth();
    emit signal_FormEdited();
}

void PatientNameForm::loadPatient(const Veskar::Patient &aPatient)
{
    // Set while the widgets are filled so that neither the title nor the gender forces the other.
    // The slots still revalidate and emit signal_FormEdited meanwhile.
    mLoading = true;
    const Veskar::Name &lName = aPatient.name();
    // As in setTitleItems, a stored title that has no item is still shown as text.
    ui->titleCombo->setCurrentIndex(ui->titleCombo->findText(utf8(lName.title())));
    ui->titleCombo->setEditText(utf8(lName.title()));
    ui->familyNameEditor->setText(utf8(lName.familyName()));
    ui->givenNameEditor->setText(utf8(lName.givenName()));
    ui->dateOfBirthForm->loadPatient(aPatient);

    // The stored sex is kept as is and the box index chosen for it is remembered, so storePatient
    // can tell whether the user changed the gender.
    mLoadedSex = aPatient.sex();
    if (!aPatient.isValid())
        mLoadedGenderIndex = GenderNotSpecified;
    else if (aPatient.sex() == Veskar::SexMale)
        mLoadedGenderIndex = GenderMale;
    else if (aPatient.sex() == Veskar::SexUnknown)
        mLoadedGenderIndex = GenderFemale;
    else
        mLoadedGenderIndex = GenderNotSpecified; // a value this form has no item for: ask
    ui->sexCombo->setCurrentIndex(mLoadedGenderIndex);
    mLoading = false;
    // Taken after the editors are filled, so mShownNameWhenLoaded is the trimmed form of the
    // stored name and storePatient can tell which parts were edited.
    mLoadedName = lName;
    mShownNameWhenLoaded = shownName();

    ui->titleCombo->setFocus();
    // Marks the loaded patient's missing fields at once.
    isValid();
}

Veskar::Name PatientNameForm::shownName() const
{
    // Veskar::Name takes the family name, the given name and the title, in that order.
    return Veskar::Name(utf8(ui->familyNameEditor->text().trimmed()), utf8(ui->givenNameEditor->text().trimmed()),
                        utf8(ui->titleCombo->currentText().trimmed()));
}

void PatientNameForm::storePatient(Veskar::Patient &aPatient)
{
    // Names are stored trimmed; one stored otherwise keeps its blanks until it is edited.
    const Veskar::Name lShown = shownName();
    aPatient.setName(Veskar::Name(
        loadedUnlessChanged(lShown.familyName(), mShownNameWhenLoaded.familyName(), mLoadedName.familyName()),
        loadedUnlessChanged(lShown.givenName(), mShownNameWhenLoaded.givenName(), mLoadedName.givenName()),
        loadedUnlessChanged(lShown.title(), mShownNameWhenLoaded.title(), mLoadedName.title())));
    // An unchanged gender index writes back exactly the loaded sex. A changed one stores SexMale
    // for male and SexUnknown otherwise.
    const int lGender = ui->sexCombo->currentIndex();
    if (lGender == mLoadedGenderIndex)
        aPatient.setSex(mLoadedSex);
    else
        aPatient.setSex(lGender == GenderMale ? Veskar::SexMale : Veskar::SexUnknown);
    ui->dateOfBirthForm->storePatient(aPatient);
}

void PatientNameForm::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        // retranslateUi rewrites the designer's texts. The gender items are filled by code, so
        // they are refilled, which resets the index; the chosen index is then put back with
        // signals blocked.
        ui->retranslateUi(this);
        // The gender chosen stays; only its words change.
        const int lGender = ui->sexCombo->currentIndex();
        fillGenderCombo();
        {
            const QSignalBlocker lBlocker(ui->sexCombo);
            ui->sexCombo->setCurrentIndex(lGender);
        }
        // Only the comparison texts are renewed here; the title items themselves are refilled by
        // setTitleItems.
        translateTitles();
        // The age ("Invalid") and the warning line are texts too.
        isValid();
    }
    QWidget::changeEvent(aEvent);
}
