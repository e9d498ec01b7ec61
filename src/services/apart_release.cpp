#include "services/apart_release.h"

namespace hobwright {

QThreadPool& apartReleaseWorker() {
    static QThreadPool worker;
    static const bool one = [] {
        worker.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(one);
    return worker;
}

} // namespace hobwright
