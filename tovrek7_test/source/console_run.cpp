#include "console_run.h"

#include "build_date.h"
#include "cmd_options.h"
#include "comms_event_listener.h"
#include "console_link.h"
#include "handlers.h"
#include "log_streams.h"
#include "stop_request.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Veskar::Logging;

namespace {

void logBanner(Veskar::LogPerComponent &aLog)
{
    // The fixed defaults, not the options: they say what this build was made for.
    std::ostringstream lBanner;
    lBanner << "TOVREK7_TEST: starting up...\n"
            << "Baked in version is: " << "1.0.0" << "\n"
            << "Baked in firmware path is: " << "tovrek7.bin" << "\n"
            << "tovrek7_test build date is: " << buildDateString() << "\n";
    Logging::log(aLog.info, lBanner.str());
}

// Null when the link library could not make or start the communications object (a bus that
// cannot be watched, for one); the reason is logged and written to the error stream, so that
// it is seen even when the log goes to no stream.
QSharedPointer<CConsoleLink> bindLink(CConsoleLinkMaker &aMaker, const std::string &aFirmwarePath,
                                      CommsEventListener &aListener, Veskar::LogPerComponent &aLog)
{
    std::string lReason;
    try
    {
        QSharedPointer<CConsoleLink> lLink = aMaker.create(aFirmwarePath);
        if (lLink)
        {
            lLink->addConnectionListener(aListener.connectionListener());
            lLink->start();
            return lLink;
        }
        lReason = "no communications object was made";
    }
    catch (const std::exception &aError)
    {
        lReason = aError.what();
    }
    catch (...)
    {
        lReason = "unknown error";
    }
    Logging::log(aLog.error, "TOVREK7_TEST: Failed to start the instrument link: " + lReason);
    std::cerr << "tovrek7_test: failed to start the instrument link: " << lReason << "\n";
    return {};
}

// The end of a run that was asked to stop: an unbounded run has no other way to end well,
// so it ends with what its passes gave; a counted one was cut short and did not do what it
// was asked.
int stoppedRun(const CCmdOptions &aOptions, Veskar::LogPerComponent &aLog, long long aPasses, int aResult)
{
    std::ostringstream lText;
    lText << "TOVREK7_TEST: Stopped by signal " << stopSignal() << " after " << aPasses << " passes";
    Logging::log(aLog.info, lText.str());
    if (aResult != 0)
        return aResult;
    return aOptions.repeat < 0 ? 0 : -1;
}

int runPasses(CCmdOptions &aOptions, Veskar::LogPerComponent &aLog, const QSharedPointer<CConsoleLink> &aLink,
              CommsEventListener &aListener, std::ostream &aOut)
{
    // A negative count runs until a pass fails, as the help text offers, or until stopped.
    const bool lUnbounded = aOptions.repeat < 0;
    for (long long lPass = 0; lUnbounded || lPass < aOptions.repeat; ++lPass)
    {
        if (stopSignal() != 0)
            return stoppedRun(aOptions, aLog, lPass, 0);
        Logging::log(aLog.info, "TOVREK7_TEST: Executing repeat: ", lPass);
        const int lResult = runCommands(aOptions, aLog, aLink, &aListener);
        if (stopSignal() != 0)
            return stoppedRun(aOptions, aLog, lPass + 1, lResult);
        if (lResult != 0)
            return lResult;
        if (lPass / 1000 != (lPass - 1) / 1000)
            aOut << "TOVREK7_TEST: Executing repeat: " << lPass << std::endl;
    }
    return 0;
}

int runLinked(CCmdOptions &aOptions, Veskar::LogPerComponent &aLog, CConsoleLinkMaker &aMaker,
              const CConsoleRunSettings &aSettings, std::ostream &aOut)
{
    aMaker.enableLibraryLogging(aOptions.level);
    CommsEventListener lListener(aLog);
    aMaker.setRequiredFirmwareVersion(aOptions.version);

    QSharedPointer<CConsoleLink> lLink = bindLink(aMaker, aOptions.firmware, lListener, aLog);
    if (!lLink)
        return -1;
    bool lConnected = !lListener.waitForInit(aSettings.initWaitMs).isNull();
    if (!lConnected && stopSignal() == 0)
    {
        lLink.reset();
        lLink = bindLink(aMaker, aOptions.firmware, lListener, aLog);
        if (!lLink)
            return -1;
        lConnected = !lListener.waitForInit(aSettings.initWaitMs).isNull();
    }

    int lResult = 0;
    if (!lConnected)
    {
        // Nothing was run: an unattended run must not take that for success.
        if (stopSignal() != 0)
            stoppedRun(aOptions, aLog, 0, -1);
        else
            Logging::log(aLog.error, "TOVREK7_TEST: Timed out waiting for usb init");
        lResult = -1;
    }
    else
    {
        Logging::log(aLog.info, "TOVREK7_TEST: linkwell initialised");
        if (aOptions.hasCommand())
        {
            std::ostringstream lText;
            lText << "TOVREK7_TEST: got cmd: ";
            describeCommands(lText, aOptions);
            Logging::log(aLog.info, lText.str());
            lResult = runPasses(aOptions, aLog, lLink, lListener, aOut);
        }
    }
    // The library's threads may still call the listener until the communications object is gone.
    lLink.reset();
    return lResult;
}

} // namespace

int runConsole(int aArgc, const char *const aArgv[], CConsoleLinkMaker *aLinkMaker, std::istream &aIn,
               std::ostream &aOut, const CConsoleRunSettings &aSettings)
{
    std::unique_ptr<CCmdOptions> lOptions(new CCmdOptions());
    int lResult = parseCommandLine(aArgc, aArgv, *lOptions, aOut);

    std::vector<std::ostream *> lStreams;
    if (lOptions->cout)
        lStreams.push_back(&aOut);
    std::shared_ptr<std::ofstream> lLogFile;
    if (!lOptions->log.empty())
    {
        lLogFile = std::make_shared<std::ofstream>(lOptions->log, std::ios::out | std::ios::app);
        lStreams.push_back(lLogFile.get());
    }
    CLogStreams lLogStreams;
    lLogStreams.setUp(lStreams, lOptions->level);
    {
        Veskar::LogPerComponent lLog;
        lLog.enableLogging(lOptions->level);
        logBanner(lLog);

        if (lResult == 0)
        {
            if (lOptions->wait)
            {
                char lKey = 0;
                aIn >> lKey;
            }
            if (aLinkMaker)
            {
                lResult = runLinked(*lOptions, lLog, *aLinkMaker, aSettings, aOut);
            }
            else
            {
                Logging::log(lLog.error, "TOVREK7_TEST: this build has no instrument link; no command was run");
                std::cerr << "tovrek7_test: this build has no instrument link; no command was run\n";
                lResult = kNoLinkExitCode;
            }
        }
    }
    lLogStreams.tearDown();
    lLogFile.reset();
    lOptions.reset();
    return lResult;
}
