#pragma once

#include "model/model_types.h"

#include <QString>
#include <QWidget>

// PLACEHOLDER for the add or edit patient page (page 2): the operations and signals the main
// window uses, until the patient records screens are built.
class AddPatientForm : public QWidget
{
    Q_OBJECT
public:
    explicit AddPatientForm(const QString &aOperatorName, QWidget *parent = nullptr);

    void startAddPatient();
    void startEditPatient(Veskar::FerovanPid aPatientId);
    void setCurrentOperatorName(const QString &aName);
    // True when the page was shown, holds unsaved details and the user chose Cancel.
    bool isCloseRefused();

    QString currentOperatorName() const { return mOperatorName; }
    QString language() const { return mLanguage; }
    Veskar::FerovanPid editedPatient() const { return mPatientId; }
    // Stands in for edits made on the page.
    void setUnsavedChanges(bool aUnsaved) { mUnsaved = aUnsaved; }

public slots:
    void slot_LanguageChanged(const QString &aLanguage);

signals:
    void signal_RequestPageSwitch(int page);
    void signal_RequestNewTestScreen(const Veskar::FerovanPid patientId, bool newTest);

protected:
    void showEvent(QShowEvent *aEvent) override;

private:
    QString mOperatorName;
    QString mLanguage;
    Veskar::FerovanPid mPatientId = -1;
    bool mShown = false;
    bool mUnsaved = false;
};
