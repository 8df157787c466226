#pragma once

#include <cstddef>
#include <iterator>
#include <string>

namespace Veskar {

// The columns that every read of whole patients names, in this order, and each one's place:
// the search (straight from the query) and the record adaptor (from text rows) both read by
// these places, so a column added to the table can shift neither.
namespace PatientColumns {
enum : std::size_t
{
    Id,
    Title,
    GivenName,
    FamilyName,
    Sex,
    BirthYear,
    BirthMonth,
    BirthDay,
    AddressLine1,
    AddressLine2,
    City,
    Province,
    Zip,
    Country,
    Telephone,
    Mobile,
    Fax,
    Email,
    Website,
    MedicalReference,
    Notes,
    IolLeft,
    IolRight,
    EyeAgeLeft,
    EyeAgeRight,
    Diabetes,
    Weight,
    Height,
    FagsPerDay,
    AlcoholPerWeek,
    VegetablePortionsPerDay,
    AmdFamilyHistory,
    EyeColour,
    TestsLeft,
    TestsRight,
    FamilyFolded,
    GivenFolded,
    RowVersion,
    Count
};

constexpr const char *Names[] = {
    "patient_id",    "title",         "given_name",   "family_name",  "sex",
    "birth_year",    "birth_month",   "birth_day",    "address_line1", "address_line2",
    "city",          "province",      "zip",          "country",      "telephone",
    "mobile",        "fax",           "email",        "website",      "medical_reference",
    "notes",         "iol_left",      "iol_right",    "eye_age_left", "eye_age_right",
    "diabetes",      "weight",        "height",       "fags_per_day", "alcohol_per_week",
    "vegetable_portions_per_day",     "amd_family_history",           "eye_colour",
    "tests_left",    "tests_right",   "family_folded", "given_folded", "row_version"};
static_assert(std::size(Names) == Count, "one name for each place");

// "patient_id, title, ...": the select list.
inline std::string list()
{
    std::string lList;
    for (const char *lName : Names)
        lList += (lList.empty() ? "" : ", ") + std::string(lName);
    return lList;
}
} // namespace PatientColumns

} // namespace Veskar
