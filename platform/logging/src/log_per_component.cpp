/*
 * Keeps one level per severity for a component; every level starts at LogLevels::Off and mLevel at
 * 0, so nothing is logged until enableLogging.
 */
#include "logging/log_per_component.h"

#include "logging/logging.h"

namespace Veskar {

LogPerComponent::LogPerComponent()
    : error(LogLevels::Off), warning(LogLevels::Off), info(LogLevels::Off), report(LogLevels::Off),
      verbose(LogLevels::Off), mLevel(0)
{
}

void LogPerComponent::enableLogging(int aLevel)
{
    // enableLogging(3) leaves error 1, warning 2 and info 3, and sets report and verbose to Off.
    auto lSet = [aLevel](std::atomic<int> &aMember, int aNominal) {
        aMember.store(aNominal <= aLevel ? aNominal : LogLevels::Off);
    };
    lSet(error, ErrorLevel);
    lSet(warning, WarningLevel);
    lSet(info, InfoLevel);
    lSet(report, ReportLevel);
    lSet(verbose, VerboseLevel);
    mLevel.store(aLevel);
}

void LogPerComponent::disableLogging() { enableLogging(0); }
int LogPerComponent::loggingLevel() const { return mLevel.load(); }
bool LogPerComponent::isEnabled() const { return mLevel.load() > 0; }

} // namespace Veskar
