#include "widgets/views/detail_glow_preparer.h"

#include "theme/hobwright_theme.h"
#include "widgets/views/recipe_detail.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <deque>
#include <functional>

namespace hobwright {

namespace {

constexpr int workerCount = 3;

// The glows are painted on threads of Qt's global pool: the raster engine splits a large fill
// across that pool's threads and waits for them, unless the painting thread is one of them. On a
// pool of their own, a blur's arc and image fills were handed out and waited for, each glow took
// a third longer and waited for threads the window's own fills wait for too.
QThreadPool& workers() {
    return *QThreadPool::globalInstance();
}

using Job = std::function<void()>;

std::vector<Job> jobsFor(const Recipe& recipe, TemperatureUnit unit) {
    return RecipeDetail::glowJobs(recipe.temperature(), recipe.name(), recipe.timer(), unit);
}

class GlowQueue {
public:
    void addFirst(std::vector<Job> jobs) {
        QMutexLocker lock(&_mutex);
        _first.insert(_first.begin(), std::make_move_iterator(jobs.begin()),
                      std::make_move_iterator(jobs.end()));
        _startWorkers();
    }

    void replaceWaiting(std::vector<Job> jobs) {
        QMutexLocker lock(&_mutex);
        _waiting.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
        _startWorkers();
    }

    void finish() {
        {
            QMutexLocker lock(&_mutex);
            _first.clear();
            _waiting.clear();
        }
        QMutexLocker lock(&_mutex);
        while (_running > 0) {
            _idle.wait(&_mutex);
        }
    }

private:
    // With the lock held.
    void _startWorkers() {
        const auto jobs = static_cast<int>(_first.size() + _waiting.size());
        while (_running < workerCount && _running < jobs) {
            ++_running;
            workers().start([this] { _work(); });
        }
    }

    void _work() {
        for (;;) {
            QMutexLocker lock(&_mutex);
            std::deque<Job>& from = _first.empty() ? _waiting : _first;
            if (from.empty()) {
                --_running;
                _idle.wakeAll();
                return;
            }
            const Job job = std::move(from.front());
            from.pop_front();
            lock.unlock();
            job();
        }
    }

    QMutex _mutex;
    QWaitCondition _idle;
    std::deque<Job> _first;
    std::deque<Job> _waiting;
    int _running = 0;
};

GlowQueue& theQueue() {
    static GlowQueue queue;
    return queue;
}

GlowQueue* glowQueue() {
    if (!QCoreApplication::instance()) {
        return nullptr;
    }
    // The fonts are loaded here, on the window's thread, before a worker asks for them.
    HobwrightTheme::monoFamily();
    return &theQueue();
}

} // namespace

void DetailGlowPreparer::prepareFirst(const Recipe& recipe, TemperatureUnit unit) {
    if (GlowQueue* queue = glowQueue()) {
        queue->addFirst(jobsFor(recipe, unit));
    }
}

void DetailGlowPreparer::finish() {
    theQueue().finish();
}

void DetailGlowPreparer::prepare(const std::vector<RecipeRef>& recipes, TemperatureUnit unit) {
    GlowQueue* queue = glowQueue();
    if (!queue) {
        return;
    }
    std::vector<Job> jobs;
    for (const RecipeRef& recipe : recipes) {
        for (Job& job : jobsFor(*recipe, unit)) {
            jobs.push_back(std::move(job));
        }
    }
    queue->replaceWaiting(std::move(jobs));
}

} // namespace hobwright
