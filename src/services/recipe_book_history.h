#pragma once

#include "services/recipe_book_step.h"

#include <cstddef>
#include <vector>

namespace hobwright {

// The steps that can be undone and redone, and the point where the list was last saved or opened.
// A new step drops the steps that were undone; the saved point can then no longer be reached.
// The oldest steps are forgotten once the steps together hold more than maxHeldRecipes recipes,
// so that replacing a large list again and again does not keep every list replaced; the newest
// step is always kept, so the last command can be undone whatever its size.
class RecipeBookHistory {
public:
    // Two lists of 100 000 recipes, or a few hundred whole-list steps of the cooktop's 224.
    static constexpr std::size_t maxHeldRecipes = 200000;

    bool canUndo() const { return _index > 0; }
    bool canRedo() const { return _index < static_cast<int>(_steps.size()); }
    // The step undo() would undo and redo() would redo; only when there is one.
    const RecipeBookStep& undoStep() const { return _steps[static_cast<std::size_t>(_index - 1)]; }
    const RecipeBookStep& redoStep() const { return _steps[static_cast<std::size_t>(_index)]; }
    // True at the point that was saved or opened last.
    bool isClean() const { return _index == _cleanIndex; }

    void push(RecipeBookStep step);
    // Moves back over the step undoStep() named, or forward over redoStep().
    void stepBack() { --_index; }
    void stepForward() { ++_index; }
    // Records a save at the present point. The file the list now belongs to is `file`, from the
    // restore before this point up to the next restore after it. When `wholeList` is false the
    // file does not hold the list as it stands here (recipes were left out of it), and no point of
    // the history is the saved one.
    void markSaved(const RecipeBookFileState& file, bool wholeList);
    // Forgets every step. `clean` says whether the list as it is counts as saved.
    void clear(bool clean);

private:
    void _forgetOldestSteps();

    std::vector<RecipeBookStep> _steps;
    std::size_t _heldRecipes = 0;
    int _index = 0;
    int _cleanIndex = 0;
};

} // namespace hobwright
