#pragma once

#include "model/patient.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace Ui {
class AddPatientForm;
}

class MedicalDetailsForm;
class NotesForm;
class PatientAddressForm;
class PatientNameForm;
class QGroupBox;
class QLabel;
class QPushButton;
class RiskFactorsForm;
class SupplementsForm;
class TextElider;

// Page 2: enrols a new patient or edits a stored one. It keeps the patient as the sub-forms
// show it (edited) and as last loaded or saved (stored); they differ while there are unsaved
// changes. Warns of stored patients with the same surname and date of birth and refuses a
// duplicate of one of them.
class AddPatientForm : public QWidget
{
    Q_OBJECT
public:
    explicit AddPatientForm(const QString &aOperatorName, QWidget *parent = nullptr);
    ~AddPatientForm() override;

    // Add mode with an empty patient born today.
    void startAddPatient();
    // Edit mode for that stored patient. False, with the error shown and the page as it was,
    // when the patient cannot be read.
    bool startEditPatient(Veskar::FerovanPid aPatientId);
    void setCurrentOperatorName(const QString &aName);
    // True when the page was shown, holds unsaved details and the operator kept them (Cancel,
    // or a Save that failed).
    bool isCloseRefused();

    // Validates, refuses duplicates and writes the patient; with aThenTest asks for the testing
    // screen afterwards. True when the patient was written.
    bool savePatient(bool aThenTest);
    // True when the page may be left: nothing unsaved, or saved or discarded on request.
    bool confirmUnsavedChanges();
    // Whether a stored patient of the matching list has the same name (ignoring case and
    // surrounding blanks) and address (ignoring surrounding blanks).
    bool isDuplicatePatient(const Veskar::Patient &aPatient) const;

    bool isEditMode() const { return mEditMode; }
    const Veskar::Patient &editedPatient() const { return mEditedPatient; }
    const Veskar::Patient &storedPatient() const { return mStoredPatient; }
    const std::vector<Veskar::Patient> &matchingPatients() const { return mMatchingPatients; }
    QString currentOperatorName() const { return mOperatorName; }
    QString language() const { return mLanguage; }

public slots:
    void slot_LanguageChanged(const QString &currentLanguage);
    void slot_FormEdited();
    void slot_ShowExistingUsers();
    void slot_RequestEditExistingPatient(Veskar::FerovanPid aPatientId);

signals:
    void signal_RequestPageSwitch(int page);
    void signal_RequestNewTestScreen(const Veskar::FerovanPid patientId, bool newTest);
    void signal_RequestEditExistingPatient(Veskar::FerovanPid aPatientId);

protected:
    void resizeEvent(QResizeEvent *aEvent) override;
    void showEvent(QShowEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_backToHomeButton_clicked();
    void on_selectPatient_clicked();
    void on_saveButton_clicked();
    void on_testPatientButton_clicked();

private:
    void connectSubForms(bool aConnect);
    void loadSubForms();
    // Shows aPatient as stored, to be added (aEditMode false) or edited, with aNameShown in the
    // editing heading, on the first tab.
    void showPatient(const Veskar::Patient &aPatient, bool aEditMode, const QString &aNameShown);
    // The same with the page's entries (aEdited) differing from the stored patient.
    void showPatient(const Veskar::Patient &aStored, const Veskar::Patient &aEdited, bool aEditMode,
                     const QString &aNameShown);
    // The patient's name as the editing heading shows it.
    QString nameShown(const Veskar::Patient &aPatient) const;
    void collectFormData();
    // After a save refused because another desk changed the patient: asks whether to reload it;
    // either way the page goes on from the patient as stored now, with the fields the user
    // changed put back on it when they keep their changes.
    void offerReload();
    // The title and words of a save that stored nothing, or perhaps nothing, for a reason that
    // is no fault of the patient's details (the connection, another desk, a newer database);
    // empty words for any other code.
    QString notSavedTitle(int aCode) const;
    QString notSavedText(int aCode) const;
    void updateSaveButton();
    void updateTestButton();
    void updateNoteIndicator();
    void showModeTexts();
    void setClashTexts();
    void retranslate();
    bool refuseIncomplete(int aTab, const QString &aMessage);

    // Matching patients (add_patient_form_clashes.cpp).
    void updateClashingPatients();
    // Searches by the edited patient's surname and date of birth, whatever changed: what a
    // save is checked against. False with the model's code when the search failed.
    bool searchDuplicateCandidates(int &aCode);
    bool findMatchingPatients(const Veskar::Patient &aProbe, int &aCode);

    Ui::AddPatientForm *ui;
    Veskar::Patient mEditedPatient;
    Veskar::Patient mStoredPatient;
    bool mEditMode = false;
    QString mOperatorName;
    QString mLanguage;
    bool mShown = false;
    std::vector<Veskar::Patient> mMatchingPatients;
    QString mClashInformationText;

    PatientNameForm *mNameForm = nullptr;
    PatientAddressForm *mAddressForm = nullptr;
    MedicalDetailsForm *mMedicalDetailsForm = nullptr;
    RiskFactorsForm *mRiskFactorsForm = nullptr;
    NotesForm *mNotesForm = nullptr;
    SupplementsForm *mSupplementsForm = nullptr;
    TextElider *mNameElider = nullptr;
    QLabel *mNoteIndicator = nullptr;
    QWidget *mErrorContainer = nullptr;
    QLabel *mNameClashLabel = nullptr;
    QPushButton *mNameClashButton = nullptr;
    QWidget *mClashPopup = nullptr;
    QGroupBox *mNameGroupBox = nullptr;
    QGroupBox *mMedicalGroupBox = nullptr;
    QGroupBox *mContactGroupBox = nullptr;
    QGroupBox *mRiskFactorsGroupBox = nullptr;
    QGroupBox *mNotesGroupBox = nullptr;
};
