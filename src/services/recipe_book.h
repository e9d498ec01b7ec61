#pragma once

#include "models/recipe.h"
#include "services/file_fingerprint.h"
#include "services/recipe_book_history.h"
#include "services/settings_service.h"

#include <QObject>
#include <QString>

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

    // What a save did besides writing: why no backup of the open file was made, if none was.
    struct SaveOutcome {
        QString backupProblem;
    };

    explicit RecipeBook(QObject* parent = nullptr);

    const RecipeRefs& recipes() const { return _recipes; }
    const RecipeRef& selected() const { return _selected; }
    const std::optional<QString>& filePath() const { return _filePath; }
    bool hasUnsavedChanges() const { return _hasUnsavedChanges; }
    TemperatureUnit unit() const { return _unit; }
    bool isEmpty() const { return _recipes.empty(); }
    // The position of the very recipe `recipe`, or -1.
    int indexOf(const RecipeRef& recipe) const;

    void select(const RecipeRef& recipe);
    void setUnit(TemperatureUnit unit);

    // Appends the recipe and selects it. `stepName` names the step in the history ("Copy
    // "Pancakes""); by default it is Add and the recipe's name.
    RecipeRef add(Recipe recipe, const QString& stepName = QString());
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
    // Reads a backup copy as an unsaved list that belongs to no file. Throws like load().
    void restore(const QString& backupPath);
    // Backs up the open file, writes `recipes` (what of the list goes into the file) to `path`
    // and makes it the open file. A failed write throws and discards the backup made for it; old
    // backups are pruned only after a successful write.
    SaveOutcome save(const QString& path, const RecipeList& recipes);

    bool canUndo() const { return _history.canUndo(); }
    bool canRedo() const { return _history.canRedo(); }
    // The name of the step undo() or redo() would take back or do again, such as Delete
    // "Pancakes"; empty when there is none.
    QString undoText() const;
    QString redoText() const;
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
    void _setUnsaved(bool unsaved);
    void _setFilePath(std::optional<QString> path);
    void _setFile(const RecipeBookFileState& file);
    RecipeBookFileState _file() const { return {_filePath, _openFileFingerprint}; }
    void _clearHistory(bool clean);

    // Records `step` (its `selectedBefore` and `fileBefore` filled in here) and does it.
    void _perform(RecipeBookStep step);
    void _apply(const RecipeBookStep& step);
    void _applyBackwards(const RecipeBookStep& step);
    void _insertRows(int row, const RecipeRefs& recipes);
    void _removeRows(int row, int count);
    void _moveRow(int from, int landing);
    void _replaceRow(int row, const RecipeRef& recipe);

    RecipeRefs _recipes;
    RecipeRef _selected;
    std::optional<QString> _filePath;
    FileFingerprint _openFileFingerprint;
    bool _hasUnsavedChanges = false;
    TemperatureUnit _unit = TemperatureUnit::fahrenheit;
    RecipeBookHistory _history;
    int _batchDepth = 0;
    bool _batchChanged = false;
};

} // namespace hobwright
