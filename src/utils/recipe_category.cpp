// Placeholder implementation; the keyword rules are built with the catalogue work.
#include "utils/recipe_category.h"

namespace hobwright {

RecipeCategory RecipeCategoryUtils::getCategory(const QString&) { return RecipeCategory::other; }

QStringList RecipeCategoryUtils::categoryNames() {
    return {QStringLiteral("All"),       QStringLiteral("Proteins"),   QStringLiteral("Seafood"),
            QStringLiteral("Eggs"),      QStringLiteral("Dairy"),      QStringLiteral("Chocolate"),
            QStringLiteral("Vegetables"), QStringLiteral("Stocks"),    QStringLiteral("Beverages"),
            QStringLiteral("Candy"),     QStringLiteral("Frying"),     QStringLiteral("Grains"),
            QStringLiteral("Other")};
}

QString RecipeCategoryUtils::displayName(RecipeCategory category) {
    return categoryNames().at(static_cast<int>(category) + 1);
}

std::uint32_t RecipeCategoryUtils::color(RecipeCategory) { return 0x90A4AE; }
QString RecipeCategoryUtils::icon(RecipeCategory) { return QStringLiteral("restaurant"); }

} // namespace hobwright
