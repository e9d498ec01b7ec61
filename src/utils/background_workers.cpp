#include "utils/background_workers.h"

#include <QThread>

#include <algorithm>

namespace hobwright {

QThreadPool& backgroundWorkers() {
    static QThreadPool workers;
    static const bool configured = [] {
        // A new index is started while an older one may still be made (undo right after Replace
        // All); the older one's is thrown away, but its build runs to its end.
        constexpr int fewest = 2;
        workers.setMaxThreadCount(std::max(fewest, QThread::idealThreadCount()));
        workers.setObjectName(QStringLiteral("backgroundWorkers"));
        workers.setThreadPriority(QThread::IdlePriority);
        return true;
    }();
    Q_UNUSED(configured);
    return workers;
}

} // namespace hobwright
