#include "platform/threads/heap_policy.h"

#include <cstddef>  // defines __GLIBC__ on glibc systems

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

// Freed memory at the top of the heap kept for the next rebuild.
constexpr int kKeptTopBytes = 128 << 20;
// Blocks from this size up get their own mapping. Setting the trim bound
// fixes glibc's otherwise sliding threshold, so it is set to where that
// threshold would end, and large buffers rebuilt every frame stay on the heap.
constexpr int kOwnMappingBytes = 32 << 20;

}  // namespace

void keepFreedMemoryCompact()
{
#if defined(__GLIBC__)
    // A fast-bin limit of 0 turns glibc's fast bins off; the per-thread cache
    // in front of them still serves the most frequent sizes.
    mallopt(M_MXFAST, 0);
    mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

}  // namespace platform
