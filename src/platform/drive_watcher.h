#pragma once

#include "platform/mounted_volumes.h"

#include <QObject>
#include <QTimer>

namespace hobwright {

// A device file at the top level of a removable drive.
struct DeviceFileOnDrive {
    QString path;
    QString volumeName;

    bool operator==(const DeviceFileOnDrive& other) const = default;
};

// Watches the removable drives for device files: looks again every two seconds (drives come and
// go at a person's pace, and a look reads only the drives' top folders) and tells what changed.
class DriveWatcher : public QObject {
    Q_OBJECT

public:
    explicit DriveWatcher(QObject* parent = nullptr);

    const QList<DeviceFileOnDrive>& deviceFiles() const { return _deviceFiles; }
    const QList<MountedVolume>& volumes() const { return _volumes; }

    // Looks at once; the timer calls it too.
    void check();

signals:
    // A device file that was not there at the last look: a drive holding it came.
    void deviceFileAppeared(const DeviceFileOnDrive& file);
    // The drives or the device files on them changed.
    void deviceFilesChanged();
    void volumeRemoved(const MountedVolume& volume);

private:
    QTimer _timer;
    QList<MountedVolume> _volumes;
    QList<DeviceFileOnDrive> _deviceFiles;
};

} // namespace hobwright
