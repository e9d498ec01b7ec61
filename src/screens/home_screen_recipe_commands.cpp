// The recipe commands of the home screen: add, create with the wizard, edit, copy, delete, and
// stepping through the list. Recipes are found again by identity, never by name: two recipes may
// share a name.
#include "screens/home_screen.h"

#include "theme/hobwright_theme.h"
#include "widgets/dialogs/add_recipe_dialog.h"
#include "widgets/dialogs/copy_recipe_prompt.h"
#include "widgets/dialogs/delete_recipe_confirmation.h"
#include "widgets/dialogs/edit_recipe_dialog.h"
#include "widgets/dialogs/recipe_wizard_dialog.h"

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
    // Gives the index as a signed number, so that -1 can stand for a recipe that is not in the
    // list, for instance one the filter hides.
    const auto found = std::find(recipes.begin(), recipes.end(), recipe);
    return found == recipes.end() ? -1 : found - recipes.begin();
}

} // namespace

QWidget* HomeScreen::_buildAddButton() {
    QPushButton* button =
        headerButton(QStringLiteral("Add"), QStringLiteral("add"), palette::onPrimary, this);
    button->setObjectName(QStringLiteral("addRecipeButton"));
    // Named also when a narrow window shows only the icon.
    button->setAccessibleName(button->text());
    connect(button, &QPushButton::clicked, this, &HomeScreen::_addRecipe);
    _addButton = button;
    return button;
}

QWidget* HomeScreen::_buildWizardButton() {
    QPushButton* button = headerButton(QStringLiteral("Wizard"), QStringLiteral("auto_fix_high"),
                                       palette::textPrimary, this);
    button->setObjectName(QStringLiteral("wizardButton"));
    button->setAccessibleName(button->text());
    button->setProperty("kind", QStringLiteral("outlined"));
    connect(button, &QPushButton::clicked, this, &HomeScreen::_openRecipeWizard);
    _wizardButton = button;
    return button;
}

// The keys call this method directly, without passing through a command that could be disabled, so
// it checks for itself whether the list may be changed. The other recipe commands do the same.
void HomeScreen::_addRecipe() {
    if (!_listCommandsAvailable()) {
        return;
    }
    std::optional<Recipe> added = AddRecipeDialog::showModal(_book->recipes(), _book->unit(), this);
    if (added) {
        _book->add(std::move(*added));
    }
}

void HomeScreen::_openRecipeWizard() {
    if (!_listCommandsAvailable()) {
        return;
    }
    std::optional<Recipe> created = RecipeWizardDialog::showModal(_book->unit(), this);
    if (created) {
        // The name is read before the recipe is moved into the book; after the move it could no
        // longer be relied on.
        const QString step = QStringLiteral("Create \"%1\"").arg(created->name());
        _book->add(std::move(*created), step);
    }
}

void HomeScreen::_editRecipe(const RecipeRef& recipe) {
    if (!recipe || !_listCommandsAvailable()) {
        return;
    }
    // The dialog hands back a new recipe and the book is changed only afterwards, so a cancelled
    // edit leaves the list and the history as they were.
    std::optional<Recipe> edited =
        EditRecipeDialog::edit(this, *recipe, _book->recipes(), _book->unit());
    if (edited) {
        _book->replace(recipe, std::move(*edited));
    }
}

void HomeScreen::_copyRecipe(const RecipeRef& recipe) {
    if (!recipe || !_listCommandsAvailable()) {
        return;
    }
    const std::optional<QString> name = CopyRecipePrompt::ask(this, recipe->name());
    // A cancelled prompt and an empty name both end here, before anything is added.
    if (!name || name->isEmpty()) {
        return;
    }
    // The step is named after the original recipe, not after the name given to the copy.
    _book->add(recipe->copyWith(*name), QStringLiteral("Copy \"%1\"").arg(recipe->name()));
}

void HomeScreen::_deleteRecipe(const RecipeRef& recipe) {
    // The order matters: the name is read only once the recipe is known to be there, and the
    // question appears only when the deletion could go ahead.
    if (!recipe || !_listCommandsAvailable() ||
        !DeleteRecipeConfirmation::confirm(this, recipe->name())) {
        return;
    }
    _book->remove(recipe);
}

// Neither direction wraps around. A selection hidden by the filter steps forward to the first
// recipe in view and never backward.
void HomeScreen::_selectNextRecipe() {
    const RecipeRefs shown = _filteredRecipes();
    if (shown.empty()) {
        return;
    }
    if (!_book->selected()) {
        _book->select(shown.front());
        return;
    }
    // A hidden selection gives -1, which passes the test below and selects position 0. In a list
    // of five, position 4 is not less than 4, so the last recipe stays selected. The size is made
    // signed because -1 compared with an unsigned number would count as a huge value.
    const qsizetype position = positionOf(shown, _book->selected());
    if (position < static_cast<qsizetype>(shown.size()) - 1) {
        _book->select(shown[static_cast<std::size_t>(position + 1)]);
    }
}

void HomeScreen::_selectPreviousRecipe() {
    const RecipeRefs shown = _filteredRecipes();
    if (shown.empty()) {
        return;
    }
    if (!_book->selected()) {
        // Without a selection, stepping backward starts at the end of the list, as stepping
        // forward starts at its beginning.
        _book->select(shown.back());
        return;
    }
    const qsizetype position = positionOf(shown, _book->selected());
    // Leaves out both 0, the first recipe, and -1, a hidden selection.
    if (position > 0) {
        _book->select(shown[static_cast<std::size_t>(position - 1)]);
    }
}

} // namespace hobwright
