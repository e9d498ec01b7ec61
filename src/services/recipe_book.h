#pragma once

#include "models/recipe.h"
#include "models/temperature_unit.h"
#include "services/atomic_file_writer.h"
#include "services/file_fingerprint.h"
#include "services/recipe_book_addition.h"
#include "services/recipe_book_history.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace hobwright {

// The recipe list the user works on, and everything that belongs to it: the selection, the file
// it came from, whether it changed since, and the unit temperatures are shown in. Every change
// goes through one of its commands, which tell through the signals exactly what changed. Recipe
// identity is the object: commands take the very recipe they act on, never a name.
//
// Each command that changes the list is one step of the history, which undo() and redo() walk
// with the same row signals the command sent. The unsaved mark is on exactly when the history is
// away from the point that was opened or saved last; opening a file forgets the history.
class RecipeBook : public QObject {
    Q_OBJECT

public:
    enum class ImportMode { addToExisting, replaceAll };

    // What a save did besides writing.
    struct SaveOutcome {
        // Why no backup of the open file was made, if none was.
        QString backupProblem;
        // Why the drive did not confirm the write, when the new file is in place but the drive
        // may not keep it.
        QString unconfirmed;
    };
    // Whether a save may replace an open file that something else wrote since.
    enum class IfChangedOnDisk { refuse, overwrite };

    explicit RecipeBook(QObject* parent = nullptr);

    const RecipeRefs& recipes() const { return _sharedRecipes ? *_sharedRecipes : _recipes; }
    // The list as one that nothing changes, when the book holds it so: from a whole-list step
    // (Replace All, its undo and redo) until the next change of a row. A worker may read it then.
    const std::shared_ptr<const RecipeRefs>& sharedRecipes() const { return _sharedRecipes; }
    // The recipes as values, in list order: what a file or a worker gets, apart from the list.
    RecipeList recipeCopies() const;
    const RecipeRef& selected() const { return _selected; }
    const std::optional<QString>& filePath() const { return _filePath; }
    bool hasUnsavedChanges() const { return _hasUnsavedChanges; }
    TemperatureUnit unit() const { return _unit; }
    bool isEmpty() const { return recipes().empty(); }
    // The position of the very recipe `recipe`, or -1.
    int indexOf(const RecipeRef& recipe) const;

    void select(const RecipeRef& recipe);
    void setUnit(TemperatureUnit unit);

    // Appends the recipe and selects it. The history names the step by `command` and `named`
    // (a copy by its original's name), or by the recipe's name when `named` is empty.
    RecipeRef add(Recipe recipe, RecipeBookStep::Command command = RecipeBookStep::Command::add,
                  const QString& named = QString());
    // Puts `replacement` in the place of `recipe` and selects it; nothing when `recipe` is gone.
    void replace(const RecipeRef& recipe, Recipe replacement);
    // Removes the recipe; when it was selected, the first recipe left is selected.
    void remove(const RecipeRef& recipe);
    // Moves the recipe at `from` so that it lands before the one that was at `to` (`to` counts
    // positions before the move; the list's length puts it last). Out-of-range positions do
    // nothing.
    void move(int from, int to);
    // Adds the recipes after the others or replaces the whole list; selects the first of them.
    void importRecipes(RecipeList recipes, ImportMode mode);
    // The same with recipes made elsewhere (on the worker that read them), which nothing else
    // holds.
    void importRecipes(RecipeRefs recipes, ImportMode mode);
    // The same with a list shared already, which nothing changes: Replace All keeps it as the
    // book's list.
    void importRecipes(std::shared_ptr<const RecipeRefs> recipes, ImportMode mode);
    // Starts making, on a worker, the list that adding these recipes gives, while the person is
    // asked what to do with them: importRecipes() of the very same list then takes it. The
    // recipes must stay unchanged and in place until then, or until forgetPreparedAddition().
    void prepareAddition(const RecipeRefs& recipes);
    void forgetPreparedAddition();
    // Makes these very recipes the whole list, the first one selected, with the file kept. The
    // history starts again from here.
    void setRecipes(RecipeRefs recipes, bool unsaved);

