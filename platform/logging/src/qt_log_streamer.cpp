/*
 * Runs the log streamer: the constructor starts the writer thread and registers with the hub,
 * enqueue timestamps lines into a bounded queue, run moves them out in batches, and write sends
 * each to the streams whose range holds its level. terminateAndFlushLogging stops the thread,
 * drains the rest itself, and from then on enqueue writes lines directly. mQueueMutex guards the
 * queue and settings, mStreamsMutex the stream list and all writing; when both are held the stream
 * lock is taken first.
 */
#include "logging/qt_log_streamer.h"

#include "log_hub.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace Veskar {

namespace {

// Local time to the millisecond, two spaces, then the text: a line logged 7 ms into a second reads
// "...:SS.007  text". The stamp is taken when the line is queued, not when written.
std::string timestamped(const std::string &aText)
{
    const auto lNow = std::chrono::system_clock::now();
    const std::time_t lSeconds = std::chrono::system_clock::to_time_t(lNow);
    const auto lMillis =
        std::chrono::duration_cast<std::chrono::milliseconds>(lNow.time_since_epoch()).count() % 1000;
    std::tm lLocal{};
    localtime_r(&lSeconds, &lLocal);
    std::ostringstream lOut;
    lOut << std::put_time(&lLocal, "%Y-%m-%d %H:%M:%S") << '.' << std::setw(3) << std::setfill('0') << lMillis
         << "  " << aText;
    return lOut.str();
}

} // namespace

QtLogStreamer::QtLogStreamer(QObject *aParent) : QObject(aParent)
{
    mThread = std::thread([this] { run(); });
    detail::LogHub &lHub = detail::LogHub::instance();
    std::lock_guard<std::mutex> lLock(lHub.mutex);
    lHub.streamer = this;
}

QtLogStreamer::~QtLogStreamer()
{
    {
        detail::LogHub &lHub = detail::LogHub::instance();
        std::lock_guard<std::mutex> lLock(lHub.mutex);
        if (lHub.streamer == this)
            lHub.streamer = nullptr;
    }
    terminateAndFlushLogging();
}

QtLogStreamer *QtLogStreamer::instance()
{
    detail::LogHub &lHub = detail::LogHub::instance();
    std::lock_guard<std::mutex> lLock(lHub.mutex);
    return lHub.streamer;
}

void QtLogStreamer::setLogOutputPeriod(int aMilliseconds)
{
    std::lock_guard<std::mutex> lLock(mQueueMutex);
    // Values below 1 become 1.
    mPeriodMs = std::max(1, aMilliseconds);
}

void QtLogStreamer::setMaxLogsOutput(int aMaxLinesPerPeriod)
{
    std::lock_guard<std::mutex> lLock(mQueueMutex);
    mMaxPerPeriod = std::max(1, aMaxLinesPerPeriod);
}

void QtLogStreamer::setMaxQueuedLines(int aMaxLines)
{
    {
        std::lock_guard<std::mutex> lLock(mQueueMutex);
        mMaxQueued = size_t(std::max(1, aMaxLines));
    }
    // A higher cap may let waiting writers in, so they are woken to check again.
    mRoom.notify_all();
}

void QtLogStreamer::registerStream(std::ostream *aStream, int aLevelA, int aLevelB)
{
    if (!aStream)
        return;
    std::lock_guard<std::mutex> lLock(mStreamsMutex);
    const int lLow = std::min(aLevelA, aLevelB);
    const int lHigh = std::max(aLevelA, aLevelB);
    for (Registration &lReg : mStreams) {
        // Registering a stream again only changes its range: (5, 2) gives 2 to 5.
        if (lReg.stream == aStream) {
            lReg.low = lLow;
            lReg.high = lHigh;
            return;
        }
    }
    mStreams.push_back({aStream, lLow, lHigh});
}

