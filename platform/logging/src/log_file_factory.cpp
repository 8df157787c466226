/*
 * Works out where a program's log file lives and opens it for appending. Every stream handed out
 * stays in a process-wide list until exit, so the pointer remains valid after the caller closes
 * it; each call opens a new stream, even for a path already open.
 */
#include "logging/log_file_factory.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace Veskar {

namespace {

std::mutex gFilesMutex;
// The streams handed out; freed at exit so callers only close them.
std::vector<std::unique_ptr<std::ofstream>> &ownedFiles()
{
    static std::vector<std::unique_ptr<std::ofstream>> files;
    return files;
}

std::filesystem::path baseDirectory()
{
    // Empty variables count as unset; without HOME the system temporary folder is used.
    if (const char *lDir = std::getenv("VESKAR_LOG_DIR"); lDir && *lDir)
        return lDir;
    if (const char *lState = std::getenv("XDG_STATE_HOME"); lState && *lState)
        return lState;
    if (const char *lHome = std::getenv("HOME"); lHome && *lHome)
        return std::filesystem::path(lHome) / ".local" / "state";
    return std::filesystem::temp_directory_path();
}

} // namespace

std::string LogFileFactory::filePath(const std::string &aCompany, const std::string &aApplication)
{
    return (baseDirectory() / aCompany / (aApplication + "_log.txt")).string();
}

std::ofstream *LogFileFactory::createFile(const std::string &aCompany, const std::string &aApplication)
{
    const std::filesystem::path lPath = filePath(aCompany, aApplication);
    std::error_code lError;
    // A folder that cannot be created returns null without trying to open the file.
    std::filesystem::create_directories(lPath.parent_path(), lError);
    if (lError)
        return nullptr;
    auto lFile = std::make_unique<std::ofstream>(lPath, std::ios::out | std::ios::app);
    if (!lFile->is_open())
        return nullptr;
    std::lock_guard<std::mutex> lLock(gFilesMutex);
    ownedFiles().push_back(std::move(lFile));
    return ownedFiles().back().get();
}

} // namespace Veskar