    // Reads a device file and makes it the open file, with no changes. Throws what the file
    // service throws; the book is unchanged then.
    void load(const QString& path);
    // Makes recipes that were read from `path` elsewhere (away from the window's thread) the open
    // file, with no changes; `fingerprint` is the file as it was read.
    void load(const QString& path, const RecipeList& recipes, const FileFingerprint& fingerprint);
    // True when something else has written the open file since it was opened or saved here (another
    // copy of the application, another computer). A file that is gone has not changed.
    bool openFileChangedOnDisk() const;
    // True when the open file is not where it was: its folder now lies on another file system
    // than when it was opened or saved here, and the file is not in it. The drive it lay on was
    // taken out, and what is left is the folder the drive was mounted on.
    bool openFileDriveIsGone() const;
    // Whether `path` names the open file, also through another spelling or a link.
    bool isOpenFile(const QString& path) const;
    // Reads a backup copy as an unsaved list that belongs to no file. Throws like load().
    void restore(const QString& backupPath);
    // Backs up the open file, writes `recipes` (what of the list goes into the file) to `path`
    // and makes it the open file. A failed write throws and discards the backup made for it; old
    // backups are pruned only after a confirmed write.
    //
    // When `path` is the open file it is looked at again at the last moment before it is
    // replaced, under the lock on its folder that other copies of the application take too: a
    // drive that is gone throws DriveGoneError, and unless `ifChanged` says overwrite, a file
    // something else wrote since throws FileChangedOnDiskError. Nothing is written then.
    //
    // A file at `path` that is read-only or has other names (hard links) is replaced only with
    // `consent`: else ReadOnlyFileError or HardLinkedFileError is thrown before any backup is
    // made or anything is written.
    //
    // The unsaved mark stays on when the file does not hold the whole list (recipes were left
    // out) or when the drive did not confirm the write (SaveOutcome::unconfirmed); the backup
    // made is kept then.
    SaveOutcome save(const QString& path, const RecipeList& recipes,
                     IfChangedOnDisk ifChanged = IfChangedOnDisk::refuse,
                     AtomicFileWriter::Consent consent = {});

    bool canUndo() const { return _history.canUndo(); }
    bool canRedo() const { return _history.canRedo(); }
    // The name of the step undo() or redo() would take back or do again, such as Delete
    // "Pancakes"; empty when there is none. Always English.
    QString undoText() const;
    QString redoText() const;
    // The Undo and Redo commands' names in the user's language, each one sentence with the step
    // in it ("Undo Delete "Pancakes""), or "Undo" and "Redo" alone when there is no step.
    QString undoCommandText() const;
    QString redoCommandText() const;
    void undo();
    void redo();

signals:
    // Rows are positions in recipes(). `listReset` stands for any change larger than one row.
    void rowsInserted(int first, int last);
    void rowRemoved(int row);
    void rowMoved(int from, int to);
    void rowChanged(int row);
    void listReset();
    void selectionChanged(const RecipeRef& selected);
    void unitChanged(TemperatureUnit unit);
    void filePathChanged(const std::optional<QString>& path);
    void unsavedChangesChanged(bool unsaved);
    // What undo and redo would do changed: a step was added, taken back or done again, or the
    // history was forgotten.
    void historyChanged();
    // Once after each command that changed anything, when all of the above have been sent.
    void changed();

private:
    class Batch;

    void _touch() { _batchChanged = true; }
    void _setRecipes(RecipeRefs recipes, const RecipeRef& selected);
    void _addImported(RecipeRefs recipes);
    RecipeBookStep _importStep(const RecipeRefs& recipes, ImportMode mode) const;
    void _setSharedRecipes(std::shared_ptr<const RecipeRefs> recipes, const RecipeRef& selected);
    void _setJoinedRecipes(RecipeRefs recipes);
    void _setJoinedRecipes(std::shared_ptr<const RecipeRefs> recipes);
    // The list as it is, made shared without a copy.
    std::shared_ptr<const RecipeRefs> _shareRecipes();
    // The list to change in place: a shared list is copied first, the history keeping it.
    RecipeRefs& _ownRecipes();
    void _setUnsaved(bool unsaved);
    void _setFilePath(std::optional<QString> path);
    void _setFile(const RecipeBookFileState& file);
    RecipeBookFileState _file() const { return {_filePath, _openFileFingerprint}; }
    void _clearHistory(bool clean);
    void _checkBeforeReplacing(const QString& path, IfChangedOnDisk ifChanged) const;

    // Records `step` (its `selectedBefore` and `fileBefore` filled in here) and does it.
    void _perform(RecipeBookStep step);
    void _apply(const RecipeBookStep& step);
    void _applyBackwards(const RecipeBookStep& step);
    void _insertRows(int row, const RecipeRefs& recipes);
    void _removeRows(int row, int count);
    void _moveRow(int from, int landing);
    void _replaceRow(int row, const RecipeRef& recipe);

    // The list: its own rows, or a whole list shared with the history (then `_recipes` is empty).
    RecipeRefs _recipes;
    std::shared_ptr<const RecipeRefs> _sharedRecipes;
    RecipeRef _selected;
    std::optional<QString> _filePath;
    FileFingerprint _openFileFingerprint;
    bool _hasUnsavedChanges = false;
    TemperatureUnit _unit = TemperatureUnit::fahrenheit;
    RecipeBookHistory _history;
    std::unique_ptr<RecipeBookAddition> _preparedAddition;
    int _batchDepth = 0;
    bool _batchChanged = false;
};

} // namespace hobwright
