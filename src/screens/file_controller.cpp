#include "screens/file_controller.h"

#include "platform/drive_watcher.h"
#include "platform/file_dialog.h"
#include "screens/file_workers.h"
#include "screens/save_questions.h"
#include "screens/screen_commands.h"
#include "services/atomic_file_writer.h"
#include "services/file_service.h"
#include "services/settings_service.h"
#include "utils/errors.h"
#include "widgets/dialogs/backup_history_dialog.h"
#include "widgets/dialogs/save_success_dialog.h"
#include "widgets/dialogs/warning_question.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace hobwright {

namespace {

constexpr int fileNotFoundDurationMs = 4000;
constexpr int usualDurationMs = -1;

QString beforeOpening() {
    return FileController::tr("Save them to a file before opening another?");
}

struct DeviceFileRead {
    RecipeList recipes;
    FileFingerprint fingerprint;
    std::exception_ptr failure;
};

// Runs on a worker thread: touches nothing but the file, which it reads once, so that a slow
// drive is waited for once.
DeviceFileRead readDeviceFile(const QString& path) {
    DeviceFileRead read;
    try {
        read.recipes = FileService::loadFile(path, &read.fingerprint);
    } catch (...) {
        read.failure = std::current_exception();
    }
    return read;
}

} // namespace

FileController::FileController(RecipeBook& book, FileWorkers& workers, QWidget* screen)
    : QObject(screen), _book(book), _workers(workers), _screen(screen),
      _driveWatcher(new DriveWatcher(this)), _openFileDrive(book) {
    connect(&_book, &RecipeBook::filePathChanged, this,
            [this](const std::optional<QString>& path) { _openFileDrive.remember(path); });
    connect(_driveWatcher, &DriveWatcher::volumeRemoved, this, &FileController::_driveRemoved);
}

void FileController::connectCommands(ScreenCommands& commands) {
    commands.onTriggered(commands.open, [this] { open(); });
    commands.onTriggered(commands.save, [this] { saveAs(); });
    commands.onTriggered(commands.backupHistory, [this] { showBackupHistory(); });
}

void FileController::open() {
    if (!confirmLeavingUnsavedChanges(beforeOpening())) {
        return;
    }
    const QString path = fileDialog()->getOpenFileName(
        _screen, QString(), tr("Recipe files (*.FA1 *.fa1)"), _lastUsedFolder());
    if (!path.isEmpty()) {
        _load(path);
    }
}

// The folder of the open file, else of the file opened last, else the home folder: where the
// person's device files are (the cooktop's drive), not the folder the program was started in.
QString FileController::_lastUsedFolder() const {
    QStringList candidates;
    if (const auto& path = _book.filePath()) {
        candidates << *path;
    }
    candidates << settingsService().getRecentFiles();
    for (const QString& file : candidates) {
        const QFileInfo folder(QFileInfo(file).absolutePath());
        if (folder.isDir()) {
            return folder.absoluteFilePath();
        }
    }
    return QDir::homePath();
}

void FileController::openRecent(const QString& path) {
    if (_workers.isReading()) {
        return;
    }
    if (!QFileInfo::exists(path)) {
        settingsService().removeRecentFile(path);
        emit message(tr("File not found - removed from recent files"), fileNotFoundDurationMs);
        emit recentFilesChanged();
        return;
    }
    openDeviceFile(path);
}

void FileController::openDeviceFile(const QString& path) {
    if (!_workers.isReading() && confirmLeavingUnsavedChanges(beforeOpening())) {
        _load(path);
    }
}

// The file is read and decoded away from the window's thread, so that the spinner turns and a
// slow drive never freezes the window; the result is applied here in one step.
void FileController::_load(const QString& path) {
    if (_workers.isReading()) {
        return;
    }
    _workers.beginReading();
    auto* reading = new QFutureWatcher<DeviceFileRead>(this);
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading, path] {
        reading->deleteLater();
        const DeviceFileRead read = reading->result();
        _finishLoading(path, read.recipes, read.fingerprint, read.failure);
    });
    reading->setFuture(QtConcurrent::run(_workers.pool(), &readDeviceFile, path));
}

