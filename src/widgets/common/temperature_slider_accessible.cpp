/*
 * Translates between the slider's whole Fahrenheit degrees and the unit named in a widget
 * property, read at each call, so a change of unit counts from the next query.
 */
#include "widgets/common/temperature_slider_accessible.h"

#include <QSlider>

#include <cmath>

namespace hobwright {

TemperatureSliderAccessible::TemperatureSliderAccessible(QSlider* slider)
    : QAccessibleWidget(slider, QAccessible::Slider) {}

void* TemperatureSliderAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The value interface is a second base class, so it is handed out here, with the cast
    // adjusting the pointer to that base.
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QVariant TemperatureSliderAccessible::currentValue() const {
    return _shown(_slider()->value());
}

void TemperatureSliderAccessible::setCurrentValue(const QVariant& value) {
    const double shown = value.toDouble();
    // The reverse of _shown(): 100 in Celsius becomes 212, and 37.5 becomes 99.5, rounded to 100.
    // The slider itself holds the result within its range.
    const double fahrenheit =
        _unit() == TemperatureUnit::celsius ? shown * 9.0 / 5.0 + 32.0 : shown;
    _slider()->setValue(static_cast<int>(std::lround(fahrenheit)));
}

QVariant TemperatureSliderAccessible::maximumValue() const {
    return _shown(_slider()->maximum());
}

QVariant TemperatureSliderAccessible::minimumValue() const {
    return _shown(_slider()->minimum());
}

QVariant TemperatureSliderAccessible::minimumStepSize() const {
    return 1;
}

QSlider* TemperatureSliderAccessible::_slider() const {
    return static_cast<QSlider*>(widget());
}

TemperatureUnit TemperatureSliderAccessible::_unit() const {
    return static_cast<TemperatureUnit>(widget()->property(unitProperty).toInt());
}

int TemperatureSliderAccessible::_shown(int fahrenheit) const {
    return _unit() == TemperatureUnit::celsius ? fahrenheitToCelsius(fahrenheit) : fahrenheit;
}

} // namespace hobwright
