/*
 * A page that adds a new patient or edits a stored one, built from sub-forms for name, medical
 * details, address, risk factors, notes and supplements. It holds two copies of the patient:
 * mStoredPatient, as last read or written, and mEditedPatient, which collectFormData fills from
 * the sub-forms. The Save button is enabled only while the two copies differ. Both showPatient
 * overloads end in the one that sets the copies, refills the sub-forms with their edit signals
 * cut, and refreshes every indicator. savePatient validates, searches for duplicates, writes
 * through the model, and answers a write that met another desk's change through offerReload.
 */
#include "add_patient_form.h"
#include "ui_addpatientform.h"

#include "display/display_helpers.h"
#include "medical_details_form.h"
#include "notes_form.h"
#include "patient_address_form.h"
#include "patient_name_form.h"
#include "risk_factors_form.h"
#include "supplements_form.h"
#include "display/text_elider.h"
#include "stale_edit.h"

#include "model/model.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// Indexes of ui->tabWidget's pages. They are used to switch to the page of a failing sub-form and
// to place the note indicator.
enum Tab
{
    PersonalDetailsTab = 0,
    RiskFactorsTab = 1,
    NotesTab = 2
};

// Model calls block the GUI thread; the operator sees that they do.
class WaitCursor
{
public:
    // Each instance pushes one override cursor and its destructor pops it. A block around a model
    // call therefore restores the cursor on every way out of that block.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would pop the cursor a second time.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The box starts with no title; retranslate sets the titles later. Added to the box's layout, the
// sub-form gets the box as its parent.
QGroupBox *groupBoxAround(QWidget *aForm, QWidget *aParent)
{
    auto *lBox = new QGroupBox(aParent);
    auto *lLayout = new QVBoxLayout(lBox);
    lLayout->setContentsMargins(6, 2, 6, 4);
    lLayout->addWidget(aForm);
    return lBox;
}

// The explicit length keeps a name that holds a NUL byte whole, rather than cutting it there.
QString utf8(const std::string &aText)
{
    return QString::fromUtf8(aText.c_str(), int(aText.size()));
}

using Veskar::Patient;

// The whole Name is read from aTo, one part is replaced through the member-pointer pair, and the
// Name is written back. Copying the title therefore leaves aTo's given and family names as they
// were.
template <void (Veskar::Name::*Set)(std::string), const std::string &(Veskar::Name::*Get)() const>
void copyNamePart(const Patient &aFrom, Patient &aTo)
{
    Veskar::Name lName = aTo.name();
    (lName.*Set)((aFrom.name().*Get)());
    aTo.setName(lName);
}

// The fields of the page, each copied on its own when a user keeps their changes.
const std::vector<StaleEdit::Field<Patient>> gPatientFields = StaleEdit::withAddressFields<Patient>({
    &copyNamePart<&Veskar::Name::setTitle, &Veskar::Name::title>,
    &copyNamePart<&Veskar::Name::setGivenName, &Veskar::Name::givenName>,
    &copyNamePart<&Veskar::Name::setFamilyName, &Veskar::Name::familyName>,
    [](const Patient &aFrom, Patient &aTo) { aTo.setSex(aFrom.sex()); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setDateBirth(aFrom.dateBirth()); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setMedicalReference(aFrom.medicalReference()); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setNotes(aFrom.notes()); },
    [](const Patient &aFrom, Patient &aTo) {
        aTo.setIntraOcularLensFitted(Veskar::EyeLeft, aFrom.isIntraOcularLensFitted(Veskar::EyeLeft));
    },
    [](const Patient &aFrom, Patient &aTo) {
        aTo.setIntraOcularLensFitted(Veskar::EyeRight, aFrom.isIntraOcularLensFitted(Veskar::EyeRight));
    },
    [](const Patient &aFrom, Patient &aTo) { aTo.setEyeAge(Veskar::EyeLeft, aFrom.eyeAge(Veskar::EyeLeft)); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setEyeAge(Veskar::EyeRight, aFrom.eyeAge(Veskar::EyeRight)); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setDiabetes(aFrom.diabetes()); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setWeight(aFrom.weight()); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setHeight(aFrom.height()); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setFagsPerDay(aFrom.fagsPerDay()); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setAlcoholPerWeek(aFrom.alcoholPerWeek()); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setVegetablePortionsPerDay(aFrom.vegetablePortionsPerDay()); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setAMDFamilyHistory(aFrom.AMDFamilyHistory()); },
    [](const Patient &aFrom, Patient &aTo) { aTo.setEyeColour(aFrom.eyeColour()); },
});
} // namespace

