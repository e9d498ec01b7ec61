/*
 * Holds the built-in cooking programs in one table and answers queries by scanning it. There is no
 * separate category list: the categories are collected from the rows, so a row with a new category
 * text creates that category by itself. Callers can take a category from the sorted list and pass
 * it back to byCategory to get its rows. A chosen preset then becomes an editable recipe through
 * Preset::toRecipe, and the table stays as it was.
 */
#include "models/presets.h"

#include <algorithm>
#include <iterator>

namespace hobwright {

using namespace std::chrono_literals;

// The table is a function-local static, so it is built on the first call, and C++ guarantees that
// this happens once even if several threads call at the same time. Later calls return a reference
// to the same vector without copying it. The vector is const and lives until the program shuts
// down, so references and iterators into it stay valid while the application runs.
const std::vector<Preset>& Presets::all() {
    // Fields follow the Preset constructor: id, name, category, temperature in °F, description,
    // intensity, timer, timer start, timer end. The four texts share one type, so swapping two of
    // them still compiles. Temperatures must lie within 0 to 510 and timers must not be negative,
    // or toRecipe throws. As an example, the pancakes row has 375 °F, 120s, medium-high, manual
    // and repeat. Its recipe stores 375 - 255 = 120 as the temperature byte, 0xCA as the control
    // byte and 0, 2, 0 as the timer bytes.
    static const std::vector<Preset> presets{
        {u"chocolate_white_temper", u"White Chocolate Temper", u"Chocolate", 86,
         u"Tempering white chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"chocolate_milk_temper", u"Milk Chocolate Temper", u"Chocolate", 88,
         u"Tempering milk chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"chocolate_dark_temper", u"Dark Chocolate Temper", u"Chocolate", 90,
         u"Tempering dark chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"chocolate_white_melt", u"White Chocolate Melt", u"Chocolate", 113,
         u"Melting white chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"chocolate_milk_melt", u"Milk Chocolate Melt", u"Chocolate", 122,
         u"Melting milk chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"chocolate_dark_melt", u"Dark Chocolate Melt", u"Chocolate", 131,
         u"Melting dark chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"eggs_pasteurized", u"Eggs Pasteurized", u"Eggs", 131, u"Pasteurizing eggs in shell",
         Intensity::medHigh, 7200s, TimerStart::atTemp, TimerEnd::keepWarm},
        {u"eggs_scrambled_slow", u"Slow Scrambled Eggs", u"Eggs", 175,
         u"French-style slow scrambled eggs", Intensity::low, 0s, TimerStart::immediate,
         TimerEnd::off},
        {u"egg_poached", u"Poached Egg", u"Eggs", 183, u"Traditional poached eggs",
         Intensity::medLow, 300s, TimerStart::manual, TimerEnd::keepWarm},
        {u"french_omelet", u"French Omelet", u"Eggs", 228, u"Classic French omelet", Intensity::low,
         120s, TimerStart::manual, TimerEnd::off},
        {u"eggs_fried", u"Fried Eggs", u"Eggs", 248, u"Fried eggs", Intensity::medHigh, 0s,
         TimerStart::immediate, TimerEnd::off},
        {u"tea_green", u"Green Tea", u"Tea", 176, u"Green tea brewing", Intensity::medHigh, 120s,
         TimerStart::atTemp, TimerEnd::keepWarm},
        {u"tea_white", u"White Tea", u"Tea", 185, u"White tea brewing", Intensity::medHigh, 120s,
         TimerStart::atTemp, TimerEnd::keepWarm},
        {u"tea_oolong", u"Oolong Tea", u"Tea", 194, u"Oolong tea brewing", Intensity::medHigh, 120s,
         TimerStart::atTemp, TimerEnd::keepWarm},
        {u"tea_herbal", u"Herbal Tea", u"Tea", 203, u"Herbal tea brewing", Intensity::medHigh, 180s,
         TimerStart::atTemp, TimerEnd::keepWarm},
        {u"tea_black", u"Black Tea", u"Tea", 212, u"Black tea brewing", Intensity::medHigh, 180s,
         TimerStart::atTemp, TimerEnd::keepWarm},
        {u"beurre_blanc", u"Beurre Blanc (Hold)", u"Sauces", 122, u"Holding beurre blanc emulsion",
         Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"hollandaise", u"Hollandaise Sauce", u"Sauces", 167, u"Holding hollandaise sauce",
         Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
        {u"beurre_monte", u"Beurre Monté", u"Sauces", 170, u"Emulsified butter for basting",
         Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"creme_anglaise", u"Crème Anglaise", u"Sauces", 175, u"Custard sauce / ice cream base",
         Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"pastry_cream", u"Pastry Cream", u"Sauces", 170, u"Pastry cream custard", Intensity::low,
         0s, TimerStart::immediate, TimerEnd::off},
        {u"lemon_curd", u"Lemon Curd", u"Sauces", 170, u"Lemon curd", Intensity::low, 0s,
         TimerStart::immediate, TimerEnd::off},
        {u"cranberry_sauce", u"Cranberry Sauce", u"Sauces", 220, u"Simmering cranberry sauce",
         Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
        {u"consomme", u"Consommé", u"Stocks", 180, u"Clear consommé, bare simmer", Intensity::low,
         0s, TimerStart::immediate, TimerEnd::off},
        {u"stock_clear", u"Clear Stock", u"Stocks", 185, u"Clear stock, sub-simmer", Intensity::low,
         0s, TimerStart::immediate, TimerEnd::off},
        {u"dashi_kombu", u"Dashi - Kombu", u"Japanese", 140, u"Extract kombu, remove at this temp",
         Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"dashi_bonito", u"Dashi - Bonito", u"Japanese", 176, u"Add bonito, steep briefly",
         Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"butter_clarified", u"Clarified Butter", u"Butter", 240, u"Clarifying butter",
         Intensity::low, 1200s, TimerStart::atTemp, TimerEnd::off},
        {u"butter_browned", u"Browned Butter", u"Butter", 290, u"Beurre noisette", Intensity::low,
         0s, TimerStart::immediate, TimerEnd::off},
        {u"garlic_sweated", u"Garlic Sweated", u"Vegetables", 230, u"Sweating garlic",
         Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
        {u"garlic_sauted", u"Garlic Sautéed", u"Vegetables", 266, u"Sautéing garlic",
         Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
        {u"onions_caramelized", u"Caramelized Onions", u"Vegetables", 275,
         u"Low & slow caramelized onions", Intensity::medLow, 0s, TimerStart::immediate,
         TimerEnd::off},
        {u"carrots_sauted", u"Carrots Sautéed", u"Vegetables", 266, u"Sautéing carrots",
         Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
        {u"carrots_caramelize", u"Carrots Caramelized", u"Vegetables", 300, u"Caramelizing carrots",
         Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
        {u"deep_fry_350", u"Deep Fry 350°F", u"Frying", 350, u"Deep frying (general)",
         Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
        {u"donuts", u"Donuts", u"Frying", 375, u"Deep frying donuts", Intensity::medHigh, 0s,
         TimerStart::immediate, TimerEnd::off},
        {u"french_fries", u"French Fries", u"Frying", 350, u"French fries", Intensity::medHigh, 0s,
         TimerStart::immediate, TimerEnd::off},
        {u"potatoes_deep_fried", u"Potatoes Deep Fried", u"Frying", 374,
         u"Deep fried potatoes (hot fry)", Intensity::medHigh, 0s, TimerStart::immediate,
         TimerEnd::off},
        {u"curry_paste_fry", u"Curry Paste Fry", u"Frying", 350, u"Frying curry paste",
         Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
        {u"grilled_cheese", u"Grilled Cheese", u"Griddle", 285, u"Low & slow grilled cheese",
         Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
        {u"pancakes", u"Pancakes", u"Griddle", 375, u"Pancakes", Intensity::medHigh, 120s,
         TimerStart::manual, TimerEnd::repeat},
        {u"crepes", u"Crepes", u"Griddle", 400, u"Crepes", Intensity::medHigh, 0s,
         TimerStart::immediate, TimerEnd::off},
        {u"stir_fry", u"Stir Fry", u"Searing", 375, u"Stir frying", Intensity::medHigh, 0s,
         TimerStart::immediate, TimerEnd::off},
        {u"steak_cook", u"Steak Cook", u"Searing", 375, u"Cooking steak", Intensity::medHigh, 30s,
         TimerStart::manual, TimerEnd::repeat},
        {u"burger_cook_medrare", u"Burger Med-Rare", u"Searing", 385, u"Cooking burger medium-rare",
         Intensity::medLow, 175s, TimerStart::manual, TimerEnd::repeat},
        {u"burger_cook_medium", u"Burger Medium", u"Searing", 385, u"Cooking burger medium",
         Intensity::medHigh, 200s, TimerStart::manual, TimerEnd::repeat},
        {u"burger_sear", u"Burger Sear", u"Searing", 425, u"Searing burgers", Intensity::medHigh,
         60s, TimerStart::manual, TimerEnd::repeat},
        {u"steak_sear", u"Steak Sear", u"Searing", 425, u"Searing steak", Intensity::medHigh, 120s,
         TimerStart::manual, TimerEnd::repeat},
        {u"scallops", u"Scallops", u"Searing", 450, u"Searing scallops", Intensity::high, 0s,
         TimerStart::immediate, TimerEnd::off},
        {u"sear_450", u"Sear 450°F", u"Searing", 450, u"High heat sear", Intensity::medHigh, 120s,
         TimerStart::manual, TimerEnd::repeat},
        {u"sear_500", u"Post Sous Vide Sear", u"Searing", 450, u"Max heat sear for sous vide",
         Intensity::medHigh, 120s, TimerStart::manual, TimerEnd::repeat},
        {u"lobster_poach", u"Lobster Poach", u"Proteins", 140, u"Poaching lobster in beurre monté",
         Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"fish_poach", u"Fish Poach", u"Proteins", 145, u"Gentle fish poaching", Intensity::low,
         0s, TimerStart::immediate, TimerEnd::off},
        {u"shrimp_stir_fry", u"Shrimp Stir Fry", u"Proteins", 425, u"Stir frying shrimp",
         Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
        {u"chicken_cubed", u"Chicken Cubed", u"Proteins", 425, u"Cooking cubed chicken",
         Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
        {u"confit", u"Confit (Duck/Pork)", u"Proteins", 190, u"Low & slow confit in fat",
         Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
        {u"candy_thread", u"Candy: Thread Stage", u"Candy", 230, u"Thread stage for syrups",
         Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
        {u"candy_soft_ball", u"Candy: Soft Ball", u"Candy", 235, u"Soft ball stage for fudge",
         Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
        {u"candy_firm_ball", u"Candy: Firm Ball", u"Candy", 245, u"Firm ball stage for caramels",
         Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
        {u"candy_hard_ball", u"Candy: Hard Ball", u"Candy", 250, u"Hard ball stage for nougat",
         Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
        {u"candy_soft_crack", u"Candy: Soft Crack", u"Candy", 270, u"Soft crack stage for taffy",
         Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
        {u"candy_hard_crack", u"Candy: Hard Crack", u"Candy", 300, u"Hard crack stage for brittle",
         Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
        {u"candy_caramel", u"Candy: Caramel", u"Candy", 320, u"Caramel stage", Intensity::medHigh,
         0s, TimerStart::immediate, TimerEnd::off},
        {u"caramel_sauce", u"Caramel Sauce", u"Candy", 340, u"Dark caramel sauce",
         Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
        {u"nuts_toasted", u"Nuts Toasted", u"Misc", 248, u"Toasting nuts", Intensity::medLow, 0s,
         TimerStart::immediate, TimerEnd::off},
        {u"spices_toasted", u"Spices Toasted", u"Misc", 300, u"Toasting spices", Intensity::medLow,
         0s, TimerStart::immediate, TimerEnd::off},
    };
    // In the table, rows with a timer of 0s use immediate and off, and rows with a timer start it
    // at temperature or manually. If a preset's name is also used as the recipe name, it has to
    // fit the record: at most 28 characters, each in Latin-1, since one byte is stored per
    // character. The accented letters and the degree sign in the present names meet this.
    return presets;
}

// Collects the category texts in table order, skipping those already seen, and then sorts them.
// The table starts with Chocolate, Eggs and Tea, but the result starts with Butter, Candy and
// Chocolate. The list is built anew on each call and belongs to the caller, so changing it does
// not affect the table.
QStringList Presets::categories() {
    QStringList categories;
    for (const Preset& preset : all()) {
        // The comparison is exact and case-sensitive, so "Tea" and "tea" would count as two
        // categories. The search is linear, which costs little with 14 categories. Because it
        // looks through the whole list and not just the last entry, rows of one category need not
        // stand next to each other.
        if (!categories.contains(preset.category())) {
            categories.append(preset.category());
        }
    }
    // QString's own ordering compares character codes and ignores the locale, so the order is the
    // same on every system. Capitals sort before small letters, and an accented capital such as É
    // would come after Z.
    std::sort(categories.begin(), categories.end());
    return categories;
}

// Returns copies, so the caller may reorder or change the vector freely. The text must match a
// row's category exactly: "Butter" gives Clarified Butter and then Browned Butter, in table order,
// while "butter" or an unknown category gives an empty vector and no error.
std::vector<Preset> Presets::byCategory(const QString& category) {
    std::vector<Preset> presets;
    // The two calls to all() must refer to the same vector for these iterators to form a valid
    // range. That holds because all() returns a reference; if it returned by value, begin and end
    // would belong to two different temporaries. The back inserter is needed because the target
    // starts empty and has no elements to assign to. Capturing the category by reference is
    // enough, since the lambda is used only during this call.
    std::copy_if(all().begin(), all().end(), std::back_inserter(presets),
                 [&category](const Preset& preset) { return preset.category() == category; });
    return presets;
}

} // namespace hobwright
