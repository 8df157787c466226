// One keystroke on the patient search page over 100,000 stored patients: from the surname
// edit's text change to the table's rows ready (the model's search, the list model's reset
// and the sort proxy's sort), for a two-letter and a four-letter fragment. The model's
// search alone is measured beside it.
#include "patients/patient_search_form.h"

#include "application_resources.h"

#include "stored_patients.h"
#include "test_database.h"

#include "model/model.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Veskar;

namespace {

constexpr int gPatients = 100000;
// Two-letter and four-letter surname fragments; the counter shows how many patients each lists.
const char *const gFragments[] = {"an", "anku"};

PatientSearchForm *gPage = nullptr;

void keystroke(benchmark::State &aState)
{
    const QString lFragment = QString::fromLatin1(gFragments[aState.range(0)]);
    aState.SetLabel(gFragments[aState.range(0)]);
    auto *lEdit = gPage->findChild<QLineEdit *>(QStringLiteral("secondNameEdit"));
    QAbstractItemModel *lTable = gPage->findChild<QTableView *>(QStringLiteral("patientList"))->model();
    int lRows = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        // Back to the state before the keystroke without a search of its own.
        lEdit->blockSignals(true);
        lEdit->clear();
        lEdit->blockSignals(false);
        aState.ResumeTiming();

        lEdit->setText(lFragment);
        // The view asks for these first: the proxy sorts on the first question.
        lRows = lTable->rowCount();
        benchmark::DoNotOptimize(lTable->index(0, 1).data());
        benchmark::DoNotOptimize(lTable->index(lRows - 1, 1).data());
    }
    aState.counters["patients"] = lRows;
}

void findPatientAlone(benchmark::State &aState)
{
    StoredPatients::timeFindByFragment(aState, gFragments[aState.range(0)]);
}

} // namespace

BENCHMARK(keystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(31)->ReportAggregatesOnly(true);
BENCHMARK(findPatientAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(31)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The page keeps its column widths in the settings: not in the user's.
    QTemporaryDir lSettings;
    qputenv("XDG_CONFIG_HOME", lSettings.path().toLocal8Bit());
    QApplication lApplication(argc, argv);
    initialiseApplicationResources();
    FvTest::TestDatabase lDb("bench_search");
    if (!lDb.isReady()) {
        std::fprintf(stderr, "bench_patient_search: no database server (%s); start one, e.g. eval \"$(scripts/local-database start)\"\n",
                     qPrintable(lDb.error()));
        return 1;
    }
    if (Model::instance()->initialise(false) != 0 || !StoredPatients::fill(lDb.connection(), gPatients)) {
        std::fprintf(stderr, "bench_patient_search: could not prepare %d patients\n", gPatients);
        return 1;
    }
    {
        PatientSearchForm lPage(QString(), true);
        lPage.resize(990, 680);
        lPage.show();
        gPage = &lPage;
        // The first load lists every patient, sorted by surname.
        QEventLoop lWait;
        QTimer::singleShot(200, &lWait, &QEventLoop::quit);
        lWait.exec();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        gPage = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
