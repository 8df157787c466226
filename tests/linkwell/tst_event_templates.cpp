/*
 * Tests ThreadSafeEventGenerator, QueuedEventThread and CountingSemaphore. The generator tests
 * register Recorder listeners that each append their one-character name and the event to a shared
 * log string, so comparing that string shows who was called and in what order, including when the
 * set changes inside a handler, a listener deletes itself, a handler notifies again or other
 * threads add and remove listeners. The queue tests post heap Records to a TestQueue whose handler
 * stores each value and thread id and then releases mHandled; the test acquires that semaphore to
 * wait for handled records. Record::sAlive counts live records, showing which ones were freed.
 */
#include "counting_semaphore.h"
#include "queued_event_thread.h"
#include "thread_safe_event_generator.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using Veskar::CountingSemaphore;
using Veskar::EventListener;
using Veskar::QueuedEventThread;
using Veskar::ThreadSafeEventGenerator;

namespace {

using Generator = ThreadSafeEventGenerator<int>;

// Writes "<name><event>" to a shared log, then runs its action.
class Recorder : public EventListener<int>
{
public:
    // The defaults let arrays of Recorders be built first and named and given a log afterwards, as
    // Listeners does.
    Recorder(char aName = '?', QString *aLog = nullptr) : mName(aName), mLog(aLog) {}
    void changeEventHandler(int &aEvent) override
    {
        // Counted even without a log; atomic because two threads notify in
        // concurrentChangesAndNotifies.
        ++mCalls;
        // Listener '2' handling event 7, for example, appends "27".
        if (mLog)
            *mLog += QString(QChar(mName)) + QString::number(aEvent);
        if (mAction)
            mAction(aEvent);
    }
    char mName;
    QString *mLog;
    std::atomic<int> mCalls{0};
    std::function<void(int &)> mAction;
};

// Listeners at ascending addresses, so set order is array order.
struct Listeners {
    explicit Listeners(QString *aLog)
    {
        // Names '0' to '3' match the digits the data tables use to pick a listener.
        for (int lIndex = 0; lIndex < 4; ++lIndex) {
            mItems[lIndex].mName = char('0' + lIndex);
            mItems[lIndex].mLog = aLog;
        }
    }
    Recorder mItems[4];
};

struct Record {
    // Constructor and destructor keep sAlive equal to the number of Records in existence, so
    // comparing it before and after shows whether every posted record was deleted.
    explicit Record(int aValue) : mValue(aValue) { ++sAlive; }
    ~Record() { --sAlive; }
    int mValue;
    static std::atomic<int> sAlive;
};
std::atomic<int> Record::sAlive{0};

class TestQueue : public QueuedEventThread<Record>
{
public:
    // Derived members are destroyed before the base destructor runs, and handleEvent touches them,
    // so the thread must be stopped here first.
    ~TestQueue() override { stopThread(); }

    // Releases the work semaphore with no record posted, so the thread wakes to an empty queue.
    void wakeWithoutRecord() { mWorkSemaphore.release(); }

    std::function<void(Record *)> mBeforeHandled;
    std::vector<int> mValues;          // touched only on the queue thread until it has stopped
    std::vector<Qt::HANDLE> mThreads;  // likewise
    // Released once per handled record; acquiring N of it waits for N records.
    CountingSemaphore mHandled;

protected:
    void handleEvent(Record *aRecord) override
    {
        mValues.push_back(aRecord->mValue);
        mThreads.push_back(QThread::currentThreadId());
        if (mBeforeHandled)
            mBeforeHandled(aRecord);
        // Released last, so a test thread that acquires it sees the value and thread id already
        // stored.
        mHandled.release();
    }

public:
    // Requests the stop from inside a handler; records posted before it are expected to stay
    // unhandled.
    void stopFromHandler() { mStopSemaphore.release(); }
    void stop() { stopThread(); }
};

} // namespace

