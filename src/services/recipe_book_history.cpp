/*
 * Keeps a linear undo history in one vector split by _index: steps below it are applied, steps
 * from it on are undone and wait for redo. push() cuts off the undone tail, appends, then trims
 * the front by weight, with _heldRecipes kept equal to the sum of heldBy() over the stored steps.
 * _cleanIndex counts positions as _index does, so code that removes steps must also shift or void
 * it.
 */
#include "services/recipe_book_history.h"

#include "services/apart_release.h"

#include <iterator>
#include <memory>
#include <utility>

namespace hobwright {

namespace {

// Counts list entries, not bytes, and a list shared by two steps counts in both: replacing 224
// recipes with 224 others weighs 448.
std::size_t heldBy(const RecipeBookStep& step) {
    const auto listSize = [](const std::shared_ptr<const RecipeRefs>& list) {
        return list ? list->size() : 0;
    };
    return step.before.size() + step.after.size() + listSize(step.listBefore) +
           listSize(step.listAfter);
}

std::size_t heldByAll(const std::vector<RecipeBookStep>& steps) {
    std::size_t held = 0;
    for (const RecipeBookStep& step : steps) {
        held += heldBy(step);
    }
    return held;
}

// Forgotten steps of large lists are let go of on a worker.
void releaseStepsApart(std::vector<RecipeBookStep> steps) {
    const std::size_t held = heldByAll(steps);
    releaseApart(std::move(steps), held);
}

} // namespace

void RecipeBookHistory::push(RecipeBookStep step) {
    // Weights come off before the steps are moved out below, because a moved-from step no longer
    // tells what it held.
    for (auto undone = static_cast<std::size_t>(_index); undone < _steps.size(); ++undone) {
        _heldRecipes -= heldBy(_steps[undone]);
    }
    releaseStepsApart(std::vector<RecipeBookStep>(
        std::make_move_iterator(_steps.begin() + static_cast<std::ptrdiff_t>(_index)),
        std::make_move_iterator(_steps.end())));
    _steps.resize(static_cast<std::size_t>(_index));
    // With _index 2, a save at 3 lay in the dropped tail and is voided, while a save at 2 still
    // stands.
    if (_cleanIndex > _index) {
        _cleanIndex = -1;
    }
    _heldRecipes += heldBy(step);
    _steps.push_back(std::move(step));
    ++_index;
    _forgetOldestSteps();
}

void RecipeBookHistory::_forgetOldestSteps() {
    std::size_t forgotten = 0;
    // Weights 150000, 40000 and 30000 lose only the first step, leaving 70000; _index goes from 3
    // to 2, and a save at 1 becomes 0.
    while (_heldRecipes > maxHeldRecipes && _steps.size() - forgotten > 1) {
        _heldRecipes -= heldBy(_steps[forgotten]);
        ++forgotten;
    }
    if (forgotten == 0) {
        return;
    }
    releaseStepsApart(std::vector<RecipeBookStep>(
        std::make_move_iterator(_steps.begin()),
        std::make_move_iterator(_steps.begin() + static_cast<std::ptrdiff_t>(forgotten))));
    _steps.erase(_steps.begin(), _steps.begin() + static_cast<std::ptrdiff_t>(forgotten));
    const auto count = static_cast<int>(forgotten);
    _index -= count;
    // A saved point among the forgotten steps can no longer be reached.
    _cleanIndex = _cleanIndex >= count ? _cleanIndex - count : -1;
}

void RecipeBookHistory::markSaved(const RecipeBookFileState& file, bool wholeList) {
    _cleanIndex = wholeList ? _index : -1;
    // Only whole-list steps carry the file; every point between two of them belongs to the file
    // the earlier one left, so saving here changes the file of that whole stretch.
    for (auto step = _index - 1; step >= 0; --step) {
        RecipeBookStep& earlier = _steps[static_cast<std::size_t>(step)];
        if (earlier.kind == RecipeBookStep::Kind::resetList) {
            earlier.fileAfter = file;
            break;
        }
    }
    // For reset, edit, reset with _index 2, the loop above sets fileAfter of step 0 and this one
    // fileBefore of step 2.
    for (auto step = static_cast<std::size_t>(_index); step < _steps.size(); ++step) {
        if (_steps[step].kind == RecipeBookStep::Kind::resetList) {
            _steps[step].fileBefore = file;
            break;
        }
    }
}

void RecipeBookHistory::clear(bool clean) {
    releaseStepsApart(std::exchange(_steps, {}));
    _heldRecipes = 0;
    _index = 0;
    _cleanIndex = clean ? 0 : -1;
}

} // namespace hobwright
