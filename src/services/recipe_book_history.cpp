#include "services/recipe_book_history.h"

namespace hobwright {

void RecipeBookHistory::push(RecipeBookStep step) {
    _steps.resize(static_cast<std::size_t>(_index));
    if (_cleanIndex > _index) {
        _cleanIndex = -1;
    }
    _steps.push_back(std::move(step));
    ++_index;
}

void RecipeBookHistory::markClean(const RecipeBookFileState& file) {
    _cleanIndex = _index;
    // Only whole-list steps carry the file; every point between two of them belongs to the file
    // the earlier one left, so saving here changes the file of that whole stretch.
    for (auto step = _index - 1; step >= 0; --step) {
        RecipeBookStep& earlier = _steps[static_cast<std::size_t>(step)];
        if (earlier.kind == RecipeBookStep::Kind::resetList) {
            earlier.fileAfter = file;
            break;
        }
    }
    for (auto step = static_cast<std::size_t>(_index); step < _steps.size(); ++step) {
        if (_steps[step].kind == RecipeBookStep::Kind::resetList) {
            _steps[step].fileBefore = file;
            break;
        }
    }
}

void RecipeBookHistory::clear(bool clean) {
    _steps.clear();
    _index = 0;
    _cleanIndex = clean ? 0 : -1;
}

} // namespace hobwright
