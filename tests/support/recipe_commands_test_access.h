#pragma once

#include "screens/home_screen.h"

#include <QStringList>

namespace hobwright {

// Reaches the recipe commands where no control of the screen can: a selection that is empty
// while recipes are listed, and deleting a recipe other than the selected one.
class RecipeCommandsTestAccess {
public:
    static void select(HomeScreen& screen, RecipeRef recipe) {
        screen._selectedRecipe = std::move(recipe);
        screen.refresh();
    }
    // The search text, the category and the sort mode, in that order.
    static QStringList filters(const HomeScreen& screen) {
        return {screen._searchQuery, screen._selectedCategory, screen._sortMode};
    }
    static void deleteRecipe(HomeScreen& screen, const RecipeRef& recipe) {
        screen._deleteRecipe(recipe);
    }
};

} // namespace hobwright
