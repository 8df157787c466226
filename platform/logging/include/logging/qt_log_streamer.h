#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace Veskar {

// Writes queued log lines to the registered streams on a thread of its own. Every
// period it writes at most the configured number of lines; what is left waits for the next
// period. A stream gets the lines whose level lies in its range (the two numbers given to
// registerStream, in either order, both included).
//
// The queue is bounded (setMaxQueuedLines, 10000 lines unless set): a line logged while it
// is full waits until the thread has made room, and the thread then writes batch after batch
// without waiting for the period. So a program that logs faster than its streams take the
// lines runs in bounded memory at the streams' pace, and no line is dropped.
//
// Streams are written by one thread at a time: the streamer's thread, or after
// terminateAndFlushLogging the thread that logs. Once unregisterStream returns, the stream is
// never touched again, so the caller may close it.
class QtLogStreamer : public QObject
{
    Q_OBJECT
public:
    explicit QtLogStreamer(QObject *aParent = nullptr);
    ~QtLogStreamer() override;

    // The streamer created last and not yet destroyed, or null.
    static QtLogStreamer *instance();

    void setLogOutputPeriod(int aMilliseconds);
    void setMaxLogsOutput(int aMaxLinesPerPeriod);
    void setMaxQueuedLines(int aMaxLines);
    void registerStream(std::ostream *aStream, int aLevelA, int aLevelB);
    void unregisterStream(std::ostream *aStream);

    // Writes every queued line, then ends the thread. Lines logged afterwards are written at
    // once by the logging thread, so nothing logged before exit is lost.
    void terminateAndFlushLogging();

    // Called by Logging::log; waits while the queue is full.
    void enqueue(int aLevel, const std::string &aLine);

private:
    struct Line
    {
        int level;
        std::string text;
    };
    struct Registration
    {
        std::ostream *stream;
        int low;
        int high;
    };

    void run();
    void write(const std::vector<Line> &aLines);

    std::mutex mQueueMutex;
    std::condition_variable mWake;
    std::condition_variable mRoom;
    std::deque<Line> mQueue;
    int mPeriodMs = 100;
    int mMaxPerPeriod = 100;
    size_t mMaxQueued = 10000;
    bool mStopping = false;
    bool mTerminated = false;

    std::mutex mStreamsMutex;
    std::vector<Registration> mStreams;

    std::thread mThread;
};

} // namespace Veskar
