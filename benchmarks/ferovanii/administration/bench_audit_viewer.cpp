// The audit log viewer over a trail of 100,000 entries: opening it (made, shown and the whole
// trail read, sorted newest first and its columns sized), and one audited write while it
// exists, shown and hidden, from the write until the viewer lists the new entry. The write
// alone, with no viewer, is measured beside them.
#include "administration/audit_viewer_dialog.h"

#include "application_resources.h"
#include "test_database.h"

#include "model/model.h"
#include "model/mp_test_driver.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <memory>

using namespace Veskar;

namespace {

// The size of trail that main tops audit_log up to before the benchmarks start.
constexpr int gEntries = 100000;
// The number of entries in audit_log: main sets it from a count of the table, and each successful
// write() adds one. Every wait compares the viewer's row count against it.
int gStored = 0;

// Reads the row count of the viewer's table, which it finds by its object name.
int listed(AuditViewerDialog &aViewer)
{
    return aViewer.findChild<QTableView *>(QStringLiteral("tableView"))->model()->rowCount();
}

// Runs the event loop, pausing 100 µs between looks, until aDone holds. It returns false once 120
// s have passed.
bool waitUntil(const std::function<bool()> &aDone)
{
    QElapsedTimer lTimer;
    lTimer.start();
    while (!aDone()) {
        if (lTimer.elapsed() > 120000)
            return false;
        QCoreApplication::processEvents();
        QThread::usleep(100);
    }
    return true;
}

// One supplement stored for the first patient, its change handed on and handled.
bool write()
{
    Dosage lDosage;
    lDosage.setPatientId(1);
    lDosage.setDescription("Lutein");
    lDosage.setDosage(10.0);
    lDosage.setTimesPerDay(1);
    // A nonzero result means the dosage was not stored, so gStored only counts writes that
    // succeeded.
    if (Model::instance()->addThisDosage(lDosage, "Ann Baker") != 0)
        return false;
    ++gStored;
    // The model's thread hands the change on first; processEvents then lets the GUI thread handle
    // it before the write is counted as done.
    MPTestDriver::waitForEvents();
    QCoreApplication::processEvents();
    return true;
}

void openTheViewer(benchmark::State &aState)
{
    for (auto _ : aState) {
        // A fresh viewer is made in each repetition, so the timing covers its construction, the
        // read of the whole trail and the sort, up to the moment its table lists gStored rows.
        std::unique_ptr<AuditViewerDialog> lViewer(new AuditViewerDialog);
        lViewer->show();
        if (!waitUntil([&lViewer]() { return listed(*lViewer) == gStored; }))
            aState.SkipWithError("the viewer did not list the trail");
        // Closing and destroying the viewer is kept out of the measured time.
        aState.PauseTiming();
        lViewer->close();
        lViewer.reset();
        aState.ResumeTiming();
    }
    aState.counters["entries"] = gStored;
}

void writeWithNoViewer(benchmark::State &aState)
{
    for (auto _ : aState)
        if (!write())
            aState.SkipWithError("the write failed");
}

// aState.range(0): 1 with the viewer shown, 0 with it hidden.
void writeWithTheViewer(benchmark::State &aState)
{
    // The value comes from the Arg(1) and Arg(0) registrations below.
    const bool lShown = aState.range(0) == 1;
    aState.SetLabel(lShown ? "shown" : "hidden");
    // The viewer is made and filled once, before the timed loop. In the hidden case it is only
    // closed, not destroyed, so listed() can still be read after each write.
    AuditViewerDialog lViewer;
    lViewer.show();
    if (!waitUntil([&lViewer]() { return listed(lViewer) == gStored; })) {
        aState.SkipWithError("the viewer did not list the trail");
        return;
    }
    if (!lShown)
        lViewer.close();
    for (auto _ : aState)
        if (!write() || listed(lViewer) != gStored)
            aState.SkipWithError("the viewer did not list the write");
    lViewer.close();
}

} // namespace

// Each repetition is a single timed run, and only the aggregates over the 9 or 21 repetitions are
// reported.
BENCHMARK(openTheViewer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(writeWithNoViewer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true);
BENCHMARK(writeWithTheViewer)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The viewer keeps its place in the settings: not in the user's.
    QTemporaryDir lSettings;
    // Settings are written under a temporary directory that is removed when main returns.
    qputenv("XDG_CONFIG_HOME", lSettings.path().toLocal8Bit());
    QApplication lApplication(argc, argv);
    initialiseApplicationResources();
    FvTest::TestDatabase lDb("bench_audit");
    if (!lDb.isReady()) {
        std::fprintf(stderr, "bench_audit_viewer: no database server (%s); start one, e.g. eval \"$(scripts/local-database start)\"\n",
                     qPrintable(lDb.error()));
        return 1;
    }
    QSqlQuery lQuery(lDb.connection());
    Patient lPatient;
    lPatient.setName(Name("Adams", "Ann"));
    // This set-up chain stops at the first failure. It adds patient 1, which write() uses, then
    // inserts the entries still missing, each one minute older than the last. For example, with 3
    // rows already present, it inserts 99,997. If the table already holds gEntries or more,
    // generate_series yields no rows. VACUUM ANALYZE refreshes the planner statistics before the
    // final count.
    if (Model::instance()->initialise(false) != 0 || Model::instance()->addThisPatient(lPatient, "Ann Baker") != 0
        || !lQuery.exec(QStringLiteral("INSERT INTO audit_log (time, value, database_response, operator_name)"
                                       " SELECT LOCALTIMESTAMP(0) - g * interval '1 minute', 'Edit patient ' || g, 'OK',"
                                       " 'Ann Baker' FROM generate_series(1, %1 - (SELECT count(*) FROM audit_log)) g")
                            .arg(gEntries))
        || !lQuery.exec(QStringLiteral("VACUUM ANALYZE audit_log"))
        || !lQuery.exec(QStringLiteral("SELECT count(*) FROM audit_log")) || !lQuery.next()) {
        std::fprintf(stderr, "bench_audit_viewer: could not prepare %d audit entries: %s\n", gEntries,
                     qPrintable(lQuery.lastError().text()));
        return 1;
    }
    // gStored is taken from the actual count rather than from gEntries, so it also covers rows
    // that were there before the insert.
    gStored = lQuery.value(0).toInt();
    // Change handling that is still pending from the set-up is finished before any timing starts.
    MPTestDriver::waitForEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
