// The reports dialog of a busy practice (100,000 patients, a year of 10,000 results): opening
// it, one step of a date, and refreshing each timeline report: the practice report over the
// year's results (all operators) and one patient's report over 200 results. Each refresh
// reads the results, counts them and builds the tables (and, for the patient, both plots), as
// a change of date, operator or patient does in the dialog.
#include "stored_patients.h"
#include "stored_results.h"

#include "reports/operator_report_form.h"
#include "reports/patient_report_form.h"
#include "reports/reports_dialog.h"
#include "reports/user_report_model.h"

#include "display/display_helpers.h"
#include "model/model.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

#include <cstdio>

using namespace Veskar;

namespace {

constexpr int gResults = 10000;
constexpr int gPatientResults = 200;
constexpr int gPatients = 100000;
constexpr int gOperators = 5;

Patient gPatient;

bool exec(QSqlDatabase aDb, const QString &aSql)
{
    QSqlQuery lQuery(aDb);
    if (!lQuery.exec(aSql)) {
        std::fprintf(stderr, "bench_reports: %s\n", qPrintable(lQuery.lastError().text()));
        return false;
    }
    return true;
}

// One result measured by the model's own test sequence (both eyes, the right one also
// peripherally), copied with its eyes' data to gResults results over the last year: the
// first gPatientResults to one patient, the others spread over the practice and operators.
bool fill(ModelFixture &aFixture)
{
    for (int i = 1; i <= gOperators; ++i)
        if (!ModelFixture::addOperator(QStringLiteral("Operator %1").arg(i), true))
            return false;
    gPatient = StoredResults::addPatient(QStringLiteral("Ann"), QStringLiteral("Adams"), QDate(1961, 4, 12));
    QSqlDatabase lDb = aFixture.database().connection();
    if (!gPatient.isValid() || !StoredPatients::fill(lDb, gPatients - 1))
        return false;

    StoredResults::prepare();
    StoredResults::ResultToStore lToStore;
    lToStore.patient = gPatient.pId();
    lToStore.operatorName = QStringLiteral("Operator 1");
    lToStore.when = QDateTime::currentDateTime();
    lToStore.rightPeripheral = true;
    const int64_t lTemplate = StoredResults::storeResult(aFixture, lToStore);
    if (lTemplate < 0)
        return false;
    return exec(lDb, QStringLiteral("INSERT INTO results (patient_id, operator_id, date_entry, time_entry, serial_number,"
                                    " note, expert_mode)"
                                    " SELECT CASE WHEN g < %2 THEN r.patient_id"
                                    "  ELSE (SELECT min(patient_id) FROM patients) + 1 + g % %3 END,"
                                    " (SELECT min(operator_id) FROM operators) + g % %4,"
                                    " current_date - (g % 365), time '08:00' + (g % 600) * interval '1 minute',"
                                    " r.serial_number, r.note, r.expert_mode"
                                    " FROM generate_series(1, %5) g, results r WHERE r.result_id = %1")
                         .arg(lTemplate)
                         .arg(gPatientResults)
                         .arg(gPatients - 1)
                         .arg(gOperators)
                         .arg(gResults - 1))
        && exec(lDb, QStringLiteral("INSERT INTO result_data (result_id, eye, centre_flicker, peripheral_flicker, centre_raw,"
                                    " peripheral_raw, centre_smooth, peripheral_smooth, min_centre_bi, min_centre_f,"
                                    " min_peripheral_bi, min_peripheral_f, centre_flicker_adjustment,"
                                    " peripheral_flicker_adjustment, mp_estimated, mp_absolute, mp_graph, centre_confidence,"
                                    " peripheral_confidence, grade, invalid_centre_points, valid, centre_graph_bi,"
                                    " peripheral_graph_bi)"
                                    " SELECT r.result_id, d.eye, d.centre_flicker, d.peripheral_flicker, d.centre_raw,"
                                    " d.peripheral_raw, d.centre_smooth, d.peripheral_smooth, d.min_centre_bi, d.min_centre_f,"
                                    " d.min_peripheral_bi, d.min_peripheral_f, d.centre_flicker_adjustment,"
                                    " d.peripheral_flicker_adjustment, d.mp_estimated, d.mp_absolute, d.mp_graph,"
                                    " d.centre_confidence, d.peripheral_confidence, d.grade, d.invalid_centre_points, d.valid,"
                                    " d.centre_graph_bi, d.peripheral_graph_bi"
                                    " FROM results r JOIN result_data d ON d.result_id = %1 WHERE r.result_id <> %1")
                         .arg(lTemplate))
        && exec(lDb, QStringLiteral("VACUUM ANALYZE"));
}

void practiceReport(benchmark::State &aState)
{
    UserReportModel lOperators(nullptr);
    OperatorReportForm lForm;
    lForm.setOperatorModel(&lOperators);
    const QDate lEnd = QDate::currentDate();
    int lRows = 0;
    for (auto _ : aState) {
        if (!lForm.refresh(lEnd.addYears(-1), lEnd, 0))
            aState.SkipWithError("refresh failed");
        lRows = lForm.tableView()->model()->rowCount();
    }
    aState.counters["rows"] = lRows;
}

void patientReport(benchmark::State &aState)
{
    PatientReportForm lForm;
    const QDate lEnd = QDate::currentDate();
    for (auto _ : aState)
        if (!lForm.refresh(gPatient, lEnd.addYears(-1), lEnd))
            aState.SkipWithError("refresh failed");
}

// The model's share of the practice report: reading the year's results with both eyes' data.
void practiceResultsRead(benchmark::State &aState)
{
    const QDate lEnd = QDate::currentDate();
    for (auto _ : aState) {
        std::vector<Result> lResults;
        if (Model::instance()->getAllResultsBetweenDates(Operator(-1LL), toEDate(lEnd.addYears(-1)), toEDate(lEnd), lResults) != 0)
            aState.SkipWithError("read failed");
    }
}

// From the menu's click to the dialog shown with its practice report and patient list.
void reportsDialogOpen(benchmark::State &aState)
{
    int lPatients = 0;
    for (auto _ : aState) {
        auto *lDialog = new ReportsDialog(QString());
        lDialog->show();
        QCoreApplication::processEvents();
        aState.PauseTiming();
        lPatients = lDialog->findChild<QComboBox *>(QStringLiteral("patientComboBox"))->count();
        delete lDialog;
        QCoreApplication::processEvents();
        aState.ResumeTiming();
    }
    aState.counters["patients"] = lPatients;
}

// One step of the start date in the open dialog (an arrow key, or a day chosen in the
// calendar), forth and back: the practice report of the new range shown.
void reportsDateStep(benchmark::State &aState)
{
    ReportsDialog lDialog{QString()};
    lDialog.show();
    QCoreApplication::processEvents();
    auto *lStart = lDialog.findChild<QDateEdit *>(QStringLiteral("startDateEdit"));
    const QDate lFirst = lStart->date();
    int lStep = 0;
    for (auto _ : aState) {
        lStart->setDate(lFirst.addDays(++lStep % 2));
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(practiceResultsRead)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(practiceReport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(patientReport)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(reportsDialogOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(reportsDateStep)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApplication(argc, argv);
    ModelFixture lFixture(QStringLiteral("bench_reports"));
    if (!lFixture.isReady()) {
        std::fprintf(stderr, "bench_reports: no database server (%s); start one, e.g. eval \"$(scripts/local-database start)\"\n",
                     qPrintable(lFixture.database().error()));
        return 1;
    }
    if (!fill(lFixture)) {
        std::fprintf(stderr, "bench_reports: could not store %d results\n", gResults);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
