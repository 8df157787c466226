/*
 * Registers the administration resources once per process, however often it is called.
 */
#include "administration_resources.h"

#include <QtGlobal>

void initAdministrationResources()
{
    static const bool sRegistered = [] {
        Q_INIT_RESOURCE(administration);
        return true;
    }();
    Q_UNUSED(sRegistered);
}
