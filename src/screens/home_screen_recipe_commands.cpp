// Placeholder bodies: the recipe commands are being built.
#include "screens/home_screen.h"

#include <QPushButton>

namespace hobwright {

QWidget* HomeScreen::_buildAddButton() { return new QPushButton(QStringLiteral("Add"), this); }
QWidget* HomeScreen::_buildWizardButton() {
    return new QPushButton(QStringLiteral("Wizard"), this);
}
void HomeScreen::_addRecipe() {}
void HomeScreen::_openRecipeWizard() {}
void HomeScreen::_editRecipe(const RecipeRef&) {}
void HomeScreen::_copyRecipe(const RecipeRef&) {}
void HomeScreen::_deleteRecipe(const RecipeRef&) {}
void HomeScreen::_selectNextRecipe() {}
void HomeScreen::_selectPreviousRecipe() {}
void HomeScreen::_buildShortcuts() {}

} // namespace hobwright
