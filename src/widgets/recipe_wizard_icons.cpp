#include "widgets/recipe_wizard_icons.h"

#include "theme/hobwright_theme.h"

#include <QPainter>
#include <QPixmap>

namespace hobwright {

QIcon recipeWizardIcon(const QString& ligature, const QColor& color, int pixelSize) {
    // Drawn at twice the size so the icon stays crisp on high-density screens.
    constexpr int scale = 2;
    QPixmap pixmap(pixelSize * scale, pixelSize * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(HobwrightTheme::iconFont(pixelSize * scale));
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, ligature);
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    return QIcon(pixmap);
}

} // namespace hobwright
