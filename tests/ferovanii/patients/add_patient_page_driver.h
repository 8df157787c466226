#pragma once

#include "patients/add_patient_form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

// Works the add or edit patient page through its widgets, by object name, as an operator
// would (set texts, choose items, click buttons).
class AddPatientPageDriver
{
public:
    explicit AddPatientPageDriver(AddPatientForm &aPage)
        : mPage(aPage)
    {
    }

    template <class T = QWidget>
    T *widget(const QString &aName) const
    {
        T *lWidget = mPage.findChild<T *>(aName);
        if (!lWidget)
            qWarning("no widget %s", qPrintable(aName));
        return lWidget;
    }

    void type(const QString &aEditor, const QString &aText) const { widget<QLineEdit>(aEditor)->setText(aText); }

    void setGender(int aIndex) const { widget<QComboBox>(QStringLiteral("sexCombo"))->setCurrentIndex(aIndex); }

    // The year last: its change is what the name form reports.
    void setDateOfBirth(const QDate &aDate) const
    {
        widget<QComboBox>(QStringLiteral("dayCombo"))->setCurrentIndex(aDate.day() - 1);
        widget<QComboBox>(QStringLiteral("monthCombo"))->setCurrentIndex(aDate.month() - 1);
        auto *lYear = widget<QComboBox>(QStringLiteral("yearCombo"));
        lYear->setCurrentIndex(lYear->findText(QString::number(aDate.year())));
    }

    // A complete new patient: name, gender (male) and date of birth.
    void enterName(const QString &aGiven, const QString &aFamily, const QDate &aBirth = QDate(1960, 5, 17)) const
    {
        type(QStringLiteral("givenNameEditor"), aGiven);
        type(QStringLiteral("familyNameEditor"), aFamily);
        setGender(2);
        setDateOfBirth(aBirth);
    }

    void choose(const QString &aCombo, int aIndex) const
    {
        auto *lCombo = widget<QComboBox>(aCombo);
        lCombo->setCurrentIndex(aIndex);
        emit lCombo->textActivated(lCombo->currentText());
        emit lCombo->activated(aIndex);
    }

    void click(const QString &aButton) const { widget<QAbstractButton>(aButton)->click(); }
    bool isEnabled(const QString &aButton) const { return widget<QWidget>(aButton)->isEnabled(); }
    bool isShown(const QString &aName) const { return !widget<QWidget>(aName)->isHidden(); }

private:
    AddPatientForm &mPage;
};
