#pragma once

#include "services/recipe_book_step.h"

#include <QCoreApplication>
#include <QString>

namespace hobwright {

// The names of the history's steps. The English name (Delete "Pancakes") is what the book tells
// about a step; the Undo and Redo entries are each one whole sentence in the user's language,
// so that no language has to put its words around an English step name.
class RecipeBookStepText {
    Q_DECLARE_TR_FUNCTIONS(hobwright::RecipeBookStepText)

public:
    static QString name(const RecipeBookStep& step);
    // "Undo Delete "Pancakes"", or "Undo" when `step` is null.
    static QString undo(const RecipeBookStep* step);
    static QString redo(const RecipeBookStep* step);
};

} // namespace hobwright
