#pragma once
// How the program's heap reuses and returns what it frees.

namespace platform {

// F9 and the editors free a house's worth of small drawing primitives
// wholesale and build the next set straight after. Freed small blocks are
// merged with their free neighbours at once instead of waiting unmerged in
// per-size lists, where they would scatter the next set over the whole old
// heap so that every pass over it misses the cache more the larger the house.
// Merging lets freed memory reach the top of the heap more often, so the top
// is kept (up to a bound) rather than handed back and faulted in again on the
// next rebuild.
// Called once, first thing in main.
void keepFreedMemoryCompact();

}  // namespace platform
