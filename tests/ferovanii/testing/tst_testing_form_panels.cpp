/*
 * Checks the testing screen's form and what its panels show: the widget tree and tab chain, the
 * picker's coordinate labels, the result table in both modes, what leaving clears, the notes tab,
 * and number formats and texts under German. Widget-only tests build a bare TestingForm; the
 * others drive a TestingScreen fixture, which adds a patient, opens it, runs tests and reads
 * labels by object name. Modal boxes are answered ahead of the click that raises them through
 * ModalBoxAnswerer. Expected numbers are read back from the model's current result through
 * current(), so they follow whatever the test run measured.
 */
#include "testing_screen.h"

#include "modal_box_answerer.h"
#include "pdf_reader.h"
#include "report_seams.h"
#include "shell_test_support.h"

#include "model/model.h"
#include "model/mp_test_driver.h"
#include "testing/testing_notes.h"
#include "widgets/mp_indicator_widget.h"
#include "widgets/plot.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include "patients/supplements_form.h"

using Veskar::MPTestDriver;

// The screen's form and what its panels show: the result table, the picker's coordinates,
// the notes and the texts after a change of language.
class TstTestingFormPanels : public QObject
{
    Q_OBJECT

private:
    // Reached only after a runTest call has passed, so the tests use the returned result and its
    // right-eye data without a null check.
    static Veskar::Result *current() { return Veskar::Model::instance()->getCurrentResult(); }

private slots:
    // Runs once before the first slot, so this driver setting holds for every test in the class.
    void initTestCase() { MPTestDriver::setManual(true); }

