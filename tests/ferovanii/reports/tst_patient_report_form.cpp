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
#include <QTemporaryDir>
#include <QtTest>

#include <qwt_plot_curve.h>

using namespace Veskar;

using ReportProbe::columnTexts;
using ReportProbe::padded;
using ReportProbe::rowsOf;
using ReportProbe::summaryRow;

namespace {

const QDate gLatest(2025, 1, 15);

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
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        StoredResults::prepare();
        mFixture.reset(new ModelFixture(QStringLiteral("patient_report")));
        QVERIFY(mFixture->isReady());
        mPractice = StoredResults::addPractice(*mFixture, gLatest);
        QVERIFY(mPractice.ok);
    }

    void cleanupTestCase()
    {
        mFixture.reset();
    }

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
        QCOMPARE(lAnswerer.seen().size(), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
        QVERIFY(!lForm.rightTable()->isVisible());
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
        // counted, plotted, and given no table row. Left eye in results 1 to 4 of hers.
        QCOMPARE(rowsOf(lForm.rightTable()), 2);
        QCOMPARE(rowsOf(lForm.leftTable()), 4);
        QCOMPARE(lForm.rightTable()->model()->columnCount(), 6);
        QCOMPARE(columnTexts(lForm.rightTable(), 0), (QStringList{"1", "2"}));
        QCOMPARE(columnTexts(lForm.leftTable(), 0), (QStringList{"1", "2", "3", "4"}));
        const QLocale lLocale;
        QCOMPARE(columnTexts(lForm.rightTable(), 1),
                 (QStringList{lLocale.toString(QDate(2023, 11, 5), QLocale::ShortFormat),
                              lLocale.toString(gLatest.addDays(-120), QLocale::ShortFormat)}));
        QCOMPARE(columnTexts(lForm.leftTable(), 3).at(1), QStringLiteral("> 0.9"));
        QVERIFY(columnTexts(lForm.rightTable(), 4).at(0).toDouble() > 0.0);
        QCOMPARE(columnTexts(lForm.rightTable(), 5), (QStringList{"-", "-"}));
        QCOMPARE(lForm.rightTable()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("MP\nEstimate"));

        // Plots: estimated, absolute, adjusted, and the markers of values above the limit.
        QCOMPARE(curveSizes(lForm.rightPlot()), (QList<int>{3, 1, 0, 0}));
        QCOMPARE(curveSizes(lForm.leftPlot()), (QList<int>{4, 0, 0, 1}));
        QCOMPARE(lForm.leftPlot()->highValueMarkers()->sample(0), QPointF(2, ReportsPlot::highMpLimit));
        QCOMPARE(lForm.rightPlot()->title().text(), QStringLiteral("Right Eye Test Results"));

        // The dialog's summary has no total; the saved report's body has it and no date line.
        const QString lSummary = lForm.summaryHtml();
        QVERIFY(lSummary.contains(summaryRow("Report for Patient: ", "Ann Adams")));
        QVERIFY(lSummary.contains(summaryRow("From: ", lLocale.toString(QDate(2023, 1, 1), QLocale::ShortFormat) + " to "
                                                       + lLocale.toString(gLatest, QLocale::ShortFormat))));
        QVERIFY(lSummary.contains(summaryRow("Number of RE Tests: ", padded(3))));
        QVERIFY(lSummary.contains(summaryRow("Number of LE Tests: ", padded(4))));
        QVERIFY(!lSummary.contains("Total"));
        std::vector<Result> lResults;
        const QList<QwtText> lLines = lForm.reportHtml(mPractice.ann, QDate(2023, 1, 1), gLatest, lResults);
        QCOMPARE(lLines.size(), 5);
        QCOMPARE(int(lResults.size()), 4);
        QVERIFY(lLines.at(0).text().contains("<b>Patient Summary Report</b>"));
        QVERIFY(lLines.at(4).text().contains(summaryRow("Total Number of Tests: ", padded(7))));
        QVERIFY(!lLines.at(4).text().contains("Date Generated"));
    }

    void aNarrowerRangeOrAnotherPatientReplacesEverything()
    {
        PatientReportForm lForm;
        ModalBoxAnswerer lAnswerer;
        showAllOf(lForm, mPractice.ann);
        lForm.setStartDate(QDate(2024, 2, 1)); // results 3, 4, 5 of Ann's
        QCOMPARE(rowsOf(lForm.rightTable()), 1);
        QCOMPARE(rowsOf(lForm.leftTable()), 3);
        QCOMPARE(curveSizes(lForm.rightPlot()), (QList<int>{2, 0, 0, 0}));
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

        lAnswerer.pressButton(QMessageBox::Ok);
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
            ConnectionSwap lGone(nullptr);
            lForm.setPatient(mPractice.bob);
        }
        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().title, QStringLiteral("Reading results failed"));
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
        QTest::newRow("given name first") << "Ann" << "Adams" << "FerovanII_Report_Ann_Adams_2025_03_07_09_05_03.pdf";
        QTest::newRow("accents kept") << QString::fromUtf8("Zoë") << QString::fromUtf8("Müller")
                                      << QString::fromUtf8("FerovanII_Report_Zoë_Müller_2025_03_07_09_05_03.pdf");
        QTest::newRow("folders") << "../../x" << "a/b" << "FerovanII_Report_____x_a_b_2025_03_07_09_05_03.pdf";
        QTest::newRow("forbidden characters") << "Jo:*?" << "<Cole>|\"" << "FerovanII_Report_Jo_____Cole____2025_03_07_09_05_03.pdf";
    }

    void theProposedFileNameCannotLeaveTheFolder()
    {
        QFETCH(QString, given);
        QFETCH(QString, family);
        QFETCH(QString, name);
        Patient lPatient;
        lPatient.setName(Name(family.toUtf8().toStdString(), given.toUtf8().toStdString()));
        PatientReportForm lForm;
        lForm.setPatient(lPatient); // not stored: nothing is read
        QCOMPARE(lForm.proposedFileName(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3))), name);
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
        lSeams.answer(lPdf);
        lForm.saveReport();
        QCOMPARE(lSeams.proposed.size(), 1);
        QVERIFY2(QFileInfo(lSeams.proposed.first()).fileName().startsWith(QStringLiteral("FerovanII_Report_Ann_Adams_")),
                 qPrintable(lSeams.proposed.first()));
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(lPdf)});
        QCOMPARE(FvPdf::pageCount(lPdf), 2);
        const QString lHeader = FvPdf::text(lPdf, 1);
        const QString lMissing = FvPdf::missingInOrder(
            lHeader, {QStringLiteral("Patient Summary Report"), QStringLiteral("Report for Patient:"), QStringLiteral("Ann Adams"),
                      QStringLiteral("Number of RE Tests:"), QStringLiteral("3"), QStringLiteral("Number of LE Tests:"),
                      QStringLiteral("4"), QStringLiteral("Total Number of Tests:"), QStringLiteral("7")});
        QVERIFY2(lMissing.isEmpty(), qPrintable(lMissing + QStringLiteral("\n") + lHeader));
        // Both plots on the header page, with their titles.
        QVERIFY(lHeader.contains(QStringLiteral("Right Eye Test Results")));
        QVERIFY(lHeader.contains(QStringLiteral("Left Eye Test Results")));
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
        ReportSeams lSeams; // cancelled
        lForm.saveReport();
        QCOMPARE(lSeams.proposed.size(), 1);
        const QFileInfo lProposed(lSeams.proposed.first());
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
