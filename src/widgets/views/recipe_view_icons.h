#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QLabel;
class QPainter;
class QRectF;
class QWidget;

namespace hobwright {

// Material Icons drawn by ligature name, for the recipe list and the recipe views.
class RecipeViewIcons {
public:
    static QIcon icon(const QString& ligature, int pixelSize, const QColor& color);
    static QLabel* label(const QString& ligature, int pixelSize, const QColor& color,
                         QWidget* parent = nullptr);
    static void paint(QPainter& painter, const QRectF& rect, const QString& ligature, int pixelSize,
                      const QColor& color);
};

} // namespace hobwright
