/*
 * Runs a whole MP test through the model's singleton, stepping the test driver by hand, and checks
 * the event sequence, the per-eye result data after each step, pause, abort and refused starts,
 * saving and reading back, the measured MP and graph picks. Each test gets a fresh database and a
 * newly added patient under test for the right eye from init(), and cleanup() aborts any test
 * still running, clears an injected failure and drains pending events before the database goes.
 * Recorded events are strings such as "state 3" or "mp 4 c", where c marks central and p
 * peripheral, and are compared against lists built by opening().
 */
#include "recording_listeners.h"
#include "test_database.h"

#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QtTest>

#include <cmath>

using namespace Veskar;

namespace {

// aCount copies of aEntry, used for the runs of flicker and main-test events.
std::vector<std::string> repeated(const std::string &aEntry, int aCount)
{
    return std::vector<std::string>(static_cast<std::size_t>(aCount), aEntry);
}

// Takes the first list by value so the result can be built in place and returned; lets an expected
// event list be written as a sum of pieces, left to right.
std::vector<std::string> operator+(std::vector<std::string> aFirst, const std::vector<std::string> &aSecond)
{
    aFirst.insert(aFirst.end(), aSecond.begin(), aSecond.end());
    return aFirst;
}

// Events up to the start of the main test and the main test's first points.
std::vector<std::string> opening(const std::string &aSide, int aMainPoints)
{
    // With aMainPoints = 30 this yields 2 + 5 + 2 + 30 = 39 events. Adding the three closing
    // events of a success gives 42, the count checked in theTimerRunsATestOnItsOwn.
    return std::vector<std::string>{"state 3", "mp 0 " + aSide} + repeated("mp 1 " + aSide, 5)
        + std::vector<std::string>{"mp 2 " + aSide, "mp 3 " + aSide} + repeated("mp 4 " + aSide, aMainPoints);
}

} // namespace

// Registered as a metatype so QTest::addColumn and QFETCH can carry expected event lists.
typedef std::vector<std::string> Events;
Q_DECLARE_METATYPE(Events)

class TestMPTestSequence : public QObject
{
    Q_OBJECT

    Model *mModel = Model::instance();
    // Held by pointer so init() can make a new database for every test and cleanup() can drop it
    // after the test has been aborted.
    std::unique_ptr<FvTest::TestDatabase> mDb;
    // The patient added in init(); tests start with this patient under test for the right eye.
    Patient mPatient;

private slots:
    // Manual mode for the whole run: the driver advances only when step() or runToEnd() is called.
    // The timer test switches it off and back on.
    void initTestCase()
    {
        MPTestDriver::setManual(true);
    }

    void init()
    {
        // Made before initialise() so the model connects to this test's own database.
        mDb.reset(new FvTest::TestDatabase("sequence"));
        QVERIFY2(mDb->isReady(), qPrintable(mDb->error()));
        QCOMPARE(mModel->initialise(false), 0);
        mPatient = Patient();
        mPatient.setName(Name("Tested", "Tess"));
        mPatient.setDateBirth(EDate(1970, 1, 1, false));
        QCOMPARE(mModel->addThisPatient(mPatient, "op"), 0);
        Patient lFilled;
        QCOMPARE(mModel->setPatientUnderTest(mPatient.pId(), EyeRight, lFilled), 0);
        // setPatientUnderTest fills lFilled, which must equal the patient just added.
        QVERIFY(lFilled == mPatient);
        mModel->clearCurrentResult();
        MPTestDriver::setOutcome(MPTestDriver::Succeed);
        Instrument::instance()->setState(Instrument::Ready);
        // Delivers the events the setup queued before any test makes its RecordingListeners, so
        // none of them shows up in a test's expected list.
        MPTestDriver::waitForEvents();
    }

    void cleanup()
    {
        // Aborted before the database is reset, so a test left running never outlives its
        // database. The failure injected by startIsRefusedUnlessReady is cleared here.
        mModel->abortMPTest();
        MPTestDriver::injectFailure(0);
        MPTestDriver::waitForEvents();
        mDb.reset();
    }

