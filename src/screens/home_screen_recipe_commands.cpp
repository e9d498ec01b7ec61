// The recipe commands of the home screen: add, create with the wizard, edit, copy, delete, and
// stepping through the list. Recipes are found again by identity, never by name: two recipes may
// share a name.
#include "screens/home_screen.h"

#include "theme/hobwright_theme.h"
#include "widgets/add_recipe_dialog.h"
#include "widgets/copy_recipe_prompt.h"
#include "widgets/delete_recipe_confirmation.h"
#include "widgets/edit_recipe_dialog.h"
#include "widgets/recipe_wizard_dialog.h"

#include <QPushButton>

#include <algorithm>

namespace hobwright {

namespace {

constexpr int buttonIconSize = 18;

QPushButton* headerButton(const QString& text, const QString& ligature, const QColor& iconColor,
                          QWidget* parent) {
    auto* button =
        new QPushButton(HobwrightTheme::icon(ligature, iconColor, buttonIconSize), text, parent);
    button->setIconSize(QSize(buttonIconSize, buttonIconSize));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The position of the very recipe `recipe` in `recipes`, or -1.
qsizetype positionOf(const RecipeRefs& recipes, const RecipeRef& recipe) {
    const auto found = std::find(recipes.begin(), recipes.end(), recipe);
    return found == recipes.end() ? -1 : found - recipes.begin();
}

} // namespace

QWidget* HomeScreen::_buildAddButton() {
    QPushButton* button =
        headerButton(QStringLiteral("Add"), QStringLiteral("add"), palette::onPrimary, this);
    button->setObjectName(QStringLiteral("addRecipeButton"));
    connect(button, &QPushButton::clicked, this, &HomeScreen::_addRecipe);
    return button;
}

QWidget* HomeScreen::_buildWizardButton() {
    QPushButton* button = headerButton(QStringLiteral("Wizard"), QStringLiteral("auto_fix_high"),
                                       palette::textPrimary, this);
    button->setObjectName(QStringLiteral("wizardButton"));
    button->setProperty("kind", QStringLiteral("outlined"));
    connect(button, &QPushButton::clicked, this, &HomeScreen::_openRecipeWizard);
    return button;
}

void HomeScreen::_addRecipe() {
    std::optional<Recipe> added = AddRecipeDialog::showModal(_recipes, this);
    if (!added) {
        return;
    }
    _recipes.push_back(std::make_shared<Recipe>(std::move(*added)));
    _selectedRecipe = _recipes.back();
    _hasUnsavedChanges = true;
    refresh();
}

void HomeScreen::_openRecipeWizard() {
    std::optional<Recipe> created = RecipeWizardDialog::showModal(this);
    if (!created) {
        return;
    }
    _recipes.push_back(std::make_shared<Recipe>(std::move(*created)));
    _selectedRecipe = _recipes.back();
    _hasUnsavedChanges = true;
    refresh();
}

void HomeScreen::_editRecipe(const RecipeRef& recipe) {
    if (!recipe) {
        return;
    }
    std::optional<Recipe> edited = EditRecipeDialog::edit(this, *recipe, _recipes);
    if (!edited) {
        return;
    }
    const qsizetype position = positionOf(_recipes, recipe);
    if (position >= 0) {
        _recipes[static_cast<std::size_t>(position)] = std::make_shared<Recipe>(std::move(*edited));
        _selectedRecipe = _recipes[static_cast<std::size_t>(position)];
    }
    _hasUnsavedChanges = true;
    refresh();
}

void HomeScreen::_copyRecipe(const RecipeRef& recipe) {
    if (!recipe) {
        return;
    }
    const std::optional<QString> name = CopyRecipePrompt::ask(this, recipe->name());
    if (!name || name->isEmpty()) {
        return;
    }
    _recipes.push_back(std::make_shared<Recipe>(recipe->copyWith(*name)));
    _selectedRecipe = _recipes.back();
    _hasUnsavedChanges = true;
    refresh();
}

void HomeScreen::_deleteRecipe(const RecipeRef& recipe) {
    if (!recipe || !DeleteRecipeConfirmation::confirm(this, recipe->name())) {
        return;
    }
    std::erase(_recipes, recipe);
    if (_selectedRecipe == recipe) {
        _selectedRecipe = _recipes.empty() ? nullptr : _recipes.front();
    }
    _hasUnsavedChanges = true;
    refresh();
}

// Neither direction wraps around. A selection hidden by the filter steps forward to the first
// recipe in view and never backward.
void HomeScreen::_selectNextRecipe() {
    const RecipeRefs shown = _filteredRecipes();
    if (_recipes.empty() || shown.empty()) {
        return;
    }
    if (!_selectedRecipe) {
        _selectedRecipe = shown.front();
        refresh();
        return;
    }
    const qsizetype position = positionOf(shown, _selectedRecipe);
    if (position < static_cast<qsizetype>(shown.size()) - 1) {
        _selectedRecipe = shown[static_cast<std::size_t>(position + 1)];
        refresh();
    }
}

void HomeScreen::_selectPreviousRecipe() {
    const RecipeRefs shown = _filteredRecipes();
    if (_recipes.empty() || shown.empty()) {
        return;
    }
    if (!_selectedRecipe) {
        _selectedRecipe = shown.back();
        refresh();
        return;
    }
    const qsizetype position = positionOf(shown, _selectedRecipe);
    if (position > 0) {
        _selectedRecipe = shown[static_cast<std::size_t>(position - 1)];
        refresh();
    }
}

} // namespace hobwright
