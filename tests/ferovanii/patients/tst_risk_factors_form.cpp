#include "patients/risk_factors_form.h"
#include "shell_test_support.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

// Weight and height in either unit system, the counted habits and their answers, the AMD
// history and the eye colour.
class TstRiskFactorsForm : public QObject
{
    Q_OBJECT

    template <class T>
    static T *child(RiskFactorsForm &aForm, const char *aName)
    {
        return aForm.findChild<T *>(QLatin1String(aName));
    }
    static bool checked(RiskFactorsForm &aForm, const char *aButton)
    {
        return child<QRadioButton>(aForm, aButton)->isChecked();
    }
    // Types into a box that has the keyboard focus, as the operator does.
    template <class Box>
    static void typeInto(Box *aBox, const QString &aText)
    {
        aBox->setFocus();
        QTRY_VERIFY(aBox->hasFocus());
        aBox->selectAll();
        QTest::keyClicks(aBox, aText);
    }
    static Veskar::Patient unknownRisks()
    {
        Veskar::Patient lPatient;
        lPatient.clear();
        return lPatient;
    }

private slots:
    // Figures worked out by hand: 1 lb = 0.45359237 kg, 1 m = 39.3701 in.
    void conversions_data()
    {
        QTest::addColumn<double>("kilograms");
        QTest::addColumn<double>("pounds");
        QTest::addColumn<double>("metres");
        QTest::addColumn<int>("feet");
        QTest::addColumn<int>("inches");
        QTest::newRow("70 kg, 1.80 m") << 70.0 << 154.3236 << 1.80 << 5 << 11;
        QTest::newRow("80 kg, 1.524 m") << 80.0 << 176.3698 << 1.524 << 5 << 0;
        QTest::newRow("3.00 m") << 0.0 << 0.0 << 3.0 << 9 << 10;
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << 0 << 0;
    }
    void conversions()
    {
        QFETCH(double, kilograms);
        QFETCH(double, pounds);
        QFETCH(double, metres);
        QFETCH(int, feet);
        QFETCH(int, inches);
        QVERIFY(qAbs(RiskFactorsForm::poundsFromKilograms(kilograms) - pounds) < 1e-3);
        QVERIFY(qAbs(RiskFactorsForm::kilogramsFromPounds(pounds) - kilograms) < 1e-3);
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
        QTest::newRow("kilograms") << "weightKilosSpinBox" << "70" << QStringList{"70.0", "154.3", "0.00", "0", "0"};
        QTest::newRow("pounds") << "weightPoundsSpinBox" << "154.3" << QStringList{"70.0", "154.3", "0.00", "0", "0"};
        QTest::newRow("metres") << "heightMetresSpinBox" << "1.80" << QStringList{"0.0", "0.0", "1.80", "5", "11"};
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
        auto *lBox = lForm.findChild<QAbstractSpinBox *>(box);
        typeInto(lBox, typed);

        QStringList lShown;
        for (const char *lName : {"weightKilosSpinBox", "weightPoundsSpinBox", "heightMetresSpinBox"}) {
            auto *lReal = child<QDoubleSpinBox>(lForm, lName);
            lShown << QString::number(lReal->value(), 'f', lReal->decimals());
        }
        for (const char *lName : {"heightFeetSpinBox", "heightInchesSpinBox"})
            lShown << QString::number(child<QSpinBox>(lForm, lName)->value());
        QCOMPARE(lShown, shown);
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
        QCOMPARE(child<QDoubleSpinBox>(lForm, "weightPoundsSpinBox")->text(), lbs);
        for (const QString &lButton : checkedButtons)
            QVERIFY2(checked(lForm, qPrintable(lButton)), qPrintable(lButton));
        QCOMPARE(child<QComboBox>(lForm, "eyeColourComboBox")->currentText(), colourShown);

        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.weight(), weight > 0 ? weight : 0.0);
        QCOMPARE(lStored.fagsPerDay(), cigarettes);
        QCOMPARE(int(lStored.AMDFamilyHistory()), amd > 2 ? 2 : amd);
        QCOMPARE(int(lStored.eyeColour()), colour == 8 ? 0 : colour);
        QCOMPARE(lStored.alcoholPerWeek(), -1);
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

        child<QRadioButton>(lForm, "weightKnown")->click();
        child<QRadioButton>(lForm, "heightKnown")->click();
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.weight(), 80.0);
        QCOMPARE(lStored.height(), 1.75);
        QVERIFY(checked(lForm, "weightKnown"));

        child<QRadioButton>(lForm, "heightUnknown")->click();
        child<QRadioButton>(lForm, "smokerUnknown")->click();
        child<QRadioButton>(lForm, "alcoholNo")->click();
        lForm.storePatient(lStored);
        QCOMPARE(lStored.height(), 0.0);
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
        child<QSpinBox>(lForm, "vegetablesSpinBox")->setValue(3);
        QVERIFY(checked(lForm, "vegetableYes"));
        child<QSpinBox>(lForm, "vegetablesSpinBox")->setValue(0);
        QVERIFY(checked(lForm, "vegetableNo"));
        QCOMPARE(lEdited.count(), 2);
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.vegetablePortionsPerDay(), 0);
    }

    void eyeColoursAreSortedWithUnknownFirst()
    {
        RiskFactorsForm lForm;
        auto *lCombo = child<QComboBox>(lForm, "eyeColourComboBox");
        QStringList lItems;
        for (int i = 0; i < lCombo->count(); ++i)
            lItems << lCombo->itemText(i);
        QCOMPARE(lItems, (QStringList{"Unknown", "Amber", "Black", "Blue", "Brown", "Green", "Grey", "Hazel", "Other"}));
        QCOMPARE(lCombo->itemData(2).toInt(), int(Veskar::EyeColourBlack));
    }

    // The list is filled again in the new language; the colour chosen stays.
    void aLanguageChangeKeepsTheColour()
    {
        RiskFactorsForm lForm;
        Veskar::Patient lPatient = unknownRisks();
        lPatient.setEyeColour(Veskar::EyeColourHazel);
        lForm.loadPatient(lPatient);
        QSignalSpy lEdited(&lForm, &RiskFactorsForm::signal_FormEdited);
        QEvent lChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&lForm, &lChange);
        QCOMPARE(lEdited.count(), 0);
        QCOMPARE(child<QComboBox>(lForm, "eyeColourComboBox")->count(), 9);
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.eyeColour(), Veskar::EyeColourHazel);
    }
};

FV_SHELL_TEST_MAIN(TstRiskFactorsForm)
#include "tst_risk_factors_form.moc"