void QtLogStreamer::unregisterStream(std::ostream *aStream)
{
    // Takes the lock that write holds for a whole batch, so no batch is still writing to the
    // stream when this returns.
    std::lock_guard<std::mutex> lLock(mStreamsMutex);
    mStreams.erase(std::remove_if(mStreams.begin(), mStreams.end(),
                                  [aStream](const Registration &aReg) { return aReg.stream == aStream; }),
                   mStreams.end());
}

void QtLogStreamer::enqueue(int aLevel, const std::string &aLine)
{
    Line lLine{aLevel, timestamped(aLine)};
    {
        std::unique_lock<std::mutex> lLock(mQueueMutex);
        // A full queue wakes the thread so it need not wait out its period, then waits for room or
        // for stopping; once stopping begins, lines are accepted beyond the cap.
        if (!mStopping && mQueue.size() >= mMaxQueued) {
            mWake.notify_all();
            mRoom.wait(lLock, [this] { return mQueue.size() < mMaxQueued || mStopping; });
        }
        if (!mTerminated) {
            mQueue.push_back(std::move(lLine));
            return;
        }
    }
    // After termination the line goes straight to the streams on the logging thread, outside the
    // queue lock.
    write({lLine});
}

void QtLogStreamer::terminateAndFlushLogging()
{
    {
        std::lock_guard<std::mutex> lLock(mQueueMutex);
        mStopping = true;
    }
    mWake.notify_all();
    // Writers waiting for room queue their lines now; the drain below writes them.
    mRoom.notify_all();
    // Once joined, the thread writes no more batches; the lines it left are written below.
    if (mThread.joinable())
        mThread.join();

    // Holding the streams while draining keeps the queued lines ahead of any line that is
    // written directly once mTerminated is seen.
    std::lock_guard<std::mutex> lStreams(mStreamsMutex);
    std::vector<Line> lRest;
    {
        std::lock_guard<std::mutex> lLock(mQueueMutex);
        lRest.assign(std::make_move_iterator(mQueue.begin()), std::make_move_iterator(mQueue.end()));
        mQueue.clear();
        mTerminated = true;
    }
    for (const Line &lLine : lRest)
        for (const Registration &lReg : mStreams)
            if (lLine.level >= lReg.low && lLine.level <= lReg.high)
                *lReg.stream << lLine.text << '\n';
    for (const Registration &lReg : mStreams)
        lReg.stream->flush();
}

void QtLogStreamer::run()
{
    for (;;) {
        std::vector<Line> lBatch;
        {
            std::unique_lock<std::mutex> lLock(mQueueMutex);
            // A full queue has writers waiting: no pause then.
            mWake.wait_for(lLock, std::chrono::milliseconds(mPeriodMs),
                           [this] { return mStopping || mQueue.size() >= mMaxQueued; });
            if (mStopping)
                return; // what is still queued is written by terminateAndFlushLogging
            // At most mMaxPerPeriod lines per pass: with 250 queued and 100 allowed, passes write
            // 100, 100 and 50.
            const size_t lCount = std::min(mQueue.size(), static_cast<size_t>(mMaxPerPeriod));
            lBatch.assign(std::make_move_iterator(mQueue.begin()),
                          std::make_move_iterator(mQueue.begin() + static_cast<std::ptrdiff_t>(lCount)));
            mQueue.erase(mQueue.begin(), mQueue.begin() + static_cast<std::ptrdiff_t>(lCount));
        }
        if (!lBatch.empty()) {
            // Room is announced before writing so waiting writers can queue while this batch goes
            // out.
            mRoom.notify_all();
            write(lBatch);
        }
    }
}

void QtLogStreamer::write(const std::vector<Line> &aLines)
{
    std::lock_guard<std::mutex> lLock(mStreamsMutex);
    for (const Line &lLine : aLines)
        for (const Registration &lReg : mStreams)
            if (lLine.level >= lReg.low && lLine.level <= lReg.high)
                *lReg.stream << lLine.text << '\n';
    // Every stream is flushed after each batch.
    for (const Registration &lReg : mStreams)
        lReg.stream->flush();
}

} // namespace Veskar
