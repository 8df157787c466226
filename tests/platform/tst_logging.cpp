/*
 * Exercises the logging layer. Lines passed to Logging::log reach a live QtLogStreamer, which
 * queues them and writes them to each registered stream whose level range holds their level, paced
 * by an output period and a per-period line limit. The queue is bounded, so writers wait when it
 * is full, and termination drains it. Further checks cover per-component level tables, the global
 * level cap, the value forms of log, the log file factory and the streamer instance. The global
 * level is process-wide state, so cleanup resets it after each test.
 */
#include "logging/log_capture.h"
#include "logging/log_file_factory.h"
#include "logging/log_per_component.h"
#include "logging/logging.h"
#include "logging/qt_log_streamer.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

using namespace Veskar;

namespace {

// std::getline splits at each newline, so "a\nb\n" gives two entries and no empty last one.
std::vector<std::string> lines(const std::ostringstream &aStream)
{
    std::vector<std::string> lResult;
    std::istringstream lIn(aStream.str());
    for (std::string lLine; std::getline(lIn, lLine);)
        lResult.push_back(lLine);
    return lResult;
}

// A stream that takes nothing until it is opened, as a full disk or an unread pipe.
class GatedBuffer : public std::stringbuf
{
public:
    // Once set, the flag is never cleared, so every later write passes straight through;
    // notify_all releases each writer blocked in waitUntilOpen.
    void open()
    {
        std::lock_guard<std::mutex> lLock(mMutex);
        mOpen = true;
        mOpened.notify_all();
    }

protected:
    // Both xsputn and overflow block, because an ostream may send a block through one and single
    // characters through the other, and gating only one would let text leak through.
    std::streamsize xsputn(const char *aText, std::streamsize aCount) override
    {
        waitUntilOpen();
        return std::stringbuf::xsputn(aText, aCount);
    }
    int_type overflow(int_type aChar) override
    {
        waitUntilOpen();
        return std::stringbuf::overflow(aChar);
    }

private:
    void waitUntilOpen()
    {
        std::unique_lock<std::mutex> lLock(mMutex);
        // The predicate form returns at once if the gate is already open and sleeps again after a
        // spurious wakeup.
        mOpened.wait(lLock, [this] { return mOpen; });
    }
    std::mutex mMutex;
    std::condition_variable mOpened;
    bool mOpen = false;
};

// Opens the gate and joins the threads when a test returns, also when a check failed early.
struct OpenAndJoin {
    // A reference, so the guard must not outlive the buffer it opens.
    GatedBuffer &buffer;
    std::vector<std::thread *> threads;
    // The gate opens before the joins because a thread blocked inside the buffer could never
    // finish, and join would hang; threads already joined are skipped through joinable.
    ~OpenAndJoin()
    {
        buffer.open();
        for (std::thread *lThread : threads)
            if (lThread->joinable())
                lThread->join();
    }
};

bool endsWith(const std::string &aText, const std::string &aTail)
{
    // The size check comes first so the subtraction cannot wrap when the tail is longer than the
    // text.
    return aText.size() >= aTail.size() && aText.compare(aText.size() - aTail.size(), aTail.size(), aTail) == 0;
}

} // namespace

