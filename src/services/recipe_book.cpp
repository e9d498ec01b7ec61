/*
 * Holds the recipe list being edited, with its selection, its open file and its undo history. An
 * undoable command fills in a RecipeBookStep and gives it to _perform(), which pushes it on the
 * history and carries it out through _apply(); undo() and redo() run recorded steps through
 * _applyBackwards() and _apply(). The rows lie either in _recipes, changed in place, or in
 * _sharedRecipes, which the history may hold too and which is replaced rather than changed.
 * setRecipes() and load() go past the steps and clear the history. Signals go out during a
 * command, and `changed` follows when the outermost Batch ends.
 */
#include "services/recipe_book.h"

#include "services/apart_release.h"
#include "services/atomic_file_writer.h"
#include "services/backup_service.h"
#include "services/file_service.h"
#include "services/recipe_book_step_text.h"
#include "utils/errors.h"
#include "utils/work_in_parts.h"

#include <QFileInfo>

#include <algorithm>
#include <span>
#include <utility>

namespace hobwright {

namespace {

// Each recipe gets an object of its own, whose address is its identity from here on: indexOf() and
// select() compare pointers, not contents.
RecipeRefs toRefs(RecipeList recipes) {
    RecipeRefs refs;
    refs.reserve(recipes.size());
    for (Recipe& recipe : recipes) {
        refs.push_back(std::make_shared<Recipe>(std::move(recipe)));
    }
    return refs;
}

} // namespace

// Spans one command: `changed` goes out once, when the outermost command ends having changed
// something, so that a command made of others (add selects too) is one change for listeners.
class RecipeBook::Batch {
public:
    explicit Batch(RecipeBook& book) : _book(book) { ++_book._batchDepth; }
    ~Batch() {
        if (--_book._batchDepth == 0 && _book._batchChanged) {
            // Cleared before the signal: the depth is zero again, so a command run by a listener
            // opens a new outermost batch and sends its own `changed`. As this is a destructor, an
            // exception leaving a listener would end the program.
            _book._batchChanged = false;
            emit _book.changed();
        }
    }
    // A copy would lower the depth at its end without having raised it.
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    RecipeBook& _book;
};

RecipeBook::RecipeBook(QObject* parent) : QObject(parent) {}

// Finds the very object, not an equal one: two recipes with the same contents have different rows,
// and a reference that an edit has replaced gives -1.
int RecipeBook::indexOf(const RecipeRef& recipe) const {
    const RecipeRefs& list = recipes();
    const auto found = std::find(list.begin(), list.end(), recipe);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Selecting is not a step of the history and does not count as an unsaved change. Whether the
// recipe is in the list is not checked; null selects nothing.
void RecipeBook::select(const RecipeRef& recipe) {
    const Batch batch(*this);
    if (recipe == _selected) {
        return;
    }
    _selected = recipe;
    _touch();
    emit selectionChanged(_selected);
}

void RecipeBook::setUnit(TemperatureUnit unit) {
    const Batch batch(*this);
    if (unit == _unit) {
        return;
    }
    _unit = unit;
    _touch();
    emit unitChanged(_unit);
}

RecipeRef RecipeBook::add(Recipe recipe, RecipeBookStep::Command command, const QString& named) {
    RecipeBookStep step;
    step.command = command;
    // The name is read before the recipe is moved into the step below.
    step.recipeName = named.isEmpty() ? recipe.name() : named;
    step.kind = RecipeBookStep::Kind::insertRows;
    // Appends: in a list of five the new recipe gets row 5.
    step.row = static_cast<int>(recipes().size());
    step.after = {std::make_shared<Recipe>(std::move(recipe))};
    step.selectedAfter = step.after.front();
    // Its own reference, because the step is moved away before the function returns.
    RecipeRef added = step.after.front();
    _perform(std::move(step));
    return added;
}

// An edit puts a new object in the row and leaves the old one untouched in the step, so undo
// brings back the same object that older references point to. A recipe no longer in the list is
// ignored.
void RecipeBook::replace(const RecipeRef& recipe, Recipe replacement) {
    const int row = indexOf(recipe);
    if (row < 0) {
        return;
    }
    RecipeBookStep step;
    step.command = RecipeBookStep::Command::edit;
    step.recipeName = recipe->name();
    step.kind = RecipeBookStep::Kind::replaceRow;
    step.row = row;
    step.before = {recipe};
    step.after = {std::make_shared<Recipe>(std::move(replacement))};
    // The edited recipe becomes the selected one, whichever was selected before; undo goes back to
    // the earlier selection.
    step.selectedAfter = step.after.front();
    _perform(std::move(step));
}

void RecipeBook::remove(const RecipeRef& recipe) {
    const int row = indexOf(recipe);
    if (row < 0) {
        return;
    }
    RecipeBookStep step;
    step.command = RecipeBookStep::Command::remove;
    step.recipeName = recipe->name();
    step.kind = RecipeBookStep::Kind::removeRow;
    step.row = row;
    step.before = {recipe};
    step.selectedAfter = _selected;
    if (_selected == recipe) {
        // The first recipe left, if any.
        const std::size_t first = row == 0 ? 1 : 0;
        const RecipeRefs& list = recipes();
        step.selectedAfter = first < list.size() ? list[first] : nullptr;
    }
    _perform(std::move(step));
}

// `to` is a gap between rows as they stand before the move, from 0 to the count, the count being
// the place after the last row.
void RecipeBook::move(int from, int to) {
    const auto count = static_cast<int>(recipes().size());
    if (from < 0 || from >= count || to < 0 || to > count) {
        return;
    }
    // Taking the row out shifts the later ones up by one: from 1 to gap 4 lands on row 3, while
    // from 3 to gap 1 lands on row 1. Gaps 2 and 3 both leave row 2 where it is, which makes no
    // step.
    const int landing = from < to ? to - 1 : to;
    if (landing == from) {
        return;
    }
    RecipeBookStep step;
    step.command = RecipeBookStep::Command::move;
    step.recipeName = recipes()[static_cast<std::size_t>(from)]->name();
    step.kind = RecipeBookStep::Kind::moveRow;
    step.row = from;
    step.to = landing;
    step.selectedAfter = _selected;
    _perform(std::move(step));
}

void RecipeBook::importRecipes(RecipeList recipes, ImportMode mode) {
    importRecipes(toRefs(std::move(recipes)), mode);
}

// Starts making the longer list ahead of an import that may follow. An earlier preparation is
// dropped first, and a short list needs none, as its rows are inserted directly.
void RecipeBook::prepareAddition(const RecipeRefs& recipes) {
    _preparedAddition.reset();
    if (recipes.size() >= workInPartsFrom) {
        // Sharing the list lets it be read for the joining while the book goes on using it; a row
        // changed meanwhile is changed in a copy made by _ownRecipes().
        _preparedAddition = std::make_unique<RecipeBookAddition>(_shareRecipes(), recipes);
    }
}

void RecipeBook::forgetPreparedAddition() {
    _preparedAddition.reset();
}

void RecipeBook::importRecipes(RecipeRefs recipes, ImportMode mode) {
    // A short addition is moved along as rows; everything else goes on as a shared list that the
    // step can keep without copying.
    if (mode == ImportMode::addToExisting && recipes.size() < workInPartsFrom) {
        _addImported(std::move(recipes));
    } else {
        importRecipes(std::make_shared<const RecipeRefs>(std::move(recipes)), mode);
    }
}

void RecipeBook::importRecipes(std::shared_ptr<const RecipeRefs> shared, ImportMode mode) {
    const RecipeRefs& recipes = *shared;
    // An empty import ends in _addImported() and changes nothing, even with replaceAll. That also
    // keeps it from _importStep(), which reads the first recipe.
    if (recipes.empty() ||
        (mode == ImportMode::addToExisting && recipes.size() < workInPartsFrom)) {
        _addImported(recipes);
        return;
    }
    // Taken out of the member at once: whatever the mode, the list it was prepared for is about to
    // be replaced.
    std::unique_ptr<RecipeBookAddition> prepared = std::move(_preparedAddition);
    RecipeBookStep step = _importStep(recipes, mode);
    if (mode == ImportMode::replaceAll) {
        // Both lists are handed over whole, never copied: a million recipes take longer than a
        // frame to copy.
        step.listBefore = _shareRecipes();
        step.listAfter = std::move(shared);
        // Replacing the recipes keeps the open file, unlike restore(), so that a later save still
        // goes there.
        step.fileAfter = _file();
        if (prepared) {
            prepared->cancel();
            // A longer list still being made reads these recipes: it is waited for apart, with
            // the list holding them kept until then (a pair lets go of its second first).
            releaseApart(std::pair(step.listAfter, std::move(prepared)), workInPartsFrom);
        }
    } else {
        // The longer list is made once and kept with the list before it: undo and redo hand
        // them over as whole lists do.
        step.listBefore = _shareRecipes();
        // What was prepared is used only if takeFor() yields a list for these two; otherwise the
        // list is joined here, which gives the same rows but takes the time now.
        step.listAfter = prepared ? prepared->takeFor(step.listBefore, recipes) : nullptr;
        if (!step.listAfter) {
            step.listAfter =
                std::make_shared<const RecipeRefs>(joinInParts({*step.listBefore, recipes}));
        }
        // The joined list holds the recipes now; the worker is done with this one.
        prepared.reset();
        // Read before `shared` is given away, as `recipes` refers to the list it holds.
        const std::size_t count = recipes.size();
        releaseApart(std::move(shared), count);
    }
    _perform(std::move(step));
}

// A few recipes added go in as rows.
void RecipeBook::_addImported(RecipeRefs recipes) {
    // Rows are inserted without a prepared list, and the insertion would leave it out of date.
    _preparedAddition.reset();
    if (recipes.empty()) {
        return;
    }
    // Built before the recipes are moved into it, since it takes their number and the first of
    // them.
    RecipeBookStep step = _importStep(recipes, ImportMode::addToExisting);
    step.after = std::move(recipes);
    _perform(std::move(step));
}

// One step for the whole import, one signal for its run of rows however long it is.
RecipeBookStep RecipeBook::_importStep(const RecipeRefs& recipes, ImportMode mode) const {
    RecipeBookStep step;
    step.recipeCount = static_cast<int>(recipes.size());
    // Needs at least one recipe; both callers turn an empty list away first.
    step.selectedAfter = recipes.front();
    if (mode == ImportMode::replaceAll) {
        step.command = RecipeBookStep::Command::replaceAll;
        step.kind = RecipeBookStep::Kind::resetList;
    } else {
        step.command = RecipeBookStep::Command::import;
        step.kind = RecipeBookStep::Kind::insertRows;
        // The parameter hides the method recipes(), hence `this->`. The row is the old length, so
        // the import starts right after the last recipe.
        step.row = static_cast<int>(this->recipes().size());
    }
    return step;
}

// Puts in a list without a step: earlier commands can no longer be undone. The file path and
// fingerprint stay as they are, and `unsaved` decides whether the new state counts as saved.
void RecipeBook::setRecipes(RecipeRefs recipes, bool unsaved) {
    const Batch batch(*this);
    const RecipeRef first = recipes.empty() ? nullptr : recipes.front();
    _setRecipes(std::move(recipes), first);
    _clearHistory(!unsaved);
    _setUnsaved(unsaved);
}

void RecipeBook::load(const QString& path) {
    FileFingerprint fingerprint;
    // Read before anything in the book changes, so a file that fails to load leaves the list, the
    // path and the history as they were.
    RecipeList recipes = FileService::loadFile(path, &fingerprint);
    load(path, recipes, fingerprint);
}

// For recipes already read elsewhere. The fingerprint must come from the same read as the recipes,
// or openFileChangedOnDisk() would compare the file with contents the book does not show.
void RecipeBook::load(const QString& path, const RecipeList& recipes,
                      const FileFingerprint& fingerprint) {
    const Batch batch(*this);
    _openFileFingerprint = fingerprint;
    RecipeRefs loaded = toRefs(recipes);
    const RecipeRef first = loaded.empty() ? nullptr : loaded.front();
    _setRecipes(std::move(loaded), first);
    _setFilePath(path);
    _clearHistory(true);
    _setUnsaved(false);
}

// A restore is a step like any other: undo brings back the earlier list together with its path and
// fingerprint. The backup is read first, so a failure changes nothing.
void RecipeBook::restore(const QString& backupPath) {
    RecipeBookStep step;
    step.command = RecipeBookStep::Command::restore;
    step.kind = RecipeBookStep::Kind::resetList;
    step.listAfter = std::make_shared<const RecipeRefs>(toRefs(FileService::loadFile(backupPath)));
    step.listBefore = _shareRecipes();
    step.selectedAfter = step.listAfter->empty() ? nullptr : step.listAfter->front();
    // The restored list belongs to no file until it is saved.
    _perform(std::move(step));
}

// A file that has gone missing does not count as changed, nor does one written again with the same
// bytes.
bool RecipeBook::openFileChangedOnDisk() const {
    if (!_filePath || !_openFileFingerprint.exists()) {
        return false;
    }
    const FileFingerprint now = FileFingerprint::of(*_filePath);
    return now.exists() && now != _openFileFingerprint;
}

bool RecipeBook::openFileDriveIsGone() const {
    if (!_filePath) {
        return false;
    }
    const FileFingerprint now = FileFingerprint::of(*_filePath);
    // A file deleted from a folder on the same file system does not mean a missing drive, nor does
    // a folder that cannot be seen; only a folder found on another file system does.
    return !now.exists() && !now.onSameFileSystemAs(_openFileFingerprint);
}

bool RecipeBook::isOpenFile(const QString& path) const {
    if (!_filePath) {
        return false;
    }
    const QFileInfo chosen(path);
    const QFileInfo opened(*_filePath);
    const QString chosenPath = chosen.canonicalFilePath();
    // Canonical paths see through symbolic links but are empty for a file that does not exist;
    // then the absolute paths are compared as written.
    return chosenPath.isEmpty() ? chosen.absoluteFilePath() == opened.absoluteFilePath()
                                : chosenPath == opened.canonicalFilePath();
}

// Runs under the folder's lock: no other copy of the application replaces the file between this
// look and the rename.
void RecipeBook::_checkBeforeReplacing(const QString& path, IfChangedOnDisk ifChanged) const {
    const FileFingerprint now = FileFingerprint::of(path);
    const QString name = QFileInfo(path).fileName();
    // Holds for IfChangedOnDisk::overwrite as well: consent to overwrite a changed file is no
    // consent to write into the folder a drive left behind.
    if (!now.exists() && !now.onSameFileSystemAs(_openFileFingerprint)) {
        throw DriveGoneError(tr("The drive %1 was on is not plugged in", "a file").arg(name), path);
    }
    // A file that was deleted in the meantime is not refused, as there are no other bytes to lose;
    // saving writes it anew.
    if (ifChanged == IfChangedOnDisk::refuse && _openFileFingerprint.exists() && now.exists() &&
        now != _openFileFingerprint) {
        throw FileChangedOnDiskError(tr("%1 changed on disk since it was opened").arg(name), path);
    }
}

// Writes `recipes`, which need not be the whole list, and makes `path` the open file. An exception
// leaves path, fingerprint and history as they were, because they are set only after the write.
RecipeBook::SaveOutcome RecipeBook::save(const QString& path, const RecipeList& recipes,
                                         IfChangedOnDisk ifChanged,
                                         AtomicFileWriter::Consent consent) {
    const Batch batch(*this);
    const bool replacingOpenFile = isOpenFile(path);
    // Looked at before anything is written too, so that not even a temporary file goes into the
    // folder a drive left.
    if (replacingOpenFile) {
        // Passing `overwrite` limits this early look to the missing drive. Whether the file
        // changed is left to the last check, as it could still change until then.
        _checkBeforeReplacing(path, IfChangedOnDisk::overwrite);
    }
    // Comes before the backup, so that a save refused for want of consent leaves no new backup
    // behind.
    AtomicFileWriter::checkConsent(path, consent);
    SaveOutcome outcome;
    std::optional<QString> backup;
    if (_filePath) {
        try {
            backup = BackupService::makeBackup(*_filePath);
        } catch (const std::exception& failure) {
            // A failed backup does not stop the save; the caller learns of it through the outcome.
            outcome.backupProblem = QString::fromUtf8(failure.what());
        }
    }
    const QByteArray bytes = FileService::buildFileData(recipes);
    AtomicFileWriter::LastCheck lastCheck;
    if (replacingOpenFile) {
        // Capturing `path` by reference is enough, as the check runs within write() below. A save
        // to another file gets no such check, since the fingerprint describes the open file.
        lastCheck = [this, &path, ifChanged] { _checkBeforeReplacing(path, ifChanged); };
    }
    try {
        AtomicFileWriter::write(path, bytes, lastCheck, consent);
    } catch (const UnconfirmedWriteError& failure) {
        // The new file is in place: the save happened, and the backup of what it replaced stays.
        outcome.unconfirmed = failure.message();
    } catch (...) {
        // Nothing was replaced, so this backup keeps nothing that the file itself does not still
        // hold.
        if (backup) {
            BackupService::discardBackup(*backup);
        }
        throw;
    }
    // Older backups go only after a confirmed write. It comes before _setFilePath(), while
    // _filePath still names the file the backup was made of.
    if (backup && outcome.unconfirmed.isEmpty()) {
        BackupService::pruneBackups(*_filePath, *backup);
    }
    // What was written, not what the file holds a moment later: another copy's write after this
    // one is then seen as a change.
    _openFileFingerprint = FileFingerprint::ofContents(path, bytes);
    _setFilePath(path);
    // With 300 recipes only 224 reach the file, and with a selection only a part: such a save
    // leaves the book marked as unsaved.
    const bool wholeList = recipes.size() == this->recipes().size() &&
                           recipes.size() <= std::size_t(FileService::maxRecipes);
    // Called after path and fingerprint are set, since _file() passes on both.
    _history.markSaved(_file(), wholeList && outcome.unconfirmed.isEmpty());
    _setUnsaved(!_history.isClean());
    return outcome;
}

// The history is asked for its step only when there is one; with nothing to undo the text is
// empty.
QString RecipeBook::undoText() const {
    return canUndo() ? RecipeBookStepText::name(_history.undoStep()) : QString();
}

QString RecipeBook::redoText() const {
    return canRedo() ? RecipeBookStepText::name(_history.redoStep()) : QString();
}

// Here a null step stands for nothing to undo, and the wording is left to RecipeBookStepText.
QString RecipeBook::undoCommandText() const {
    return RecipeBookStepText::undo(canUndo() ? &_history.undoStep() : nullptr);
}

QString RecipeBook::redoCommandText() const {
    return RecipeBookStepText::redo(canRedo() ? &_history.redoStep() : nullptr);
}

void RecipeBook::undo() {
    const Batch batch(*this);
    if (!canUndo()) {
        return;
    }
    // After stepping back, the step to take back is the one redo would run next, hence redoStep()
    // below.
    _history.stepBack();
    _applyBackwards(_history.redoStep());
    _setUnsaved(!_history.isClean());
    _touch();
    emit historyChanged();
}

void RecipeBook::redo() {
    const Batch batch(*this);
    if (!canRedo()) {
        return;
    }
    // The mirror of undo(): once stepped forward, the step to carry out again is the latest one
    // that can be undone.
    _history.stepForward();
    _apply(_history.undoStep());
    _setUnsaved(!_history.isClean());
    _touch();
    emit historyChanged();
}

void RecipeBook::_perform(RecipeBookStep step) {
    const Batch batch(*this);
    // The state before the command is noted here for all steps, so it must be read before _apply()
    // changes the selection or the file.
    step.selectedBefore = _selected;
    step.fileBefore = _file();
    _history.push(std::move(step));
    // Run from the history, just as redo() runs it, so a command and its redo take the same path.
    _apply(_history.undoStep());
    _setUnsaved(!_history.isClean());
    _touch();
    emit historyChanged();
}

// Carries a step out, for the first time or again. The rows change first and the selection
// follows, so that a listener told of a new selection finds it in the list.
void RecipeBook::_apply(const RecipeBookStep& step) {
    using Kind = RecipeBookStep::Kind;
    switch (step.kind) {
    case Kind::insertRows:
        if (step.listAfter) {
            _setJoinedRecipes(step.listAfter);
            _touch();
            // The last row is included: 3000 recipes added at row 10 are rows 10 to 3009.
            emit rowsInserted(step.row, step.row + step.recipeCount - 1);
        } else {
            _insertRows(step.row, step.after);
        }
        break;
    case Kind::removeRow:
        _removeRows(step.row, 1);
        break;
    case Kind::replaceRow:
        _replaceRow(step.row, step.after.front());
        break;
    case Kind::moveRow:
        _moveRow(step.row, step.to);
        break;
    case Kind::resetList:
        _setSharedRecipes(step.listAfter, step.selectedAfter);
        // Sets the path and fingerprint that belong to the new list; the other kinds of step leave
        // the file alone.
        _setFile(step.fileAfter);
        break;
    }
    // After a resetList the selection is already set, and this call does nothing.
    select(step.selectedAfter);
}

// The reverse of _apply(): `before` and `after` change places, and so do the two rows of a move.
// It relies on the list being exactly as the step left it, because the step names rows by number.
void RecipeBook::_applyBackwards(const RecipeBookStep& step) {
    using Kind = RecipeBookStep::Kind;
    switch (step.kind) {
    case Kind::insertRows:
        // A step that kept both lists has no rows in `after`; going back hands over the earlier
        // list, which listeners see as a reset rather than a removal.
        if (step.listBefore) {
            _setSharedRecipes(step.listBefore, step.selectedBefore);
        } else {
            _removeRows(step.row, static_cast<int>(step.after.size()));
        }
        break;
    case Kind::removeRow:
        _insertRows(step.row, step.before);
        break;
    case Kind::replaceRow:
        _replaceRow(step.row, step.before.front());
        break;
    case Kind::moveRow:
        _moveRow(step.to, step.row);
        break;
    case Kind::resetList:
        _setSharedRecipes(step.listBefore, step.selectedBefore);
        _setFile(step.fileBefore);
        break;
    }
    select(step.selectedBefore);
}

void RecipeBook::_insertRows(int row, const RecipeRefs& recipes) {
    if (recipes.size() >= workInPartsFrom) {
        const std::span<const RecipeRef> list(this->recipes());
        // The spans point into the present list, so the join has to finish before
        // _setJoinedRecipes() lets go of that list.
        _setJoinedRecipes(
            joinInParts({list.first(std::size_t(row)), recipes, list.subspan(std::size_t(row))}));
    } else {
        RecipeRefs& list = _ownRecipes();
        list.insert(list.begin() + row, recipes.begin(), recipes.end());
    }
    _touch();
    // Three recipes inserted at row 5 are announced as rows 5 to 7. An empty list would give a
    // last row before the first; the steps bring at least one recipe.
    emit rowsInserted(row, row + static_cast<int>(recipes.size()) - 1);
}

void RecipeBook::_removeRows(int row, int count) {
    // Kept alive until the signals are out: listeners may still hold and compare them.
    std::shared_ptr<const RecipeRefs> before;
    RecipeRefs removed;
    if (std::size_t(count) >= workInPartsFrom) {
        // Sharing moves the rows without a copy, and this second holder keeps the old list alive
        // when the joined one takes its place.
        before = _shareRecipes();
        const std::span<const RecipeRef> list(*before);
        _setJoinedRecipes(joinInParts(
            {list.first(std::size_t(row)), list.subspan(std::size_t(row) + std::size_t(count))}));
    } else {
        RecipeRefs& list = _ownRecipes();
        removed.assign(list.begin() + row, list.begin() + row + count);
        list.erase(list.begin() + row, list.begin() + row + count);
    }
    _touch();
    // Only a single row has a signal of its own; several removed rows are announced as a reset of
    // the list.
    if (count == 1) {
        emit rowRemoved(row);
    } else {
        emit listReset();
    }
    // Read in a statement of its own, because within the call the pointer might already have been
    // moved from. It is 0 when few rows were removed.
    const std::size_t held = before ? before->size() : 0;
    releaseApart(std::move(before), held);
}

// `landing` counts rows after the removal, so the erase must come first: B in A B C D moved from 1
// to 3 leaves A C D, then gives A C D B.
void RecipeBook::_moveRow(int from, int landing) {
    RecipeRefs& list = _ownRecipes();
    RecipeRef moved = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + landing, std::move(moved));
    _touch();
    emit rowMoved(from, landing);
}

void RecipeBook::_replaceRow(int row, const RecipeRef& recipe) {
    _ownRecipes()[static_cast<std::size_t>(row)] = recipe;
    _touch();
    emit rowChanged(row);
}

// `clean` tells whether the present state counts as saved. The unsaved mark is not touched here;
// both callers set it next.
void RecipeBook::_clearHistory(bool clean) {
    _history.clear(clean);
    _touch();
    emit historyChanged();
}

void RecipeBook::_setFile(const RecipeBookFileState& file) {
    // Set before the path, so that a listener of filePathChanged finds the fingerprint that goes
    // with it.
    _openFileFingerprint = file.fingerprint;
    _setFilePath(file.path);
}

// Puts in a list the book owns. List and selection are both new before the first signal, so a
// listener of listReset does not meet a selected recipe from the old list.
void RecipeBook::_setRecipes(RecipeRefs recipes, const RecipeRef& selected) {
    const std::size_t oldSize = _recipes.size();
    releaseApart(std::exchange(_recipes, std::move(recipes)), oldSize);
    _sharedRecipes.reset();
    _selected = selected;
    _touch();
    emit listReset();
    _touch();
    // Sent even when the selected recipe is the same as before, as its row may be another.
    emit selectionChanged(_selected);
}

// The list shown before is let go of apart when the book held its rows itself; a shared list
// is the history's too.
void RecipeBook::_setSharedRecipes(std::shared_ptr<const RecipeRefs> recipes,
                                   const RecipeRef& selected) {
    const std::size_t oldSize = _recipes.size();
    releaseApart(std::exchange(_recipes, {}), oldSize);
    _sharedRecipes = std::move(recipes);
    _selected = selected;
    _touch();
    emit listReset();
    _touch();
    emit selectionChanged(_selected);
}

// Tells listeners only of a real change, so commands may call it after each step.
void RecipeBook::_setUnsaved(bool unsaved) {
    if (unsaved == _hasUnsavedChanges) {
        return;
    }
    _hasUnsavedChanges = unsaved;
    _touch();
    emit unsavedChangesChanged(unsaved);
}

// No value means that the list belongs to no file. Setting the same path again, as a plain save
// does, sends no signal.
void RecipeBook::_setFilePath(std::optional<QString> path) {
    if (path == _filePath) {
        return;
    }
    _filePath = std::move(path);
    _touch();
    emit filePathChanged(_filePath);
}

// A large change is made as a new list, shared as a whole-list step's is: the list panel builds
// its index from it apart, without copying it.
void RecipeBook::_setJoinedRecipes(RecipeRefs recipes) {
    _setJoinedRecipes(std::make_shared<const RecipeRefs>(std::move(recipes)));
}

// Changes the list silently: the caller sends the signal that fits, as only it knows which rows
// were added or removed.
void RecipeBook::_setJoinedRecipes(std::shared_ptr<const RecipeRefs> recipes) {
    // The rows are in one of the two places, so one of these releases has nothing to let go of.
    // Sizes are read first because the exchange empties the members.
    const std::size_t ownSize = _recipes.size();
    releaseApart(std::exchange(_recipes, {}), ownSize);
    std::shared_ptr<const RecipeRefs> before = std::exchange(_sharedRecipes, std::move(recipes));
    const std::size_t sharedSize = before ? before->size() : 0;
    releaseApart(std::move(before), sharedSize);
}

// Makes the rows shareable by moving them, not copying them, so what listeners see does not change
// and no signal is needed. Called again before a change, it returns the same list.
std::shared_ptr<const RecipeRefs> RecipeBook::_shareRecipes() {
    if (!_sharedRecipes) {
        _sharedRecipes = std::make_shared<const RecipeRefs>(std::exchange(_recipes, {}));
    }
    return _sharedRecipes;
}

// The first change of a row after a whole-list step copies the list, in parts on several
// threads: a million recipes would take a thread longer than a frame.
RecipeRefs& RecipeBook::_ownRecipes() {
    // A shared list may be part of a step, and changing it in place would alter what undo brings
    // back. The copy holds references to the same recipes, so their identity is kept.
    if (_sharedRecipes) {
        _recipes = joinInParts({*_sharedRecipes});
        _sharedRecipes.reset();
    }
    return _recipes;
}

// Copies the recipes themselves, not the references: the caller may change them or hand them
// elsewhere without touching the book.
RecipeList RecipeBook::recipeCopies() const {
    RecipeList copies;
    copies.reserve(recipes().size());
    for (const RecipeRef& recipe : recipes()) {
        copies.push_back(*recipe);
    }
    return copies;
}

} // namespace hobwright
