/*
 * Fills the pane with a dimmed icon, a title and a hint, stacked and centred. All of it is set up
 * in the constructor and nothing changes afterwards.
 */
#include "widgets/views/empty_recipe_detail.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "widgets/views/recipe_view_icons.h"

#include <QLabel>
#include <QVBoxLayout>

namespace hobwright {

namespace {
QLabel* greyText(const QString& text, TextStyle style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(HobwrightTheme::font(style));
    label->setStyleSheet(style_parts::text(palette::textTertiary));
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

EmptyRecipeDetail::EmptyRecipeDetail(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    // With no spacing of its own, the column has just the gaps added below: 16 under the icon and
    // 8 under the title.
    layout->setSpacing(0);
    // This stretch and the one at the end share the spare height equally, which centres the group
    // vertically.
    layout->addStretch();
    layout->addWidget(
        RecipeViewIcons::label(QStringLiteral("restaurant_menu"), 64, palette::textTertiary, this),
        0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(greyText(tr("Select a recipe"), TextStyle::titleLarge, this));
    layout->addSpacing(8);
    layout->addWidget(
        greyText(tr("Choose a recipe from the list to view details"), TextStyle::bodyMedium, this));
    layout->addStretch();
}

} // namespace hobwright
