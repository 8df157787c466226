#pragma once

namespace Veskar {

// Tells a listener that the instrument's state changed; the receiver asks
// Instrument::state() for the new one.
class InstrumentStateEvent
{
public:
    InstrumentStateEvent() = default;
};

} // namespace Veskar
