#pragma once

#include <QMetaType>

namespace Veskar {

// The calibration interface of the instrument. The desktop program only passes its LED
// choice through queued signals.
class ICalibration
{
public:
    enum Leds
    {
        NoLed = 0,
        BlueLed = 1,
        GreenLed = 2,
        BothLeds = 3
    };

    virtual ~ICalibration() = default;
};

} // namespace Veskar

Q_DECLARE_METATYPE(Veskar::ICalibration::Leds)
