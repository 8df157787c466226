/*
 * Tests the patient report form against a stored practice and its patients, set up once in
 * initTestCase. Each test picks a patient and a date range and checks the two eye tables, the two
 * plots, the summary, the message boxes and the saved PDF. Most tests call showAllOf so that the
 * range covers every stored result. Message boxes are answered by a ModalBoxAnswerer. File dialogs
 * and the opening of saved files go through ReportSeams, which records the proposed paths and the
 * opened URLs. Results can also be built in memory and passed to fillTables and setResults.
 */
#include "shell_test_support.h"
#include "modal_box_answerer.h"
#include "pdf_reader.h"
#include "report_probe.h"
#include "report_seams.h"
#include "stored_results.h"

#include "reports/patient_report_form.h"
#include "widgets/report_table_view.h"
#include "widgets/reports_plot.h"

#include "model/model.h"

#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>

using namespace Veskar;

using ReportProbe::columnTexts;
using ReportProbe::padded;
using ReportProbe::rowsOf;
using ReportProbe::summaryRow;

namespace {

// The end of every full range, and the date the practice's results are stored against; some dates
// in the checks are derived from it, such as gLatest.addDays(-120).
const QDate gLatest(2025, 1, 15);

// Point counts for every ReportsPlot curve in index order, then the count of high-value markers,
// in the same order the expected lists below use.
QList<int> curveSizes(const ReportsPlot *aPlot)
{
    QList<int> lSizes;
    for (int i = 0; i < ReportsPlot::curveCount; ++i)
        lSizes << static_cast<int>(aPlot->curve(i)->dataSize());
    lSizes << static_cast<int>(aPlot->highValueMarkers()->dataSize());
    return lSizes;
}

// Every stored result of aPatient, chosen as the dialog passes it on: the dates, then the
// patient.
void showAllOf(PatientReportForm &aForm, const Patient &aPatient)
{
    // Set before the patient, since changing the patient rereads results for the range already
    // set.
    aForm.setStartDate(QDate(2023, 1, 1));
    aForm.setEndDate(gLatest);
    aForm.setPatient(aPatient);
}

} // namespace

class TestPatientReportForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> mFixture;
    StoredResults::Practice mPractice;

