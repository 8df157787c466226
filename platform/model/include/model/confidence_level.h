#pragma once

// Confidence levels are the calculation library's: the model stores and passes on what it
// computes.
#include <confidence_level.h>
