#include "platform/freed_memory.h"

#include "services/apart_release.h"

// Any C library header defines __GLIBC__ when the library is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hobwright {

#if defined(__GLIBC__)
namespace {

// Set before the first large list, once for the process:
// - glibc keeps small freed blocks apart, unmerged, until a large block is freed or the pools are
//   trimmed; after a list of a million recipes is let go of, that merge walks millions of blocks
//   at once, in whichever thread frees the next large block — the window's thread too, for a
//   sixth of a second. Without those bins each block is merged as it is freed.
// - The pools of the workers' threads give back the free end of their memory only when it is
//   larger than the trim threshold, which glibc raises up to 64 MiB after a large block is
//   freed; trimming the pools leaves those ends alone. Fixed at 1 MiB, and lists of 4 MiB and
//   more in memory of their own, a window that opens a small file after a million recipes is
//   back near the size it started at.
[[maybe_unused]] const bool allocatorTuned = [] {
    constexpr int largeBlock = 4 * 1024 * 1024;
    constexpr int trimmedAbove = 1024 * 1024;
    return mallopt(M_MXFAST, 0) == 1 && mallopt(M_MMAP_THRESHOLD, largeBlock) == 1 &&
           mallopt(M_TRIM_THRESHOLD, trimmedAbove) == 1;
}();

} // namespace
#endif

void giveFreedMemoryBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void giveFreedMemoryBackApart() {
    afterReleasesApart([] { giveFreedMemoryBack(); });
}

} // namespace hobwright
