/*
 * Maps rows of database text fields onto Operator, Practice, Patient and Audit records, and names
 * the table, key column and select list each adaptor's rows come from. Each fromRow wraps the row
 * in a RowReader given the number of columns to expect, reads every field into a local record, and
 * checks the reader both before and after the reads. Only when both checks pass is the caller's
 * record overwritten and 0 returned; otherwise it returns 1 and the caller's record is left as it
 * was.
 */
#include "model/adaptors.h"

#include "patient_columns.h"
#include "practice_columns.h"
#include "row_reader.h"

#include <utility>

namespace Veskar {

const std::string OperatorAdaptor::tableNameStr = "operators";
const std::string OperatorAdaptor::pIdStr = "operator_id";
const std::string PracticeAdaptor::tableNameStr = "practices";
const std::string PracticeAdaptor::pIdStr = "practice_id";
const std::string PatientAdaptor::tableNameStr = "patients";
const std::string PatientAdaptor::pIdStr = "patient_id";
const std::string AuditAdaptor::tableNameStr = "audit_log";
const std::string AuditAdaptor::pIdStr = "audit_id";
// The order here must match the indices OperatorAdaptor::fromRow reads: 0 id, 1 name, 2 active.
const std::string OperatorAdaptor::columnsStr = "operator_id, name, active";
// The practice and patient select lists come from the same column namespaces whose constants
// fromRow indexes by, so the list order and the read positions share one source.
const std::string PracticeAdaptor::columnsStr = PracticeColumns::list();
const std::string PatientAdaptor::columnsStr = PatientColumns::list();
const std::string AuditAdaptor::columnsStr = "audit_id, time, value, database_response, operator_name";

namespace {

// The eleven address columns, which the select lists name one after the other from aFirst.
Address readAddress(RowReader &aReader, std::size_t aFirst)
{
    Address lAddress;
    // Offsets 0 to 10 from aFirst; a column added inside the address block shifts every field
    // after it, so the select lists and these offsets must change together.
    lAddress.setAddressLine1(aReader.text(aFirst));
    lAddress.setAddressLine2(aReader.text(aFirst + 1));
    lAddress.setCity(aReader.text(aFirst + 2));
    lAddress.setProvince(aReader.text(aFirst + 3));
    lAddress.setZip(aReader.text(aFirst + 4));
    lAddress.setCountry(aReader.text(aFirst + 5));
    lAddress.setTelephone(aReader.text(aFirst + 6));
    lAddress.setMobile(aReader.text(aFirst + 7));
    lAddress.setFax(aReader.text(aFirst + 8));
    lAddress.setEmail(aReader.text(aFirst + 9));
    lAddress.setWebsite(aReader.text(aFirst + 10));
    return lAddress;
}

} // namespace

int OperatorAdaptor::fromRow(const std::vector<std::string> &aRow, Operator &aOperator)
{
    // Checked right after construction, so a row the reader rejects returns 1 before any field is
    // read.
    RowReader lReader(aRow, 3);
    if (!lReader.ok())
        return 1;
    Operator lOperator(lReader.text(1), lReader.flag(2));
    // -1 is the fallback handed to the reader for the id, the same value a default Operator has
    // while unstored.
    lOperator.setPId(lReader.integer(0, -1));
    // A second check catches a field that failed during the reads above; the caller's operator is
    // replaced only after it passes.
    if (!lReader.ok())
        return 1;
    aOperator = lOperator;
    return 0;
}

int PracticeAdaptor::fromRow(const std::vector<std::string> &aRow, Practice &aPractice)
{
    namespace C = PracticeColumns;
    RowReader lReader(aRow, C::ReadCount);
    if (!lReader.ok())
        return 1;
    Practice lPractice;
    lPractice.setPId(lReader.integer(C::Id, -1));
    // Kept so that a later edit is stored only over this very version of the row.
    lPractice.setRowVersion(lReader.integer(C::RowVersion));
    lPractice.setName(lReader.text(C::Name));
    lPractice.setAddress(readAddress(lReader, C::AddressLine1));
    if (!lReader.ok())
        return 1;
    aPractice = lPractice;
    return 0;
}

int PatientAdaptor::fromRow(const std::vector<std::string> &aRow, Patient &aPatient)
{
    namespace C = PatientColumns;
    RowReader lReader(aRow, C::ReadCount);
    if (!lReader.ok())
        return 1;
    Patient lPatient;
    lPatient.setPId(lReader.integer(C::Id, -1));
    lPatient.setRowVersion(lReader.integer(C::RowVersion));
    // Read back so that an add sent again under the same key finds this patient instead of adding
    // it twice.
    lPatient.setAddKey(lReader.text(C::AddKey));
    lPatient.setName(Name(lReader.text(C::FamilyName), lReader.text(C::GivenName), lReader.text(C::Title)));
    // Sex, Answer and EyeColour have a fixed int underlying type, so a stored value outside the
    // named enumerators is kept as read.
    lPatient.setSex(static_cast<Sex>(lReader.integer(C::Sex)));
    lPatient.setDateBirth(EDate(static_cast<uint16_t>(lReader.integer(C::BirthYear)),
                                static_cast<uint16_t>(lReader.integer(C::BirthMonth)),
                                static_cast<uint16_t>(lReader.integer(C::BirthDay)), false));
    lPatient.setAddress(readAddress(lReader, C::AddressLine1));
    lPatient.setMedicalReference(lReader.text(C::MedicalReference));
    lPatient.setNotes(lReader.text(C::Notes));
    lPatient.setIntraOcularLensFitted(EyeLeft, lReader.flag(C::IolLeft));
    lPatient.setIntraOcularLensFitted(EyeRight, lReader.flag(C::IolRight));
    lPatient.setEyeAge(EyeLeft, static_cast<uint16_t>(lReader.integer(C::EyeAgeLeft)));
    lPatient.setEyeAge(EyeRight, static_cast<uint16_t>(lReader.integer(C::EyeAgeRight)));
    lPatient.setDiabetes(static_cast<Answer>(lReader.integer(C::Diabetes)));
    lPatient.setWeight(lReader.number(C::Weight));
    lPatient.setHeight(lReader.number(C::Height));
    // These counts fall back to -1, the patient's unknown value, where the other integers take the
    // reader's default.
    lPatient.setFagsPerDay(static_cast<int>(lReader.integer(C::FagsPerDay, -1)));
    lPatient.setAlcoholPerWeek(static_cast<int>(lReader.integer(C::AlcoholPerWeek, -1)));
    lPatient.setVegetablePortionsPerDay(static_cast<int>(lReader.integer(C::VegetablePortionsPerDay, -1)));
    lPatient.setAMDFamilyHistory(static_cast<Answer>(lReader.integer(C::AmdFamilyHistory)));
    lPatient.setEyeColour(static_cast<EyeColour>(lReader.integer(C::EyeColour)));
    lPatient.setNumberOfTests(EyeLeft, static_cast<int>(lReader.integer(C::TestsLeft)));
    lPatient.setNumberOfTests(EyeRight, static_cast<int>(lReader.integer(C::TestsRight)));
    if (!lReader.ok())
        return 1;
    aPatient = lPatient;
    return 0;
}

int AuditAdaptor::fromRow(const std::vector<std::string> &aRow, Audit &aAudit)
{
    RowReader lReader(aRow, 5);
    if (!lReader.ok())
        return 1;
    Audit lAudit;
    lAudit.setPId(lReader.integer(0, -1));
    // The date and the time are both read from column 1, the one time column in the select list.
    lAudit.setAuditTime(lReader.date(1), lReader.time(1));
    lAudit.setValue(lReader.text(2));
    lAudit.setDatabaseResponse(lReader.text(3));
    lAudit.setOperatorName(lReader.text(4));
    if (!lReader.ok())
        return 1;
    aAudit = std::move(lAudit);
    return 0;
}

} // namespace Veskar
