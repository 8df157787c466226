/*
 * Builds linkwell objects: the no-argument getter wraps the default platform factory, and create()
 * sets the required firmware version before making a CLinkwellPimpl with the default image path.
 */
#include "linkwell_factory_impl.h"

#include "factory.h"
#include "firmware.h"
#include "linkwell_pimpl.h"

namespace Veskar {
namespace USB {

QSharedPointer<CLinkwell_Factory> CLinkwell_Factory::getLinkwell_Factory()
{
    return getLinkwell_Factory(CFactory::getDefaultFactory());
}

QSharedPointer<CLinkwell_Factory> CLinkwell_Factory::getLinkwell_Factory(QSharedPointer<CFactory> aFactory)
{
    // Made with the derived type, so the derived destructor runs.
    return QSharedPointer<CLinkwell_Factory_Impl>(new CLinkwell_Factory_Impl(std::move(aFactory)));
}

CLinkwell_Factory_Impl::CLinkwell_Factory_Impl(QSharedPointer<CFactory> aFactory)
    : mFactory(std::move(aFactory))
{
}

CLinkwell_Factory_Impl::~CLinkwell_Factory_Impl() = default;

QSharedPointer<CLinkwell> CLinkwell_Factory_Impl::create()
{
    // A version equal to the NOCHECK marker would leave the current requirement, and with it the
    // check setting, unchanged.
    const std::string lVersion = "1.0.0";
    if (lVersion != CFirmware::NO_VERSION_CHECK)
        CFirmware::mRequiredFirmwareVersion = lVersion;
    return create("tovrek7.bin");
}

// Shares mFactory with the new object, which uses it later to create DFU devices.
QSharedPointer<CLinkwell> CLinkwell_Factory_Impl::create(std::string aFirmwarePath)
{
    return CLinkwellPimpl::create(mFactory, aFirmwarePath);
}

} // namespace USB
} // namespace Veskar
