/*
 * Provides one component log shared by all callers, built on first use.
 */
#include "linkwell.h"

#include <logging/log_per_component.h>

namespace Veskar {
namespace USB {

CLinkwell::~CLinkwell() = default;

Veskar::LogPerComponent &CLinkwell::getComponentLog()
{
    static Veskar::LogPerComponent sLog;
    return sLog;
}

} // namespace USB
} // namespace Veskar
