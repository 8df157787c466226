// findPatient over 100,000 stored patients: a two-letter fragment of the family name, and a
// family name with a date of birth (the duplicate check of the add-patient page).
#include "test_database.h"

#include "model/model.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>
#include <random>

using namespace Veskar;

namespace {

constexpr int gPatients = 100000;
const char *const gSyllables[] = {"an", "be", "ca", "do", "el", "fi", "ga", "ho", "is", "jo", "ku", "li",
                                  "mo", "ne", "or", "pa", "ri", "su", "to", "ul", "ve", "wy", "xo", "zu"};

std::string word(std::mt19937 &aRandom, int aSyllables)
{
    std::string lWord;
    for (int i = 0; i < aSyllables; ++i)
        lWord += gSyllables[aRandom() % (sizeof(gSyllables) / sizeof(gSyllables[0]))];
    lWord[0] = static_cast<char>(lWord[0] - 'a' + 'A');
    return lWord;
}

Patient gKnown;

// Fills the patients table directly, a thousand rows a statement: going through
// addThisPatient would time the audit trail, not the search.
bool fill(QSqlDatabase aDb)
{
    std::mt19937 lRandom(12345);
    QSqlQuery lQuery(aDb);
    for (int lFirst = 0; lFirst < gPatients; lFirst += 1000) {
        QString lSql = "INSERT INTO patients (given_name, family_name, birth_year, birth_month, birth_day,"
                       " medical_reference, given_folded, family_folded, reference_folded) VALUES ";
        QVariantList lValues;
        for (int i = 0; i < 1000; ++i) {
            const std::string lGiven = word(lRandom, 2);
            const std::string lFamily = word(lRandom, 2 + static_cast<int>(lRandom() % 3));
            const int lYear = 1920 + static_cast<int>(lRandom() % 90);
            const int lMonth = 1 + static_cast<int>(lRandom() % 12);
            const int lDay = 1 + static_cast<int>(lRandom() % 28);
            const QString lReference = QString("MR%1").arg(lFirst + i, 7, 10, QChar('0'));
            lSql += i == 0 ? "(?, ?, ?, ?, ?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?, ?, ?, ?, ?)";
            lValues << QString::fromStdString(lGiven) << QString::fromStdString(lFamily) << lYear << lMonth << lDay
                    << lReference << QString::fromStdString(lGiven).toCaseFolded()
                    << QString::fromStdString(lFamily).toCaseFolded() << lReference.toCaseFolded();
            if (lFirst + i == gPatients / 2) {
                gKnown.setName(Name(lFamily, ""));
                gKnown.setDateBirth(EDate(lYear, lMonth, lDay, false));
            }
        }
        if (!lQuery.prepare(lSql))
            return false;
        for (const QVariant &lValue : lValues)
            lQuery.addBindValue(lValue);
        if (!lQuery.exec()) {
            std::fprintf(stderr, "fill: %s\n", qPrintable(lQuery.lastError().text()));
            return false;
        }
    }
    // Settled as stored data would be: hint bits set and statistics current.
    return lQuery.exec("VACUUM ANALYZE patients");
}

void findByFragment(benchmark::State &aState)
{
    Patient lProbe;
    lProbe.setName(Name("an", ""));
    std::size_t lFound = 0;
    for (auto _ : aState) {
        std::vector<Patient> lPatients;
        if (Model::instance()->findPatient("", lProbe, lPatients, false) != 0)
            aState.SkipWithError("findPatient failed");
        lFound = lPatients.size();
        benchmark::DoNotOptimize(lPatients.data());
    }
    aState.counters["patients"] = static_cast<double>(lFound);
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

BENCHMARK(findByFragment)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true);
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
    if (Model::instance()->initialise(false) != 0 || !fill(lDb.connection())) {
        std::fprintf(stderr, "bench_model: could not prepare %d patients\n", gPatients);
        return 1;
    }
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
