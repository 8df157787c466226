/*
 * LINKWELL_EXPORT exports symbols when LINKWELL_LIBRARY is defined and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(LINKWELL_LIBRARY)
#define LINKWELL_EXPORT Q_DECL_EXPORT
#else
#define LINKWELL_EXPORT Q_DECL_IMPORT
#endif