    void theFormHasItsWidgets()
    {
        // Built alone, with no fixture and no patient, so only the static widget tree is checked.
        TestingForm lForm{QString()};
        // Pairs of object name and class name; inherits() also accepts subclasses, so "QWidget"
        // passes for any widget found under that name.
        const QList<QPair<const char *, const char *>> lWidgets = {{"graphContainer", "Plot"},
                                                                   {"mpIndicatorWidget", "MPIndicatorWidget"},
                                                                   {"resultNotes", "TestingNotes"},
                                                                   {"supplementForm", "SupplementsForm"},
                                                                   {"resultsNotesSupplementTab", "QTabWidget"},
                                                                   {"graphWarningMessage", "QLabel"},
                                                                   {"coordinatesContainer", "QWidget"},
                                                                   {"legend", "QWidget"},
                                                                   {"buttonContainer", "QWidget"},
                                                                   {"patientNameValue", "QLabel"},
                                                                   {"rightTestsPerformed", "QLabel"},
                                                                   {"iolFittedLeftValue", "QLabel"},
                                                                   {"oneOfNText", "QLabel"},
                                                                   {"resultsTimestamp", "QLabel"},
                                                                   {"centreXLabel", "QLabel"},
                                                                   {"peripheralYLabel", "QLabel"},
                                                                   {"line", "QFrame"},
                                                                   {"line_2", "QFrame"}};
        for (const auto &lWidget : lWidgets) {
            QWidget *lFound = lForm.findChild<QWidget *>(QLatin1String(lWidget.first));
            // The message names the widget, so a failure says which one is missing or of the wrong
            // class.
            QVERIFY2(lFound, lWidget.first);
            QVERIFY2(lFound->inherits(lWidget.second), lWidget.first);
        }
        // The parents' object names pin where each panel sits; moving one into another container
        // fails here even though the widget still exists.
        QCOMPARE(lForm.findChild<QWidget *>(QStringLiteral("graphContainer"))->parentWidget()->objectName(),
                 QStringLiteral("graphGroupBox"));
        QCOMPARE(lForm.findChild<QWidget *>(QStringLiteral("mpIndicatorWidget"))->parentWidget()->objectName(),
                 QStringLiteral("widget_6"));
        QCOMPARE(lForm.findChild<QWidget *>(QStringLiteral("resultNotes"))->parentWidget()->objectName(),
                 QStringLiteral("notesTab"));
        QCOMPARE(lForm.findChild<QWidget *>(QStringLiteral("supplementForm"))->parentWidget()->objectName(),
                 QStringLiteral("supplementTab"));

        // Every action button shows its icon; only the report button starts disabled.
        QWidget *lSupplements = lForm.findChild<QWidget *>(QStringLiteral("supplementForm"));
        // Buttons inside the supplements form are passed over; every other push button on the form
        // must have an icon and a true MainScreenOptionButton property.
        for (QPushButton *lButton : lForm.findChildren<QPushButton *>()) {
            if (lSupplements->isAncestorOf(lButton))
                continue;
            QVERIFY2(!lButton->icon().isNull(), qPrintable(lButton->objectName()));
            QVERIFY2(lButton->property("MainScreenOptionButton").toBool(), qPrintable(lButton->objectName()));
        }
        QVERIFY(!lForm.findChild<QPushButton *>(QStringLiteral("reportButton"))->isEnabled());
        QTabWidget *lTabs = lForm.findChild<QTabWidget *>(QStringLiteral("resultsNotesSupplementTab"));
        // Index 0, the results tab, is current; tab 1 is not named here and is checked as the
        // notes tab in notesBelongToTheShownResult.
        QCOMPARE(lTabs->currentIndex(), 0);
        QCOMPARE(lTabs->tabText(0), QStringLiteral("&Results"));
        QCOMPARE(lTabs->tabText(2), QStringLiteral("&Supplementation"));
        // isVisibleTo against the form tests the widget's own hidden state, which works although
        // the form is never shown.
        QVERIFY(!lForm.findChild<QPushButton *>(QStringLiteral("moreButton"))->isVisibleTo(&lForm));
        QVERIFY(!lForm.findChild<QWidget *>(QStringLiteral("coordinatesContainer"))->isVisibleTo(&lForm));
        QVERIFY(!lForm.findChild<QLabel *>(QStringLiteral("previewLabel"))->isVisibleTo(&lForm));

        // The tab chain, from the first button round to the curve check boxes.
        const QStringList lChain = {"backToHomeButton",
                                    "switchPatient",
                                    "editPatient",
                                    "switchEyeButton",
                                    "switchTestModeButton",
                                    "patientHistoryButton",
                                    "reportButton",
                                    "moreButton",
                                    "retestButton",
                                    "testCentralButton",
                                    "testPeripheralButton",
                                    "pauseTestButton",
                                    "cancelTestButton",
                                    "saveDataButton",
                                    "resultsNotesSupplementTab",
                                    "resultNotes",
                                    "toFirstEntryButton",
                                    "previousEntryButton",
                                    "nextEntryButton",
                                    "newtestButton",
                                    "centralRawCheckBox",
                                    "centralSmoothCheckBox",
                                    "peripheralRawCheckBox",
                                    "peripheralSmoothCheckBox"};
        QWidget *lFirst = lForm.findChild<QWidget *>(lChain.first());
        QStringList lOrder;
        // The walk skips widgets not in the list and names already taken, so it checks relative
        // order only; it ends once every name is found or the chain comes back round to the first
        // widget.
        for (QWidget *lWidget = lFirst; lOrder.size() < lChain.size();) {
            if (lChain.contains(lWidget->objectName()) && !lOrder.contains(lWidget->objectName()))
                lOrder << lWidget->objectName();
            lWidget = lWidget->nextInFocusChain();
            if (lWidget == lFirst)
                break;
        }
        // A widget dropped from the focus chain makes the walk wrap early, and the shorter list
        // fails this compare.
        QCOMPARE(lOrder, lChain);
    }

