#pragma once

#include <QThreadPool>

#include <cstddef>
#include <memory>
#include <utility>

namespace hobwright {

// Lets go of `held` on a worker when it holds at least 50 000 recipes: a million of them take
// longer than a frame to release, and the window's thread would let go of them in the middle of
// a command. What is handed over is the worker's alone from then on.
template <typename Held> void releaseApart(Held held, std::size_t recipes) {
    constexpr std::size_t releasedApartFrom = 50000;
    if (recipes < releasedApartFrom) {
        return;
    }
    QThreadPool::globalInstance()->start(
        [released = std::make_shared<Held>(std::move(held))]() mutable { released.reset(); });
}

} // namespace hobwright