// Builds the page once. Sub-form edits are not connected here; only showPatient connects them,
// after a patient is loaded.
AddPatientForm::AddPatientForm(const QString &aOperatorName, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AddPatientForm)
    , mOperatorName(aOperatorName)
{
    ui->setupUi(this);

    // The note indicator sits on the Notes tab while the notes hold any text.
    mNoteIndicator = new QLabel(ui->tabWidget);
    mNoteIndicator->setObjectName(QStringLiteral("noteIndicator"));
    mNoteIndicator->setPixmap(QPixmap(QStringLiteral(":/icons/noteindicator")));
    mNoteIndicator->setStyleSheet(QStringLiteral("max-height: 15px; max-width: 15px; margin-right: 10px;"));
    mNoteIndicator->setScaledContents(true);
    ui->tabWidget->tabBar()->setTabButton(NotesTab, QTabBar::RightSide, mNoteIndicator);
    // Hidden until updateNoteIndicator finds text in the notes.
    mNoteIndicator->hide();

    // The elider's text reaches the label only through the textChanged connection made at the end
    // of the constructor.
    mNameElider = new TextElider(ui->editingName, Qt::ElideRight);

    mErrorContainer = new QWidget(ui->contentsWidget);
    mErrorContainer->setObjectName(QStringLiteral("errorContainer"));
    mErrorContainer->setAttribute(Qt::WA_StyledBackground, true);
    mErrorContainer->hide();
    auto *lErrorLayout = new QHBoxLayout(mErrorContainer);
    lErrorLayout->setSpacing(2);
    lErrorLayout->setContentsMargins(4, 4, 4, 4);
    mNameClashLabel = new QLabel(mErrorContainer);
    mNameClashLabel->setObjectName(QStringLiteral("nameClashLabel"));
    mNameClashLabel->setWordWrap(true);
    lErrorLayout->addWidget(mNameClashLabel, 1);
    mNameClashButton = new QPushButton(mErrorContainer);
    mNameClashButton->setObjectName(QStringLiteral("nameClashButton"));
    mNameClashButton->setProperty("MainScreenOptionButton", true);
    mNameClashButton->setIcon(QIcon(QStringLiteral(":/icons/comboarrowdisabled")));
    lErrorLayout->addWidget(mNameClashButton);
    connect(mNameClashButton, &QPushButton::clicked, this, &AddPatientForm::slot_ShowExistingUsers);

    // Created without a parent. groupBoxAround's layouts reparent them into the page, so they are
    // deleted with it.
    mNameForm = new PatientNameForm;
    mAddressForm = new PatientAddressForm;
    mMedicalDetailsForm = new MedicalDetailsForm;
    mRiskFactorsForm = new RiskFactorsForm;
    mNotesForm = new NotesForm;
    mSupplementsForm = new SupplementsForm;

    // Row 0 holds the clash strip above the three boxes. The stretch in row 4 keeps the boxes
    // packed at the top when the area is taller than they need.
    auto *lContents = new QGridLayout(ui->contentsWidget);
    lContents->setSpacing(4);
    lContents->addWidget(mErrorContainer, 0, 0);
    mNameGroupBox = groupBoxAround(mNameForm, ui->contentsWidget);
    mMedicalGroupBox = groupBoxAround(mMedicalDetailsForm, ui->contentsWidget);
    mContactGroupBox = groupBoxAround(mAddressForm, ui->contentsWidget);
    lContents->addWidget(mNameGroupBox, 1, 0);
    lContents->addWidget(mMedicalGroupBox, 2, 0);
    lContents->addWidget(mContactGroupBox, 3, 0);
    lContents->setRowStretch(4, 1);

    auto *lRiskContents = new QVBoxLayout(ui->riskFactorTabContents);
    mRiskFactorsGroupBox = groupBoxAround(mRiskFactorsForm, ui->riskFactorTabContents);
    lRiskContents->addWidget(mRiskFactorsGroupBox);
    lRiskContents->addStretch(1);

    auto *lNotesContents = new QVBoxLayout(ui->notesTabContents);
    mNotesGroupBox = groupBoxAround(mNotesForm, ui->notesTabContents);
    lNotesContents->addWidget(mNotesGroupBox);

    auto *lSupplementsContents = new QVBoxLayout(ui->supplementationTab);
    lSupplementsContents->addWidget(groupBoxAround(mSupplementsForm, ui->supplementationTab));

    // A Qt::Popup window closes when the user clicks outside it. showPatient also hides it
    // whenever another patient is shown.
    mClashPopup = new QWidget(this, Qt::Popup);
    mClashPopup->setObjectName(QStringLiteral("clashEntryPopup"));
    mClashPopup->setAttribute(Qt::WA_StyledBackground, true);
    auto *lPopupLayout = new QGridLayout(mClashPopup);
    lPopupLayout->setSpacing(4);

    // Must follow the creation of the group boxes and the clash button, whose texts it sets.
    retranslate();
    // Run before any patient is shown. It copies the sub-forms' initial values into mEditedPatient
    // and sets the buttons and indicator from them.
    slot_FormEdited();

    connect(this, &AddPatientForm::signal_RequestEditExistingPatient, this,
            &AddPatientForm::slot_RequestEditExistingPatient);
    // Without this connection, the elided texts would never reach editingName.
    connect(mNameElider, &TextElider::textChanged, ui->editingName, &QLabel::setText);
    ui->backToHomeButton->setShortcut(QKeySequence(tr("Ctrl+Alt+H", "Shortcut for Home button")));
    ui->selectPatient->setShortcut(QKeySequence(tr("Ctrl+Shift+P", "Shortcut for Select Patient button")));
    ui->saveButton->setShortcut(QKeySequence(tr("Ctrl+Alt+S", "Shortcut for Select Patient button")));
    ui->testPatientButton->setShortcut(QKeySequence(tr("Ctrl+Alt+T", "Shortcut for Test Patient button")));
}