    void aWholeTestReportsItsStepsInOrder_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("central");
        // Main-test points per run. The instrument-fault row stops after a third of them, 10,
        // before its "mp 10" and "mp 7" events.
        const int lMain = 30;
        QTest::addColumn<Events>("expected");
        QTest::newRow("central success")
            << int(MPTestDriver::Succeed) << true
            << opening("c", lMain) + std::vector<std::string>{"mp 5 c", "mp 6 c", "state 2"};
        QTest::newRow("peripheral success")
            << int(MPTestDriver::Succeed) << false
            << opening("p", lMain) + std::vector<std::string>{"mp 5 p", "mp 6 p", "state 2"};
        QTest::newRow("observer never settles")
            << int(MPTestDriver::Fail) << true << opening("c", lMain) + std::vector<std::string>{"mp 7 c", "state 2"};
        QTest::newRow("instrument error")
            << int(MPTestDriver::InstrumentFault) << true
            << opening("c", lMain / 3) + std::vector<std::string>{"mp 10 c", "mp 7 c", "state 2"};
    }
    // The test is started on the left eye. Only that eye's data may hold a result afterwards, and
    // only when the outcome is success; a failed or faulted run leaves the data neither filled nor
    // dirty.
    void aWholeTestReportsItsStepsInOrder()
    {
        QFETCH(int, outcome);
        QFETCH(bool, central);
        QFETCH(Events, expected);
        MPTestDriver::setOutcome(static_cast<MPTestDriver::Outcome>(outcome));
        RecordingListeners lListeners;
        QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeLeft, central), 0);
        MPTestDriver::runToEnd();
        QCOMPARE(lListeners.take(), expected);
        // No event may have been delivered on the test's own thread.
        QVERIFY(lListeners.noneOn(QThread::currentThread()));
        QCOMPARE(Instrument::instance()->state(), int(Instrument::Ready));

        const ResultData *lData = mModel->getCurrentResult()->getResultData(EyeLeft);
        const bool lSucceeded = outcome == MPTestDriver::Succeed;
        QCOMPARE(lData->containsResult(central), lSucceeded);
        QCOMPARE(lData->isDirty(), lSucceeded);
        QVERIFY(!mModel->getCurrentResult()->containsResult(EyeRight, true));
    }

    void theTimerRunsATestOnItsOwn()
    {
        // Step interval for the timer-driven run. The variable is not unset afterwards.
        qputenv("FV_MP_TEST_STEP_MS", "1");
        MPTestDriver::setManual(false);
        RecordingListeners lListeners;
        QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, true), 0);
        // The 60 s bound only limits how long a hung run can take; with 1 ms steps the run is
        // short.
        QTRY_VERIFY_WITH_TIMEOUT(!MPTestDriver::isRunning(), 60000);
        MPTestDriver::setManual(true);
        const Events lEvents = lListeners.take();
        // 9 opening events, 30 main points, then "mp 5 c", "mp 6 c" and "state 2", as in the
        // central success row.
        QCOMPARE(lEvents.size(), std::size_t(42));
        QCOMPARE(lEvents.at(lEvents.size() - 2), std::string("mp 6 c"));
    }

    void pointsAreInPlaceBeforeTheirEvent()
    {
        // A listener that reads the data when told about it, as the screen does.
        struct Reader : EventListener<MPTestEvent>
        {
            void changeEventHandler(MPTestEvent &aEvent) override
            {
                if (aEvent.getHint() == MPTestEvent::NewMainTestDataPointAvailable)
                    seen.push_back(int(Model::instance()->getCurrentResult()->getResultData(EyeRight)->centreRawPoints().size()));
            }
            std::vector<int> seen;
        } lReader;
        // Registered straight on the model's listener set. It must be erased before lReader goes
        // out of scope, because the set keeps only its address.
        mModel->mpTestListeners.insert(&lReader);
        QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, true), 0);
        while (MPTestDriver::step()) {
            // Delivery is waited for after every step, so each event sees exactly its own point.
            MPTestDriver::waitForEvents();
        }
        mModel->mpTestListeners.erase(&lReader);
        // One count per main-test point, and the i-th event sees i + 1 raw points. The point is
        // stored before its event is sent.
        QCOMPARE(int(lReader.seen.size()), 30);
        for (std::size_t i = 0; i < lReader.seen.size(); ++i)
            QCOMPARE(lReader.seen[i], int(i) + 1);
    }

    void theSmoothedSeriesGrowsOneStepBehindTheRawPoints_data()
    {
        QTest::addColumn<bool>("central");
        QTest::newRow("central") << true;
        QTest::newRow("peripheral") << false;
    }
    // At the event for raw point n, the smoothed series holds n - 1 points. For example, at the
    // tenth event there are 10 raw and 9 smoothed points.
    void theSmoothedSeriesGrowsOneStepBehindTheRawPoints()
    {
        QFETCH(bool, central);
        // Reads both series when told about a main-test point, as the live plot does.
        struct Reader : EventListener<MPTestEvent>
        {
            // Chooses the central or peripheral series, matching the test being run.
            explicit Reader(bool aCentral) : central(aCentral) {}
            void changeEventHandler(MPTestEvent &aEvent) override
            {
                if (aEvent.getHint() != MPTestEvent::NewMainTestDataPointAvailable)
                    return;
                const ResultData *lData = Model::instance()->getCurrentResult()->getResultData(EyeRight);
                const std::vector<Point> &lRaw = central ? lData->centreRawPoints() : lData->peripheralRawPoints();
                const std::vector<Point> &lSmooth = central ? lData->centreSmoothPoints() : lData->peripheralSmoothPoints();
                raw.push_back(int(lRaw.size()));
                smooth.push_back(int(lSmooth.size()));
                // Each smoothed point keeps the blue intensity of its raw point.
                for (std::size_t i = 0; i < lSmooth.size(); ++i)
                    sameIntensities = sameIntensities && lSmooth[i].blueIntensity() == lRaw[i].blueIntensity();
            }
            bool central;
            std::vector<int> raw;
            std::vector<int> smooth;
            bool sameIntensities = true;
        } lReader(central);
        mModel->mpTestListeners.insert(&lReader);
        QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, central), 0);
        while (MPTestDriver::step())
            MPTestDriver::waitForEvents();
        mModel->mpTestListeners.erase(&lReader);
        QCOMPARE(int(lReader.raw.size()), 30);
        for (std::size_t i = 0; i < lReader.raw.size(); ++i) {
            QCOMPARE(lReader.raw[i], int(i) + 1);
            QCOMPARE(lReader.smooth[i], int(i));
        }
        QVERIFY(lReader.sameIntensities);
        // The final calculation keeps the series the test ended with.
        const ResultData *lData = mModel->getCurrentResult()->getResultData(EyeRight);
        // After 30 raw points the finished result keeps 29 smoothed ones, the series as it stood
        // at the last event.
        QCOMPARE(int(central ? lData->numberCentreSmoothPoints() : lData->numberPeripheralSmoothPoints()), 29);
    }

    void everyPointLiesInsideThePlotsAxes_data()
    {
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<double>("macularPigment");
        // Age about 6 with low MP, a middle-aged adult, and age about 99 with high MP, so the axes
        // are checked at both ends of the observer range.
        QTest::newRow("child") << QDate::currentDate().year() - 6 << 0.15;
        QTest::newRow("adult") << 1970 << 0.45;
        QTest::newRow("aged, high MP") << QDate::currentDate().year() - 99 << 0.75;
    }
    void everyPointLiesInsideThePlotsAxes()
    {
        QFETCH(int, birthYear);
        QFETCH(double, macularPigment);
        // The observer's MP is fixed per patient: take the first new patient near the wanted one.
        Patient lPatient;
        // Adds up to 200 patients, stopping at the first whose simulated observer MP lies within
        // 0.03 of the wanted value. The check after the loop fails the row if none did.
        for (int i = 0; i < 200; ++i) {
            lPatient = Patient();
            lPatient.setName(Name("Range", "Rita"));
            lPatient.setDateBirth(EDate(birthYear, 1, 1, false));
            QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
            if (std::fabs(MPTestDriver::observerMacularPigment(lPatient.pId()) - macularPigment) < 0.03)
                break;
        }
        QVERIFY(std::fabs(MPTestDriver::observerMacularPigment(lPatient.pId()) - macularPigment) < 0.03);
        Patient lFilled;
        QCOMPARE(mModel->setPatientUnderTest(lPatient.pId(), EyeLeft, lFilled), 0);
        // Central then peripheral on the left eye, so all six series and both minima exist.
        for (bool lCentral : {true, false}) {
            QCOMPARE(mModel->startMPTest(lPatient.pId(), EyeLeft, lCentral), 0);
            MPTestDriver::runToEnd();
        }
        const ResultData *lData = mModel->getCurrentResult()->getResultData(EyeLeft);
        const std::vector<Point> *lSeries[] = {&lData->centreFlickerPoints(), &lData->peripheralFlickerPoints(),
                                               &lData->centreRawPoints(),     &lData->peripheralRawPoints(),
                                               &lData->centreSmoothPoints(),  &lData->peripheralSmoothPoints()};
        for (const std::vector<Point> *lPoints : lSeries) {
            QVERIFY(!lPoints->empty());
            for (const Point &lPoint : *lPoints) {
                // Both bounds are strict: a point on an axis limit fails, and the value is printed
                // on failure.
                QVERIFY2(lPoint.blueIntensity() > 2.0 && lPoint.blueIntensity() < 10.0, qPrintable(QString::number(lPoint.blueIntensity())));
                QVERIFY2(lPoint.frequency() > 5.0 && lPoint.frequency() < 55.0, qPrintable(QString::number(lPoint.frequency())));
            }
        }
        // The minima lie inside the sweep, so both curves have points on either side.
        for (const Point &lMinimum : {lData->minimumCentrePoint(), lData->minimumPeripheralPoint()}) {
            // Both minima are compared with the centre series' first raw and last smoothed
            // intensities, so each curve has points below and above them.
            QVERIFY(lMinimum.blueIntensity() > lData->centreRawPoints().front().blueIntensity());
            QVERIFY(lMinimum.blueIntensity() < lData->centreSmoothPoints().back().blueIntensity());
        }
        // The absolute MP from the two minima must track the observer within 0.1.
        QVERIFY(std::fabs(lData->mpValue(MPValueAbsolute) - MPTestDriver::observerMacularPigment(lPatient.pId())) < 0.1);
    }

    void pauseHoldsTheTestUntilUnpaused()
    {
        RecordingListeners lListeners;
        QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, true), 0);
        QVERIFY(MPTestDriver::step());
        // Pausing or unpausing twice returns 6 the second time and changes nothing.
        QCOMPARE(mModel->pauseMPTest(), 0);
        QVERIFY(mModel->isPausedMPTest());
        QCOMPARE(mModel->pauseMPTest(), 6);
        // While paused, step() advances nothing and the instrument keeps its running state.
        QVERIFY(!MPTestDriver::step());
        MPTestDriver::waitForEvents();
        QCOMPARE(Instrument::instance()->state(), int(Instrument::RunningTest));
        QCOMPARE(mModel->unpauseMPTest(), 0);
        QVERIFY(!mModel->isPausedMPTest());
        QCOMPARE(mModel->unpauseMPTest(), 6);
        QVERIFY(MPTestDriver::step());
        // The pause and unpause events, "mp 8 c" and "mp 9 c", fall between the first two
        // flicker-phase events, and the test then carries on from where it stopped.
        const std::vector<std::string> lExpected{"state 3", "mp 0 c", "mp 1 c", "mp 8 c", "mp 9 c", "mp 1 c"};
        QCOMPARE(lListeners.take(), lExpected);
    }

    void abortStopsTheTestThroughTheModelOrTheInstrument_data()
    {
        QTest::addColumn<bool>("throughInstrument");
        QTest::newRow("model") << false;
        QTest::newRow("instrument") << true;
    }
    void abortStopsTheTestThroughTheModelOrTheInstrument()
    {
        QFETCH(bool, throughInstrument);
        RecordingListeners lListeners;
        QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, true), 0);
        // Stops partway into the main test: nine steps, with the test still running after each.
        for (int i = 0; i < 9; ++i)
            QVERIFY(MPTestDriver::step());
        // Either path must end the test the same way: the abort event, the state change, and no
        // central result and no dirty flag on the right eye.
        QCOMPARE(throughInstrument ? Instrument::instance()->abortTest() : mModel->abortMPTest(), 0);
        QVERIFY(!MPTestDriver::step());
        // Five flicker points, the end of the flicker phase, then three main points.
        const Events lExpected = opening("c", 3) + Events{"mp 7 c", "state 2"};
        QCOMPARE(lListeners.take(), lExpected);
        QVERIFY(!mModel->getCurrentResult()->getResultData(EyeRight)->containsCentralResult());
        QVERIFY(!mModel->getCurrentResult()->isDirty());
        // Without a test an abort changes nothing and tells no one.
        QVERIFY(mModel->abortMPTest() != 0);
        QVERIFY(lListeners.take().empty());
    }

    void startIsRefusedUnlessReady_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("otherPatient");
        QTest::addColumn<int>("injected");
        QTest::addColumn<int>("expected");
        // Each row sets up one reason for refusal and the code the second start must return. The
        // injected row expects the injected code back.
        QTest::newRow("instrument disconnected") << 0 << false << false << 0 << 6;
        QTest::newRow("instrument needs a reset") << 6 << false << false << 0 << 6;
        QTest::newRow("a test already runs") << 2 << true << false << 0 << 6;
        QTest::newRow("not the patient under test") << 2 << false << true << 0 << 4;
        QTest::newRow("injected failure") << 2 << false << false << 33 << 33;
    }
    void startIsRefusedUnlessReady()
    {
        QFETCH(int, state);
        QFETCH(bool, running);
        QFETCH(bool, otherPatient);
        QFETCH(int, injected);
        QFETCH(int, expected);
        if (running)
            QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, true), 0);
        MPTestDriver::waitForEvents();
        if (!running)
            Instrument::instance()->setState(state);
        MPTestDriver::injectFailure(injected);
        RecordingListeners lListeners;
        // Adding 1 to the id names a patient other than the one under test. A refused start must
        // send no events.
        QCOMPARE(mModel->startMPTest(mPatient.pId() + (otherPatient ? 1 : 0), EyeRight, true), expected);
        QVERIFY(lListeners.take().empty());
        if (injected != 0) // the injected code is used once
            QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, true), 0);
    }

    void aSavedResultComesBackLastWithAllItsData()
    {
        // With no result measured yet, saving is refused with 7.
        QCOMPARE(mModel->saveCurrentResultToDb("op"), 7);
        Operator lOperator("Olga", true);
        // Adds the operator that the save below is made under. The stored result must carry this
        // operator's id, set here by addThisOperator.
        QCOMPARE(mModel->addThisOperator(lOperator, ""), 0);
        // Central and peripheral test of the right eye (detailed mode), then a note.
        for (bool lCentral : {true, false}) {
            QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, lCentral), 0);
            MPTestDriver::runToEnd();
        }
        Result *lCurrent = mModel->getCurrentResult();
        lCurrent->setNote("first line\nsecond, \"quoted\"");
        QVERIFY(lCurrent->isExpertModeResult());
        // A copy taken before saving, compared later with what is read back.
        const ResultData lMeasured = *lCurrent->getResultData(EyeRight);
        QCOMPARE(mModel->saveCurrentResultToDb("Olga"), 0);
        QVERIFY(!lCurrent->isDirty());
        mModel->clearCurrentResult();
        QVERIFY(!mModel->getCurrentResult()->containsResult(true));

        std::vector<Result> lResults;
        QCOMPARE(mModel->getAllResultsBetweenDates(mPatient, EDate(), EDate(), lResults), 0);
        QCOMPARE(lResults.size(), std::size_t(1));
        const Result &lStored = lResults.back();
        QVERIFY(!lStored.isDirty());
        QCOMPARE(lStored.note(), std::string("first line\nsecond, \"quoted\""));
        QCOMPARE(lStored.operatorId(), lOperator.pId());
        QCOMPARE(lStored.instrumentation().serialNumber(), Instrument::instance()->serialNumber());
        // Accepts today or an earlier date, so a run that crosses midnight does not fail.
        QVERIFY(lStored.dateEntry() == EDate::today() || lStored.dateEntry() < EDate::today());
        QVERIFY(lStored.resultDataPId(EyeRight) > 0);
        // The left eye was not tested, so it has no stored data row.
        QVERIFY(lStored.resultDataPId(EyeLeft) <= 0);
        QVERIFY(lStored.isExpertModeResult());
        ResultData lReadBack = *lStored.getResultData(EyeRight);
        // The read-back copy takes the measured copy's id and dirty flag, which differ between the
        // two. Every other field must then match exactly.
        lReadBack.setPId(lMeasured.pId());
        lReadBack.setDirty(lMeasured.isDirty());
        QVERIFY(lReadBack == lMeasured);

        Patient lCounted;
        lCounted.setPId(mPatient.pId());
        QCOMPARE(mModel->getPatient(lCounted), 0);
        // The patient's test count comes from the stored results, both when read alone and in
        // getAll().
        QCOMPARE(lCounted.numberOfTests(EyeRight), 1);
        QCOMPARE(lCounted.numberOfTests(EyeLeft), 0);
        std::vector<Patient> lAll;
        QCOMPARE(mModel->getAll(lAll), 0);
        QCOMPARE(lAll.at(0).numberOfTests(EyeRight), 1);

        // A second test of the left eye is stored after the first.
        QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeLeft, true), 0);
        MPTestDriver::runToEnd();
        QCOMPARE(mModel->saveCurrentResultToDb("Olga"), 0);
        lResults.clear();
        QCOMPARE(mModel->getAllResultsBetweenDates(mPatient, EDate(), EDate(), lResults), 0);
        QCOMPARE(lResults.size(), std::size_t(2));
        QVERIFY(lResults[1].resultDataPId(EyeLeft) > 0);
        // Results come back in id order, so the later save is last.
        QVERIFY(lResults[0].pId() < lResults[1].pId());

        // loadResultData refills a stored entry.
        Result lEntry = lResults[0];
        // The right eye's data is emptied in the copy only. loadResultData must fill it again from
        // the database, peripheral result included.
        lEntry.getResultData(EyeRight)->clear();
        QCOMPARE(mModel->loadResultData(lEntry), 0);
        QVERIFY(lEntry.getResultData(EyeRight)->containsPeripheralResult());
    }

    void theMeasuredMpFollowsTheObserver()
    {
        // The observer's central minimum lies MP / 0.24 above the peripheral one, so both the
        // estimated and the absolute MP must come back near the observer's MP (within the
        // 0.22 blue-intensity step of the test, 0.22 * 0.24 / 2 = 0.026, plus the noise).
        for (bool lCentral : {true, false}) {
            QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, lCentral), 0);
            MPTestDriver::runToEnd();
        }
        const double lObserver = MPTestDriver::observerMacularPigment(mPatient.pId());
        const ResultData *lData = mModel->getCurrentResult()->getResultData(EyeRight);
        // Both MP kinds must exist after a central and a peripheral test of the same eye.
        QVERIFY(lData->hasMpValue(MPValueEstimated));
        QVERIFY(lData->hasMpValue(MPValueAbsolute));
        QVERIFY2(std::fabs(lData->mpValue(MPValueEstimated) - lObserver) < 0.1,
                 qPrintable(QString("%1 vs %2").arg(lData->mpValue(MPValueEstimated)).arg(lObserver)));
        QVERIFY2(std::fabs(lData->mpValue(MPValueAbsolute) - lObserver) < 0.1,
                 qPrintable(QString("%1 vs %2").arg(lData->mpValue(MPValueAbsolute)).arg(lObserver)));
        // The observer's own MP is the reference, so a clean test of an ordinary eye is accepted
        // and can be graph adjusted.
        QCOMPARE(lData->centreConfidenceLevel(), ConfidenceAccept);
        QCOMPARE(lData->peripheralConfidenceLevel(), ConfidenceAccept);
        QVERIFY(mModel->isConfidenceLevelAcceptable(lData->centreConfidenceLevel()));
        // More than two smoothed central points are required for the result to be graph adjusted.
        QVERIFY(lData->numberCentreSmoothPoints() > 2);
    }

    void aGraphAdjustmentSetsItsValueWithoutACalculationEvent()
    {
        for (bool lCentral : {true, false}) {
            QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, lCentral), 0);
            MPTestDriver::runToEnd();
        }
        // Drains the test's events before recording, so that only events from the picks could
        // appear.
        MPTestDriver::waitForEvents();
        RecordingListeners lListeners;
        // Points picked on the curves far above both minima (the observer's minima lie near 5
        // and 6), so the calculation takes them as they are: MP = (9.0 - 7.0) * 0.24 = 0.48.
        const ResultData *lData = mModel->getCurrentResult()->getResultData(EyeRight);
        const Point lPeripheral(7.0, mModel->calculatedPeripheralFrequency(*lData, 7.0));
        const Point lCentre(9.0, mModel->calculatedCentreFrequency(*lData, 9.0));
        // Checks that the picked points really lie well above both minima, which the 0.48 in the
        // worked example relies on.
        QVERIFY(lPeripheral.frequency() > lData->minimumPeripheralPoint().frequency() + 3.0);
        QVERIFY(lCentre.frequency() > lData->minimumCentrePoint().frequency() + 3.0);
        QCOMPARE(mModel->setGraphEstimatedMPValue(lPeripheral, false), 0);
        QCOMPARE(mModel->setGraphEstimatedMPValue(lCentre, true), 0);
        QCOMPARE(mModel->getCurrentResult()->centreGraphEstimatedBlueIntensity(EyeRight), 9.0);
        QCOMPARE(mModel->getCurrentResult()->peripheralGraphEstimatedBlueIntensity(EyeRight), 7.0);
        double lValue = 0;
        ConfidenceLevel lLevel = ConfidenceNotMeasured;
        // The MP chosen for the eye is the graph-adjusted one, 0.48, and setting the picks sends
        // no event.
        QCOMPARE(int(mModel->getAppropriateMPValue(EyeRight, *mModel->getCurrentResult(), lValue, lLevel)), 2);
        QCOMPARE(lValue, 0.48);
        QVERIFY(lListeners.take().empty());
    }

    void aGraphAdjustmentIsTakenOnlyForTheEyeUnderTest()
    {
        for (bool lCentral : {true, false}) {
            QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, lCentral), 0);
            MPTestDriver::runToEnd();
        }
        Result *lCurrent = mModel->getCurrentResult();
        const ResultData *lData = lCurrent->getResultData(EyeRight);
        const Point lCentre(10.0, mModel->calculatedCentreFrequency(*lData, 10.0));
        // init() put the right eye under test, so a pick for the left eye is refused with 6.
        // Neither eye's stored intensity changes, and the left data stays clean.
        QCOMPARE(mModel->setGraphEstimatedMPValue(lCentre, true, EyeLeft), 6);
        QCOMPARE(lCurrent->centreGraphEstimatedBlueIntensity(EyeLeft), 0.0);
        QCOMPARE(lCurrent->centreGraphEstimatedBlueIntensity(EyeRight), 0.0);
        QVERIFY(!lData->hasMpValue(MPValueGraphAdjusted));
        QVERIFY(!lCurrent->getResultData(EyeLeft)->isDirty());
        QCOMPARE(mModel->setGraphEstimatedMPValue(lCentre, true, EyeRight), 0);
        QCOMPARE(lCurrent->centreGraphEstimatedBlueIntensity(EyeRight), 10.0);
        QCOMPARE(lCurrent->centreGraphEstimatedBlueIntensity(EyeLeft), 0.0);
        QVERIFY(lData->hasMpValue(MPValueGraphAdjusted));
    }

    // A pick on one eye's curve never reaches the other eye: neither its graph-adjusted MP
    // nor its clearing.
    void eachEyeKeepsItsOwnPicks()
    {
        // Each eye is put under test before its central and peripheral runs; a pick is taken only
        // for the eye under test.
        for (Eye lEye : {EyeRight, EyeLeft}) {
            Patient lPatient;
            QCOMPARE(mModel->setPatientUnderTest(mPatient.pId(), lEye, lPatient), 0);
            for (bool lCentral : {true, false}) {
                QCOMPARE(mModel->startMPTest(mPatient.pId(), lEye, lCentral), 0);
                MPTestDriver::runToEnd();
            }
        }
        Result *lCurrent = mModel->getCurrentResult();
        // These pointers are held across the later calls; the checks rely on the result keeping
        // the same per-eye data objects.
        const ResultData *lLeft = lCurrent->getResultData(EyeLeft);
        const ResultData *lRight = lCurrent->getResultData(EyeRight);
        const Point lLeftPeripheral(7.0, mModel->calculatedPeripheralFrequency(*lLeft, 7.0));
        // The left eye is still under test from the loop's last pass.
        QCOMPARE(mModel->setGraphEstimatedMPValue(lLeftPeripheral, false, EyeLeft), 0);
        QVERIFY(lLeft->hasMpValue(MPValueGraphAdjusted));
        const double lLeftOwn = lLeft->mpValue(MPValueGraphAdjusted);

        Patient lPatient;
        QCOMPARE(mModel->setPatientUnderTest(mPatient.pId(), EyeRight, lPatient), 0);
        const Point lRightCentre(9.0, mModel->calculatedCentreFrequency(*lRight, 9.0));
        QCOMPARE(mModel->setGraphEstimatedMPValue(lRightCentre, true, EyeRight), 0);
        QVERIFY(lRight->hasMpValue(MPValueGraphAdjusted));
        const double lRightValue = lRight->mpValue(MPValueGraphAdjusted);
        QCOMPARE(lCurrent->centreGraphEstimatedBlueIntensity(EyeLeft), 0.0);
        // The right eye's centre pick leaves the left eye's centre intensity at 0 and its MP
        // unchanged.
        QCOMPARE(lLeft->mpValue(MPValueGraphAdjusted), lLeftOwn);

        // The left eye picked again on the same point still uses its own fitted centre.
        QCOMPARE(mModel->setPatientUnderTest(mPatient.pId(), EyeLeft, lPatient), 0);
        QCOMPARE(mModel->setGraphEstimatedMPValue(lLeftPeripheral, false, EyeLeft), 0);
        // Picking the same left point again gives the same MP. The value comes from the left eye's
        // own curve, not from the right eye's later pick.
        QCOMPARE(lLeft->mpValue(MPValueGraphAdjusted), lLeftOwn);

        // Clears the left eye's central and then peripheral result. The right eye's pick of 9.0
        // and its MP must survive both.
        mModel->clearCurrentResult(true, EyeLeft);
        mModel->clearCurrentResult(false, EyeLeft);
        QCOMPARE(lCurrent->peripheralGraphEstimatedBlueIntensity(EyeLeft), 0.0);
        QCOMPARE(lCurrent->centreGraphEstimatedBlueIntensity(EyeRight), 9.0);
        QCOMPARE(lRight->mpValue(MPValueGraphAdjusted), lRightValue);
    }

    void aResultIsDetailedForAPeripheralTestOrADiabeticPatient_data()
    {
        QTest::addColumn<int>("diabetes");
        QTest::addColumn<bool>("peripheral");
        QTest::addColumn<bool>("detailed");
        // A result is detailed only when the patient's diabetes answer is yes or when a peripheral
        // test was run. An unknown answer counts as no.
        QTest::newRow("central test, no diabetes") << int(AnswerNo) << false << false;
        QTest::newRow("central test, diabetes unknown") << int(AnswerUnknown) << false << false;
        QTest::newRow("central test, diabetes") << int(AnswerYes) << false << true;
        QTest::newRow("peripheral test, no diabetes") << int(AnswerNo) << true << true;
    }
    void aResultIsDetailedForAPeripheralTestOrADiabeticPatient()
    {
        QFETCH(int, diabetes);
        QFETCH(bool, peripheral);
        QFETCH(bool, detailed);
        Patient lPatient = mPatient;
        lPatient.setDiabetes(static_cast<Answer>(diabetes));
        QCOMPARE(mModel->editThisPatient(lPatient, "op"), 0);
        Patient lFilled;
        // Put under test again after the edit, so the model works with the changed diabetes
        // answer.
        QCOMPARE(mModel->setPatientUnderTest(mPatient.pId(), EyeRight, lFilled), 0);
        QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, true), 0);
        MPTestDriver::runToEnd();
        if (peripheral) {
            // Drains the central run's events before the peripheral test starts.
            MPTestDriver::waitForEvents();
            QCOMPARE(mModel->startMPTest(mPatient.pId(), EyeRight, false), 0);
            MPTestDriver::runToEnd();
        }
        QCOMPARE(mModel->getCurrentResult()->isExpertModeResult(), detailed);
        QCOMPARE(mModel->saveCurrentResultToDb("op"), 0);
        std::vector<Result> lResults;
        QCOMPARE(mModel->getAllResultsBetweenDates(mPatient, EDate(), EDate(), lResults), 0);
        QCOMPARE(lResults.size(), std::size_t(1));
        // The detailed flag is stored and read back unchanged.
        QCOMPARE(lResults.front().isExpertModeResult(), detailed);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestMPTestSequence)
#include "tst_mp_test_sequence.moc"
