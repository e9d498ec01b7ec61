#pragma once

#include "models/recipe.h"
#include "models/temperature_unit.h"

#include <vector>

namespace hobwright {

// Makes the detail pane's glows and shadows for the recipes a person may choose next (the cards
// in sight) on worker threads of its own, so that choosing one paints from the cache instead of
// blurring on the window's thread. Each call replaces the recipes still waiting from the last.
class DetailGlowPreparer {
public:
    static void prepare(const std::vector<RecipeRef>& recipes, TemperatureUnit unit);
};

} // namespace hobwright
