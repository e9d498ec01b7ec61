#include "utils/recipe_category.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace hobwright {

namespace {

const char* const nameContext = "hobwright::RecipeCategory";
const char* const allName = QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "All");

// The display name is also the category filter's key, so it stays as written; its translation is
// for display only.
struct CategoryInfo {
    const char* displayName;
    std::uint32_t color;
    const char* icon;
};

constexpr std::array<CategoryInfo, 12> categoryInfos{{
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Proteins"), 0xE57373, "dinner_dining"},
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Seafood"), 0x4FC3F7, "sailing"},
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Eggs"), 0xFFD54F, "egg"},
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Dairy"), 0xF5F5F5, "water_drop"},
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Chocolate"), 0x8D6E63, "cookie"},
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Vegetables"), 0x81C784, "eco"},
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Stocks"), 0xFFB74D, "soup_kitchen"},
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Beverages"), 0xA1887F, "local_cafe"},
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Candy"), 0xF48FB1, "cake"},
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Frying"), 0xFF8A65, "local_fire_department"},
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Grains"), 0xDCE775, "grass"},
    {QT_TRANSLATE_NOOP("hobwright::RecipeCategory", "Other"), 0x90A4AE, "restaurant_menu"},
}};

const CategoryInfo& infoOf(RecipeCategory category) {
    return categoryInfos.at(static_cast<std::size_t>(category));
}

using KeywordRule = std::pair<RecipeCategory, QStringList>;

// Tried in this order; the first category with a keyword in the name wins, so a keyword that
// contains one of an earlier category ("eggplant", "poaching liquid", "hot chocolate") never
// decides on its own.
const std::vector<KeywordRule>& keywordRules() {
    static const std::vector<KeywordRule> rules{
        {RecipeCategory::proteins,
         {"beef",  "pork",    "lamb",  "chicken",    "turkey",  "duck",  "steak",
          "sear",  "ribeye",  "filet", "tenderloin", "chop",    "roast", "brisket",
          "bacon", "sausage", "veal",  "game",       "venison", "goat"}},
        {RecipeCategory::seafood,
         {"fish",    "salmon", "shrimp",  "scallop", "lobster", "crab",      "tuna",
          "halibut", "cod",    "trout",   "bass",    "tilapia", "clam",      "mussel",
          "oyster",  "squid",  "octopus", "prawn",   "seafood", "shellfish", "caviar"}},
        {RecipeCategory::eggs,
         {"egg", "omelet", "omelette", "poach", "scramble", "frittata", "quiche", "custard",
          "hollandaise"}},
        {RecipeCategory::dairy,
         {"butter", "cheese", "milk", "cream", "yogurt", "beurre", "bechamel", "mornay", "fondue",
          "ghee", "clarified", "scalded"}},
        {RecipeCategory::chocolate, {"chocolate", "cocoa", "ganache", "truffle", "temper"}},
        {RecipeCategory::vegetables,
         {"vegetable", "veggie",   "broccoli",  "carrot",   "onion",     "garlic",
          "potato",    "tomato",   "pepper",    "mushroom", "asparagus", "spinach",
          "kale",      "cabbage",  "corn",      "bean",     "pea",       "squash",
          "zucchini",  "eggplant", "artichoke", "celery",   "leek",      "fennel"}},
        {RecipeCategory::stocks,
         {"stock", "broth", "soup", "dashi", "consomme", "bouillon", "simmer", "poaching liquid"}},
        {RecipeCategory::beverages,
         {"tea", "coffee", "water", "brew", "steep", "infuse", "cider", "mulled", "hot chocolate"}},
        {RecipeCategory::candy,
         {"candy", "sugar", "caramel", "syrup", "toffee", "fudge", "praline", "nougat", "brittle",
          "jam", "jelly", "preserve", "marmalade", "compote"}},
        {RecipeCategory::frying,
         {"fry", "frying", "donut", "doughnut", "tempura", "deep fry", "fried", "fritter",
          "beignet", "churro"}},
        {RecipeCategory::grains,
         {"rice", "pasta", "noodle", "risotto", "polenta", "oatmeal", "porridge", "grain", "quinoa",
          "couscous", "pancake", "waffle", "crepe", "batter"}},
    };
    return rules;
}

