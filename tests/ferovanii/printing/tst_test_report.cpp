/*
 * Prints patient test reports through ResultPrinter into a temporary folder and reads the PDFs
 * back with FvPdf to check their texts and order, the dates per locale, wrapping and cutting of
 * long values, the notes' two lines, the graphs and indicators, and what happens when a report
 * cannot be made. initTestCase must run first: it loads the style sheet, opens the model database
 * through ModelFixture and stores the patient and operator that result() links every result to;
 * some tests store more patients and operators in the same database. Each test creates a
 * ReportSeams before printing, so the save dialog answers with a path in mFolder and opened files
 * are only recorded. ModalBoxAnswerer, where present, answers and records message boxes.
 */
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "pdf_reader.h"
#include "plot_test_support.h"
#include "report_seams.h"
#include "printing/result_printer.h"
#include "shell_test_support.h"
#include "style_sheet.h"

#include "model/model.h"

#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>

using namespace Veskar;

namespace {

// pdfinfo's wording of an A4 portrait page, compared whole against FvPdf::pageSize.
const QString A4Portrait = QStringLiteral("595 x 842 pts (A4)");

// A practice whose name holds "&" and "<...>", so the report must show them as typed;
// theReportHoldsItsTextsInOrder expects these exact values.
Practice practice()
{
    Practice lPractice;
    lPractice.setName("Eyes & Co <Harbour>");
    Address lAddress;
    lAddress.setAddressLine1("12 Quay Street");
    lAddress.setZip("D02 X285");
    lAddress.setCountry("Ireland");
    lAddress.setTelephone("+353 1 555 0101");
    lAddress.setEmail("desk@eyes.example");
    lAddress.setWebsite("www.eyes.example");
    lPractice.setAddress(lAddress);
    return lPractice;
}

// The MP values and levels of a tested eye.
void measured(Result &aResult, Eye aEye, double aEstimated, double aAbsolute, double aGraph, ConfidenceLevel aLevel)
{
    // Writes into the result's own data for aEye, so the caller's Result changes.
    ResultData &lData = *aResult.getResultData(aEye);
    lData.setMpValue(MPValueEstimated, aEstimated);
    // A value of 0 leaves that level unset; the report then prints "-" for the eye, as in the
    // detailed row "Graph adjusted MP Value: Right Eye: 0.51 / Left Eye: -".
    if (aAbsolute > 0)
        lData.setMpValue(MPValueAbsolute, aAbsolute);
    if (aGraph > 0)
        lData.setMpValue(MPValueGraphAdjusted, aGraph);
    // Centre and peripheral levels are always set together to the same level.
    lData.setCentreConfidenceLevel(aLevel);
    lData.setPeripheralConfidenceLevel(aLevel);
}

// A practice whose name, address, e-mail and website all wrap in their cells; aLength above 0
// stretches each of them to that many characters.
Practice longPractice(int aLength)
{
    // Repeats the text, joined by spaces, until it reaches aLength, then cuts it to exactly
    // aLength; for example a 67-character address line grows to 135, 203, 271 and 339 characters
    // and is cut to 300. With aLength 0 the text comes back unchanged.
    auto lStretched = [aLength](const char *aText) {
        QString lText = QString::fromUtf8(aText);
        while (aLength > 0 && lText.size() < aLength)
            lText += QStringLiteral(" ") + QString::fromUtf8(aText);
        // Returned as std::string, the type the model's setters take here.
        return (aLength > 0 ? lText.left(aLength) : lText).toStdString();
    };
    Practice lPractice;
    // The text is UTF-8, which lStretched reads with fromUtf8 before it repeats it.
    lPractice.setName(lStretched("Harbour View Family Eye Care and Contact Lens Centre of D\xc3\xban Laoghaire"));
    Address lAddress;
    // 67 characters: with the zip code and the country, more than one line of its cell.
    lAddress.setAddressLine1(lStretched("Unit 4, The Old Granary Business Park, Upper Glenageary Road South"));
    // Zip and country are not stretched, so only the first address line grows.
    lAddress.setZip("A96 K2X8");
    lAddress.setCountry("Ireland");
    lAddress.setTelephone("+353 1 555 0101");
    lAddress.setEmail(lStretched("appointments.harbourview@familyeyecare-dunlaoghaire.example"));
    lAddress.setWebsite(lStretched("https://www.harbourview-familyeyecare-dunlaoghaire.example/appointments"));
    lPractice.setAddress(lAddress);
    return lPractice;
}

} // namespace

