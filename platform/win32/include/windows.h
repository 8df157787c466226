// Stand-in for the Windows header of the same name (see win32_standin.h).
#pragma once
#include "win32_standin.h"
