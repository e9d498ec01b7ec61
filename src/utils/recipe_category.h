#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace hobwright {

// A category derived from a recipe's name; never stored. The order is the category filter's.
enum class RecipeCategory {
    proteins,
    seafood,
    eggs,
    dairy,
    chocolate,
    vegetables,
    stocks,
    beverages,
    candy,
    frying,
    grains,
    other
};

class RecipeCategoryUtils {
public:
    // The first category, in enumeration order, with a keyword anywhere in the lower-cased name;
    // `other` when none has.
    static RecipeCategory getCategory(const QString& name);

    // True when one of `keywords` occurs in `text` as a plain, case-sensitive substring.
    static bool matchesAny(const QString& text, const QStringList& keywords);

    // The keywords that put a name into `category`, in the order they are tried; none for `other`.
    static QStringList keywords(RecipeCategory category);

    // "All" followed by every category's display name, in order. The names are the category
    // filter's keys, in English whatever the user's language.
    static QStringList categoryNames();

    static QString displayName(RecipeCategory category);

    // The same names in the user's language, to show.
    static QStringList translatedCategoryNames();
    static QString translatedName(RecipeCategory category);
    // Opaque colour as 0xRRGGBB.
    static std::uint32_t color(RecipeCategory category);
    // The Material Icons ligature name of the category's icon.
    static QString icon(RecipeCategory category);
};

} // namespace hobwright
