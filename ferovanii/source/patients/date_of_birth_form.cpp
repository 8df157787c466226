/*
 * Fills three combo boxes for day, month and year, places them in the column order read from a
 * short date format, and reads them back as a date. The day and year boxes take typed text, so
 * that text, not only the chosen item, decides their value; the month comes from its index.
 * loadPatient keeps both the stored date and what the boxes showed of it, and storePatient
 * compares the current display against that. A language or locale change refills the boxes but
 * keeps the operator's choice.
 */
#include "date_of_birth_form.h"
#include "ui_dateofbirthform.h"

#include "display/display_helpers.h"
#include "loaded_value.h"

#include <QEvent>
#include <QIntValidator>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>

namespace {
// Years listed back from this one, and the one further year accepted when typed.
constexpr int ListedYearsBack = 124;
constexpr int AcceptedYearsBack = 125;

int currentYear()
{
    return QDate::currentDate().year();
}
} // namespace

DateOfBirthForm::DateOfBirthForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DateOfBirthForm)
{
    ui->setupUi(this);
    ui->dayCombo->setValidator(new QIntValidator(1, 31, ui->dayCombo));
    // The validator's range is fixed from the year at construction, while isYearValid recomputes
    // the current year on each call.
    ui->yearCombo->setValidator(new QIntValidator(currentYear() - AcceptedYearsBack, currentYear(), ui->yearCombo));

    for (QComboBox *lCombo : {ui->dayCombo, ui->monthCombo, ui->yearCombo})
        connect(lCombo, &QComboBox::textActivated, this, &DateOfBirthForm::signal_dayMonthYearCombo_activated,
                Qt::UniqueConnection);
    connect(ui->yearCombo, &QComboBox::editTextChanged, this, &DateOfBirthForm::signal_YearCombo_editTextChanged);
    connect(ui->dayCombo, &QComboBox::editTextChanged, this, &DateOfBirthForm::signal_DayCombo_editTextChanged);

    fillCombos();
}

DateOfBirthForm::~DateOfBirthForm()
{
    delete ui;
}

DateOfBirthForm::FieldOrder DateOfBirthForm::localeDateOrder(const QString &aShortDateFormat)
{
    // Each pattern looks for runs of d, m and y in one order, with anything in between, and the
    // first match wins. For example, "M/d/yyyy" lowered to "m/d/yyyy" fails the first two patterns
    // and matches the third, giving month, day, year; "yyyy-mm-dd" matches the second.
    static const std::pair<const char *, FieldOrder> sOrders[] = {
        {".*d+.*m+.*y+.*", {{DayField, MonthField, YearField}}},
        {".*y+.*m+.*d+.*", {{YearField, MonthField, DayField}}},
        {".*m+.*d+.*y+.*", {{MonthField, DayField, YearField}}},
        {".*d+.*y+.*m+.*", {{DayField, YearField, MonthField}}},
        {".*m+.*y+.*d+.*", {{MonthField, YearField, DayField}}},
        {".*y+.*d+.*m+.*", {{YearField, DayField, MonthField}}},
    };
    // Lower-casing lets one set of patterns cover both upper- and lower-case format letters.
    const QString lFormat = aShortDateFormat.toLower();
    for (const auto &lOrder : sOrders) {
        const QRegularExpression lPattern(QRegularExpression::anchoredPattern(QLatin1String(lOrder.first)),
                                          QRegularExpression::DotMatchesEverythingOption);
        if (lPattern.match(lFormat).hasMatch())
            return lOrder.second;
    }
    return {{DayField, MonthField, YearField}};
}

void DateOfBirthForm::setShortDateFormat(const QString &aShortDateFormat)
{
    mShortDateFormat = aShortDateFormat;
    arrangeColumns();
}

QComboBox *DateOfBirthForm::combo(DateField aField) const
{
    switch (aField) {
    case DayField:
        return ui->dayCombo;
    case MonthField:
        return ui->monthCombo;
    case YearField:
        break;
    }
    return ui->yearCombo;
}

void DateOfBirthForm::arrangeColumns()
{
    const QString lFormat =
        mShortDateFormat.isEmpty() ? QLocale::system().dateFormat(QLocale::ShortFormat) : mShortDateFormat;
    mColumns = localeDateOrder(lFormat);
    // All three boxes are taken out before any is re-added, so none stays in its old cell when the
    // order changes.
    for (DateField lField : {DayField, MonthField, YearField})
        ui->gridLayout->removeWidget(combo(lField));
    for (int lColumn = 0; lColumn < 3; ++lColumn)
        ui->gridLayout->addWidget(combo(mColumns[lColumn]), 0, lColumn);
    // Tab order and the focus proxy follow the columns: focus on the form lands in the leftmost
    // box, and Tab moves left to right.
    setTabOrder(combo(mColumns[0]), combo(mColumns[1]));
    setTabOrder(combo(mColumns[1]), combo(mColumns[2]));
    setFocusProxy(combo(mColumns[0]));
}

