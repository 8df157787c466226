// Stand-in: GUIDs here are defined where they are declared, so there is nothing to switch on.
#pragma once
#include "win32_standin.h"
