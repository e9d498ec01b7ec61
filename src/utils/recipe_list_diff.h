#pragma once

#include "models/recipe.h"

#include <vector>

namespace hobwright {

// How two recipe lists differ, recipe by recipe: the recipes only the first holds, those only the
// second holds, and those both hold under the same name with other settings. Recipes are matched
// by name; namesakes are matched in the order they come in each list, so a third "Steak" where
// the other list has two is a recipe only one of them holds. The order of the lists is not
// compared, nor the checksum byte, which the settings determine.
class RecipeListDiff {
public:
    struct Change {
        Recipe first;
        Recipe second;
    };

    static RecipeListDiff compare(const RecipeList& first, const RecipeList& second);

    const RecipeList& onlyInFirst() const { return _onlyInFirst; }
    const RecipeList& onlyInSecond() const { return _onlyInSecond; }
    const std::vector<Change>& changed() const { return _changed; }
    bool isEmpty() const {
        return _onlyInFirst.empty() && _onlyInSecond.empty() && _changed.empty();
    }

    // True when the two hold the same settings, the checksum aside.
    static bool sameSettings(const Recipe& first, const Recipe& second);

private:
    RecipeList _onlyInFirst;
    RecipeList _onlyInSecond;
    std::vector<Change> _changed;
};

} // namespace hobwright
