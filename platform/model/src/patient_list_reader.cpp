#include "patient_list_reader.h"

#include "native_rows.h"
#include "sql_text.h"

#include "logging/logging.h"

#include <QByteArray>
#include <QSqlDriver>
#include <QtEndian>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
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
    Name &lName = aPatient.mutableName();
    lName.setFamilyName(aText(3));
    lName.setGivenName(aText(2));
    lName.setTitle(aText(1));
    aPatient.setSex(static_cast<Sex>(aInteger(4)));
    aPatient.setDateBirth(EDate(static_cast<uint16_t>(aInteger(5)), static_cast<uint16_t>(aInteger(6)),
                                static_cast<uint16_t>(aInteger(7)), false));
    Address &lAddress = aPatient.mutableAddress();
    lAddress.setAddressLine1(aText(8));
    lAddress.setAddressLine2(aText(9));
    lAddress.setCity(aText(10));
    lAddress.setProvince(aText(11));
    lAddress.setZip(aText(12));
    aPatient.setMedicalReference(aText(13));
    aPatient.setNumberOfTests(EyeLeft, static_cast<int>(aInteger(14)));
    aPatient.setNumberOfTests(EyeRight, static_cast<int>(aInteger(15)));
}

// A whole number of a binary result: smallint, integer or bigint, in network byte order.
int64_t binaryInteger(const char *aValue, int aLength)
{
    if (aLength == 2) {
        quint16 lValue;
        std::memcpy(&lValue, aValue, 2);
        return static_cast<qint16>(qFromBigEndian(lValue));
    }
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

// The first eight bytes of a text, the first in the highest byte and zeros after the end:
// two prefixes compare as the texts' first eight bytes do (texts of the database never hold a
// NUL).
uint64_t prefixOf(std::string_view aText)
{
    uint64_t lPrefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        lPrefix = (lPrefix << 8) | (i < aText.size() ? static_cast<unsigned char>(aText[i]) : 0U);
    return lPrefix;
}

// Row order of the list: folded family name, folded given name, identifier. UTF-8 compares
// by code point, as the server's C collation would. aKey(row, column) gives a text, aId(row)
// the identifier. Most comparisons of a practice's names are settled by their first eight
// bytes, which are compared as numbers; the sort moves only those and the row.
template <class KeyAt, class IdAt>
std::vector<int> listOrder(int aRows, const KeyAt &aKey, const IdAt &aId)
{
    struct SortKey
    {
        uint64_t familyPrefix;
        uint64_t givenPrefix;
        int64_t id;
        int row;
    };
    std::vector<SortKey> lKeys;
    lKeys.reserve(static_cast<std::size_t>(aRows));
    for (int lRow = 0; lRow < aRows; ++lRow)
        lKeys.push_back({prefixOf(aKey(lRow, 16)), prefixOf(aKey(lRow, 17)), aId(lRow), lRow});
    // Equal prefixes whose last byte is not zero: both texts go on, and the rest decides.
    const auto lRest = [&aKey](int aFirst, int aSecond, int aColumn) {
        return aKey(aFirst, aColumn).substr(8).compare(aKey(aSecond, aColumn).substr(8));
    };
    std::sort(lKeys.begin(), lKeys.end(), [&lRest](const SortKey &aFirst, const SortKey &aSecond) {
        if (aFirst.familyPrefix != aSecond.familyPrefix)
            return aFirst.familyPrefix < aSecond.familyPrefix;
        if ((aFirst.familyPrefix & 0xff) != 0)
            if (const int lFamily = lRest(aFirst.row, aSecond.row, 16))
                return lFamily < 0;
        if (aFirst.givenPrefix != aSecond.givenPrefix)
            return aFirst.givenPrefix < aSecond.givenPrefix;
        if ((aFirst.givenPrefix & 0xff) != 0)
            if (const int lGiven = lRest(aFirst.row, aSecond.row, 17))
                return lGiven < 0;
        return aFirst.id < aSecond.id;
    });
    std::vector<int> lOrder;
    lOrder.reserve(lKeys.size());
    for (const SortKey &lKey : lKeys)
        lOrder.push_back(lKey.row);
    return lOrder;
}

// Appends the rows to aPatients in the list's order. aText(row, column) gives a column as text,
// aInteger(row, column) as a number.
template <class TextAt, class IntegerAt>
void appendInListOrder(int aRows, const TextAt &aText, const IntegerAt &aInteger, std::vector<Patient> &aPatients)
{
    const std::vector<int> lOrder = listOrder(aRows, aText, [&aInteger](int aRow) { return aInteger(aRow, 0); });
    aPatients.reserve(aPatients.size() + lOrder.size());
    for (int lRow : lOrder) {
        aPatients.emplace_back();
        fillPatient(
            aPatients.back(), [&aText, lRow](int aColumn) { return std::string(aText(lRow, aColumn)); },
            [&aInteger, lRow](int aColumn) { return aInteger(lRow, aColumn); });
    }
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
        if (aValues.isEmpty())
            return copyOn(lConnection, aSql, aPatients);
        PGresult *lResult = nullptr;
        // Binary rows: the numbers come as they are stored, with nothing to parse.
        if (const int lFailed = execNative(lConnection, {aSql, aValues}, lResult, true))
            return lFailed;
        if (PQnfields(lResult) != ColumnCount) {
            PQclear(lResult);
            return ErrorCodes::Failed;
        }
        const auto lText = [lResult](int aRow, int aColumn) {
            return std::string_view(PQgetvalue(lResult, aRow, aColumn),
                                    static_cast<std::size_t>(PQgetlength(lResult, aRow, aColumn)));
        };
        const auto lInteger = [lResult](int aRow, int aColumn) {
            return binaryInteger(PQgetvalue(lResult, aRow, aColumn), PQgetlength(lResult, aRow, aColumn));
        };
        appendInListOrder(PQntuples(lResult), lText, lInteger, aPatients);
        PQclear(lResult);
        return 0;
    }

    QSqlQuery lQuery;
    if (const int lResult = mModel.queryOn(aDb, {aSql, aValues}, lQuery))
        return lResult;
    DbRows lRows;
    readRows(lQuery, lRows);
    const auto lCell = [&lRows](int aRow, int aColumn) -> const std::string & {
        return lRows[static_cast<std::size_t>(aRow)][static_cast<std::size_t>(aColumn)];
    };
    appendInListOrder(
        static_cast<int>(lRows.size()), [&lCell](int aRow, int aColumn) { return std::string_view(lCell(aRow, aColumn)); },
        [&lCell](int aRow, int aColumn) { return static_cast<int64_t>(std::strtoll(lCell(aRow, aColumn).c_str(), nullptr, 10)); },
        aPatients);
    return 0;
}

