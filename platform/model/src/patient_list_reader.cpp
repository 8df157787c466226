#include "patient_list_reader.h"

#include "native_rows.h"
#include "sql_text.h"

#include <QByteArray>
#include <QSqlDriver>
#include <QtEndian>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace Veskar {

namespace {

const char *const gListSelect =
    "SELECT patient_id, title, given_name, family_name, sex, birth_year, birth_month, birth_day, address_line1,"
    " address_line2, city, province, zip, medical_reference, tests_left, tests_right, family_folded, given_folded"
    " FROM patients WHERE ";
constexpr int ColumnCount = 18;

// Fills a patient from one row of gListSelect; aText(i) gives column i as UTF-8 text,
// aInteger(i) as a number.
template <class TextAt, class IntegerAt>
void fillPatient(Patient &aPatient, const TextAt &aText, const IntegerAt &aInteger)
{
    aPatient.setPId(aInteger(0));
    aPatient.setName(Name(aText(3), aText(2), aText(1)));
    aPatient.setSex(static_cast<Sex>(aInteger(4)));
    aPatient.setDateBirth(EDate(static_cast<uint16_t>(aInteger(5)), static_cast<uint16_t>(aInteger(6)),
                                static_cast<uint16_t>(aInteger(7)), false));
    Address lAddress;
    lAddress.setAddressLine1(aText(8));
    lAddress.setAddressLine2(aText(9));
    lAddress.setCity(aText(10));
    lAddress.setProvince(aText(11));
    lAddress.setZip(aText(12));
    aPatient.setAddress(std::move(lAddress));
    aPatient.setMedicalReference(aText(13));
    aPatient.setNumberOfTests(EyeLeft, static_cast<int>(aInteger(14)));
    aPatient.setNumberOfTests(EyeRight, static_cast<int>(aInteger(15)));
}

// A whole number of a binary result: integer or bigint, in network byte order.
int64_t binaryInteger(const char *aValue, int aLength)
{
    if (aLength == 4) {
        quint32 lValue;
        std::memcpy(&lValue, aValue, 4);
        return static_cast<qint32>(qFromBigEndian(lValue));
    }
    if (aLength == 8) {
        quint64 lValue;
        std::memcpy(&lValue, aValue, 8);
        return static_cast<qint64>(qFromBigEndian(lValue));
    }
    return 0;
}

// The first eight bytes of a NUL-terminated text, the first in the highest byte and zeros
// after the end: two prefixes compare as the texts' first eight bytes do.
uint64_t prefixOf(const char *aText)
{
    uint64_t lPrefix = 0;
    int i = 0;
    for (; i < 8 && aText[i] != '\0'; ++i)
        lPrefix = (lPrefix << 8) | static_cast<unsigned char>(aText[i]);
    // An empty text would shift by the whole width, which C++ leaves undefined.
    return i == 0 ? 0 : lPrefix << (8 * (8 - i));
}

// Compares two texts with their prefixes; the rest is read only when the first eight bytes
// are equal and go on (a NUL within them ends both texts alike).
int compareText(uint64_t aFirstPrefix, const char *aFirst, uint64_t aSecondPrefix, const char *aSecond)
{
    if (aFirstPrefix != aSecondPrefix)
        return aFirstPrefix < aSecondPrefix ? -1 : 1;
    if ((aFirstPrefix & 0xff) == 0)
        return 0;
    return std::strcmp(aFirst + 8, aSecond + 8);
}

// Row order of the list: folded family name, folded given name, identifier. UTF-8 compares
// by code point, as the server's C collation would. aKey(row, column) gives a NUL-terminated
// text (texts of the database never hold a NUL), aId(row) the identifier. Most comparisons
// of a practice's names are settled by their first eight bytes, which are compared as numbers.
template <class KeyAt, class IdAt>
std::vector<int> listOrder(int aRows, const KeyAt &aKey, const IdAt &aId)
{
    struct SortKey
    {
        uint64_t familyPrefix;
        uint64_t givenPrefix;
        const char *family;
        const char *given;
        int64_t id;
        int row;
    };
    std::vector<SortKey> lKeys;
    lKeys.reserve(static_cast<std::size_t>(aRows));
    for (int lRow = 0; lRow < aRows; ++lRow) {
        const char *const lFamily = aKey(lRow, 16);
        const char *const lGiven = aKey(lRow, 17);
        lKeys.push_back({prefixOf(lFamily), prefixOf(lGiven), lFamily, lGiven, aId(lRow), lRow});
    }
    std::sort(lKeys.begin(), lKeys.end(), [](const SortKey &aFirst, const SortKey &aSecond) {
        if (const int lFamily = compareText(aFirst.familyPrefix, aFirst.family, aSecond.familyPrefix, aSecond.family))
            return lFamily < 0;
        if (const int lGiven = compareText(aFirst.givenPrefix, aFirst.given, aSecond.givenPrefix, aSecond.given))
            return lGiven < 0;
        return aFirst.id < aSecond.id;
    });
    std::vector<int> lOrder;
    lOrder.reserve(lKeys.size());
    for (const SortKey &lKey : lKeys)
        lOrder.push_back(lKey.row);
    return lOrder;
}

} // namespace

