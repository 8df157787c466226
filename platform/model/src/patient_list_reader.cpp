#include "patient_list_reader.h"

#include "memory_hints.h"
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

// Takes a list's rows as they come and then puts them in the list's order: folded family
// name, folded given name, identifier. UTF-8 compares by code point, as the server's C
// collation would. Each row is filled as it comes, so a streamed list is filled while the
// server still sends it, and no row is kept beyond its own turn. Most comparisons of a
// practice's names are settled by their first eight bytes, which are compared as numbers;
// the rest of a longer name is kept aside for the ties.
class ListBuilder
{
public:
    // aExpected: about how many rows will come (the room is made once).
    ListBuilder(std::vector<Patient> &aPatients, std::size_t aExpected)
        : mPatients(aPatients)
        , mFirst(aPatients.size())
    {
        reserveInHugePages(mPatients, mFirst + aExpected);
        reserveInHugePages(mKeys, aExpected);
    }

    // One row of gListSelect: aText(column) gives a column as text, aInteger(column) as a number.
    template <class TextAt, class IntegerAt>
    void add(const TextAt &aText, const IntegerAt &aInteger)
    {
        mPatients.emplace_back();
        fillPatient(
            mPatients.back(), [&aText](int aColumn) { return std::string(aText(aColumn)); }, aInteger);
        const std::string_view lFamily = aText(16);
        const std::string_view lGiven = aText(17);
        mKeys.push_back({prefixOf(lFamily), prefixOf(lGiven), aInteger(0), restOf(lFamily), restOf(lGiven),
                         mPatients.size() - 1 - mFirst});
    }

    // Puts the rows taken in the list's order.
    void finish()
    {
        std::sort(mKeys.begin(), mKeys.end(), [this](const SortKey &aFirst, const SortKey &aSecond) {
            if (aFirst.familyPrefix != aSecond.familyPrefix)
                return aFirst.familyPrefix < aSecond.familyPrefix;
            // Equal prefixes whose last byte is not zero: both names go on, and the rest decides.
            if ((aFirst.familyPrefix & 0xff) != 0)
                if (const int lFamily = rest(aFirst.familyRest).compare(rest(aSecond.familyRest)))
                    return lFamily < 0;
            if (aFirst.givenPrefix != aSecond.givenPrefix)
                return aFirst.givenPrefix < aSecond.givenPrefix;
            if ((aFirst.givenPrefix & 0xff) != 0)
                if (const int lGiven = rest(aFirst.givenRest).compare(rest(aSecond.givenRest)))
                    return lGiven < 0;
            return aFirst.id < aSecond.id;
        });
        placeInOrder(mPatients, mFirst, mKeys.size(), [this](std::size_t aPlace) { return mKeys[aPlace].row; });
    }

    // Takes back every row taken, for a list that could not be read whole.
    void abandon() { mPatients.erase(mPatients.begin() + static_cast<std::ptrdiff_t>(mFirst), mPatients.end()); }

private:
    // Where a name's bytes after its first eight lie in mRests.
    struct Rest
    {
        uint32_t at;
        uint32_t length;
    };
    struct SortKey
    {
        uint64_t familyPrefix;
        uint64_t givenPrefix;
        int64_t id;
        Rest familyRest;
        Rest givenRest;
        std::size_t row;
    };

    Rest restOf(std::string_view aName)
    {
        if (aName.size() <= 8)
            return {0, 0};
        const Rest lRest{static_cast<uint32_t>(mRests.size()), static_cast<uint32_t>(aName.size() - 8)};
        mRests.append(aName.substr(8));
        return lRest;
    }
    std::string_view rest(Rest aRest) const { return std::string_view(mRests).substr(aRest.at, aRest.length); }

    std::vector<Patient> &mPatients;
    const std::size_t mFirst;
    std::vector<SortKey> mKeys;
    std::string mRests;
};

// The server's estimate of how many patients there are: what its statistics counted or its
// last analysis found. 0 when it has neither.
std::size_t expectedPatients(PGconn *aConnection)
{
    PGresult *lResult = PQexec(aConnection,
                               "SELECT greatest(pg_stat_get_live_tuples(c.oid), c.reltuples::bigint)"
                               " FROM pg_class c WHERE c.oid = 'patients'::regclass");
    std::size_t lExpected = 0;
    if (PQresultStatus(lResult) == PGRES_TUPLES_OK && PQntuples(lResult) == 1 && !PQgetisnull(lResult, 0, 0))
        lExpected = static_cast<std::size_t>(std::max<long long>(0, std::strtoll(PQgetvalue(lResult, 0, 0), nullptr, 10)));
    PQclear(lResult);
    return lExpected;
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
    return DbConnection::readOn(
        aDb,
        [&](PGconn *aConnection) {
            if (aValues.isEmpty())
                return copyOn(aConnection, aSql, aPatients);
            PGresult *lResult = nullptr;
            // Binary rows: the numbers come as they are stored, with nothing to parse.
            if (const int lFailed = execNative(aConnection, {aSql, aValues}, lResult, true))
                return lFailed;
            if (PQnfields(lResult) != ColumnCount) {
                PQclear(lResult);
                return ErrorCodes::Failed;
            }
            const int lRows = PQntuples(lResult);
            ListBuilder lList(aPatients, static_cast<std::size_t>(lRows));
            for (int lRow = 0; lRow < lRows; ++lRow)
                lList.add(
                    [lResult, lRow](int aColumn) {
                        return std::string_view(PQgetvalue(lResult, lRow, aColumn),
                                                static_cast<std::size_t>(PQgetlength(lResult, lRow, aColumn)));
                    },
                    [lResult, lRow](int aColumn) {
                        return binaryInteger(PQgetvalue(lResult, lRow, aColumn), PQgetlength(lResult, lRow, aColumn));
                    });
            PQclear(lResult);
            lList.finish();
            return 0;
        },
        [&](QSqlDatabase &aSession) {
            QSqlQuery lQuery;
            if (const int lResult = mModel.queryOn(aSession, {aSql, aValues}, lQuery))
                return lResult;
            DbRows lRows;
            readRows(lQuery, lRows);
            ListBuilder lList(aPatients, lRows.size());
            for (const auto &lRow : lRows)
                lList.add([&lRow](int aColumn) { return std::string_view(lRow[static_cast<std::size_t>(aColumn)]); },
                          [&lRow](int aColumn) {
                              return static_cast<int64_t>(
                                  std::strtoll(lRow[static_cast<std::size_t>(aColumn)].c_str(), nullptr, 10));
                          });
            lList.finish();
            return 0;
        });
}

