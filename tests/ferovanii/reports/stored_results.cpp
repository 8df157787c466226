/*
 * Stores test results through the model's own test sequence, so the report tests read rows that
 * the program itself wrote. prepare sets the test driver up once; addPatient stores a patient.
 * storeResult selects the patient, clears the current result, runs each requested eye and field
 * through measure, applies the overrides and the adjust callback, saves for the named operator,
 * and then rewrites the row's date and time with SQL. addPractice builds the shared practice from
 * these: three operators, three patients (the third forced to an identifier 2^32 above the first)
 * and seven results counted back from aLatest. Each step that fails returns early, leaving -1 or a
 * Practice whose ok stays false.
 */
#include "stored_results.h"

#include "instrument/instrument.h"
#include "model/model.h"
#include "model/mp_test_driver.h"

using namespace Veskar;

namespace StoredResults {

void prepare()
{
    // Puts the driver in manual mode with a succeeding outcome, so that measure moves each test
    // along itself with runToEnd and waitForEvents.
    MPTestDriver::setManual(true);
    MPTestDriver::setOutcome(MPTestDriver::Succeed);
}

Patient addPatient(const QString &aGiven, const QString &aFamily, const QDate &aBirth, const QString &aAddressLine1)
{
    Patient lPatient;
    // Name takes the family name first and the given name second, both as UTF-8 std::string.
    lPatient.setName(Name(aFamily.toUtf8().toStdString(), aGiven.toUtf8().toStdString()));
    lPatient.setDateBirth(EDate(static_cast<uint16_t>(aBirth.year()), static_cast<uint16_t>(aBirth.month()),
                                static_cast<uint16_t>(aBirth.day()), false));
    Address lAddress;
    lAddress.setAddressLine1(aAddressLine1.toUtf8().toStdString());
    lPatient.setAddress(lAddress);
    // A nonzero return from addThisPatient means it was not stored; the identifier is set to -1 so
    // that callers can see the failure.
    if (Model::instance()->addThisPatient(lPatient, "test") != 0)
        lPatient.setPId(-1);
    return lPatient;
}

namespace {
bool measure(FerovanPid aPatient, Eye aEye, bool aCentral)
{
    // The instrument is put in the Ready state before every test, and pending events are processed
    // before startMPTest is asked to begin.
    Instrument::instance()->setState(Instrument::Ready);
    MPTestDriver::waitForEvents();
    if (Model::instance()->startMPTest(aPatient, aEye, aCentral) != 0)
        return false;
    MPTestDriver::runToEnd();
    MPTestDriver::waitForEvents();
    // Success is judged by whether the current result now holds this eye and field, not only by
    // startMPTest's return value.
    return Model::instance()->getCurrentResult()->containsResult(aEye, aCentral);
}
} // namespace

int64_t storeResult(ModelFixture &aFixture, const ResultToStore &aToStore)
{
    Model *lModel = Model::instance();
    Patient lPatient;
    // The patient is always selected with the right eye, whichever eyes are then measured;
    // lPatient receives the record and is not used afterwards.
    if (lModel->setPatientUnderTest(aToStore.patient, EyeRight, lPatient) != 0)
        return -1;
    // Starts from an empty current result, so the saved result holds only this entry's
    // measurements.
    lModel->clearCurrentResult();
    if (aToStore.right && !measure(aToStore.patient, EyeRight, true))
        return -1;
    // The peripheral test runs only when the right eye is measured at all.
    if (aToStore.right && aToStore.rightPeripheral && !measure(aToStore.patient, EyeRight, false))
        return -1;
    if (aToStore.left && !measure(aToStore.patient, EyeLeft, true))
        return -1;
    Result *lCurrent = lModel->getCurrentResult();
    // Overrides are applied after all measurements and before the save, so they replace what the
    // test sequence computed.
    if (aToStore.leftEstimate > 0.0)
        lCurrent->getResultData(EyeLeft)->setMpValue(MPValueEstimated, aToStore.leftEstimate);
    if (aToStore.rightCentreNotMeasured)
        lCurrent->getResultData(EyeRight)->setCentreConfidenceLevel(ConfidenceNotMeasured);
    if (aToStore.adjust)
        aToStore.adjust(*lCurrent);
    // After the save, the current result's pId is the new row's identifier, which the UPDATE below
    // uses.
    if (lModel->saveCurrentResultToDb(aToStore.operatorName.toUtf8().toStdString()) != 0)
        return -1;
    const int64_t lId = lCurrent->pId();
    // The model stamps the current time, so date_entry and time_entry are rewritten in ISO form.
    // The first arg fills %1 and %2 (for example "2023-11-05" and "10:00:00"), and the chained arg
    // fills %3 with the identifier.
    if (!aFixture.exec(QStringLiteral("UPDATE results SET date_entry = '%1', time_entry = '%2' WHERE result_id = %3")
                           .arg(aToStore.when.date().toString(Qt::ISODate), aToStore.when.time().toString(Qt::ISODate))
                           .arg(lId)))
        return -1;
    // Cleared again so that the next storeResult, or the screen, does not see this result as
    // current.
    lModel->clearCurrentResult();
    return lId;
}

bool setNextPatientId(ModelFixture &aFixture, qint64 aId)
{
    // With is_called false, PostgreSQL's setval makes the next nextval on the sequence return
    // exactly aId rather than aId + 1.
    return aFixture.exec(QStringLiteral("SELECT setval('patients_patient_id_seq', %1, false)").arg(aId));
}

namespace {
// Linear search by exact name over all stored operators; -1 when none matches.
qint64 operatorId(const QString &aName)
{
    std::vector<Operator> lOperators;
    Model::instance()->getAll(lOperators);
    for (const Operator &lOperator : lOperators)
        if (QString::fromStdString(lOperator.name()) == aName)
            return lOperator.pId();
    return -1;
}
} // namespace

Practice addPractice(ModelFixture &aFixture, const QDate &aLatest)
{
    Practice lPractice;
    lPractice.latest = aLatest;
    // The first operator that cannot be added ends the setup, with ok still false.
    for (const char *lName : {"Olga", "Piet", "Quinn"})
        if (!ModelFixture::addOperator(QString::fromLatin1(lName), true))
            return lPractice;
    lPractice.olga = operatorId(QStringLiteral("Olga"));
    lPractice.piet = operatorId(QStringLiteral("Piet"));
    lPractice.quinn = operatorId(QStringLiteral("Quinn"));
    lPractice.ann = addPatient(QStringLiteral("Ann"), QStringLiteral("Adams"), QDate(1961, 4, 12), QStringLiteral("1 High Street"));
    lPractice.bob = addPatient(QStringLiteral("Bob"), QStringLiteral("baker"), QDate(1975, 9, 30), QStringLiteral("2 Low Road"));
    // Cole is stored next and so gets Ann's identifier plus 2^32. If Ann is 1, Cole is 4294967297,
    // and the two differ only above bit 31.
    if (!setNextPatientId(aFixture, lPractice.ann.pId() + (qint64(1) << 32)))
        return lPractice;
    lPractice.cole = addPatient(QStringLiteral("Jo/../x"), QStringLiteral("Cole:*?"), QDate(1950, 1, 2), QStringLiteral("3 Mill Lane"));
    // Any patient whose store failed ends the setup before results are stored for it.
    if (!lPractice.ann.isValid() || !lPractice.bob.isValid() || !lPractice.cole.isValid())
        return lPractice;

    // Day aDaysBack before aLatest at the given time. With aLatest 2025-01-15, lAt(437, 10, 0) is
    // 2023-11-05 10:00, lAt(350) falls on 2024-01-31, lAt(349) on 2024-02-01 and lAt(311) on
    // 2024-03-10.
    const auto lAt = [&](int aDaysBack, int aHour, int aMinute) {
        return QDateTime(aLatest.addDays(-aDaysBack), QTime(aHour, aMinute));
    };
    QList<ResultToStore> lResults;
    ResultToStore lToStore;
    // Assigning a braced list builds a fresh ResultToStore, so the flags set for the previous
    // entry fall back to their defaults. This gives 6 right tests, 5 left tests and 4 with both
    // eyes over the seven results.
    lToStore = {lPractice.ann.pId(), QStringLiteral("Olga"), lAt(437, 10, 0)};
    lToStore.rightPeripheral = true;
    lResults << lToStore;
    lToStore = {lPractice.bob.pId(), QStringLiteral("Piet"), lAt(350, 9, 30)};
    lToStore.left = false;
    lResults << lToStore;
    lToStore = {lPractice.ann.pId(), QStringLiteral("Piet"), lAt(349, 14, 0)};
    lToStore.right = false;
    lToStore.leftEstimate = 0.95;
    lResults << lToStore;
    lToStore = {lPractice.ann.pId(), QStringLiteral("Olga"), lAt(311, 8, 15)};
    lToStore.rightCentreNotMeasured = true;
    lResults << lToStore;
    lResults << ResultToStore{lPractice.ann.pId(), QStringLiteral("Olga"), lAt(120, 11, 5)};
    lResults << ResultToStore{lPractice.bob.pId(), QStringLiteral("Olga"), lAt(26, 16, 45)};
    lToStore = {lPractice.cole.pId(), QStringLiteral("Piet"), lAt(0, 7, 50)};
    lToStore.left = false;
    lResults << lToStore;
    // Stored in list order, and the first failure returns with ok still false.
    for (const ResultToStore &lEach : lResults)
        if (storeResult(aFixture, lEach) < 0)
            return lPractice;
    lPractice.ok = true;
    return lPractice;
}

} // namespace StoredResults
