#pragma once

#include <QThreadPool>

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace hobwright {

// The one worker that lets go of large lists and indexes, one after another: what is queued
// after a release (handing the memory back to the system) runs once that release is done. It runs
// below the window's thread (see backgroundWorkers()).
QThreadPool& apartReleaseWorker();

// Runs `work` once what was queued on that worker before is done, at the window's priority: for
// work that holds locks the window's thread takes too, such as handing memory back.
void afterReleasesApart(std::function<void()> work);

// Lets go of `held` on that worker when it holds at least 50 000 recipes: a million of them take
// longer than a frame to release, and the window's thread would let go of them in the middle of
// a command. What is handed over is the worker's alone from then on.
template <typename Held> void releaseApart(Held held, std::size_t recipes) {
    constexpr std::size_t releasedApartFrom = 50000;
    if (recipes < releasedApartFrom) {
        return;
    }
    apartReleaseWorker().start(
        [released = std::make_shared<Held>(std::move(held))]() mutable { released.reset(); });
}

} // namespace hobwright
