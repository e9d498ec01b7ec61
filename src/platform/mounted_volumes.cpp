#include "platform/mounted_volumes.h"

#include <QDir>
#include <QStorageInfo>

namespace hobwright {

namespace {

// QStorageInfo does not tell a USB drive from a disk; the folders where systems mount the drives
// a user plugs in do.
bool isRemovableMount(const QString& rootPath) {
#if defined(Q_OS_MACOS)
    return rootPath.startsWith(QLatin1String("/Volumes/"));
#elif defined(Q_OS_WIN)
    return rootPath != QDir::rootPath() && rootPath.size() <= 3;
#else
    return rootPath.startsWith(QLatin1String("/media/")) ||
           rootPath.startsWith(QLatin1String("/run/media/")) ||
           rootPath.startsWith(QLatin1String("/mnt/"));
#endif
}

} // namespace

QList<MountedVolume> MountedVolumes::removableVolumes() const {
    if (_testVolumes) {
        return *_testVolumes;
    }
    QList<MountedVolume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        // The folder first: asking a hung network mount whether it is ready can block.
        if (!isRemovableMount(storage.rootPath()) || !storage.isValid() || !storage.isReady()) {
            continue;
        }
        const QString label = storage.name();
        volumes.append(
            {storage.rootPath(), label.isEmpty() ? QDir(storage.rootPath()).dirName() : label});
    }
    return volumes;
}

MountedVolumes* mountedVolumes() {
    static MountedVolumes volumes;
    return &volumes;
}

} // namespace hobwright
