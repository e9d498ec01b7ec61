#include "services/recipe_book.h"

#include "services/backup_service.h"
#include "services/file_service.h"

#include <algorithm>

namespace hobwright {

namespace {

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
            _book._batchChanged = false;
            emit _book.changed();
        }
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    RecipeBook& _book;
};

RecipeBook::RecipeBook(QObject* parent) : QObject(parent) {}

int RecipeBook::indexOf(const RecipeRef& recipe) const {
    const auto found = std::find(_recipes.begin(), _recipes.end(), recipe);
    return found == _recipes.end() ? -1 : static_cast<int>(found - _recipes.begin());
}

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

RecipeRef RecipeBook::add(Recipe recipe) {
    const Batch batch(*this);
    const auto row = static_cast<int>(_recipes.size());
    _recipes.push_back(std::make_shared<Recipe>(std::move(recipe)));
    _touch();
    emit rowsInserted(row, row);
    select(_recipes.back());
    _setUnsaved(true);
    return _recipes.back();
}

void RecipeBook::replace(const RecipeRef& recipe, Recipe replacement) {
    const Batch batch(*this);
    const int row = indexOf(recipe);
    if (row < 0) {
        return;
    }
    RecipeRef& slot = _recipes[static_cast<std::size_t>(row)];
    slot = std::make_shared<Recipe>(std::move(replacement));
    _touch();
    emit rowChanged(row);
    select(slot);
    _setUnsaved(true);
}

void RecipeBook::remove(const RecipeRef& recipe) {
    const Batch batch(*this);
    const int row = indexOf(recipe);
    if (row < 0) {
        return;
    }
    // Kept alive until the signals are out: listeners may still hold and compare it.
    const RecipeRef removed = recipe; // NOLINT(performance-unnecessary-copy-initialization)
    _recipes.erase(_recipes.begin() + row);
    _touch();
    emit rowRemoved(row);
    if (_selected == removed) {
        select(_recipes.empty() ? nullptr : _recipes.front());
    }
    _setUnsaved(true);
}

void RecipeBook::move(int from, int to) {
    const Batch batch(*this);
    const auto count = static_cast<int>(_recipes.size());
    if (from < 0 || from >= count || to < 0 || to > count) {
        return;
    }
    const int landing = from < to ? to - 1 : to;
    if (landing == from) {
        return;
    }
    RecipeRef moved = std::move(_recipes[static_cast<std::size_t>(from)]);
    _recipes.erase(_recipes.begin() + from);
    _recipes.insert(_recipes.begin() + landing, std::move(moved));
    _touch();
    emit rowMoved(from, landing);
    _setUnsaved(true);
}

void RecipeBook::importRecipes(const RecipeList& recipes, ImportMode mode) {
    const Batch batch(*this);
    if (recipes.empty()) {
        return;
    }
    RecipeRefs imported = toRefs(recipes);
    const RecipeRef first = imported.front();
    if (mode == ImportMode::replaceAll) {
        _setRecipes(std::move(imported), first);
    } else {
        // One signal for the whole run of rows, however long the import.
        const auto row = static_cast<int>(_recipes.size());
        _recipes.insert(_recipes.end(), imported.begin(), imported.end());
        _touch();
        emit rowsInserted(row, static_cast<int>(_recipes.size()) - 1);
        select(first);
    }
    _setUnsaved(true);
}

void RecipeBook::setRecipes(RecipeRefs recipes, bool unsaved) {
    const Batch batch(*this);
    const RecipeRef first = recipes.empty() ? nullptr : recipes.front();
    _setRecipes(std::move(recipes), first);
    _setUnsaved(unsaved);
}

void RecipeBook::load(const QString& path) {
    load(path, FileService::loadFile(path));
}

void RecipeBook::load(const QString& path, const RecipeList& recipes) {
    const Batch batch(*this);
    RecipeRefs loaded = toRefs(recipes);
    const RecipeRef first = loaded.empty() ? nullptr : loaded.front();
    _setRecipes(std::move(loaded), first);
    _setFilePath(path);
    _setUnsaved(false);
}

void RecipeBook::restore(const QString& backupPath) {
    const Batch batch(*this);
    RecipeRefs loaded = toRefs(FileService::loadFile(backupPath));
    const RecipeRef first = loaded.empty() ? nullptr : loaded.front();
    _setRecipes(std::move(loaded), first);
    _setFilePath(std::nullopt);
    _setUnsaved(true);
}

RecipeBook::SaveOutcome RecipeBook::save(const QString& path, const RecipeList& recipes) {
    const Batch batch(*this);
    SaveOutcome outcome;
    std::optional<QString> backup;
    if (_filePath) {
        try {
            backup = BackupService::makeBackup(*_filePath);
        } catch (const std::exception& failure) {
            outcome.backupProblem = QString::fromUtf8(failure.what());
        }
    }
    try {
        FileService::saveFile(path, recipes);
    } catch (...) {
        if (backup) {
            BackupService::discardBackup(*backup);
        }
        throw;
    }
    if (backup) {
        BackupService::pruneBackups(*_filePath, *backup);
    }
    _setFilePath(path);
    _setUnsaved(false);
    return outcome;
}

void RecipeBook::_setRecipes(RecipeRefs recipes, const RecipeRef& selected) {
    _recipes = std::move(recipes);
    _selected = selected;
    _touch();
    emit listReset();
    _touch();
    emit selectionChanged(_selected);
}

void RecipeBook::_setUnsaved(bool unsaved) {
    if (unsaved == _hasUnsavedChanges) {
        return;
    }
    _hasUnsavedChanges = unsaved;
    _touch();
    emit unsavedChangesChanged(unsaved);
}

void RecipeBook::_setFilePath(std::optional<QString> path) {
    if (path == _filePath) {
        return;
    }
    _filePath = std::move(path);
    _touch();
    emit filePathChanged(_filePath);
}

} // namespace hobwright
