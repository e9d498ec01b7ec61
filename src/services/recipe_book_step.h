#pragma once

#include "models/recipe.h"
#include "services/file_fingerprint.h"

#include <QString>

#include <memory>
#include <optional>

namespace hobwright {

// The file a list belongs to at one point of the history: restoring a backup leaves the open file,
// and undoing the restore comes back to it.
struct RecipeBookFileState {
    std::optional<QString> path;
    FileFingerprint fingerprint;
};

// One change of the recipe list as the history keeps it: what the list held before and after, in
// the smallest form that lets undo and redo send the same row signals as the command did. Rows
// are positions in the list.
struct RecipeBookStep {
    enum class Command { add, create, copy, edit, remove, move, import, replaceAll, restore };
    enum class Kind {
        insertRows, // `after` went in at `row`
        removeRow,  // `before` (one recipe) left `row`
        replaceRow, // `before` (one recipe) became `after` (one recipe) at `row`
        moveRow,    // the recipe at `row` moved to land at `to`
        resetList,  // the whole list `listBefore` became `listAfter`, with the file state
    };

    // What the step did, as the history's menu entries name it: the command, and the recipe it
    // acted on (for a copy, the original) or the number of recipes it brought.
    Command command = Command::add;
    QString recipeName;
    int recipeCount = 0;
    Kind kind = Kind::resetList;
    int row = 0;
    int to = 0;
    RecipeRefs before;
    RecipeRefs after;
    // Whole lists, shared with the book while it shows them, and never changed: undo and redo
    // of a million recipes hand over a list rather than copy one.
    std::shared_ptr<const RecipeRefs> listBefore;
    std::shared_ptr<const RecipeRefs> listAfter;
    RecipeRef selectedBefore;
    RecipeRef selectedAfter;
    RecipeBookFileState fileBefore;
    RecipeBookFileState fileAfter;
};

} // namespace hobwright
