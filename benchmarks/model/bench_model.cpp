// findPatient over 100,000 stored patients: every patient (the search page's first list), a
// two-letter fragment of the family name, and a family name with a date of birth (the
// duplicate check of the add-patient page).
#include "stored_patients.h"
#include "test_database.h"

#include "model/model.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

using namespace Veskar;

namespace {

constexpr int gPatients = 100000;
// The patient stored halfway: the duplicate check looks for this surname and date of birth.
Patient gKnown;

// Two two-letter fragments; each matches about an eighth of the patients (the counter shows
// how many), and the time grows with the number listed.
const char *const gFragments[] = {"an", "ku"};

void findByFragment(benchmark::State &aState)
{
    StoredPatients::timeFindByFragment(aState, gFragments[aState.range(0)]);
}

void findEveryPatient(benchmark::State &aState)
{
    StoredPatients::timeFindByFragment(aState, "");
}

void findBySurnameAndBirth(benchmark::State &aState)
{
    std::size_t lFound = 0;
    for (auto _ : aState) {
        std::vector<Patient> lPatients;
        if (Model::instance()->findPatient("", gKnown, lPatients, true) != 0)
            aState.SkipWithError("findPatient failed");
        lFound = lPatients.size();
    }
    aState.counters["patients"] = static_cast<double>(lFound);
}

} // namespace

BENCHMARK(findEveryPatient)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true);
BENCHMARK(findByFragment)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true);
BENCHMARK(findBySurnameAndBirth)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(21)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QCoreApplication lApplication(argc, argv);
    FvTest::TestDatabase lDb("bench");
    if (!lDb.isReady()) {
        std::fprintf(stderr, "bench_model: no database server (%s); start one, e.g. eval \"$(scripts/local-database start)\"\n",
                     qPrintable(lDb.error()));
        return 1;
    }
    StoredPatients::Patient lMiddle;
    if (Model::instance()->initialise(false) != 0 || !StoredPatients::fill(lDb.connection(), gPatients, &lMiddle)) {
        std::fprintf(stderr, "bench_model: could not prepare %d patients\n", gPatients);
        return 1;
    }
    gKnown.setName(Name(lMiddle.family, ""));
    gKnown.setDateBirth(EDate(lMiddle.birthYear, lMiddle.birthMonth, lMiddle.birthDay, false));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The server's own share of the fragment search, for comparison with the figures above.
    QSqlQuery lExplain(lDb.connection());
    if (lExplain.exec("EXPLAIN (ANALYZE) SELECT * FROM patients WHERE family_folded LIKE '%an%'"
                      " ORDER BY family_folded, given_folded, patient_id")) {
        while (lExplain.next())
            std::fprintf(stderr, "server: %s\n", qPrintable(lExplain.value(0).toString()));
    }
    benchmark::Shutdown();
    return 0;
}