int PatientListReader::copyOn(PGconn *aConnection, const QString &aSql, std::vector<Patient> &aPatients)
{
    // Room for the rows the server expects, and some made since it last counted.
    const std::size_t lExpected = expectedPatients(aConnection);
    ListBuilder lList(aPatients, lExpected + lExpected / 8 + 64);
    const QByteArray lCopy = "COPY (" + aSql.toUtf8() + ") TO STDOUT (FORMAT binary)";
    PGresult *lStarted = PQexec(aConnection, lCopy.constData());
    const bool lCopying = PQresultStatus(lStarted) == PGRES_COPY_OUT;
    PQclear(lStarted);

    // Each buffer is read and let go at once: the rows are taken as they come.
    bool lWellFormed = lCopying;
    bool lFirst = true;
    bool lEnded = false;
    const char *lColumn[ColumnCount];
    std::size_t lLength[ColumnCount];
    const auto lText = [&](int aColumn) { return std::string_view(lColumn[aColumn], lLength[aColumn]); };
    const auto lInteger = [&](int aColumn) { return binaryInteger(lColumn[aColumn], static_cast<int>(lLength[aColumn])); };
    while (lCopying) {
        char *lBuffer = nullptr;
        const int lSize = PQgetCopyData(aConnection, &lBuffer, 0);
        if (lSize < 0)
            break;
        const char *lAt = lBuffer;
        const char *const lEnd = lBuffer + lSize;
        // The stream opens with a signature, flags and a header extension of stated length.
        static const char Signature[] = "PGCOPY\n\377\r\n";
        if (lFirst) {
            lFirst = false;
            const int64_t lExtension = lSize < 19 ? -1 : binaryInteger(lAt + 15, 4);
            if (lSize < 19 || std::memcmp(lAt, Signature, 11) != 0 || lExtension < 0 || lExtension > lEnd - lAt - 19)
                lWellFormed = false;
            else
                lAt += 19 + lExtension;
        }
        // Each row: its number of columns, then each column's length (-1: NULL) and bytes;
        // -1 columns ends the stream.
        while (lWellFormed && lAt < lEnd) {
            const int64_t lColumns = lEnd - lAt < 2 ? 0 : binaryInteger(lAt, 2);
            lAt += 2;
            if (lColumns == -1 && !lEnded) {
                lEnded = true;
                continue;
            }
            if (lColumns != ColumnCount || lEnded) {
                lWellFormed = false;
                break;
            }
            for (int c = 0; c < ColumnCount && lWellFormed; ++c) {
                const int64_t lBytes = lEnd - lAt < 4 ? -2 : binaryInteger(lAt, 4);
                lAt += 4;
                if (lBytes < -1 || lBytes > lEnd - lAt) {
                    lWellFormed = false;
                    break;
                }
                lColumn[c] = lAt;
                lLength[c] = lBytes < 0 ? 0 : static_cast<std::size_t>(lBytes);
                lAt += lLength[c];
            }
            if (lWellFormed)
                lList.add(lText, lInteger);
        }
        PQfreemem(lBuffer);
    }
    // The command's own end: success, or what went wrong on the way.
    bool lSucceeded = lCopying;
    while (PGresult *lResult = PQgetResult(aConnection)) {
        lSucceeded = lSucceeded && PQresultStatus(lResult) == PGRES_COMMAND_OK;
        PQclear(lResult);
    }
    if (!lSucceeded || !lWellFormed || !lEnded) {
        lList.abandon();
        Logging::log(Model::logPerComponent().error,
                     std::string("Model: patient list not read: ")
                         + (lSucceeded ? "the server's rows could not be read" : PQerrorMessage(aConnection)));
        return PQstatus(aConnection) == CONNECTION_OK ? ErrorCodes::Failed : ErrorCodes::NoConnection;
    }
    lList.finish();
    return 0;
}

} // namespace Veskar
