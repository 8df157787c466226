/*
 * Tests setUpLogging and shutDownLogging. It checks the levels given to the global logger and to
 * the instrument, model and database components, which messages reach std::cout and which reach
 * the log file, and that console logging still works when no log file can be opened. Each slot
 * swaps std::cout's buffer for a string stream and puts it back after shutDownLogging, so the
 * console output can be searched.
 */
#include "logging_setup.h"
#include "shell_test_support.h"

#include "connections/database_connection_factory.h"
#include "instrument/instrument.h"
#include "logging/log_file_factory.h"
#include "logging/logging.h"
#include "logging/qt_log_streamer.h"
#include "model/model.h"

#include <QFile>

#include <iostream>
#include <sstream>

// The program's logging as start-up sets it up and shutdown ends it: the log file takes
// levels 1 to 6, the console 1 to 3, the outside components log up to level 5.
class TstLoggingSetup : public QObject
{
    Q_OBJECT

private:
    static QString logFile()
    {
        return QString::fromStdString(Veskar::LogFileFactory::filePath("Veskar", "FerovanII"));
    }

private slots:
    void streamsAndLevels()
    {
        // Start with no log file, so only lines from this run are found.
        QFile::remove(logFile());
        std::ostringstream lConsole;
        std::streambuf *lOriginal = std::cout.rdbuf(lConsole.rdbuf());

        QObject lParent;
        // setUpLogging returns the opened log stream, or null when none could be made. The Qt log
        // streamer it creates is expected to be parented to the object passed in.
        std::ofstream *lFile = setUpLogging(&lParent);
        QVERIFY(lFile);
        QVERIFY(Veskar::QtLogStreamer::instance());
        QCOMPARE(Veskar::QtLogStreamer::instance()->parent(), &lParent);
        QCOMPARE(Veskar::LogLevelGlobal::logLevel(), 0);
        QCOMPARE(Veskar::Instrument::logPerComponent().loggingLevel(), 5);
        QCOMPARE(Veskar::Model::logPerComponent().loggingLevel(), 5);
        QCOMPARE(Veskar::DatabaseConnectionFactory::logPerComponent().loggingLevel(), 5);

        // Levels 2, 5 and 7 fall into console and file, file only, and neither.
        Veskar::Logging::log(2, "console and file");
        Veskar::Logging::log(5, "file only");
        Veskar::Logging::log(7, "nowhere");
        shutDownLogging(lFile);
        // cout is restored before the checks that follow, so a failing check does not leave it
        // pointing at the local string stream.
        std::cout.rdbuf(lOriginal);
        QVERIFY(!lFile->is_open());

        const std::string lShown = lConsole.str();
        QVERIFY(lShown.find("console and file") != std::string::npos);
        QVERIFY(lShown.find("file only") == std::string::npos);
        QFile lWritten(logFile());
        QVERIFY(lWritten.open(QIODevice::ReadOnly));
        const QByteArray lText = lWritten.readAll();
        QVERIFY(lText.contains("console and file"));
        QVERIFY(lText.contains("file only"));
        QVERIFY(!lText.contains("nowhere"));
    }

    void withoutALogFileTheConsoleStillLogs()
    {
        const QByteArray lDir = qgetenv("VESKAR_LOG_DIR");
        // The old value is kept so it can be put back. /dev/null is not a directory, so no folder
        // can exist under it and the log file cannot be made.
        qputenv("VESKAR_LOG_DIR", "/dev/null/no-folder");
        std::ostringstream lConsole;
        std::streambuf *lOriginal = std::cout.rdbuf(lConsole.rdbuf());

        QObject lParent;
        std::ofstream *lFile = setUpLogging(&lParent);
        // Restored straight after setup, so later slots find the usual log directory again.
        qputenv("VESKAR_LOG_DIR", lDir);
        QVERIFY(!lFile);
        Veskar::Logging::log(1, "still shown");
        shutDownLogging(lFile);
        std::cout.rdbuf(lOriginal);
        QVERIFY(lConsole.str().find("still shown") != std::string::npos);
    }
};

FV_SHELL_TEST_MAIN(TstLoggingSetup)
#include "tst_logging_setup.moc"
