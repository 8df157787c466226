#include "model/adaptors.h"

#include "row_reader.h"

namespace Veskar {

const std::string OperatorAdaptor::tableNameStr = "operators";
const std::string OperatorAdaptor::pIdStr = "operator_id";
const std::string PracticeAdaptor::tableNameStr = "practices";
const std::string PracticeAdaptor::pIdStr = "practice_id";
const std::string PatientAdaptor::tableNameStr = "patients";
const std::string PatientAdaptor::pIdStr = "patient_id";
const std::string AuditAdaptor::tableNameStr = "audit_log";
const std::string AuditAdaptor::pIdStr = "audit_id";

namespace {

// The eleven address columns, in table order, starting at aFirst.
Address readAddress(RowReader &aReader, std::size_t aFirst)
{
    Address lAddress;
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
    RowReader lReader(aRow, 3);
    if (!lReader.ok())
        return 1;
    Operator lOperator(lReader.text(1), lReader.flag(2));
    lOperator.setPId(lReader.integer(0, -1));
    if (!lReader.ok())
        return 1;
    aOperator = lOperator;
    return 0;
}

int PracticeAdaptor::fromRow(const std::vector<std::string> &aRow, Practice &aPractice)
{
    RowReader lReader(aRow, 14);
    if (!lReader.ok())
        return 1;
    Practice lPractice;
    lPractice.setPId(lReader.integer(0, -1));
    lPractice.setRowVersion(lReader.integer(13));
    lPractice.setName(lReader.text(1));
    lPractice.setAddress(readAddress(lReader, 2));
    if (!lReader.ok())
        return 1;
    aPractice = lPractice;
    return 0;
}

int PatientAdaptor::fromRow(const std::vector<std::string> &aRow, Patient &aPatient)
{
    // Column 0 is the id, 1 to 3 the case-folded search copies, then the record, then the
    // test counts and the row version.
    RowReader lReader(aRow, 39);
    if (!lReader.ok())
        return 1;
    Patient lPatient;
    lPatient.setPId(lReader.integer(0, -1));
    lPatient.setRowVersion(lReader.integer(38));
    lPatient.setName(Name(lReader.text(6), lReader.text(5), lReader.text(4)));
    lPatient.setSex(static_cast<Sex>(lReader.integer(7)));
    lPatient.setDateBirth(EDate(static_cast<uint16_t>(lReader.integer(8)), static_cast<uint16_t>(lReader.integer(9)),
                                static_cast<uint16_t>(lReader.integer(10)), false));
    lPatient.setAddress(readAddress(lReader, 11));
    lPatient.setMedicalReference(lReader.text(22));
    lPatient.setNotes(lReader.text(23));
    lPatient.setIntraOcularLensFitted(EyeLeft, lReader.flag(24));
    lPatient.setIntraOcularLensFitted(EyeRight, lReader.flag(25));
    lPatient.setEyeAge(EyeLeft, static_cast<uint16_t>(lReader.integer(26)));
    lPatient.setEyeAge(EyeRight, static_cast<uint16_t>(lReader.integer(27)));
    lPatient.setDiabetes(static_cast<Answer>(lReader.integer(28)));
    lPatient.setWeight(lReader.number(29));
    lPatient.setHeight(lReader.number(30));
    lPatient.setFagsPerDay(static_cast<int>(lReader.integer(31, -1)));
    lPatient.setAlcoholPerWeek(static_cast<int>(lReader.integer(32, -1)));
    lPatient.setVegetablePortionsPerDay(static_cast<int>(lReader.integer(33, -1)));
    lPatient.setAMDFamilyHistory(static_cast<Answer>(lReader.integer(34)));
    lPatient.setEyeColour(static_cast<EyeColour>(lReader.integer(35)));
    lPatient.setNumberOfTests(EyeLeft, static_cast<int>(lReader.integer(36)));
    lPatient.setNumberOfTests(EyeRight, static_cast<int>(lReader.integer(37)));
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
    lAudit.setAuditTime(lReader.date(1), lReader.time(1));
    lAudit.setValue(lReader.text(2));
    lAudit.setDatabaseResponse(lReader.text(3));
    lAudit.setOperatorName(lReader.text(4));
    if (!lReader.ok())
        return 1;
    aAudit = lAudit;
    return 0;
}

} // namespace Veskar
