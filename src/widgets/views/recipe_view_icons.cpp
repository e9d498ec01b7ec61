/*
 * Turns ligature names into icons, labels or direct painting, leaving the glyph drawing to
 * MaterialIcons.
 */
#include "widgets/views/recipe_view_icons.h"

#include "theme/material_icons.h"
#include "theme/style_parts.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace hobwright {

QIcon RecipeViewIcons::icon(const QString& ligature, int pixelSize, const QColor& color) {
    constexpr qreal scale = 2.0; // crisp on high-density screens too
    // An 18-pixel icon gets a 36 by 36 pixmap. Once the ratio is set, painting uses logical
    // coordinates, so the rectangle below stays 18 by 18.
    QPixmap pixmap(QSize(pixelSize, pixelSize) * scale);
    pixmap.setDevicePixelRatio(scale);
    // A new pixmap's content is undefined, so it has to be cleared before the glyph is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter, QRectF(0, 0, pixelSize, pixelSize), ligature, pixelSize, color);
    return QIcon(pixmap);
}

QLabel* RecipeViewIcons::label(const QString& ligature, int pixelSize, const QColor& color,
                               QWidget* parent) {
    // With a null parent the caller owns the label until a layout or parent takes it over.
    auto* label = new QLabel(parent);
    label->setPixmap(MaterialIcons::pixmap(ligature, color, pixelSize));
    label->setStyleSheet(style_parts::noBackground());
    label->setFixedSize(pixelSize, pixelSize);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void RecipeViewIcons::paint(QPainter& painter, const QRectF& rect, const QString& ligature,
                            int pixelSize, const QColor& color) {
    MaterialIcons::paint(painter, rect, ligature, pixelSize, color);
}

} // namespace hobwright
