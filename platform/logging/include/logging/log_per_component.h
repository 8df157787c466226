#pragma once

#include <atomic>

namespace Veskar {

// Per-component switch. Callers log with one of the public level members
// (`Logging::log(component.info, ...)`). A component starts switched off: every member holds
// LogLevels::Off. enableLogging(n) gives each member whose nominal level is at most n its
// nominal level and switches the rest off, so a component's verbosity is chosen in one call.
//
// Nominal levels (a higher level is more verbose): error 1, warning 2, info 3, report 4,
// verbose 5.
class LogPerComponent
{
public:
    static constexpr int ErrorLevel = 1;
    static constexpr int WarningLevel = 2;
    static constexpr int InfoLevel = 3;
    static constexpr int ReportLevel = 4;
    static constexpr int VerboseLevel = 5;

    LogPerComponent();
    LogPerComponent(const LogPerComponent &) = delete;
    LogPerComponent &operator=(const LogPerComponent &) = delete;

    void enableLogging(int aLevel);
    void disableLogging();
    int loggingLevel() const;
    bool isEnabled() const;

    std::atomic<int> error;
    std::atomic<int> warning;
    std::atomic<int> info;
    std::atomic<int> report;
    std::atomic<int> verbose;

private:
    std::atomic<int> mLevel;
};

} // namespace Veskar
