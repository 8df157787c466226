/*
 * Tests the single-instance guard and the build-date helpers. isOnlyInstance must take a
 * shared-memory segment under the native key from SingleInstanceGuard::nativeKeyFor and refuse
 * other takers while it is held. It must also not be locked out by a segment that a dead process
 * left behind. formatBuildDate turns a compiler date such as "Sep  8 2021" into "2021-09-08".
 */
#include "build_date.h"
#include "single_instance.h"
#include "single_instance_guard.h"

#include <QRegularExpression>
#include <QSharedMemory>
#include <QUuid>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QString uniqueKey()
{
    // A fresh UUID on each call keeps tests and reruns from meeting segments left by earlier runs.
    return "tovrek7_test guard " + QUuid::createUuid().toString();
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void firstInstanceHoldsTheSegment();
    void segmentOfACrashedProcessDoesNotLockOut();
    void buildDateIsParsed_data();
    void buildDateIsParsed();
    void buildDateStringIsCached();
};

void TestSingleInstance::firstInstanceHoldsTheSegment()
{
    const QString lKey = uniqueKey();
    QSharedMemory lFirst;
    QVERIFY(isOnlyInstance(lFirst, lKey));
    QCOMPARE(lFirst.nativeKey(), SingleInstanceGuard::nativeKeyFor(lKey));
    QVERIFY(lFirst.isAttached());
    QCOMPARE(lFirst.size() >= 1, true);

    // The clean-up of abandoned segments must not remove one that a running program holds.
    QSharedMemory lSecond;
    QVERIFY(!isOnlyInstance(lSecond, lKey));
    QSharedMemory lThird;
    QVERIFY(!isOnlyInstance(lThird, lKey));

    // Once all handles are detached, the key is free again for a new instance.
    lFirst.detach();
    lSecond.detach();
    lThird.detach();
    QSharedMemory lAfter;
    QVERIFY(isOnlyInstance(lAfter, lKey));
}

void TestSingleInstance::segmentOfACrashedProcessDoesNotLockOut()
{
    const QString lKey = uniqueKey();
    const pid_t lChild = fork();
    QVERIFY(lChild >= 0);
    if (lChild == 0)
    {
        // Holds the segment and dies without detaching, as a crashed program would.
        QSharedMemory lHolder;
        lHolder.setNativeKey(SingleInstanceGuard::nativeKeyFor(lKey));
        // _exit skips destructors, so the segment is never detached; exit status 0 means the child
        // did create it.
        _exit(lHolder.create(1, QSharedMemory::ReadWrite) ? 0 : 1);
    }
    int lStatus = 0;
    QCOMPARE(waitpid(lChild, &lStatus, 0), lChild);
    QVERIFY(WIFEXITED(lStatus));
    QCOMPARE(WEXITSTATUS(lStatus), 0);

    QSharedMemory lInstance;
    // Despite the leftover segment, the first caller here must win, and a second must still be
    // refused.
    QVERIFY(isOnlyInstance(lInstance, lKey));
    QSharedMemory lOther;
    QVERIFY(!isOnlyInstance(lOther, lKey));
}

void TestSingleInstance::buildDateIsParsed_data()
{
    QTest::addColumn<QString>("compilerDate");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two-digit day") << "Sep 18 2021" << "2021-09-18";
    QTest::newRow("space-padded day") << "Sep  8 2021" << "2021-09-08";
    QTest::newRow("january") << "Jan  1 2000" << "2000-01-01";
    QTest::newRow("december") << "Dec 31 1999" << "1999-12-31";
    // An unknown month gives 00 rather than failing.
    QTest::newRow("unknown month") << "Foo 05 2020" << "2020-00-05";
}

void TestSingleInstance::buildDateIsParsed()
{
    QFETCH(QString, compilerDate);
    QFETCH(QString, expected);
    // 16 bytes hold the 10 characters of YYYY-MM-DD plus the terminator.
    char lBuffer[16];
    formatBuildDate(compilerDate.toLatin1().constData(), lBuffer, sizeof(lBuffer));
    QCOMPARE(QString(lBuffer), expected);
}

void TestSingleInstance::buildDateStringIsCached()
{
    const char *lFirst = buildDateString();
    QVERIFY(QRegularExpression("^20\\d\\d-(0[1-9]|1[0-2])-(0[1-9]|[12]\\d|3[01])$").match(lFirst).hasMatch());
    // QCOMPARE on char pointers compares the text, so a second call must give the same date.
    QCOMPARE(buildDateString(), lFirst);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
