#include "platform/freed_memory.h"

#include "services/apart_release.h"

// Any C library header defines __GLIBC__ when the library is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hobwright {

void giveFreedMemoryBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void giveFreedMemoryBackApart() {
    apartReleaseWorker().start([] { giveFreedMemoryBack(); });
}

} // namespace hobwright