// The keywords grouped by their first letter, each with its category, so that one pass over a
// name finds every keyword in it. All keywords are lower-case ASCII.
class KeywordIndex {
public:
    KeywordIndex() {
        for (const auto& [category, keywords] : keywordRules()) {
            for (const QString& keyword : keywords) {
                _byFirstLetter[keyword.at(0).unicode()].push_back({keyword, category});
            }
        }
    }

    // The earliest category in the table that has a keyword anywhere in `lower`: the same answer
    // as trying the categories one after the other, in one pass over the name.
    RecipeCategory firstMatch(QStringView lower) const {
        auto best = RecipeCategory::other;
        for (qsizetype i = 0; i < lower.size() && best != RecipeCategory::proteins; ++i) {
            const char16_t letter = lower[i].unicode();
            if (letter >= _byFirstLetter.size()) {
                continue;
            }
            for (const auto& [keyword, category] : _byFirstLetter[letter]) {
                if (category < best && occursAt(lower, i, keyword)) {
                    best = category;
                }
            }
        }
        return best;
    }

private:
    // A plain comparison of code units: this runs for every letter of every name in a filter.
    static bool occursAt(QStringView text, qsizetype at, const QString& keyword) {
        if (at + keyword.size() > text.size()) {
            return false;
        }
        const QChar* start = text.data() + at;
        return std::equal(keyword.cbegin(), keyword.cend(), start);
    }

    std::array<std::vector<std::pair<QString, RecipeCategory>>, 128> _byFirstLetter;
};

} // namespace

RecipeCategory RecipeCategoryUtils::getCategory(const QString& name) {
    static const KeywordIndex index;
    // Most names are short and plain ASCII: lower-case those on the stack, since a filter over a
    // large import does this for every recipe; anything else gets full Unicode lower-casing.
    constexpr qsizetype shortName = 64;
    std::array<QChar, shortName> buffer;
    if (name.size() <= shortName) {
        bool ascii = true;
        for (qsizetype i = 0; i < name.size() && ascii; ++i) {
            const char16_t unit = name[i].unicode();
            ascii = unit < 0x80;
            buffer[std::size_t(i)] = QChar(unit >= u'A' && unit <= u'Z' ? unit + 0x20 : unit);
        }
        if (ascii) {
            return index.firstMatch(QStringView(buffer.data(), name.size()));
        }
    }
    return index.firstMatch(name.toLower());
}

bool RecipeCategoryUtils::matchesAny(const QString& text, const QStringList& keywords) {
    for (const QString& keyword : keywords) {
        if (text.contains(keyword)) {
            return true;
        }
    }
    return false;
}

QStringList RecipeCategoryUtils::keywords(RecipeCategory category) {
    for (const auto& [ruleCategory, keywords] : keywordRules()) {
        if (ruleCategory == category) {
            return keywords;
        }
    }
    return {};
}

QStringList RecipeCategoryUtils::categoryNames() {
    QStringList names{QLatin1String(allName)};
    for (const CategoryInfo& info : categoryInfos) {
        names.append(QString::fromLatin1(info.displayName));
    }
    return names;
}

QString RecipeCategoryUtils::displayName(RecipeCategory category) {
    return QString::fromLatin1(infoOf(category).displayName);
}

QStringList RecipeCategoryUtils::translatedCategoryNames() {
    QStringList names{QCoreApplication::translate(nameContext, allName)};
    for (const CategoryInfo& info : categoryInfos) {
        names.append(QCoreApplication::translate(nameContext, info.displayName));
    }
    return names;
}

QString RecipeCategoryUtils::translatedName(RecipeCategory category) {
    return QCoreApplication::translate(nameContext, infoOf(category).displayName);
}

std::uint32_t RecipeCategoryUtils::color(RecipeCategory category) {
    return infoOf(category).color;
}

QString RecipeCategoryUtils::icon(RecipeCategory category) {
    return QString::fromLatin1(infoOf(category).icon);
}

} // namespace hobwright
