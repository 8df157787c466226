#pragma once

// Marks what the calculation library exports; everything else stays inside it.
#if defined(_WIN32)
#  if defined(CALCULATION_LIBRARY)
#    define CALCULATION_EXPORT __declspec(dllexport)
#  else
#    define CALCULATION_EXPORT __declspec(dllimport)
#  endif
#else
#  define CALCULATION_EXPORT __attribute__((visibility("default")))
#endif
