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

// glibc keeps small freed blocks apart, unmerged, until a large block is freed or the pools are
// trimmed; after a list of a million recipes is let go of, that merge walks millions of blocks
// at once, in whichever thread frees the next large block — the window's thread too, for a
// sixth of a second. Without those bins each block is merged as it is freed.
[[maybe_unused]] const bool smallBlocksMergedAtOnce = [] { return mallopt(M_MXFAST, 0) == 1; }();

} // namespace
#endif

void giveFreedMemoryBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void giveFreedMemoryBackApart() {
    apartReleaseWorker().start([] { giveFreedMemoryBack(); });
}

} // namespace hobwright
