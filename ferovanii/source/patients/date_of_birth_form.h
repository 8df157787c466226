#pragma once

#include "instrument/e_date.h"
#include "model/patient.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <array>

namespace Ui {
class DateOfBirthForm;
}

class QComboBox;

// A date of birth chosen from three boxes, day, month and year, standing in the order of the
// short date format. 125 years are listed; the year 125 years back is also accepted when typed.
class DateOfBirthForm : public QWidget
{
    Q_OBJECT
public:
    enum DateField
    {
        DayField,
        MonthField,
        YearField
    };
    using FieldOrder = std::array<DateField, 3>;

    explicit DateOfBirthForm(QWidget *parent = nullptr);
    ~DateOfBirthForm() override;

    // The fields of a short date format ("M/d/yyyy", "dd.MM.yy", ...) from left to right; day,
    // month, year when the format shows no order.
    static FieldOrder localeDateOrder(const QString &aShortDateFormat);
    // Orders the boxes by this format instead of the system locale's (empty: the system's).
    void setShortDateFormat(const QString &aShortDateFormat);
    FieldOrder columnOrder() const { return mColumns; }

    void setDate(const Veskar::EDate &aDate);
    void setToday();
    void loadPatient(const Veskar::Patient &aPatient);
    // The typed or chosen year, when it reads as a year between 125 years back and this one.
    bool isYearValid(int &aYear) const;
    // False without a valid year; otherwise true with the date shown, which may itself be
    // invalid (31 April).
    bool date(QDate &aDate) const;
    // The date shown; a date not changed since loading is written as loaded.
    void storePatient(Veskar::Patient &aPatient) const;
    void setErrorState(bool aValid);

signals:
    void signal_dayMonthYearCombo_activated(const QString &aText);
    void signal_YearCombo_editTextChanged(const QString &aText);
    // A day typed into the day box, before Return commits it.
    void signal_DayCombo_editTextChanged(const QString &aText);

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    void fillCombos();
    void arrangeColumns();
    QComboBox *combo(DateField aField) const;
    int shownDay() const;
    // The date the boxes show, 0/0/0 when they show no valid date.
    Veskar::EDate shownDate() const;

    Ui::DateOfBirthForm *ui;
    QString mShortDateFormat;
    FieldOrder mColumns{{DayField, MonthField, YearField}};
    // The date last loaded, and what the boxes showed of it then.
    Veskar::EDate mLoaded;
    Veskar::EDate mShownWhenLoaded;
};
