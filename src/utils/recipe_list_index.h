#pragma once

#include "utils/sort_order.h"

#include "models/recipe.h"
#include "utils/recipe_category.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace hobwright {

// The recipe list with what its filters and sort orders look at, worked out once per recipe: the
// lower-cased name, the category and the temperature, the list in name order and in temperature
// order, and where each recipe object stands. A recipe's name and settings change only by putting
// a new object in its place, so an entry stays valid for as long as it holds its recipe.
// Positions are the list's own; filters hand back positions, never copies of recipes.
//
// An index may be built on any thread and handed to another; it is then used by that one alone.
class RecipeListIndex {
public:
    using Positions = std::vector<std::uint32_t>;

    // Makes `recipes` the whole list, with both sort orders worked out.
    void reset(const RecipeRefs& recipes);
    // The list changes exactly as the book reports its rows changing.
    void insert(int first, const RecipeRefs& recipes, int last);
    void remove(int row);
    void move(int from, int to);
    void change(int row, const RecipeRef& recipe);

    // True when the list holds exactly these objects, in this order.
    bool holds(const RecipeRefs& recipes) const;
    int size() const { return static_cast<int>(_entries.size()); }
    const RecipeRef& recipeAt(std::uint32_t position) const { return _entries[position].recipe; }
    // The position of the very recipe `recipe`, or -1; found without looking through the list.
    int positionOf(const RecipeRef& recipe) const;
    RecipeRefs recipesAt(const Positions& positions) const;
    RecipeRefs allRecipes() const;

    // The positions whose lower-cased name contains `lowerQuery` and whose category is
    // `category` unless that is nothing, in `sortOrder`: by lower-cased name, by temperature
    // (highest first), or in list order; ties keep their list order.
    Positions filter(const QString& lowerQuery, const RecipeCategory* category,
                     SortOrder sortOrder) const;
    // The positions of `within` (in its order) whose lower-cased name contains `lowerQuery`.
    Positions filter(const Positions& within, const QString& lowerQuery) const;

private:
    struct Entry {
        RecipeRef recipe;
        std::uint32_t nameStart = 0;
        std::uint32_t nameLength = 0;
        int temperature = 0;
        RecipeCategory category = RecipeCategory::other;
    };
    using Address = std::pair<const Recipe*, std::uint32_t>;

    Entry entryOf(const RecipeRef& recipe);
    QStringView lowerNameAt(std::uint32_t position) const;
    bool comesBefore(std::uint32_t a, std::uint32_t b, SortOrder sortOrder) const;
    const Positions& orderOf(SortOrder sortOrder) const;
    Positions& orderOf(SortOrder sortOrder);
    void buildOrders();
    // The positions at and after `from` move by `by`, in every order and in the address table.
    void shiftPositions(std::uint32_t from, int by);
    void forget(std::uint32_t position);
    void remember(std::uint32_t position);
    std::vector<std::uint8_t> matches(const QString& lowerQuery,
                                      const RecipeCategory* category) const;

    std::vector<Entry> _entries;
    // Every lower-cased name, one after the other: one block to look through, not one per name.
    std::vector<char16_t> _lowerNames;
    // (recipe, position), ordered by the recipe's address.
    std::vector<Address> _addresses;
    Positions _byName;
    Positions _byTemperature;
};

} // namespace hobwright
