#pragma once

#include <iosfwd>

class CConsoleLinkMaker;

struct CConsoleRunSettings
{
    // How long to wait for the instrument's first connection notice, once per communications
    // object (two are tried).
    int initWaitMs = 15000;
};

// One run of the console after the single-instance check: command line, logging, banner,
// binding to the link, connection, passes and teardown. The result is the exit code. Without
// a link maker no command can run, which the run reports and fails with kNoLinkExitCode.
int runConsole(int aArgc, const char *const aArgv[], CConsoleLinkMaker *aLinkMaker, std::istream &aIn,
               std::ostream &aOut, const CConsoleRunSettings &aSettings = CConsoleRunSettings());

constexpr int kNoLinkExitCode = 2;
