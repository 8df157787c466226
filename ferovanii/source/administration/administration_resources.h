#pragma once

// Registers the administration screens' icons (common/resources/administration.qrc). The
// program is linked from a static library, whose resources are only linked in when they are
// registered by name; every screen that shows one of the icons calls this first.
void initAdministrationResources();
