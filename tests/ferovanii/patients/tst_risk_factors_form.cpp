/*
 * Checks the risk-factors form from outside, through child widgets found by object name, its
 * static unit conversions, and its loadPatient, storePatient and isValid calls. Most widget tests
 * first load a patient whose risks were cleared, so the boxes start from unknown answers. Tests
 * that type show the form and wait for it to be active, because typing needs keyboard focus.
 * Together they pin down four rules: the box typed into keeps its text while the other unit
 * follows; a stored value the boxes cannot show is written back unchanged until the operator
 * changes it; a height that feet and inches allow but the metres box cannot hold is refused; and a
 * language change refills and reformats the form without counting as an edit.
 */
#include "patients/risk_factors_form.h"
#include "shell_test_support.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>

// Weight and height in either unit system, the counted habits and their answers, the AMD
// history and the eye colour.
class TstRiskFactorsForm : public QObject
{
    Q_OBJECT

    template <class T>
    static T *child(RiskFactorsForm &aForm, const char *aName)
    {
        // Searches the whole widget tree under the form by object name, so the tests depend on the
        // names set in the form's layout rather than on widget order.
        return aForm.findChild<T *>(QLatin1String(aName));
    }
    static bool checked(RiskFactorsForm &aForm, const char *aButton)
    {
        // Used for the Known/Unknown and Yes/No answer buttons, whose checked state is how the
        // form records an answer.
        return child<QRadioButton>(aForm, aButton)->isChecked();
    }
    // Types into a box that has the keyboard focus, as the operator does.
    template <class Box>
    static void typeInto(Box *aBox, const QString &aText)
    {
        // Focus only arrives once the window is active, which is why each test calling this shows
        // the form and waits with qWaitForWindowActive first.
        aBox->setFocus();
        // QTRY_VERIFY polls the event loop until focus has landed; on failure it records the
        // failure and returns from this helper only.
        QTRY_VERIFY(aBox->hasFocus());
        // Selecting first makes the typed text replace what the box shows instead of being mixed
        // into it.
        aBox->selectAll();
        // keyClicks sends each character as a key event, so the form's edit handlers run as they
        // would for the operator rather than as for setValue.
        QTest::keyClicks(aBox, aText);
    }
    static Veskar::Patient unknownRisks()
    {
        Veskar::Patient lPatient;
        // clear() is called so the risks start unknown; the tests expect, for instance, alcohol
        // per week to come back from it as -1.
        lPatient.clear();
        return lPatient;
    }

private slots:
    // Figures worked out by hand: 1 lb = 0.45359237 kg, 1 m = 39.3701 in.
    void conversions_data()
    {
        // Each row gives a weight in both units and a height in metres with the whole feet and
        // inches expected from it.
        QTest::addColumn<double>("kilograms");
        QTest::addColumn<double>("pounds");
        QTest::addColumn<double>("metres");
        QTest::addColumn<int>("feet");
        QTest::addColumn<int>("inches");
        // 70 / 0.45359237 = 154.3236 lb; 1.80 m × 39.3701 = 70.87 in, that is 5 ft 10.87 in, which
        // comes out as 11 in, so inches are rounded rather than cut off.
        QTest::newRow("70 kg, 1.80 m") << 70.0 << 154.3236 << 1.80 << 5 << 11;
        // 1.524 m is exactly 60 in, so 5 ft 0 in with no inch carried.
        QTest::newRow("80 kg, 1.524 m") << 80.0 << 176.3698 << 1.524 << 5 << 0;
        // 3.00 m × 39.3701 = 118.11 in = 9 ft 10 in, the largest height the metres box holds.
        QTest::newRow("3.00 m") << 0.0 << 0.0 << 3.0 << 9 << 10;
        // Zero maps to zero in every direction, as an unknown weight or height shows.
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << 0 << 0;
    }
    void conversions()
    {
        QFETCH(double, kilograms);
        QFETCH(double, pounds);
        QFETCH(double, metres);
        QFETCH(int, feet);
        QFETCH(int, inches);
        // Both directions are checked against the same pair within 0.001, so each conversion must
        // undo the other.
        QVERIFY(qAbs(RiskFactorsForm::poundsFromKilograms(kilograms) - pounds) < 1e-3);
        QVERIFY(qAbs(RiskFactorsForm::kilogramsFromPounds(pounds) - kilograms) < 1e-3);
        // Starting at -1 shows that the function writes both outputs, also for 0 m.
        int lFeet = -1;
        int lInches = -1;
        RiskFactorsForm::feetAndInchesFromMetres(metres, lFeet, lInches);
        QCOMPARE(lFeet, feet);
        QCOMPARE(lInches, inches);
    }

