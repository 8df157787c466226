/*
 * Turns a patient or a practice into one row of QVariant values, each at the place its column list
 * gives it, ready for an add or an edit to bind. Texts become QString values, and the eleven
 * address fields are copied by one shared routine into both tables' rows. The static_asserts make
 * the build fail if the address columns stop being consecutive.
 */
#include "patient_columns.h"
#include "practice_columns.h"
#include "sql_text.h"

#include "model/name.h"
#include "model/patient.h"
#include "model/practice.h"

namespace Veskar {

namespace {

QVariant text(const std::string &aText)
{
    return QVariant(QString::fromStdString(aText));
}

// The eleven address columns, which both tables hold one after the other from aFirst.
template <std::size_t N>
void putAddress(std::array<QVariant, N> &aRow, std::size_t aFirst, const Address &aAddress)
{
    // The address's texts, in the order of the practice table's columns from address_line1 to
    // website.
    const std::string *const lFields[] = {&aAddress.addressLine1(), &aAddress.addressLine2(), &aAddress.city(),
                                          &aAddress.province(),     &aAddress.zip(),          &aAddress.country(),
                                          &aAddress.telephone(),    &aAddress.mobile(),       &aAddress.fax(),
                                          &aAddress.email(),        &aAddress.website()};
    // Example: practice_id and name hold places 0 and 1, so aFirst is 2 for a practice and the
    // website lands at place 12.
    for (std::size_t i = 0; i < std::size(lFields); ++i)
        aRow[aFirst + i] = text(*lFields[i]);
}

static_assert(PatientColumns::Website == PatientColumns::AddressLine1 + 10, "the address columns are together");
static_assert(PracticeColumns::Website == PracticeColumns::AddressLine1 + 10, "the address columns are together");

} // namespace

// Places not set here keep a default, invalid QVariant.
ColumnList<PatientColumns::Count>::Row PatientColumns::patientRow(const Patient &aPatient)
{
    ColumnList<Count>::Row lRow;
    const Name &lName = aPatient.name();
    lRow[Title] = text(lName.title());
    lRow[GivenName] = text(lName.givenName());
    lRow[FamilyName] = text(lName.familyName());
    lRow[Sex] = static_cast<int>(aPatient.sex());
    lRow[BirthYear] = aPatient.dateBirth().year();
    lRow[BirthMonth] = aPatient.dateBirth().month();
    lRow[BirthDay] = aPatient.dateBirth().day();
    putAddress(lRow, AddressLine1, aPatient.address());
    lRow[MedicalReference] = text(aPatient.medicalReference());
    lRow[Notes] = text(aPatient.notes());
    lRow[IolLeft] = aPatient.isIntraOcularLensFitted(EyeLeft);
    lRow[IolRight] = aPatient.isIntraOcularLensFitted(EyeRight);
    lRow[EyeAgeLeft] = aPatient.eyeAge(EyeLeft);
    lRow[EyeAgeRight] = aPatient.eyeAge(EyeRight);
    lRow[Diabetes] = static_cast<int>(aPatient.diabetes());
    lRow[Weight] = aPatient.weight();
    lRow[Height] = aPatient.height();
    lRow[FagsPerDay] = aPatient.fagsPerDay();
    lRow[AlcoholPerWeek] = aPatient.alcoholPerWeek();
    lRow[VegetablePortionsPerDay] = aPatient.vegetablePortionsPerDay();
    lRow[AmdFamilyHistory] = static_cast<int>(aPatient.AMDFamilyHistory());
    lRow[EyeColour] = static_cast<int>(aPatient.eyeColour());
    // Only the family name is trimmed before folding. family_folded and given_folded are the keys
    // the patient list sorts by.
    lRow[FamilyFolded] = folded(trimmed(lName.familyName()));
    lRow[GivenFolded] = folded(lName.givenName());
    lRow[ReferenceFolded] = folded(aPatient.medicalReference());
    // A null text is bound as NULL: a patient added without a key has none.
    lRow[AddKey] = aPatient.addKey().empty() ? QVariant(QVariant::String) : text(aPatient.addKey());
    return lRow;
}

// Only the name and address are filled; practice_id and row_version are marked Never written and
// stay invalid.
ColumnList<PracticeColumns::Count>::Row PracticeColumns::practiceRow(const Practice &aPractice)
{
    ColumnList<Count>::Row lRow;
    lRow[Name] = text(aPractice.name());
    putAddress(lRow, AddressLine1, aPractice.address());
    return lRow;
}

} // namespace Veskar
