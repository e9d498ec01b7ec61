/*
 * Keeps one entry per recipe with its sort and filter keys ready, and answers queries with
 * positions into those entries. A filter result can be narrowed by the second filter, ordered by
 * sort and turned into recipes by recipesAt. Positions are plain row numbers that are not checked,
 * so a result from before an insert, remove, move or reset may point at other recipes or past the
 * end.
 */
#include "utils/recipe_list_index.h"

#include "utils/recipe_list_filter.h"

#include <algorithm>

namespace hobwright {

namespace {

// Whether `needle` occurs in `text`: the first letter is looked for with the library's vector
// search, the rest compared where it is found. Faster than a general substring search for the
// short names and queries of a recipe list, where each keystroke looks at every name shown.
bool occurs(QStringView text, QStringView needle) {
    if (needle.isEmpty()) {
        return true;
    }
    const QChar first = needle.front();
    const QStringView rest = needle.sliced(1);
    // The last start at which `needle` still fits: 2 for five characters and a needle of three. It
    // is negative when the needle is longer, and the loop is skipped.
    const qsizetype last = text.size() - needle.size();
    for (qsizetype from = 0; from <= last;) {
        const qsizetype at = text.indexOf(first, from);
        if (at < 0 || at > last) {
            return false;
        }
        // `at` is no greater than `last` here, so the slice stays inside the text, as sliced()
        // requires.
        if (text.sliced(at + 1, rest.size()) == rest) {
            return true;
        }
        // Goes on one character after the failed hit, not after the whole needle, so overlapping
        // starts are tried: "aab" in "aaab" fails at 0 and is found at 1.
        from = at + 1;
    }
    return false;
}

} // namespace

RecipeListIndex::Entry RecipeListIndex::entryOf(const RecipeRef& recipe) {
    return Entry{.recipe = recipe,
                 .lowerName = recipe->name().toLower(),
                 .temperature = recipe->temperature(),
                 .category = RecipeCategoryUtils::getCategory(recipe->name())};
}

void RecipeListIndex::reset(const RecipeRefs& recipes) {
    std::vector<Entry> entries;
    entries.reserve(recipes.size());
    for (const RecipeRef& recipe : recipes) {
        entries.push_back(entryOf(recipe));
    }
    // Swapped, so that a replaced large list gives its memory back at once.
    _entries.swap(entries);
}

// `last` is included, so rows 2 to 4 add three entries. `recipes` is read at those same rows and
// must therefore already hold the new recipes. The entries are built aside and put in with one
// call, which shifts the later rows only once.
void RecipeListIndex::insert(int first, const RecipeRefs& recipes, int last) {
    std::vector<Entry> added;
    added.reserve(static_cast<std::size_t>(last) - static_cast<std::size_t>(first) + 1);
    for (int row = first; row <= last; ++row) {
        added.push_back(entryOf(recipes[static_cast<std::size_t>(row)]));
    }
    _entries.insert(_entries.begin() + first, std::make_move_iterator(added.begin()),
                    std::make_move_iterator(added.end()));
}

void RecipeListIndex::remove(int row) {
    _entries.erase(_entries.begin() + row);
}

// `to` is the position after the entry has been taken out: in A B C D, moving 0 to 2 gives B C A
// D. RecipeListFilter::reorderRecipe counts its target before the removal instead.
void RecipeListIndex::move(int from, int to) {
    Entry moved = std::move(_entries[static_cast<std::size_t>(from)]);
    _entries.erase(_entries.begin() + from);
    _entries.insert(_entries.begin() + to, std::move(moved));
}

// Builds the whole entry anew, so the lower-cased name, temperature and category cannot lag behind
// the recipe.
void RecipeListIndex::change(int row, const RecipeRef& recipe) {
    _entries[static_cast<std::size_t>(row)] = entryOf(recipe);
}

bool RecipeListIndex::holds(const RecipeRefs& recipes) const {
    // Given both ends of each range, std::equal also returns false when the lengths differ.
    return std::equal(
        _entries.begin(), _entries.end(), recipes.begin(), recipes.end(),
        [](const Entry& entry, const RecipeRef& recipe) { return entry.recipe == recipe; });
}

RecipeRefs RecipeListIndex::recipesAt(const Positions& positions) const {
    RecipeRefs recipes;
    recipes.reserve(positions.size());
    for (const std::uint32_t position : positions) {
        recipes.push_back(_entries[position].recipe);
    }
    return recipes;
}

RecipeRefs RecipeListIndex::allRecipes() const {
    RecipeRefs recipes;
    recipes.reserve(_entries.size());
    for (const Entry& entry : _entries) {
        recipes.push_back(entry.recipe);
    }
    return recipes;
}

bool RecipeListIndex::matches(const Entry& entry, const QString& lowerQuery,
                              const RecipeCategory* category) const {
    // The category is compared first, since it is cheaper than the text search and often settles
    // the matter.
    return (category == nullptr || entry.category == *category) &&
           occurs(entry.lowerName, lowerQuery);
}

RecipeListIndex::Positions RecipeListIndex::filter(const QString& lowerQuery,
                                                   const RecipeCategory* category) const {
    Positions result;
    result.reserve(_entries.size());
    for (std::uint32_t position = 0; position < _entries.size(); ++position) {
        if (matches(_entries[position], lowerQuery, category)) {
            result.push_back(position);
        }
    }
    return result;
}

// Gives the same result as a full filter only if `within` already holds every match. That is so
// when a query grows from "st" to "ste" under the same category, but not when it gets shorter.
RecipeListIndex::Positions RecipeListIndex::filter(const Positions& within,
                                                   const QString& lowerQuery,
                                                   const RecipeCategory* category) const {
    Positions result;
    result.reserve(within.size());
    for (const std::uint32_t position : within) {
        if (matches(_entries[position], lowerQuery, category)) {
            result.push_back(position);
        }
    }
    return result;
}

void RecipeListIndex::sort(Positions& positions, SortOrder sortOrder) const {
    // QString's operator< compares UTF-16 code units, not by locale.
    if (sortOrder == SortOrder::name) {
        // Only the positions are rearranged; the entries stay in list order. The full filter
        // returns ascending positions, so ties in its result end up in list order.
        std::stable_sort(positions.begin(), positions.end(),
                         [this](std::uint32_t a, std::uint32_t b) {
                             return _entries[a].lowerName < _entries[b].lowerName;
                         });
    } else if (sortOrder == SortOrder::temperature) {
        std::stable_sort(positions.begin(), positions.end(),
                         [this](std::uint32_t a, std::uint32_t b) {
                             return _entries[a].temperature > _entries[b].temperature;
                         });
    }
}

} // namespace hobwright