AddPatientForm::~AddPatientForm()
{
    delete ui;
}

// Covers five sub-forms; the supplements form is not among them. UniqueConnection keeps repeated
// showPatient calls from stacking connections, which would run slot_FormEdited several times for
// one edit.
void AddPatientForm::connectSubForms(bool aConnect)
{
    const QList<QObject *> lForms{mNameForm, mMedicalDetailsForm, mAddressForm, mRiskFactorsForm, mNotesForm};
    for (QObject *lForm : lForms) {
        if (aConnect)
            connect(lForm, SIGNAL(signal_FormEdited()), this, SLOT(slot_FormEdited()), Qt::UniqueConnection);
        else
            disconnect(lForm, SIGNAL(signal_FormEdited()), this, SLOT(slot_FormEdited()));
    }
}

// Every sub-form is filled from mEditedPatient, not from the stored copy, so values kept after a
// reload show again.
void AddPatientForm::loadSubForms()
{
    mNameForm->loadPatient(mEditedPatient);
    mMedicalDetailsForm->loadPatient(mEditedPatient);
    mAddressForm->loadPatient(mEditedPatient);
    mRiskFactorsForm->loadPatient(mEditedPatient);
    mNotesForm->loadPatient(mEditedPatient);
    mSupplementsForm->setPatient(mEditedPatient, mOperatorName);
}

// Shows a patient with no unsaved changes. The same patient becomes both copies, so Save starts
// disabled.
void AddPatientForm::showPatient(const Veskar::Patient &aPatient, bool aEditMode, const QString &aNameShown)
{
    showPatient(aPatient, aPatient, aEditMode, aNameShown);
}

// Both copies are set before loadSubForms and before updateSaveButton compares them. The edit
// signals come back only after every update has run.
void AddPatientForm::showPatient(const Veskar::Patient &aStored, const Veskar::Patient &aEdited, bool aEditMode,
                                 const QString &aNameShown)
{
    // The sub-forms are filled without reporting edits: what they show is as it is set here.
    connectSubForms(false);
    // An open list of matching patients belongs to the patient shown before.
    mClashPopup->hide();

    mEditMode = aEditMode;
    mEditedPatient = aEdited;
    mStoredPatient = aStored;
    loadSubForms();

    updateNoteIndicator();
    mNameElider->setText(aNameShown);
    showModeTexts();
    setClashTexts();
    updateSaveButton();
    updateTestButton();
    updateClashingPatients();

    connectSubForms(true);
    // Each patient shown starts on the Personal Details tab, whichever tab was open before.
    ui->tabWidget->setCurrentIndex(PersonalDetailsTab);
}

