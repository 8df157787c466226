#pragma once

#include "model/patient.h"

#include <QMap>
#include <QString>
#include <QWidget>

namespace Ui {
class RiskFactorsForm;
}

class QAbstractButton;
class QButtonGroup;
class QSpinBox;

// Weight and height in metric or US/imperial units kept in step, smoking, alcohol, vegetable
// intake, AMD in the family and eye colour of the patient being added or edited. Each answer
// and its value keep each other consistent.
class RiskFactorsForm : public QWidget
{
    Q_OBJECT
public:
    explicit RiskFactorsForm(QWidget *parent = nullptr);
    ~RiskFactorsForm() override;

    void loadPatient(const Veskar::Patient &aPatient);
    // Writes what the form shows; a value still showing as loaded is written as loaded.
    void storePatient(Veskar::Patient &aPatient) const;
    // False, with the reason, for a height in feet and inches above what the metres hold.
    bool isValid(QString &aMessage);

    // Unit conversions of the form (one metre taken as 39.3701 inches).
    static double kilogramsFromPounds(double aPounds);
    static double poundsFromKilograms(double aKilograms);
    static void feetAndInchesFromMetres(double aMetres, int &aFeet, int &aInches);
    static double metresFromFeetAndInches(int aFeet, int aInches);

signals:
    void signal_FormEdited();

protected:
    void changeEvent(QEvent *aEvent) override;

private slots:
    void slot_WeightButtonClicked(int aId);
    void slot_HeightButtonClicked(int aId);
    void slot_SmokerButtonClicked(int aId);
    void slot_AlcoholButtonClicked(int aId);
    void slot_VegetableButtonClicked(int aId);
    void slot_AMDButtonClicked(int aId);
    void on_weightPoundsSpinBox_valueChanged(double aPounds);
    void on_weightKilosSpinBox_valueChanged(double aKilograms);
    void on_heightFeetSpinBox_valueChanged(int aFeet);
    void on_heightInchesSpinBox_valueChanged(int aInches);
    void on_heightMetresSpinBox_valueChanged(double aMetres);
    void on_eyeColourComboBox_activated(int aIndex);
    void on_cigarettesSpinBox_valueChanged(int aValue);
    void on_unitsSpinBox_valueChanged(int aValue);
    void on_vegetablesSpinBox_valueChanged(int aValue);

private:
    enum AnswerId
    {
        UnknownId = 0,
        NoId = 1,
        YesId = 2 // "Known" for weight and height
    };

    void fillEyeColourCombo();
    // The spin boxes take the locale of the program's language.
    void showNumbersInTheLanguage();
    static void checkAnswer(QButtonGroup *aGroup, int aId);
    void answerFromCount(QButtonGroup *aGroup, int aValue);
    void countFromAnswer(QSpinBox *aCount, int aId);
    void heightFromFeetAndInches();
    static void loadCount(int aValue, QSpinBox *aCount, QButtonGroup *aGroup);
    int storedCount(const QSpinBox *aCount, const QAbstractButton *aUnknown) const;
    // The values exactly as the boxes and buttons show them.
    void storeShown(Veskar::Patient &aPatient) const;
    // Whether feet and inches typed since loading ask for more than the metres box holds.
    bool isHeightTooGreat() const;

    Ui::RiskFactorsForm *ui;
    // Off while the form is set up or loaded: a value then never rewrites the other unit's.
    bool mConvert = false;
    // On while a value written by a conversion changes its box, so that it is not converted
    // back (which, rounded, could pull the typed value away from what was typed).
    bool mConverting = false;
    // On while a clicked answer sets its count, so that the count does not overrule the answer.
    bool mCountFromAnswer = false;
    QMap<QString, int> mEyeColours;
    // The patient last loaded, and what the form showed of it then.
    Veskar::Patient mLoaded;
    Veskar::Patient mShownWhenLoaded;
    int mFeetWhenLoaded = 0;
    int mInchesWhenLoaded = 0;
};
