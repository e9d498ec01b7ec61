#pragma once

#include "theme/hobwright_theme.h"

#include <QStyledItemDelegate>

namespace hobwright {

class Recipe;
enum class TemperatureUnit;

// Paints one recipe card per row of a RecipeListModel: category box, accent bar, name with
// intensity and timer, and the temperature chip. Every card has the same height, so the list can
// lay out and paint only the visible rows.
class RecipeCardDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int cardHeight = 60;
    static constexpr int cardMarginX = 8;
    static constexpr int cardMarginY = 4;
    static inline const QColor& selectedColor = palette::cardChosen;

    explicit RecipeCardDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static void paintCard(QPainter& painter, const QRect& rowRect, const Recipe& recipe,
                          bool isSelected, TemperatureUnit unit);

private:
    static QImage _cardOnSurface(const QSize& size, const Recipe& recipe, bool selected,
                                 TemperatureUnit unit, qreal pixelRatio);
};

} // namespace hobwright
