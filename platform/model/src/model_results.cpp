#include "model/model.h"

#include "memory_hints.h"
#include "model_private.h"
#include "mp_test_sequence.h"
#include "native_rows.h"
#include "row_reader.h"
#include "sql_text.h"

#include "instrument/instrument.h"

#include <QDataStream>
#include <QDateTime>
#include <QSaveFile>
#include <QSqlError>
#include <QThread>

#include <algorithm>
#include <charconv>
#include <functional>
#include <iterator>
#include <map>

namespace Veskar {

namespace {

QString pointsText(const std::vector<Point> &aPoints)
{
    // Empty, not null: a null text would be bound as SQL NULL.
    QString lText = QStringLiteral("");
    for (const Point &lPoint : aPoints) {
        if (!lText.isEmpty())
            lText += QLatin1Char(';');
        lText += QString::number(lPoint.blueIntensity(), 'g', 17) + QLatin1Char(' ')
            + QString::number(lPoint.frequency(), 'g', 17);
    }
    return lText;
}

// Read in place, without copies: a practice report reads the points of every result of a
// year, tens of thousands of these texts.
bool parsePoints(const char *aBegin, const char *aEnd, std::vector<Point> &aPoints)
{
    aPoints.clear();
    aPoints.reserve(static_cast<std::size_t>(std::count(aBegin, aEnd, ';')) + 1);
    const char *lPos = aBegin;
    const char *const lEnd = aEnd;
    while (lPos != lEnd) {
        double lBlue = 0.0;
        double lFrequency = 0.0;
        const std::from_chars_result lFirst = std::from_chars(lPos, lEnd, lBlue);
        if (lFirst.ec != std::errc() || lFirst.ptr == lEnd || *lFirst.ptr != ' ')
            return false;
        const std::from_chars_result lSecond = std::from_chars(lFirst.ptr + 1, lEnd, lFrequency);
        if (lSecond.ec != std::errc())
            return false;
        aPoints.push_back(Point(lBlue, lFrequency));
        lPos = lSecond.ptr;
        if (lPos == lEnd)
            break;
        if (*lPos != ';' || lPos + 1 == lEnd)
            return false;
        ++lPos;
    }
    return true;
}

QVariant optionalValue(const ResultData &aData, MPValueSource aSource)
{
    return aData.hasMpValue(aSource) ? QVariant(aData.mpValue(aSource)) : QVariant(QVariant::Double);
}

const char *const gResultDataColumns =
    "result_data_id, result_id, eye, centre_flicker, peripheral_flicker, centre_raw, peripheral_raw, centre_smooth,"
    " peripheral_smooth, min_centre_bi, min_centre_f, min_peripheral_bi, min_peripheral_f, centre_flicker_adjustment,"
    " peripheral_flicker_adjustment, mp_estimated, mp_absolute, mp_graph, centre_confidence, peripheral_confidence,"
    " grade, invalid_centre_points, valid, centre_graph_bi, peripheral_graph_bi";

constexpr int ResultDataColumns = 25;
// The columns of gResultDataColumns that hold point series.
constexpr int FirstSeriesColumn = 3;
constexpr int SeriesColumns = 6;

// Gives the text of one of a row's point series (column FirstSeriesColumn + i).
using SeriesText = std::function<std::pair<const char *, const char *>(int aSeries)>;

// One row of gResultDataColumns into the data; the result id and eye are read by the caller.
// The point series come from aSeries when given (straight from the server's answer), else
// from the row.
bool readResultData(const std::vector<std::string> &aRow, ResultData &aData, const SeriesText &aSeries = SeriesText())
{
    RowReader lReader(aRow, ResultDataColumns);
    ResultData lData;
    lData.setPId(lReader.integer(0, -1));
    bool lOk = lReader.ok();
    std::vector<Point> *const lSeries[SeriesColumns] = {&lData.centreFlickerPoints(), &lData.peripheralFlickerPoints(),
                                                        &lData.centreRawPoints(),     &lData.peripheralRawPoints(),
                                                        &lData.centreSmoothPoints(),  &lData.peripheralSmoothPoints()};
    for (int i = 0; i < SeriesColumns; ++i) {
        std::pair<const char *, const char *> lText;
        if (aSeries) {
            lText = aSeries(i);
        } else {
            const std::string &lColumn = lReader.text(static_cast<std::size_t>(FirstSeriesColumn + i));
            lText = {lColumn.data(), lColumn.data() + lColumn.size()};
        }
        lOk = parsePoints(lText.first, lText.second, *lSeries[i]) && lOk;
    }
    lData.setMinimumCentrePoint(Point(lReader.number(9), lReader.number(10)));
    lData.setMinimumPeripheralPoint(Point(lReader.number(11), lReader.number(12)));
    lData.setCentreFlickerAdjustment(lReader.number(13));
    lData.setPeripheralFlickerAdjustment(lReader.number(14));
    const MPValueSource lSources[] = {MPValueEstimated, MPValueAbsolute, MPValueGraphAdjusted};
    for (int i = 0; i < 3; ++i)
        if (!lReader.text(15 + i).empty())
            lData.setMpValue(lSources[i], lReader.number(15 + i));
    lData.setCentreConfidenceLevel(static_cast<ConfidenceLevel>(lReader.integer(18)));
    lData.setPeripheralConfidenceLevel(static_cast<ConfidenceLevel>(lReader.integer(19)));
    lData.setGradedMacularPigment(static_cast<int>(lReader.integer(20)));
    lData.setInvalidCentrePoints(lReader.flag(21));
    lData.setValid(lReader.flag(22));
    lData.setCentreGraphEstimatedBlueIntensity(lReader.number(23));
    lData.setPeripheralGraphEstimatedBlueIntensity(lReader.number(24));
    lData.setDirty(false);
    if (!lOk || !lReader.ok())
        return false;
    aData = std::move(lData);
    return true;
}

QString sqlDate(const EDate &aDate)
{
    return QStringLiteral("%1-%2-%3").arg(aDate.year()).arg(aDate.month()).arg(aDate.day());
}

// The dates' part of a results query; false for a date that is neither a day nor 0/0/0.
bool dateRange(const EDate &aStart, const EDate &aEnd, QString &aWhere, QVariantList &aValues)
{
    for (const EDate *lDate : {&aStart, &aEnd})
        if (!lDate->isNull() && !lDate->isValid())
            return false;
    if (!aStart.isNull()) {
        aWhere += QStringLiteral(" AND r.date_entry >= ?::date");
        aValues << sqlDate(aStart);
    }
    if (!aEnd.isNull()) {
        aWhere += QStringLiteral(" AND r.date_entry <= ?::date");
        aValues << sqlDate(aEnd);
    }
    return true;
}

} // namespace

namespace {

// The columns of a result, before its eyes' data in a results read.
const char *const gResultColumns = "r.result_id, r.patient_id, r.operator_id, r.date_entry, r.time_entry,"
                                   " r.serial_number, r.note, r.expert_mode";
constexpr int ResultColumns = 8;

// gResultDataColumns of the data row "d", with the point series left out (as empty texts)
// when they are not wanted: they are most of a stored result.
QString resultDataSelect(Model::ResultParts aParts)
{
    QStringList lColumns;
    int lIndex = 0;
    for (const QString &lColumn : QString::fromLatin1(gResultDataColumns).split(QLatin1Char(','))) {
        const bool lSeries = lIndex >= FirstSeriesColumn && lIndex < FirstSeriesColumn + SeriesColumns;
        lColumns << (lSeries && aParts == Model::ResultParts::WithoutPointSeries ? QStringLiteral("NULL::text")
                                                                                   : QStringLiteral("d.") + lColumn.trimmed());
        ++lIndex;
    }
    return lColumns.join(QStringLiteral(", "));
}

bool readResult(const std::vector<std::string> &aRow, Result &aResult)
{
    RowReader lReader(aRow, ResultColumns);
    Result lEntry;
    lEntry.setPId(lReader.integer(0, -1));
    lEntry.setPatientId(lReader.integer(1, -1));
    lEntry.setOperatorId(lReader.integer(2, -1));
    lEntry.setDateEntry(lReader.date(3));
    lEntry.setTimeEntry(lReader.time(4));
    lEntry.setInstrumentation(Instrumentation(lReader.text(5)));
    lEntry.setNote(lReader.text(6));
    lEntry.setExpertModeResult(lReader.flag(7));
    lEntry.setClean();
    if (!lReader.ok())
        return false;
    aResult = std::move(lEntry);
    return true;
}

// Takes the rows of a results read, each a result followed by the data of one of its eyes
// (empty when it has none), a result's rows one after the other. aRow gives a row's texts
// in runQuery's form (the point series need not be among them), aSeries its point series.
class ResultRows
{
public:
    explicit ResultRows(std::vector<Result> &aFound)
        : mFound(aFound)
    {
    }

