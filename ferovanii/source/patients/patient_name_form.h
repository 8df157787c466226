#pragma once

#include "model/patient.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace Ui {
class PatientNameForm;
}

class DateOfBirthForm;

// Title, names, date of birth and gender of the patient being added or edited. The only
// patient sub-form that can be invalid: each missing field is marked and named.
class PatientNameForm : public QWidget
{
    Q_OBJECT
public:
    explicit PatientNameForm(QWidget *parent = nullptr);
    ~PatientNameForm() override;

    void loadPatient(const Veskar::Patient &aPatient);
    void storePatient(Veskar::Patient &aPatient);
    // Checks every field, marks those in error and shows the warning line; aMessage says what
    // is missing.
    bool isValid(QString &aMessage);
    bool isValid();
    // The chosen date when its year is valid, else an invalid date.
    QDate dateOfBirth() const;
    // The raw texts of the name editors, as typed.
    QString givenNameText() const;
    QString familyNameText() const;
    // Refills the titles for a language code ("de" adds "Prof. Dr."); the typed title stays.
    void setTitleItems(const QString &aLanguage);
    DateOfBirthForm *dateOfBirthForm() const;

signals:
    void signal_FormEdited();

protected:
    void changeEvent(QEvent *aEvent) override;

private slots:
    void onTitleComboTextChanged(const QString &aTitle);
    void on_sexCombo_currentTextChanged(const QString &aText);
    void slotYearComboEditTextChanged(const QString &aText);
    void onFamilyNameEditorTextChanged(const QString &aText);
    void onGivenNameEditorTextChanged(const QString &aText);
    void slotDayComboActivated(const QString &aText);
    void slotMonthComboActivated(const QString &aText);
    void slotYearComboActivated(const QString &aText);

private:
    enum GenderIndex
    {
        GenderNotSpecified = 0,
        GenderFemale = 1,
        GenderMale = 2
    };

    QString missingFieldsText(bool &aValid);
    bool checkGivenName();
    bool checkFamilyName();
    bool checkGender();
    bool checkDateOfBirth();
    void fillGenderCombo();
    void translateTitles();
    // The name as the editors show it, trimmed.
    Veskar::Name shownName() const;

    Ui::PatientNameForm *ui;
    QString mMessage;
    bool mValid = false;
    // Title texts in the language in force, to tie a title to a gender.
    QString mMr, mMrs, mMiss, mDr;
    QString mLanguage;
    // The stored gender as loaded, kept while the gender box still shows what it was loaded
    // with: a value the box cannot show (neither 0 nor 1) is not rewritten by an edit elsewhere.
    Veskar::Sex mLoadedSex = Veskar::SexUnknown;
    int mLoadedGenderIndex = GenderNotSpecified;
    // Loading shows the stored title and gender as they are, without tying one to the other.
    bool mLoading = false;
    // The name last loaded, and what the editors showed of it then.
    Veskar::Name mLoadedName;
    Veskar::Name mShownNameWhenLoaded;
};