class TestEventTemplates : public QObject
{
    Q_OBJECT
private slots:
    // Each listener is held once; removing an absent one or a null one changes nothing.
    void listenerSet_data()
    {
        // Tokens separated by spaces: '+' or '-', then a listener digit or 'n' for null.
        QTest::addColumn<QString>("operations");
        // The names expected to be called, in call order.
        QTest::addColumn<QString>("called");
        QTest::newRow("added twice is called once") << "+0 +0" << "0";
        QTest::newRow("removing an absent one") << "+0 -1" << "0";
        QTest::newRow("removed one not called") << "+0 +1 -0" << "1";
        QTest::newRow("removed and added again") << "+0 -0 +0" << "0";
        QTest::newRow("null ignored") << "+n +2 -n" << "2";
        // Added in any order, listeners are called in address order, which Listeners makes array
        // order.
        QTest::newRow("all in address order") << "+3 +1 +2 +0" << "0123";
    }
    void listenerSet()
    {
        QFETCH(QString, operations);
        QFETCH(QString, called);
        QString lLog;
        Listeners lListeners(&lLog);
        Generator lGenerator;
        for (const QString &lOperation : operations.split(' ')) {
            // 'n' stands for a null listener; any other character is read as an index into the
            // array.
            EventListener<int> *lTarget =
                lOperation.at(1) == 'n' ? nullptr : &lListeners.mItems[lOperation.at(1).digitValue()];
            if (lOperation.at(0) == '+')
                lGenerator.addListener(lTarget);
            else
                lGenerator.removeListener(lTarget);
        }
        lGenerator.notifyListeners(7);
        QString lExpected;
        // Each name is followed by the event, so "0123" becomes "07172737".
        for (QChar lName : called)
            lExpected += lName + QString("7");
        QCOMPARE(lLog, lExpected);
    }