private slots:
    void initTestCase()
    {
        // Fixed so that the dates and decimal points in the expected texts match, whatever the
        // machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        StoredResults::prepare();
        mFixture.reset(new ModelFixture(QStringLiteral("patient_report")));
        QVERIFY(mFixture->isReady());
        // Ann, Bob and Cole come from this practice; the tests read their results back through the
        // form.
        mPractice = StoredResults::addPractice(*mFixture, gLatest);
        QVERIFY(mPractice.ok);
    }

    void cleanupTestCase()
    {
        mFixture.reset();
    }

    // Without a patient even a reversed range raises no message box: the answerer sees none, and
    // refresh, given an empty Patient, reports failure without asking anything.
    void withoutAPatientNothingIsShown()
    {
        PatientReportForm lForm;
        lForm.show();
        QVERIFY(!lForm.rightTable()->isVisible());
        QVERIFY(!lForm.leftTable()->isVisible());
        QVERIFY(lForm.summaryHtml().contains(summaryRow("Report for Patient: ", "No patient selected")));
        ModalBoxAnswerer lAnswerer;
        lForm.setStartDate(QDate(2025, 6, 1));
        lForm.setEndDate(QDate(2025, 1, 1));
        QVERIFY(!lForm.refresh(Patient(), QDate(2023, 1, 1), gLatest));
        lForm.saveReport();
        // saveReport with no patient neither asks for a file nor shows a box.
        QCOMPARE(lAnswerer.seen().size(), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
        QVERIFY(!lForm.rightTable()->isVisible());
        // Each plot carries an isRightEye property that tells which eye it draws.
        QCOMPARE(lForm.rightPlot()->property("isRightEye").toBool(), true);
        QCOMPARE(lForm.leftPlot()->property("isRightEye").toBool(), false);
    }

    void eachEyeHasItsTableAndPlot()
    {
        PatientReportForm lForm;
        lForm.show();
        ModalBoxAnswerer lAnswerer;
        showAllOf(lForm, mPractice.ann);
        QCOMPARE(lAnswerer.unexpected(), 0);
        QVERIFY(lForm.rightTable()->isVisible());
        QVERIFY(lForm.leftTable()->isVisible());

        // Ann: right eye in results 1, 4 and 5, but 4 was stored "Not measured" at the centre:
        // counted, but neither given a table row nor plotted. Left eye in results 1 to 4 of hers.
        QCOMPARE(rowsOf(lForm.rightTable()), 2);
        QCOMPARE(rowsOf(lForm.leftTable()), 4);
        // Six columns: the result number in column 0, the date in 1, the estimate in 3; column 4
        // holds a positive number and column 5 shows "-" for these results.
        QCOMPARE(lForm.rightTable()->model()->columnCount(), 6);
        QCOMPARE(columnTexts(lForm.rightTable(), 0), (QStringList{"1", "2"}));
        QCOMPARE(columnTexts(lForm.leftTable(), 0), (QStringList{"1", "2", "3", "4"}));
        const QLocale lLocale;
        QCOMPARE(columnTexts(lForm.rightTable(), 1),
                 (QStringList{lLocale.toString(QDate(2023, 11, 5), QLocale::ShortFormat),
                              lLocale.toString(gLatest.addDays(-120), QLocale::ShortFormat)}));
        // The second left result is above the display limit, so its estimate is shown as a bound
        // rather than as a number.
        QCOMPARE(columnTexts(lForm.leftTable(), 3).at(1), QStringLiteral("> 0.9"));
        QVERIFY(columnTexts(lForm.rightTable(), 4).at(0).toDouble() > 0.0);
        QCOMPARE(columnTexts(lForm.rightTable(), 5), (QStringList{"-", "-"}));
        QCOMPARE(lForm.rightTable()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("MP\nEstimate"));

        // Plots: estimated, absolute, adjusted, and the markers of values above the limit.
        QCOMPARE(curveSizes(lForm.rightPlot()), (QList<int>{2, 1, 0, 0}));
        // That same left result also gets one marker, at x 2 and drawn at highMpLimit; the
        // estimated curve still has all four points.
        QCOMPARE(curveSizes(lForm.leftPlot()), (QList<int>{4, 0, 0, 1}));
        QCOMPARE(lForm.leftPlot()->highValueMarkers()->sample(0), QPointF(2, ReportsPlot::highMpLimit));
        QCOMPARE(lForm.rightPlot()->title().text(), QStringLiteral("Right Eye Test Results"));

        // The dialog's summary has no total; the saved report's body has it and no date line.
        const QString lSummary = lForm.summaryHtml();
        QVERIFY(lSummary.contains(summaryRow("Report for Patient: ", "Ann Adams")));
        QVERIFY(lSummary.contains(summaryRow("From: ", lLocale.toString(QDate(2023, 1, 1), QLocale::ShortFormat) + " to "
                                                       + lLocale.toString(gLatest, QLocale::ShortFormat))));
        // The counts include the right-eye result that is not measured at the centre (3), even
        // though it has no table row.
        QVERIFY(lSummary.contains(summaryRow("Number of RE Tests: ", padded(3))));
        QVERIFY(lSummary.contains(summaryRow("Number of LE Tests: ", padded(4))));
        QVERIFY(!lSummary.contains("Total"));
        std::vector<Result> lResults;
        // reportHtml returns the lines of the saved report's header and fills lResults with the
        // results it read.
        const QList<QwtText> lLines = lForm.reportHtml(mPractice.ann, QDate(2023, 1, 1), gLatest, lResults);
        QCOMPARE(lLines.size(), 5);
        QCOMPARE(int(lResults.size()), 4);
        QVERIFY(lLines.at(0).text().contains("<b>Patient Summary Report</b>"));
        // The total is the sum of both eyes' counts: 3 + 4 = 7.
        QVERIFY(lLines.at(4).text().contains(summaryRow("Total Number of Tests: ", padded(7))));
        QVERIFY(!lLines.at(4).text().contains("Date Generated"));
    }

    // Both are titled "Test Result Number": point k of an eye's plot is row k of its table,
    // also where a result between them was not measured at the centre.
    void thePlotNumbersTheResultsAsItsTableDoes()
    {
        // Estimates by result, right and left eye; 0 marks a centre "Not measured" (its data
        // holds an estimate all the same).
        const double lValues[5][2] = {{0.31, 0.0}, {0.0, 0.22}, {0.53, 0.33}, {0.64, 0.0}, {0.75, 0.55}};
        std::vector<Result> lResults(5);
        for (std::size_t i = 0; i < lResults.size(); ++i) {
            for (int e = 0; e < 2; ++e) {
                ResultData *lData = lResults[i].getResultData(e == 0 ? EyeRight : EyeLeft);
                // Gives every eye of every result its own id, such as 22 for the third result's
                // left eye (10 * 2 + 1 + 1).
                lData->setPId(int64_t(10 * i) + e + 1);
                const bool lMeasured = lValues[i][e] > 0.0;
                // Results that are not measured at the centre still get the estimate 0.47; because
                // 0.47 appears in no expected list, any row or point shown for them would fail the
                // check.
                lData->setMpValue(MPValueEstimated, lMeasured ? lValues[i][e] : 0.47);
                lData->setCentreConfidenceLevel(lMeasured ? ConfidenceAccept : ConfidenceNotMeasured);
            }
        }
        PatientReportForm lForm;
        lForm.fillTables(lResults);
        lForm.rightPlot()->setResults(lResults, EyeRight);
        lForm.leftPlot()->setResults(lResults, EyeLeft);

        // Each table is paired with its plot, so one loop can check both eyes.
        const QPair<QTableView *, ReportsPlot *> lSides[2] = {{lForm.rightTable(), lForm.rightPlot()},
                                                               {lForm.leftTable(), lForm.leftPlot()}};
        for (const auto &lSide : lSides) {
            QStringList lRows;
            const QStringList lNumbers = columnTexts(lSide.first, 0);
            const QStringList lEstimates = columnTexts(lSide.first, 3);
            // Builds "number:estimate" per row, for example "2:0.53" for the right eye's second
            // measured result.
            for (int r = 0; r < lNumbers.size(); ++r)
                lRows << lNumbers.at(r) + QLatin1Char(':') + lEstimates.at(r);
            QStringList lPoints;
            const QwtPlotCurve *lCurve = lSide.second->curve(ReportsPlot::EstimatedCurve);
            for (size_t i = 0; i < lCurve->dataSize(); ++i)
                lPoints << QStringLiteral("%1:%2").arg(lCurve->sample(int(i)).x()).arg(lCurve->sample(int(i)).y(), 0, 'f', 2);
            QCOMPARE(lPoints, lRows);
            // The x axis ends at the last row number: 4 for the right eye, 3 for the left.
            QCOMPARE(lSide.second->axisScaleDiv(QwtPlot::xBottom).upperBound(), double(lNumbers.size()));
        }
        QCOMPARE(columnTexts(lForm.rightTable(), 3), (QStringList{"0.31", "0.53", "0.64", "0.75"}));
        QCOMPARE(columnTexts(lForm.leftTable(), 3), (QStringList{"0.22", "0.33", "0.55"}));
    }

    // Values read in the program's language, whatever the system's locale: in German with the
    // decimal comma like the "> 0,9" beside them, in English with the point.
    void valuesFollowTheProgramsLanguage_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QStringList>("left");
        const QLocale lGermany(QLocale::German, QLocale::Germany);
        const QLocale lBritain(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("German on a German system") << true << lGermany << QStringList{"0,31", "> 0,9"} << QStringList{"0,40", "0,07"};
        QTest::newRow("German on an English system") << true << lBritain << QStringList{"0,31", "> 0,9"} << QStringList{"0,40", "0,07"};
        QTest::newRow("English on a German system") << false << lGermany << QStringList{"0.31", "> 0.9"} << QStringList{"0.40", "0.07"};
    }

    void valuesFollowTheProgramsLanguage()
    {
        QFETCH(bool, german);
        QFETCH(QLocale, system);
        QFETCH(QStringList, right);
        QFETCH(QStringList, left);
        QTranslator lGerman;
        if (german) {
            // FV_LANGUAGES names the folder with the compiled translations; the German rows fail
            // here if it cannot be loaded.
            QVERIFY(lGerman.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES)));
            QCoreApplication::installTranslator(&lGerman);
        }
        QLocale::setDefault(system);
        // Removes the translator and restores the British default locale when the function
        // returns, including an early return on a failed check, so that later tests read English
        // texts.
        const auto lRestore = qScopeGuard([&lGerman] {
            QCoreApplication::removeTranslator(&lGerman);
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        });
        // Right eye 0.31 then 0.95 (above the limit, shown as "> 0,9" or "> 0.9"); left eye 0.4
        // then 0.07, shown with two decimals.
        const double lValues[2][2] = {{0.31, 0.4}, {0.95, 0.07}};
        std::vector<Result> lResults(2);
        for (std::size_t i = 0; i < lResults.size(); ++i) {
            for (int e = 0; e < 2; ++e) {
                ResultData *lData = lResults[i].getResultData(e == 0 ? EyeRight : EyeLeft);
                lData->setPId(int64_t(10 * i) + e + 1);
                lData->setMpValue(MPValueEstimated, lValues[i][e]);
                lData->setCentreConfidenceLevel(ConfidenceAccept);
            }
        }
        PatientReportForm lForm;
        lForm.fillTables(lResults);
        QCOMPARE(columnTexts(lForm.rightTable(), 3), right);
        QCOMPARE(columnTexts(lForm.leftTable(), 3), left);
        // The y axis label for 0.4 uses the same separator as the table: the first two characters
        // of "0,31" or "0.31" followed by "4".
        QCOMPARE(lForm.rightPlot()->axisScaleDraw(QwtPlot::yLeft)->label(0.4).text(), right.at(0).left(2) + QStringLiteral("4"));
    }

    void aNarrowerRangeOrAnotherPatientReplacesEverything()
    {
        PatientReportForm lForm;
        ModalBoxAnswerer lAnswerer;
        showAllOf(lForm, mPractice.ann);
        // With the end date kept, only Ann's results 3, 4 and 5 remain: one right row, since 4 was
        // not measured at the centre, and three left rows.
        lForm.setStartDate(QDate(2024, 2, 1)); // results 3, 4, 5 of Ann's
        QCOMPARE(rowsOf(lForm.rightTable()), 1);
        QCOMPARE(rowsOf(lForm.leftTable()), 3);
        QCOMPARE(curveSizes(lForm.rightPlot()), (QList<int>{1, 0, 0, 0}));
        // A new patient keeps the narrowed range and replaces every row and point; Cole has one
        // right-eye result and no left-eye result in it.
        lForm.setPatient(mPractice.cole);
        QCOMPARE(rowsOf(lForm.rightTable()), 1);
        QCOMPARE(rowsOf(lForm.leftTable()), 0);
        QCOMPARE(curveSizes(lForm.leftPlot()), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void aRangeInTheWrongOrderShowsNothingButTheReason()
    {
        PatientReportForm lForm;
        ModalBoxAnswerer lAnswerer;
        showAllOf(lForm, mPractice.ann);
        QCOMPARE(rowsOf(lForm.leftTable()), 4);

        // The answer is queued before the modal box opens, because the box blocks until it is
        // pressed.
        lAnswerer.pressButton(QMessageBox::Ok);
        // A start after the end date (gLatest) empties the tables and plots. The summary still
        // names the patient but drops the counts.
        lForm.setStartDate(QDate(2025, 6, 1));
        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().title, QStringLiteral("Invalid start date"));
        QCOMPARE(lAnswerer.seen().first().text, QStringLiteral("Start date cannot be after the end date."));
        QCOMPARE(rowsOf(lForm.leftTable()), 0);
        QCOMPARE(curveSizes(lForm.leftPlot()), (QList<int>{0, 0, 0, 0}));
        QVERIFY(!lForm.summaryHtml().contains(padded(4)));
        QVERIFY(lForm.summaryHtml().contains("Ann Adams"));

        // Saving now is refused the same way, and asks for no file.
        lAnswerer.pressButton(QMessageBox::Ok);
        ReportSeams lSeams;
        // printReport checks the range before asking for a file, so no name is proposed and a
        // second box appears.
        QVERIFY(!lForm.printReport(mPractice.ann, QStringLiteral("never.pdf")));
        QVERIFY(lSeams.proposed.isEmpty());
        QCOMPARE(lAnswerer.seen().size(), 2);
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void aFailedReadNamesThePatientAndClearsTheReport()
    {
        PatientReportForm lForm;
        ModalBoxAnswerer lAnswerer;
        showAllOf(lForm, mPractice.ann);
        QCOMPARE(rowsOf(lForm.leftTable()), 4);

        lAnswerer.pressButton(QMessageBox::Ok);
        {
            // For the scope of this block there is no database connection, so reading Bob's
            // results fails; the connection returns when the block ends.
            ConnectionSwap lGone(nullptr);
            lForm.setPatient(mPractice.bob);
        }
        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().title, QStringLiteral("Reading results failed"));
        // The error names the patient whose read failed, not Ann, whose results were shown before.
        QVERIFY(lAnswerer.seen().first().text.contains("Bob baker"));
        QCOMPARE(rowsOf(lForm.rightTable()), 0);
        QCOMPARE(rowsOf(lForm.leftTable()), 0);
        QCOMPARE(curveSizes(lForm.rightPlot()), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(curveSizes(lForm.leftPlot()), (QList<int>{0, 0, 0, 0}));
        const QString lSummary = lForm.summaryHtml();
        QVERIFY(lSummary.contains(summaryRow("Report for Patient: ", "Bob baker")));
        QVERIFY(!lSummary.contains(padded(3)));
        QVERIFY(!lSummary.contains(padded(4)));
        QVERIFY(lSummary.contains("could not be read"));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void theProposedFileNameCannotLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("name");
        // Names come out as
        // FerovanII_Report_<given>_<family>_<year>_<month>_<day>_<hour>_<minute>_<second>.pdf,
        // with zero-padded fields taken from the given time.
        QTest::newRow("given name first") << "Ann" << "Adams" << "FerovanII_Report_Ann_Adams_2025_03_07_09_05_03.pdf";
        QTest::newRow("accents kept") << QString::fromUtf8("Zoë") << QString::fromUtf8("Müller")
                                      << QString::fromUtf8("FerovanII_Report_Zoë_Müller_2025_03_07_09_05_03.pdf");
        QTest::newRow("folders") << "../../x" << "a/b" << "FerovanII_Report_____x_a_b_2025_03_07_09_05_03.pdf";
        // Each of : * ? < > | and " becomes an underscore, next to the underscore that joins given
        // and family name: "Jo:*?" gives "Jo___" and then the "_" separator.
        QTest::newRow("forbidden characters") << "Jo:*?" << "<Cole>|\"" << "FerovanII_Report_Jo_____Cole____2025_03_07_09_05_03.pdf";
    }

    void theProposedFileNameCannotLeaveTheFolder()
    {
        QFETCH(QString, given);
        QFETCH(QString, family);
        QFETCH(QString, name);
        Patient lPatient;
        // Name takes the family name first, while the file name puts the given name first.
        lPatient.setName(Name(family.toUtf8().toStdString(), given.toUtf8().toStdString()));
        PatientReportForm lForm;
        lForm.setPatient(lPatient); // not stored: nothing is read
        QCOMPARE(lForm.proposedFileName(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3))), name);
        // A name taken from the current time holds no slash either, whatever the row's names.
        QVERIFY(!lForm.proposedFileName(QDateTime::currentDateTime()).contains(QLatin1Char('/')));
    }

    void theSavedReportHasTheSummaryPlotsAndBothTables()
    {
        PatientReportForm lForm;
        lForm.resize(1200, 500);
        ModalBoxAnswerer lAnswerer;
        showAllOf(lForm, mPractice.ann);
        QTemporaryDir lDir;
        const QString lPdf = lDir.filePath(QStringLiteral("ann.pdf"));
        ReportSeams lSeams;
        // The file dialog will return lPdf, so the report is written into the temporary folder and
        // then opened.
        lSeams.answer(lPdf);
        lForm.saveReport();
        QCOMPARE(lSeams.proposed.size(), 1);
        QVERIFY2(QFileInfo(lSeams.proposed.first()).fileName().startsWith(QStringLiteral("FerovanII_Report_Ann_Adams_")),
                 qPrintable(lSeams.proposed.first()));
        // After saving, the report is opened once, as a local-file URL of the chosen path.
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(lPdf)});
        QCOMPARE(FvPdf::pageCount(lPdf), 2);
        const QString lHeader = FvPdf::text(lPdf, 1);
        // Page 1 holds the summary with the total, in this order; missingInOrder returns empty
        // only if every text is found in sequence.
        const QString lMissing = FvPdf::missingInOrder(
            lHeader, {QStringLiteral("Patient Summary Report"), QStringLiteral("Report for Patient:"), QStringLiteral("Ann Adams"),
                      QStringLiteral("Number of RE Tests:"), QStringLiteral("3"), QStringLiteral("Number of LE Tests:"),
                      QStringLiteral("4"), QStringLiteral("Total Number of Tests:"), QStringLiteral("7")});
        QVERIFY2(lMissing.isEmpty(), qPrintable(lMissing + QStringLiteral("\n") + lHeader));
        // Both plots on the header page, with their titles.
        QVERIFY(lHeader.contains(QStringLiteral("Right Eye Test Results")));
        QVERIFY(lHeader.contains(QStringLiteral("Left Eye Test Results")));
        // Page 2 holds the tables and ends the report.
        const QString lTables = FvPdf::text(lPdf, 2);
        QVERIFY(lTables.contains(QStringLiteral("> 0.9")));
        QVERIFY(lTables.contains(QStringLiteral("End of Report")));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void aNameWithPathCharactersStaysInTheDataFolder()
    {
        PatientReportForm lForm;
        ModalBoxAnswerer lAnswerer;
        showAllOf(lForm, mPractice.cole); // "Jo/../x" "Cole:*?"
        // Without a prepared answer the dialog is cancelled: a name is still proposed, but nothing
        // is written or opened.
        ReportSeams lSeams; // cancelled
        lForm.saveReport();
        QCOMPARE(lSeams.proposed.size(), 1);
        const QFileInfo lProposed(lSeams.proposed.first());
        // The proposed path sits directly in the first application data folder, even though the
        // stored names contain slashes and dots.
        QCOMPARE(lProposed.absolutePath(),
                 QFileInfo(QStandardPaths::standardLocations(QStandardPaths::DataLocation).first()).absoluteFilePath());
        QVERIFY2(lProposed.fileName().startsWith(QStringLiteral("FerovanII_Report_Jo___x_Cole____")),
                 qPrintable(lProposed.fileName()));
        QVERIFY(lSeams.opened.isEmpty());
        QCOMPARE(lAnswerer.unexpected(), 0);
    }
};

FV_SHELL_TEST_MAIN(TestPatientReportForm)
#include "tst_patient_report_form.moc"
