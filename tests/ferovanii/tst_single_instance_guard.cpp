#include "single_instance_guard.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSharedMemory>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

// The guard between the desktop program and the console: one holder at a time, across
// processes, and a holder that crashed never locks the programs out.
class TstSingleInstanceGuard : public QObject
{
    Q_OBJECT

private:
    // A key of this test run only, so a FerovanII running on the machine is left alone. Taken
    // once: a forked child must use the parent's key, not one made from its own process id.
    QString key() const
    {
        static const QString sKey = QStringLiteral("fv-guard-test-%1").arg(QCoreApplication::applicationPid());
        return sKey;
    }

private slots:
    void theProgramsShareOneKey()
    {
        QCOMPARE(QString::fromLatin1(SingleInstanceGuard::sharedKey),
                 QStringLiteral("Zgwxrge FA Nbgnqdfhygz Hfzpau Ptc Ebm"));
    }

    void aSecondGuardInTheSameProcessIsRefused()
    {
        SingleInstanceGuard lFirst(key());
        QVERIFY(lFirst.tryAcquire());
        SingleInstanceGuard lSecond(key());
        QVERIFY(!lSecond.tryAcquire());
        QVERIFY(lFirst.isHeld());
        // Refusing the second must not have removed the holder's segment.
        SingleInstanceGuard lThird(key());
        QVERIFY(!lThird.tryAcquire());
    }

    void theGuardIsFreeAgainOnceReleased()
    {
        {
            SingleInstanceGuard lFirst(key());
            QVERIFY(lFirst.tryAcquire());
        }
        SingleInstanceGuard lSecond(key());
        QVERIFY(lSecond.tryAcquire());
    }

    void aLiveHolderInAnotherProcessWins()
    {
        int lToChild[2];
        int lToParent[2];
        QVERIFY(pipe(lToChild) == 0 && pipe(lToParent) == 0);
        const pid_t lChild = fork();
        QVERIFY(lChild >= 0);
        if (lChild == 0) {
            QSharedMemory lMemory(key());
            const char lReady = lMemory.create(1) ? 'y' : 'n';
            (void)!write(lToParent[1], &lReady, 1);
            char lGo = 0;
            (void)!read(lToChild[0], &lGo, 1);
            lMemory.detach();
            _exit(0);
        }
        char lReady = 0;
        QCOMPARE(read(lToParent[0], &lReady, 1), ssize_t(1));
        QCOMPARE(lReady, 'y');

        SingleInstanceGuard lGuard(key());
        const bool lTakenWhileHeld = lGuard.tryAcquire();

        const char lGo = 'g';
        QCOMPARE(write(lToChild[1], &lGo, 1), ssize_t(1));
        int lStatus = 0;
        waitpid(lChild, &lStatus, 0);
        QVERIFY(!lTakenWhileHeld);
        QVERIFY(lGuard.tryAcquire());
    }

    void aSegmentLeftByACrashedHolderDoesNotBlock()
    {
        const pid_t lChild = fork();
        QVERIFY(lChild >= 0);
        if (lChild == 0) {
            // Ends without detaching, as a crash would: the segment stays behind.
            QSharedMemory *lMemory = new QSharedMemory(key());
            _exit(lMemory->create(1) ? 0 : 1);
        }
        int lStatus = 0;
        waitpid(lChild, &lStatus, 0);
        QVERIFY(WIFEXITED(lStatus));
        QCOMPARE(WEXITSTATUS(lStatus), 0);

        SingleInstanceGuard lGuard(key());
        QVERIFY(lGuard.tryAcquire());
        SingleInstanceGuard lSecond(key());
        QVERIFY(!lSecond.tryAcquire());
    }

    void theProgramLeavesQuietlyWhileTheGuardIsTaken()
    {
        SingleInstanceGuard lHeld;
        if (!lHeld.tryAcquire())
            QSKIP("a copy of FerovanII or tovrek7_test is running on this machine");
        QProcess lProgram;
        QProcessEnvironment lEnvironment = QProcessEnvironment::systemEnvironment();
        lEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Were it to start, it would find no database here and show its error.
        lEnvironment.insert(QStringLiteral("PGHOST"), QStringLiteral("/nonexistent/fv-socket"));
        lProgram.setProcessEnvironment(lEnvironment);
        lProgram.start(QStringLiteral(FV_PROGRAM), QStringList());
        QVERIFY(lProgram.waitForFinished(60000));
        QCOMPARE(lProgram.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lProgram.exitCode(), 0);
        QCOMPARE(lProgram.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TstSingleInstanceGuard)
#include "tst_single_instance_guard.moc"
