#include "widgets/list/recipe_list_index_builder.h"

#include "services/apart_release.h"
#include "utils/background_workers.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace hobwright {

RecipeListIndexBuilder::RecipeListIndexBuilder(QObject* parent) : QObject(parent) {}

void RecipeListIndexBuilder::start(std::shared_ptr<const RecipeRefs> recipes) {
    const unsigned generation = ++_generation;
    _recipes = std::move(recipes);
    _building = true;
    auto* watcher = new QFutureWatcher<std::shared_ptr<RecipeListIndex>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        std::shared_ptr<RecipeListIndex> index = watcher->future().result();
        if (generation != _generation) {
            // A later list was started, or the build was cancelled: a large index is let go of
            // apart, as the window would wait for it.
            const auto size = std::size_t(index->size());
            releaseApart(std::move(*index), size);
            return;
        }
        _building = false;
        _recipes.reset();
        emit built(std::move(index));
    });
    watcher->setFuture(QtConcurrent::run(&backgroundWorkers(), [list = _recipes] {
        auto index = std::make_shared<RecipeListIndex>();
        index->reset(*list);
        return index;
    }));
}

void RecipeListIndexBuilder::cancel() {
    ++_generation;
    _building = false;
    _recipes.reset();
}

} // namespace hobwright
