#pragma once

#include "utils/sort_order.h"

#include "models/recipe.h"
#include "utils/recipe_category.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace hobwright {

// The recipe list with what its filters and sort orders look at, worked out once per recipe: the
// lower-cased name, the category and the temperature. A recipe's name and settings change only
// by putting a new object in its place, so an entry stays valid for as long as it holds its
// recipe. Positions are the list's own; filters hand back positions, never copies of recipes.
class RecipeListIndex {
public:
    struct Entry {
        RecipeRef recipe;
        QString lowerName;
        int temperature = 0;
        RecipeCategory category = RecipeCategory::other;
    };
    using Positions = std::vector<std::uint32_t>;

    // Makes `recipes` the whole list.
    void reset(const RecipeRefs& recipes);
    // The list changes exactly as the book reports its rows changing.
    void insert(int first, const RecipeRefs& recipes, int last);
    void remove(int row);
    void move(int from, int to);
    void change(int row, const RecipeRef& recipe);

    // True when the list holds exactly these objects, in this order.
    bool holds(const RecipeRefs& recipes) const;
    int size() const { return static_cast<int>(_entries.size()); }
    const Entry& at(std::uint32_t position) const { return _entries[position]; }
    RecipeRefs recipesAt(const Positions& positions) const;
    RecipeRefs allRecipes() const;

    // The positions, of all or of `within` (in its order), whose lower-cased name contains
    // `lowerQuery` and whose category is `category` unless that is nothing.
    Positions filter(const QString& lowerQuery, const RecipeCategory* category) const;
    Positions filter(const Positions& within, const QString& lowerQuery,
                     const RecipeCategory* category) const;
    // Sorts positions by lower-cased name or by temperature, highest first; ties keep their
    // order. Any other mode leaves them in list order.
    void sort(Positions& positions, SortOrder sortOrder) const;

private:
    static Entry entryOf(const RecipeRef& recipe);
    bool matches(const Entry& entry, const QString& lowerQuery,
                 const RecipeCategory* category) const;

    std::vector<Entry> _entries;
};

} // namespace hobwright
