#pragma once

#include "event_listener.h"
#include "model/database_change_event.h"
#include "model/model_types.h"
#include "model/patient.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QString>
#include <QWidget>

class PatientListModel;
class QSortFilterProxyModel;
class QTimer;
class TextElider;

namespace Ui {
class PatientSearchForm;
}

// Page 1: the operator finds a patient by fragments of the first name, the surname or the
// medical reference, sees the selected patient's details and goes on to edit, view or test
// the patient. The list reloads on every keystroke and whenever the model reports a change
// of patients; the selected patient stays selected across reloads while still listed.
class PatientSearchForm : public QWidget, public Veskar::EventListener<Veskar::DatabaseChangeEvent>
{
    Q_OBJECT
public:
    // aShowBoxes: whether the "Selected Patient" and "Actions" boxes are shown.
    PatientSearchForm(const QString &aOperatorName, bool aShowBoxes, QWidget *parent = nullptr);
    ~PatientSearchForm() override;

    // Runs on the model's thread: only hands the change on to the GUI thread.
    void changeEventHandler(Veskar::DatabaseChangeEvent &aEvent) override;

    // The patient the box shows and the actions use; identifier -1 when none.
    const Veskar::Patient &selectedPatient() const { return mSelectedPatient; }
    // How often a change of the database asked for the list to be read again.
    int reloadCount() const { return mReloadCount; }
    // Whether the list waits to be read again until the page is shown.
    bool isReloadPending() const { return mReloadPending; }

public slots:
    void slot_InitialiseDatabase();
    void slot_UpdateDatabase();
    void slot_ModelReset();
    void slot_SelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void slot_PatientContextMenu(const QPoint &aPosition);

signals:
    void signal_RequestPageSwitch(int page);
    void signal_EditExistingPatient(const Veskar::FerovanPid pid);
    void signal_AddNewPatient();
    void signal_RequestNewTestScreen(const Veskar::FerovanPid patientId, bool newTest);
    void signal_UpdateDatabase();
    void signal_NameTextEdited(const QString &aText);
    void signal_AddressTextEdited(const QString &aText);
    void signal_PatientSelected(const QModelIndex &aIndex);

protected:
    void showEvent(QShowEvent *aEvent) override;
    void resizeEvent(QResizeEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_firstNameEdit_textChanged(const QString &aText);
    void on_secondNameEdit_textChanged(const QString &aText);
    void on_medicalReferenceEdit_textChanged(const QString &aText);
    void on_patientList_clicked(const QModelIndex &aIndex);
    void on_patientList_doubleClicked(const QModelIndex &aIndex);
    void on_backToMainScreenButton_clicked();
    void on_addPatientButton_clicked();
    void on_editPatientButton_clicked();
    void on_viewPatientButton_clicked();
    void on_usePatientButton_clicked();

private:
    void search(const QString &aFirstName, const QString &aSurname, const QString &aMedicalReference);
    void reload();
    void showMatchingCount();
    // Null: no patient.
    void showSelectedPatient(const Veskar::Patient *aPatient);
    void selectPatientById(Veskar::FerovanPid aPatientId);
    // The listed patient behind a row of the table (a proxy index); false when none.
    bool patientAtIndex(const QModelIndex &aIndex, Veskar::Patient &aPatient) const;
    void requestTestScreen(const Veskar::Patient &aPatient, bool aNewTest);
    void retranslateStrings();
    void elideAgain();
    // Widens a column too narrow for its title.
    void fitColumnsToTitles();

    Ui::PatientSearchForm *ui;
    const QString mOperatorName;
    const bool mShowBoxes;
    Veskar::Patient mSelectedPatient;
    Veskar::Patient mSearchProbe;
    PatientListModel *mListModel = nullptr;
    QSortFilterProxyModel *mProxy = nullptr;
    TextElider *mNameElider = nullptr;
    TextElider *mAddressElider = nullptr;
    QString mNoEntryText;
    QString mMaleText;
    QString mFemaleText;
    int mReloadCount = 0;
    bool mReloadPending = false;
    // The number of listed patients as the settings hold it, and the timer that writes it once
    // the search has settled: every keystroke lists anew, and a write per keystroke would
    // rewrite the settings file as fast as the user types.
    int mStoredCount = -1;
    QTimer *mCountWriter = nullptr;
};