    bool add(const std::vector<std::string> &aResultRow, const std::vector<std::string> &aDataRow,
             const SeriesText &aSeries)
    {
        RowReader lReader(aResultRow, ResultColumns);
        const int64_t lResultId = lReader.integer(0, -1);
        if (!lReader.ok())
            return false;
        if (mFound.empty() || mFound.back().pId() != lResultId) {
            mFound.emplace_back();
            if (!readResult(aResultRow, mFound.back()))
                return false;
        }
        if (aDataRow.empty() || aDataRow.front().empty())
            return true; // a result with no eye's data
        RowReader lData(aDataRow, ResultDataColumns);
        const int64_t lEye = lData.integer(2);
        if (!lData.ok() || (lEye != EyeLeft && lEye != EyeRight))
            return false;
        return readResultData(aDataRow, *mFound.back().getResultData(static_cast<Eye>(lEye)), aSeries);
    }

private:
    std::vector<Result> &mFound;
};

} // namespace

int ModelPrivate::loadResults(const QString &aWhere, const QVariantList &aValues, std::vector<Result> &aResults,
                              Model::ResultParts aParts)
{
    // One statement, so that the results and their eyes' data come from one snapshot: read in
    // two, a result that another desk stored in between had data but no result.
    const Statement lSelect{QStringLiteral("SELECT ") + QLatin1String(gResultColumns) + QStringLiteral(", ")
                                + resultDataSelect(aParts)
                                + QStringLiteral(" FROM results r LEFT JOIN result_data d ON d.result_id = r.result_id WHERE ")
                                + aWhere + QStringLiteral(" ORDER BY r.date_entry, r.time_entry, r.result_id, d.eye"),
                            aValues};
    std::vector<Result> lFound;
    ResultRows lRows(lFound);
    std::vector<std::string> lResultRow(ResultColumns);
    std::vector<std::string> lDataRow(ResultDataColumns);
    if (q->dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    // A year's point series are tens of megabytes of text: they are parsed where the server's
    // answer holds them instead of being copied first.
    PGresult *lData = nullptr;
    bool lNative = false;
    DbRows lAll;
    if (const int lResult = q->dbManager->connection->read(
            [&](PGconn *aConnection) {
                lNative = true;
                return execNative(aConnection, lSelect, lData);
            },
            [&](QSqlDatabase &aDb) {
                lNative = false;
                QSqlQuery lQuery;
                if (const int lFailed = queryOn(aDb, lSelect, lQuery))
                    return lFailed;
                readRows(lQuery, lAll);
                return 0;
            }))
        return lResult;
    if (lNative) {
        bool lOk = PQnfields(lData) == ResultColumns + ResultDataColumns;
        // A row for each eye of a result: at most as many results as rows.
        reserveInHugePages(lFound, static_cast<std::size_t>(PQntuples(lData)));
        const auto lText = [lData](int aRow, int aColumn, std::string &aText) {
            if (PQgetisnull(lData, aRow, aColumn))
                aText.clear();
            else if (PQftype(lData, aColumn) == BooleanOid)
                aText = *PQgetvalue(lData, aRow, aColumn) == 't' ? "1" : "0";
            else
                aText.assign(PQgetvalue(lData, aRow, aColumn), static_cast<std::size_t>(PQgetlength(lData, aRow, aColumn)));
        };
        for (int r = 0; lOk && r < PQntuples(lData); ++r) {
            for (int c = 0; c < ResultColumns; ++c)
                lText(r, c, lResultRow[static_cast<std::size_t>(c)]);
            for (int c = 0; c < ResultDataColumns; ++c) {
                const bool lSeries = c >= FirstSeriesColumn && c < FirstSeriesColumn + SeriesColumns;
                if (lSeries)
                    lDataRow[static_cast<std::size_t>(c)].clear();
                else
                    lText(r, ResultColumns + c, lDataRow[static_cast<std::size_t>(c)]);
            }
            lOk = lRows.add(lResultRow, lDataRow, [lData, r](int aSeries) {
                const int lColumn = ResultColumns + FirstSeriesColumn + aSeries;
                const char *lSeriesText = PQgetvalue(lData, r, lColumn);
                return std::make_pair(lSeriesText, lSeriesText + PQgetlength(lData, r, lColumn));
            });
        }
        PQclear(lData);
        if (!lOk)
            return ErrorCodes::Failed;
    } else {
        for (const std::vector<std::string> &lRow : lAll) {
            if (lRow.size() != std::size_t(ResultColumns + ResultDataColumns))
                return ErrorCodes::Failed;
            std::copy(lRow.begin(), lRow.begin() + ResultColumns, lResultRow.begin());
            std::copy(lRow.begin() + ResultColumns, lRow.end(), lDataRow.begin());
            if (!lRows.add(lResultRow, lDataRow, SeriesText()))
                return ErrorCodes::Failed;
        }
    }
    if (aResults.empty())
        aResults.swap(lFound);
    else
        aResults.insert(aResults.end(), std::make_move_iterator(lFound.begin()), std::make_move_iterator(lFound.end()));
    return 0;
}

int Model::getAllResultsBetweenDates(const Patient &aPatient, const EDate &aStart, const EDate &aEnd,
                                     std::vector<Result> &aResults, ResultParts aParts)
{
    QString lWhere = QStringLiteral("r.patient_id = ?");
    QVariantList lValues{qlonglong(aPatient.pId())};
    if (!dateRange(aStart, aEnd, lWhere, lValues))
        return ErrorCodes::InvalidArgument;
    return d->loadResults(lWhere, lValues, aResults, aParts);
}

int Model::getAllResultsBetweenDates(const Operator &aOperator, const EDate &aStart, const EDate &aEnd,
                                     std::vector<Result> &aResults, ResultParts aParts)
{
    QString lWhere = QStringLiteral("true");
    QVariantList lValues;
    if (aOperator.isValid()) {
        lWhere = QStringLiteral("r.operator_id = ?");
        lValues << qlonglong(aOperator.pId());
    }
    if (!dateRange(aStart, aEnd, lWhere, lValues))
        return ErrorCodes::InvalidArgument;
    return d->loadResults(lWhere, lValues, aResults, aParts);
}

int Model::loadResultData(Result &aResult)
{
    if (aResult.pId() < 0)
        return ErrorCodes::InvalidArgument;
    std::vector<Result> lFound;
    const int lResult = d->loadResults(QStringLiteral("r.result_id = ?"), {qlonglong(aResult.pId())}, lFound);
    if (lResult != 0)
        return lResult;
    if (lFound.empty())
        return ErrorCodes::NotFound;
    for (Eye lEye : {EyeLeft, EyeRight})
        *aResult.getResultData(lEye) = *lFound.front().getResultData(lEye);
    return 0;
}

std::string Model::getMpValueString(MPValueSource aSource, const Result *aResult, Eye aEye, const std::string &aHigh,
                                    const std::string &aNone)
{
    const ResultData *lData = aResult == nullptr ? nullptr : aResult->getResultData(aEye);
    if (lData == nullptr || !lData->hasMpValue(aSource))
        return aNone;
    const double lValue = lData->mpValue(aSource);
    if (lValue > 0.9)
        return aHigh;
    return QString::number(lValue, 'f', 2).toStdString();
}

MPValueSource Model::getAppropriateMPValue(Eye aEye, const Result &aResult, double &aValue, ConfidenceLevel &aLevel)
{
    const ResultData *lData = aResult.getResultData(aEye);
    if (lData == nullptr)
        return MPValueEstimated;
    MPValueSource lSource = MPValueEstimated;
    if (lData->hasMpValue(MPValueGraphAdjusted))
        lSource = MPValueGraphAdjusted;
    else if (lData->containsPeripheralResult() && lData->hasMpValue(MPValueAbsolute))
        lSource = MPValueAbsolute;
    else if (!lData->hasMpValue(MPValueEstimated))
        return MPValueEstimated;
    aValue = lData->mpValue(lSource);
    aLevel = lData->centreConfidenceLevel();
    return lSource;
}

namespace {
// Linear interpolation on the smoothed points, from the segment that ends at the first point
// beyond the blue intensity; 0 outside the curve.
double curveFrequency(const std::vector<Point> &aPoints, bool aValid, double aBlueIntensity)
{
    if (!aValid || aPoints.size() < 2)
        return 0.0;
    for (std::size_t i = 1; i < aPoints.size(); ++i) {
        const Point &lHigh = aPoints[i];
        const Point &lLow = aPoints[i - 1];
        if (lHigh.blueIntensity() > aBlueIntensity) {
            if (aBlueIntensity < lLow.blueIntensity() || lHigh.blueIntensity() == lLow.blueIntensity())
                return 0.0;
            return lHigh.frequency() + (lHigh.frequency() - lLow.frequency()) / (lHigh.blueIntensity() - lLow.blueIntensity())
                * (aBlueIntensity - lHigh.blueIntensity());
        }
    }
    return 0.0;
}
} // namespace

double Model::calculatedCentreFrequency(const ResultData &aData, double aBlueIntensity)
{
    return curveFrequency(aData.centreSmoothPoints(), aData.isValid(), aBlueIntensity);
}

double Model::calculatedPeripheralFrequency(const ResultData &aData, double aBlueIntensity)
{
    return curveFrequency(aData.peripheralSmoothPoints(), aData.isValid(), aBlueIntensity);
}

bool Model::isConfidenceLevelAcceptable(ConfidenceLevel aLevel)
{
    switch (aLevel) {
    case ConfidenceAccept:
    case ConfidenceCautionFairTest:
    case ConfidenceCautionPoorTest:
    case ConfidenceCautionHighYellowing:
    case ConfidenceMpHigh:
        return true;
    default:
        return false;
    }
}

// --- The MP test -----------------------------------------------------------------------------

namespace {
bool takeInjected(ErrorCode &aInjected, ErrorCode &aCode)
{
    aCode = aInjected;
    aInjected = 0;
    return aCode != 0;
}
} // namespace

void ModelPrivate::stampCurrentResult()
{
    const QDateTime lNow = resultClockNow();
    const QDate lDate = lNow.date();
    const QTime lTime = lNow.time();
    currentResult.setDateEntry(EDate(static_cast<uint16_t>(lDate.year()), static_cast<uint16_t>(lDate.month()),
                                     static_cast<uint16_t>(lDate.day())));
    currentResult.setTimeEntry(
        ETime(static_cast<uint16_t>(lTime.hour()), static_cast<uint16_t>(lTime.minute()), static_cast<uint16_t>(lTime.second())));
    currentResult.setInstrumentation(Instrumentation(Instrument::instance()->serialNumber()));
}

bool ModelPrivate::operatorIdByName(QSqlQuery &aQuery, const std::string &aName, int64_t &aId, QString &aError)
{
    aId = -1;
    if (!exec(aQuery,
              {QStringLiteral("SELECT operator_id FROM operators WHERE name = ? ORDER BY active DESC, operator_id LIMIT 1"),
               {QString::fromStdString(aName)}},
              aError))
        return false;
    if (aQuery.next())
        aId = aQuery.value(0).toLongLong();
    return true;
}

int Model::getOperatorIdForResult(const std::string &aOperatorName, int64_t &aOperatorId)
{
    aOperatorId = -1;
    if (dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    return dbManager->connection->read([&](QSqlDatabase &aDb) {
        QSqlQuery lQuery(aDb);
        QString lError;
        if (!d->operatorIdByName(lQuery, aOperatorName, aOperatorId, lError))
            return d->failureCode(lQuery, aDb);
        return 0;
    });
}

int ModelPrivate::eyeAge(Eye aEye) const
{
    if (patientUnderTest.isIntraOcularLensFitted(aEye))
        return patientUnderTest.eyeAge(aEye);
    int lAge = 0;
    return patientUnderTest.dateBirth().getAge(lAge) == 0 ? lAge : 50;
}

int Model::setPatientUnderTest(FerovanPid aPatientId, Eye aEye, Patient &aPatient)
{
    if (aEye != EyeLeft && aEye != EyeRight)
        return ErrorCodes::InvalidArgument;
    if (d->sequence && d->sequence->isRunning() && aPatientId != d->patientUnderTest.pId())
        return ErrorCodes::WrongState;
    Patient lPatient;
    lPatient.setPId(aPatientId);
    const int lResult = getPatient(lPatient, false);
    if (lResult != 0)
        return lResult;
    if (!d->hasPatientUnderTest || d->patientUnderTest.pId() != aPatientId) {
        d->currentResult.clear();
        d->currentResultSave.forget();
        d->currentResult.setPatientId(aPatientId);
    }
    d->hasPatientUnderTest = true;
    d->patientUnderTest = lPatient;
    d->eyeUnderTest = aEye;
    aPatient = lPatient;
    Instrument::instance()->setAbortHandler([this] { return abortMPTest(); });
    return 0;
}

int Model::startMPTest(FerovanPid aPatientId, Eye aEye, bool aCentral)
{
    ErrorCode lInjected = 0;
    if (takeInjected(d->injectedFailure, lInjected))
        return lInjected;
    if (!d->hasPatientUnderTest || aPatientId != d->patientUnderTest.pId() || (aEye != EyeLeft && aEye != EyeRight))
        return ErrorCodes::InvalidArgument;
    Instrument *lInstrument = Instrument::instance();
    const int lPending = d->pendingInstrumentState;
    const int lState = lPending >= 0 ? lPending : lInstrument->state();
    if (lState != Instrument::Ready || (d->sequence && d->sequence->isRunning()))
        return ErrorCodes::WrongState;
    if (d->sequence && d->sequence->thread() != QThread::currentThread())
        d->sequence.reset();
    if (!d->sequence)
        d->sequence.reset(new MPTestSequence(d.get()));
    lInstrument->setAbortHandler([this] { return abortMPTest(); });
    d->eyeUnderTest = aEye;
    // The observer's numbers depend only on who is tested, which eye and which test, so a
    // repeated test gives the same curve.
    const uint64_t lSeed = static_cast<uint64_t>(aPatientId) * 4u + static_cast<uint64_t>(aEye) * 2u + (aCentral ? 1u : 0u);
    const int lResult =
        d->sequence->start(aEye, aCentral, MPTestDriver::observerMacularPigment(aPatientId), d->eyeAge(aEye), lSeed);
    if (lResult == 0 && d->patientUnderTest.diabetes() == AnswerYes)
        d->currentResult.setExpertModeResult(true);
    return lResult;
}

int Model::pauseMPTest()
{
    ErrorCode lInjected = 0;
    if (takeInjected(d->injectedFailure, lInjected))
        return lInjected;
    return d->sequence ? d->sequence->pause() : ErrorCodes::WrongState;
}

int Model::unpauseMPTest()
{
    ErrorCode lInjected = 0;
    if (takeInjected(d->injectedFailure, lInjected))
        return lInjected;
    return d->sequence ? d->sequence->unpause() : ErrorCodes::WrongState;
}

bool Model::isPausedMPTest()
{
    return d->sequence && d->sequence->isPaused();
}

int Model::abortMPTest()
{
    return d->sequence ? d->sequence->abort() : ErrorCodes::WrongState;
}

Result *Model::getCurrentResult()
{
    return d->hasPatientUnderTest ? &d->currentResult : nullptr;
}

void Model::clearCurrentResult()
{
    d->currentResult.clear();
    d->currentResultSave.forget();
}

void Model::clearCurrentResult(Eye aEye)
{
    clearCurrentResult(true, aEye);
    clearCurrentResult(false, aEye);
}

void Model::clearCurrentResult(bool aCentral, Eye aEye)
{
    d->currentResult.resetEyeResult(aCentral, aEye);
}

int Model::setGraphEstimatedMPValue(const Point &aPoint, bool aCentral)
{
    ResultData *lData = d->currentResult.getResultData(d->eyeUnderTest);
    if (!d->hasPatientUnderTest || lData == nullptr)
        return ErrorCodes::WrongState;
    if (aCentral)
        lData->setCentreGraphEstimatedBlueIntensity(aPoint.blueIntensity());
    else
        lData->setPeripheralGraphEstimatedBlueIntensity(aPoint.blueIntensity());
    // The graph-adjusted MP needs both minima of the eye: a side that was not picked on uses
    // its fitted one. Only this eye's picks count; the other eye's lie on other curves.
    const double lCentreBlue = lData->centreGraphEstimatedBlueIntensity();
    const double lPeripheralBlue = lData->peripheralGraphEstimatedBlueIntensity();
    Point lCentre = lCentreBlue > 0 ? Point(lCentreBlue, calculatedCentreFrequency(*lData, lCentreBlue))
                                    : lData->minimumCentrePoint();
    Point lPeripheral = lPeripheralBlue > 0 ? Point(lPeripheralBlue, calculatedPeripheralFrequency(*lData, lPeripheralBlue))
                                            : lData->minimumPeripheralPoint();
    if (aCentral)
        lCentre = aPoint;
    else
        lPeripheral = aPoint;
    double lValue = 0.0;
    if (lData->containsCentralResult() && lData->containsPeripheralResult()
        && computeGraphMpValue(*lData, d->eyeAge(d->eyeUnderTest), lCentre, lPeripheral, lValue))
        lData->setMpValue(MPValueGraphAdjusted, lValue);
    else
        lData->clearMpValue(MPValueGraphAdjusted);
    lData->setDirty(true);
    return 0;
}

int Model::setGraphEstimatedMPValue(const Point &aPoint, bool aCentral, Eye aEye)
{
    if (!d->hasPatientUnderTest || aEye != d->eyeUnderTest)
        return ErrorCodes::WrongState;
    return setGraphEstimatedMPValue(aPoint, aCentral);
}

namespace {

// A result's row as saveCurrentResultToDb stores it: patient, date, time, instrument, note,
// detailed mode.
QVariantList resultValues(const Result &aResult, const EDate &aDate, const ETime &aTime, const std::string &aSerial)
{
    return {qlonglong(aResult.patientId()), sqlDate(aDate),
            QStringLiteral("%1:%2:%3").arg(aTime.hour()).arg(aTime.minute()).arg(aTime.second()),
            QString::fromStdString(aSerial), QString::fromStdString(aResult.note()), aResult.isExpertModeResult()};
}

// An eye's row less its result's identifier; empty for an eye without a test.
QVariantList eyeValues(const Result &aResult, Eye aEye)
{
    const ResultData &lData = *aResult.getResultData(aEye);
    if (!lData.containsCentralResult() && !lData.containsPeripheralResult())
        return {};
    return {static_cast<int>(aEye), pointsText(lData.centreFlickerPoints()), pointsText(lData.peripheralFlickerPoints()),
            pointsText(lData.centreRawPoints()), pointsText(lData.peripheralRawPoints()),
            pointsText(lData.centreSmoothPoints()), pointsText(lData.peripheralSmoothPoints()),
            lData.minimumCentrePoint().blueIntensity(), lData.minimumCentrePoint().frequency(),
            lData.minimumPeripheralPoint().blueIntensity(), lData.minimumPeripheralPoint().frequency(),
            lData.centreFlickerAdjustment(), lData.peripheralFlickerAdjustment(), optionalValue(lData, MPValueEstimated),
            optionalValue(lData, MPValueAbsolute), optionalValue(lData, MPValueGraphAdjusted),
            static_cast<int>(lData.centreConfidenceLevel()), static_cast<int>(lData.peripheralConfidenceLevel()),
            lData.gradedMacularPigment(), lData.invalidCentrePoints(), lData.isValid(),
            lData.centreGraphEstimatedBlueIntensity(), lData.peripheralGraphEstimatedBlueIntensity()};
}

// The identifiers of a stored result: its own, its operator's and each eye's data (left,
// right; -1 without).
struct StoredResult
{
    int64_t resultId = -1;
    int64_t operatorId = -1;
    int64_t dataIds[2] = {-1, -1};

    // From the rows of ResultSaveState::storedLookUp; false when there are none.
    bool take(const DbRows &aRows)
    {
        if (aRows.empty())
            return false;
        resultId = std::stoll(aRows[0][0]);
        operatorId = aRows[0][1].empty() ? -1 : std::stoll(aRows[0][1]);
        for (const std::vector<std::string> &lRow : aRows)
            if (!lRow[2].empty())
                dataIds[std::stoi(lRow[2]) == EyeRight ? 1 : 0] = std::stoll(lRow[3]);
        return true;
    }
};

// Inside the save's transaction: stores the current result under its key, in place of what
// the superseded sends stored, and counts its tests with the patient. Changed, with nothing
// written, when a result is stored under the key already.
int insertCurrentResult(ModelPrivate &aModel, QSqlQuery &aQuery, const std::string &aOperatorName,
                        const QVariantList &aResultValues, const QVariantList aEyeValues[2], StoredResult &aStored,
                        QString &aError)
{
    const qlonglong lPatient = qlonglong(aModel.currentResult.patientId());
    // A restore at another desk may have taken the patient away while the test ran; the key
    // share lock keeps it until the result is in.
    if (!aModel.exec(aQuery, {QStringLiteral("SELECT 1 FROM patients WHERE patient_id = ? FOR KEY SHARE"), {lPatient}},
                     aError))
        return ErrorCodes::Failed;
    if (!aQuery.next()) {
        aError = QStringLiteral("the patient is no longer stored");
        return ErrorCodes::NotFound;
    }
    if (!aModel.operatorIdByName(aQuery, aOperatorName, aStored.operatorId, aError))
        return ErrorCodes::Failed;
    // What earlier sends of this result stored goes, with the tests it counted.
    int lReplaced[2] = {0, 0};
    if (!aModel.currentResultSave.removeSuperseded(aQuery, lPatient, lReplaced, aError))
        return ErrorCodes::Failed;
    // The key's unique index waits (a few seconds at most) for a save of the same key still in
    // flight; when that one was stored, this one stores nothing.
    const QVariant lOperator = aStored.operatorId < 0 ? QVariant(QVariant::LongLong) : QVariant(qlonglong(aStored.operatorId));
    if (!aModel.exec(aQuery,
                     {QStringLiteral("INSERT INTO results (patient_id, operator_id, date_entry, time_entry, serial_number,"
                                     " note, expert_mode, save_key) VALUES (?, ?, ?::date, ?::time, ?, ?, ?, ?::uuid)"
                                     " ON CONFLICT (save_key) DO NOTHING RETURNING result_id"),
                      {aResultValues.at(0), lOperator, aResultValues.at(1), aResultValues.at(2), aResultValues.at(3),
                       aResultValues.at(4), aResultValues.at(5), aModel.currentResultSave.key()}},
                     aError))
        return ErrorCodes::Failed;
    if (!aQuery.next())
        return ErrorCodes::Changed;
    aStored.resultId = aQuery.value(0).toLongLong();
    QString lColumns = QLatin1String(gResultDataColumns);
    lColumns = lColumns.mid(lColumns.indexOf(QLatin1Char(',')) + 1);
    for (int lSide : {0, 1}) {
        if (aEyeValues[lSide].isEmpty())
            continue;
        qint64 lKey = -1;
        if (!aModel.insertRow(aQuery, QStringLiteral("result_data"), lColumns,
                              QVariantList{qlonglong(aStored.resultId)} + aEyeValues[lSide],
                              QStringLiteral("result_data_id"), lKey, aError))
            return ErrorCodes::Failed;
        aStored.dataIds[lSide] = lKey;
    }
    // The search lists the counts of thousands of patients at once, so they are kept with the
    // patient and change with the result, in the same transaction.
    if (!aModel.exec(aQuery,
                     {QStringLiteral("UPDATE patients SET tests_left = tests_left + ?, tests_right = tests_right + ?"
                                     " WHERE patient_id = ?"),
                      {(aStored.dataIds[0] > 0 ? 1 : 0) - lReplaced[0], (aStored.dataIds[1] > 0 ? 1 : 0) - lReplaced[1],
                       lPatient}},
                     aError))
        return ErrorCodes::Failed;
    return 0;
}

} // namespace

int Model::saveCurrentResultToDb(const std::string &aOperatorName)
{
    ErrorCode lInjected = 0;
    if (takeInjected(d->injectedFailure, lInjected))
        return lInjected;
    if (!d->hasPatientUnderTest)
        return ErrorCodes::WrongState;
    if (d->sequence && d->sequence->isRunning())
        return ErrorCodes::WrongState;
    Result &lCurrent = d->currentResult;
    if (!lCurrent.containsResult(true) && !lCurrent.containsResult(false))
        return ErrorCodes::NothingToSave;
    // When and with what the tests were done, as the unsaved result's report showed them.
    const bool lStamped = !lCurrent.dateEntry().isNull();
    const EDate lDate = lStamped ? lCurrent.dateEntry() : EDate::today();
    const ETime lTime = lStamped ? lCurrent.timeEntry() : ETime::now();
    const std::string lSerial = lStamped ? lCurrent.instrumentation().serialNumber() : Instrument::instance()->serialNumber();
    const QVariantList lResultValues = resultValues(lCurrent, lDate, lTime, lSerial);
    const QVariantList lEyeValues[2] = {eyeValues(lCurrent, EyeLeft), eyeValues(lCurrent, EyeRight)};
    QByteArray lContent;
    {
        QDataStream lStream(&lContent, QIODevice::WriteOnly);
        lStream << lResultValues << lEyeValues[0] << lEyeValues[1];
    }
    ResultSaveState &lSends = d->currentResultSave;
    if (const int lEnded = lSends.endUntoldSession())
        return lEnded;
    // A save sent again (its earlier answer was lost) stores nothing when the result is there.
    const bool lSentBefore = lSends.send(lContent);
    const Statement lStored = lSends.storedLookUp();
    StoredResult lIds;
    DbRows lStoredRows;
    // Reads what is stored under the key; 9 when the database cannot be asked.
    const auto lReadStored = [&]() {
        lStoredRows.clear();
        const int lRead = d->select(lStored, lStoredRows);
        if (lRead != ErrorCodes::NoConnection)
            return lRead;
        lSends.untold();
        return ErrorCodes::Unconfirmed;
    };
    bool lAlreadyStored = false;
    if (lSentBefore) {
        if (const int lRead = lReadStored())
            return lRead;
        lAlreadyStored = lIds.take(lStoredRows);
    }
    ModelPrivate::SessionMark lSession;
    const int lResult = lAlreadyStored ? 0 : d->write(
        aOperatorName,
        "Save result for patient " + std::to_string(lCurrent.patientId())
            + (lSends.replaces() ? ", in place of what an earlier save of it whose outcome was not known stored" : ""),
        [&](QSqlDatabase &aDb, QSqlQuery &aQuery, QString &aError) {
            if (!d->markSession(aQuery, lSession, aError))
                return d->failureCode(aQuery, aDb);
            return insertCurrentResult(*d, aQuery, aOperatorName, lResultValues, lEyeValues, lIds, aError);
        },
        // The patient's test counts changed with the result: lists of patients must reload.
        {DatabaseChangeEvent::ResultsChanged, DatabaseChangeEvent::PatientEdited});
    if (lResult == ErrorCodes::NoConnection && lSession.pid > 0) {
        // The answer to the commit may be what was lost: whether the result is stored decides.
        lStoredRows.clear();
        if (d->settleLostWrite(lSession, lStored, lStoredRows) != 0) {
            lSends.untold(lSession);
            return ErrorCodes::Unconfirmed;
        }
        if (!lIds.take(lStoredRows))
            return ErrorCodes::NoConnection;
        Logging::log(logPerComponent().info, "Model: the connection broke during the commit; the result was stored");
        for (int lHint : {DatabaseChangeEvent::ResultsChanged, DatabaseChangeEvent::PatientEdited,
                          DatabaseChangeEvent::AuditChanged})
            d->notifyDatabaseChange(lHint);
    } else if (lResult == ErrorCodes::Changed) {
        // Stored under this key by the earlier send, whose commit the key's index waited for.
        if (const int lRead = lReadStored())
            return lRead;
        if (!lIds.take(lStoredRows))
            return ErrorCodes::Failed;
    } else if (lResult != 0) {
        return lResult;
    }
    for (Eye lEye : {EyeLeft, EyeRight}) {
        const int64_t lDataId = lIds.dataIds[lEye == EyeRight ? 1 : 0];
        lCurrent.getResultData(lEye)->setPId(lDataId);
        if (lDataId > 0)
            d->patientUnderTest.setNumberOfTests(lEye, d->patientUnderTest.numberOfTests(lEye) + 1);
    }
    lCurrent.setPId(lIds.resultId);
    lCurrent.setOperatorId(lIds.operatorId);
    lCurrent.setDateEntry(lDate);
    lCurrent.setTimeEntry(lTime);
    lCurrent.setInstrumentation(Instrumentation(lSerial));
    lCurrent.setClean();
    lSends.stored();
    return 0;
}

Model::EarlierSave Model::takeEarlierSaveOutcome()
{
    return d->currentResultSave.takeOutcome();
}

} // namespace Veskar
