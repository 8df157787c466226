// A practice of 100,000 patients and 20,000 results (both eyes, ten points per series):
// BackupManager's backup and restore (the location check and the file check included) against
// bare pg_dump -Fc and pg_restore of the same database, in the same run.
#include "test_database.h"

#include "backup/backup_manager.h"

#include "model/model.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Points at the temporary folder owned by main, and is valid only while main runs the benchmarks.
QTemporaryDir *gFolder = nullptr;
QString gDatabase;
// A pg_dump -Fc of the filled database, made once in main; both restore benchmarks read this same
// file each time.
QString gBackup;

// The statements run in order: an operator, 100,000 patients, then 20,000 results assigned to
// patient 1 + (g·7) mod 100,000. A helper function follows that makes ten space-separated pairs
// joined by ';'. It fills two result_data rows (eye 0 and 1) per result and is dropped once no
// longer needed. The order is required because result_data reads results and calls the helper.
const char *const gFill[] = {
    "INSERT INTO operators (name, name_key) VALUES ('Olga', 'olga')",
    "INSERT INTO patients (title, given_name, family_name, birth_year, birth_month, birth_day, address_line1, city,"
    " medical_reference, notes, given_folded, family_folded, reference_folded)"
    " SELECT 'Ms', 'Given' || g, 'Family' || md5(g::text), 1920 + g % 90, 1 + g % 12, 1 + g % 28,"
    " g || ' High Street', 'Town', 'MR' || g, md5((g * 3)::text), 'given' || g, 'family' || md5(g::text), 'mr' || g"
    " FROM generate_series(1, 100000) g",
    "INSERT INTO results (patient_id, operator_id, date_entry, time_entry, serial_number, note)"
    " SELECT 1 + (g * 7) % 100000, 1, date '2020-01-01' + g % 2000, time '09:00' + (g % 480) * interval '1 minute',"
    " 'T7-0042', '' FROM generate_series(1, 20000) g",
    "CREATE FUNCTION bench_points(seed bigint) RETURNS text LANGUAGE sql AS"
    " $$ SELECT string_agg(round((random() * seed / seed)::numeric, 15)::text || ' ' || round((random() * 40)::numeric, 14)::text, ';')"
    " FROM generate_series(1, 10) $$",
    "INSERT INTO result_data (result_id, eye, centre_flicker, peripheral_flicker, centre_raw, peripheral_raw, centre_smooth,"
    " peripheral_smooth, mp_estimated, mp_absolute) SELECT r.result_id, e, bench_points(r.result_id), bench_points(r.result_id),"
    " bench_points(r.result_id), bench_points(r.result_id), bench_points(r.result_id), bench_points(r.result_id), 0.4, 0.45"
    " FROM results r CROSS JOIN generate_series(0, 1) e",
    "DROP FUNCTION bench_points(bigint)",
    "VACUUM ANALYZE",
};

// Forwards the child's stderr and waits with no timeout. It returns true only on a normal exit
// with code 0; if the program fails to start, waitForFinished returns false.
bool run(const QString &aProgram, const QStringList &aArguments)
{
    QProcess lProcess;
    lProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lProcess.start(aProgram, aArguments);
    return lProcess.waitForFinished(-1) && lProcess.exitStatus() == QProcess::NormalExit && lProcess.exitCode() == 0;
}

// Deletes the files matching either pattern so that disk use does not grow across repetitions.
// practice.backup matches neither pattern and is kept.
void removeBackups()
{
    for (const QString &lName : QDir(gFolder->path()).entryList({"FerovanII_*.backup", "bare_*.backup"}, QDir::Files))
        QFile::remove(gFolder->filePath(lName));
}

void backupManager(benchmark::State &aState)
{
    BackupManager lManager;
    lManager.backupDirectory = gFolder->path();
    for (auto _ : aState) {
        // A nonzero result marks the backup as failed.
        if (lManager.backupDatabase(BackupManager::BackupManual) != 0)
            aState.SkipWithError("backup failed");
        aState.PauseTiming();
        // The size counter is read and the files are removed while the timer is paused, so neither
        // is measured.
        aState.counters["MB"] = QFileInfo(lManager.lastBackupFile).size() / 1e6;
        removeBackups();
        aState.ResumeTiming();
    }
}

void barePgDump(benchmark::State &aState)
{
    const QString lFile = gFolder->filePath("bare_dump.backup");
    for (auto _ : aState) {
        // The output goes to a fixed name that matches "bare_*.backup", so removeBackups deletes
        // it after every repetition.
        if (!run("pg_dump", {"-Fc", "--file=" + lFile, gDatabase}))
            aState.SkipWithError("pg_dump failed");
        aState.PauseTiming();
        aState.counters["MB"] = QFileInfo(lFile).size() / 1e6;
        removeBackups();
        aState.ResumeTiming();
    }
}

void backupManagerRestore(benchmark::State &aState)
{
    BackupManager lManager;
    // The name matches the one operator row that gFill inserts.
    lManager.setCurrentOperatorName("Olga");
    for (auto _ : aState) {
        // Each repetition restores the same file over the live database, so every run starts from
        // the same contents.
        if (!lManager.restoreDatabase(gBackup))
            aState.SkipWithError("restore failed");
    }
}

void barePgRestore(benchmark::State &aState)
{
    for (auto _ : aState) {
        // --clean with --if-exists drops existing objects first without failing on ones that are
        // absent. --single-transaction makes the restore all or nothing, --exit-on-error stops at
        // the first error, and --no-owner skips ownership commands.
        if (!run("pg_restore", {"--clean", "--if-exists", "--single-transaction", "--exit-on-error", "--no-owner",
                                "--dbname=" + gDatabase, gBackup}))
            aState.SkipWithError("pg_restore failed");
    }
}

} // namespace

// Wall-clock time is used because the work runs in child processes or a database server, whose CPU
// time this process does not count.
BENCHMARK(barePgDump)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(backupManager)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(barePgRestore)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(backupManagerRestore)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

int main(int argc, char **argv)
{
    QTemporaryDir lSettings;
    qputenv("XDG_CONFIG_HOME", lSettings.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApplication(argc, argv);
    // These names pick the settings location, which XDG_CONFIG_HOME has moved into a temporary
    // directory.
    QCoreApplication::setOrganizationName("Corlith");
    QCoreApplication::setApplicationName("FerovanII");
    FvTest::TestDatabase lDb("benchbackup");
    if (!lDb.isReady()) {
        std::fprintf(stderr, "bench_backup: no database server (%s); start one, e.g. eval \"$(scripts/local-database start)\"\n",
                     qPrintable(lDb.error()));
        return 1;
    }
    if (Veskar::Model::instance()->initialise(false) != 0)
        return 1;
    QSqlQuery lQuery(lDb.connection());
    for (const char *lSql : gFill) {
        if (!lQuery.exec(lSql)) {
            std::fprintf(stderr, "bench_backup: %s\n", qPrintable(lQuery.lastError().text()));
            return 1;
        }
    }
    QTemporaryDir lFolder;
    // lFolder lives until main returns, which is after every benchmark has finished, so gFolder
    // stays valid throughout.
    gFolder = &lFolder;
    gDatabase = lDb.name();
    gBackup = lFolder.filePath("practice.backup");
    // The reference dump for both restore benchmarks is made once here, before any benchmark runs;
    // if it fails, the run ends.
    if (!run("pg_dump", {"-Fc", "--file=" + gBackup, gDatabase}))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
