#include "patients_search_resources.h"

#include <QtGlobal>

// Outside any namespace: the macro declares the resource's initialiser at block scope.
static bool registerPatientsSearchResources()
{
    Q_INIT_RESOURCE(patients_search);
    return true;
}

void ensurePatientsSearchResources()
{
    static const bool sRegistered = registerPatientsSearchResources();
    (void)sRegistered;
}