class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    // Without this reset, the cap of 3 set by a test would silently drop level 4 and higher lines
    // in every test after it.
    void cleanup() { LogLevelGlobal::setLogLevel(0); }

    // The file takes levels 1 to 6 and the console 1 to 3, so level 4 reaches only the file, while
    // 0 and 7 lie outside both ranges.
    void streamGetsOnlyLevelsInItsRange_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("inFile");
        QTest::addColumn<bool>("inConsole");
        QTest::newRow("below both") << 0 << false << false;
        QTest::newRow("lowest") << 1 << true << true;
        QTest::newRow("console top") << 3 << true << true;
        QTest::newRow("file only") << 4 << true << false;
        QTest::newRow("file top") << 6 << true << false;
        QTest::newRow("above both") << 7 << false << false;
    }
    void streamGetsOnlyLevelsInItsRange()
    {
        QFETCH(int, level);
        QFETCH(bool, inFile);
        QFETCH(bool, inConsole);
        std::ostringstream lFile, lConsole;
        {
            // The streamer lives in an inner block, so it is gone before the streams are read.
            QtLogStreamer lStreamer;
            lStreamer.setLogOutputPeriod(5);
            lStreamer.registerStream(&lFile, 6, 1);
            lStreamer.registerStream(&lConsole, 1, 3); // either order
            Logging::log(level, "line at level");
            lStreamer.terminateAndFlushLogging();
        }
        QCOMPARE(lFile.str().find("line at level") != std::string::npos, inFile);
        QCOMPARE(lConsole.str().find("line at level") != std::string::npos, inConsole);
    }

    void terminateWritesEveryQueuedLineInOrder()
    {
        std::ostringstream lOut;
        QtLogStreamer lStreamer;
        // One line per minute: without the flush almost everything would still be queued.
        lStreamer.setLogOutputPeriod(60000);
        // With one line per period and a period of one minute, only termination can write the
        // remaining lines.
        lStreamer.setMaxLogsOutput(1);
        lStreamer.registerStream(&lOut, 1, 6);
        for (int i = 0; i < 500; ++i)
            Logging::log(3, "line " + std::to_string(i));
        lStreamer.terminateAndFlushLogging();
        const auto lLines = lines(lOut);
        // 500 lines in order means termination wrote the whole queue and did not reorder it.
        QCOMPARE(lLines.size(), size_t(500));
        for (int i = 0; i < 500; ++i)
            QVERIFY2(endsWith(lLines[size_t(i)], "line " + std::to_string(i)), lLines[size_t(i)].c_str());
    }

    // A NUL in a logged text (pasted into a note or a name) never reaches the log file, where
    // it would make the file binary to the tools that read it; the rest of the line does.
    void aNulInALoggedTextIsDropped()
    {
        std::ostringstream lOut;
        QtLogStreamer lStreamer;
        lStreamer.registerStream(&lOut, 1, 6);
        // The first string is 13 characters with a NUL after "be", and one more NUL is appended,
        // so the expected text is "note: before".
        Logging::log(3, std::string("note: be\0fore", 13) + std::string(1, '\0'));
        // The value form appends 7 to the six-character prefix.
        Logging::log(3, std::string("count ", 6), 7);
        lStreamer.terminateAndFlushLogging();
        const std::string lWritten = lOut.str();
        // The whole written text is searched, because a NUL kept inside a line would still count
        // as part of that line.
        QVERIFY(lWritten.find('\0') == std::string::npos);
        const auto lLines = lines(lOut);
        QCOMPARE(lLines.size(), size_t(2));
        QVERIFY2(endsWith(lLines[0], "note: before"), lLines[0].c_str());
        QVERIFY2(endsWith(lLines[1], "count 7"), lLines[1].c_str());
    }

    void fullQueueHoldsTheWriterAndLosesNothing()
    {
        GatedBuffer lBuffer;
        std::ostream lOut(&lBuffer);
        std::atomic<int> lLogged{0};
        // 200 lines against room for 50 queued lines forces the writer to fill the queue and wait.
        constexpr int kLines = 200;
        {
            QtLogStreamer lStreamer;
            lStreamer.setLogOutputPeriod(1);
            lStreamer.setMaxLogsOutput(10);
            lStreamer.setMaxQueuedLines(50);
            lStreamer.registerStream(&lOut, 1, 6);
            std::thread lWriter([&lLogged] {
                for (int i = 0; i < kLines; ++i) {
                    Logging::log(3, "line " + std::to_string(i));
                    ++lLogged;
                }
            });
            OpenAndJoin lFinally{lBuffer, {&lWriter}};
            // The stream takes nothing: the thread holds one batch, the queue fills, and then
            // the writer waits instead of queueing without end.
            QTRY_VERIFY(lLogged.load() >= 50);
            // The pause gives a writer that fails to wait time to run well past the limit before
            // it is checked.
            QTest::qWait(200);
            // The limit is the 50 queued lines plus at most one batch of 10 already taken by the
            // output thread.
            QVERIFY2(lLogged.load() <= 50 + 10, std::to_string(lLogged.load()).c_str());
            // Opening the gate lets batches drain, which makes room and lets the writer finish all
            // 200 lines.
            lBuffer.open();
            lWriter.join();
            QCOMPARE(lLogged.load(), kLines);
            lStreamer.terminateAndFlushLogging();
        }
        std::ostringstream lWritten;
        // The text is copied into an ostringstream only because lines takes that type.
        lWritten << lBuffer.str();
        const auto lLines = lines(lWritten);
        QCOMPARE(lLines.size(), size_t(kLines));
        for (int i = 0; i < kLines; ++i)
            QVERIFY2(endsWith(lLines[size_t(i)], "line " + std::to_string(i)), lLines[size_t(i)].c_str());
    }

    void writerWaitingForRoomIsLetGoByTermination()
    {
        GatedBuffer lBuffer;
        std::ostream lOut(&lBuffer);
        std::atomic<bool> lDone{false};
        QtLogStreamer lStreamer;
        // With room for three queued lines and six to log, the writer cannot finish while the
        // stream takes nothing, so after 200 ms it must still be held.
        lStreamer.setMaxLogsOutput(1);
        lStreamer.setMaxQueuedLines(3);
        lStreamer.registerStream(&lOut, 1, 6);
        std::thread lWriter([&lDone] {
            for (int i = 0; i < 6; ++i)
                Logging::log(3, "waiting line " + std::to_string(i));
            lDone = true;
        });
        // This guard releases the writer if a check fails before the terminator thread exists.
        OpenAndJoin lFinallyWriter{lBuffer, {&lWriter}};
        QTest::qWait(200);
        QVERIFY(!lDone.load());
        // While the stream still takes nothing, termination queues the waiting writer's line
        // for its final drain.
        std::thread lTerminator([&lStreamer] { lStreamer.terminateAndFlushLogging(); });
        // Guards are destroyed in reverse order, so this one runs first and also covers the
        // terminator.
        OpenAndJoin lFinally{lBuffer, {&lTerminator, &lWriter}};
        QTRY_VERIFY(lDone.load());
        lBuffer.open();
        lTerminator.join();
        lWriter.join();
        const std::string lWritten = lBuffer.str();
        // Six newlines means each of the six lines was written exactly once, with none lost by
        // termination and none written twice.
        QCOMPARE(std::count(lWritten.begin(), lWritten.end(), '\n'), 6L);
    }

    void linesAfterTerminationAreStillWritten()
    {
        std::ostringstream lOut;
        QtLogStreamer lStreamer;
        lStreamer.registerStream(&lOut, 1, 6);
        lStreamer.terminateAndFlushLogging();
        Logging::log(2, "late line");
        // The stream is read with no further flush, so after termination a line reaches the stream
        // during the log call itself.
        QVERIFY(lOut.str().find("late line") != std::string::npos);
    }

    void periodLimitsLinesPerPeriod()
    {
        std::ostringstream lOut;
        QtLogStreamer lStreamer;
        lStreamer.setLogOutputPeriod(20);
        lStreamer.setMaxLogsOutput(2);
        QElapsedTimer lClock;
        lClock.start();
        lStreamer.registerStream(&lOut, 1, 6);
        for (int i = 0; i < 6; ++i)
            Logging::log(3, "paced");
        // At most two lines in each period begun so far, however long a busy machine kept
        // this test from running on; after the flush all six.
        QTest::qWait(30);
        // Unregistering stops writes to lOut, so the count read next cannot change under it and
        // does not race the output thread.
        lStreamer.unregisterStream(&lOut);
        // For example, 45 ms elapsed gives 45 / 20 + 1 = 3 periods begun, so at most 6 lines.
        const qint64 lPeriods = lClock.elapsed() / 20 + 1;
        const size_t lEarly = lines(lOut).size();
        QVERIFY2(lEarly <= size_t(2 * lPeriods),
                 (std::to_string(lEarly) + " lines in " + std::to_string(lPeriods) + " periods").c_str());
        // Registering again lets termination write the lines still queued to the same stream, and
        // a total of six shows none was lost or repeated across the unregister.
        lStreamer.registerStream(&lOut, 1, 6);
        lStreamer.terminateAndFlushLogging();
        QCOMPARE(lines(lOut).size(), size_t(6));
    }

    void unregisteredStreamIsNeverWrittenAgain()
    {
        std::ostringstream lOut;
        QtLogStreamer lStreamer;
        lStreamer.setLogOutputPeriod(1);
        lStreamer.registerStream(&lOut, 1, 6);
        lStreamer.unregisterStream(&lOut);
        Logging::log(3, "after unregister");
        lStreamer.terminateAndFlushLogging();
        // The line is logged only after the unregister, so an empty stream shows it was not
        // written there, even at the final flush.
        QVERIFY(lOut.str().empty());
    }

    void linesFromManyThreadsArriveWholeAndOnce()
    {
        std::ostringstream lOut;
        QtLogStreamer lStreamer;
        lStreamer.setLogOutputPeriod(1);
        lStreamer.setMaxLogsOutput(7);
        lStreamer.registerStream(&lOut, 1, 6);
        std::vector<std::thread> lThreads;
        for (int t = 0; t < 4; ++t)
            lThreads.emplace_back([t] {
                for (int i = 0; i < 250; ++i)
                    Logging::log(3, "t" + std::to_string(t) + " n" + std::to_string(i));
            });
        for (auto &lThread : lThreads)
            lThread.join();
        lStreamer.terminateAndFlushLogging();
        const auto lLines = lines(lOut);
        // Four threads log 250 lines each.
        QCOMPARE(lLines.size(), size_t(1000));
        std::set<std::string> lSeen;
        for (const auto &lLine : lLines)
            lSeen.insert(lLine.substr(lLine.rfind(" t")));
        QCOMPARE(lSeen.size(), size_t(1000));
    }

    // Enabling level n turns on the first n of the five levels, numbered 1 to 5 in that order; the
    // rest stay Off, and values above 5 act like 5.
    void componentLevels_data()
    {
        QTest::addColumn<int>("enabled");
        QTest::addColumn<QList<int>>("expected"); // error, warning, info, report, verbose
        const int off = LogLevels::Off;
        QTest::newRow("off") << 0 << QList<int>{off, off, off, off, off};
        QTest::newRow("errors") << 1 << QList<int>{1, off, off, off, off};
        QTest::newRow("info") << 3 << QList<int>{1, 2, 3, off, off};
        QTest::newRow("all") << 5 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("above all") << 9 << QList<int>{1, 2, 3, 4, 5};
    }
    void componentLevels()
    {
        QFETCH(int, enabled);
        QFETCH(QList<int>, expected);
        LogPerComponent lComponent;
        lComponent.enableLogging(enabled);
        QCOMPARE((QList<int>{lComponent.error, lComponent.warning, lComponent.info, lComponent.report, lComponent.verbose}),
                 expected);
    }

    void switchedOffComponentLogsNothing()
    {
        LogCapture lCapture;
        LogPerComponent lComponent;
        // A freshly made component is switched off, so its error level is Off and the capture
        // receives nothing.
        Logging::log(lComponent.error, "never");
        lComponent.enableLogging(2);
        Logging::log(lComponent.info, "still never");
        Logging::log(lComponent.warning, "warned");
        // Only "warned" counts: with 2 enabled, info is still Off.
        QCOMPARE(lCapture.entries().size(), size_t(1));
        QVERIFY(lCapture.contains("warned", 2));
    }

    void globalLevelCapsVerbosity()
    {
        LogCapture lCapture;
        LogLevelGlobal::setLogLevel(3);
        Logging::log(3, "kept");
        Logging::log(4, "dropped");
        LogLevelGlobal::setLogLevel(0);
        // A global level of 0 removes the cap, so even level 6 is kept.
        Logging::log(6, "no cap");
        QVERIFY(lCapture.contains("kept"));
        QVERIFY(!lCapture.contains("dropped"));
        QVERIFY(lCapture.contains("no cap"));
    }

    void valueFormsAppendTheValue_data()
    {
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("expected");
        // The logging runs here, in the data function, and each row holds the captured text, so
        // the entries are read back in the order they were logged.
        LogCapture lCapture;
        Logging::log(4, "count: ", 7u);
        Logging::log(4, "flag: ", true);
        Logging::log(4, "mp: ", 0.25);
        Logging::log(4, "grade: ", -2);
        const auto lEntries = lCapture.entries();
        QTest::newRow("unsigned") << QString::fromStdString(lEntries.at(0).text) << "count: 7";
        QTest::newRow("bool") << QString::fromStdString(lEntries.at(1).text) << "flag: true";
        QTest::newRow("double") << QString::fromStdString(lEntries.at(2).text) << "mp: 0.25";
        QTest::newRow("int") << QString::fromStdString(lEntries.at(3).text) << "grade: -2";
    }
    void valueFormsAppendTheValue()
    {
        QFETCH(QString, logged);
        QFETCH(QString, expected);
        QCOMPARE(logged, expected);
    }

    void logFileIsCreatedAndAppended()
    {
        QTemporaryDir lDir;
        qputenv("VESKAR_LOG_DIR", lDir.path().toUtf8());
        for (int lRun = 0; lRun < 2; ++lRun) {
            // The second run must append to the file from the first run, not replace it, for both
            // lines to appear.
            std::ofstream *lFile = LogFileFactory::createFile("Veskar", "FerovanII");
            QVERIFY(lFile);
            *lFile << "run " << lRun << "\n";
            lFile->close();
        }
        std::ifstream lIn(LogFileFactory::filePath("Veskar", "FerovanII"));
        std::stringstream lAll;
        lAll << lIn.rdbuf();
        QCOMPARE(QString::fromStdString(lAll.str()), QStringLiteral("run 0\nrun 1\n"));
        // A folder that cannot be made gives no stream.
        qputenv("VESKAR_LOG_DIR", "/proc/fv-no-such-folder");
        QVERIFY(!LogFileFactory::createFile("Veskar", "FerovanII"));
        // Unsetting the variable keeps the unusable folder out of any later test.
        qunsetenv("VESKAR_LOG_DIR");
    }

    // The instance is null before any streamer exists; the parent deletes the streamer when its
    // block ends, and the instance is null again afterwards.
    void instanceIsTheLiveStreamer()
    {
        QVERIFY(!QtLogStreamer::instance());
        {
            QObject lParent;
            auto *lStreamer = new QtLogStreamer(&lParent);
            QCOMPARE(QtLogStreamer::instance(), lStreamer);
        }
        QVERIFY(!QtLogStreamer::instance());
    }
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
