#include "single_instance_guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

// The guard between the desktop program and the console: one holder at a time, across
// processes, and a holder that crashed never locks the programs out.
class TstSingleInstanceGuard : public QObject
{
    Q_OBJECT

private:
    // Puts TMPDIR back as it was when the test leaves, whichever way it leaves.
    struct TmpdirRestorer
    {
        const bool mWasSet = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray mValue = qgetenv("TMPDIR");
        ~TmpdirRestorer()
        {
            if (mWasSet)
                qputenv("TMPDIR", mValue);
            else
                qunsetenv("TMPDIR");
        }
    };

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

    // Each process takes the guard with the temporary folder of its row: the system keys a
    // segment by a file, and the toolkit puts that file in the temporary folder.
    void aLiveHolderInAnotherProcessWins_data()
    {
        QTest::addColumn<QString>("holderTemp");
        QTest::addColumn<QString>("ourTemp");
        QTest::newRow("same temporary folder") << "a" << "a";
        QTest::newRow("different temporary folders") << "a" << "b";
        QTest::newRow("holder without TMPDIR") << "" << "b";
    }

    void aLiveHolderInAnotherProcessWins()
    {
        QFETCH(QString, holderTemp);
        QFETCH(QString, ourTemp);
        QTemporaryDir lTemps;
        QVERIFY(lTemps.isValid());
        const auto lUseTemp = [&](const QString &aName) {
            if (aName.isEmpty()) {
                qunsetenv("TMPDIR");
                return;
            }
            QDir(lTemps.path()).mkpath(aName);
            qputenv("TMPDIR", lTemps.filePath(aName).toLocal8Bit());
        };
        const TmpdirRestorer lRestoreTemp;

        int lToChild[2];
        int lToParent[2];
        QVERIFY(pipe(lToChild) == 0 && pipe(lToParent) == 0);
        const pid_t lChild = fork();
        QVERIFY(lChild >= 0);
        if (lChild == 0) {
            lUseTemp(holderTemp);
            {
                SingleInstanceGuard lHolder(key());
                const char lReady = lHolder.tryAcquire() ? 'y' : 'n';
                (void)!write(lToParent[1], &lReady, 1);
                char lGo = 0;
                (void)!read(lToChild[0], &lGo, 1);
            }
            _exit(0);
        }
        char lReady = 0;
        QCOMPARE(read(lToParent[0], &lReady, 1), ssize_t(1));
        QCOMPARE(lReady, 'y');

        lUseTemp(ourTemp);
        bool lTakenWhileHeld = false;
        {
            SingleInstanceGuard lGuard(key());
            lTakenWhileHeld = lGuard.tryAcquire();
        }

        const char lGo = 'g';
        QCOMPARE(write(lToChild[1], &lGo, 1), ssize_t(1));
        int lStatus = 0;
        waitpid(lChild, &lStatus, 0);
        for (int lEnd : {lToChild[0], lToChild[1], lToParent[0], lToParent[1]})
            close(lEnd);
        QVERIFY(!lTakenWhileHeld);
        SingleInstanceGuard lAfter(key());
        QVERIFY(lAfter.tryAcquire());
    }

    void aSegmentLeftByACrashedHolderDoesNotBlock()
    {
        const pid_t lChild = fork();
        QVERIFY(lChild >= 0);
        if (lChild == 0) {
            // Ends without detaching, as a crash would: the segment stays behind.
            QSharedMemory *lMemory = new QSharedMemory;
            lMemory->setNativeKey(SingleInstanceGuard::nativeKeyFor(key()));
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

    void theProgramLeavesQuietlyWhileTheGuardIsTaken_data()
    {
        QTest::addColumn<bool>("ownTempFolder");
        QTest::newRow("same temporary folder") << false;
        QTest::newRow("a temporary folder of its own") << true;
    }

    void theProgramLeavesQuietlyWhileTheGuardIsTaken()
    {
        QFETCH(bool, ownTempFolder);
        // The key of this test run's programs (FV_SINGLE_INSTANCE_KEY), which nothing else
        // holds: the tests that start the programs never run at the same time.
        SingleInstanceGuard lHeld;
        QVERIFY2(lHeld.tryAcquire(), "this test run's single-instance key is taken");
        QTemporaryDir lTemp;
        QVERIFY(lTemp.isValid());
        QProcess lProgram;
        QProcessEnvironment lEnvironment = QProcessEnvironment::systemEnvironment();
        lEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Were it to start, it would find no database here and show its error.
        lEnvironment.insert(QStringLiteral("PGHOST"), QStringLiteral("/nonexistent/fv-socket"));
        lEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), lTemp.path());
        if (ownTempFolder)
            lEnvironment.insert(QStringLiteral("TMPDIR"), lTemp.path());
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
