#pragma once

#include "models/recipe.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>

namespace hobwright {

// Below this many items work runs on the calling thread alone: starting helper threads would
// cost more than they save.
constexpr std::size_t workInPartsFrom = 50000;

// Runs `work(part, begin, end)` over `count` items cut into parts, one thread each; the caller's
// thread takes the first part and returns when every part is done. Returns the number of parts
// (at most 8). What a helper thread allocates stays in its pool of the allocator, so the parts
// should allocate little.
std::size_t workInParts(std::size_t count,
                        const std::function<void(std::size_t, std::size_t, std::size_t)>& work);

// The pieces one after the other in a new list, copied in parts: each copied pointer counts its
// holder up, and a million of them take a thread longer than a frame.
// With `stop`, the parts look at it now and then and end early once it is set; the list given
// then is unfinished, to be thrown away.
RecipeRefs joinInParts(std::initializer_list<std::span<const RecipeRef>> pieces,
                       const std::atomic<bool>* stop = nullptr);

} // namespace hobwright
