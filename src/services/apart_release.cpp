#include "services/apart_release.h"

#include <QThread>

namespace hobwright {

namespace {

// The worker that lets go runs below the window's thread. Work that holds locks the window's
// thread takes too (the allocator's, while memory is handed back) runs on the other, at the
// window's priority, so that no other program keeps it from a core while the window waits. That
// one is made first and ended last: the first may still hand work to it as it ends.
struct ReleaseWorkers {
    QThreadPool atWindowPriority;
    QThreadPool belowTheWindow;

    ReleaseWorkers() {
        atWindowPriority.setMaxThreadCount(1);
        belowTheWindow.setMaxThreadCount(1);
        belowTheWindow.setThreadPriority(QThread::IdlePriority);
    }
};

ReleaseWorkers& releaseWorkers() {
    static ReleaseWorkers workers;
    return workers;
}

} // namespace

QThreadPool& apartReleaseWorker() {
    return releaseWorkers().belowTheWindow;
}

void afterReleasesApart(std::function<void()> work) {
    releaseWorkers().belowTheWindow.start([work = std::move(work)]() mutable {
        releaseWorkers().atWindowPriority.start(std::move(work));
    });
}

} // namespace hobwright
