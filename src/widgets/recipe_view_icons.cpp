/*
 * Turns ligature names into icons by writing them as text in the icon font, either into a pixmap,
 * as a label or with a painter the caller supplies.
 */
#include "widgets/recipe_view_icons.h"

#include "theme/hobwright_theme.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace hobwright {

QIcon RecipeViewIcons::icon(const QString& ligature, int pixelSize, const QColor& color) {
    constexpr qreal scale = 2.0; // crisp on high-density screens too
    QPixmap pixmap(QSize(pixelSize, pixelSize) * scale);
    // Set before the painter starts, so that drawing uses logical units: an 18 pixel icon has 36 x
    // 36 real pixels but is painted in an 18 x 18 square.
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter, QRectF(0, 0, pixelSize, pixelSize), ligature, pixelSize, color);
    return QIcon(pixmap);
}

QLabel* RecipeViewIcons::label(const QString& ligature, int pixelSize, const QColor& color,
                               QWidget* parent) {
    auto* label = new QLabel(ligature, parent);
    label->setFont(HobwrightTheme::iconFont(pixelSize));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    label->setFixedSize(pixelSize, pixelSize);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void RecipeViewIcons::paint(QPainter& painter, const QRectF& rect, const QString& ligature,
                            int pixelSize, const QColor& color) {
    // The painter belongs to the caller, who gets the font and pen back unchanged.
    painter.save();
    painter.setFont(HobwrightTheme::iconFont(pixelSize));
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, ligature);
    painter.restore();
}

} // namespace hobwright
