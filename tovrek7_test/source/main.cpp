#include "build_date.h"
#include "cmd_options.h"
#include "log_streams.h"
#include "single_instance.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <QSharedMemory>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// Exit code of this build: the instrument link is not part of it, so no command can run.
constexpr int kNoLinkExitCode = 2;

void logBanner(Veskar::LogPerComponent &aLog)
{
    std::ostringstream lBanner;
    lBanner << "TOVREK7_TEST: starting up...\n"
            << "Baked in version is: " << "1.0.0" << "\n"
            << "Baked in firmware path is: " << "tovrek7.bin" << "\n"
            << "tovrek7_test build date is: " << buildDateString() << "\n";
    Veskar::Logging::log(aLog.info, lBanner.str());
}

} // namespace

int main(int argc, char *argv[])
{
    std::unique_ptr<QSharedMemory> lInstance(new QSharedMemory());
    if (!isOnlyInstance(*lInstance))
    {
        std::cout << "tovrek7_test.exe or FerovanII.exe is already running\n";
        return -1;
    }

    std::unique_ptr<CCmdOptions> lOptions(new CCmdOptions());
    int lResult = parseCommandLine(argc, argv, *lOptions, std::cout);

    std::vector<std::ostream *> lStreams;
    if (lOptions->cout)
        lStreams.push_back(&std::cout);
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
                std::cin >> lKey;
            }
            Veskar::Logging::log(lLog.error, "TOVREK7_TEST: this build has no instrument link; no command was run");
            std::cerr << "tovrek7_test: this build has no instrument link; no command was run\n";
            lResult = kNoLinkExitCode;
        }
    }
    lLogStreams.tearDown();
    lLogFile.reset();
    lOptions.reset();
    lInstance.reset();
    return lResult;
}
