#include "platform/freed_memory.h"

#include <QThreadPool>

#include <atomic>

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
    // One worker, so that two trims never contend for the allocator's locks.
    static QThreadPool trimmer;
    static const bool oneWorker = [] {
        trimmer.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(oneWorker);
    // Asked while one waits to start: that one hands back what is freed by then.
    static std::atomic_bool waiting{false};
    if (waiting.exchange(true)) {
        return;
    }
    trimmer.start([] {
        waiting = false;
        giveFreedMemoryBack();
    });
}

} // namespace hobwright
