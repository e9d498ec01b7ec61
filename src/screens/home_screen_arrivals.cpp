// Files that come to the home screen: device files on a drive just plugged in, offered under the
// header; and files given on the command line, passed on by a second start, or dropped on the
// window.
#include "screens/home_screen.h"

#include "platform/drive_watcher.h"
#include "screens/exchange_controller.h"
#include "screens/file_controller.h"
#include "screens/open_file_drive.h"
#include "screens/screen_commands.h"
#include "widgets/views/drive_banner.h"
#include "widgets/views/snack_bar.h"

#include "services/export_service.h"
#include "utils/errors.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <exception>
#include <optional>

namespace hobwright {

namespace {

enum class GivenKind { device, json, csv };

std::optional<GivenKind> kindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("fa1")) {
        return GivenKind::device;
    }
    if (suffix == QLatin1String("json")) {
        return GivenKind::json;
    }
    if (suffix == QLatin1String("csv")) {
        return GivenKind::csv;
    }
    return std::nullopt;
}

// The one local file of a drag whose kind the screen opens; nothing for anything else.
std::optional<QString> droppableFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return std::nullopt;
    }
    const QUrl url = data->urls().first();
    if (!url.isLocalFile() || !kindOf(url.toLocalFile())) {
        return std::nullopt;
    }
    return url.toLocalFile();
}

} // namespace

QWidget* HomeScreen::_buildDriveBanner() {
    _driveBanner = new DriveBanner(this);
    connect(_driveBanner, &DriveBanner::openRequested, _files, &FileController::openDeviceFile);
    _driveBanner->setEnabled(_commands->open->isEnabled());
    connect(_commands->open, &QAction::enabledChanged, _driveBanner, &QWidget::setEnabled);
    const DriveWatcher& drives = _files->driveWatcher();
    connect(&drives, &DriveWatcher::deviceFileAppeared, this, &HomeScreen::_offerDeviceFile);
    connect(&drives, &DriveWatcher::volumeRemoved, this, &HomeScreen::_withdrawOffer);
    connect(&drives, &DriveWatcher::deviceFilesChanged, this, &HomeScreen::_refreshOpenMenu);
    // A drive already in place when the window opens is offered as well.
    if (!drives.deviceFiles().isEmpty()) {
        _offerDeviceFile(drives.deviceFiles().front());
    }
    return _driveBanner;
}

void HomeScreen::_offerDeviceFile(const DeviceFileOnDrive& file) {
    if (!_book->isOpenFile(file.path)) {
        _driveBanner->offer(file.path, file.volumeName);
    }
}

void HomeScreen::_withdrawOffer(const MountedVolume& volume) {
    if (OpenFileDrive::isOnVolume(_driveBanner->offeredPath(), volume)) {
        _driveBanner->withdraw();
    }
}

const QList<DeviceFileOnDrive>& HomeScreen::_deviceFilesOnDrives() const {
    return _files->driveWatcher().deviceFiles();
}

void HomeScreen::openFromOutside(const QStringList& paths) {
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
    if (!paths.isEmpty()) {
        _openGivenFile(paths.first());
    }
}

void HomeScreen::dragEnterEvent(QDragEnterEvent* event) {
    if (!isLoading() && droppableFile(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void HomeScreen::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = droppableFile(event->mimeData());
    if (!path || isLoading()) {
        return;
    }
    event->acceptProposedAction();
    // Questions about unsaved changes wait until the drop is over, so the program the file came
    // from is not held up by them.
    QTimer::singleShot(0, this, [this, file = *path] { _openGivenFile(file); });
}

void HomeScreen::_openGivenFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (isLoading()) {
        // The file being read would replace whatever this one brings; it waits its turn.
        _fileGivenDuringRead = path;
        _showSnackBar(tr("%1 opens once the file being read is ready").arg(name));
        return;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        _showSnackBar(tr("Close the open dialog, then open %1 again").arg(name));
        return;
    }
    const std::optional<GivenKind> kind = kindOf(path);
    if (!kind) {
        _showSnackBar(tr("Cannot open %1: not a .FA1, .json or .csv file").arg(name));
        return;
    }
    switch (*kind) {
    case GivenKind::device:
        _files->openDeviceFile(path);
        break;
    case GivenKind::json:
        _exchange->importFile(path, ExportService::Format::json);
        break;
    case GivenKind::csv:
        _exchange->importFile(path, ExportService::Format::csv);
        break;
    }
}

} // namespace hobwright