// A new patient starts with no name and today's date of birth. Both copies are equal, so Save
// stays disabled until a field changes.
void AddPatientForm::startAddPatient()
{
    Veskar::Patient lNew;
    lNew.setDateBirth(toEDate(QDate::currentDate()));
    showPatient(lNew, false, QString());
}

// Returns false, leaving the page as it was, when the model returns a non-zero code. On success
// the page scrolls to its top and shows the patient in edit mode.
bool AddPatientForm::startEditPatient(Veskar::FerovanPid aPatientId)
{
    // Read first: a patient that cannot be read must never be shown blank under its real
    // identifier, or a save would blank the stored record.
    Veskar::Patient lPatient;
    lPatient.setDateBirth(toEDate(QDate::currentDate()));
    lPatient.setPId(aPatientId);
    int lResult = 0;
    {
        // The cursor is restored when this block ends, before any message box opens.
        const WaitCursor lWait;
        lResult = Veskar::Model::instance()->getPatient(lPatient, false);
    }
    if (lResult != 0) {
        QMessageBox::critical(this, tr("Error loading patient"),
                              tr("There has been an error loading the patient from the database. Error %1")
                                  .arg(lResult),
                              QMessageBox::Ok);
        return false;
    }

    // Brings the top-left corner of the scrolled page into view, so an edit starts at the top.
    ui->scrollArea->ensureVisible(0, 0, 50, 50);
    showPatient(lPatient, true, nameShown(lPatient));
    return true;
}

// Empty only when both the given and the family name are empty. The pattern is translatable, so a
// language can put the surname first.
QString AddPatientForm::nameShown(const Veskar::Patient &aPatient) const
{
    const Veskar::Name &lName = aPatient.name();
    if (lName.givenName().empty() && lName.familyName().empty())
        return QString();
    return tr("%1 %2", "Given name and surname of the patient being edited")
        .arg(utf8(lName.givenName()), utf8(lName.familyName()));
}

// Kept for later saves, where it is passed to the model with each write. The supplements form gets
// it at once.
void AddPatientForm::setCurrentOperatorName(const QString &aName)
{
    mOperatorName = aName;
    mSupplementsForm->setOperatorName(aName);
}

// Runs on each edit reported by a connected sub-form. The copy is refreshed first because
// updateSaveButton compares it with the stored one.
void AddPatientForm::slot_FormEdited()
{
    collectFormData();
    updateSaveButton();
    updateTestButton();
    updateClashingPatients();
    updateNoteIndicator();
}

// The supplements form is not collected here. Callers run this before comparing with
// mStoredPatient, since the copy is otherwise only as recent as the last reported edit.
void AddPatientForm::collectFormData()
{
    mNameForm->storePatient(mEditedPatient);
    mMedicalDetailsForm->storePatient(mEditedPatient);
    mAddressForm->storePatient(mEditedPatient);
    mRiskFactorsForm->storePatient(mEditedPatient);
    mNotesForm->storePatient(mEditedPatient);
}

// Also keeps an unchanged record from being written again.
void AddPatientForm::updateSaveButton()
{
    ui->saveButton->setEnabled(mEditedPatient != mStoredPatient);
}

// Only a valid name is needed here. savePatient checks the other sub-forms when the button is
// pressed and refuses with a message.
void AddPatientForm::updateTestButton()
{
    ui->testPatientButton->setEnabled(mNameForm->isValid());
}

void AddPatientForm::updateNoteIndicator()
{
    mNoteIndicator->setVisible(!mNotesForm->isEmpty());
}

// Edit mode shows the patient's name in the header; add mode shows the description in its place.
void AddPatientForm::showModeTexts()
{
    ui->addNewPatientGroupBox->setTitle(mEditMode ? tr("Editing Existing Patient") : tr("Adding New Patient"));
    ui->editingName->setVisible(mEditMode);
    ui->descriptionLabel->setVisible(!mEditMode);
}

// Switches to the failing sub-form's tab before the message, so the user sees the field it names.
// Returns false so that savePatient can return it directly.
bool AddPatientForm::refuseIncomplete(int aTab, const QString &aMessage)
{
    ui->tabWidget->setCurrentIndex(aTab);
    QMessageBox::critical(this, tr("Incomplete patient details"), aMessage, QMessageBox::Ok);
    return false;
}

