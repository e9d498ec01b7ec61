/*
 * Measures and paints a temperature label in a rounded box. The static helpers work from their
 * arguments alone, and the widget is a thin layer that passes them its stored values. Its setters
 * refresh the spoken text, the size hint and the picture together, since a new value or unit can
 * change all three.
 */
#include "widgets/views/temperature_chip.h"

#include "theme/hobwright_theme.h"
#include "utils/recipe_spoken_text.h"
#include "widgets/common/accessible_role.h"

#include <QFontMetrics>
#include <QPainter>

namespace hobwright {

namespace {
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 4;
constexpr qreal cornerRadius = 4;
constexpr int fontPixels = 14;

} // namespace

TemperatureChip::TemperatureChip(int temperature, const QString& recipeName, TemperatureUnit unit,
                                 QWidget* parent)
    : QWidget(parent), _temperature(temperature), _recipeName(recipeName), _unit(unit) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
    _updateSpokenText();
}

void TemperatureChip::_updateSpokenText() {
    updateAccessibleName(this, RecipeSpokenText::dial(_temperature, _unit));
}

void TemperatureChip::setUnit(TemperatureUnit unit) {
    _unit = unit;
    _updateSpokenText();
    // Another text can be wider or narrower, and with a fixed size policy the layout follows
    // sizeHint(), so it has to ask again.
    updateGeometry();
    update();
}

void TemperatureChip::setTemperature(int temperature, const QString& recipeName) {
    _temperature = temperature;
    _recipeName = recipeName;
    _updateSpokenText();
    updateGeometry();
    update();
}

// The temperature comes in as Fahrenheit whatever the unit; it is converted only for display.
QString TemperatureChip::text(int temperature, TemperatureUnit unit) {
    if (unit == TemperatureUnit::celsius) {
        return QString::number(fahrenheitToCelsius(temperature)) + QStringLiteral("°C");
    }
    return QString::number(temperature) + QStringLiteral("°F");
}

QFont TemperatureChip::font() {
    QFont font = HobwrightTheme::monoFont(10, QFont::Bold);
    // The pixel size replaces the size of 10 asked for above.
    font.setPixelSize(fontPixels);
    return font;
}

QSize TemperatureChip::chipSize(int temperature, TemperatureUnit unit) {
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text(temperature, unit)) + 2 * horizontalPadding,
                 metrics.height() + 2 * verticalPadding);
}

void TemperatureChip::paintChip(QPainter& painter, const QRectF& rect, int temperature,
                                const QString& recipeName, TemperatureUnit unit) {
    const ChipColors colors =
        HobwrightTheme::chipColors(HobwrightTheme::recipeColor(recipeName, temperature));
    // The painter may belong to a caller that goes on painting, so its pen, brush, font and hints
    // are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.outline, 1));
    painter.setBrush(colors.fill);
    // Half a pixel inwards, the outline of width 1 stays wholly inside the rectangle.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.setFont(font());
    painter.setPen(colors.text);
    painter.drawText(rect, Qt::AlignCenter, text(temperature, unit));
    painter.restore();
}

QSize TemperatureChip::sizeHint() const {
    return chipSize(_temperature, _unit);
}

void TemperatureChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TemperatureUnit unit = _unit;
    const QSize size = chipSize(_temperature, unit);
    // A widget larger than its chip centres it: 100 wide with a chip of 60 starts at x 20.
    const QRectF chip(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0),
                      size);
    paintChip(painter, chip, _temperature, _recipeName, unit);
}

} // namespace hobwright
