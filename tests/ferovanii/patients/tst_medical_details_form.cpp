/*
 * Tests the medical details form through its children found by name: a lens combo and an age spin
 * box for each eye, a medical reference editor, and three diabetes radio buttons with a warning
 * label. Each case loads a Veskar::Patient, changes widgets as an operator would and reads back
 * storePatient. The rule checked throughout is that a stored value the form cannot show as it is,
 * such as an age past the spin box, an age for an eye without a lens or an answer with no button,
 * goes back unchanged until the operator touches the widget that shows it.
 */
#include "patients/medical_details_form.h"
#include "shell_test_support.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

// Lenses, medical reference and the diabetes answer with its warning.
class TstMedicalDetailsForm : public QObject
{
    Q_OBJECT

    template <class T>
    static T *child(MedicalDetailsForm &aForm, const char *aName)
    {
        // A missing name gives null, which every caller dereferences.
        return aForm.findChild<T *>(QLatin1String(aName));
    }
    static void chooseLens(MedicalDetailsForm &aForm, const char *aCombo, int aIndex)
    {
        auto *lCombo = child<QComboBox>(aForm, aCombo);
        lCombo->setCurrentIndex(aIndex);
        // setCurrentIndex never emits textActivated, which QComboBox sends only for user choices,
        // so it is emitted by hand to run the form's lens handler.
        emit lCombo->textActivated(lCombo->currentText());
    }
    static bool warningShown(MedicalDetailsForm &aForm)
    {
        // isHidden, not isVisible: the form is never shown, and isVisible would be false for every
        // child of an unshown widget.
        return !child<QLabel>(aForm, "diabetesWarning")->isHidden();
    }

private slots:
    void loading_data()
    {
        QTest::addColumn<bool>("rightFitted");
        QTest::addColumn<int>("rightAge");
        QTest::addColumn<int>("diabetes");
        QTest::addColumn<int>("shownRightAge");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("warning");
        // With no lens fitted the spin box shows 26, whatever age is stored.
        QTest::newRow("nothing known") << false << 0 << 0 << 26 << "diabetesUnknown" << false;
        QTest::newRow("fitted at 40, not diabetic") << true << 40 << 1 << 40 << "diabetesNo" << false;
        // A stored age of 0 shows as 3, the least age the row names.
        QTest::newRow("fitted at 0 shows the least age") << true << 0 << 2 << 3 << "diabetesYes" << true;
        // 5 matches no button, yet the form checks Yes and shows the warning.
        QTest::newRow("diabetes value outside 0..2 is a yes, with its warning")
            << false << 0 << 5 << 26 << "diabetesYes" << true;
    }
    void loading()
    {
        QFETCH(bool, rightFitted);
        QFETCH(int, rightAge);
        QFETCH(int, diabetes);
        QFETCH(int, shownRightAge);
        QFETCH(QString, checked);
        QFETCH(bool, warning);
        MedicalDetailsForm lForm;
        Veskar::Patient lPatient;
        lPatient.setIntraOcularLensFitted(Veskar::EyeRight, rightFitted);
        lPatient.setEyeAge(Veskar::EyeRight, uint16_t(rightAge));
        lPatient.setDiabetes(static_cast<Veskar::Answer>(diabetes));
        // The blanks around the reference are kept, as the stored copy checks below.
        lPatient.setMedicalReference("  MR-7 ");
        // The spy starts before loading; loading must report at least one edit, though how many is
        // left open.
        QSignalSpy lEdited(&lForm, &MedicalDetailsForm::signal_FormEdited);
        lForm.loadPatient(lPatient);
        QVERIFY(lEdited.count() > 0);

        QCOMPARE(child<QComboBox>(lForm, "rightEyeFittedCombo")->currentText(), rightFitted ? QStringLiteral("Yes") : QStringLiteral("No"));
        QCOMPARE(child<QComboBox>(lForm, "leftEyeFittedCombo")->currentText(), QStringLiteral("No"));
        QCOMPARE(child<QSpinBox>(lForm, "iolRightSpinBox")->value(), shownRightAge);
        // The age box is enabled only for an eye with a lens.
        QCOMPARE(child<QSpinBox>(lForm, "iolRightSpinBox")->isEnabled(), rightFitted);
        QVERIFY(!child<QSpinBox>(lForm, "iolLeftSpinBox")->isEnabled());
        QVERIFY(child<QRadioButton>(lForm, qPrintable(checked))->isChecked());
        QCOMPARE(warningShown(lForm), warning);

        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.medicalReference(), std::string("  MR-7 "));
        QCOMPARE(lStored.isIntraOcularLensFitted(Veskar::EyeRight), rightFitted);
        // Untouched, the values go back as they came, also those the form shows otherwise.
        QCOMPARE(int(lStored.eyeAge(Veskar::EyeRight)), rightAge);
        // The left eye never had an age set, so 0 comes back.
        QCOMPARE(int(lStored.eyeAge(Veskar::EyeLeft)), 0);
        QCOMPARE(int(lStored.diabetes()), diabetes);
    }

    // An age the box clamps, an age stored for an eye without a lens and an answer without a
    // button stay as stored until the operator changes what the form shows of them.
    void valuesShownOtherwiseStayAsStored()
    {
        MedicalDetailsForm lForm;
        Veskar::Patient lPatient;
        lPatient.setIntraOcularLensFitted(Veskar::EyeRight, true);
        // 120 is past the spin box's range, which shows it as 99.
        lPatient.setEyeAge(Veskar::EyeRight, 120);
        lPatient.setEyeAge(Veskar::EyeLeft, 15);
        // 7 is not an Answer value with a button.
        lPatient.setDiabetes(static_cast<Veskar::Answer>(7));
        lForm.loadPatient(lPatient);
        QCOMPARE(child<QSpinBox>(lForm, "iolRightSpinBox")->value(), 99);

        // Editing the reference alone touches neither the ages nor the diabetes answer.
        lForm.findChild<QLineEdit *>(QStringLiteral("medicalReferenceEditor"))->setText(QStringLiteral("MR-8"));
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.medicalReference(), std::string("MR-8"));
        QCOMPARE(int(lStored.eyeAge(Veskar::EyeRight)), 120);
        QCOMPARE(int(lStored.eyeAge(Veskar::EyeLeft)), 15);
        QCOMPARE(int(lStored.diabetes()), 7);

        // 98 differs from the shown 99; QSpinBox emits no change for a value it already holds.
        child<QSpinBox>(lForm, "iolRightSpinBox")->setValue(98);
        // Yes for the left eye restarts its age at 26, replacing the stored 15.
        chooseLens(lForm, "leftEyeFittedCombo", 1);
        child<QRadioButton>(lForm, "diabetesNo")->click();
        lForm.storePatient(lStored);
        QCOMPARE(int(lStored.eyeAge(Veskar::EyeRight)), 98);
        QCOMPARE(int(lStored.eyeAge(Veskar::EyeLeft)), 26);
        QVERIFY(lStored.isIntraOcularLensFitted(Veskar::EyeLeft));
        QCOMPARE(lStored.diabetes(), Veskar::AnswerNo);
    }

    void choosingALens()
    {
        MedicalDetailsForm lForm;
        Veskar::Patient lPatient;
        lPatient.setIntraOcularLensFitted(Veskar::EyeLeft, true);
        lPatient.setEyeAge(Veskar::EyeLeft, 40);
        lForm.loadPatient(lPatient);

        // "Yes" again starts the age afresh.
        chooseLens(lForm, "leftEyeFittedCombo", 1);
        // 26 replaces the loaded 40.
        QCOMPARE(child<QSpinBox>(lForm, "iolLeftSpinBox")->value(), 26);
        // "No" greys the age and stores no lens.
        chooseLens(lForm, "leftEyeFittedCombo", 0);
        QVERIFY(!child<QSpinBox>(lForm, "iolLeftSpinBox")->isEnabled());
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QVERIFY(!lStored.isIntraOcularLensFitted(Veskar::EyeLeft));
        // No lens stores age 0, not the 26 still in the box.
        QCOMPARE(int(lStored.eyeAge(Veskar::EyeLeft)), 0);

        chooseLens(lForm, "rightEyeFittedCombo", 1);
        // Going from No to Yes enables the box, so a typed 12 is stored.
        child<QSpinBox>(lForm, "iolRightSpinBox")->setValue(12);
        lForm.storePatient(lStored);
        QVERIFY(lStored.isIntraOcularLensFitted(Veskar::EyeRight));
        QCOMPARE(int(lStored.eyeAge(Veskar::EyeRight)), 12);
    }

    void theWarningFollowsYes()
    {
        MedicalDetailsForm lForm;
        lForm.loadPatient(Veskar::Patient());
        // The spy starts after loading, so each of the two clicks counts as one edit.
        QSignalSpy lEdited(&lForm, &MedicalDetailsForm::signal_FormEdited);
        child<QRadioButton>(lForm, "diabetesYes")->click();
        QVERIFY(warningShown(lForm));
        child<QRadioButton>(lForm, "diabetesNo")->click();
        QVERIFY(!warningShown(lForm));
        QCOMPARE(lEdited.count(), 2);
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.diabetes(), Veskar::AnswerNo);
    }

    // A change of language refills the lens lists; what was chosen stays, and so does the
    // warning of a diabetic patient.
    void aLanguageChangeKeepsTheChoices()
    {
        MedicalDetailsForm lForm;
        Veskar::Patient lPatient;
        lPatient.setIntraOcularLensFitted(Veskar::EyeRight, true);
        lPatient.setEyeAge(Veskar::EyeRight, 33);
        lPatient.setDiabetes(Veskar::AnswerYes);
        lForm.loadPatient(lPatient);
        QSignalSpy lEdited(&lForm, &MedicalDetailsForm::signal_FormEdited);
        QEvent lChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&lForm, &lChange);
        // Refilling the lists reports no edit.
        QCOMPARE(lEdited.count(), 0);
        QCOMPARE(child<QComboBox>(lForm, "rightEyeFittedCombo")->currentIndex(), 1);
        // Index 1 is Yes, and the refill leaves exactly the two choices.
        QCOMPARE(child<QComboBox>(lForm, "rightEyeFittedCombo")->count(), 2);
        // The suffix is set again on refill and reads yrs untranslated.
        QCOMPARE(child<QSpinBox>(lForm, "iolRightSpinBox")->suffix(), QStringLiteral("yrs"));
        QVERIFY(warningShown(lForm));
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QVERIFY(lStored.isIntraOcularLensFitted(Veskar::EyeRight));
        QCOMPARE(int(lStored.eyeAge(Veskar::EyeRight)), 33);
    }
};

FV_SHELL_TEST_MAIN(TstMedicalDetailsForm)
#include "tst_medical_details_form.moc"