// Returns true only when the model stored the patient; with aThenTest it then also asks for a test
// screen. The order is validation, collection, the duplicate search, the write, and then handling
// of the result code.
bool AddPatientForm::savePatient(bool aThenTest)
{
    QString lMessage;
    // Checked in tab order; the first failure decides which tab is shown.
    if (!mNameForm->isValid(lMessage))
        return refuseIncomplete(PersonalDetailsTab, lMessage);
    if (!mMedicalDetailsForm->isValid(lMessage))
        return refuseIncomplete(PersonalDetailsTab, lMessage);
    if (!mAddressForm->isValid(lMessage))
        return refuseIncomplete(PersonalDetailsTab, lMessage);
    if (!mRiskFactorsForm->isValid(lMessage))
        return refuseIncomplete(RiskFactorsTab, lMessage);
    if (!mNotesForm->isValid(lMessage))
        return refuseIncomplete(NotesTab, lMessage);

    // Collected only after every check has passed. The duplicate test and the write both read
    // mEditedPatient.
    collectFormData();

    int lCode = 0;
    // A failed search stops the save, because a duplicate could then not be ruled out.
    if (!searchDuplicateCandidates(lCode)) {
        QMessageBox::critical(this, tr("Error checking patient"),
                              tr("There has been an error checking for duplicate patients. The patient has not "
                                 "been saved. Error %1")
                                  .arg(lCode),
                              QMessageBox::Ok);
        return false;
    }
    if (isDuplicatePatient(mEditedPatient)) {
        QMessageBox::critical(this, tr("Duplicate patient"),
                              mEditMode ? tr("You cannot edit an existing patient to have the same name, address and "
                                             "date of birth as another existing patient.")
                                        : tr("You cannot add a new patient with the same name, address and date of "
                                             "birth as an existing patient."),
                              QMessageBox::Ok);
        return false;
    }

    const std::string lOperator = mOperatorName.toUtf8().toStdString();
    int lResult = 0;
    {
        // The wait cursor covers only the write, so the messages below show the normal cursor.
        const WaitCursor lWait;
        lResult = mEditMode ? Veskar::Model::instance()->editThisPatient(mEditedPatient, lOperator)
                            : Veskar::Model::instance()->addThisPatient(mEditedPatient, lOperator);
    }
    if (lResult != 0) {
        if (!mEditMode && lResult == Veskar::ErrorCodes::Changed && mEditedPatient.isValid()) {
            // An earlier save whose outcome was not known did add the patient, and another desk
            // has changed it since: the page edits that patient from here on, never adding it
            // again.
            Veskar::Patient lAdded;
            // mStoredPatient gets only the identifier, which offerReload needs to read the patient
            // as it is stored now.
            lAdded.setPId(mEditedPatient.pId());
            mStoredPatient = lAdded;
            mEditMode = true;
            offerReload();
        } else if (mEditMode && lResult == Veskar::ErrorCodes::Changed) {
            offerReload();
        } else if (mEditMode && lResult == Veskar::ErrorCodes::NotFound) {
            QMessageBox::critical(this,
                                  //: Title of the message when a patient being edited was removed at another desk
                                  tr("Patient No Longer Stored"),
                                  //: Message when a patient being edited was removed at another desk
                                  tr("This patient is no longer in the database: it was removed at another desk, for "
                                     "example by a restore of a backup. Your changes have not been saved."),
                                  QMessageBox::Ok);
        } else if (const QString lWords = notSavedText(lResult); !lWords.isEmpty()) {
            // Write refusals and connection errors get their own words. Any other code falls
            // through to the generic messages, which show the raw number.
            QMessageBox::critical(this, notSavedTitle(lResult), lWords, QMessageBox::Ok);
        } else if (mEditMode) {
            QMessageBox::critical(this, tr("Error editing patient"),
                                  tr("There has been an error editing the patient. Error %1").arg(lResult),
                                  QMessageBox::Ok);
        } else {
            QMessageBox::critical(this, tr("Error adding patient"),
                                  tr("There has been an error adding the patient to the database. Error %1").arg(lResult),
                                  QMessageBox::Ok);
        }
        return false;
    }
    if (!mEditMode) {
        // From here on the patient is stored: the page edits it, whatever follows, so that it
        // can never be added a second time.
        if (!aThenTest && startEditPatient(mEditedPatient.pId()))
            return true;
        // Reached for a test, or when the re-read in startEditPatient failed after showing its own
        // error. Either way the page switches to edit mode on the copy just written.
        mEditMode = true;
        // Stored now, the patient can take dosages.
        mSupplementsForm->setPatient(mEditedPatient, mOperatorName);
        showModeTexts();
        setClashTexts();
    }
    // The written copy becomes the stored one, so Save stays disabled until the next edit.
    mStoredPatient = mEditedPatient;
    mNameElider->setText(utf8(mEditedPatient.name().toString()));
    updateSaveButton();
    updateTestButton();
    updateClashingPatients();
    // Asked for last, once the page has taken the saved patient.
    if (aThenTest)
        emit signal_RequestNewTestScreen(mEditedPatient.pId(), true);
    return true;
}

