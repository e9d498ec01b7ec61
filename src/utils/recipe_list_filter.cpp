/*
 * Narrows and orders a list of recipe references, and moves one entry for a drag. filteredRecipes
 * copies the references that pass the search, drops those outside the category and sorts what is
 * left, so the caller's list keeps its order and each later step has no more recipes to handle
 * than the one before. isFiltered and reorderRefusal test the same three settings, because the
 * indices shown are sure to be those of the stored list only while none is in force.
 */
#include "utils/recipe_list_filter.h"

#include "utils/recipe_category.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace hobwright {

namespace {

char16_t asciiLower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Substring search that lower-cases an ASCII name on the fly: no allocation per name, which
// keeps a keystroke over a large list cheap. Exact, because ASCII lower-casing is one-to-one.
bool asciiNameContains(const QString& name, const QString& lowerQuery) {
    const qsizetype n = name.size();
    const qsizetype m = lowerQuery.size();
    const char16_t* hay = reinterpret_cast<const char16_t*>(name.constData());
    const char16_t* needle = reinterpret_cast<const char16_t*>(lowerQuery.constData());
    // A query longer than the name never enters the loop, and an empty one matches at once, even
    // in an empty name. For "Steak" and "tea" the starts are 0 to 2, and the match is found at 1.
    for (qsizetype start = 0; start + m <= n; ++start) {
        qsizetype i = 0;
        // Only the name is lower-cased here, so a capital in the query would never match.
        while (i < m && asciiLower(hay[start + i]) == needle[i]) {
            ++i;
        }
        if (i == m) {
            return true;
        }
    }
    return false;
}

void keepMatchingCategory(RecipeRefs& recipes, const QString& category) {
    const std::optional<RecipeCategory> wanted = RecipeListFilter::categoryNamed(category);
    std::erase_if(recipes, [&](const RecipeRef& recipe) {
        // An unknown category name leaves `wanted` empty, which removes every recipe instead of
        // showing them all.
        return !wanted || RecipeCategoryUtils::getCategory(recipe->name()) != *wanted;
    });
}

// Sorts by a key computed once per recipe rather than once per comparison.
template <typename Key, typename Less> void sortByKey(RecipeRefs& recipes, Key key, Less less) {
    using KeyType = decltype(key(*recipes.front()));
    std::vector<std::pair<KeyType, RecipeRef>> keyed;
    keyed.reserve(recipes.size());
    for (RecipeRef& recipe : recipes) {
        // std::move is only a cast, so the key is read before emplace_back takes the reference
        // over, whichever argument is evaluated first.
        keyed.emplace_back(key(*recipe), std::move(recipe));
    }
    // Stable, so recipes with equal keys keep the order they came in.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        recipes[i] = std::move(keyed[i].second);
    }
}

// The custom order matches neither branch and leaves the list as it is.
void sortRecipes(RecipeRefs& recipes, SortOrder sortOrder) {
    if (recipes.empty()) {
        return;
    }
    if (sortOrder == SortOrder::name) {
        // QString's operator< compares UTF-16 code units, not by locale.
        sortByKey(
            recipes, [](const Recipe& r) { return r.name().toLower(); },
            [](const QString& a, const QString& b) { return a < b; });
    } else if (sortOrder == SortOrder::temperature) {
        sortByKey(
            recipes, [](const Recipe& r) { return r.temperature(); },
            [](int a, int b) { return a > b; });
    }
}

} // namespace

bool RecipeListFilter::isFiltered(const QString& searchQuery, const QString& category,
                                  SortOrder sortOrder) {
    return !searchQuery.isEmpty() || category != allCategories || sortOrder != SortOrder::custom;
}

QString RecipeListFilter::reorderRefusal(const QString& searchQuery, const QString& category,
                                         SortOrder sortOrder) {
    if (!searchQuery.isEmpty()) {
        return tr("Clear the search to reorder");
    }
    if (category != allCategories) {
        return tr("Show all categories to reorder");
    }
    if (sortOrder != SortOrder::custom) {
        return tr("Sort by Custom to reorder");
    }
    return {};
}

std::optional<RecipeCategory> RecipeListFilter::categoryNamed(const QString& displayName) {
    // `other` has to stay the last enumerator: the loop ends there, and a category after it would
    // not be found.
    for (int i = 0; i <= static_cast<int>(RecipeCategory::other); ++i) {
        const auto category = static_cast<RecipeCategory>(i);
        if (RecipeCategoryUtils::displayName(category) == displayName) {
            return category;
        }
    }
    return std::nullopt;
}

bool RecipeListFilter::nameMatches(const QString& name, const QString& lowerQuery) {
    if (isAscii(name)) {
        return asciiNameContains(name, lowerQuery);
    }
    return name.toLower().contains(lowerQuery);
}

RecipeRefs RecipeListFilter::filteredRecipes(const RecipeRefs& recipes, const QString& searchQuery,
                                             const QString& category, SortOrder sortOrder) {
    RecipeRefs result;
    if (searchQuery.isEmpty()) {
        result = recipes;
    } else {
        const QString lowerQuery = searchQuery.toLower();
        std::copy_if(recipes.begin(), recipes.end(), std::back_inserter(result),
                     [&](const RecipeRef& r) { return nameMatches(r->name(), lowerQuery); });
    }
    if (category != allCategories) {
        keepMatchingCategory(result, category);
    }
    sortRecipes(result, sortOrder);
    return result;
}

void RecipeListFilter::reorderRecipe(RecipeRefs& recipes, int oldIndex, int newIndex) {
    const int count = static_cast<int>(recipes.size());
    // `newIndex` may equal the count, which means the end of the list; `oldIndex` must name a
    // recipe.
    if (oldIndex < 0 || oldIndex >= count || newIndex < 0 || newIndex > count) {
        return;
    }
    // Taking the recipe out moves those behind it one place forward. In A B C D, moving 0 to 3
    // becomes an insert at 2 and gives B C A D; moving 0 to 1 changes nothing.
    if (oldIndex < newIndex) {
        newIndex -= 1;
    }
    RecipeRef moved = std::move(recipes[static_cast<std::size_t>(oldIndex)]);
    recipes.erase(recipes.begin() + oldIndex);
    recipes.insert(recipes.begin() + newIndex, std::move(moved));
}

} // namespace hobwright