// Holds the database fixture, the folder the reports go to, and the patient and operator that
// initTestCase stores once for all tests.
class TstTestReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> mFixture;
    // Removed with the test object, unless initTestCase finds FV_KEEP_REPORTS set.
    QTemporaryDir mFolder;
    Patient mPatient;
    Operator mOperator;

    // A stored test of the right eye (detailed: with a peripheral test) and, with aBothEyes,
    // of the left eye.
    Result result(bool aBothEyes, bool aDetailed)
    {
        // Starts from a finished right-eye test at level Accept, whose curves the graphs draw.
        Result lResult = FvPlotTest::finishedResult(EyeRight, ConfidenceAccept, ConfidenceAccept);
        // A standard test has no peripheral curve, so both of its point lists are emptied.
        if (!aDetailed) {
            lResult.getResultData(EyeRight)->peripheralRawPoints().clear();
            lResult.getResultData(EyeRight)->peripheralSmoothPoints().clear();
        }
        // Standard: only the estimated value 0.42 is set; detailed adds absolute 0.47 and
        // graph-adjusted 0.51.
        measured(lResult, EyeRight, 0.42, aDetailed ? 0.47 : 0, aDetailed ? 0.51 : 0, ConfidenceAccept);
        // The left eye's data is copied whole from a second finished result at level 5, which
        // graphsAndIndicatorsAreDrawn expects drawn red; its estimated 0.95 prints as "> 0.9".
        if (aBothEyes) {
            *lResult.getResultData(EyeLeft) = *FvPlotTest::finishedResult(EyeLeft, ConfidenceLevel(5), ConfidenceLevel(5))
                                                   .getResultData(EyeLeft);
            measured(lResult, EyeLeft, 0.95, aDetailed ? 0.36 : 0, 0, ConfidenceLevel(5));
        }
        // The report looks both up in the model: lensAgesAndUnknownOperator shows an operator id
        // not stored printing "Unknown", and aReportThatCannotBeMadeIsNeverOpened a patient id not
        // stored failing the report.
        lResult.setPatientId(mPatient.pId());
        lResult.setOperatorId(mOperator.pId());
        // 7 November 2023, 09:41:05: the test date theReportWritesEveryYearInFull expects in each
        // locale.
        lResult.setDateEntry(EDate(2023, 11, 7, false));
        lResult.setTimeEntry(ETime(9, 41, 5));
        lResult.setInstrumentation(Instrumentation("T7-004211"));
        // The note holds "<" and "&" to check escaping; its first 35 characters end in "retest in"
        // and a space follows, so it prints as "Fixation steady; MP<0.3 & retest in" and "6
        // months".
        lResult.setNote("Fixation steady; MP<0.3 & retest in 6 months");
        return lResult;
    }

    // Every report path lies in mFolder, so one folder holds all files of a run.
    QString path(const char *aName) const { return mFolder.filePath(QLatin1String(aName)); }

