#include "services/recipe_book_addition.h"

#include "services/apart_release.h"
#include "utils/work_in_parts.h"

#include <span>

namespace hobwright {

RecipeBookAddition::RecipeBookAddition(std::shared_ptr<const RecipeRefs> list,
                                       const RecipeRefs& added)
    : _list(std::move(list)), _added(added.data()), _addedCount(added.size()) {
    _joined = std::async(std::launch::async, [this, list = _list, added = std::span(added)] {
        return std::make_shared<const RecipeRefs>(joinInParts({*list, added}, &_stop));
    });
}

// The imported recipes may go once this is gone: the worker is stopped and waited for. A list
// made and not taken is let go of apart.
RecipeBookAddition::~RecipeBookAddition() {
    if (_joined.valid()) {
        cancel();
        std::shared_ptr<const RecipeRefs> joined = _joined.get();
        const std::size_t size = joined->size();
        releaseApart(std::move(joined), size);
    }
}

std::shared_ptr<const RecipeRefs>
RecipeBookAddition::takeFor(const std::shared_ptr<const RecipeRefs>& list,
                            const RecipeRefs& added) {
    if (!_joined.valid() || list != _list || added.data() != _added ||
        added.size() != _addedCount) {
        return nullptr;
    }
    return _joined.get();
}

} // namespace hobwright