int PatientListReader::read(const QString &aWhere, const QVariantList &aValues, std::vector<Patient> &aPatients)
{
    const QString lSql = QLatin1String(gListSelect) + aWhere;
    if (mModel.q->dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    return mModel.q->dbManager->connection->read([&](QSqlDatabase &aDb) { return readOn(aDb, lSql, aValues, aPatients); });
}

int PatientListReader::readOn(QSqlDatabase &aDb, const QString &aSql, const QVariantList &aValues,
                              std::vector<Patient> &aPatients)
{
    if (PGconn *lConnection = freeNativeConnection(aDb)) {
        PGresult *lResult = nullptr;
        // Binary rows: the numbers come as they are stored, with nothing to parse.
        if (const int lFailed = execNative(lConnection, {aSql, aValues}, lResult, true))
            return lFailed;
        if (PQnfields(lResult) != ColumnCount) {
            PQclear(lResult);
            return ErrorCodes::Failed;
        }
        // Texts come NUL-terminated and never hold a NUL: they compare as they are.
        const auto lInteger = [lResult](int aRow, int aColumn) {
            return binaryInteger(PQgetvalue(lResult, aRow, aColumn), PQgetlength(lResult, aRow, aColumn));
        };
        const std::vector<int> lOrder = listOrder(
            PQntuples(lResult), [lResult](int aRow, int aColumn) { return PQgetvalue(lResult, aRow, aColumn); },
            [&lInteger](int aRow) { return lInteger(aRow, 0); });
        aPatients.reserve(aPatients.size() + lOrder.size());
        for (int lRow : lOrder) {
            aPatients.emplace_back();
            fillPatient(
                aPatients.back(),
                [lResult, lRow](int aColumn) {
                    return std::string(PQgetvalue(lResult, lRow, aColumn),
                                       static_cast<std::size_t>(PQgetlength(lResult, lRow, aColumn)));
                },
                [&lInteger, lRow](int aColumn) { return lInteger(lRow, aColumn); });
        }
        PQclear(lResult);
        return 0;
    }

    QSqlQuery lQuery;
    if (const int lResult = mModel.queryOn(aDb, {aSql, aValues}, lQuery))
        return lResult;
    DbRows lRows;
    readRows(lQuery, lRows);
    const std::vector<int> lOrder = listOrder(
        static_cast<int>(lRows.size()),
        [&lRows](int aRow, int aColumn) { return lRows[static_cast<std::size_t>(aRow)][static_cast<std::size_t>(aColumn)].c_str(); },
        [&lRows](int aRow) { return std::strtoll(lRows[static_cast<std::size_t>(aRow)][0].c_str(), nullptr, 10); });
    aPatients.reserve(aPatients.size() + lOrder.size());
    for (int lRow : lOrder) {
        const std::vector<std::string> &lCells = lRows[static_cast<std::size_t>(lRow)];
        aPatients.emplace_back();
        fillPatient(
            aPatients.back(), [&lCells](int aColumn) { return lCells[static_cast<std::size_t>(aColumn)]; },
            [&lCells](int aColumn) { return static_cast<int64_t>(std::strtoll(lCells[static_cast<std::size_t>(aColumn)].c_str(), nullptr, 10)); });
    }
    return 0;
}

} // namespace Veskar