void FileController::_finishLoading(const QString& path, const RecipeList& recipes,
                                    const FileFingerprint& fingerprint,
                                    const std::exception_ptr& failure) {
    // The commands come back before the list arrives, so that the list is built before the
    // selection's pane, as the keyboard's order of the two says.
    _workers.endReading();
    try {
        if (failure) {
            std::rethrow_exception(failure);
        }
        _book.load(path, recipes, fingerprint);
        settingsService().addRecentFile(path);
        emit recentFilesChanged();
    } catch (const std::exception& failure) {
        emit message(tr("Error loading file: %1").arg(errorText(failure)), usualDurationMs);
    }
}

// Writes the list to the chosen path; the book backs up the file that was opened first.
bool FileController::saveAs(bool confirm) {
    if (_book.isEmpty()) {
        return false;
    }
    const std::optional<RecipeList> recipes =
        save_questions::recipesToWrite(_screen, _book.recipes());
    if (!recipes) {
        return false;
    }
    const std::optional<RecipeBook::SaveOutcome> outcome =
        _saveTo(_chooseFirstSavePath(), *recipes);
    if (!outcome) {
        return false;
    }
    if (!outcome->unconfirmed.isEmpty()) {
        emit message(tr("Saved, but the drive did not confirm it; keep the drive "
                        "plugged in and save again"),
                     usualDurationMs);
        return false;
    }
    if (confirm) {
        _showSaveSuccess(outcome->backupProblem);
    }
    return !_book.hasUnsavedChanges();
}

// The open file's own name in its own folder: Enter then updates the file on the drive. When
// that drive was taken out, the person is told first and may choose another place.
QString FileController::_chooseFirstSavePath() {
    const std::optional<QString>& current = _book.filePath();
    const QString name =
        current ? current->section(QLatin1Char('/'), -1) : QStringLiteral("Recipes.FA1");
    if (const auto gone = current ? _openFileDrive.goneDriveHolding(*current) : std::nullopt) {
        return save_questions::askAboutGoneDrive(_screen, *gone)
                   ? _chooseSavePath(QDir::home().filePath(name))
                   : QString();
    }
    return _chooseSavePath(QDir(_lastUsedFolder()).filePath(name));
}

QString FileController::_chooseSavePath(const QString& proposed) {
    return fileDialog()->getSaveFileName(_screen, tr("Save Recipe File"), proposed,
                                         tr("Recipe files (*.FA1)"), QStringLiteral("FA1"));
}

