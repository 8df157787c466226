/*
 * Fills the patients table with synthetic patients that come out the same on every run, and times
 * the model's patient search over them. fill draws every field from one Mersenne Twister with a
 * fixed seed. It builds one multi-row INSERT of up to a thousand rows with positional
 * placeholders, binds the collected values in the same order and runs it, then vacuums and
 * analyses the table. timeFindByFragment builds a probe patient whose family name is the fragment
 * and calls findPatient once per benchmark iteration, so the table must be filled and the model
 * initialised before it runs.
 */
#include "stored_patients.h"

#include "model/model.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <cstdio>
#include <random>
#include <vector>

namespace StoredPatients {

namespace {

const char *const gSyllables[] = {"an", "be", "ca", "do", "el", "fi", "ga", "ho", "is", "jo", "ku", "li",
                                  "mo", "ne", "or", "pa", "ri", "su", "to", "ul", "ve", "wy", "xo", "zu"};
const char *const gStreets[] = {"High Street", "Station Road", "Church Lane", "Mill Road", "Park Avenue"};
const char *const gCities[] = {"Bath", "Bristol", "Cardiff", "Exeter", "Gloucester", "Swindon"};

// Joins aSyllables randomly chosen syllables and capitalises the first letter by shifting it from
// the lower-case to the upper-case ASCII range; every syllable begins with a lower-case letter,
// and the callers here pass at least two syllables.
std::string word(std::mt19937 &aRandom, int aSyllables)
{
    std::string lWord;
    for (int i = 0; i < aSyllables; ++i)
        lWord += gSyllables[aRandom() % (sizeof(gSyllables) / sizeof(gSyllables[0]))];
    lWord[0] = static_cast<char>(lWord[0] - 'a' + 'A');
    return lWord;
}

} // namespace

bool fill(QSqlDatabase aDb, int aCount, Patient *aMiddle)
{
    // A fixed seed and a fixed order of draws give the same rows, and so the same middle patient,
    // on every run.
    std::mt19937 lRandom(12345);
    QSqlQuery lQuery(aDb);
    // One statement per block of a thousand rows; the last block is shorter when aCount is not a
    // multiple, e.g. 2500 gives blocks of 1000, 1000 and 500.
    for (int lFirst = 0; lFirst < aCount; lFirst += 1000) {
        QString lSql = "INSERT INTO patients (given_name, family_name, sex, birth_year, birth_month, birth_day,"
                       " address_line1, city, zip, medical_reference, tests_left, tests_right, given_folded,"
                       " family_folded, reference_folded) VALUES ";
        QVariantList lValues;
        for (int i = 0; i < 1000 && lFirst + i < aCount; ++i) {
            // Drawn in this order, so that every run stores the same practice.
            Patient lPatient;
            lPatient.given = word(lRandom, 2);
            // Family names have two to four syllables.
            lPatient.family = word(lRandom, 2 + static_cast<int>(lRandom() % 3));
            const int lSex = static_cast<int>(lRandom() % 2);
            lPatient.birthYear = 1920 + static_cast<int>(lRandom() % 90);
            lPatient.birthMonth = 1 + static_cast<int>(lRandom() % 12);
            // Days stop at 28, so every month and day pair is a real date.
            lPatient.birthDay = 1 + static_cast<int>(lRandom() % 28);
            const unsigned lHouse = 1 + lRandom() % 200;
            const char *const lStreet = gStreets[lRandom() % 5];
            const char *const lCity = gCities[lRandom() % 6];
            const unsigned lZipArea = lRandom() % 20;
            const unsigned lZipDistrict = lRandom() % 10;
            const int lTestsLeft = static_cast<int>(lRandom() % 4);
            const int lTestsRight = static_cast<int>(lRandom() % 4);

            const QString lGiven = QString::fromStdString(lPatient.given);
            const QString lFamily = QString::fromStdString(lPatient.family);
            // The row number padded to seven digits, e.g. row 42 gives MR0000042, so references
            // are unique across the table.
            const QString lReference = QString("MR%1").arg(lFirst + i, 7, 10, QChar('0'));
            // Fifteen placeholders per row, one for each column listed above and each value
            // appended below; rows after the first are preceded by a comma.
            lSql += i == 0 ? "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
            lValues << lGiven << lFamily << lSex << lPatient.birthYear << lPatient.birthMonth << lPatient.birthDay
                    << QString("%1 %2").arg(lHouse).arg(lStreet) << lCity
                    << QString("AB%1 %2CD").arg(lZipArea).arg(lZipDistrict) << lReference << lTestsLeft << lTestsRight
                    << lGiven.toCaseFolded() << lFamily.toCaseFolded() << lReference.toCaseFolded();
            // The row number counts from zero across all blocks, e.g. 100000 patients give row
            // 50000.
            if (aMiddle && lFirst + i == aCount / 2)
                *aMiddle = lPatient;
        }
        // Prepared again for each block, because the last block can have fewer rows and so a
        // different statement text.
        if (!lQuery.prepare(lSql))
            return false;
        // Bound positionally, in the order the values were appended.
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

void timeFindByFragment(benchmark::State &aState, const char *aFragment)
{
    Veskar::Patient lProbe;
    lProbe.setName(Veskar::Name(aFragment, ""));
    aState.SetLabel(aFragment);
    std::size_t lFound = 0;
    // Each iteration starts from an empty vector, so the counter reports the count of the last
    // search only.
    for (auto _ : aState) {
        std::vector<Veskar::Patient> lPatients;
        if (Veskar::Model::instance()->findPatient("", lProbe, lPatients, false) != 0)
            aState.SkipWithError("findPatient failed");
        lFound = lPatients.size();
        // Keeps the compiler from discarding the search result as unused.
        benchmark::DoNotOptimize(lPatients.data());
    }
    aState.counters["patients"] = static_cast<double>(lFound);
}

} // namespace StoredPatients