private slots:
    // Runs once before every test: all tests depend on the style sheet, the database and the
    // stored patient and operator.
    void initTestCase()
    {
        // FV_KEEP_REPORTS=1 keeps the PDFs for a look.
        if (qEnvironmentVariableIsSet("FV_KEEP_REPORTS")) {
            // The folder and its reports stay after the run; its path is logged.
            mFolder.setAutoRemove(false);
            qInfo("Reports in %s", qPrintable(mFolder.path()));
        }
        // The indicators take their colours from this style sheet.
        qApp->setStyleSheet(StyleSheet::read());
        // Model::instance() serves every later call; nothing is stored before isReady holds.
        mFixture.reset(new ModelFixture(QStringLiteral("testreport")));
        QVERIFY(mFixture->isReady());
        // The name holds an apostrophe, "<" and "&"; the report prints the second part first:
        // "Siobhán & Ann O'Brien <Jr>".
        mPatient.setName(Name("O'Brien <Jr>", "Siobhán & Ann"));
        mPatient.setDateBirth(EDate(1958, 4, 23, false));
        // 0 is the success expected; result() then links each result to mPatient.pId().
        QCOMPARE(Model::instance()->addThisPatient(mPatient, "test"), 0);
        mOperator = Operator("Olga Tech", true);
        QCOMPARE(Model::instance()->addThisOperator(mOperator, "test"), 0);
    }

    // Each row lists the texts the report must hold, in the reading order of FvPdf::text.
    void theReportHoldsItsTextsInOrder_data()
    {
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<bool>("bothEyes");
        QTest::addColumn<QStringList>("expected");
        // The header is shared by all rows: practice and patient details, with no lens fitted to
        // either eye ("No / No").
        const QStringList lHeader{"Patient Test Report", "Date Generated:", "Practice Details", "Name:", "Eyes & Co <Harbour>",
                                  "Address:", "12 Quay Street, D02 X285 Ireland", "Phone:", "+353 1 555 0101", "Email:",
                                  "desk@eyes.example", "Website:", "www.eyes.example", "Patient Details", "Name:",
                                  "Siobhán & Ann O'Brien <Jr>", "Date of Birth:", "IOL Fitted (R/L Eye):", "No / No",
                                  "Date (Time) of Test:"};
        // The footer shares the note's break after "retest in" and ends with "End of Report".
        const QStringList lFooter{"Right Eye", "Left Eye", "Notes", "Fixation steady; MP<0.3 & retest in", "6 months",
                                  "Operator Name:", "Olga Tech", "Instrument Serial Number:", "T7-004211", "End of Report"};
        // Only the right eye is tested, so the left eye's value prints "-".
        QTest::newRow("standard, right eye")
            << false << false << lHeader + QStringList{"MP Value:", "Right Eye: 0.42 / Left Eye: -"} + lFooter;
        QTest::newRow("standard, both eyes")
            << false << true << lHeader + QStringList{"MP Value:", "Right Eye: 0.42 / Left Eye: > 0.9"} + lFooter;
        // Detailed mode prints three MP rows; the left eye has no graph-adjusted value, so that
        // row ends in "-".
        QTest::newRow("detailed, both eyes")
            << true << true
            << lHeader
                   + QStringList{"Estimated MP Value:", "Right Eye: 0.42 / Left Eye: > 0.9", "Absolute MP Value:",
                                 "Right Eye: 0.47 / Left Eye: 0.36", "Graph adjusted MP Value:", "Right Eye: 0.51 / Left Eye: -"}
                   + lFooter;
    }
    // Prints one report per row and checks where it went, its page and its texts.
    void theReportHoldsItsTextsInOrder()
    {
        QFETCH(bool, detailed);
        QFETCH(bool, bothEyes);
        QFETCH(QStringList, expected);
        ReportSeams lSeams;
        lSeams.answer(path("report.pdf"));
        ResultPrinter lPrinter;
        // The printer proposes "Patient_2023.pdf"; the dialog answers with report.pdf in mFolder.
        QVERIFY(lPrinter.printTestReport(QStringLiteral("Patient_2023.pdf"), detailed, practice(), result(bothEyes, detailed)));
        QCOMPARE(lSeams.proposed.size(), 1);
        // The proposed name gets a folder in front of it, shown by the slash before it.
        QVERIFY(lSeams.proposed.first().endsWith(QStringLiteral("/Patient_2023.pdf")));
        // The viewer is asked once, for the answered path, not the proposed one.
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(path("report.pdf"))});

        // Both modes fit on a single A4 portrait page.
        QCOMPARE(FvPdf::pageCount(path("report.pdf")), 1);
        QCOMPARE(FvPdf::pageSize(path("report.pdf")), A4Portrait);
        // With no page given, FvPdf::text reads every page.
        const QString lText = FvPdf::text(path("report.pdf"));
        // missingInOrder is called again only to build the failure message.
        QVERIFY2(FvPdf::missingInOrder(lText, expected).isEmpty(),
                 qPrintable(FvPdf::missingInOrder(lText, expected) + QStringLiteral(" missing in:\n") + lText));
        // One row of MP values in standard mode, three in detailed mode.
        QCOMPARE(lText.count(QStringLiteral("MP Value:")), detailed ? 3 : 1);
        // The left graph carries no frequency title.
        QCOMPARE(lText.count(QStringLiteral("Temporal Frequency [Hz]")), 1);
        QCOMPARE(lText.count(QStringLiteral("Green / Blue Ratio [dB]")), 2);
    }

    // Under the system locale of each of its runs (tst_test_report_de_DE and the others): the
    // date of birth, the date of the test and the date the report was made, each year in full.
    void theReportWritesEveryYearInFull()
    {
        // Empty outside the runs made under a system locale, so the plain run skips.
        const QString lRun = FvShellTest::systemLocaleRun();
        if (lRun.isEmpty())
            QSKIP("checked in the runs under a system locale");
        // The run's name must match the locale the system reports, or the dates below would be
        // checked against the wrong table.
        QCOMPARE(QLocale::system().name(), lRun);
        // Born 23 April 1958, tested 7 November 2023 at 9:41; the shape of the time of printing.
        const QHash<QString, QStringList> lDates{
            {"de_DE", {"23.04.1958", "07.11.2023 (09:41)", R"(\d\d\.\d\d\.\d{4} \d\d:\d\d)"}},
            {"en_GB", {"23/04/1958", "07/11/2023 (09:41)", R"(\d\d/\d\d/\d{4} \d\d:\d\d)"}},
            {"en_US", {"4/23/1958", "11/7/2023 (9:41 AM)", R"(\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d\d [AP]M)"}}};
        // A run without a row here fails, with the run's name shown.
        QVERIFY2(lDates.contains(lRun), qPrintable(lRun));
        ReportSeams lSeams;
        lSeams.answer(path("years.pdf"));
        ResultPrinter lPrinter;
        // A standard report of the right eye is enough: the dates stand in the header.
        QVERIFY(lPrinter.printTestReport(QStringLiteral("years.pdf"), false, practice(), result(false, false)));
        const QString lText = FvPdf::text(path("years.pdf"));
        // Each date must follow its own label, in this order.
        const QString lMissing = FvPdf::missingInOrder(
            lText, {"Date of Birth:", lDates[lRun].at(0), "Date (Time) of Test:", lDates[lRun].at(1)});
        QVERIFY2(lMissing.isEmpty(), qPrintable(lMissing + QStringLiteral(" missing in:\n") + lText));
        // \s+ takes the layout spaces pdftotext keeps; \b after the pattern rejects any further
        // digits right after the minutes.
        const QRegularExpression lGenerated(QStringLiteral("Date Generated:\\s+%1\\b").arg(lDates[lRun].at(2)));
        QVERIFY2(lText.contains(lGenerated), qPrintable(lText));
    }

    // Texts that wrap (a long practice name and address, the German labels, a patient name of
    // some 60 characters, the longest note) push what follows down: no word is printed over
    // another, no rule runs through a word, the graphs give up room and all of it stays on the
    // one page, in the report's own font.
    void longTextsNeverOverprint_data()
    {
        // The translation, whether long texts are used, and stretch, the length every stretched
        // text gets (0: the fixed long texts).
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("longTexts");
        QTest::addColumn<int>("stretch");
        QTest::newRow("English, ordinary texts") << "en" << false << 0;
        QTest::newRow("English, long texts") << "en" << true << 0;
        QTest::newRow("German, long texts") << "de" << true << 0;
        QTest::newRow("German, ordinary texts") << "de" << false << 0;
        // With 300 every practice text is 300 characters; the surname "Rodríguez " repeated 300 /
        // 10 = 30 times and the operator "Olga " repeated 300 / 5 = 60 times are 300 characters
        // each.
        QTest::newRow("texts of 300 characters") << "en" << true << 300;
    }
    void longTextsNeverOverprint()
    {
        QFETCH(QString, language);
        QFETCH(bool, longTexts);
        QFETCH(int, stretch);
        QTranslator lGerman;
        // The default locale before the test, which the guard sets back.
        const QLocale lLocaleBefore;
        if (language == QLatin1String("de")) {
            // The German catalogue is read from the FV_LANGUAGES folder; the row fails when it is
            // not there.
            QVERIFY(lGerman.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES)));
            QCoreApplication::installTranslator(&lGerman);
            // Locale-formatted values such as dates follow the German texts.
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        }
        // Runs on every way out of the test, also when a QVERIFY returns early, so later rows
        // start in English.
        auto lRestore = qScopeGuard([&lGerman, lLocaleBefore] {
            QCoreApplication::removeTranslator(&lGerman);
            QLocale::setDefault(lLocaleBefore);
        });
        // Detailed, both eyes: the most rows and both graphs.
        Result lResult = result(true, true);
        Practice lPractice = practice();
        if (longTexts) {
            lPractice = longPractice(stretch);
            // Each long-text row stores a patient of its own and links the result to it.
            Patient lPatient;
            lPatient.setName(Name(stretch > 0 ? QString(QStringLiteral("Rodr\u00edguez ")).repeated(stretch / 10).toStdString()
                                              : "Rodr\xc3\xadguez de la Sant\xc3\xadsima Trinidad",
                                  "Maria del Carmen Fern\xc3\xa1ndez"));
            lPatient.setDateBirth(EDate(1971, 2, 3, false));
            // The patient goes into the database shared by all rows of the run.
            QCOMPARE(Model::instance()->addThisPatient(lPatient, "test"), 0);
            lResult.setPatientId(lPatient.pId());
            // The longest note shown: 45 characters, then 60 more.
            lResult.setNote("Fixation unsteady in the last third of the te "
                            "st; patient reported glare, tiredness and blurred vision; retest in six months.");
            // A long operator name, which the operator row must wrap.
            Operator lOperator(stretch > 0 ? QString(QStringLiteral("Olga ")).repeated(stretch / 5).toStdString()
                                           : "Olga-Marie Technician-Fitzgerald Ua Bhriain",
                               true);
            // Operator names are unique: the rows of one run share the database.
            int64_t lOperatorId = -1;
            // An operator of that name stored by an earlier row is reused; otherwise it is stored
            // here and its new id taken.
            if (Model::instance()->getOperatorIdForResult(lOperator.name(), lOperatorId) != 0 || lOperatorId < 0) {
                QCOMPARE(Model::instance()->addThisOperator(lOperator, "test"), 0);
                lOperatorId = lOperator.pId();
            }
            lResult.setOperatorId(lOperatorId);
        }
        // One file per row, named after its data tag with spaces as underscores: "English, long
        // texts" writes "English,_long_texts.pdf".
        const QString lPdf = path("long.pdf").replace(QStringLiteral("long"), QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        ResultPrinter lPrinter;
        // Always detailed, so every block that can wrap is present.
        QVERIFY(lPrinter.printTestReport(QStringLiteral("long.pdf"), true, lPractice, lResult));
        // All of it must stay on the one page, however long the texts.
        QCOMPARE(FvPdf::pageCount(lPdf), 1);

        // value(0) gives an empty page when none was read; pageCount has already required one.
        const FvPdf::Page lPage = FvPdf::pages(lPdf).value(0);
        const QRectF lPaper(QPointF(0, 0), lPage.size);
        // No word may reach past the edge of the paper.
        for (const FvPdf::Word &lWord : lPage.words)
            QVERIFY2(lPaper.contains(lWord.box), qPrintable(lWord.text));
        // The lines are set in the report's own font (Segoe UI, or where it is missing the
        // font of nearly its line height that setup installs), not a substitute of other metrics.
        const QString lFamily = ResultPrinter::textFontFamily().remove(QLatin1Char(' '));
        // A family of DejaVuSans fails at once with its own message.
        QVERIFY2(lFamily != QLatin1String("DejaVuSans"), "the report font is not installed");
        QVERIFY2(FvPdf::embeddedFonts(lPdf).contains(lFamily), qPrintable(FvPdf::embeddedFonts(lPdf).join(QLatin1Char(' '))));
        // Boxes shrink by half a point on each side, so words that only touch are not counted.
        const QStringList lOverprinted = FvPdf::overprinted(lPage, 0.5);
        QVERIFY2(lOverprinted.isEmpty(), qPrintable(lOverprinted.join(QStringLiteral(", "))));
        // The rules below the title, the practice, the MP values, the graphs and the operator.
        const QList<double> lRules = FvPdf::horizontalRules(lPdf, 1);
        // Five rules, as the comment above lists them; a missing or extra rule would shift every
        // block check below.
        QCOMPARE(lRules.size(), 5);
        // A rule through any word, with the same half-point tolerance, fails the row.
        const QStringList lCrossed = FvPdf::crossedByRules(lPage, lRules, 0.5);
        QVERIFY2(lCrossed.isEmpty(), qPrintable(lCrossed.join(QStringLiteral(", "))));
        // Each block between its rules: the title above the first, the practice above the
        // second, the MP values above the third, the notes below the fourth, the end below the
        // fifth.
        const QString lText = FvPdf::text(lPdf);
        // The labels come through the "ResultPrinter" context, so the German rows look for the
        // German labels; source texts carry trailing spaces, trimmed here for the search.
        const QStringList lOrder{QCoreApplication::translate("ResultPrinter", "Patient Test Report"),
                                 QCoreApplication::translate("ResultPrinter", "Website: ").trimmed(),
                                 QCoreApplication::translate("ResultPrinter", "Date (Time) of Test: ").trimmed(),
                                 QCoreApplication::translate("ResultPrinter", "Graph adjusted MP Value:  ").trimmed(),
                                 QCoreApplication::translate("ResultPrinter", "Right Eye"),
                                 QCoreApplication::translate("ResultPrinter", "Notes ").trimmed(),
                                 QCoreApplication::translate("ResultPrinter", "Instrument Serial Number: ").trimmed(),
                                 QCoreApplication::translate("ResultPrinter", "End of Report")};
        QVERIFY2(FvPdf::missingInOrder(lText, lOrder).isEmpty(), qPrintable(FvPdf::missingInOrder(lText, lOrder) + QLatin1Char('\n') + lText));
        // The top of the first word whose text matches exactly, in page order; -1.0 when none
        // does.
        auto lTopOf = [&lPage](const QString &aWord) {
            for (const FvPdf::Word &lWord : lPage.words)
                if (lWord.text == aWord)
                    return lWord.box.top();
            return -1.0;
        };
        // A word box holds one word, so the labels of several words keep only their first word:
        // "Patient", "Website:", "Graph", "Notes", "End".
        const QString lFirstWordOf[] = {lOrder.at(0).section(QLatin1Char(' '), 0, 0), lOrder.at(1), lOrder.at(3).section(QLatin1Char(' '), 0, 0),
                                        lOrder.at(5), lOrder.at(7).section(QLatin1Char(' '), 0, 0)};
        // Tops count from the page's top, so a smaller top stands higher: the title above rule 0,
        // the website between rules 0 and 1, the MP values between 1 and 2, the notes between 3
        // and 4, the end below 4.
        QVERIFY(lTopOf(lFirstWordOf[0]) < lRules.at(0));
        QVERIFY(lTopOf(lFirstWordOf[1]) > lRules.at(0) && lTopOf(lFirstWordOf[1]) < lRules.at(1));
        QVERIFY(lTopOf(lFirstWordOf[2]) > lRules.at(1) && lTopOf(lFirstWordOf[2]) < lRules.at(2));
        QVERIFY(lTopOf(lFirstWordOf[3]) > lRules.at(3) && lTopOf(lFirstWordOf[3]) < lRules.at(4));
        QVERIFY(lTopOf(lFirstWordOf[4]) > lRules.at(4));
    }

    // A value wraps in its cell as far as the page holds it: a practice name of 72 characters
    // and an address of 128 print whole; only a value the page could not hold is cut, with an
    // ellipsis, and the report stays one page.
    void valuesWrapAndOnlyWhatWouldNotFitIsCut_data()
    {
        // The practice's name, its first address line, and whether the whole address must print.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("addressLine");
        QTest::addColumn<bool>("whole");
        // With its zip code and country, 128 characters.
        const QString l98 = QStringLiteral("Unit 4, The Old Granary Business Park, Upper Glenageary Road South, Glenageary, Dun Laoghaire-Rath");
        const QString l72 = QStringLiteral("Harbour View Family Eye Care and Contact Lens Centre of Glenageary Ltd.");
        QTest::newRow("address of 128 characters") << "Eyes & Co" << l98 << true;
        QTest::newRow("name of 72, address of 128 characters") << l72 << l98 << true;
        // (98 + 1) × 30 = 2970 characters of line, with the 30 after it 3000, more than the page
        // can hold.
        QTest::newRow("address of 3000 characters") << l72 << (l98 + QLatin1Char(' ')).repeated(30) << false;
    }
    void valuesWrapAndOnlyWhatWouldNotFitIsCut()
    {
        QFETCH(QString, name);
        QFETCH(QString, addressLine);
        QFETCH(bool, whole);
        Practice lPractice = practice();
        lPractice.setName(name.toStdString());
        // Phone, email and website stay from practice(); only line, zip and country change.
        Address lAddress = lPractice.address();
        lAddress.setAddressLine1(addressLine.toStdString());
        lAddress.setZip("A96 K2X8");
        lAddress.setCountry("Republic of Ireland");
        lPractice.setAddress(lAddress);
        // The address as the report prints it: line, comma, zip, space, country.
        const QString lAddressText = addressLine + QStringLiteral(", A96 K2X8 Republic of Ireland");
        const QString lPdf = path("wrapped.pdf");
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        ResultPrinter lPrinter;
        // Detailed and with both eyes, so the address competes with the most content for the page.
        QVERIFY(lPrinter.printTestReport(QStringLiteral("wrapped.pdf"), true, lPractice, result(true, true)));
        QCOMPARE(FvPdf::pageCount(lPdf), 1);

        // The page's words in reading order, which reads the value column on its own: a
        // wrapped value's lines follow one another.
        const FvPdf::Page lPage = FvPdf::pages(lPdf).value(0);
        // The words in page order, in which pdftotext reads the value column on its own, so a
        // wrapped value's lines follow one another.
        QStringList lWords;
        const QRectF lPaper(QPointF(0, 0), lPage.size);
        for (const FvPdf::Word &lWord : lPage.words) {
            QVERIFY2(lPaper.contains(lWord.box), qPrintable(lWord.text));
            lWords << lWord.text;
        }
        // pdftotext writes an ellipsis as three dots.
        const QString lText = lWords.join(QLatin1Char(' ')).replace(QChar(0x2026), QStringLiteral("..."));
        // The name, wrapped or not, must be followed straight by the address's start.
        QVERIFY2(lText.contains(name.simplified() + QLatin1Char(' ') + addressLine.left(20)), qPrintable(lText));
        if (whole) {
            // The whole address is followed directly by the phone number, with no ellipsis
            // anywhere.
            QVERIFY2(lText.contains(lAddressText + QStringLiteral(" +353 1 555 0101")), qPrintable(lText));
            QVERIFY(!lText.contains(QStringLiteral("...")));
        } else {
            // As much as the page holds, then the ellipsis; what follows the address stands whole.
            const int lStart = lText.indexOf(addressLine.left(20));
            const int lCut = lText.indexOf(QStringLiteral("..."));
            // Before the ellipsis stand more than 3 × 98 = 294 characters of the address, so it
            // wrapped over several lines before being cut.
            QVERIFY2(lCut > lStart + 3 * 98, qPrintable(lText));
            // The printed part must be the address's own start; simplified() makes both sides
            // single-spaced.
            QVERIFY(lAddressText.simplified().startsWith(lText.mid(lStart, lCut - lStart).trimmed()));
            // The values after the address print whole after the ellipsis.
            QVERIFY2(lText.contains(QStringLiteral("... +353 1 555 0101 desk@eyes.example www.eyes.example")), qPrintable(lText));
        }
        // The cut address must not overprint, or be crossed by, anything below it either.
        const QStringList lOverprinted = FvPdf::overprinted(lPage, 0.5);
        QVERIFY2(lOverprinted.isEmpty(), qPrintable(lOverprinted.join(QStringLiteral(", "))));
        const QList<double> lRules = FvPdf::horizontalRules(lPdf, 1);
        QCOMPARE(lRules.size(), 5);
        const QStringList lCrossed = FvPdf::crossedByRules(lPage, lRules, 0.5);
        QVERIFY2(lCrossed.isEmpty(), qPrintable(lCrossed.join(QStringLiteral(", "))));
    }

    // A detailed report of both eyes, read word by word, must lie inside the page.
    void nothingLiesOutsideThePage()
    {
        ReportSeams lSeams;
        lSeams.answer(path("bounds.pdf"));
        ResultPrinter lPrinter;
        QVERIFY(lPrinter.printTestReport(QStringLiteral("bounds.pdf"), true, practice(), result(true, true)));
        const QList<FvPdf::Page> lPages = FvPdf::pages(path("bounds.pdf"));
        QCOMPARE(lPages.size(), 1);
        const QRectF lPage(QPointF(0, 0), lPages.first().size);
        // More than 50 words, so a page read back empty cannot pass.
        QVERIFY(lPages.first().words.size() > 50);
        bool lEnd = false;
        for (const FvPdf::Word &lWord : lPages.first().words) {
            QVERIFY2(lPage.contains(lWord.box), qPrintable(lWord.text));
            lEnd = lEnd || lWord.text == QLatin1String("Report");
        }
        QVERIFY(lEnd);
    }

    // Each row: the note, the line after the "Notes" label, and the line under it.
    void notesAreSplitOverTwoLines_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QString l35 = QStringLiteral("Thirty-five characters exactly here");
        // 35 characters fit on the first line; the second stays empty.
        QTest::newRow("35 characters stay whole") << l35 << l35 << QString();
        // 40 characters, then a space: the break.
        const QString lForty = QStringLiteral("Patient reported glare and asked about");
        QTest::newRow("first space from 35") << lForty + QStringLiteral(" supplements for the next six months of care")
                                             << lForty << QStringLiteral("supplements for the next six months of care");
        // 45 characters without a space: with no space to break at, the line is cut at 45.
        const QString lNoSpaces = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs");
        QTest::newRow("no space: at 45") << lNoSpaces + QStringLiteral("tuvwxyz0123456789") << lNoSpaces
                                         << QStringLiteral("tuvwxyz0123456789");
        const QString lSixty = QStringLiteral("0123456789").repeated(6);
        // The second line takes at most 60 characters; "DROPPED" after them is never printed.
        QTest::newRow("60 characters after the break, no more")
            << lNoSpaces + lSixty + QStringLiteral("DROPPED") << lNoSpaces << lSixty;
    }
    void notesAreSplitOverTwoLines()
    {
        QFETCH(QString, note);
        QFETCH(QString, first);
        QFETCH(QString, second);
        ReportSeams lSeams;
        lSeams.answer(path("notes.pdf"));
        Result lResult = result(false, false);
        // Only the note differs from result(false, false).
        lResult.setNote(note.toStdString());
        ResultPrinter lPrinter;
        QVERIFY(lPrinter.printTestReport(QStringLiteral("notes.pdf"), false, practice(), lResult));
        const QString lText = FvPdf::text(path("notes.pdf"));
        // Lines of pdftotext's layout text: the label and the first note line share a line.
        const QStringList lLines = lText.split(QLatin1Char('\n'));
        // The first line holding "Notes"; the loop stops there.
        int lNotes = -1;
        for (int i = 0; i < lLines.size() && lNotes < 0; ++i)
            if (lLines.at(i).contains(QStringLiteral("Notes")))
                lNotes = i;
        QVERIFY(lNotes >= 0);
        // What follows "Notes" on its line is the note's first line, the next text line its
        // second.
        QCOMPARE(lLines.at(lNotes).section(QStringLiteral("Notes"), 1).trimmed(), first);
        QCOMPARE(lLines.at(lNotes + 1).trimmed(), second);
        QVERIFY(!lText.contains(QStringLiteral("DROPPED")));
    }

    // Left eye only: a lens fitted for 12, printed "No / Yes IOL Age (R/L): -/12"; an operator id
    // 1000 past the stored one prints "Unknown"; an empty Practice() still prints every label.
    void lensAgesAndUnknownOperator()
    {
        Patient lPatient;
        lPatient.setName(Name("Lensed", "Lee"));
        lPatient.setDateBirth(EDate(1950, 1, 2, false));
        lPatient.setIntraOcularLensFitted(EyeLeft, true);
        lPatient.setEyeAge(EyeLeft, 12);
        QCOMPARE(Model::instance()->addThisPatient(lPatient, "test"), 0);
        Result lResult = result(false, false);
        lResult.setPatientId(lPatient.pId());
        lResult.setOperatorId(mOperator.pId() + 1000);
        ReportSeams lSeams;
        lSeams.answer(path("lens.pdf"));
        ResultPrinter lPrinter;
        // Practice() is the default practice, with no values set.
        QVERIFY(lPrinter.printTestReport(QStringLiteral("lens.pdf"), false, Practice(), lResult));
        const QString lText = FvPdf::text(path("lens.pdf"));
        const QStringList lExpected{"Practice Details", "Name:", "Address:", "Phone:", "Email:", "Website:",
                                    "IOL Fitted (R/L Eye):", "No / Yes IOL Age (R/L): -/12", "Operator Name:", "Unknown"};
        QVERIFY2(FvPdf::missingInOrder(lText, lExpected).isEmpty(), qPrintable(FvPdf::missingInOrder(lText, lExpected)));
    }

    // Renders the page to an image and looks for ink where the graphs, indicators and logos stand.
    void graphsAndIndicatorsAreDrawn()
    {
        ReportSeams lSeams;
        lSeams.answer(path("graphs.pdf"));
        ResultPrinter lPrinter;
        QVERIFY(lPrinter.printTestReport(QStringLiteral("graphs.pdf"), true, practice(), result(true, true)));
        // 1200 printer units an inch; the page's printable area starts at Qt's default margin.
        const QImage lPage = FvPdf::image(path("graphs.pdf"), 1, 100);
        QVERIFY(!lPage.isNull());
        const QPageLayout lLayout = lPrinter.printer()->pageLayout();
        // The printable area's top left, in inches times 100, is the image's pixel origin for
        // printer units.
        const QPointF lOrigin = lLayout.paintRect(QPageLayout::Inch).topLeft() * 100.0;
        auto lAt = [&lOrigin](double aX, double aY) { return QPoint(qRound(lOrigin.x() + aX / 12.0), qRound(lOrigin.y() + aY / 12.0)); };
        const int lWidth = lPrinter.printer()->width();
        const int lHeight = lPrinter.printer()->height();
        // The graph rectangles searched: 0.44 of the printer's width wide, its height / 2.8 high,
        // from a top of 6675 units.
        const int lPlotWidth = int(lWidth * 0.44);
        const int lPlotHeight = int(lHeight / 2.8);
        // Each graph has drawn curves: enough coloured pixels inside its rectangle.
        for (int lLeft : {170, lPlotWidth + int(lPlotWidth * 0.14)}) {
            const QRect lPlot(lAt(lLeft, 6675), lAt(lLeft + lPlotWidth, 6675 + lPlotHeight));
            int lColoured = 0;
            for (int y = lPlot.top(); y < lPlot.bottom(); ++y)
                for (int x = lPlot.left(); x < lPlot.right(); ++x) {
                    const QColor lPixel = lPage.pixelColor(x, y);
                    // Saturation above 80 and value above 40 skips white, grey and black, so text
                    // and axes do not count, only coloured curves.
                    if (lPixel.saturation() > 80 && lPixel.value() > 40)
                        ++lColoured;
                }
            QVERIFY2(lColoured > 200, qPrintable(QString::number(lColoured)));
        }
        // The right eye's indicator (level Accept) is filled with the style sheet's green low in
        // its triangle; the left one (Reject) with its red.
        const int lIndicator = lPlotWidth / 14;
        const QColor lRight = lPage.pixelColor(lAt(lPlotWidth + 169 + lIndicator / 2, 6675 + lPlotHeight * 0.6));
        QVERIFY2(lRight.green() > 100 && lRight.red() < 40 && lRight.blue() < 40, qPrintable(lRight.name()));
        const int lLeftIndicator = lPlotWidth + lPlotWidth + int(lPlotWidth * 0.14) - 1;
        const QColor lLeft = lPage.pixelColor(lAt(lLeftIndicator + lIndicator / 2, 6675 + lPlotHeight * 0.6));
        QVERIFY2(lLeft.red() > 120 && lLeft.green() < 40, qPrintable(lLeft.name()));
        // Both logos are there.
        for (const QRect &lLogo : {QRect(lAt(0, 0), lAt(4200, 1300)), QRect(lAt(lWidth - 3920, 0), lAt(lWidth - 170, 1260))}) {
            int lInk = 0;
            for (int y = lLogo.top(); y < lLogo.bottom(); ++y)
                for (int x = lLogo.left(); x < lLogo.right(); ++x)
                    lInk += lPage.pixelColor(x, y).value() < 200 ? 1 : 0;
            QVERIFY2(lInk > 100, qPrintable(QString::number(lInk)));
        }
        // Kept in the build's test folder for a look.
        const QDir lKeep(qEnvironmentVariable("FV_TEST_TMP", QDir::tempPath()));
        lPage.save(lKeep.filePath(QStringLiteral("test_report_page1.png")));
        // Removed first, as QFile::copy does not overwrite an existing file.
        QFile::remove(lKeep.filePath(QStringLiteral("test_report.pdf")));
        QFile::copy(path("graphs.pdf"), lKeep.filePath(QStringLiteral("test_report.pdf")));
    }

    // An empty answer is a cancelled dialog: the print returns false, no box shows, nothing is
    // opened or written.
    void aCancelledDialogWritesNothing()
    {
        ReportSeams lSeams;
        lSeams.answer(QString());
        ModalBoxAnswerer lBoxes;
        ResultPrinter lPrinter;
        QVERIFY(!lPrinter.printTestReport(QStringLiteral("cancelled.pdf"), false, practice(), result(false, false)));
        QVERIFY(lSeams.opened.isEmpty());
        QCOMPARE(lBoxes.unexpected(), 0);
        // No file whose name starts with "cancelled" appears in the folder.
        QVERIFY(QDir(mFolder.path()).entryList({QStringLiteral("cancelled*")}).isEmpty());
    }

    // Each failure and the heading its message must carry.
    void aReportThatCannotBeMadeIsNeverOpened_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("heading");
        QTest::newRow("patient not found") << "patient" << "The patient of this test result was not found.";
        QTest::newRow("folder not writable") << "folder" << "The report file could not be written.";
        QTest::newRow("logo missing") << "logo" << "A logo of the report could not be loaded.";
    }
    void aReportThatCannotBeMadeIsNeverOpened()
    {
        QFETCH(QString, failure);
        QFETCH(QString, heading);
        // An older report of that name must not be shown as the new one.
        const QString lPath = failure == QLatin1String("folder") ? path("missing-folder/old.pdf") : path("old.pdf");
        if (failure != QLatin1String("folder")) {
            QFile lOld(lPath);
            QVERIFY(lOld.open(QIODevice::WriteOnly));
            lOld.write("%PDF-1.4 an older report");
        }
        Result lResult = result(false, false);
        if (failure == QLatin1String("patient"))
            lResult.setPatientId(mPatient.pId() + 5000);
        // Unloading the ferovanii resources makes the logo fail to load; they are loaded again
        // right after printing, before any check can return early.
        if (failure == QLatin1String("logo"))
            Q_CLEANUP_RESOURCE(ferovanii);
        ReportSeams lSeams;
        lSeams.answer(lPath);
        ModalBoxAnswerer lBoxes;
        // Each failure's message is closed with OK.
        lBoxes.pressButton(QMessageBox::Ok);
        ResultPrinter lPrinter;
        const bool lPrinted = lPrinter.printTestReport(QStringLiteral("old.pdf"), false, practice(), lResult);
        if (failure == QLatin1String("logo"))
            Q_INIT_RESOURCE(ferovanii);
        QVERIFY(!lPrinted);
        QVERIFY(lSeams.opened.isEmpty());
        // Exactly one box, with the critical icon.
        QCOMPARE(lBoxes.seen().size(), 1);
        QCOMPARE(lBoxes.seen().first().icon, QMessageBox::Critical);
        QVERIFY2(ReportSeams::asRead(lBoxes.seen().first().text).contains(heading), qPrintable(ReportSeams::asRead(lBoxes.seen().first().text)));
        // The message names the report's path, which the user chose.
        QVERIFY2(ReportSeams::asRead(lBoxes.seen().first().text).contains(lPath), qPrintable(ReportSeams::asRead(lBoxes.seen().first().text)));
        // For the logo row it also names the logo's resource path.
        if (failure == QLatin1String("logo"))
            QVERIFY(ReportSeams::asRead(lBoxes.seen().first().text).contains(QStringLiteral(":/icons/ferovanii_screener_logo")));
        // No file is left at the path, not even the older report.
        QVERIFY(!QFile::exists(lPath));
    }
};

// Runs TstTestReport through the shell tests' own main.
FV_SHELL_TEST_MAIN(TstTestReport)
#include "tst_test_report.moc"
