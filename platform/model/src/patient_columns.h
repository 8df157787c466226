#pragma once

#include "record_columns.h"

#include <cstddef>
#include <string>

namespace Veskar {

class Patient;

// The patients table, once: every read of whole patients (the search straight from the
// query, the record adaptor from text rows) names these columns in this order, up to those it
// leaves out, and reads each by its place; the add and the edit store those marked for them
// (patientRow), in the same order. The test counts change only with a patient's results; the
// folded medical reference is only searched by. X(place, column, which writes store it,
// whether reads name it).
#define FV_PATIENT_COLUMNS(X)                                                        \
    X(Id, "patient_id", Never, true)                                                 \
    X(Title, "title", Always, true)                                                  \
    X(GivenName, "given_name", Always, true)                                         \
    X(FamilyName, "family_name", Always, true)                                       \
    X(Sex, "sex", Always, true)                                                      \
    X(BirthYear, "birth_year", Always, true)                                         \
    X(BirthMonth, "birth_month", Always, true)                                       \
    X(BirthDay, "birth_day", Always, true)                                           \
    X(AddressLine1, "address_line1", Always, true)                                   \
    X(AddressLine2, "address_line2", Always, true)                                   \
    X(City, "city", Always, true)                                                    \
    X(Province, "province", Always, true)                                            \
    X(Zip, "zip", Always, true)                                                      \
    X(Country, "country", Always, true)                                              \
    X(Telephone, "telephone", Always, true)                                          \
    X(Mobile, "mobile", Always, true)                                                \
    X(Fax, "fax", Always, true)                                                      \
    X(Email, "email", Always, true)                                                  \
    X(Website, "website", Always, true)                                              \
    X(MedicalReference, "medical_reference", Always, true)                           \
    X(Notes, "notes", Always, true)                                                  \
    X(IolLeft, "iol_left", Always, true)                                             \
    X(IolRight, "iol_right", Always, true)                                           \
    X(EyeAgeLeft, "eye_age_left", Always, true)                                      \
    X(EyeAgeRight, "eye_age_right", Always, true)                                    \
    X(Diabetes, "diabetes", Always, true)                                            \
    X(Weight, "weight", Always, true)                                                \
    X(Height, "height", Always, true)                                                \
    X(FagsPerDay, "fags_per_day", Always, true)                                      \
    X(AlcoholPerWeek, "alcohol_per_week", Always, true)                              \
    X(VegetablePortionsPerDay, "vegetable_portions_per_day", Always, true)           \
    X(AmdFamilyHistory, "amd_family_history", Always, true)                          \
    X(EyeColour, "eye_colour", Always, true)                                         \
    X(TestsLeft, "tests_left", Never, true)                                          \
    X(TestsRight, "tests_right", Never, true)                                        \
    X(FamilyFolded, "family_folded", Always, true)                                   \
    X(GivenFolded, "given_folded", Always, true)                                     \
    X(RowVersion, "row_version", Never, true)                                        \
    X(AddKey, "add_key", OnAdd, true)                                                \
    X(ReferenceFolded, "reference_folded", Always, false)

namespace PatientColumns {
enum : std::size_t
{
    FV_PATIENT_COLUMNS(FV_COLUMN_PLACE) Count
};
constexpr ColumnList<Count> Table{{{FV_PATIENT_COLUMNS(FV_COLUMN_ENTRY)}}};
static_assert(Table.readsComeFirst(), "the columns reads leave out come last");
// The columns of a read, at the places above.
constexpr std::size_t ReadCount = Table.readCount();

// "patient_id, title, ...": the select list.
inline std::string list()
{
    return Table.selectList();
}

// The values the add and the edit store, at their places; the add key is the patient's own
// (Patient::addKey), as a uuid or NULL.
ColumnList<Count>::Row patientRow(const Patient &aPatient);
} // namespace PatientColumns

} // namespace Veskar
