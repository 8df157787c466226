/*
 * Checks CDelayedCmd::start, which runs the given function once on a thread other than the
 * caller's. Releasing the only shared pointer waits for that call, whether the delay is 0 or 300
 * ms and still pending. Logging goes to a LogPerComponent at level 5 and is read back through
 * LogCapture, including the error logged when an empty function is given.
 */
#include "delayed_cmd.h"

#include <logging/log_capture.h>
#include <logging/log_per_component.h>

#include <QtTest>

#include <atomic>

class TestDelayedCmd : public QObject
{
    Q_OBJECT
private slots:
    void releaseWaitsForTheDelayedFunction_data();
    void releaseWaitsForTheDelayedFunction();
    void emptyFunctionIsLoggedNotFatal();
};

void TestDelayedCmd::releaseWaitsForTheDelayedFunction_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::newRow("no delay") << 0;
    QTest::newRow("released before the delay ends") << 300;
}

void TestDelayedCmd::releaseWaitsForTheDelayedFunction()
{
    QFETCH(int, delayMs);
    Veskar::LogCapture lCapture;
    Veskar::LogPerComponent lLog;
    lLog.enableLogging(5);
    std::atomic<int> lCalls{0};
    std::atomic<bool> lOnOtherThread{false};
    QThread *const lMain = QThread::currentThread();

    QSharedPointer<CDelayedCmd> lCmd = CDelayedCmd::start(
        [&] {
            // This is recorded inside the function, so the check after reset shows on which thread
            // it actually ran.
            lOnOtherThread = QThread::currentThread() != lMain;
            ++lCalls;
        },
        delayMs, lLog);
    // This drops the only reference. The checks that follow need the function to have run by the
    // time reset returns, even though 300 ms have not passed yet.
    lCmd.reset();

    QCOMPARE(lCalls.load(), 1);
    QVERIFY(lOnOtherThread.load());
    QVERIFY(lCapture.contains("CDelayedCmd: Executing delayed function", lLog.info));
}

void TestDelayedCmd::emptyFunctionIsLoggedNotFatal()
{
    Veskar::LogCapture lCapture;
    Veskar::LogPerComponent lLog;
    lLog.enableLogging(5);
    // An empty boost::function still gets the "Executing" line; the empty call is then logged as
    // an error instead of ending the test.
    QSharedPointer<CDelayedCmd> lCmd = CDelayedCmd::start(boost::function<void()>(), 0, lLog);
    lCmd.reset();
    QVERIFY(lCapture.contains("CDelayedCmd: Executing delayed function", lLog.info));
    QVERIFY(lCapture.contains("call to empty boost::function", lLog.error));
}

QTEST_GUILESS_MAIN(TestDelayedCmd)
#include "tst_delayed_cmd.moc"
