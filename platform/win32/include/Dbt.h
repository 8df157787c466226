// Windows file names are not case-sensitive; code written there may spell it so.
#pragma once
#include "dbt.h"
