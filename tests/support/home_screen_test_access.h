#pragma once

#include "screens/home_screen.h"
#include "widgets/snack_bar.h"

namespace hobwright {

// Reads and sets the home screen's state where no command of the screen itself does it yet.
class HomeScreenTestAccess {
public:
    static const RecipeRefs& recipes(const HomeScreen& screen) { return screen._recipes; }
    static RecipeRef selected(const HomeScreen& screen) { return screen._selectedRecipe; }
    static std::optional<QString> filePath(const HomeScreen& screen) {
        return screen._currentFilePath;
    }
    static bool unsaved(const HomeScreen& screen) { return screen._hasUnsavedChanges; }
    static TemperatureUnit unit(const HomeScreen& screen) { return screen._temperatureUnit; }
    static QString snackMessage(const HomeScreen& screen) { return screen._snackBar->message(); }

    static void setRecipes(HomeScreen& screen, RecipeRefs recipes, bool unsaved) {
        screen._recipes = std::move(recipes);
        screen._selectedRecipe = screen._recipes.empty() ? nullptr : screen._recipes.front();
        screen._hasUnsavedChanges = unsaved;
        screen.refresh();
    }
};

} // namespace hobwright
