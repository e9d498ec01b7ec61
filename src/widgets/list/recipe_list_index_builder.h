#pragma once

#include "models/recipe.h"
#include "utils/recipe_list_index.h"

#include <QObject>

#include <memory>

namespace hobwright {

// Builds the index of a large list on a worker, so that the window keeps painting while a list
// of a million recipes is worked out. The worker reads only the list it is given, which nothing
// changes, and hands over the index it built, which it never touches again. A build started
// while another runs replaces it: only the index of the last list started is handed over.
class RecipeListIndexBuilder : public QObject {
    Q_OBJECT

public:
    explicit RecipeListIndexBuilder(QObject* parent = nullptr);

    void start(std::shared_ptr<const RecipeRefs> recipes);
    // Forgets the build under way: its index will not be handed over.
    void cancel();
    bool isBuilding() const { return _building; }
    // The list being worked out, while it is.
    const std::shared_ptr<const RecipeRefs>& recipes() const { return _recipes; }

signals:
    void built(std::shared_ptr<hobwright::RecipeListIndex> index);

private:
    std::shared_ptr<const RecipeRefs> _recipes;
    unsigned _generation = 0;
    bool _building = false;
};

} // namespace hobwright
