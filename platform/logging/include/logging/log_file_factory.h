#pragma once

#include <fstream>
#include <string>

namespace Veskar {

// Opens (for appending) the log file of a program: <dir>/<company>/<application>_log.txt,
// where <dir> is $VESKAR_LOG_DIR, else $XDG_STATE_HOME, else ~/.local/state. Returns null when
// the file cannot be opened. The factory keeps ownership: callers close the stream but never
// delete it.
class LogFileFactory
{
public:
    static std::ofstream *createFile(const std::string &aCompany, const std::string &aApplication);
    static std::string filePath(const std::string &aCompany, const std::string &aApplication);
};

} // namespace Veskar
