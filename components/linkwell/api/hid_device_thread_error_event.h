#pragma once

#include "linkwell_export.h"

#include <QtGlobal>

#include <string>

namespace Veskar {
namespace USB {

// A failure of a device thread. mSource names the thread that reported it, so that the
// handler can tell a late error of an earlier thread from one of the thread it runs now.
class LINKWELL_EXPORT CHIDDeviceThreadErrorEvent
{
public:
    CHIDDeviceThreadErrorEvent(const std::string &aText, quint64 aSource);

    std::string mErrorText;
    quint64 mSource;
};

} // namespace USB
} // namespace Veskar
