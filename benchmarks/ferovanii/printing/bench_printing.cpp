// The reports written to PDF: one patient test report (detailed mode, both eyes, ~30 points a
// curve) and a practice timeline of 1,000 results (14 columns). The save dialog and the viewer
// are replaced; the PDFs go to a temporary folder, and their sizes are reported.
// Run: eval "$(scripts/local-database start)"; QT_QPA_PLATFORM=offscreen bin/bench_printing
#include "application_resources.h"
#include "report_seams.h"
#include "printing/result_printer.h"
#include "style_sheet.h"
#include "test_database.h"

#include "model/model.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <cmath>

using namespace Veskar;

namespace {

// Builds aCount points with x starting at 3.2 in steps of 0.22 and y shaped like a V whose lowest
// value, 22.0 + aShift, lies at x = aMinimum and which rises 2.3 for each unit of x away from it.
// For example, 30 points span x from 3.2 to 9.58, and with aMinimum 6.9 and aShift 0.3 the point
// at x 6.94 gets y 22.3 + 2.3 × 0.04 = 22.392.
std::vector<Point> curve(double aMinimum, int aCount, double aShift)
{
    std::vector<Point> lPoints;
    for (int i = 0; i < aCount; ++i) {
        const double lX = 3.2 + 0.22 * i;
        lPoints.emplace_back(lX, 22.0 + aShift + 2.3 * std::abs(lX - aMinimum));
    }
    return lPoints;
}

// Both eyes get the same curves: 30 raw and 29 smoothed points, with centre minima at 6.9 and
// peripheral minima at 5.2, and the peripheral smoothed curve lies 2.0 lower. The date, time and
// note are fixed, so the report's content does not depend on when the benchmark runs.
Result detailedResult(FerovanPid aPatient, int64_t aOperator)
{
    Result lResult;
    for (Eye lEye : {EyeLeft, EyeRight}) {
        ResultData &lData = *lResult.getResultData(lEye);
        lData.centreRawPoints() = curve(6.9, 30, 0.3);
        lData.centreSmoothPoints() = curve(6.9, 29, 0.0);
        lData.peripheralRawPoints() = curve(5.2, 30, 0.3);
        lData.peripheralSmoothPoints() = curve(5.2, 29, -2.0);
        lData.setMpValue(MPValueEstimated, 0.41);
        lData.setMpValue(MPValueAbsolute, 0.44);
        lData.setCentreConfidenceLevel(ConfidenceAccept);
        lData.setPeripheralConfidenceLevel(ConfidenceAccept);
    }
    lResult.setPatientId(aPatient);
    lResult.setOperatorId(aOperator);
    lResult.setDateEntry(EDate(2024, 5, 6, false));
    lResult.setTimeEntry(ETime(10, 11, 12));
    lResult.setInstrumentation(Instrumentation("T7-000123"));
    lResult.setNote("Patient reports glare in low light; retest in six months.");
    lResult.setExpertModeResult(true);
    return lResult;
}

// Reads the size of the file that the last iteration wrote and reports it in kB as bytes / 1024,
// so 51,200 bytes shows as 50.
void reportFile(benchmark::State &aState, const QString &aPath)
{
    aState.counters["pdf_kB"] = benchmark::Counter(QFileInfo(aPath).size() / 1024.0);
}

void BM_TestReport(benchmark::State &aState)
{
    FvTest::TestDatabase lDatabase(QStringLiteral("bench_printing"));
    // Without a database and an initialised model, the benchmark is skipped with a hint on how to
    // start one, and nothing is timed.
    if (!lDatabase.isReady() || Model::instance()->initialise(false) != 0) {
        aState.SkipWithError("no database: start one with scripts/local-database");
        return;
    }
    Patient lPatient;
    lPatient.setName(Name("Benchmark", "Bea"));
    lPatient.setDateBirth(EDate(1961, 7, 8, false));
    Operator lOperator("Olga", true);
    // The patient and operator are added to the model before their pId() values are read into the
    // result below.
    Model::instance()->addThisPatient(lPatient, "bench");
    Model::instance()->addThisOperator(lOperator, "bench");
    Practice lPractice;
    lPractice.setName("Harbour Eye Care");
    const Result lResult = detailedResult(lPatient.pId(), lOperator.pId());

    QTemporaryDir lFolder;
    const QString lPath = lFolder.filePath(QStringLiteral("test_report.pdf"));
    // The file name passed to printTestReport does not decide where the PDF goes: the file is
    // written to lPath inside the temporary folder.
    ReportSeams lSeams;
    lSeams.answer(lPath);
    // Each iteration builds a new ResultPrinter, so the printer's setup is timed too, and each run
    // overwrites the same file.
    for (auto lIteration : aState) {
        ResultPrinter lPrinter;
        if (!lPrinter.printTestReport(QStringLiteral("report.pdf"), true, lPractice, lResult))
            aState.SkipWithError("the report was not made");
    }
    reportFile(aState, lPath);
}
BENCHMARK(BM_TestReport)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_PracticeTimeline(benchmark::State &aState)
{
    // The row count comes from the argument, which is 1,000 in the registration below.
    const int lRows = int(aState.range(0));
    QStandardItemModel lModel(lRows, 14);
    for (int c = 0; c < 14; ++c)
        lModel.setHeaderData(c, Qt::Horizontal, QStringLiteral("Column\nheader %1").arg(c));
    // Column 1 holds a date and the other columns hold "0.NN" with NN cycling from 10 to 99: row 0
    // gives "0.10", row 89 gives "0.99" and row 90 starts again at "0.10".
    for (int r = 0; r < lRows; ++r)
        for (int c = 0; c < 14; ++c)
            lModel.setItem(r, c, new QStandardItem(c == 1 ? QStringLiteral("06/05/2024") : QStringLiteral("0.%1").arg(r % 90 + 10)));
    QTableView lView;
    lView.setModel(&lModel);
    // Five summary blocks: the title, three empty ones, then the total, which equals the row
    // count.
    const QList<QwtText> lSummary{QwtText(QStringLiteral("<br><br><br><table><tr><td><b>Report for All Operators</b></td></tr></table>")),
                                  QwtText(), QwtText(), QwtText(),
                                  QwtText(QStringLiteral("<br><table><tr><td>Total tests:</td><td>%1</td></tr></table>").arg(lRows))};
    QTemporaryDir lFolder;
    const QString lPath = lFolder.filePath(QStringLiteral("timeline.pdf"));
    ReportSeams lSeams;
    lSeams.answer(lPath);
    for (auto lIteration : aState) {
        ResultPrinter lPrinter;
        if (!lPrinter.printPracticeTimelineReport(QStringLiteral("timeline.pdf"), lSummary, &lView))
            aState.SkipWithError("the report was not made");
    }
    reportFile(aState, lPath);
}
BENCHMARK(BM_PracticeTimeline)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is used only when the caller has not chosen a platform.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    initialiseApplicationResources();
    lApp.setStyleSheet(StyleSheet::read());
    // QApplication has already taken the options it recognises out of argc and argv, so
    // benchmark::Initialize sees only what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

