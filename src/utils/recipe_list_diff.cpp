/*
 * Sorts two recipe lists into three groups by pairing recipes of equal name. compare notes where
 * each name stands in the second list, lets each recipe of the first claim one partner, then
 * collects the second list's recipes that were not claimed.
 */
#include "utils/recipe_list_diff.h"

#include <QHash>

#include <algorithm>

namespace hobwright {

namespace {

// The settings byte that only checks the others.
constexpr std::size_t checksumByte = 7;

} // namespace

bool RecipeListDiff::sameSettings(const Recipe& first, const Recipe& second) {
    const SettingsBytes& a = first.settings();
    const SettingsBytes& b = second.settings();
    if (a.size() != b.size()) {
        return false;
    }
    // Bytes 0 to 6 count; the minimum keeps the range inside settings shorter than that.
    const std::size_t compared = std::min(checksumByte, a.size());
    return std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(compared), b.begin());
}

RecipeListDiff RecipeListDiff::compare(const RecipeList& first, const RecipeList& second) {
    // For each name, the positions in `second` not yet matched, in list order.
    QHash<QString, std::vector<std::size_t>> unmatched;
    // Filled from the end so that back() gives the earliest position: a name at 1 and 4 is stored
    // as {4, 1}, and 1 is claimed first.
    for (std::size_t index = second.size(); index-- > 0;) {
        unmatched[second[index].name()].push_back(index);
    }
    std::vector<bool> matched(second.size(), false);
    RecipeListDiff diff;
    for (const Recipe& recipe : first) {
        auto found = unmatched.find(recipe.name());
        if (found == unmatched.end() || found->empty()) {
            diff._onlyInFirst.push_back(recipe);
            continue;
        }
        const std::size_t partner = found->back();
        found->pop_back();
        matched[partner] = true;
        if (!sameSettings(recipe, second[partner])) {
            diff._changed.push_back({recipe, second[partner]});
        }
    }
    for (std::size_t index = 0; index < second.size(); ++index) {
        if (!matched[index]) {
            diff._onlyInSecond.push_back(second[index]);
        }
    }
    return diff;
}

} // namespace hobwright
