#pragma once

#include <cstdio>
#include <cstdlib>

// Marks a programming error, not a reported failure: the checked expression is named in
// parentheses with the file and line. Debug builds stop there; release builds log and go on,
// and the caller falls back to a harmless result.
#ifdef NDEBUG
#define VESKAR_ASSERT(aExpression)                                                                                     \
    do {                                                                                                               \
        if (!(aExpression))                                                                                            \
            std::fprintf(stderr, "ASSERT: (%s) in %s, line %d\n", #aExpression, __FILE__, __LINE__);                   \
    } while (false)
#else
#define VESKAR_ASSERT(aExpression)                                                                                     \
    do {                                                                                                               \
        if (!(aExpression)) {                                                                                          \
            std::fprintf(stderr, "ASSERT: (%s) in %s, line %d\n", #aExpression, __FILE__, __LINE__);                   \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
#endif
