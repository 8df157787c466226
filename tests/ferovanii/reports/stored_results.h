#pragma once

#include "model_fixture.h"

#include "model/patient.h"
#include "model/result.h"

#include <QDateTime>
#include <QString>

#include <functional>

// Test results stored the way the testing screen stores them: the model's own test sequence
// (stepped by hand) measures each eye, the model saves the result for the operator, and the
// saved row is then moved to the day and time the test needs (the model stamps "now").
namespace StoredResults {

struct ResultToStore
{
    Veskar::FerovanPid patient = -1;
    QString operatorName;
    QDateTime when;
    bool right = true;
    bool left = true;
    // Also a peripheral test of the right eye, which gives it an absolute MP value.
    bool rightPeripheral = false;
    // Above 0: stored as the left eye's estimated MP value in place of the measured one.
    double leftEstimate = 0.0;
    // The right eye's central test stored as "Not measured" though it holds data.
    bool rightCentreNotMeasured = false;
    // Given the measured result just before it is saved, to store values of the test's own.
    std::function<void(Veskar::Result &)> adjust = nullptr;
};

// Call once, before the first storeResult.
void prepare();
// A stored patient; its identifier is set.
Veskar::Patient addPatient(const QString &aGiven, const QString &aFamily, const QDate &aBirth,
                           const QString &aAddressLine1 = QString());
// The stored result's identifier, or -1 when it could not be stored.
int64_t storeResult(ModelFixture &aFixture, const ResultToStore &aToStore);
// The identifier the model gives the next patient.
bool setNextPatientId(ModelFixture &aFixture, qint64 aId);

// The practice most report tests read: operators Olga, Piet and Quinn (who tested nobody);
// patients Ann Adams, Bob baker and a third whose name holds characters a file name cannot,
// with an identifier 2^32 above Ann's; seven results over fourteen months ending on aLatest,
// both eyes and single eyes, one left estimate above 0.9 (Ann, aLatest - 349 days) and one
// right eye stored as "Not measured" though it holds data (Ann, aLatest - 311 days).
struct Practice
{
    Veskar::Patient ann;
    Veskar::Patient bob;
    Veskar::Patient cole;
    qint64 olga = -1;
    qint64 piet = -1;
    qint64 quinn = -1;
    QDate latest;
    bool ok = false;
};
Practice addPractice(ModelFixture &aFixture, const QDate &aLatest);

} // namespace StoredResults
