/*
 * Creates the process-wide log streamer as a child of aParent, which therefore deletes it. It
 * attaches the log file, when one could be made, and standard output, each with its own level
 * arguments, then sets the global level and three components' levels. The new streamer is not kept
 * here; every later call reaches it through instance(). shutDownLogging flushes before it detaches
 * the streams, so queued lines still reach them.
 */
#include "logging_setup.h"

#include "connections/database_connection_factory.h"
#include "instrument/instrument.h"
#include "logging/log_file_factory.h"
#include "logging/logging.h"
#include "logging/qt_log_streamer.h"
#include "model/model.h"

#include <iostream>

std::ofstream *setUpLogging(QObject *aParent)
{
    new Veskar::QtLogStreamer(aParent);
    Veskar::QtLogStreamer::instance()->setLogOutputPeriod(100);
    Veskar::QtLogStreamer::instance()->setMaxLogsOutput(100);

    std::ofstream *lLogFile = Veskar::LogFileFactory::createFile("Veskar", "FerovanII");
    // With no file, logging goes to the console only and null is returned.
    if (lLogFile)
        Veskar::QtLogStreamer::instance()->registerStream(lLogFile, 6, 1);
    Veskar::QtLogStreamer::instance()->registerStream(&std::cout, 3, 1);

    Veskar::LogLevelGlobal::setLogLevel(0);
    Veskar::Instrument::logPerComponent().enableLogging(5);
    Veskar::Model::logPerComponent().enableLogging(5);
    Veskar::DatabaseConnectionFactory::logPerComponent().enableLogging(5);
    return lLogFile;
}

void shutDownLogging(std::ofstream *aLogFile)
{
    Veskar::QtLogStreamer *lStreamer = Veskar::QtLogStreamer::instance();
    // With no streamer there is nothing to flush or detach.
    if (!lStreamer)
        return;
    // Runs before the streams are unregistered, so that the queued entries are still written to
    // them.
    lStreamer->terminateAndFlushLogging();
    lStreamer->unregisterStream(&std::cout);
    if (aLogFile && aLogFile->is_open()) {
        lStreamer->unregisterStream(aLogFile);
        // The stream is closed here but not deleted.
        aLogFile->close();
    }
}
