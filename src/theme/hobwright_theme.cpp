// Placeholder implementation; the full theme is built with the application shell.
#include "theme/hobwright_theme.h"

#include "utils/recipe_color.h"

#include <QApplication>
#include <QFontDatabase>

namespace hobwright {

void HobwrightTheme::apply(QApplication& app) { app.setStyleSheet(styleSheet()); }

QString HobwrightTheme::styleSheet() { return QString(); }

QFont HobwrightTheme::font(TextStyle) { return QFont(); }

QColor HobwrightTheme::textColor(TextStyle) { return palette::textPrimary; }

QString HobwrightTheme::monoFamily() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QFont HobwrightTheme::monoFont(qreal pointSize, QFont::Weight weight) {
    QFont font(monoFamily());
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

QFont HobwrightTheme::iconFont(int pixelSize) {
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(pixelSize);
    return font;
}

QColor HobwrightTheme::recipeColor(const QString& name, int temperature) {
    return QColor::fromRgb(getRecipeColor(name, temperature));
}

} // namespace hobwright
