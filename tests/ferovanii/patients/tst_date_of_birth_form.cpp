/*
 * Tests the date of birth form by reaching its three combo boxes through their object names. It
 * first checks that localeDateOrder turns a short date format into a column order, and that the
 * grid and the focus follow that order. It then checks which years the year box lists and which
 * typed years isYearValid accepts. The remaining cases cover how setDate, loadPatient,
 * storePatient and date() pass dates between the boxes and a patient, and that a language change
 * event sent to the form keeps what the boxes show. A renamed box makes box() return null, and
 * every helper then dereferences it.
 */
#include "patients/date_of_birth_form.h"
#include "shell_test_support.h"

#include "display/display_helpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSignalSpy>

using Field = DateOfBirthForm::DateField;
// FieldOrder needs a registered metatype to serve as a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(DateOfBirthForm::FieldOrder)

// The three boxes of a date of birth: their order, the years offered and accepted, and the
// dates they give.
class TstDateOfBirthForm : public QObject
{
    Q_OBJECT

    static QComboBox *box(DateOfBirthForm &aForm, const char *aName)
    {
        // The search covers all children, so the box is found whatever grid cell it sits in; no
        // box of that name gives null.
        return aForm.findChild<QComboBox *>(QLatin1String(aName));
    }
    // The year is read from the clock, so every listed-or-accepted expectation moves with the
    // current year.
    static int thisYear() { return QDate::currentDate().year(); }

