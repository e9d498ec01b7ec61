/*
 * Polls the removable drives and turns the differences between two looks into signals. The
 * constructor takes the first look silently, so files already there are found through
 * deviceFiles() and not announced. Each later check() compares a fresh look with the stored one.
 */
#include "platform/drive_watcher.h"

#include <QDir>

namespace hobwright {

namespace {

constexpr int checkIntervalMs = 2000;

QList<DeviceFileOnDrive> deviceFilesOn(const QList<MountedVolume>& volumes) {
    QList<DeviceFileOnDrive> files;
    for (const MountedVolume& volume : volumes) {
        const QDir root(volume.rootPath);
        // Sorted by name because check() compares whole lists, where a mere change of order would
        // count as a difference.
        const QStringList names = root.entryList(
            {QStringLiteral("*.FA1")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : names) {
            files.append({root.filePath(name), volume.name});
        }
    }
    return files;
}

} // namespace

DriveWatcher::DriveWatcher(QObject* parent) : QObject(parent) {
    _volumes = mountedVolumes()->removableVolumes();
    _deviceFiles = deviceFilesOn(_volumes);
    _timer.setInterval(checkIntervalMs);
    connect(&_timer, &QTimer::timeout, this, &DriveWatcher::check);
    _timer.start();
}

void DriveWatcher::check() {
    const QList<MountedVolume> volumes = mountedVolumes()->removableVolumes();
    const QList<DeviceFileOnDrive> files = deviceFilesOn(volumes);
    if (volumes == _volumes && files == _deviceFiles) {
        return;
    }
    // The new lists are stored before any signal goes out, so a slot that calls volumes() or
    // deviceFiles() sees the current state. Volumes compare by path and name, so a relabelled
    // drive is reported as removed.
    const QList<MountedVolume> before = std::exchange(_volumes, volumes);
    const QList<DeviceFileOnDrive> filesBefore = std::exchange(_deviceFiles, files);
    for (const MountedVolume& volume : before) {
        if (!_volumes.contains(volume)) {
            emit volumeRemoved(volume);
        }
    }
    for (const DeviceFileOnDrive& file : _deviceFiles) {
        if (!filesBefore.contains(file)) {
            emit deviceFileAppeared(file);
        }
    }
    emit deviceFilesChanged();
}

} // namespace hobwright
