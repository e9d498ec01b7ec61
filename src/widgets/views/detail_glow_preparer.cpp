#include "widgets/views/detail_glow_preparer.h"

#include "theme/hobwright_theme.h"
#include "widgets/views/recipe_detail.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>

#include <deque>
#include <functional>

namespace hobwright {

namespace {

constexpr int workerCount = 3;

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
        if (_threads) {
            _threads->waitForDone();
        }
    }

private:
    // With the lock held.
    void _startWorkers() {
        const auto jobs = static_cast<int>(_first.size() + _waiting.size());
        while (_running < workerCount && _running < jobs) {
            ++_running;
            _pool().start([this] { _work(); });
        }
    }

    void _work() {
        for (;;) {
            QMutexLocker lock(&_mutex);
            std::deque<Job>& from = _first.empty() ? _waiting : _first;
            if (from.empty()) {
                --_running;
                return;
            }
            const Job job = std::move(from.front());
            from.pop_front();
            lock.unlock();
            job();
        }
    }

    // Owned by the application, which outlives the views that ask for glows.
    QThreadPool& _pool() {
        if (!_threads) {
            _threads = new QThreadPool(QCoreApplication::instance());
            _threads->setMaxThreadCount(workerCount);
            // Threads kept for good keep the fonts they have loaded.
            _threads->setExpiryTimeout(-1);
        }
        return *_threads;
    }

    QPointer<QThreadPool> _threads;
    QMutex _mutex;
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