    // Listener 1 changes the set from inside its handler; the round goes on, skipping only
    // listeners that are gone when their turn comes.
    void setChangedDuringNotify_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("firstRound");
        QTest::addColumn<QString>("secondRound");
        // Listener 1 has already run when it removes itself, so the first round is whole and only
        // the second lacks it.
        QTest::newRow("removes itself") << "-1" << "012" << "02";
        // Listener 2 is gone before its turn, so neither round reaches it.
        QTest::newRow("removes a later one") << "-2" << "01" << "01";
        QTest::newRow("removes an earlier one") << "-0" << "012" << "12";
        // The action string is read in pairs, so "-1-2" removes both listeners.
        QTest::newRow("removes itself and a later one") << "-1-2" << "01" << "0";
        // Listener 3 sorts after 2 yet is not called in the round during which it was added.
        QTest::newRow("adds a new one") << "+3" << "012" << "0123";
        // Removed and added back before its turn, listener 2 is still called in the first round.
        QTest::newRow("removes then adds a later one") << "-2+2" << "012" << "012";
    }
    void setChangedDuringNotify()
    {
        QFETCH(QString, action);
        QFETCH(QString, firstRound);
        QFETCH(QString, secondRound);
        QString lLog;
        Listeners lListeners(&lLog);
        Generator lGenerator;
        for (int lIndex = 0; lIndex < 3; ++lIndex)
            lGenerator.addListener(&lListeners.mItems[lIndex]);
        // The action runs only in the first round, so the second round shows the set it left
        // behind.
        bool lDone = false;
        lListeners.mItems[1].mAction = [&](int &) {
            if (lDone)
                return;
            lDone = true;
            for (int lPos = 0; lPos + 1 < action.size(); lPos += 2) {
                Recorder *lTarget = &lListeners.mItems[action.at(lPos + 1).digitValue()];
                if (action.at(lPos) == '+')
                    lGenerator.addListener(lTarget);
                else
                    lGenerator.removeListener(lTarget);
            }
        };
        lGenerator.notifyListeners(7);
        // Removing the event digit leaves only the names.
        QCOMPARE(lLog.remove('7'), firstRound);
        lLog.clear();
        lGenerator.notifyListeners(8);
        QCOMPARE(lLog.remove('8'), secondRound);
    }

    void listenerDeletingItselfDuringNotify()
    {
        QString lLog;
        Listeners lListeners(&lLog);
        Generator lGenerator;
        // Held on the heap so its handler can remove and delete it while the round is under way.
        auto *lSelfDeleting = new Recorder('x', &lLog);
        lSelfDeleting->mAction = [&](int &) {
            lGenerator.removeListener(lSelfDeleting);
            delete lSelfDeleting; // a later turn must not touch it (AddressSanitizer)
        };
        lGenerator.addListener(&lListeners.mItems[0]);
        lGenerator.addListener(lSelfDeleting);
        lGenerator.addListener(&lListeners.mItems[1]);
        lGenerator.notifyListeners(5);
        QCOMPARE(lLog.count('x'), 1);
        // The heap listener's address relative to the array is not fixed, so only that each
        // listener was called is checked, not the order.
        QVERIFY(lLog.contains("05") && lLog.contains("15"));
        lLog.clear();
        lGenerator.notifyListeners(6);
        // In the second round only the two array listeners remain.
        QCOMPARE(lLog, QString("0616"));
    }

    // The mutex is recursive: a listener may notify the same generator again.
    void listenerNotifiesAgain()
    {
        QString lLog;
        Listeners lListeners(&lLog);
        Generator lGenerator;
        lGenerator.addListener(&lListeners.mItems[0]);
        lGenerator.addListener(&lListeners.mItems[1]);
        lListeners.mItems[0].mAction = [&](int &aEvent) {
            if (aEvent == 1)
                lGenerator.notifyListeners(2);
        };
        lGenerator.notifyListeners(1);
        // Listener 0 gets 1 ("01") and notifies 2 from its handler, so 0 and 1 get 2 ("02", "12")
        // before the outer round goes on to listener 1 ("11").
        QCOMPARE(lLog, QString("01021211"));
    }

    void concurrentChangesAndNotifies()
    {
        Generator lGenerator;
        Recorder lPermanent;
        lGenerator.addListener(&lPermanent);
        // Two threads each notify kNotifies times, so the permanent listener must be called
        // exactly 2 * kNotifies times.
        constexpr int kNotifies = 2000;
        std::atomic<bool> lStop{false};
        std::vector<std::thread> lChangers;
        for (int lThread = 0; lThread < 3; ++lThread)
            lChangers.emplace_back([&] {
                // Each changer thread owns its listeners; lStop is only checked after the remove
                // pass, so all four are out of the set before the array is destroyed.
                Recorder lOwn[4];
                while (!lStop) {
                    for (Recorder &lListener : lOwn)
                        lGenerator.addListener(&lListener);
                    for (Recorder &lListener : lOwn)
                        lGenerator.removeListener(&lListener);
                }
            });
        std::thread lOther([&] {
            for (int lIndex = 0; lIndex < kNotifies; ++lIndex)
                lGenerator.notifyListeners(lIndex);
        });
        for (int lIndex = 0; lIndex < kNotifies; ++lIndex)
            lGenerator.notifyListeners(lIndex);
        lOther.join();
        // The changers stop only after both notifiers are done, so adds and removes overlap every
        // notification.
        lStop = true;
        for (std::thread &lThread : lChangers)
            lThread.join();
        QCOMPARE(lPermanent.mCalls.load(), 2 * kNotifies);
    }

    // Records are handled one at a time, in posting order, on the queue's own thread.
    void recordsHandledInOrderOnTheQueueThread()
    {
        const int lBefore = Record::sAlive;
        {
            TestQueue lQueue;
            for (int lIndex = 0; lIndex < 200; ++lIndex)
                lQueue.postEvent(new Record(lIndex));
            // Posted after the 200 records; the test expects a null post not to count as a handled
            // record.
            lQueue.postEvent(nullptr);
            // Waits up to 60 s for all 200 records; the next line shows there was no 201st.
            QVERIFY(lQueue.mHandled.tryAcquire(200, 60000));
            QVERIFY(!lQueue.mHandled.tryAcquire(1));
            QCOMPARE(lQueue.mValues.size(), size_t(200));
            for (int lIndex = 0; lIndex < 200; ++lIndex)
                QCOMPARE(lQueue.mValues[size_t(lIndex)], lIndex);
            // Every record ran on one thread, which is not the test's thread.
            QVERIFY(lQueue.mThreads.front() != QThread::currentThreadId());
            QVERIFY(std::all_of(lQueue.mThreads.begin(), lQueue.mThreads.end(),
                                [&](Qt::HANDLE aId) { return aId == lQueue.mThreads.front(); }));
        }
        // The queue is destroyed at the end of the block, and every record must have been deleted
        // by then.
        QCOMPARE(Record::sAlive.load(), lBefore);
    }

    void postsFromManyThreadsKeepEachThreadsOrder()
    {
        TestQueue lQueue;
        std::vector<std::thread> lPosters;
        for (int lThread = 0; lThread < 4; ++lThread)
            lPosters.emplace_back([&, lThread] {
                for (int lIndex = 0; lIndex < 250; ++lIndex)
                    lQueue.postEvent(new Record(lThread * 1000 + lIndex));
            });
        for (std::thread &lThread : lPosters)
            lThread.join();
        QVERIFY(lQueue.mHandled.tryAcquire(1000, 60000));
        std::map<int, int> lNext;
        for (int lValue : lQueue.mValues) {
            // Keeps, for each poster, the index expected next; records from different posters may
            // interleave freely.
            QCOMPARE(lValue % 1000, lNext[lValue / 1000]);
            ++lNext[lValue / 1000];
        }
        // All four posters appear in the handled values.
        QCOMPARE(lNext.size(), size_t(4));
    }

    void emptyWakeUpsAreHarmless()
    {
        TestQueue lQueue;
        lQueue.wakeWithoutRecord();
        lQueue.wakeWithoutRecord();
        lQueue.postEvent(new Record(42));
        lQueue.wakeWithoutRecord();
        QVERIFY(lQueue.mHandled.tryAcquire(1, 60000));
        lQueue.postEvent(new Record(43));
        QVERIFY(lQueue.mHandled.tryAcquire(1, 60000));
        // Empty wake-ups handle nothing, so only the two posted values are present, in order.
        QCOMPARE(lQueue.mValues, (std::vector<int>{42, 43}));
    }

    // A record queued behind a stop is never handled; destruction frees it.
    void recordsLeftAtStopAreFreed()
    {
        const int lBefore = Record::sAlive;
        auto lQueue = std::make_unique<TestQueue>();
        // While record 1 is handled, records 2 and 3 are posted and the stop is requested.
        lQueue->mBeforeHandled = [&](Record *aRecord) {
            if (aRecord->mValue == 1) {
                lQueue->postEvent(new Record(2));
                lQueue->postEvent(new Record(3));
                lQueue->stopFromHandler();
            }
        };
        lQueue->postEvent(new Record(1));
        QVERIFY(lQueue->mHandled.tryAcquire(1, 60000));
        // stop joins the thread, so reading mValues afterwards is not a race.
        lQueue->stop();
        QCOMPARE(lQueue->mValues, std::vector<int>{1});
        // Records 2 and 3 were never handled and are still alive inside the queue.
        QCOMPARE(Record::sAlive.load(), lBefore + 2);
        lQueue.reset();
        // Destroying the queue deletes the records it still holds.
        QCOMPARE(Record::sAlive.load(), lBefore);
    }

    void destroyedWhileIdle()
    {
        TestQueue lQueue;
        // The thread is running from construction; stop leaves it finished without handling
        // anything.
        QVERIFY(lQueue.isRunning());
        lQueue.stop();
        QVERIFY(lQueue.isFinished());
        QVERIFY(lQueue.mValues.empty());
    }

    void semaphoreCounts_data()
    {
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("released");
        QTest::addColumn<int>("taken");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<int>("left");
        // "enough": 1 initial plus 2 released makes 3, all taken, 0 left; "one short": 2
        // available, 3 asked, refused, and the 2 stay.
        QTest::newRow("enough") << 1 << 2 << 3 << true << 0;
        QTest::newRow("one short") << 0 << 2 << 3 << false << 2;
        QTest::newRow("nothing released") << 0 << 0 << 1 << false << 0;
    }
    void semaphoreCounts()
    {
        QFETCH(int, initial);
        QFETCH(int, released);
        QFETCH(int, taken);
        QFETCH(bool, granted);
        QFETCH(int, left);
        CountingSemaphore lSemaphore(initial);
        // A release of zero is skipped, not passed on.
        if (released)
            lSemaphore.release(released);
        // A timeout of 0 means the answer comes without waiting.
        QCOMPARE(lSemaphore.tryAcquire(taken, 0), granted);
        QCOMPARE(lSemaphore.available(), left);
    }

    void semaphoreWakesAWaiter()
    {
        CountingSemaphore lSemaphore;
        int lData = 0;
        std::thread lWaiter([&] {
            lSemaphore.acquire();
            lData += 1; // ordered after the release below (ThreadSanitizer)
        });
        // Written before the release, so the waiter, adding 1 after its acquire, leaves 42.
        lData = 41;
        lSemaphore.release();
        lWaiter.join();
        QCOMPARE(lData, 42);
    }
};

QTEST_GUILESS_MAIN(TestEventTemplates)
#include "tst_event_templates.moc"
