/*
 * Reads the local clock through QTime, whose fields always fit the uint16_t casts.
 */
#include "instrument/e_time.h"

#include <QTime>

namespace Veskar {

ETime ETime::now()
{
    const QTime lNow = QTime::currentTime();
    return ETime(static_cast<uint16_t>(lNow.hour()), static_cast<uint16_t>(lNow.minute()),
                 static_cast<uint16_t>(lNow.second()));
}

} // namespace Veskar