// Saves to `path` once nothing speaks against it: a drive that is gone (nothing is written into
// the folder it leaves), an open file written elsewhere since it was read here (its changes
// would be lost), a file marked read-only or one with other names (hard links, which would keep
// the old contents), each asked about, the first two also when they turn up at the last moment
// of the write. Nothing when the person cancelled or the save failed.
std::optional<RecipeBook::SaveOutcome> FileController::_saveTo(QString path,
                                                               const RecipeList& recipes) {
    using save_questions::ChangedFileAnswer;
    auto ifChanged = RecipeBook::IfChangedOnDisk::refuse;
    QString replaceAgreedFor; // the file the person agreed to overwrite
    AtomicFileWriter::Consent consent;
    // Replace gives the consent asked for; Save Elsewhere chooses another file, which is asked
    // about afresh.
    const auto follow = [this, &path, &consent](WarningQuestion::Answer answer, bool& given) {
        switch (answer) {
        case WarningQuestion::Answer::destructive:
            given = true;
            break;
        case WarningQuestion::Answer::main:
            path = _chooseSavePath(QFileInfo(path).absolutePath());
            consent = {};
            break;
        case WarningQuestion::Answer::cancel:
            path.clear();
            break;
        }
    };
    while (!path.isEmpty()) {
        if (const auto gone = _openFileDrive.goneDriveHolding(path)) {
            path = save_questions::askAboutGoneDrive(_screen, *gone)
                       ? _chooseSavePath(QDir::home().filePath(QFileInfo(path).fileName()))
                       : QString();
            continue;
        }
        // One question before a file is replaced: the open file when it was written elsewhere,
        // any other file that is there.
        const bool changedElsewhere = ifChanged == RecipeBook::IfChangedOnDisk::refuse &&
                                      _book.isOpenFile(path) && _book.openFileChangedOnDisk();
        const bool replacesOther =
            path != replaceAgreedFor && !_book.isOpenFile(path) && QFileInfo::exists(path);
        if (changedElsewhere || replacesOther) {
            switch (save_questions::askBeforeOverwriting(_screen, path, changedElsewhere)) {
            case ChangedFileAnswer::overwrite:
                replaceAgreedFor = path;
                if (changedElsewhere) {
                    ifChanged = RecipeBook::IfChangedOnDisk::overwrite;
                }
                break;
            case ChangedFileAnswer::saveElsewhere:
                path = _chooseSavePath(QFileInfo(path).absolutePath());
                break;
            case ChangedFileAnswer::cancel:
                path.clear();
                break;
            }
            continue;
        }
        const QString name = QFileInfo(path).fileName();
        try {
            return _book.save(path, recipes, ifChanged, consent);
        } catch (const DriveGoneError&) {
            // Taken out while a question was open: the next round asks.
        } catch (const FileChangedOnDiskError&) {
            // Another copy of the application saved the file a moment ago: the next round asks.
        } catch (const ReadOnlyFileError&) {
            follow(save_questions::askBeforeReplacing(
                       _screen, tr("Read-Only File"),
                       tr("%1 is read-only. Replace it anyway?").arg(name),
                       tr("Its permissions say it is not to be changed. Replacing it "
                          "puts the list in its place, read-only as well.")),
                   consent.replaceReadOnly);
        } catch (const HardLinkedFileError&) {
            follow(save_questions::askBeforeReplacing(
                       _screen, tr("File Has Other Names"),
                       tr("%1 has other names (hard links); they keep the old "
                          "contents")
                           .arg(name),
                       tr("Replacing it puts the list under this name only. Save "
                          "elsewhere to leave the file and its names as they are.")),
                   consent.breakHardLinks);
        } catch (const std::exception& failure) {
            emit message(tr("Error saving file: %1").arg(errorText(failure)), usualDurationMs);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void FileController::_showSaveSuccess(const QString& backupProblem) {
    auto* dialog = new SaveSuccessDialog(_screen, backupProblem);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Closing, opening another file, restoring a backup or replacing the list by an import would
// drop the changes without a trace, so ask first.
bool FileController::confirmLeavingUnsavedChanges(const QString& question) {
    if (!_book.hasUnsavedChanges()) {
        return true;
    }
    switch (WarningQuestion::ask(_screen, tr("Unsaved Changes"), tr("You have unsaved changes."),
                                 question, tr("Save…"), tr("Discard"))) {
    case WarningQuestion::Answer::main:
        return saveAs(false);
    case WarningQuestion::Answer::destructive:
        return true;
    case WarningQuestion::Answer::cancel:
        return false;
    }
    return false;
}

void FileController::showBackupHistory() {
    const std::optional<QString> path =
        BackupHistoryDialog::showModal(_screen, _book.recipeCopies());
    if (!path ||
        !confirmLeavingUnsavedChanges(tr("Save them to a file before restoring the backup?"))) {
        return;
    }
    _workers.beginReading();
    try {
        _book.restore(*path);
    } catch (const std::exception& failure) {
        _workers.endReading();
        emit message(tr("Error loading backup: %1").arg(errorText(failure)), usualDurationMs);
        return;
    }
    _workers.endReading();
    emit message(tr("Backup restored. Save to keep changes."), usualDurationMs);
}

// The list on screen stays as it is: its changes are saved once the drive is back, and Save then
// proposes the same name on it.
void FileController::_driveRemoved(const MountedVolume& volume) {
    const std::optional<QString>& open = _book.filePath();
    if (open && OpenFileDrive::isOnVolume(*open, volume) && _book.hasUnsavedChanges()) {
        emit message(tr("%1 was removed. Your changes are kept: put the drive back "
                        "and save them.")
                         .arg(volume.name),
                     usualDurationMs);
    }
}

} // namespace hobwright
