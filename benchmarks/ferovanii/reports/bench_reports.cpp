// Refreshing the timeline reports: the practice report over 10,000 stored results (all
// operators, one year) and one patient's report over 200 results. Each refresh reads the
// results, counts them and builds the tables (and, for the patient, both plots), as a change
// of date, operator or patient does in the reports dialog.
#include "stored_results.h"

#include "reports/operator_report_form.h"
#include "reports/patient_report_form.h"
#include "reports/user_report_model.h"

#include "display/display_helpers.h"
#include "model/model.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

#include <cstdio>

using namespace Veskar;

namespace {

constexpr int gResults = 10000;
constexpr int gPatientResults = 200;
constexpr int gPatients = 500;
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
    if (!gPatient.isValid()
        || !exec(lDb, QStringLiteral("INSERT INTO patients (given_name, family_name, birth_year, birth_month, birth_day)"
                                     " SELECT 'Given' || g, 'Family' || g, 1940 + g % 50, 1 + g % 12, 1 + g % 28"
                                     " FROM generate_series(1, %1) g")
                          .arg(gPatients - 1)))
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

} // namespace

BENCHMARK(practiceResultsRead)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(practiceReport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(patientReport)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(15)->ReportAggregatesOnly(true);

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
