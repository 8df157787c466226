#include "patient_list_reader.h"

#include <QByteArray>
#include <QSqlDriver>
#include <QSqlError>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace Veskar {

namespace {

const char *const gListSelect =
    "SELECT patient_id, title, given_name, family_name, sex, birth_year, birth_month, birth_day, address_line1,"
    " address_line2, city, province, zip, medical_reference, tests_left, tests_right, family_folded, given_folded"
    " FROM patients WHERE ";
constexpr int ColumnCount = 18;

// One row of gListSelect, whatever it was read with.
struct ListRow
{
    Patient patient;
    std::string family;
    std::string given;
};

// Fills a row from column texts; aText(i) gives column i as UTF-8.
template <class TextAt, class IntegerAt>
void fillRow(ListRow &aRow, const TextAt &aText, const IntegerAt &aInteger)
{
    Patient &lPatient = aRow.patient;
    lPatient.setPId(aInteger(0));
    lPatient.setName(Name(aText(3), aText(2), aText(1)));
    lPatient.setSex(static_cast<Sex>(aInteger(4)));
    lPatient.setDateBirth(EDate(static_cast<uint16_t>(aInteger(5)), static_cast<uint16_t>(aInteger(6)),
                                static_cast<uint16_t>(aInteger(7)), false));
    Address lAddress;
    lAddress.setAddressLine1(aText(8));
    lAddress.setAddressLine2(aText(9));
    lAddress.setCity(aText(10));
    lAddress.setProvince(aText(11));
    lAddress.setZip(aText(12));
    lPatient.setAddress(lAddress);
    lPatient.setMedicalReference(aText(13));
    lPatient.setNumberOfTests(EyeLeft, static_cast<int>(aInteger(14)));
    lPatient.setNumberOfTests(EyeRight, static_cast<int>(aInteger(15)));
    aRow.family = aText(16);
    aRow.given = aText(17);
}

// The session's libpq connection when it can take a statement now: QPSQL, connected, and no
// command of QtSql's still running on it.
PGconn *freeNativeConnection(QSqlDatabase &aDb)
{
    const QVariant lHandle = aDb.driver()->handle();
    if (!lHandle.isValid() || qstrcmp(lHandle.typeName(), "PGconn*") != 0)
        return nullptr;
    PGconn *lConnection = *static_cast<PGconn *const *>(lHandle.data());
    if (lConnection == nullptr || PQstatus(lConnection) != CONNECTION_OK)
        return nullptr;
    const PGTransactionStatusType lState = PQtransactionStatus(lConnection);
    return lState == PQTRANS_IDLE || lState == PQTRANS_INTRANS ? lConnection : nullptr;
}

// Our own SQL only: '?' never stands inside a literal.
QByteArray numberedPlaceholders(const QString &aSql)
{
    QByteArray lSql;
    int lNumber = 0;
    for (const QChar lChar : aSql) {
        if (lChar == QLatin1Char('?'))
            lSql += '$' + QByteArray::number(++lNumber);
        else
            lSql += QString(lChar).toUtf8();
    }
    return lSql;
}

} // namespace

int PatientListReader::read(const QString &aWhere, const QVariantList &aValues, std::vector<Patient> &aPatients)
{
    const QString lSql = QLatin1String(gListSelect) + aWhere;
    QSqlDatabase lDb = mModel.database();
    if (!lDb.isOpen())
        return ErrorCodes::NoConnection;

    std::vector<ListRow> lRows;
    if (PGconn *lConnection = freeNativeConnection(lDb)) {
        std::vector<QByteArray> lValues;
        std::vector<const char *> lPointers;
        for (const QVariant &lValue : aValues)
            lValues.push_back(lValue.toString().toUtf8());
        for (const QByteArray &lValue : lValues)
            lPointers.push_back(lValue.constData());
        PGresult *lResult = PQexecParams(lConnection, numberedPlaceholders(lSql).constData(),
                                         static_cast<int>(lPointers.size()), nullptr, lPointers.data(), nullptr,
                                         nullptr, 0);
        if (PQresultStatus(lResult) != PGRES_TUPLES_OK || PQnfields(lResult) != ColumnCount) {
            const std::string lError = PQerrorMessage(lConnection);
            PQclear(lResult);
            Logging::log(Model::logPerComponent().error, "Model: patient search failed: " + lError);
            if (PQstatus(lConnection) != CONNECTION_OK) {
                mModel.q->dbManager->connection->dropSession();
                return ErrorCodes::NoConnection;
            }
            return ErrorCodes::Failed;
        }
        const int lCount = PQntuples(lResult);
        lRows.resize(static_cast<std::size_t>(lCount));
        for (int lRow = 0; lRow < lCount; ++lRow) {
            fillRow(
                lRows[static_cast<std::size_t>(lRow)],
                [&](int aColumn) {
                    return std::string(PQgetvalue(lResult, lRow, aColumn),
                                       static_cast<std::size_t>(PQgetlength(lResult, lRow, aColumn)));
                },
                [&](int aColumn) { return static_cast<int64_t>(std::strtoll(PQgetvalue(lResult, lRow, aColumn), nullptr, 10)); });
        }
        PQclear(lResult);
    } else {
        QSqlQuery lQuery;
        if (const int lResult = mModel.query({lSql, aValues}, lQuery))
            return lResult;
        while (lQuery.next()) {
            lRows.emplace_back();
            fillRow(
                lRows.back(), [&](int aColumn) { return lQuery.value(aColumn).toString().toStdString(); },
                [&](int aColumn) { return static_cast<int64_t>(lQuery.value(aColumn).toLongLong()); });
        }
    }

    // Sorted here rather than by the server, which would sort the rows it sends.
    // UTF-8 compares by code point, as the server's C collation would.
    std::vector<std::size_t> lOrder(lRows.size());
    std::iota(lOrder.begin(), lOrder.end(), std::size_t(0));
    std::sort(lOrder.begin(), lOrder.end(), [&lRows](std::size_t aFirst, std::size_t aSecond) {
        const ListRow &lFirst = lRows[aFirst];
        const ListRow &lSecond = lRows[aSecond];
        if (lFirst.family != lSecond.family)
            return lFirst.family < lSecond.family;
        if (lFirst.given != lSecond.given)
            return lFirst.given < lSecond.given;
        return lFirst.patient.pId() < lSecond.patient.pId();
    });
    aPatients.reserve(aPatients.size() + lRows.size());
    for (std::size_t lIndex : lOrder)
        aPatients.push_back(std::move(lRows[lIndex].patient));
    return 0;
}

} // namespace Veskar
