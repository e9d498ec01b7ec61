// The file commands of the home screen: open, reopen a recent file, save as.
#include "screens/home_screen.h"

#include "platform/file_dialog.h"
#include "services/atomic_file_writer.h"
#include "services/file_service.h"
#include "utils/errors.h"
#include "utils/recipe_name_rules.h"
#include "widgets/dialogs/save_success_dialog.h"
#include "widgets/dialogs/warning_question.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHash>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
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

// Asks before replacing a file a person may want kept as it is; saving elsewhere is the safe
// answer.
WarningQuestion::Answer askBeforeReplacing(QWidget* parent, const QString& title,
                                           const QString& text, const QString& details) {
    return WarningQuestion::ask(parent, title, text, details,
                                QStringLiteral("Save Elsewhere\u2026"), QStringLiteral("Replace"));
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

// Writes the list to the chosen path; the book backs up the file that was opened first. True when
// the list on screen is now saved whole; false when nothing was written (cancelled, refused, or
// failed), when recipes were left out of the file, or when the drive did not confirm the write.
bool HomeScreen::_saveFileAs(bool confirm) {
    if (_book->isEmpty()) {
        return false;
    }
    const std::optional<RecipeList> recipes = _recipesToWrite();
    if (!recipes) {
        return false;
    }
    const std::optional<RecipeBook::SaveOutcome> outcome =
        _saveTo(_chooseFirstSavePath(), *recipes);
    if (!outcome) {
        return false;
    }
    if (!outcome->unconfirmed.isEmpty()) {
        _showSnackBar(QStringLiteral("Saved, but the drive did not confirm it; keep the drive "
                                     "plugged in and save again"));
        return false;
    }
    if (confirm) {
        _showSaveSuccessDialog(outcome->backupProblem);
    }
    return !_book->hasUnsavedChanges();
}

// The open file's own name in its own folder: Enter then updates the file on the drive. When
// that drive was taken out, the person is told first and may choose another place.
QString HomeScreen::_chooseFirstSavePath() {
    const std::optional<QString>& current = _book->filePath();
    const QString name =
        current ? current->section(QLatin1Char('/'), -1) : QStringLiteral("Recipes.FA1");
    if (const auto gone = current ? _goneDriveHolding(*current) : std::nullopt) {
        return _askAboutGoneDrive(*gone) ? _chooseSavePath(QDir::home().filePath(name)) : QString();
    }
    return _chooseSavePath(QDir(_lastUsedFolder()).filePath(name));
}

// Saves to `path` once nothing speaks against it: a drive that is gone (nothing is written into
// the folder it leaves), an open file written elsewhere since it was read here (its changes
// would be lost), a file marked read-only or one with other names (hard links, which would keep
// the old contents), each asked about, the first two also when they turn up at the last moment
// of the write. Nothing when the person cancelled or the save failed.
std::optional<RecipeBook::SaveOutcome> HomeScreen::_saveTo(QString path,
                                                           const RecipeList& recipes) {
    auto ifChanged = RecipeBook::IfChangedOnDisk::refuse;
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
        if (const auto gone = _goneDriveHolding(path)) {
            path = _askAboutGoneDrive(*gone)
                       ? _chooseSavePath(QDir::home().filePath(QFileInfo(path).fileName()))
                       : QString();
            continue;
        }
        if (ifChanged == RecipeBook::IfChangedOnDisk::refuse && _isOpenFile(path) &&
            _book->openFileChangedOnDisk()) {
            switch (_askAboutChangedFile(path)) {
            case ChangedFileAnswer::overwrite:
                ifChanged = RecipeBook::IfChangedOnDisk::overwrite;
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
            return _book->save(path, recipes, ifChanged, consent);
        } catch (const DriveGoneError&) {
            // Taken out while a question was open: the next round asks.
        } catch (const FileChangedOnDiskError&) {
            // Another copy of the application saved the file a moment ago: the next round asks.
        } catch (const ReadOnlyFileError&) {
            follow(askBeforeReplacing(
                       this, QStringLiteral("Read-Only File"),
                       QStringLiteral("%1 is read-only. Replace it anyway?").arg(name),
                       QStringLiteral("Its permissions say it is not to be changed. Replacing it "
                                      "puts the list in its place, read-only as well.")),
                   consent.replaceReadOnly);
        } catch (const HardLinkedFileError&) {
            follow(askBeforeReplacing(
                       this, QStringLiteral("File Has Other Names"),
                       QStringLiteral("%1 has other names (hard links); they keep the old "
                                      "contents")
                           .arg(name),
                       QStringLiteral("Replacing it puts the list under this name only. Save "
                                      "elsewhere to leave the file and its names as they are.")),
                   consent.breakHardLinks);
        } catch (const std::exception& failure) {
            _showSnackBar(QStringLiteral("Error saving file: ") + errorText(failure));
            return std::nullopt;
        }
    }
    return std::nullopt;
}

QString HomeScreen::_chooseSavePath(const QString& proposed) {
    return fileDialog()->getSaveFileName(this, QStringLiteral("Save Recipe File"), proposed,
                                         saveFilter, QStringLiteral("FA1"));
}

bool HomeScreen::_askAboutGoneDrive(const QString& text) {
    return WarningQuestion::offer(this, QStringLiteral("Drive Not Plugged In"), text,
                                  QStringLiteral("Nothing was saved, and your changes are kept. "
                                                 "Put the drive back and save again, or save "
                                                 "the list somewhere else."),
                                  QStringLiteral("Save As\u2026"));
}

bool HomeScreen::_isOpenFile(const QString& path) const {
    return _book->isOpenFile(path);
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
// whose names it would drop or change, and everything past the 224th. Recipes whose names the
// record's length would cut alike are named in the same question, and saved as they are. Nothing
// when the user goes back.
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
    const NamesCutAlike cutAlike = _namesCutAlike(recipes);
    if ((!problems.isEmpty() || !cutAlike.lines.isEmpty()) &&
        !_confirmUnstorableNames(problems, cutAlike)) {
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

// Recipes among the first 224 whose names differ but are stored alike, once the record has cut
// them to its 28 characters: one line for each name the cooktop would show for several.
HomeScreen::NamesCutAlike HomeScreen::_namesCutAlike(const RecipeList& recipes) {
    const auto count = std::min<std::size_t>(recipes.size(), FileService::maxRecipes);
    QStringList storedNames;
    QHash<QString, QStringList> namesByStored;
    for (std::size_t i = 0; i < count; ++i) {
        const QString stored = Recipe::fromBytes(recipes[i].toBytes()).name();
        QStringList& names = namesByStored[stored];
        if (names.isEmpty()) {
            storedNames << stored;
        }
        names << recipes[i].name();
    }
    NamesCutAlike cutAlike;
    for (const QString& stored : storedNames) {
        const QStringList& names = namesByStored[stored];
        QStringList distinct = names;
        distinct.removeDuplicates();
        // Namesakes the person gave the same name are no news.
        if (distinct.size() < 2) {
            continue;
        }
        QStringList quoted;
        for (const QString& name : distinct) {
            quoted << QStringLiteral("\u201C%1\u201D").arg(name);
        }
        const QString last = quoted.takeLast();
        cutAlike.lines << QStringLiteral("%1 and %2 would %3 be \u201C%4\u201D on the cooktop")
                              .arg(quoted.join(QStringLiteral(", ")), last,
                                   distinct.size() == 2 ? QStringLiteral("both")
                                                        : QStringLiteral("all"),
                                   stored);
        cutAlike.recipes += names.size();
    }
    return cutAlike;
}

bool HomeScreen::_confirmUnstorableNames(const QStringList& problems,
                                         const NamesCutAlike& cutAlike) {
    constexpr qsizetype shownAtMost = 8;
    const QStringList all = problems + cutAlike.lines;
    QStringList lines = all.mid(0, shownAtMost);
    if (all.size() > shownAtMost) {
        lines << QStringLiteral("and %1 more").arg(all.size() - shownAtMost);
    }
    QStringList text;
    QStringList details{lines.join(QLatin1Char('\n'))};
    const auto count = problems.size();
    if (count > 0) {
        text << (count == 1 ? QStringLiteral("1 recipe has a name the cooktop's file cannot hold.")
                            : QStringLiteral("%1 recipes have names the cooktop's file cannot "
                                             "hold.")
                                  .arg(count));
        details << QStringLiteral("They would be lost or changed in the file. Rename them, or save "
                                  "without them; they stay in the list.");
    }
    if (cutAlike.recipes > 0) {
        text << QStringLiteral("%1 recipes would share a name on the cooktop.")
                    .arg(cutAlike.recipes);
        details << QStringLiteral("The cooktop keeps the first %1 characters of a name. Rename "
                                  "them to tell them apart there, or save them as they are.")
                       .arg(Recipe::nameSize);
    }
    return WarningQuestion::confirmRisk(
        this, QStringLiteral("Names the Cooktop Cannot Store"), text.join(QLatin1Char(' ')),
        details.join(QStringLiteral("\n\n")),
        count > 0 ? QStringLiteral("Save Without Them") : QStringLiteral("Save Anyway"),
        QStringLiteral("Go Back"));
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
