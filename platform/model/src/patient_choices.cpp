/*
 * Lists every patient in a light form for choosing one: id, name, birth date and first address
 * line. Each row goes to a callback together with the total row count. The connection's read is
 * given two ways of running the query, straight through libpq or through QtSql, and both fill one
 * reused Patient and pass it on. Only these eight columns are set; the Patient's other fields keep
 * their defaults.
 */
#include "model/model.h"

#include "model_private.h"
#include "native_rows.h"

#include <QSqlQuery>

#include <cstdlib>

namespace Veskar {

namespace {

const char *const gChoiceSelect =
    "SELECT patient_id, title, given_name, family_name, birth_year, birth_month, birth_day, address_line1 FROM patients";
constexpr int ChoiceColumns = 8;

} // namespace

int Model::forEachPatientChoice(const std::function<void(const Patient &, std::size_t)> &aEach)
{
    const Statement lSelect{QLatin1String(gChoiceSelect), {}};
    // One record for every row: a whole practice of records, each with room for every field,
    // costs more to make than the rows cost to read.
    Patient lPatient;
    Address lAddress;
    std::size_t lCount = 0;
    // The same lPatient and lAddress are overwritten on each row, so the callback must copy
    // whatever it wants to keep after it returns.
    const auto lPass = [&](int64_t aId, const std::string &aTitle, const std::string &aGiven, const std::string &aFamily,
                           int64_t aYear, int64_t aMonth, int64_t aDay, const std::string &aLine1) {
        lPatient.setPId(aId);
        lPatient.setName(Name(aFamily, aGiven, aTitle));
        // An empty birth column arrives here as 0 from both paths, since strtoll on an empty text
        // and toLongLong on a null value both give 0.
        lPatient.setDateBirth(EDate(static_cast<uint16_t>(aYear), static_cast<uint16_t>(aMonth), static_cast<uint16_t>(aDay), false));
        lAddress.setAddressLine1(aLine1);
        lPatient.setAddress(lAddress);
        aEach(lPatient, lCount);
    };

    // Without a database connection nothing is read and the callback is never called.
    if (dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    return dbManager->connection->read(
        [&](PGconn *aConnection) {
            PGresult *lRows = nullptr;
            if (const int lFailed = execNative(aConnection, lSelect, lRows))
                return lFailed;
            // A different column count means the select no longer matches the positional reads
            // below.
            if (PQnfields(lRows) != ChoiceColumns) {
                PQclear(lRows);
                return ErrorCodes::Failed;
            }
            // A NULL text column comes out empty, because PQgetvalue gives an empty string for it.
            const auto lText = [lRows](int aRow, int aColumn) {
                return std::string(PQgetvalue(lRows, aRow, aColumn),
                                   static_cast<std::size_t>(PQgetlength(lRows, aRow, aColumn)));
            };
            const auto lInteger = [lRows](int aRow, int aColumn) {
                return static_cast<int64_t>(std::strtoll(PQgetvalue(lRows, aRow, aColumn), nullptr, 10));
            };
            // The count handed to the callback is the full row total, known before the first row.
            lCount = static_cast<std::size_t>(PQntuples(lRows));
            for (int r = 0; r < PQntuples(lRows); ++r)
                lPass(lInteger(r, 0), lText(r, 1), lText(r, 2), lText(r, 3), lInteger(r, 4), lInteger(r, 5),
                      lInteger(r, 6), lText(r, 7));
            PQclear(lRows);
            return 0;
        },
        [&](QSqlDatabase &aDb) {
            QSqlQuery lQuery;
            if (const int lResult = d->queryOn(aDb, lSelect, lQuery))
                return lResult;
            const auto lText = [&lQuery](int aColumn) { return lQuery.value(aColumn).toString().toStdString(); };
            // QSqlQuery::size is -1 when the driver cannot tell, and then the callback gets 0 as
            // the total.
            lCount = lQuery.size() > 0 ? static_cast<std::size_t>(lQuery.size()) : 0;
            while (lQuery.next())
                lPass(lQuery.value(0).toLongLong(), lText(1), lText(2), lText(3), lQuery.value(4).toLongLong(),
                      lQuery.value(5).toLongLong(), lQuery.value(6).toLongLong(), lText(7));
            return 0;
        });
}

} // namespace Veskar
