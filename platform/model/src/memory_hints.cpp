/*
 * Out-of-line wrappers for two memory hints: a transparent huge page request through madvise,
 * which compiles to nothing where MADV_HUGEPAGE is undefined, and cache prefetching through the
 * compiler built-in.
 */
#include "memory_hints.h"

#include <sys/mman.h>

#include <cstdint>

namespace Veskar {

void adviseHugePages(const void *aBegin, const void *aEnd)
{
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t HugePage = uintptr_t(2) << 20;
    // The start is rounded up and the end down to 2 MB boundaries, so only whole huge pages are
    // advised, e.g. 1 MB to 5 MB becomes 2 MB to 4 MB. A range that holds no whole page is
    // skipped.
    const uintptr_t lBegin = (reinterpret_cast<uintptr_t>(aBegin) + HugePage - 1) & ~(HugePage - 1);
    const uintptr_t lEnd = reinterpret_cast<uintptr_t>(aEnd) & ~(HugePage - 1);
    if (lEnd > lBegin)
        madvise(reinterpret_cast<void *>(lBegin), lEnd - lBegin, MADV_HUGEPAGE);
#else
    (void)aBegin;
    (void)aEnd;
#endif
}

void prefetch(const void *aAt, std::size_t aSize)
{
    const char *lAt = static_cast<const char *>(aAt);
    // One prefetch is issued every 64 bytes, the line size this code assumes.
    for (std::size_t lByte = 0; lByte < aSize; lByte += 64)
        __builtin_prefetch(lAt + lByte);
}

} // namespace Veskar
