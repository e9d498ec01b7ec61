#pragma once

#include "screens/home_screen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

namespace hobwright {

// Reaches what no control of the screen sets in one step: a selection that is empty while
// recipes are listed; and reads the list's filters as its controls show them.
class RecipeCommandsTestAccess {
public:
    static void select(HomeScreen& screen, RecipeRef recipe) {
        screen.book().select(std::move(recipe));
    }
    // The search text, the category and the sort order, as the controls show them.
    static QStringList filters(const HomeScreen& screen) {
        auto* search = screen.findChild<QLineEdit*>(QStringLiteral("searchField"));
        auto* category = screen.findChild<QComboBox*>(QStringLiteral("categorySelector"));
        auto* sort = screen.findChild<QComboBox*>(QStringLiteral("sortSelector"));
        return {search->text(), category->currentText(), sort->currentText()};
    }
};

} // namespace hobwright