    void coordinatesOfThePicker_data()
    {
        QTest::addColumn<double>("centreX");
        QTest::addColumn<double>("centreY");
        QTest::addColumn<double>("peripheralY");
        QTest::addColumn<QStringList>("shown");
        // Two decimals with rounding: 5.126 shows as "5.13" and 21.004 as "21.00".
        QTest::newRow("both points") << 5.126 << 24.5 << 21.004 << QStringList{"5.13", "24.50", "21.00"};
        // A centre point at 0,0 counts as absent and shows dashes for both its labels, while the
        // peripheral label still shows its value.
        QTest::newRow("no centre point") << 0.0 << 0.0 << 21.0 << QStringList{"-", "-", "21.00"};
        QTest::newRow("no points") << 0.0 << 0.0 << 0.0 << QStringList{"-", "-", "-"};
    }

    void coordinatesOfThePicker()
    {
        QFETCH(double, centreX);
        QFETCH(double, centreY);
        QFETCH(double, peripheralY);
        QFETCH(QStringList, shown);
        TestingForm lForm{QString()};
        Plot *lPlot = lForm.findChild<Plot *>(QStringLiteral("graphContainer"));
        // The peripheral X is 3.5 only when a peripheral Y is given, so the "no points" row sends
        // two all-zero points.
        emit lPlot->signal_UpdateCoordinates(Veskar::Point(centreX, centreY),
                                             Veskar::Point(peripheralY > 0 ? 3.5 : 0.0, peripheralY));
        QStringList lTexts;
        // Only these three labels are read; no peripheral X label is compared.
        for (const char *lName : {"centreXLabel", "centreYLabel", "peripheralYLabel"})
            lTexts << lForm.findChild<QLabel *>(QLatin1String(lName))->text();
        QCOMPARE(lTexts, shown);
    }

