// The file commands of the home screen: open, reopen a recent file, save as.
#include "screens/home_screen.h"

#include "platform/file_dialog.h"
#include "services/file_service.h"
#include "utils/errors.h"
#include "utils/recipe_name_rules.h"
#include "widgets/save_success_dialog.h"
#include "widgets/warning_question.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace hobwright {

namespace {

const QString openFilter = QStringLiteral("Recipe files (*.FA1 *.fa1)");
const QString saveFilter = QStringLiteral("Recipe files (*.FA1)");
constexpr int fileNotFoundDurationMs = 4000;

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

void HomeScreen::_openFile() {
    if (!_listCommandsAvailable() || !_confirmLeavingUnsavedChanges(QStringLiteral(
                                         "Save them to a file before opening another?"))) {
        return;
    }
    const QString path =
        fileDialog()->getOpenFileName(this, QString(), openFilter, _lastUsedFolder());
    if (!path.isEmpty()) {
        _loadFile(path);
    }
}

// The folder of the open file, else of the file opened last, else the home folder: where the
// user's device files are (the cooktop's drive), not the folder the program was started in.
QString HomeScreen::_lastUsedFolder() const {
    QStringList candidates;
    if (const auto& path = _book->filePath()) {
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

void HomeScreen::_openRecentFile(const QString& path) {
    if (!_listCommandsAvailable()) {
        return;
    }
    if (!QFileInfo::exists(path)) {
        settingsService().removeRecentFile(path);
        _showSnackBar(QStringLiteral("File not found - removed from recent files"),
                      fileNotFoundDurationMs);
        refresh();
        return;
    }
    if (_confirmLeavingUnsavedChanges(
            QStringLiteral("Save them to a file before opening another?"))) {
        _loadFile(path);
    }
}

// The file is read and decoded away from the window's thread, so that the spinner turns and a
// slow drive never freezes the window; the result is applied here in one step.
void HomeScreen::_loadFile(const QString& path) {
    if (_isLoading) {
        return;
    }
    _isLoading = true;
    refresh();
    auto* reading = new QFutureWatcher<DeviceFileRead>(this);
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading, path] {
        reading->deleteLater();
        const DeviceFileRead read = reading->result();
        _finishLoading(path, read.recipes, read.fingerprint, read.failure);
    });
    reading->setFuture(QtConcurrent::run(_fileWorkers, &readDeviceFile, path));
}

void HomeScreen::_finishLoading(const QString& path, const RecipeList& recipes,
                                const FileFingerprint& fingerprint,
                                const std::exception_ptr& failure) {
    _isLoading = false;
    try {
        if (failure) {
            std::rethrow_exception(failure);
        }
        _book->load(path, recipes, fingerprint);
        settingsService().addRecentFile(path);
        refresh();
    } catch (const std::exception& failure) {
        refresh();
        _showSnackBar(QStringLiteral("Error loading file: ") + errorText(failure));
    }
}

// Writes the list to the chosen path; the book backs up the file that was opened first. False
// when nothing was written: cancelled, refused, or failed.
bool HomeScreen::_saveFileAs(bool confirm) {
    if (_book->isEmpty()) {
        return false;
    }
    const std::optional<RecipeList> recipes = _recipesToWrite();
    if (!recipes) {
        return false;
    }
    // The open file's own name in its own folder: Enter then updates the file on the drive.
    const std::optional<QString>& current = _book->filePath();
    const QString name =
        current ? current->section(QLatin1Char('/'), -1) : QStringLiteral("Recipes.FA1");
    const QString proposed = QDir(_lastUsedFolder()).filePath(name);
    QString path = fileDialog()->getSaveFileName(this, QStringLiteral("Save Recipe File"), proposed,
                                                 saveFilter, QStringLiteral("FA1"));
    // Something else wrote the open file since it was read here: its changes would be lost.
    while (!path.isEmpty() && _isOpenFile(path) && _book->openFileChangedOnDisk()) {
        const ChangedFileAnswer answer = _askAboutChangedFile(path);
        if (answer == ChangedFileAnswer::overwrite) {
            break;
        }
        path = answer == ChangedFileAnswer::saveElsewhere
                   ? fileDialog()->getSaveFileName(this, QStringLiteral("Save Recipe File"),
                                                   QFileInfo(path).absolutePath(), saveFilter,
                                                   QStringLiteral("FA1"))
                   : QString();
    }
    if (path.isEmpty()) {
        return false;
    }
    RecipeBook::SaveOutcome outcome;
    try {
        outcome = _book->save(path, *recipes);
    } catch (const std::exception& failure) {
        _showSnackBar(QStringLiteral("Error saving file: ") + errorText(failure));
        return false;
    }
    if (confirm) {
        _showSaveSuccessDialog(outcome.backupProblem);
    }
    return true;
}

bool HomeScreen::_isOpenFile(const QString& path) const {
    const std::optional<QString>& open = _book->filePath();
    if (!open) {
        return false;
    }
    const QFileInfo chosen(path);
    const QFileInfo opened(*open);
    const QString chosenPath = chosen.canonicalFilePath();
    return chosenPath.isEmpty() ? chosen.absoluteFilePath() == opened.absoluteFilePath()
                                : chosenPath == opened.canonicalFilePath();
}

HomeScreen::ChangedFileAnswer HomeScreen::_askAboutChangedFile(const QString& path) {
    switch (WarningQuestion::ask(
        this, QStringLiteral("File Changed on Disk"),
        QStringLiteral("%1 changed on disk since you opened it").arg(QFileInfo(path).fileName()),
        QStringLiteral("Overwriting replaces what was written to it elsewhere."),
        QStringLiteral("Save Elsewhere\u2026"), QStringLiteral("Overwrite"))) {
    case WarningQuestion::Answer::main:
        return ChangedFileAnswer::saveElsewhere;
    case WarningQuestion::Answer::destructive:
        return ChangedFileAnswer::overwrite;
    case WarningQuestion::Answer::cancel:
        return ChangedFileAnswer::cancel;
    }
    return ChangedFileAnswer::cancel;
}

// What goes into the device file, once the user agreed to leave out what it cannot hold: recipes
// whose names it would drop or change, and everything past the 224th. Nothing when the user goes
// back.
std::optional<RecipeList> HomeScreen::_recipesToWrite() {
    RecipeList recipes;
    recipes.reserve(_book->recipes().size());
    QStringList problems;
    for (const RecipeRef& recipe : _book->recipes()) {
        if (const auto problem = recipe_name_rules::deviceFileProblem(recipe->name())) {
            problems << QStringLiteral("\u201C%1\u201D: %2").arg(recipe->name(), *problem);
        } else {
            recipes.push_back(*recipe);
        }
    }
    if (!problems.isEmpty() && !_confirmUnstorableNames(problems)) {
        return std::nullopt;
    }
    if (recipes.size() > std::size_t(FileService::maxRecipes)) {
        if (!_confirmTruncation(static_cast<int>(recipes.size()))) {
            return std::nullopt;
        }
        recipes.resize(FileService::maxRecipes);
    }
    return recipes;
}

bool HomeScreen::_confirmUnstorableNames(const QStringList& problems) {
    constexpr qsizetype shownAtMost = 8;
    const auto count = problems.size();
    QStringList lines = problems.mid(0, shownAtMost);
    if (count > shownAtMost) {
        lines << QStringLiteral("and %1 more").arg(count - shownAtMost);
    }
    return WarningQuestion::confirmRisk(
        this, QStringLiteral("Names the Cooktop Cannot Store"),
        count == 1
            ? QStringLiteral("1 recipe has a name the cooktop's file cannot hold.")
            : QStringLiteral("%1 recipes have names the cooktop's file cannot hold.").arg(count),
        lines.join(QLatin1Char('\n')) +
            QStringLiteral("\n\nThey would be lost or changed in the file. Rename them, or save "
                           "without them; they stay in the list."),
        QStringLiteral("Save Without Them"), QStringLiteral("Go Back"));
}

// The device file holds 224 recipes; say so before leaving the rest out of it.
bool HomeScreen::_confirmTruncation(int count) {
    return WarningQuestion::confirmRisk(
        this, QStringLiteral("Too Many Recipes"),
        QStringLiteral("The cooktop's file holds at most %1 recipes.").arg(FileService::maxRecipes),
        QStringLiteral("Only the first %1 of your %2 recipes will be saved in the file; the rest "
                       "stay in the list.")
            .arg(FileService::maxRecipes)
            .arg(count),
        QStringLiteral("Save First %1").arg(FileService::maxRecipes), QStringLiteral("Go Back"));
}

void HomeScreen::_showSaveSuccessDialog(const QString& backupProblem) {
    auto* dialog = new SaveSuccessDialog(this, backupProblem);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace hobwright