// Chooses one of four titles from two facts: edit or add mode, and whether the outcome is unknown
// (Unconfirmed) rather than a known failure. For example, an add that ended Unconfirmed gives
// "Patient Not Confirmed".
QString AddPatientForm::notSavedTitle(int aCode) const
{
    const bool lUnknown = aCode == Veskar::ErrorCodes::Unconfirmed;
    if (mEditMode && lUnknown) {
        //: Title of the message when it is not known whether a patient's changes were stored
        return tr("Changes Not Confirmed");
    }
    if (mEditMode) {
        //: Title of the message when a patient's changes were not stored
        return tr("Changes Not Saved");
    }
    if (lUnknown) {
        //: Title of the message when it is not known whether a new patient was stored
        return tr("Patient Not Confirmed");
    }
    //: Title of the message when a new patient was not stored
    return tr("Patient Not Added");
}

// A text from writeRefusalText comes before the codes handled here. An empty result tells
// savePatient to use its generic messages.
QString AddPatientForm::notSavedText(int aCode) const
{
    if (const QString lRefusal = writeRefusalText(aCode); !lRefusal.isEmpty())
        return lRefusal;
    switch (aCode) {
    case Veskar::ErrorCodes::NoConnection:
        if (mEditMode) {
            //: Message when the connection broke and a patient's changes were not stored
            return tr("The connection to the database was lost, so your changes to the patient have not been saved. "
                      "Save again once the database can be reached.");
        }
        //: Message when the connection broke and a new patient was not stored
        return tr("The connection to the database was lost, so the patient has not been added. Save again once the "
                  "database can be reached.");
    case Veskar::ErrorCodes::Unconfirmed:
        // Sent again, the write finds what the first send stored: the patient is never stored
        // twice, and the user's own change is never taken for another desk's.
        if (mEditMode) {
            //: Message when the connection broke while a patient's changes were stored and whether they were is not known
            return tr("The connection to the database was lost while your changes were being saved, so it cannot be "
                      "told yet whether they were stored. Save again once the database can be reached: the patient is "
                      "then stored as this page shows it.");
        }
        //: Message when the connection broke while a new patient was stored and whether it was is not known
        return tr("The connection to the database was lost while the patient was being added, so it cannot be told "
                  "yet whether the patient was stored. Save again once the database can be reached: the patient is "
                  "then stored once, as this page shows it.");
    default:
        return QString();
    }
}

// Asks the user, then reads the patient again whatever the answer. The work is done on local
// copies, so a failed read leaves both copies and the sub-forms as they were.
void AddPatientForm::offerReload()
{
    const bool lReload =
        StaleEdit::askReload(this,
                             //: Title of the message when a patient being edited was changed at another desk
                             tr("Patient Changed at Another Desk"),
                             //: Message when a patient being edited was changed at another desk
                             tr("The patient's details were changed at another desk after you opened them, so your "
                                "changes have not been saved. Do you want to reload the patient's details? Your "
                                "changes on this page will then be lost."),
                             //: Button that reloads a patient changed at another desk
                             tr("Reload"),
                             //: Button that keeps the unsaved changes on the page
                             tr("Keep My Changes"));
    // Either way the page goes on from the patient as stored now, so that the next save goes
    // over that version; kept changes are put back on it.
    Veskar::Patient lStored = mStoredPatient;
    Veskar::Patient lEdited = mEditedPatient;
    int lResult = 0;
    {
        const WaitCursor lWait;
        lResult = StaleEdit::reload<Veskar::Patient>(
            lStored, lEdited, !lReload,
            [](Veskar::Patient &aPatient) { return Veskar::Model::instance()->getPatient(aPatient, false); },
            gPatientFields);
    }
    if (lResult != 0) {
        QMessageBox::critical(this, tr("Error loading patient"),
                              tr("There has been an error loading the patient from the database. Error %1")
                                  .arg(lResult),
                              QMessageBox::Ok);
        return;
    }
    // Shown in edit mode with the patient as read again. If the kept values differ from it, Save
    // is enabled for the next attempt.
    showPatient(lStored, lEdited, true, nameShown(lStored));
}

