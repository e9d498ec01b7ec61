#include "widgets/views/detail_glow_preparer.h"

#include "theme/hobwright_theme.h"
#include "widgets/views/recipe_detail.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>

#include <chrono>
#include <deque>

namespace hobwright {

namespace {

constexpr int workerCount = 2;

// What a recipe's glows depend on, copied on the window's thread.
struct GlowValues {
    int temperature;
    QString name;
    std::chrono::seconds timer;
};

class GlowQueue {
public:
    void replace(const std::vector<RecipeRef>& recipes, TemperatureUnit unit) {
        QMutexLocker lock(&_mutex);
        _waiting.clear();
        for (const RecipeRef& recipe : recipes) {
            _waiting.push_back({recipe->temperature(), recipe->name(), recipe->timer()});
        }
        _unit = unit;
        while (_running < workerCount && _running < static_cast<int>(_waiting.size())) {
            ++_running;
            _pool().start([this] { _work(); });
        }
    }

private:
    void _work() {
        for (;;) {
            QMutexLocker lock(&_mutex);
            if (_waiting.empty()) {
                --_running;
                return;
            }
            const GlowValues values = std::move(_waiting.front());
            _waiting.pop_front();
            const TemperatureUnit unit = _unit;
            lock.unlock();
            RecipeDetail::prepareGlows(values.temperature, values.name, values.timer, unit);
        }
    }

    // Owned by the application, so that its workers are done before it and the caches go.
    static QThreadPool& _pool() {
        static QPointer<QThreadPool> pool;
        if (!pool) {
            pool = new QThreadPool(QCoreApplication::instance());
            pool->setMaxThreadCount(workerCount);
            pool->setThreadPriority(QThread::LowPriority);
        }
        return *pool;
    }

    QMutex _mutex;
    std::deque<GlowValues> _waiting;
    TemperatureUnit _unit = TemperatureUnit::fahrenheit;
    int _running = 0;
};

} // namespace

void DetailGlowPreparer::prepare(const std::vector<RecipeRef>& recipes, TemperatureUnit unit) {
    if (recipes.empty() || !QCoreApplication::instance()) {
        return;
    }
    // The fonts are loaded here, on the window's thread, before a worker asks for them.
    HobwrightTheme::monoFamily();
    static GlowQueue queue;
    queue.replace(recipes, unit);
}

} // namespace hobwright
