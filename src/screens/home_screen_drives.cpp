// The cooktop's drive: a device file on a drive just plugged in is offered under the header, the
// open menu lists the device files on the drives first, and taking out the drive of the open file
// with unsaved changes says that they are kept. Save never writes into the folder a drive that
// was taken out leaves behind.
#include "screens/home_screen.h"

#include "platform/drive_watcher.h"
#include "widgets/views/drive_banner.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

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
    connect(_book, &RecipeBook::filePathChanged, this, &HomeScreen::_rememberOpenFileDrive);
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

// Asked when the file becomes the open one, while its drive is surely there. A file named again
// on the drive it was on keeps that drive, also when the drive is out at the moment.
void HomeScreen::_rememberOpenFileDrive(const std::optional<QString>& path) {
    if (path && !_openFileDriveRoot.isEmpty() &&
        isOnVolume(*path, {_openFileDriveRoot, _openFileDriveName})) {
        return;
    }
    _openFileDriveRoot.clear();
    _openFileDriveName.clear();
    if (!path) {
        return;
    }
    for (const MountedVolume& volume : mountedVolumes()->removableVolumes()) {
        if (isOnVolume(*path, volume)) {
            _openFileDriveRoot = volume.rootPath;
            _openFileDriveName = volume.name;
            return;
        }
    }
}

std::optional<QString> HomeScreen::_goneDriveHolding(const QString& path) const {
    const std::optional<QString>& open = _book->filePath();
    if (!open) {
        return std::nullopt;
    }
    const QString notPluggedIn = QStringLiteral("%1 is not plugged in");
    if (!_openFileDriveRoot.isEmpty() && isOnVolume(path, {_openFileDriveRoot, QString()})) {
        const QList<MountedVolume> mounted = mountedVolumes()->removableVolumes();
        const bool stillThere =
            std::any_of(mounted.cbegin(), mounted.cend(), [this](const MountedVolume& volume) {
                return QDir::cleanPath(volume.rootPath) == QDir::cleanPath(_openFileDriveRoot);
            });
        if (!stillThere) {
            return notPluggedIn.arg(_openFileDriveName);
        }
    }
    // Also a drive this computer does not count as removable: the folder is on another file
    // system than when the file was opened, and the file is not in it.
    const bool inOpenFilesFolder =
        QFileInfo(path).absolutePath() == QFileInfo(*open).absolutePath();
    if (inOpenFilesFolder && _book->openFileDriveIsGone()) {
        return _openFileDriveName.isEmpty()
                   ? QStringLiteral("The drive %1 was on is not plugged in")
                         .arg(QFileInfo(*open).fileName())
                   : notPluggedIn.arg(_openFileDriveName);
    }
    return std::nullopt;
}

const QList<DeviceFileOnDrive>& HomeScreen::_deviceFilesOnDrives() const {
    static const QList<DeviceFileOnDrive> none;
    return _driveWatcher ? _driveWatcher->deviceFiles() : none;
}

} // namespace hobwright
