// The cooktop's drive: a device file on a drive just plugged in is offered under the header, the
// open menu lists the device files on the drives first, and taking out the drive of the open file
// with unsaved changes says that they are kept.
#include "screens/home_screen.h"

#include "platform/drive_watcher.h"
#include "widgets/drive_banner.h"

#include <QDir>

namespace hobwright {

namespace {

bool isOnVolume(const QString& path, const MountedVolume& volume) {
    const QString root = QDir::cleanPath(volume.rootPath);
    return QDir::cleanPath(path).startsWith(
        root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace

QWidget* HomeScreen::_buildDriveBanner() {
    _driveBanner = new DriveBanner(this);
    connect(_driveBanner, &DriveBanner::openRequested, this, [this](const QString& path) {
        if (_listCommandsAvailable() && _confirmLeavingUnsavedChanges(QStringLiteral(
                                            "Save them to a file before opening another?"))) {
            _loadFile(path);
        }
    });
    _driveWatcher = new DriveWatcher(this);
    connect(_driveWatcher, &DriveWatcher::deviceFileAppeared, this, &HomeScreen::_offerDeviceFile);
    connect(_driveWatcher, &DriveWatcher::volumeRemoved, this, &HomeScreen::_driveRemoved);
    connect(_driveWatcher, &DriveWatcher::deviceFilesChanged, this, &HomeScreen::_refreshOpenMenu);
    // A drive already in place when the window opens is offered as well.
    if (!_driveWatcher->deviceFiles().isEmpty()) {
        _offerDeviceFile(_driveWatcher->deviceFiles().front());
    }
    return _driveBanner;
}

void HomeScreen::_offerDeviceFile(const DeviceFileOnDrive& file) {
    if (!_isOpenFile(file.path)) {
        _driveBanner->offer(file.path, file.volumeName);
    }
}

// The list on screen stays as it is: its changes are saved once the drive is back, and Save then
// proposes the same name on it.
void HomeScreen::_driveRemoved(const MountedVolume& volume) {
    if (isOnVolume(_driveBanner->offeredPath(), volume)) {
        _driveBanner->withdraw();
    }
    const std::optional<QString>& open = _book->filePath();
    if (open && isOnVolume(*open, volume) && _book->hasUnsavedChanges()) {
        _showSnackBar(QStringLiteral("%1 was removed. Your changes are kept: put the drive back "
                                     "and save them.")
                          .arg(volume.name));
    }
}

const QList<DeviceFileOnDrive>& HomeScreen::_deviceFilesOnDrives() const {
    static const QList<DeviceFileOnDrive> none;
    return _driveWatcher ? _driveWatcher->deviceFiles() : none;
}

} // namespace hobwright