    static void typeYear(DateOfBirthForm &aForm, int aYear)
    {
        QComboBox *lYear = box(aForm, "yearCombo");
        // Deselecting first leaves the year only in the edit text, the way an operator types a
        // year that may not be in the list; lineEdit() exists only because the year box is
        // editable.
        lYear->setCurrentIndex(-1);
        lYear->lineEdit()->setText(QString::number(aYear));
    }

private slots:
    void columnsFollowTheShortDateFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<DateOfBirthForm::FieldOrder>("order");
        // Day-month-year is also what the form falls back to for a format with no date fields, or
        // an empty one.
        const DateOfBirthForm::FieldOrder lDmy{{Field::DayField, Field::MonthField, Field::YearField}};
        QTest::newRow("US month/day/year") << "M/d/yyyy"
                                           << DateOfBirthForm::FieldOrder{{Field::MonthField, Field::DayField, Field::YearField}};
        QTest::newRow("ISO year-month-day") << "yyyy-MM-dd"
                                            << DateOfBirthForm::FieldOrder{{Field::YearField, Field::MonthField, Field::DayField}};
        // A two-digit yy counts as the year field just as yyyy does.
        QTest::newRow("German day.month.two-digit year") << "dd.MM.yy" << lDmy;
        // MMM, a month name, counts as the month field.
        QTest::newRow("day year month") << "d yyyy MMM"
                                        << DateOfBirthForm::FieldOrder{{Field::DayField, Field::YearField, Field::MonthField}};
        QTest::newRow("month year day") << "MM/yy/dd"
                                        << DateOfBirthForm::FieldOrder{{Field::MonthField, Field::YearField, Field::DayField}};
        QTest::newRow("year day month") << "yy dd MM"
                                        << DateOfBirthForm::FieldOrder{{Field::YearField, Field::DayField, Field::MonthField}};
        // A time-only format has no d, M or y, so the order falls back to day-month-year.
        QTest::newRow("no order at all") << "HH:mm" << lDmy;
        QTest::newRow("empty") << "" << lDmy;
    }
    void columnsFollowTheShortDateFormat()
    {
        QFETCH(QString, format);
        QFETCH(DateOfBirthForm::FieldOrder, order);
        QCOMPARE(DateOfBirthForm::localeDateOrder(format), order);

        // The boxes stand in that order and the first takes the form's focus.
        DateOfBirthForm lForm;
        lForm.setShortDateFormat(format);
        auto *lGrid = lForm.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
        const char *lNames[] = {"dayCombo", "monthCombo", "yearCombo"};
        // order[lColumn] indexes lNames, so DayField, MonthField and YearField must convert to 0,
        // 1 and 2; for "M/d/yyyy" the order is Month, Day, Year, and column 0 must hold
        // monthCombo.
        for (int lColumn = 0; lColumn < 3; ++lColumn)
            QCOMPARE(lGrid->itemAtPosition(0, lColumn)->widget()->objectName(),
                     QLatin1String(lNames[order[lColumn]]));
        // The focus proxy is whichever box stands in column 0.
        QCOMPARE(lForm.focusProxy(), box(lForm, lNames[order[0]]));
    }

    // With this year as Y, the list runs from Y down to Y-124; Y-125 is accepted only when typed,
    // while Y-126 and Y+1 are refused either way.
    void offersAndAcceptsYears_data()
    {
        QTest::addColumn<int>("yearsBack");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("this year") << 0 << true << true;
        QTest::newRow("124 years back, the last listed") << 124 << true << true;
        QTest::newRow("125 years back, typed only") << 125 << false << true;
        QTest::newRow("126 years back") << 126 << false << false;
        QTest::newRow("next year") << -1 << false << false;
    }
    void offersAndAcceptsYears()
    {
        QFETCH(int, yearsBack);
        QFETCH(bool, listed);
        QFETCH(bool, accepted);
        DateOfBirthForm lForm;
        const int lYear = thisYear() - yearsBack;
        QCOMPARE(box(lForm, "yearCombo")->findText(QString::number(lYear)) >= 0, listed);
        // The count stays 125 in every row, whatever year is tested.
        QCOMPARE(box(lForm, "yearCombo")->count(), 125);

        typeYear(lForm, lYear);
        int lRead = -1;
        QCOMPARE(lForm.isYearValid(lRead), accepted);
        // A refused year writes 0 into the out-argument, overwriting the -1.
        QCOMPARE(lRead, accepted ? lYear : 0);

        // A stored date of birth in that year shows only when the year is listed.
        lForm.setDate(Veskar::EDate(uint16_t(lYear), 3, 9, false));
        // setDate cannot show a year that is not listed, so for Y-125 the check now fails although
        // typing that year was accepted above.
        QCOMPARE(lForm.isYearValid(lRead), listed);
        QDate lDate;
        // date() agrees with isYearValid: no listed year, no date.
        QCOMPARE(lForm.date(lDate), listed);
        if (listed)
            QCOMPARE(lDate, QDate(lYear, 3, 9));
    }

    void datesAndRecords()
    {
        DateOfBirthForm lForm;
        // A fresh form shows January and the current year.
        QCOMPARE(box(lForm, "monthCombo")->currentText(), QStringLiteral("January"));
        QCOMPARE(box(lForm, "yearCombo")->currentText(), QString::number(thisYear()));

        Veskar::Patient lPatient;
        // 29 February 1948 is a leap day, and it survives loading and storing.
        lPatient.setDateBirth(Veskar::EDate(1948, 2, 29, false));
        lForm.loadPatient(lPatient);
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(toQDate(lStored.dateBirth()), QDate(1948, 2, 29));

        // 31 April: a date is given, but it is not a date; stored as "no date".
        lForm.setDate(Veskar::EDate(1970, 4, 31, false));
        // Seeding a valid date proves that date() overwrote it with an invalid QDate rather than
        // leaving it alone.
        QDate lDate(2000, 1, 1);
        // True means the boxes hold a day, month and year; the invalid QDate says those do not
        // form a real date.
        QVERIFY(lForm.date(lDate));
        QVERIFY(!lDate.isValid());
        lForm.storePatient(lStored);
        QVERIFY(lStored.dateBirth().isNull());

        // No date at all (a cleared patient) leaves every box empty.
        lForm.loadPatient(Veskar::Patient());
        // After an empty patient, no year is shown, and storing writes a null date.
        int lYear = -1;
        QVERIFY(!lForm.isYearValid(lYear));
        lForm.storePatient(lStored);
        QVERIFY(lStored.dateBirth().isNull());

        // setToday fills all three boxes from the current date.
        lForm.setToday();
        QVERIFY(lForm.date(lDate));
        QCOMPARE(lDate, QDate::currentDate());
    }

    // A stored date the boxes cannot show (a year no longer listed) is written back as stored
    // until the operator chooses a date.
    void aDateTheBoxesCannotShowStaysAsStored()
    {
        DateOfBirthForm lForm;
        Veskar::Patient lPatient;
        // 130 years back lies beyond both the listed range and the typed limit of 125.
        const Veskar::EDate lLongAgo(uint16_t(thisYear() - 130), 3, 9, false);
        lPatient.setDateBirth(lLongAgo);
        lForm.loadPatient(lPatient);
        int lYear = 0;
        QVERIFY(!lForm.isYearValid(lYear));
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        // Stored untouched, the loaded EDate comes back equal.
        QVERIFY(lStored.dateBirth() == lLongAgo);

        // Once a year is typed the boxes win, and the March 9 loaded with the old date is still in
        // them.
        typeYear(lForm, 1950);
        lForm.storePatient(lStored);
        QCOMPARE(toQDate(lStored.dateBirth()), QDate(1950, 3, 9));
    }

    // A day typed into its box counts before Return commits it: a shortcut that saves while the
    // box still has the focus stores what the operator sees. A box left empty is no day; the day
    // typed also survives a change of language.
    void aTypedDayCountsAsShown()
    {
        DateOfBirthForm lForm;
        lForm.setDate(Veskar::EDate(1980, 5, 3, false));
        box(lForm, "dayCombo")->lineEdit()->setText(QStringLiteral("15"));
        // The index still reads 2 while the text says 15, so date() and storePatient must read the
        // edit text to give day 15.
        QCOMPARE(box(lForm, "dayCombo")->currentIndex(), 2);

        QDate lDate;
        QVERIFY(lForm.date(lDate));
        QCOMPARE(lDate, QDate(1980, 5, 15));
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(toQDate(lStored.dateBirth()), QDate(1980, 5, 15));

        QEvent lChange(QEvent::LanguageChange);
        // The refill on a language change keeps the typed 15.
        QCoreApplication::sendEvent(&lForm, &lChange);
        QVERIFY(lForm.date(lDate));
        QCOMPARE(lDate, QDate(1980, 5, 15));

        box(lForm, "dayCombo")->lineEdit()->clear();
        // An empty day box still lets date() return true, but the date is invalid and is stored as
        // null.
        QVERIFY(lForm.date(lDate));
        QVERIFY(!lDate.isValid());
        lForm.storePatient(lStored);
        QVERIFY(lStored.dateBirth().isNull());
    }

    void signalsOfTheBoxes()
    {
        DateOfBirthForm lForm;
        QSignalSpy lActivated(&lForm, &DateOfBirthForm::signal_dayMonthYearCombo_activated);
        QSignalSpy lYearText(&lForm, &DateOfBirthForm::signal_YearCombo_editTextChanged);
        // The form relays each box's textActivated with the chosen text as its first argument.
        emit box(lForm, "monthCombo")->textActivated(QStringLiteral("March"));
        emit box(lForm, "dayCombo")->textActivated(QStringLiteral("4"));
        QCOMPARE(lActivated.count(), 2);
        QCOMPARE(lActivated.at(0).at(0).toString(), QStringLiteral("March"));
        typeYear(lForm, 1975);
        // typeYear's setText reaches the year box's editTextChanged, which the form re-emits with
        // the text.
        QCOMPARE(lYearText.last().at(0).toString(), QStringLiteral("1975"));

        // setErrorState(false) sets the inerror property true and true clears it; the flag is
        // inverted into the property.
        lForm.setErrorState(false);
        QCOMPARE(box(lForm, "dayCombo")->property("inerror").toBool(), true);
        lForm.setErrorState(true);
        QCOMPARE(box(lForm, "yearCombo")->property("inerror").toBool(), false);
    }

    // A change of language refills the boxes, month names and all; the date chosen stays,
    // also a typed year that is not listed.
    void aLanguageChangeKeepsTheDate()
    {
        DateOfBirthForm lForm;
        lForm.setDate(Veskar::EDate(1980, 7, 23, false));
        // The spy starts after setDate, so only what the language change emits is counted.
        QSignalSpy lYearText(&lForm, &DateOfBirthForm::signal_YearCombo_editTextChanged);
        QEvent lChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&lForm, &lChange);
        QDate lDate;
        QVERIFY(lForm.date(lDate));
        QCOMPARE(lDate, QDate(1980, 7, 23));
        // Refilling the boxes must not report a change of the year text.
        QCOMPARE(lYearText.count(), 0);

        // Y-125 is typed but not listed, and it must survive the refill too.
        typeYear(lForm, thisYear() - 125);
        QCoreApplication::sendEvent(&lForm, &lChange);
        QVERIFY(lForm.date(lDate));
        QCOMPARE(lDate.year(), thisYear() - 125);
    }
};

FV_SHELL_TEST_MAIN(TstDateOfBirthForm)
#include "tst_date_of_birth_form.moc"
