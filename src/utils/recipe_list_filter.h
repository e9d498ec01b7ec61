#pragma once

#include "models/recipe.h"
#include "utils/recipe_category.h"
#include "utils/sort_order.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace hobwright {

// The recipe list's view of the home screen's recipes: search, category filter, sort order and
// the drag-to-reorder rule. Works on shared references so the very recipe objects are kept.
class RecipeListFilter {
    Q_DECLARE_TR_FUNCTIONS(hobwright::RecipeListFilter)

public:
    static inline const QString allCategories = QStringLiteral("All");

    // True when search, category or a non-custom sort changes what the list shows.
    static bool isFiltered(const QString& searchQuery, const QString& category,
                           SortOrder sortOrder);

    // Why the list cannot be reordered as it is shown ("Clear the search to reorder"), or an
    // empty text when it shows the file's order and can.
    static QString reorderRefusal(const QString& searchQuery, const QString& category,
                                  SortOrder sortOrder);

    // A new list: the recipes whose lower-cased name contains the lower-cased query (not trimmed),
    // of the category with that display name unless it is "All", sorted by `sortOrder`.
    static RecipeRefs filteredRecipes(const RecipeRefs& recipes, const QString& searchQuery,
                                      const QString& category, SortOrder sortOrder);

    // The category with that display name; nothing for "All" and for names of no category.
    static std::optional<RecipeCategory> categoryNamed(const QString& displayName);

    // Whether the lower-cased `name` contains `lowerQuery` (already lower-cased).
    static bool nameMatches(const QString& name, const QString& lowerQuery);

    // Moves the recipe at `oldIndex` so that it lands before the recipe that was at `newIndex`;
    // `newIndex` counts positions before the recipe is taken out. Out-of-range indices are ignored.
    static void reorderRecipe(RecipeRefs& recipes, int oldIndex, int newIndex);
};

} // namespace hobwright
