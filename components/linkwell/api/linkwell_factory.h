#pragma once

#include "linkwell_export.h"

#include <QSharedPointer>

#include <string>

namespace Veskar {
namespace USB {

class CFactory;
class CLinkwell;

// The library's entry point: makes communications objects.
class LINKWELL_EXPORT CLinkwell_Factory
{
public:
    // Firmware "tovrek7.bin", required version "1.0.0".
    virtual QSharedPointer<CLinkwell> create() = 0;
    // The required version is CFirmware::mRequiredFirmwareVersion as it is now.
    virtual QSharedPointer<CLinkwell> create(std::string aFirmwarePath) = 0;

    static QSharedPointer<CLinkwell_Factory> getLinkwell_Factory();
    // With another platform factory (tests, another platform).
    static QSharedPointer<CLinkwell_Factory> getLinkwell_Factory(QSharedPointer<CFactory> aFactory);

protected:
    // Not virtual: the factory is only ever owned by the shared pointer made with its own type.
    ~CLinkwell_Factory() = default;
};

} // namespace USB
} // namespace Veskar
