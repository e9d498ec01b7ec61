#include "services/recipe_book_addition.h"

#include "services/apart_release.h"
#include "utils/background_workers.h"
#include "utils/work_in_parts.h"

#include <exception>
#include <span>

namespace hobwright {

RecipeBookAddition::RecipeBookAddition(std::shared_ptr<const RecipeRefs> list,
                                       const RecipeRefs& added)
    : _list(std::move(list)), _added(added.data()), _addedCount(added.size()) {
    auto joining = std::make_shared<std::promise<std::shared_ptr<const RecipeRefs>>>();
    _joined = joining->get_future();
    // Ahead of any index waiting for a thread there: the person's answer may wait for this list.
    constexpr int beforeQueuedWork = 1;
    backgroundWorkers().start(
        [this, joining, list = _list, added = std::span(added)] {
            try {
                joining->set_value(
                    std::make_shared<const RecipeRefs>(joinInParts({*list, added}, &_stop)));
            } catch (...) {
                joining->set_exception(std::current_exception());
            }
        },
        beforeQueuedWork);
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
