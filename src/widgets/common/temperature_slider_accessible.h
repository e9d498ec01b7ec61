#pragma once

#include "models/temperature_unit.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class QSlider;

namespace hobwright {

// The accessible face of a slider that holds degrees Fahrenheit while the screen shows another
// unit: screen readers read its value, its range and its steps in the unit shown, so that a
// slider under a Celsius figure never speaks the Fahrenheit number.
class TemperatureSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    static constexpr const char* unitProperty = "hobwrightSpokenTemperatureUnit";

    explicit TemperatureSliderAccessible(QSlider* slider);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QSlider* _slider() const;
    TemperatureUnit _unit() const;
    int _shown(int fahrenheit) const;
};

} // namespace hobwright
