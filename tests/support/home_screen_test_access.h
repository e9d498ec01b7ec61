#pragma once

#include "screens/home_screen.h"
#include "widgets/views/snack_bar.h"

#include <QTest>

namespace hobwright {

// Reads the home screen's state through its book and its views, and sets a list where no
// command of the screen itself does it in one step.
class HomeScreenTestAccess {
public:
    static const RecipeRefs& recipes(const HomeScreen& screen) { return screen.book().recipes(); }
    static RecipeRef selected(const HomeScreen& screen) { return screen.book().selected(); }
    static std::optional<QString> filePath(const HomeScreen& screen) {
        return screen.book().filePath();
    }
    static bool unsaved(const HomeScreen& screen) { return screen.book().hasUnsavedChanges(); }
    static TemperatureUnit unit(const HomeScreen& screen) { return screen.book().unit(); }
    // Files are read on a worker thread; this waits until the result is on the screen.
    static bool waitForLoad(const HomeScreen& screen) {
        return QTest::qWaitFor([&screen] { return !screen.isLoading(); });
    }
    static QString snackMessage(const HomeScreen& screen) {
        return screen.findChild<SnackBar*>()->message();
    }

    static void setRecipes(HomeScreen& screen, RecipeRefs recipes, bool unsaved) {
        screen.book().setRecipes(std::move(recipes), unsaved);
    }
};

} // namespace hobwright
