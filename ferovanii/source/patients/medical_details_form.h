#pragma once

#include "model/patient.h"

#include <QString>
#include <QWidget>

namespace Ui {
class MedicalDetailsForm;
}

class QSpinBox;

// Intraocular lenses and their ages, the medical reference and the diabetes answer of the
// patient being added or edited. A diabetic patient is tested in the detailed mode, which the
// form says beside the answer.
class MedicalDetailsForm : public QWidget
{
    Q_OBJECT
public:
    explicit MedicalDetailsForm(QWidget *parent = nullptr);
    ~MedicalDetailsForm() override;

    void loadPatient(const Veskar::Patient &aPatient);
    // Writes what the form shows; a value still showing as loaded is written as loaded.
    void storePatient(Veskar::Patient &aPatient) const;
    bool isValid(QString &aMessage);

signals:
    void signal_FormEdited();

protected:
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_rightEyeFittedCombo_textActivated(const QString &aText);
    void on_leftEyeFittedCombo_textActivated(const QString &aText);
    void on_medicalReferenceEditor_textChanged(const QString &aText);
    void on_iolLeftSpinBox_valueChanged(int aValue);
    void on_iolRightSpinBox_valueChanged(int aValue);
    void slot_DiabetesButtonClicked(int aId);

private:
    enum FittedIndex
    {
        NotFitted = 0,
        Fitted = 1
    };

    void fillLists();
    void lensChosen(const QString &aText, QSpinBox *aSpinBox);
    void showDiabetesWarning();
    // The values exactly as the lists, boxes and buttons show them.
    void storeShown(Veskar::Patient &aPatient) const;

    Ui::MedicalDetailsForm *ui;
    QString mNo;
    QString mYes;
    // The patient last loaded, and what the form showed of it then.
    Veskar::Patient mLoaded;
    Veskar::Patient mShownWhenLoaded;
};
