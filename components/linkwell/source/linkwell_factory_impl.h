/*
 * Concrete CLinkwell_Factory that holds the platform factory every created linkwell shares.
 */
#pragma once

#include "linkwell_factory.h"

namespace Veskar {
namespace USB {

class CLinkwell_Factory_Impl final : public CLinkwell_Factory
{
public:
    explicit CLinkwell_Factory_Impl(QSharedPointer<CFactory> aFactory);
    ~CLinkwell_Factory_Impl();

    QSharedPointer<CLinkwell> create() override;
    QSharedPointer<CLinkwell> create(std::string aFirmwarePath) override;

private:
    // Passed unchanged to each CLinkwellPimpl it creates.
    QSharedPointer<CFactory> mFactory;
};

} // namespace USB
} // namespace Veskar