    // The box typed into is never rewritten; the other unit follows.
    void typedValuesKeepTheOtherUnitInStep_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown"); // kg, lbs, m, ft, in
        // Typing 70 kg gives 70 / 0.45359237 = 154.32 lb, shown with one decimal as 154.3; the
        // height boxes stay at zero.
        QTest::newRow("kilograms") << "weightKilosSpinBox" << "70" << QStringList{"70.0", "154.3", "0.00", "0", "0"};
        // 154.3 lb × 0.45359237 = 69.99 kg, shown as 70.0, while the pounds box keeps the 154.3 as
        // typed.
        QTest::newRow("pounds") << "weightPoundsSpinBox" << "154.3" << QStringList{"70.0", "154.3", "0.00", "0", "0"};
        QTest::newRow("metres") << "heightMetresSpinBox" << "1.80" << QStringList{"0.0", "0.0", "1.80", "5", "11"};
        // 5 ft with 0 in is 60 in = 1.524 m, shown as 1.52; the feet box keeps the 5 it was given.
        QTest::newRow("feet") << "heightFeetSpinBox" << "5" << QStringList{"0.0", "0.0", "1.52", "5", "0"};
    }
    void typedValuesKeepTheOtherUnitInStep()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        RiskFactorsForm lForm;
        lForm.loadPatient(unknownRisks());
        lForm.show();
        QVERIFY(QTest::qWaitForWindowActive(&lForm));
        // Found through the common base class, because the row names either a real or an integer
        // box.
        auto *lBox = lForm.findChild<QAbstractSpinBox *>(box);
        typeInto(lBox, typed);

        QStringList lShown;
        // Each real box is printed with its own number of decimals, so the expected list also
        // checks each box's precision: one for kg and lb, two for m.
        for (const char *lName : {"weightKilosSpinBox", "weightPoundsSpinBox", "heightMetresSpinBox"}) {
            auto *lReal = child<QDoubleSpinBox>(lForm, lName);
            lShown << QString::number(lReal->value(), 'f', lReal->decimals());
        }
        for (const char *lName : {"heightFeetSpinBox", "heightInchesSpinBox"})
            lShown << QString::number(child<QSpinBox>(lForm, lName)->value());
        QCOMPARE(lShown, shown);
        // Typing a value also checks the matching Known button, coming from the Unknown state the
        // patient was loaded with.
        QVERIFY(checked(lForm, box.startsWith(QLatin1String("weight")) ? "weightKnown" : "heightKnown"));
    }

    // 5 ft 11 in typed as feet, then inches, gives 1.80 m.
    void feetAndInchesGiveMetres()
    {
        RiskFactorsForm lForm;
        lForm.loadPatient(unknownRisks());
        lForm.show();
        QVERIFY(QTest::qWaitForWindowActive(&lForm));
        typeInto(child<QSpinBox>(lForm, "heightFeetSpinBox"), QStringLiteral("5"));
        typeInto(child<QSpinBox>(lForm, "heightInchesSpinBox"), QStringLiteral("11"));
        // 5 ft 11 in = 71 in × 0.0254 = 1.8034 m, which the metres box holds as 1.80 with its two
        // decimals; feet and inches stay as typed rather than being recomputed from 1.80 m.
        QCOMPARE(child<QDoubleSpinBox>(lForm, "heightMetresSpinBox")->value(), 1.80);
        QCOMPARE(child<QSpinBox>(lForm, "heightFeetSpinBox")->value(), 5);
        QCOMPARE(child<QSpinBox>(lForm, "heightInchesSpinBox")->value(), 11);
    }

    void loading_data()
    {
        QTest::addColumn<double>("weight");
        QTest::addColumn<int>("cigarettes");
        QTest::addColumn<int>("amd");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("lbs");
        QTest::addColumn<QStringList>("checkedButtons");
        QTest::addColumn<QString>("colourShown");
        QTest::newRow("80 kg, 10 a day, AMD yes, blue")
            << 80.0 << 10 << 2 << 2 << "176.4" << QStringList{"weightKnown", "smokerYes", "AMDYes"} << "Blue";
        // Cigarettes at -1 mean unknown, whereas 0 in the next row means a non-smoker.
        QTest::newRow("nothing known") << 0.0 << -1 << 0 << 0 << "0.0"
                                       << QStringList{"weightUnknown", "smokerUnknown", "AMDUnknown"} << "Unknown";
        QTest::newRow("non-smoker, AMD no, colour 8 has no name")
            << -3.0 << 0 << 1 << 8 << "0.0" << QStringList{"weightUnknown", "smokerNo", "AMDNo"} << "Unknown";
        QTest::newRow("AMD outside 0..2 is yes, other colour")
            << 55.5 << 3 << 7 << 10 << "122.4" << QStringList{"weightKnown", "smokerYes", "AMDYes"} << "Other";
    }
    void loading()
    {
        QFETCH(double, weight);
        QFETCH(int, cigarettes);
        QFETCH(int, amd);
        QFETCH(int, colour);
        QFETCH(QString, lbs);
        QFETCH(QStringList, checkedButtons);
        QFETCH(QString, colourShown);
        RiskFactorsForm lForm;
        Veskar::Patient lPatient = unknownRisks();
        lPatient.setWeight(weight);
        lPatient.setFagsPerDay(cigarettes);
        lPatient.setAMDFamilyHistory(static_cast<Veskar::Answer>(amd));
        lPatient.setEyeColour(static_cast<Veskar::EyeColour>(colour));
        lForm.loadPatient(lPatient);
        // text() rather than value(), so the test sees the one-decimal rounding the operator sees.
        QCOMPARE(child<QDoubleSpinBox>(lForm, "weightPoundsSpinBox")->text(), lbs);
        for (const QString &lButton : checkedButtons)
            QVERIFY2(checked(lForm, qPrintable(lButton)), qPrintable(lButton));
        QCOMPARE(child<QComboBox>(lForm, "eyeColourComboBox")->currentText(), colourShown);

        // Untouched, every value goes back as it came, also those the form shows otherwise.
        Veskar::Patient lStored;
        // Stored into a fresh patient, so every value checked below comes from the form and not
        // from a copy of the loaded one.
        lForm.storePatient(lStored);
        QCOMPARE(lStored.weight(), weight);
        QCOMPARE(lStored.fagsPerDay(), cigarettes);
        QCOMPARE(int(lStored.AMDFamilyHistory()), amd);
        QCOMPARE(int(lStored.eyeColour()), colour);
        // Alcohol was never set, so the -1 of the cleared patient comes back as unknown.
        QCOMPARE(lStored.alcoholPerWeek(), -1);
    }

    // A stored value the boxes round or clamp, or a list has no item for, is written back as
    // stored until the operator changes what the form shows of it; then what is shown counts.
    void valuesShownOtherwiseStayAsStored_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("box");      // what the operator then changes
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("storedAfterwards");
        // 70.25 kg shows as 70.3 with one decimal but is stored back as 70.25 until the box is
        // changed.
        QTest::newRow("weight with two decimals") << "weight" << 70.25 << "weightKilosSpinBox" << 71.5 << 71.5;
        // The kilograms box tops out at 999, so a stored 1200 is clamped on screen but kept when
        // stored.
        QTest::newRow("weight above the range") << "weight" << 1200.0 << "weightKilosSpinBox" << 999.0 << 999.0;
        QTest::newRow("weight below zero") << "weight" << -2.0 << "weightKilosSpinBox" << 60.0 << 60.0;
        QTest::newRow("height with three decimals") << "height" << 1.755 << "heightMetresSpinBox" << 1.6 << 1.6;
        QTest::newRow("height above the range") << "height" << 3.2 << "heightMetresSpinBox" << 2.0 << 2.0;
        QTest::newRow("cigarettes above the range") << "cigarettes" << 150.0 << "cigarettesSpinBox" << 20.0 << 20.0;
        // Alcohol below -1 is neither a count nor unknown; it still comes back untouched as -7.
        QTest::newRow("alcohol below unknown") << "alcohol" << -7.0 << "unitsSpinBox" << 3.0 << 3.0;
        QTest::newRow("vegetables above the range") << "vegetables" << 250.0 << "vegetablesSpinBox" << 2.0 << 2.0;
    }
    void valuesShownOtherwiseStayAsStored()
    {
        QFETCH(QString, quantity);
        QFETCH(double, stored);
        QFETCH(QString, box);
        QFETCH(double, typed);
        QFETCH(double, storedAfterwards);
        // Picks the one quantity this row is about, so one data-driven test covers five fields of
        // different types.
        const auto lValue = [&](const Veskar::Patient &aPatient) {
            if (quantity == QLatin1String("weight"))
                return aPatient.weight();
            if (quantity == QLatin1String("height"))
                return aPatient.height();
            if (quantity == QLatin1String("cigarettes"))
                return double(aPatient.fagsPerDay());
            if (quantity == QLatin1String("alcohol"))
                return double(aPatient.alcoholPerWeek());
            return double(aPatient.vegetablePortionsPerDay());
        };
        Veskar::Patient lPatient = unknownRisks();
        // Every other field gets an ordinary value the boxes can show, so only the row's quantity
        // is out of their reach.
        lPatient.setWeight(quantity == QLatin1String("weight") ? stored : 64.0);
        lPatient.setHeight(quantity == QLatin1String("height") ? stored : 1.7);
        lPatient.setFagsPerDay(quantity == QLatin1String("cigarettes") ? int(stored) : 4);
        lPatient.setAlcoholPerWeek(quantity == QLatin1String("alcohol") ? int(stored) : 0);
        lPatient.setVegetablePortionsPerDay(quantity == QLatin1String("vegetables") ? int(stored) : -1);
        RiskFactorsForm lForm;
        lForm.loadPatient(lPatient);

        // Another answer changes; this one is written as stored.
        child<QRadioButton>(lForm, "AMDYes")->click();
        // Starts from a copy of the loaded patient, so fields the form does not write still
        // compare equal.
        Veskar::Patient lStored = lPatient;
        lForm.storePatient(lStored);
        QCOMPARE(lValue(lStored), stored);
        QCOMPARE(lStored.AMDFamilyHistory(), Veskar::AnswerYes);

        // Changing what is shown through setValue counts as the operator's change, and from then
        // on the shown value is stored.
        if (auto *lReal = lForm.findChild<QDoubleSpinBox *>(box))
            lReal->setValue(typed);
        else
            lForm.findChild<QSpinBox *>(box)->setValue(int(typed));
        lForm.storePatient(lStored);
        QCOMPARE(lValue(lStored), storedAfterwards);
    }

    void coloursAndAnswersWithoutAnItemStayAsStored()
    {
        Veskar::Patient lPatient = unknownRisks();
        // Both codes are ones the combo box and radio buttons have no item for; the test relies
        // only on that.
        lPatient.setEyeColour(static_cast<Veskar::EyeColour>(9));
        lPatient.setAMDFamilyHistory(static_cast<Veskar::Answer>(5));
        RiskFactorsForm lForm;
        lForm.loadPatient(lPatient);
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(int(lStored.eyeColour()), 9);
        QCOMPARE(int(lStored.AMDFamilyHistory()), 5);

        auto *lColours = child<QComboBox>(lForm, "eyeColourComboBox");
        // The item is found by its data, the colour code, not by position, since the list is
        // sorted by name.
        lColours->setCurrentIndex(lColours->findData(int(Veskar::EyeColourGrey)));
        child<QRadioButton>(lForm, "AMDNo")->click();
        lForm.storePatient(lStored);
        QCOMPARE(lStored.eyeColour(), Veskar::EyeColourGrey);
        QCOMPARE(lStored.AMDFamilyHistory(), Veskar::AnswerNo);
    }

    // Feet and inches reach beyond the 3.00 m the metres box holds: such a height is refused
    // with a message rather than stored as 3.00 m. A stored height is never refused for what
    // it shows.
    void aHeightBeyondTheMetresIsRefused_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("feet");  // -1: nothing typed
        QTest::addColumn<int>("inches");
        QTest::addColumn<QString>("message");
        const QString lRefused = QStringLiteral("A height of %1 ft %2 in cannot be stored: the greatest height is 3.00 m "
                                                "(9 ft 10 in). Please correct the height.");
        // 10 ft 11 in = 131 in = 3.33 m, well beyond 3.00 m.
        QTest::newRow("10 ft 11 in") << 0.0 << 10 << 11 << lRefused.arg(10).arg(11);
        // 119 in × 0.0254 = 3.0226 m, which rounds to 3.02 m, so even one inch past 9 ft 10 in is
        // refused.
        QTest::newRow("9 ft 11 in") << 0.0 << 9 << 11 << lRefused.arg(9).arg(11);
        // 118 in = 2.9972 m, which the two-decimal box holds as 3.00, so it is accepted with an
        // empty message.
        QTest::newRow("9 ft 10 in, 3.00 m") << 0.0 << 9 << 10 << QString();
        QTest::newRow("5 ft 11 in") << 1.7 << 5 << 11 << QString();
        // 3.20 m lies outside the metres box, yet with nothing typed nothing is refused.
        QTest::newRow("a stored 3.20 m, untouched") << 3.2 << -1 << -1 << QString();
        // 3.20 m is 125.98 in, shown as 10 ft 6 in; typing 10 ft 7 in is an operator change and is
        // judged like any other.
        QTest::newRow("a stored 3.20 m, one inch more") << 3.2 << 10 << 7 << lRefused.arg(10).arg(7);
    }
    void aHeightBeyondTheMetresIsRefused()
    {
        QFETCH(double, stored);
        QFETCH(int, feet);
        QFETCH(int, inches);
        QFETCH(QString, message);
        RiskFactorsForm lForm;
        Veskar::Patient lPatient = unknownRisks();
        lPatient.setHeight(stored);
        lForm.loadPatient(lPatient);
        lForm.show();
        QVERIFY(QTest::qWaitForWindowActive(&lForm));
        // Rows with -1 type nothing, leaving the loaded height as the form showed it.
        if (feet >= 0) {
            typeInto(child<QSpinBox>(lForm, "heightFeetSpinBox"), QString::number(feet));
            typeInto(child<QSpinBox>(lForm, "heightInchesSpinBox"), QString::number(inches));
        }
        // Pre-filled so the test shows that isValid empties the message when it accepts, instead
        // of leaving the caller's old text.
        QString lMessage = QStringLiteral("stale");
        // The result and an empty message must agree: true with no message, false with the full
        // refusal text.
        QCOMPARE(lForm.isValid(lMessage), message.isEmpty());
        QCOMPARE(lMessage, message);
    }

    // "Known" keeps what is shown; "Unknown" clears it and the count stays unknown (-1),
    // never "no" (0).
    void answersKeepTheirValues()
    {
        RiskFactorsForm lForm;
        Veskar::Patient lPatient = unknownRisks();
        lPatient.setWeight(80.0);
        lPatient.setHeight(1.75);
        lPatient.setFagsPerDay(10);
        lPatient.setAlcoholPerWeek(4);
        lForm.loadPatient(lPatient);

        // Clicking Known on a value already shown keeps it; the stored 80 kg and 1.75 m are not
        // reset.
        child<QRadioButton>(lForm, "weightKnown")->click();
        child<QRadioButton>(lForm, "heightKnown")->click();
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.weight(), 80.0);
        QCOMPARE(lStored.height(), 1.75);
        QVERIFY(checked(lForm, "weightKnown"));

        child<QRadioButton>(lForm, "heightUnknown")->click();
        child<QRadioButton>(lForm, "smokerUnknown")->click();
        // alcoholNo stores 0, a count of none, as opposed to the -1 of Unknown.
        child<QRadioButton>(lForm, "alcoholNo")->click();
        lForm.storePatient(lStored);
        QCOMPARE(lStored.height(), 0.0);
        // Unknown height stores 0.0 and also empties the feet box.
        QCOMPARE(child<QSpinBox>(lForm, "heightFeetSpinBox")->value(), 0);
        QVERIFY(checked(lForm, "heightUnknown"));
        QVERIFY(checked(lForm, "smokerUnknown"));
        QCOMPARE(lStored.fagsPerDay(), -1);
        QVERIFY(checked(lForm, "alcoholNo"));
        QCOMPARE(lStored.alcoholPerWeek(), 0);

        // Known with no weight shown stays Known at 0.
        child<QRadioButton>(lForm, "weightUnknown")->click();
        child<QRadioButton>(lForm, "weightKnown")->click();
        QVERIFY(checked(lForm, "weightKnown"));
        QCOMPARE(child<QDoubleSpinBox>(lForm, "weightKilosSpinBox")->value(), 0.0);
    }

    void countsSetTheirAnswers()
    {
        RiskFactorsForm lForm;
        lForm.loadPatient(unknownRisks());
        QSignalSpy lEdited(&lForm, &RiskFactorsForm::signal_FormEdited);
        // Setting a count picks the matching answer: above zero Yes, zero No; each change emits
        // one edit signal, two in all.
        child<QSpinBox>(lForm, "vegetablesSpinBox")->setValue(3);
        QVERIFY(checked(lForm, "vegetableYes"));
        child<QSpinBox>(lForm, "vegetablesSpinBox")->setValue(0);
        QVERIFY(checked(lForm, "vegetableNo"));
        QCOMPARE(lEdited.count(), 2);
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        // After 0 the count stores 0, a No, not the -1 of unknown.
        QCOMPARE(lStored.vegetablePortionsPerDay(), 0);
    }

    void eyeColoursAreSortedWithUnknownFirst()
    {
        RiskFactorsForm lForm;
        auto *lCombo = child<QComboBox>(lForm, "eyeColourComboBox");
        QStringList lItems;
        for (int i = 0; i < lCombo->count(); ++i)
            lItems << lCombo->itemText(i);
        // Unknown stays first and the colour names follow alphabetically.
        QCOMPARE(lItems, (QStringList{"Unknown", "Amber", "Black", "Blue", "Brown", "Green", "Grey", "Hazel", "Other"}));
        // Index 2 is Black after sorting; item data holds the colour code, so sorting does not
        // change what is stored.
        QCOMPARE(lCombo->itemData(2).toInt(), int(Veskar::EyeColourBlack));
    }

    // The list is filled again in the new language; the colour chosen stays.
    // Weights and heights follow the program's language, not the system's locale: shown and
    // typed with its decimal sign, and back when the language goes back.
    void numbersFollowTheProgramsLanguage()
    {
        RiskFactorsForm lForm;
        Veskar::Patient lPatient = unknownRisks();
        lPatient.setWeight(58.0);
        lPatient.setHeight(1.65);
        lForm.loadPatient(lPatient);
        lForm.show();
        QVERIFY(QTest::qWaitForWindowActive(&lForm));
        const auto shown = [&lForm]() {
            QStringList lTexts;
            for (const char *lName : {"weightKilosSpinBox", "weightPoundsSpinBox", "heightMetresSpinBox"})
                lTexts << child<QDoubleSpinBox>(lForm, lName)->text();
            return lTexts;
        };
        // 58 kg is 127.87 lb, shown as 127.9; in English the decimal sign is a point.
        QCOMPARE(shown(), (QStringList{"58.0", "127.9", "1.65"}));

        QTranslator lGerman;
        // FV_LANGUAGES names the folder the translation is loaded from; a missing file fails the
        // test here rather than later.
        QVERIFY(lGerman.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES)));
        QCoreApplication::installTranslator(&lGerman);
        // QTRY because the language change reaches the form through an event; the decimal sign
        // becomes a comma while the values stay.
        QTRY_COMPARE(shown(), (QStringList{"58,0", "127,9", "1,65"}));
        typeInto(child<QDoubleSpinBox>(lForm, "weightKilosSpinBox"), QStringLiteral("72,5"));
        // The comma is taken as the decimal sign when typing, so the typed text becomes 72.5.
        QCOMPARE(child<QDoubleSpinBox>(lForm, "weightKilosSpinBox")->value(), 72.5);
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.weight(), 72.5);
        // The untouched height comes back exactly as stored.
        QCOMPARE(lStored.height(), 1.65);

        QCoreApplication::removeTranslator(&lGerman);
        // After the translator is removed the changed weight shows with a point again.
        QTRY_COMPARE(shown().first(), QStringLiteral("72.5"));
    }

    void aLanguageChangeKeepsTheColour()
    {
        RiskFactorsForm lForm;
        Veskar::Patient lPatient = unknownRisks();
        lPatient.setEyeColour(Veskar::EyeColourHazel);
        lForm.loadPatient(lPatient);
        QSignalSpy lEdited(&lForm, &RiskFactorsForm::signal_FormEdited);
        QEvent lChange(QEvent::LanguageChange);
        // Sent directly rather than through a translator, so the form's own language-change
        // handling is tested on its own.
        QCoreApplication::sendEvent(&lForm, &lChange);
        // Refilling the list must not count as an operator edit.
        QCOMPARE(lEdited.count(), 0);
        // Still nine items after the refill, none added twice.
        QCOMPARE(child<QComboBox>(lForm, "eyeColourComboBox")->count(), 9);
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.eyeColour(), Veskar::EyeColourHazel);
    }
};

FV_SHELL_TEST_MAIN(TstRiskFactorsForm)
#include "tst_risk_factors_form.moc"