int PatientListReader::copyOn(PGconn *aConnection, const QString &aSql, std::vector<Patient> &aPatients)
{
    const QByteArray lCopy = "COPY (" + aSql.toUtf8() + ") TO STDOUT (FORMAT binary)";
    PGresult *lStarted = PQexec(aConnection, lCopy.constData());
    const bool lCopying = PQresultStatus(lStarted) == PGRES_COPY_OUT;
    PQclear(lStarted);

    // The rows as the server sent them, one buffer each, and where each column lies in them.
    struct Row
    {
        const char *data[ColumnCount];
        int length[ColumnCount];
    };
    std::vector<char *> lBuffers;
    std::vector<Row> lRows;
    bool lWellFormed = lCopying;
    bool lFirst = true;
    bool lEnded = false;
    while (lCopying) {
        char *lBuffer = nullptr;
        const int lSize = PQgetCopyData(aConnection, &lBuffer, 0);
        if (lSize < 0)
            break;
        lBuffers.push_back(lBuffer);
        const char *lAt = lBuffer;
        const char *const lEnd = lBuffer + lSize;
        // The stream opens with a signature, flags and a header extension of stated length.
        static const char Signature[] = "PGCOPY\n\377\r\n";
        if (lFirst) {
            lFirst = false;
            if (lSize < 19 || std::memcmp(lAt, Signature, 11) != 0) {
                lWellFormed = false;
                continue;
            }
            const int64_t lExtension = binaryInteger(lAt + 15, 4);
            if (lExtension < 0 || lExtension > lEnd - lAt - 19) {
                lWellFormed = false;
                continue;
            }
            lAt += 19 + lExtension;
        }
        // Each row: its number of columns, then each column's length (-1: NULL) and bytes;
        // -1 columns ends the stream.
        while (lWellFormed && lAt < lEnd) {
            if (lEnd - lAt < 2) {
                lWellFormed = false;
                break;
            }
            const int64_t lColumns = binaryInteger(lAt, 2);
            lAt += 2;
            if (lColumns == -1) {
                lEnded = true;
                continue;
            }
            if (lColumns != ColumnCount || lEnded) {
                lWellFormed = false;
                break;
            }
            Row lRow;
            for (int c = 0; c < ColumnCount && lWellFormed; ++c) {
                if (lEnd - lAt < 4) {
                    lWellFormed = false;
                    break;
                }
                const int64_t lLength = binaryInteger(lAt, 4);
                lAt += 4;
                if (lLength < -1 || lLength > lEnd - lAt) {
                    lWellFormed = false;
                    break;
                }
                lRow.data[c] = lAt;
                lRow.length[c] = lLength < 0 ? 0 : static_cast<int>(lLength);
                lAt += lRow.length[c];
            }
            if (lWellFormed)
                lRows.push_back(lRow);
        }
    }
    // The command's own end: success, or what went wrong on the way.
    bool lSucceeded = lCopying;
    while (PGresult *lResult = PQgetResult(aConnection)) {
        lSucceeded = lSucceeded && PQresultStatus(lResult) == PGRES_COMMAND_OK;
        PQclear(lResult);
    }
    int lCode = 0;
    if (!lSucceeded || !lWellFormed || !lEnded) {
        Logging::log(Model::logPerComponent().error,
                     std::string("Model: patient list not read: ")
                         + (lSucceeded ? "the server's rows could not be read" : PQerrorMessage(aConnection)));
        lCode = PQstatus(aConnection) == CONNECTION_OK ? ErrorCodes::Failed : ErrorCodes::NoConnection;
    } else {
        const auto lText = [&lRows](int aRow, int aColumn) {
            const Row &lRow = lRows[static_cast<std::size_t>(aRow)];
            return std::string_view(lRow.data[aColumn], static_cast<std::size_t>(lRow.length[aColumn]));
        };
        const auto lInteger = [&lRows](int aRow, int aColumn) {
            const Row &lRow = lRows[static_cast<std::size_t>(aRow)];
            return binaryInteger(lRow.data[aColumn], lRow.length[aColumn]);
        };
        appendInListOrder(static_cast<int>(lRows.size()), lText, lInteger, aPatients);
    }
    for (char *lBuffer : lBuffers)
        PQfreemem(lBuffer);
    return lCode;
}

} // namespace Veskar
