/*
 * Picks a recipe's colour by trying keyword tables in a fixed order, with the seafood test between
 * them, and falls back to the temperature. Names are lower-cased once at the start, and matching
 * is by case-sensitive substring, so keywords in the tables must be lower case.
 */
#include "utils/recipe_color.h"

#include "utils/recipe_category.h"

#include <utility>
#include <vector>

namespace hobwright {

namespace {

using ColorRule = std::pair<QStringList, std::uint32_t>;

// Seafood stands outside the tables because its test also weighs the temperature, which a rule of
// keywords and colour cannot hold.
constexpr std::uint32_t seafoodColor = 0x26A69A;
// Below this temperature "poach" reads as gentle seafood poaching; above it the name goes on
// to the later rules.
constexpr int poachSeafoodBelow = 160;

// Tried in this order; earlier rules win, so "steak" is caught by "tea" before the meat rule.
const std::vector<ColorRule>& rulesBeforeSeafood() {
    // These come first so that "Poached eggs" at 155 gets the egg colour and not the seafood one.
    static const std::vector<ColorRule> rules{
        {{"chocolate", "temper"}, 0x8B4513},
        {{"egg", "omelet", "omelette", "custard", "pastry cream", "curd"}, 0xFFD700},
    };
    return rules;
}

const QStringList& seafoodKeywords() {
    static const QStringList keywords{"fish", "lobster", "scallop", "shrimp", "crab", "salmon"};
    return keywords;
}

const std::vector<ColorRule>& rulesAfterSeafood() {
    // Order settles overlaps: "stir fry" is taken before "fry", and "french toast" before "toast".
    // "Fried chicken" gets the meat colour, since that rule precedes frying.
    static const std::vector<ColorRule> rules{
        {{"butter", "beurre", "ghee"}, 0xFFC107},
        {{"tea"}, 0x7CB342},
        {{"stock", "broth", "dashi", "consomm", "sauce", "fond", "reduction", "glace"}, 0xFF8F00},
        {{"blanch", "vegetable", "confit", "artichoke", "asparagus", "broccoli"}, 0x66BB6A},
        {{"candy", "caramel", "sugar", "crack", "syrup", "toffee", "fudge"}, 0xEC407A},
        {{"sear", "wok", "stir fry", "blacken"}, 0xC62828},
        {{"steak", "beef", "burger", "pork", "chicken", "lamb", "duck", "bacon", "meat", "rib",
          "chop"},
         0xE53935},
        {{"fry", "fried", "donut", "pancake", "crepe", "waffle", "french toast", "grilled cheese",
          "tempura", "fritter"},
         0xFF6B00},
        {{"spice", "toast"}, 0xFF8F00},
    };
    return rules;
}

// The order of the rules decides, not the position of a keyword in the name. The pointer leads
// into the table passed in, so that table must outlive it; null means no rule matched.
const ColorRule* firstMatch(const std::vector<ColorRule>& rules, const QString& lower) {
    for (const ColorRule& rule : rules) {
        if (RecipeCategoryUtils::matchesAny(lower, rule.first)) {
            return &rule;
        }
    }
    return nullptr;
}

bool isSeafood(const QString& lower, int temperature) {
    // "Poached pears" counts as seafood at 150 but not at 160, where it ends up with the amber
    // temperature band.
    return RecipeCategoryUtils::matchesAny(lower, seafoodKeywords()) ||
           (temperature < poachSeafoodBelow && lower.contains(QLatin1String("poach")));
}

} // namespace

std::uint32_t getRecipeColor(const QString& name, int temperature) {
    const QString lower = name.toLower();
    if (const ColorRule* rule = firstMatch(rulesBeforeSeafood(), lower)) {
        return rule->second;
    }
    if (isSeafood(lower, temperature)) {
        return seafoodColor;
    }
    if (const ColorRule* rule = firstMatch(rulesAfterSeafood(), lower)) {
        return rule->second;
    }
    return temperatureBandColor(temperature);
}

std::uint32_t temperatureBandColor(int temperature) {
    // Each limit belongs to the band above it: 150 is already amber, 250 orange and 400 red.
    if (temperature < 150) {
        return 0x00A8E8;
    }
    if (temperature < 250) {
        return 0xFFB347;
    }
    return temperature < 400 ? 0xFF6B00 : 0xFF3D00;
}

} // namespace hobwright