void DateOfBirthForm::fillCombos()
{
    arrangeColumns();

    ui->dayCombo->clear();
    for (int lDay = 1; lDay <= 31; ++lDay)
        ui->dayCombo->addItem(QString::number(lDay));

    ui->monthCombo->clear();
    ui->monthCombo->addItems({tr("January", "Month 1"), tr("February", "Month 2"), tr("March", "Month 3"),
                              tr("April", "Month 4"), tr("May", "Month 5"), tr("June", "Month 6"),
                              tr("July", "Month 7"), tr("August", "Month 8"), tr("September", "Month 9"),
                              tr("October", "Month 10"), tr("November", "Month 11"), tr("December", "Month 12")});

    ui->yearCombo->clear();
    const int lThisYear = currentYear();
    // Years are listed newest first, so a year's index equals how many years back it is. For
    // example, a year 34 back from now sits at index 34, which setDate relies on.
    for (int lYear = lThisYear; lYear >= lThisYear - ListedYearsBack; --lYear)
        ui->yearCombo->addItem(QString::number(lYear));

    for (QComboBox *lCombo : {ui->dayCombo, ui->monthCombo, ui->yearCombo})
        lCombo->setCurrentIndex(0);
}

void DateOfBirthForm::setDate(const Veskar::EDate &aDate)
{
    // A value without an item (day 0, a year not listed) leaves its box without a current item.
    ui->dayCombo->setCurrentIndex(int(aDate.day()) - 1);
    ui->monthCombo->setCurrentIndex(int(aDate.month()) - 1);
    // The year's index is its distance back from this year, matching the newest-first list.
    ui->yearCombo->setCurrentIndex(currentYear() - int(aDate.year()));
}

void DateOfBirthForm::setToday()
{
    setDate(toEDate(QDate::currentDate()));
}

void DateOfBirthForm::loadPatient(const Veskar::Patient &aPatient)
{
    setDate(aPatient.dateBirth());
    mLoaded = aPatient.dateBirth();
    // What the boxes show can differ from the stored date when that date cannot be shown, so both
    // are kept for storePatient's comparison.
    mShownWhenLoaded = shownDate();
}

bool DateOfBirthForm::isYearValid(int &aYear) const
{
    bool lRead = false;
    const int lYear = ui->yearCombo->currentText().toInt(&lRead);
    const int lThisYear = currentYear();
    // Text that is not a number, or a year outside the accepted range, yields 0 and false.
    if (!lRead || lYear < lThisYear - AcceptedYearsBack || lYear > lThisYear) {
        aYear = 0;
        return false;
    }
    aYear = lYear;
    return true;
}

// The day as the box shows it: a day typed but not yet committed with Return (a shortcut saving
// while the box has the focus) counts, not the item chosen before it. No number means no day.
int DateOfBirthForm::shownDay() const
{
    bool lRead = false;
    const int lDay = ui->dayCombo->currentText().toInt(&lRead);
    return lRead ? lDay : 0;
}

bool DateOfBirthForm::date(QDate &aDate) const
{
    int lYear = 0;
    if (!isYearValid(lYear))
        return false;
    // An unreadable day gives day 0, which makes the QDate invalid, just as a day past the month's
    // end does.
    aDate = QDate(lYear, ui->monthCombo->currentIndex() + 1, shownDay());
    return true;
}

Veskar::EDate DateOfBirthForm::shownDate() const
{
    int lYear = 0;
    // The result is ignored on purpose: an invalid year leaves lYear at 0, so the QDate built from
    // it is invalid.
    isYearValid(lYear);
    return toEDate(QDate(lYear, ui->monthCombo->currentIndex() + 1, shownDay()));
}

void DateOfBirthForm::storePatient(Veskar::Patient &aPatient) const
{
    // A stored date the boxes cannot show (a year no longer listed) stays as it is until the
    // operator chooses another.
    aPatient.setDateBirth(loadedUnlessChanged(shownDate(), mShownWhenLoaded, mLoaded));
}

void DateOfBirthForm::setErrorState(bool aValid)
{
    for (QComboBox *lCombo : {ui->yearCombo, ui->monthCombo, ui->dayCombo}) {
        lCombo->setProperty("inerror", !aValid);
        lCombo->style()->unpolish(lCombo);
        lCombo->style()->polish(lCombo);
    }
}

void DateOfBirthForm::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange || aEvent->type() == QEvent::LocaleChange) {
        // The month names and the order change; the date the operator chose stays.
        const QSignalBlocker lDay(ui->dayCombo);
        const QSignalBlocker lMonth(ui->monthCombo);
        const QSignalBlocker lYear(ui->yearCombo);
        const int lDayIndex = ui->dayCombo->currentIndex();
        const QString lDayText = ui->dayCombo->currentText();
        const int lMonthIndex = ui->monthCombo->currentIndex();
        const QString lYearText = ui->yearCombo->currentText();
        ui->retranslateUi(this);
        fillCombos();
        ui->dayCombo->setCurrentIndex(lDayIndex);
        // The edit text is put back after the index, so a typed day not yet committed survives the
        // refill.
        ui->dayCombo->setEditText(lDayText);
        ui->monthCombo->setCurrentIndex(lMonthIndex);
        // The year is looked up by its text because the list is rebuilt from the current year.
        // findText gives -1 for a typed year that is not listed, and setEditText then restores
        // that text.
        ui->yearCombo->setCurrentIndex(ui->yearCombo->findText(lYearText));
        ui->yearCombo->setEditText(lYearText);
    }
    QWidget::changeEvent(aEvent);
}
