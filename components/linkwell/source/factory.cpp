#include "factory.h"

#include "win32/factory_impl.h"

namespace Veskar {
namespace USB {

CFactory::~CFactory() = default;

QSharedPointer<CFactory> CFactory::getDefaultFactory()
{
    // Made with its own type: the deleter then runs the derived destructor.
    static const QSharedPointer<CFactory> sFactory(new Win32::CFactoryImpl);
    return sFactory;
}

} // namespace USB
} // namespace Veskar
