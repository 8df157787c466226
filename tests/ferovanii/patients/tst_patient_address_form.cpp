/*
 * Tests the address form, a QStackedWidget of four layouts chosen by pageForLanguage from a
 * language code. Each layout has its own editors named with a suffix of its page index plus one.
 * The cases check which codes switch pages, that each layout loads and stores the address while
 * fields it lacks keep their stored values, and that text carried across a layout change emits no
 * edits and brings back no earlier patient's address. They also check that every editor on every
 * page reports edits.
 */
#include "patients/patient_address_form.h"
#include "shell_test_support.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>

// The address in the layout of the language: which layout, what it loads and stores, and
// that nothing shown or stored is lost when the layout changes.
class TstPatientAddressForm : public QObject
{
    Q_OBJECT

    static QLineEdit *editor(PatientAddressForm &aForm, const QString &aName)
    {
        // The search covers every page, not only the one shown; warning on a miss names the editor
        // the test expected.
        QLineEdit *lEditor = aForm.findChild<QLineEdit *>(aName);
        if (!lEditor)
            qWarning("no editor %s", qPrintable(aName));
        return lEditor;
    }

    // Every address field is filled so each layout has values to lose; PId 5 sets it apart from
    // the patient with PId 6 below.
    static Veskar::Patient patientWithAddress()
    {
        Veskar::Address lAddress;
        lAddress.setAddressLine1("1 High Street");
        lAddress.setAddressLine2("Flat 2");
        lAddress.setCity("Leeds");
        lAddress.setProvince("West Yorkshire");
        lAddress.setZip("LS1 1AA");
        lAddress.setCountry("UK");
        lAddress.setTelephone("0113 000");
        lAddress.setMobile("07700 900");
        lAddress.setFax("0113 999");
        lAddress.setEmail("ann@example.org");
        lAddress.setWebsite("example.org");
        Veskar::Patient lPatient;
        lPatient.setPId(5);
        lPatient.setAddress(lAddress);
        return lPatient;
    }

private slots:
    void layoutByLanguageCode_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("page");
        // Page 0 holds before any code is given, and it is also the English page.
        QTest::newRow("none chosen yet") << QStringList{} << 0;
        QTest::newRow("ja") << QStringList{"ja"} << 1;
        // zh_tw shares the Japanese page.
        QTest::newRow("zh_tw") << QStringList{"zh_tw"} << 1;
        QTest::newRow("fr") << QStringList{"fr"} << 2;
        QTest::newRow("de") << QStringList{"de"} << 3;
        QTest::newRow("en_us after fr") << QStringList{"fr", "en_us"} << 0;
        QTest::newRow("en_gb after ja") << QStringList{"ja", "en_gb"} << 0;
        // An unknown code leaves the page as it was: it after de stays on 3.
        QTest::newRow("unknown code keeps the layout") << QStringList{"de", "it"} << 3;
        // Codes match case-sensitively: DE is not de.
        QTest::newRow("upper case keeps the layout") << QStringList{"fr", "DE"} << 2;
        // The whole code must match: de_DE leaves the Japanese page.
        QTest::newRow("region part keeps the layout") << QStringList{"ja", "de_DE"} << 1;
    }
    void layoutByLanguageCode()
    {
        QFETCH(QStringList, codes);
        QFETCH(int, page);
        PatientAddressForm lForm;
        for (const QString &lCode : codes)
            lForm.pageForLanguage(lCode);
        QCOMPARE(lForm.currentPage(), page);
        QCOMPARE(lForm.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), page);
    }

    // Each layout shows and stores the address; what it has no field for keeps the stored
    // value, and blanks are kept as typed.
    void loadAndStoreInEachLayout_data()
    {
        QTest::addColumn<QString>("language");
        // The suffix is the page index plus one: en_gb is page 0 and uses 1, de is page 3 and uses
        // 4.
        QTest::addColumn<QString>("suffix");
        // French and German have no state editor, yet the stored province still survives.
        QTest::addColumn<bool>("province");
        QTest::newRow("English") << "en_gb" << "1" << true;
        QTest::newRow("Japanese") << "ja" << "2" << true;
        QTest::newRow("French") << "fr" << "3" << false;
        QTest::newRow("German") << "de" << "4" << false;
    }
    void loadAndStoreInEachLayout()
    {
        QFETCH(QString, language);
        QFETCH(QString, suffix);
        QFETCH(bool, province);
        PatientAddressForm lForm;
        lForm.pageForLanguage(language);
        const Veskar::Patient lLoaded = patientWithAddress();
        lForm.loadPatient(lLoaded);
        QCOMPARE(editor(lForm, "countryEditor" + suffix)->text(), QStringLiteral("UK"));
        QCOMPARE(editor(lForm, "cityEditor" + suffix)->text(), QStringLiteral("Leeds"));
        if (province)
            QCOMPARE(editor(lForm, "stateEditor" + suffix)->text(), QStringLiteral("West Yorkshire"));

        Veskar::Patient lStored = lLoaded;
        lForm.storePatient(lStored);
        // Stored untouched, the address equals the one loaded.
        QVERIFY(lStored.address() == lLoaded.address());

        // Blanks in a typed postcode are kept, not trimmed.
        editor(lForm, "postcodeEditor" + suffix)->setText(QStringLiteral("  LS2 2BB "));
        lForm.storePatient(lStored);
        QCOMPARE(lStored.address().zip(), std::string("  LS2 2BB "));
        QCOMPARE(lStored.address().fax(), std::string("0113 999"));
        QCOMPARE(lStored.address().website(), std::string("example.org"));
        QCOMPARE(lStored.address().province(), std::string("West Yorkshire"));
    }

    void anEmptyFormStoresAnEmptyAddress()
    {
        PatientAddressForm lForm;
        // An empty patient stores an empty address and passes isValid, which clears the message.
        lForm.loadPatient(Veskar::Patient());
        Veskar::Patient lPatient;
        lForm.storePatient(lPatient);
        QVERIFY(lPatient.address().empty());
        QString lMessage = QStringLiteral("x");
        QVERIFY(lForm.isValid(lMessage));
        QVERIFY(lMessage.isEmpty());
    }

    // What was typed in one layout shows in the next, and nobody else's address appears.
    void aChangeOfLayoutCarriesTheShownAddress()
    {
        PatientAddressForm lForm;
        lForm.loadPatient(patientWithAddress());
        Veskar::Patient lOther;
        lOther.setPId(6);
        lForm.pageForLanguage(QStringLiteral("de"));
        // Patient 5's values may still sit in the English editors; patient 6 has no address.
        lForm.loadPatient(lOther); // a second patient, loaded under the German layout
        editor(lForm, "cityEditor4")->setText(QStringLiteral("Köln"));

        QSignalSpy lEdited(&lForm, &PatientAddressForm::signal_FormEdited);
        lForm.pageForLanguage(QStringLiteral("en_gb"));
        // Carrying the shown address to the English page emits no edit.
        QCOMPARE(lEdited.count(), 0);
        Veskar::Patient lStored = lOther;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.address().city(), std::string("Köln"));
        // Empty, not 1 High Street: patient 5's address does not come back from the English
        // editors.
        QCOMPARE(lStored.address().addressLine1(), std::string());
        QCOMPARE(lStored.address().province(), std::string());
    }

    void oneKeystrokeOneEdit()
    {
        PatientAddressForm lForm;
        // Repeated and mixed switches must not connect an editor more than once.
        for (const char *lCode : {"fr", "fr", "en_gb", "en_gb", "de", "ja"})
            lForm.pageForLanguage(QLatin1String(lCode));
        QSignalSpy lEdited(&lForm, &PatientAddressForm::signal_FormEdited);
        // emailEditor2 is on the Japanese page, the one shown last.
        QTest::keyClick(editor(lForm, QStringLiteral("emailEditor2")), Qt::Key_A);
        QCOMPARE(lEdited.count(), 1);
        // Editors of the layouts not shown report too: all 34 are connected.
        for (QLineEdit *lEditor : lForm.findChildren<QLineEdit *>())
            lEditor->setText(lEditor->text() + QLatin1Char('x'));
        QCOMPARE(lForm.findChildren<QLineEdit *>().size(), 34);
        // 34 editors plus the earlier keystroke give 35.
        QCOMPARE(lEdited.count(), 35);
    }
};

FV_SHELL_TEST_MAIN(TstPatientAddressForm)
#include "tst_patient_address_form.moc"
