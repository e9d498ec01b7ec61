#pragma once

#include "models/recipe.h"
#include "models/temperature_unit.h"

#include <vector>

namespace hobwright {

// Makes the detail pane's glows and shadows on a few threads of Qt's global pool, so that the
// window's thread paints them from the cache instead of blurring: those of the recipe being shown
// first, each on a worker of its own while the window lays out the pane, then those of the recipes
// a person may choose next (the cards in sight).
class DetailGlowPreparer {
public:
    // Before anything waiting; stays until made.
    static void prepareFirst(const Recipe& recipe, TemperatureUnit unit);
    // Replaces the recipes still waiting from the last call.
    static void prepare(const std::vector<RecipeRef>& recipes, TemperatureUnit unit);
    // Drops what is waiting and waits for the glows being made, so that no worker paints while
    // the views that asked for them, and then the application, go away.
    static void finish();
};

} // namespace hobwright
