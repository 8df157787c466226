#pragma once

#include <QSqlDatabase>

#include <benchmark/benchmark.h>

#include <string>

// Patients stored for the benchmarks that search them, and the timing of the model's search.
namespace StoredPatients {

// One stored patient's name and date of birth.
struct Patient
{
    std::string given;
    std::string family;
    int birthYear = 0;
    int birthMonth = 0;
    int birthDay = 0;
};

// Fills the patients table of aDb directly with aCount patients, a thousand rows a statement:
// going through addThisPatient would time the audit trail, not the search. Names made of
// syllables, dates of birth, addresses, references and test counts as a practice's would be,
// the same on every run. aMiddle, when given, gets the patient stored at aCount / 2. Returns
// false, with the reason on stderr, when a statement fails.
bool fill(QSqlDatabase aDb, int aCount, Patient *aMiddle = nullptr);

// Times the model's search for patients whose family name holds aFragment, one search an
// iteration; the label is the fragment and the counter "patients" how many were found.
void timeFindByFragment(benchmark::State &aState, const char *aFragment);

} // namespace StoredPatients
