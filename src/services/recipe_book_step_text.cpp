/*
 * Turns a history step into display text by switching on its command. Commands on a single recipe
 * insert recipeName, import and list replacement insert recipeCount, and a restore uses neither.
 * name() builds its text from fixed literals, while undo() and redo() look theirs up through tr().
 * The switches have no default, so a compiler that warns about unhandled enumerators can point at
 * a command added without a text; a new one needs a case in all three.
 */
#include "services/recipe_book_step_text.h"

namespace hobwright {

namespace {

using Command = RecipeBookStep::Command;

} // namespace

QString RecipeBookStepText::name(const RecipeBookStep& step) {
    // Zero takes the plural: 0 gives "0 Recipes", 1 gives "1 Recipe".
    const QString recipes = step.recipeCount == 1
                                ? QStringLiteral("1 Recipe")
                                : QStringLiteral("%1 Recipes").arg(step.recipeCount);
    switch (step.command) {
    case Command::add:
        // arg() does not scan the text it inserts, so a recipe called "Half %1" comes out
        // unchanged.
        return QStringLiteral("Add \"%1\"").arg(step.recipeName);
    case Command::create:
        return QStringLiteral("Create \"%1\"").arg(step.recipeName);
    case Command::copy:
        return QStringLiteral("Copy \"%1\"").arg(step.recipeName);
    case Command::edit:
        return QStringLiteral("Edit \"%1\"").arg(step.recipeName);
    case Command::remove:
        return QStringLiteral("Delete \"%1\"").arg(step.recipeName);
    case Command::move:
        return QStringLiteral("Move \"%1\"").arg(step.recipeName);
    case Command::import:
        return QStringLiteral("Import %1").arg(recipes);
    case Command::replaceAll:
        return QStringLiteral("Replace List with %1").arg(recipes);
    case Command::restore:
        return QStringLiteral("Restore Backup");
    }
    // Reached only by a value outside the enumerators, which gives a null string.
    return {};
}

// Each command and direction is a text of its own; counts have a singular and a plural text so
// that English reads right with no translation loaded.
QString RecipeBookStepText::undo(const RecipeBookStep* step) {
    // Must come before the lines below, which read through the pointer.
    if (step == nullptr) {
        return tr("Undo");
    }
    const QString& recipe = step->recipeName;
    const int n = step->recipeCount;
    switch (step->command) {
    case Command::add:
        return tr("Undo Add \"%1\"").arg(recipe);
    case Command::create:
        return tr("Undo Create \"%1\"").arg(recipe);
    case Command::copy:
        return tr("Undo Copy \"%1\"").arg(recipe);
    case Command::edit:
        return tr("Undo Edit \"%1\"").arg(recipe);
    case Command::remove:
        return tr("Undo Delete \"%1\"").arg(recipe);
    case Command::move:
        return tr("Undo Move \"%1\"").arg(recipe);
    case Command::import:
        // tr() puts n in place of %n itself, so no arg() follows. A loaded translation picks the
        // plural form by its own language's rules: 21 takes the plural source text here, yet may
        // need a singular form there, so both entries need their full set of forms.
        return n == 1 ? tr("Undo Import %n Recipe", nullptr, n)
                      : tr("Undo Import %n Recipes", nullptr, n);
    case Command::replaceAll:
        return n == 1 ? tr("Undo Replace List with %n Recipe", nullptr, n)
                      : tr("Undo Replace List with %n Recipes", nullptr, n);
    case Command::restore:
        return tr("Undo Restore Backup");
    }
    return tr("Undo");
}

// Mirrors undo() case by case. The texts stay literals inside tr() because Qt's extraction tool
// collects only literals; one assembled at run time from "Redo" and name() would have no entry to
// translate.
QString RecipeBookStepText::redo(const RecipeBookStep* step) {
    if (step == nullptr) {
        return tr("Redo");
    }
    const QString& recipe = step->recipeName;
    const int n = step->recipeCount;
    switch (step->command) {
    case Command::add:
        return tr("Redo Add \"%1\"").arg(recipe);
    case Command::create:
        return tr("Redo Create \"%1\"").arg(recipe);
    case Command::copy:
        return tr("Redo Copy \"%1\"").arg(recipe);
    case Command::edit:
        return tr("Redo Edit \"%1\"").arg(recipe);
    case Command::remove:
        return tr("Redo Delete \"%1\"").arg(recipe);
    case Command::move:
        return tr("Redo Move \"%1\"").arg(recipe);
    case Command::import:
        return n == 1 ? tr("Redo Import %n Recipe", nullptr, n)
                      : tr("Redo Import %n Recipes", nullptr, n);
    case Command::replaceAll:
        return n == 1 ? tr("Redo Replace List with %n Recipe", nullptr, n)
                      : tr("Redo Replace List with %n Recipes", nullptr, n);
    case Command::restore:
        return tr("Redo Restore Backup");
    }
    return tr("Redo");
}

} // namespace hobwright
