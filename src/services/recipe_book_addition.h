#pragma once

#include "models/recipe.h"

#include <atomic>
#include <future>
#include <memory>

namespace hobwright {

// The longer list that adding a large import after a book's list gives, made on a worker while
// the person is asked what to do with the import, so that adding it takes the window's thread
// no longer than a frame. The imported list is read on the worker until the addition is taken
// or gone, and must stay unchanged and in place until then.
class RecipeBookAddition {
public:
    RecipeBookAddition(std::shared_ptr<const RecipeRefs> list, const RecipeRefs& added);
    ~RecipeBookAddition();
    RecipeBookAddition(const RecipeBookAddition&) = delete;
    RecipeBookAddition& operator=(const RecipeBookAddition&) = delete;

    // The joined list, when it was made from this very list and these very recipes; nothing
    // otherwise (the list changed meanwhile, or other recipes are added).
    std::shared_ptr<const RecipeRefs> takeFor(const std::shared_ptr<const RecipeRefs>& list,
                                              const RecipeRefs& added);
    // Tells the worker that the list will not be taken: it ends soon, and gives up the memory.
    void cancel() { _stop = true; }

private:
    std::shared_ptr<const RecipeRefs> _list;
    const RecipeRef* _added;
    std::size_t _addedCount;
    std::atomic<bool> _stop = false;
    std::future<std::shared_ptr<const RecipeRefs>> _joined;
};

} // namespace hobwright
