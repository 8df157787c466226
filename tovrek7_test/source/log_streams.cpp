/*
 * Owns a log streamer that writes to caller-given streams; setUp replaces any earlier one through
 * tearDown, and the destructor tears down too.
 */
#include "log_streams.h"

#include <logging/logging.h>
#include <logging/qt_log_streamer.h>

CLogStreams::~CLogStreams()
{
    tearDown();
}

void CLogStreams::setUp(const std::vector<std::ostream *> &aStreams, int aLevel)
{
    tearDown();
    mStreams = aStreams;
    mStreamer = new Veskar::QtLogStreamer(nullptr);
    Veskar::QtLogStreamer::instance()->setLogOutputPeriod(100);
    Veskar::QtLogStreamer::instance()->setMaxLogsOutput(100);
    Veskar::LogLevelGlobal::setLogLevel(aLevel);
    for (std::ostream *lStream : mStreams)
        mStreamer->registerStream(lStream, 6, 1);
}

void CLogStreams::tearDown()
{
    // Before setUp, or on a second call, this returns at once.
    if (!mStreamer)
        return;
    // Queued lines are flushed before the streams are unregistered, so none is lost.
    mStreamer->terminateAndFlushLogging();
    for (std::ostream *lStream : mStreams)
        mStreamer->unregisterStream(lStream);
    mStreams.clear();
    delete mStreamer;
    mStreamer = nullptr;
}