// Returns true when the caller may leave the page: nothing is unsaved, a save succeeded, or the
// changes were discarded. Cancel, Escape or a failed save returns false.
bool AddPatientForm::confirmUnsavedChanges()
{
    if (mEditedPatient == mStoredPatient)
        return true;

    QMessageBox lBox(QMessageBox::Question, tr("Patient Data Not Saved"),
                     tr("Do you want to save or discard the changes to the patient details before continuing?"),
                     QMessageBox::NoButton, this);
    QPushButton *lSave = lBox.addButton(tr("Save"), QMessageBox::YesRole);
    QPushButton *lDiscard = lBox.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    QPushButton *lCancel = lBox.addButton(tr("Cancel"), QMessageBox::NoRole);
    lBox.setDefaultButton(lSave);
    lBox.setEscapeButton(lCancel);
    lBox.exec();

    if (lBox.clickedButton() == lSave)
        return savePatient(false);
    if (lBox.clickedButton() == lDiscard) {
        // Only the edited copy is reset; the sub-forms keep their values until the next
        // showPatient.
        mEditedPatient = mStoredPatient;
        return true;
    }
    return false;
}

// A page that was never shown cannot hold the user's changes, so it does not stop the close.
// mShown is set in showEvent.
bool AddPatientForm::isCloseRefused()
{
    if (!mShown)
        return false;
    return !confirmUnsavedChanges();
}

void AddPatientForm::on_backToHomeButton_clicked()
{
    // Collected first, so that confirmUnsavedChanges compares the sub-forms as they are now.
    collectFormData();
    if (confirmUnsavedChanges())
        emit signal_RequestPageSwitch(0);
}

void AddPatientForm::on_selectPatient_clicked()
{
    collectFormData();
    if (confirmUnsavedChanges())
        emit signal_RequestPageSwitch(1);
}

void AddPatientForm::on_saveButton_clicked()
{
    savePatient(false);
}

void AddPatientForm::on_testPatientButton_clicked()
{
    savePatient(true);
}

// The address layout and the list of name titles both depend on the language.
void AddPatientForm::slot_LanguageChanged(const QString &currentLanguage)
{
    mLanguage = currentLanguage;
    mAddressForm->pageForLanguage(currentLanguage);
    mNameForm->setTitleItems(currentLanguage);
}

// Sets the texts of widgets built in code, which retranslateUi does not reach; changeEvent runs
// both.
void AddPatientForm::retranslate()
{
    mNameGroupBox->setTitle(tr("Name and Date of Birth"));
    mMedicalGroupBox->setTitle(tr("Medical Details"));
    mContactGroupBox->setTitle(tr("Contact Details"));
    mRiskFactorsGroupBox->setTitle(tr("Risk Factors"));
    mNotesGroupBox->setTitle(tr("Patient Related Notes"));
    mNameClashButton->setText(tr("Matching Patients"));
}

void AddPatientForm::resizeEvent(QResizeEvent *aEvent)
{
    QWidget::resizeEvent(aEvent);
    // The header label's width follows the page, so the full name is fitted again.
    mNameElider->setText(mNameElider->fullText());
}

void AddPatientForm::showEvent(QShowEvent *aEvent)
{
    QWidget::showEvent(aEvent);
    mShown = true;
    // Before the first show, the elider works from the label's size hint; here the label has its
    // real width.
    mNameElider->setText(mNameElider->fullText());
}

void AddPatientForm::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        // retranslateUi resets the designer's texts, so the mode and clash texts set in code are
        // applied again after it.
        ui->retranslateUi(this);
        retranslate();
        showModeTexts();
        setClashTexts();
    }
    QWidget::changeEvent(aEvent);
}