    void tableRowsFollowTheMode()
    {
        TestingScreen lScreen(QStringLiteral("table"));
        QVERIFY(lScreen.isReady());
        // AnswerYes is passed to addPatient here and in numbersFollowTheProgramsLanguage, the two
        // tests that run a second test with false.
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Table"), Veskar::AnswerYes)));
        QVERIFY(lScreen.runTest(true));
        QVERIFY(lScreen.runTest(false));
        const Veskar::ResultData *lData = current()->getResultData(Veskar::EyeRight);
        // Expected texts come from the model's right-eye data, formatted with 'f' and 2, so a blue
        // intensity of 0.4567 must show as "0.46".
        QCOMPARE(lScreen.text("centralRightMinimaValue"),
                 QString::number(lData->minimumCentrePoint().blueIntensity(), 'f', 2));
        QCOMPARE(lScreen.text("periphRightSensitivityValue"),
                 QString::number(lData->peripheralFlickerAdjustment(), 'f', 2));
        // No left-eye test was run, so its cell shows "-".
        QCOMPARE(lScreen.text("centralLeftMinimaValue"), QStringLiteral("-"));
        // In detailed mode the Bottom flag sits on the peripheral minima row; after the switch it
        // moves to estimatedMpRightEyeValue.
        QVERIFY(lScreen.widget<QLabel>("periphRightMinimaValue")->property("Bottom").toBool());
        QVERIFY(!lScreen.widget<QLabel>("estimatedMpRightEyeValue")->property("Bottom").toBool());
        QVERIFY(lScreen.widget<QLabel>("confidenceValueLabel")->property("TableHeading").toBool());
        QVERIFY(lScreen.widget<QWidget>("legend")->isVisibleTo(&lScreen.form()));
        const QString lWord
            = lScreen.widget<QLabel>("peripheralConfidenceRightEyeLabel")->property("ConfidenceValue").toString();
        // Any of the four words passes; the test does not fix which confidence the run produced.
        QVERIFY2(QStringList({"Accept", "Caution", "Reject", "-"}).contains(lWord), qPrintable(lWord));

        ModalBoxAnswerer lAnswerer;
        // Any box raised by the mode switch is answered with Save; unexpected() at the end must
        // stay zero.
        lAnswerer.pressButtonText(QStringLiteral("Save"));
        lScreen.button("switchTestModeButton")->click();
        QVERIFY(!lScreen.form().isDetailedMode());
        QCOMPARE(lScreen.text("estimatedMpLabel"), QStringLiteral("MP Value"));
        QCOMPARE(lScreen.text("centralConfidenceLabel"), QStringLiteral("Confidence Level"));
        QCOMPARE(lScreen.text("mpValueLabel"), QString());
        QVERIFY(lScreen.widget<QLabel>("estimatedMpRightEyeValue")->property("Bottom").toBool());
        QVERIFY(!lScreen.widget<QLabel>("confidenceValueLabel")->property("TableHeading").toBool());
        QVERIFY(!lScreen.widget<QWidget>("legend")->isVisibleTo(&lScreen.form()));
        // Rows of the detailed table are hidden in the other mode, not just emptied.
        QVERIFY(!lScreen.widget<QLabel>("periphRightMinimaValue")->isVisibleTo(&lScreen.form()));

        // A stored detailed result is shown in detailed mode again.
        lScreen.button("previousEntryButton")->click();
        // The stored result here is the one kept by the Save answer, and showing it brings back
        // the mode it was measured in.
        QVERIFY(lScreen.form().isDetailedMode());
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void leavingClearsBothEyes()
    {
        TestingScreen lScreen(QStringLiteral("leave"));
        QVERIFY(lScreen.isReady());
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Leave"))));
        QVERIFY(lScreen.runTest(true));
        MPIndicatorWidget *lIndicator = lScreen.widget<MPIndicatorWidget>("mpIndicatorWidget");
        // Before leaving, the right-eye cells hold values, so the dashes checked below show a
        // reset rather than an untouched table.
        QVERIFY(lScreen.text("estimatedMpRightEyeValue") != QLatin1String("-"));
        QVERIFY(!lScreen.widget<QLabel>("confidenceRightEyeLabel")->property("ConfidenceValue").toString().isEmpty());
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButtonText(QStringLiteral("Save"));
        QSignalSpy lPages(&lScreen.form(), &TestingForm::signal_RequestPageSwitch);
        lScreen.button("backToHomeButton")->click();
        QCOMPARE(lPages.count(), 1);
        // The request carries one argument, and it must be 0.
        QCOMPARE(lPages.first().first().toInt(), 0);
        // Each cell goes back to "-" and its ConfidenceValue property to empty, so no confidence
        // styling is left behind.
        for (const char *lCell : {"estimatedMpRightEyeValue", "absoluteMpRightEyeValue", "graphMpRightEyeValue",
                                  "confidenceRightEyeLabel", "peripheralConfidenceRightEyeLabel"}) {
            QCOMPARE(lScreen.text(lCell), QStringLiteral("-"));
            QCOMPARE(lScreen.widget<QLabel>(lCell)->property("ConfidenceValue").toString(), QString());
        }
        QCOMPARE(lIndicator->source, int(MPIndicatorWidget::NoSource));
        QCOMPARE(lIndicator->value, 0.0);
    }

    void notesBelongToTheShownResult()
    {
        TestingScreen lScreen(QStringLiteral("notes"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Notes"));
        QVERIFY(lScreen.open(lPatient));
        QVERIFY(lScreen.runTest(true));
        TestingNotes *lNotes = lScreen.widget<TestingNotes>("resultNotes");
        QTabBar *lTabBar = lScreen.widget<QTabWidget>("resultsNotesSupplementTab")->tabBar();
        // The notes tab, index 1, carries a right-side indicator that stays hidden while the
        // current result has no note.
        QWidget *lIndicator = lTabBar->tabButton(1, QTabBar::RightSide);
        QVERIFY(lIndicator);
        QVERIFY(!lIndicator->isVisibleTo(&lScreen.form()));
        QTest::keyClicks(lNotes, QStringLiteral("Blinked a lot"));
        // Typed text reaches the current result's note straight away, with no save in between.
        QCOMPARE(current()->note(), std::string("Blinked a lot"));
        QVERIFY(lIndicator->isVisibleTo(&lScreen.form()));

        // No answerer is set up, so the save is expected to go through without any box.
        lScreen.button("saveDataButton")->click();
        // at(0) is the one stored result, which must carry the note.
        QCOMPARE(TestingScreen::storedResults(lPatient).at(0).note(), std::string("Blinked a lot"));
        // The stored note is shown, read-only; the current test's notes start empty.
        QCOMPARE(lNotes->toPlainText(), QStringLiteral("Blinked a lot"));
        // After the save the stored note is shown and locked.
        QVERIFY(!lNotes->isEnabled());
        lScreen.button("newtestButton")->click();
        QCOMPARE(lNotes->toPlainText(), QString());
        QVERIFY(lNotes->isEnabled());
        QVERIFY(!lIndicator->isVisibleTo(&lScreen.form()));
    }

    // A German program on an English system: the parameter rows, the MP indicator beside the
    // graph and the indicator on the printed report all write their numbers with the German
    // decimal comma, as the MP values beside them do.
    void numbersFollowTheProgramsLanguage()
    {
        // The default locale is taken before it is changed; the guard restores it and removes the
        // translator on every exit, including a failed check that returns early.
        const QLocale lSystem;
        // English default with a German translator: the expected commas can come only from the
        // program's language, not from the default locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QTranslator lTranslator;
        auto lRestore = qScopeGuard([&lTranslator, lSystem] {
            QCoreApplication::removeTranslator(&lTranslator);
            QLocale::setDefault(lSystem);
        });
        QVERIFY(lTranslator.load(QStringLiteral(FV_LANGUAGES "/FerovanII_de")));
        QCoreApplication::installTranslator(&lTranslator);
        const QLocale lGerman(QLocale::German, QLocale::Germany);

        TestingScreen lScreen(QStringLiteral("german_numbers"));
        QVERIFY(lScreen.isReady());
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Komma"), Veskar::AnswerYes)));
        QVERIFY(lScreen.runTest(true));
        QVERIFY(lScreen.runTest(false));
        const Veskar::ResultData *lData = current()->getResultData(Veskar::EyeRight);
        const QList<QPair<const char *, double>> lCells
            = {{"centralRightMinimaValue", lData->minimumCentrePoint().blueIntensity()},
               {"centralRightSensitivityValue", lData->centreFlickerAdjustment()},
               {"periphRightMinimaValue", lData->minimumPeripheralPoint().blueIntensity()},
               {"periphRightSensitivityValue", lData->peripheralFlickerAdjustment()}};
        // Expected texts use the German locale, so a value of 0.456 must show as "0,46".
        for (const auto &lCell : lCells)
            QCOMPARE(lScreen.text(lCell.first), lGerman.toString(lCell.second, 'f', 2));

        // The indicator's marker, as the screen paints it.
        MPIndicatorWidget *lIndicator = lScreen.widget<MPIndicatorWidget>("mpIndicatorWidget");
        // A value in (0,1] gives a marker such as "0,42"; a zero would leave nothing to compare.
        QVERIFY2(lIndicator->value > 0 && lIndicator->value <= 1, qPrintable(QString::number(lIndicator->value)));
        const QString lMarker = lGerman.toString(lIndicator->value, 'f', 2);
        QTemporaryDir lFolder;
        const QString lPainted = lFolder.filePath(QStringLiteral("indicator.pdf"));
        {
            // The inner scope ends the painter and then the writer, so the PDF is complete before
            // it is read.
            QPdfWriter lWriter(lPainted);
            lWriter.setResolution(96);
            QPainter lPainter(&lWriter);
            lIndicator->render(&lPainter);
        }
        // Of all the painted words, only those shaped like digits, separator, digits are kept, and
        // exactly one must remain: the marker.
        QCOMPARE(FvPdf::text(lPainted).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                     .filter(QRegularExpression(QStringLiteral("^\\d+[.,]\\d+$"))),
                 QStringList{lMarker});

        // The test report: the same marker, and no number anywhere with a decimal point.
        const QString lReport = lFolder.filePath(QStringLiteral("report.pdf"));
        ReportSeams lSeams;
        // The report is written to this path; opened records each URL the report button asked to
        // open, and it must be this file alone.
        lSeams.answer(lReport);
        lScreen.button("reportButton")->click();
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(lReport)});
        QStringList lNumbers;
        for (const FvPdf::Word &lWord : FvPdf::pages(lReport).value(0).words)
            if (lWord.text.contains(QRegularExpression(QStringLiteral("^\\d+[.,]\\d+$"))))
                lNumbers << lWord.text;
        QVERIFY2(lNumbers.contains(lMarker), qPrintable(lNumbers.join(QLatin1Char(' '))));
        // filter matches "." as plain text, so any kept number with a decimal point fails here.
        QCOMPARE(lNumbers.filter(QStringLiteral(".")), QStringList());
    }

    // A change of language retranslates the form and the screen's own texts at once; the
    // status line keeps its style word, which the style sheet matches in every language.
    void languageChange()
    {
        TestingScreen lScreen(QStringLiteral("language"));
        QVERIFY(lScreen.isReady());
        QVERIFY(lScreen.open(TestingScreen::addPatient(QStringLiteral("Sprache"))));
        QVERIFY(lScreen.runTest(true));
        // Set on the model directly, so the confidence label below has a known value to translate.
        current()->getResultData(Veskar::EyeRight)->setCentreConfidenceLevel(Veskar::ConfidenceAccept);
        QCOMPARE(lScreen.widget<QGroupBox>("patientDetailsGroupBox")->title(), QStringLiteral("Patient Details"));
        const QString lName = lScreen.text("patientNameValue");

        QTranslator lTranslator;
        QVERIFY(lTranslator.load(QStringLiteral(FV_LANGUAGES "/FerovanII_de")));
        QCoreApplication::installTranslator(&lTranslator);
        // Installing the translator posts LanguageChange events; processing them here lets the
        // form retranslate before the checks.
        QCoreApplication::processEvents();

        QCOMPARE(lScreen.widget<QGroupBox>("patientDetailsGroupBox")->title(), QStringLiteral("Patientendaten"));
        QCOMPARE(lScreen.widget<QGroupBox>("testStatusGroupBox")->title(), QStringLiteral("Teststatus - rechtes Auge"));
        // The two spaces before the dash are part of the expected German title.
        QCOMPARE(lScreen.widget<QGroupBox>("navigationGroupBox")->title(),
                 QStringLiteral("Ergebnisverlauf  - 0 Ergebnisse"));
        QCOMPARE(lScreen.button("testCentralButton")->toolTip(), QStringLiteral("Test starten (Strg+Alt+T)"));
        QCOMPARE(lScreen.text("estimatedMpLabel"), QStringLiteral("MP-Wert"));
        QCOMPARE(lScreen.text("resultsTimestamp"), QStringLiteral("Aktueller Test (nicht gespeichert)"));
        QCOMPARE(lScreen.text("sexValue"), QStringLiteral("Männlich"));
        // The patient's name is data, not a translated text, so it must not change.
        QCOMPARE(lScreen.text("patientNameValue"), lName);
        QCOMPARE(lScreen.text("confidenceRightEyeLabel"), QStringLiteral("Annehmen"));
        // The label's text is German while its property keeps the English word.
        QCOMPARE(lScreen.widget<QLabel>("confidenceRightEyeLabel")->property("ConfidenceValue").toString(),
                 QStringLiteral("Accept"));
        QCOMPARE(lScreen.status(), QStringLiteral("Test des rechten Auges erfolgreich"));
        // display() keeps the style word "Accept" while status() shows the German sentence.
        QCOMPARE(lScreen.display(), QStringLiteral("Accept"));

        QCoreApplication::removeTranslator(&lTranslator);
        // Removing the translator takes effect only once the change events are processed.
        QCoreApplication::processEvents();
        QCOMPARE(lScreen.widget<QGroupBox>("patientDetailsGroupBox")->title(), QStringLiteral("Patient Details"));
    }
};

FV_SHELL_TEST_MAIN(TstTestingFormPanels)
#include "tst_testing_form_panels.moc"
