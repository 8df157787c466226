/*
 * Exercises PatientNameForm, the editor for a patient's title, names, gender and date of birth.
 * Each test drives the form's child widgets, found by object name, and reads back what
 * loadPatient, isValid and storePatient give. Each test builds a fresh form; most load a patient
 * from storedPatient, edit widgets as an operator would, then store into a Patient and compare.
 * The checks cover the missing-field message and error marks, trimming on store, the link between
 * title and gender, and how stored sex values map to the combo's three entries. They also cover
 * title lists per language and how many signal_FormEdited each kind of change emits.
 */
#include "patients/date_of_birth_form.h"
#include "patients/patient_name_form.h"
#include "shell_test_support.h"

#include "display/display_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

// Title, names, gender and date of birth: the checks and their message, the title tied to
// the gender, and the gender as stored.
class TstPatientNameForm : public QObject
{
    Q_OBJECT

    static QLineEdit *editor(PatientNameForm &aForm, const char *aName)
    {
        return aForm.findChild<QLineEdit *>(QLatin1String(aName));
    }
    static QComboBox *combo(PatientNameForm &aForm, const char *aName)
    {
        return aForm.findChild<QComboBox *>(QLatin1String(aName));
    }
    static bool inError(PatientNameForm &aForm, const char *aName)
    {
        // The error mark is the widget's dynamic property "inerror". The named widget must exist,
        // since the result of findChild is used at once.
        return aForm.findChild<QWidget *>(QLatin1String(aName))->property("inerror").toBool();
    }
    static Veskar::Patient storedPatient(Veskar::FerovanPid aId, int aSex)
    {
        // A fixed stored patient: Smith, Ann, titled "Dr", born 15 June 1970. Only the id and sex
        // vary.
        Veskar::Patient lPatient;
        lPatient.setPId(aId);
        lPatient.setName(Veskar::Name("Smith", "Ann", "Dr"));
        lPatient.setSex(static_cast<Veskar::Sex>(aSex));
        lPatient.setDateBirth(Veskar::EDate(1970, 6, 15, false));
        return lPatient;
    }

private slots:
    void missingFields_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("gender");
        QTest::addColumn<int>("yearsBack");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("marked");
        // Sex combo index 0 asks the operator to specify, 1 is female and 2 is male. A yearsBack
        // of 0 gives an age of 0, which counts as an invalid date of birth.
        QTest::newRow("complete") << "Ann" << "Smith" << 1 << 40 << "" << QStringList{};
        QTest::newRow("only the surname") << "Ann" << "" << 1 << 40 << "Please enter a surname."
                                          << QStringList{"familyNameEditor"};
        // A field of blanks counts as missing, as does the surname of one blank in the last row.
        QTest::newRow("first name of blanks") << "   " << "Smith" << 2 << 40 << "Please enter a first name."
                                              << QStringList{"givenNameEditor"};
        QTest::newRow("only the gender") << "Ann" << "Smith" << 0 << 40
                                         << "Please specify the gender of the patient." << QStringList{"sexCombo"};
        QTest::newRow("born this year") << "Ann" << "Smith" << 1 << 0 << "Please specify a valid date of birth."
                                        << QStringList{"ageValue"};
        // With two or more fields missing, the message lists them in a fixed order (first name,
        // surname, gender, date of birth), the last joined by "and".
        QTest::newRow("two fields") << "" << "Smith" << 0 << 40
                                    << "Please enter the following fields: First Name and Gender"
                                    << QStringList{"givenNameEditor", "sexCombo"};
        QTest::newRow("three fields") << "Ann" << "" << 0 << 0
                                      << "Please enter the following fields: Surname, Gender and Date of Birth"
                                      << QStringList{"familyNameEditor", "sexCombo", "ageValue"};
        QTest::newRow("all four") << "" << " " << 0 << 0
                                  << "Please enter the following fields: First Name, Surname, Gender and Date of Birth"
                                  << QStringList{"givenNameEditor", "familyNameEditor", "sexCombo", "ageValue"};
    }
    void missingFields()
    {
        QFETCH(QString, given);
        QFETCH(QString, family);
        QFETCH(int, gender);
        QFETCH(int, yearsBack);
        QFETCH(QString, message);
        QFETCH(QStringList, marked);

        PatientNameForm lForm;
        Veskar::Patient lNew;
        // Loading a new patient born today starts every row from the same state before the fields
        // are set.
        lNew.setDateBirth(toEDate(QDate::currentDate()));
        lForm.loadPatient(lNew);
        editor(lForm, "givenNameEditor")->setText(given);
        editor(lForm, "familyNameEditor")->setText(family);
        combo(lForm, "sexCombo")->setCurrentIndex(gender);
        // One day before the anniversary gives exactly yearsBack full years. For example, 40 gives
        // an age of 40, and 0 gives yesterday, age 0, shown as "Invalid".
        lForm.dateOfBirthForm()->setDate(toEDate(QDate::currentDate().addYears(-yearsBack).addDays(-1)));

        // The sentinel proves isValid writes the message even when the form is valid, clearing it
        // to empty.
        QString lMessage = QStringLiteral("not cleared");
        QCOMPARE(lForm.isValid(lMessage), message.isEmpty());
        QCOMPARE(lMessage, message);
        QCOMPARE(lForm.findChild<QLabel *>(QStringLiteral("missingFieldsWarningLabel"))->text(), message);
        QCOMPARE(lForm.findChild<QWidget *>(QStringLiteral("personalDetailsErrorContainer"))->isHidden(),
                 message.isEmpty());
        QStringList lMarked;
        // Marks are collected in a fixed order, so the expected lists in the data share that
        // order.
        for (const char *lName : {"givenNameEditor", "familyNameEditor", "sexCombo", "ageValue"})
            if (inError(lForm, lName))
                lMarked << QLatin1String(lName);
        QCOMPARE(lMarked, marked);
        QCOMPARE(lForm.findChild<QLabel *>(QStringLiteral("ageValue"))->text(),
                 yearsBack > 0 ? QString::number(yearsBack) : QStringLiteral("Invalid"));
    }

    void namesAreStoredTrimmed()
    {
        PatientNameForm lForm;
        // Loading first gives the form a stored patient's date of birth to store back.
        lForm.loadPatient(storedPatient(3, 0));
        combo(lForm, "titleCombo")->setEditText(QStringLiteral(" Dr "));
        editor(lForm, "givenNameEditor")->setText(QStringLiteral("  Ann Marie "));
        editor(lForm, "familyNameEditor")->setText(QStringLiteral(" Smith  "));
        // The matching search sees the text as typed.
        QCOMPARE(lForm.familyNameText(), QStringLiteral(" Smith  "));
        Veskar::Patient lPatient;
        lForm.storePatient(lPatient);
        // Only the outer blanks go: "  Ann Marie " becomes "Ann Marie" with its inner blank kept,
        // and " Dr " becomes "Dr".
        QCOMPARE(lPatient.name(), Veskar::Name("Smith", "Ann Marie", "Dr"));
        QCOMPARE(toQDate(lPatient.dateBirth()), QDate(1970, 6, 15));
    }

    // Names are stored trimmed; one stored with blanks keeps them until it is edited, so that
    // an edit elsewhere neither rewrites it nor counts as a change.
    void storedBlanksStayUntilTheNameIsEdited()
    {
        PatientNameForm lForm;
        Veskar::Patient lPatient = storedPatient(3, 0);
        lPatient.setName(Veskar::Name(" Smith ", "Ann  ", " Dr"));
        lForm.loadPatient(lPatient);
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        // Stored without edits, the name is written back with all its blanks.
        QCOMPARE(lStored.name(), lPatient.name());

        editor(lForm, "familyNameEditor")->setText(QStringLiteral(" Smythe "));
        lForm.storePatient(lStored);
        // Only the edited surname is trimmed; the untouched given name and title keep their stored
        // blanks.
        QCOMPARE(lStored.name(), Veskar::Name("Smythe", "Ann  ", " Dr"));
    }

    void titleAndGenderFollowEachOther_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("genderBefore");
        QTest::addColumn<int>("genderAfterTitle");
        QTest::addColumn<int>("genderChosen");
        QTest::addColumn<QString>("titleAfterGender");
        // Choosing a gender that does not fit the title clears the title. Choosing one that fits
        // keeps it, as in the "Mr; Male" row.
        QTest::newRow("Mr makes a man; Female clears it") << "Mr" << 1 << 2 << 1 << "";
        QTest::newRow("Mrs makes a woman; Male clears it") << "Mrs" << 2 << 1 << 2 << "";
        QTest::newRow("Miss; Please Specify clears it") << "Miss" << 2 << 1 << 0 << "";
        QTest::newRow("Mr; Male keeps it") << "Mr" << 0 << 2 << 2 << "Mr";
        QTest::newRow("Dr leaves the gender alone") << "Dr" << 1 << 1 << 2 << "Dr";
        QTest::newRow("a typed title leaves it alone") << "Rev" << 2 << 2 << 1 << "Rev";
    }
    // No patient is loaded, so only the title and gender combos interact.
    void titleAndGenderFollowEachOther()
    {
        QFETCH(QString, title);
        QFETCH(int, genderBefore);
        QFETCH(int, genderAfterTitle);
        QFETCH(int, genderChosen);
        QFETCH(QString, titleAfterGender);
        PatientNameForm lForm;
        combo(lForm, "sexCombo")->setCurrentIndex(genderBefore);
        combo(lForm, "titleCombo")->setEditText(title);
        QCOMPARE(combo(lForm, "sexCombo")->currentIndex(), genderAfterTitle);
        combo(lForm, "sexCombo")->setCurrentIndex(genderChosen);
        QCOMPARE(combo(lForm, "titleCombo")->currentText(), titleAfterGender);
    }

    // 1 is a man, 0 anyone else; a value the box cannot show is asked for, and kept as stored
    // until the operator chooses.
    void genderAsStored_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("storedUnchanged");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("storedChosen");
        // A patient not yet stored (id -1) shows index 0 and asks for a gender. For a stored
        // patient, 0 shows as Female (index 1) and 1 as Male (index 2). Choosing index 2 stores 1,
        // and any other choice stores 0.
        QTest::newRow("not yet stored") << qint64(-1) << 0 << 0 << 0 << 2 << 1;
        QTest::newRow("0 is female") << qint64(4) << 0 << 1 << 0 << 2 << 1;
        QTest::newRow("1 is male") << qint64(4) << 1 << 2 << 1 << 1 << 0;
        // A stored 2 shows index 0 and survives a store that only changed the given name. Choosing
        // Female then stores 0.
        QTest::newRow("2 is not shown, nor rewritten") << qint64(4) << 2 << 0 << 2 << 1 << 0;
        QTest::newRow("2 chosen as male") << qint64(4) << 2 << 0 << 2 << 2 << 1;
    }
    void genderAsStored()
    {
        QFETCH(qint64, id);
        QFETCH(int, sex);
        QFETCH(int, shown);
        QFETCH(int, storedUnchanged);
        QFETCH(int, chosen);
        QFETCH(int, storedChosen);
        PatientNameForm lForm;
        // "Dr" is tied to no gender, so the title keeps out of it.
        lForm.loadPatient(storedPatient(id, sex));
        QCOMPARE(combo(lForm, "sexCombo")->currentIndex(), shown);

        Veskar::Patient lPatient = storedPatient(id, sex);
        editor(lForm, "givenNameEditor")->setText(QStringLiteral("Anne"));
        // The given-name edit makes the store a real change elsewhere, which must not rewrite the
        // stored sex.
        lForm.storePatient(lPatient);
        QCOMPARE(int(lPatient.sex()), storedUnchanged);

        combo(lForm, "sexCombo")->setCurrentIndex(chosen);
        lForm.storePatient(lPatient);
        QCOMPARE(int(lPatient.sex()), storedChosen);
    }

    // A stored title and gender that do not agree are shown as stored, not corrected.
    void loadingShowsTitleAndGenderAsStored()
    {
        PatientNameForm lForm;
        Veskar::Patient lPatient = storedPatient(8, 0);
        lPatient.setName(Veskar::Name("Smith", "Sam", "Mr"));
        lForm.loadPatient(lPatient);
        QCOMPARE(combo(lForm, "titleCombo")->currentText(), QStringLiteral("Mr"));
        // Stored sex 0 shows as Female (index 1) even though the title "Mr" would otherwise select
        // Male.
        QCOMPARE(combo(lForm, "sexCombo")->currentIndex(), 1);
        Veskar::Patient lStored = lPatient;
        lForm.storePatient(lStored);
        // Storing straight back must give an equal patient, so loading changed nothing.
        QVERIFY(lStored == lPatient);
    }

    void titlesByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("titles");
        // Only the exact code "de" gives five titles ending in "Prof. Dr.". "DE", "de_DE" and
        // "en_gb" all get the four-title list ending in "Dr".
        QTest::newRow("de") << "de" << 5;
        QTest::newRow("DE") << "DE" << 4;
        QTest::newRow("de_DE") << "de_DE" << 4;
        QTest::newRow("en_gb") << "en_gb" << 4;
    }
    void titlesByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, titles);
        PatientNameForm lForm;
        combo(lForm, "titleCombo")->setEditText(QStringLiteral("Dr"));
        QSignalSpy lEdited(&lForm, &PatientNameForm::signal_FormEdited);
        // Replacing the items must keep the typed title and emit no signal_FormEdited, so
        // switching language does not count as an edit.
        lForm.setTitleItems(language);
        QCOMPARE(combo(lForm, "titleCombo")->count(), titles);
        QCOMPARE(combo(lForm, "titleCombo")->itemText(titles - 1),
                 titles == 5 ? QStringLiteral("Prof. Dr.") : QStringLiteral("Dr"));
        QCOMPARE(combo(lForm, "titleCombo")->currentText(), QStringLiteral("Dr"));
        QCOMPARE(lEdited.count(), 0);
    }

    void everyChangeIsReported()
    {
        PatientNameForm lForm;
        QSignalSpy lEdited(&lForm, &PatientNameForm::signal_FormEdited);
        editor(lForm, "familyNameEditor")->setText(QStringLiteral("S"));
        editor(lForm, "givenNameEditor")->setText(QStringLiteral("A"));
        combo(lForm, "sexCombo")->setCurrentIndex(1);
        // One signal for each of the two text edits and one for the combo change.
        QCOMPARE(lEdited.count(), 3);
        // Each of the three date slots reports one activation of a date box.
        emit lForm.dateOfBirthForm()->signal_dayMonthYearCombo_activated(QStringLiteral("3"));
        QCOMPARE(lEdited.count(), 6);
    }

    // A typed day is what a save stores, so it is checked as it is typed, not only once Return
    // commits it: 30 February shows as invalid at once, 28 February gives the age.
    void aTypedDayIsCheckedAsItIsTyped()
    {
        PatientNameForm lForm;
        Veskar::Patient lPatient = storedPatient(2, 1);
        lPatient.setDateBirth(Veskar::EDate(1970, 2, 15, false));
        lForm.loadPatient(lPatient);
        QSignalSpy lEdited(&lForm, &PatientNameForm::signal_FormEdited);
        // Typing goes into the day combo's own line edit, as a keyboard would, without pressing
        // Return.
        QLineEdit *lDay = combo(lForm, "dayCombo")->lineEdit();
        QLabel *lAge = lForm.findChild<QLabel *>(QStringLiteral("ageValue"));

        // The field is cleared first, so the typed digits replace the stored 15 rather than being
        // appended to it.
        lDay->clear();
        QTest::keyClicks(lDay, QStringLiteral("30"));
        QVERIFY(lEdited.count() > 0);
        QCOMPARE(lAge->text(), QStringLiteral("Invalid"));
        QVERIFY(inError(lForm, "ageValue"));
        QVERIFY(inError(lForm, "dayCombo"));

        lEdited.clear();
        lDay->clear();
        QTest::keyClicks(lDay, QStringLiteral("28"));
        QVERIFY(lEdited.count() > 0);
        const QDate lToday = QDate::currentDate();
        // Years since 1970, one fewer until this year's 28 February is reached. For example, on 1
        // January 2030 the age is 2030 - 1970 - 1 = 59.
        const int lYears = lToday.year() - 1970 - (lToday < QDate(lToday.year(), 2, 28) ? 1 : 0);
        QCOMPARE(lAge->text(), QString::number(lYears));
        QVERIFY(!inError(lForm, "ageValue"));
        QVERIFY(!inError(lForm, "dayCombo"));
    }

    // A change of language changes the words; the gender chosen stays.
    void aLanguageChangeKeepsTheGender()
    {
        PatientNameForm lForm;
        lForm.loadPatient(storedPatient(2, 1));
        QSignalSpy lEdited(&lForm, &PatientNameForm::signal_FormEdited);
        QEvent lChange(QEvent::LanguageChange);
        // The event is sent straight to the form, as the application does after installing a
        // translator.
        QCoreApplication::sendEvent(&lForm, &lChange);
        QCOMPARE(combo(lForm, "sexCombo")->currentIndex(), 2);
        QCOMPARE(combo(lForm, "sexCombo")->count(), 3);
        QCOMPARE(lForm.dateOfBirth(), QDate(1970, 6, 15));
        // The form must still pass its checks after rebuilding its combos, and must emit no edit
        // signal.
        QVERIFY(lForm.isValid());
        QCOMPARE(lEdited.count(), 0);
    }
};

FV_SHELL_TEST_MAIN(TstPatientNameForm)
#include "tst_patient_name_form.moc"
