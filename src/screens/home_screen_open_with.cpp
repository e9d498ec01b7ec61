// Files handed to the home screen from outside: given on the command line, passed on by a second
// start, or dropped on the window.
#include "screens/home_screen.h"

#include "services/export_service.h"
#include "utils/errors.h"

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
    if (_listCommandsAvailable() && droppableFile(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void HomeScreen::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = droppableFile(event->mimeData());
    if (!path || !_listCommandsAvailable()) {
        return;
    }
    event->acceptProposedAction();
    // Questions about unsaved changes wait until the drop is over, so the program the file came
    // from is not held up by them.
    QTimer::singleShot(0, this, [this, file = *path] { _openGivenFile(file); });
}

void HomeScreen::_openGivenFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (!_listCommandsAvailable()) {
        // The file being read would replace whatever this one brings; it waits its turn.
        _fileGivenDuringRead = path;
        _showSnackBar(QStringLiteral("%1 opens once the file being read is ready").arg(name));
        return;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        _showSnackBar(QStringLiteral("Close the open dialog, then open %1 again").arg(name));
        return;
    }
    const std::optional<GivenKind> kind = kindOf(path);
    if (!kind) {
        _showSnackBar(QStringLiteral("Cannot open %1: not a .FA1, .json or .csv file").arg(name));
        return;
    }
    switch (*kind) {
    case GivenKind::device:
        if (_confirmLeavingUnsavedChanges(
                QStringLiteral("Save them to a file before opening another?"))) {
            _loadFile(path);
        }
        break;
    case GivenKind::json:
        _importFile(path, ExportService::Format::json);
        break;
    case GivenKind::csv:
        _importFile(path, ExportService::Format::csv);
        break;
    }
}

} // namespace hobwright
