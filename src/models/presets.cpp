/*
 * Holds the table of built-in cooking programs and serves it as Preset values. The first request
 * for the list turns the table's UTF-8 literals into one shared vector, and the listing, category
 * and filter methods all read that vector, so they agree on content and order. Presets carry the
 * English source text throughout: grouping and comparing work on that text, while the translated
 * accessors look up display text at each call and leave the presets untouched. A caller should
 * therefore filter first and translate last, because a translated category matches no preset
 * unless its translation equals the English.
 */
#include "models/presets.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace hobwright {

using namespace std::chrono_literals;

namespace {

// The context for categories and descriptions. It has to equal the first argument of the
// QT_TRANSLATE_NOOP calls around those texts in the table: the macro only marks a literal for Qt's
// extraction tool, which reads the source and needs the context spelled out there. If the two
// drift apart, lookups find nothing and the English text is shown.
const char* const context = "hobwright::Preset";
// A preset's name becomes the recipe's, so its translations keep to what a name field takes: at
// most 27 characters, each up to U+00FF.
const char* const nameContext = "hobwright::PresetName";

// The texts as written; their translations are for display (see the translated accessors).
struct PresetRow {
    // The rows fill this struct by position, so the order of the fields is part of the table's
    // format. Swapping two of the four text fields would still compile and silently mix up the
    // texts. The id is a plain key with no translation mark; each row has its own, and building
    // the list does not compare them, so a new row must be checked against the table by hand.
    const char* id;
    // English name in UTF-8, marked under the name context rather than the one for descriptions.
    // The longest in the table, "White Chocolate Temper", has 22 characters, and accented letters
    // such as the é in "Beurre Monté" (U+00E9) stay within the range given above.
    const char* name;
    // Both the grouping key and the text shown once translated. Rows belong together only when
    // this text is identical, capitals included: a row spelled "Sauce" would open a category of
    // its own beside "Sauces" without any error.
    const char* category;
    // Degrees Fahrenheit as a plain number, here from 86 to 450. The record's offset is not
    // applied in the table: 375 is written as 375, although a record stores it as 375 - 255 = 120
    // with the rollover bit set.
    int temperature;
    // One line of explanation, translated apart from the name. "Pancakes" and "Crepes" are both a
    // name and a description, and because the two contexts differ, each use can have its own
    // translation.
    const char* description;
    // Its index is the code stored in bits 3-2 of the control byte, so medHigh, index 2,
    // contributes 2 << 2 = 8.
    Intensity intensity;
    // Whole seconds, from 30s to 7200s (two hours) where a time is set. In this table 0s goes
    // together with an immediate start and the end action off, and every row with a time starts it
    // at temperature or by hand. A new row should keep these three fields consistent, since
    // nothing in the build step compares them.
    std::chrono::seconds timer;
    // Stored in bits 1-0 of the control byte. Being a scoped enumeration of its own, it cannot be
    // swapped with the end action in a row without a compile error, unlike the text fields.
    TimerStart timerStart;
    // Stored in bits 6-5 of the control byte. For pancakes the whole byte follows from the row:
    // rollover 0x80 because 375 is above 255, repeat 2 << 5 = 0x40, medHigh 0x08 and manual 0x02,
    // together 0xCA.
    TimerEnd timerEnd;
};

// The order of the rows is visible to callers: the full list and each category's list keep it, and
// only the category names are sorted. Rows of one category stand together for reading, but no
// method depends on that. QT_TRANSLATE_NOOP leaves the literal as it is, so the table holds
// English text whatever the language, and a changed text also needs its translations renewed,
// since they are found by the exact source text.
const PresetRow rows[] = {
    {"chocolate_white_temper", QT_TRANSLATE_NOOP("hobwright::PresetName", "White Chocolate Temper"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Chocolate"), 86,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Tempering white chocolate"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"chocolate_milk_temper", QT_TRANSLATE_NOOP("hobwright::PresetName", "Milk Chocolate Temper"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Chocolate"), 88,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Tempering milk chocolate"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"chocolate_dark_temper", QT_TRANSLATE_NOOP("hobwright::PresetName", "Dark Chocolate Temper"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Chocolate"), 90,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Tempering dark chocolate"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"chocolate_white_melt", QT_TRANSLATE_NOOP("hobwright::PresetName", "White Chocolate Melt"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Chocolate"), 113,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Melting white chocolate"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"chocolate_milk_melt", QT_TRANSLATE_NOOP("hobwright::PresetName", "Milk Chocolate Melt"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Chocolate"), 122,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Melting milk chocolate"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"chocolate_dark_melt", QT_TRANSLATE_NOOP("hobwright::PresetName", "Dark Chocolate Melt"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Chocolate"), 131,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Melting dark chocolate"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"eggs_pasteurized", QT_TRANSLATE_NOOP("hobwright::PresetName", "Eggs Pasteurized"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Eggs"), 131,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Pasteurizing eggs in shell"), Intensity::medHigh,
     7200s, TimerStart::atTemp, TimerEnd::keepWarm},
    {"eggs_scrambled_slow", QT_TRANSLATE_NOOP("hobwright::PresetName", "Slow Scrambled Eggs"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Eggs"), 175,
     QT_TRANSLATE_NOOP("hobwright::Preset", "French-style slow scrambled eggs"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"egg_poached", QT_TRANSLATE_NOOP("hobwright::PresetName", "Poached Egg"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Eggs"), 183,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Traditional poached eggs"), Intensity::medLow, 300s,
     TimerStart::manual, TimerEnd::keepWarm},
    {"french_omelet", QT_TRANSLATE_NOOP("hobwright::PresetName", "French Omelet"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Eggs"), 228,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Classic French omelet"), Intensity::low, 120s,
     TimerStart::manual, TimerEnd::off},
    {"eggs_fried", QT_TRANSLATE_NOOP("hobwright::PresetName", "Fried Eggs"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Eggs"), 248,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Fried eggs"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"tea_green", QT_TRANSLATE_NOOP("hobwright::PresetName", "Green Tea"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Tea"), 176,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Green tea brewing"), Intensity::medHigh, 120s,
     TimerStart::atTemp, TimerEnd::keepWarm},
    {"tea_white", QT_TRANSLATE_NOOP("hobwright::PresetName", "White Tea"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Tea"), 185,
     QT_TRANSLATE_NOOP("hobwright::Preset", "White tea brewing"), Intensity::medHigh, 120s,
     TimerStart::atTemp, TimerEnd::keepWarm},
    {"tea_oolong", QT_TRANSLATE_NOOP("hobwright::PresetName", "Oolong Tea"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Tea"), 194,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Oolong tea brewing"), Intensity::medHigh, 120s,
     TimerStart::atTemp, TimerEnd::keepWarm},
    {"tea_herbal", QT_TRANSLATE_NOOP("hobwright::PresetName", "Herbal Tea"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Tea"), 203,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Herbal tea brewing"), Intensity::medHigh, 180s,
     TimerStart::atTemp, TimerEnd::keepWarm},
    {"tea_black", QT_TRANSLATE_NOOP("hobwright::PresetName", "Black Tea"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Tea"), 212,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Black tea brewing"), Intensity::medHigh, 180s,
     TimerStart::atTemp, TimerEnd::keepWarm},
    {"beurre_blanc", QT_TRANSLATE_NOOP("hobwright::PresetName", "Beurre Blanc (Hold)"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Sauces"), 122,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Holding beurre blanc emulsion"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"hollandaise", QT_TRANSLATE_NOOP("hobwright::PresetName", "Hollandaise Sauce"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Sauces"), 167,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Holding hollandaise sauce"), Intensity::medLow, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"beurre_monte", QT_TRANSLATE_NOOP("hobwright::PresetName", "Beurre Monté"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Sauces"), 170,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Emulsified butter for basting"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"creme_anglaise", QT_TRANSLATE_NOOP("hobwright::PresetName", "Crème Anglaise"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Sauces"), 175,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Custard sauce / ice cream base"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"pastry_cream", QT_TRANSLATE_NOOP("hobwright::PresetName", "Pastry Cream"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Sauces"), 170,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Pastry cream custard"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"lemon_curd", QT_TRANSLATE_NOOP("hobwright::PresetName", "Lemon Curd"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Sauces"), 170,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Lemon curd"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"cranberry_sauce", QT_TRANSLATE_NOOP("hobwright::PresetName", "Cranberry Sauce"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Sauces"), 220,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Simmering cranberry sauce"), Intensity::medLow, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"consomme", QT_TRANSLATE_NOOP("hobwright::PresetName", "Consommé"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Stocks"), 180,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Clear consommé, bare simmer"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"stock_clear", QT_TRANSLATE_NOOP("hobwright::PresetName", "Clear Stock"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Stocks"), 185,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Clear stock, sub-simmer"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"dashi_kombu", QT_TRANSLATE_NOOP("hobwright::PresetName", "Dashi - Kombu"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Japanese"), 140,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Extract kombu, remove at this temp"), Intensity::low,
     0s, TimerStart::immediate, TimerEnd::off},
    {"dashi_bonito", QT_TRANSLATE_NOOP("hobwright::PresetName", "Dashi - Bonito"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Japanese"), 176,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Add bonito, steep briefly"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"butter_clarified", QT_TRANSLATE_NOOP("hobwright::PresetName", "Clarified Butter"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Butter"), 240,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Clarifying butter"), Intensity::low, 1200s,
     TimerStart::atTemp, TimerEnd::off},
    {"butter_browned", QT_TRANSLATE_NOOP("hobwright::PresetName", "Browned Butter"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Butter"), 290,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Beurre noisette"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"garlic_sweated", QT_TRANSLATE_NOOP("hobwright::PresetName", "Garlic Sweated"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Vegetables"), 230,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Sweating garlic"), Intensity::medLow, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"garlic_sauted", QT_TRANSLATE_NOOP("hobwright::PresetName", "Garlic Sautéed"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Vegetables"), 266,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Sautéing garlic"), Intensity::medLow, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"onions_caramelized", QT_TRANSLATE_NOOP("hobwright::PresetName", "Caramelized Onions"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Vegetables"), 275,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Low & slow caramelized onions"), Intensity::medLow, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"carrots_sauted", QT_TRANSLATE_NOOP("hobwright::PresetName", "Carrots Sautéed"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Vegetables"), 266,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Sautéing carrots"), Intensity::medLow, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"carrots_caramelize", QT_TRANSLATE_NOOP("hobwright::PresetName", "Carrots Caramelized"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Vegetables"), 300,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Caramelizing carrots"), Intensity::medLow, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"deep_fry_350", QT_TRANSLATE_NOOP("hobwright::PresetName", "Deep Fry 350°F"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Frying"), 350,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Deep frying (general)"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"donuts", QT_TRANSLATE_NOOP("hobwright::PresetName", "Donuts"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Frying"), 375,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Deep frying donuts"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"french_fries", QT_TRANSLATE_NOOP("hobwright::PresetName", "French Fries"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Frying"), 350,
     QT_TRANSLATE_NOOP("hobwright::Preset", "French fries"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"potatoes_deep_fried", QT_TRANSLATE_NOOP("hobwright::PresetName", "Potatoes Deep Fried"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Frying"), 374,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Deep fried potatoes (hot fry)"), Intensity::medHigh,
     0s, TimerStart::immediate, TimerEnd::off},
    {"curry_paste_fry", QT_TRANSLATE_NOOP("hobwright::PresetName", "Curry Paste Fry"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Frying"), 350,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Frying curry paste"), Intensity::medLow, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"grilled_cheese", QT_TRANSLATE_NOOP("hobwright::PresetName", "Grilled Cheese"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Griddle"), 285,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Low & slow grilled cheese"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"pancakes", QT_TRANSLATE_NOOP("hobwright::PresetName", "Pancakes"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Griddle"), 375,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Pancakes"), Intensity::medHigh, 120s,
     TimerStart::manual, TimerEnd::repeat},
    {"crepes", QT_TRANSLATE_NOOP("hobwright::PresetName", "Crepes"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Griddle"), 400,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Crepes"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"stir_fry", QT_TRANSLATE_NOOP("hobwright::PresetName", "Stir Fry"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing"), 375,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Stir frying"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"steak_cook", QT_TRANSLATE_NOOP("hobwright::PresetName", "Steak Cook"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing"), 375,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Cooking steak"), Intensity::medHigh, 30s,
     TimerStart::manual, TimerEnd::repeat},
    {"burger_cook_medrare", QT_TRANSLATE_NOOP("hobwright::PresetName", "Burger Med-Rare"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing"), 385,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Cooking burger medium-rare"), Intensity::medLow, 175s,
     TimerStart::manual, TimerEnd::repeat},
    {"burger_cook_medium", QT_TRANSLATE_NOOP("hobwright::PresetName", "Burger Medium"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing"), 385,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Cooking burger medium"), Intensity::medHigh, 200s,
     TimerStart::manual, TimerEnd::repeat},
    {"burger_sear", QT_TRANSLATE_NOOP("hobwright::PresetName", "Burger Sear"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing"), 425,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing burgers"), Intensity::medHigh, 60s,
     TimerStart::manual, TimerEnd::repeat},
    {"steak_sear", QT_TRANSLATE_NOOP("hobwright::PresetName", "Steak Sear"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing"), 425,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing steak"), Intensity::medHigh, 120s,
     TimerStart::manual, TimerEnd::repeat},
    {"scallops", QT_TRANSLATE_NOOP("hobwright::PresetName", "Scallops"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing"), 450,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing scallops"), Intensity::high, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"sear_450", QT_TRANSLATE_NOOP("hobwright::PresetName", "Sear 450°F"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing"), 450,
     QT_TRANSLATE_NOOP("hobwright::Preset", "High heat sear"), Intensity::medHigh, 120s,
     TimerStart::manual, TimerEnd::repeat},
    {"sear_500", QT_TRANSLATE_NOOP("hobwright::PresetName", "Post Sous Vide Sear"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Searing"), 450,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Max heat sear for sous vide"), Intensity::medHigh,
     120s, TimerStart::manual, TimerEnd::repeat},
    {"lobster_poach", QT_TRANSLATE_NOOP("hobwright::PresetName", "Lobster Poach"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Proteins"), 140,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Poaching lobster in beurre monté"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"fish_poach", QT_TRANSLATE_NOOP("hobwright::PresetName", "Fish Poach"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Proteins"), 145,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Gentle fish poaching"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"shrimp_stir_fry", QT_TRANSLATE_NOOP("hobwright::PresetName", "Shrimp Stir Fry"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Proteins"), 425,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Stir frying shrimp"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"chicken_cubed", QT_TRANSLATE_NOOP("hobwright::PresetName", "Chicken Cubed"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Proteins"), 425,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Cooking cubed chicken"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"confit", QT_TRANSLATE_NOOP("hobwright::PresetName", "Confit (Duck/Pork)"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Proteins"), 190,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Low & slow confit in fat"), Intensity::low, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"candy_thread", QT_TRANSLATE_NOOP("hobwright::PresetName", "Candy: Thread Stage"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Candy"), 230,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Thread stage for syrups"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"candy_soft_ball", QT_TRANSLATE_NOOP("hobwright::PresetName", "Candy: Soft Ball"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Candy"), 235,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Soft ball stage for fudge"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"candy_firm_ball", QT_TRANSLATE_NOOP("hobwright::PresetName", "Candy: Firm Ball"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Candy"), 245,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Firm ball stage for caramels"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"candy_hard_ball", QT_TRANSLATE_NOOP("hobwright::PresetName", "Candy: Hard Ball"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Candy"), 250,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Hard ball stage for nougat"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"candy_soft_crack", QT_TRANSLATE_NOOP("hobwright::PresetName", "Candy: Soft Crack"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Candy"), 270,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Soft crack stage for taffy"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"candy_hard_crack", QT_TRANSLATE_NOOP("hobwright::PresetName", "Candy: Hard Crack"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Candy"), 300,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Hard crack stage for brittle"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"candy_caramel", QT_TRANSLATE_NOOP("hobwright::PresetName", "Candy: Caramel"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Candy"), 320,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Caramel stage"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"caramel_sauce", QT_TRANSLATE_NOOP("hobwright::PresetName", "Caramel Sauce"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Candy"), 340,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Dark caramel sauce"), Intensity::medHigh, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"nuts_toasted", QT_TRANSLATE_NOOP("hobwright::PresetName", "Nuts Toasted"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Misc"), 248,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Toasting nuts"), Intensity::medLow, 0s,
     TimerStart::immediate, TimerEnd::off},
    {"spices_toasted", QT_TRANSLATE_NOOP("hobwright::PresetName", "Spices Toasted"),
     QT_TRANSLATE_NOOP("hobwright::Preset", "Misc"), 300,
     QT_TRANSLATE_NOOP("hobwright::Preset", "Toasting spices"), Intensity::medLow, 0s,
     TimerStart::immediate, TimerEnd::off},
};

} // namespace

// Returns a reference to one list that lives until the program ends, so callers may keep
// references to its presets without copying. Nothing changes the list after it is built, which is
// what keeps those references and its iterators valid.
const std::vector<Preset>& Presets::all() {
    // The static local is initialised on the first call, and C++ makes other threads wait until
    // that is done, so no lock is needed. The lambda is called on the spot, which lets the vector
    // be filled in a loop and still be const. If building it throws, the next call tries again.
    static const std::vector<Preset> presets = [] {
        // Inside the lambda this name hides the method of the same name; calling the method here
        // would enter the initialisation of the static again.
        std::vector<Preset> all;
        // The only place that reads the table, so a field added to a row has to be passed on here
        // to reach a Preset.
        for (const PresetRow& row : rows) {
            // The literals are UTF-8, so they must be decoded as such: read as Latin-1, the è in
            // "Crème Anglaise" would become two characters. The constructor takes string views of
            // these temporary strings, which last until the end of this statement; the preset
            // keeps its texts in QString members, so no view outlives them. The arguments follow
            // the constructor's order, where mixed-up texts would go unnoticed.
            all.emplace_back(QString::fromUtf8(row.id), QString::fromUtf8(row.name),
                             QString::fromUtf8(row.category), row.temperature,
                             QString::fromUtf8(row.description), row.intensity, row.timer,
                             row.timerStart, row.timerEnd);
        }
        // Hands the finished vector over to the static without copying the presets.
        return all;
    }();
    // Later calls come straight here and return the same object, which lets a caller combine
    // iterators from separate calls.
    return presets;
}

// Derives the categories from the presets instead of keeping a second list, so a new row with a
// new category appears here by itself. The texts are the English keys that the category filter
// expects, and the list is built afresh for each caller.
QStringList Presets::categories() {
    QStringList categories;
    for (const Preset& preset : all()) {
        // Keeps one entry per category. The six chocolate rows, for example, add "Chocolate" once.
        // The search through the list is linear, which is fine for this small number of categories
        // and does not need equal rows to be neighbours.
        if (!categories.contains(preset.category())) {
            categories.append(preset.category());
        }
    }
    // Compares by character code, not by the rules of a language, and on the English text. Table
    // order starts Chocolate, Eggs, Tea; sorted, the list starts Butter, Candy, Chocolate. The
    // order is thus the same in every language, and the translated names need not appear
    // alphabetically.
    std::sort(categories.begin(), categories.end());
    return categories;
}

// Takes the English key and gives text for display only. A category without a translation, or one
// that is not in the table, comes back unchanged, so there is no failure to handle.
QString Presets::translatedCategory(const QString& category) {
    // Qt looks the text up by its UTF-8 bytes. The temporary byte array lives until the call has
    // returned, so the pointer into it is valid for the whole lookup.
    return QCoreApplication::translate(context, category.toUtf8().constData());
}

// Uses the name context, where translations are held to the limits of a recipe's name. Looking a
// name up under the other context would miss its translation, or for a text such as "Pancakes"
// find the one meant for the description.
QString Presets::translatedName(const Preset& preset) {
    return QCoreApplication::translate(nameContext, preset.name().toUtf8().constData());
}

// Shares its context with the categories, so a description spelled exactly like a category would
// also share its translation.
QString Presets::translatedDescription(const Preset& preset) {
    return QCoreApplication::translate(context, preset.description().toUtf8().constData());
}

// Expects the untranslated category and compares it exactly. An unknown or empty category gives an
// empty vector, not an error. The result holds copies, which the caller may reorder or change
// without touching the shared list.
std::vector<Preset> Presets::byCategory(const QString& category) {
    std::vector<Preset> presets;
    // The two calls may supply the two ends of one range only because both return the same vector;
    // if the list were returned by value, the iterators would belong to different objects. Copying
    // in sequence keeps the table's order, so "Griddle" gives Grilled Cheese, Pancakes, Crepes.
    std::copy_if(all().begin(), all().end(), std::back_inserter(presets),
                 [&category](const Preset& preset) { return preset.category() == category; });
    return presets;
}

} // namespace hobwright
