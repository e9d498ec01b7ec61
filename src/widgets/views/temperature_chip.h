#pragma once

#include "models/temperature_unit.h"

#include <QWidget>

namespace hobwright {

// A recipe's target temperature as a small tinted box, in the recipe's colour and the unit it is
// given; the static helpers let the recipe card delegate paint the very same chip without a
// widget.
class TemperatureChip : public QWidget {
    Q_OBJECT

public:
    TemperatureChip(int temperature, const QString& recipeName, TemperatureUnit unit,
                    QWidget* parent = nullptr);

    void setTemperature(int temperature, const QString& recipeName);
    int temperature() const { return _temperature; }
    void setUnit(TemperatureUnit unit);

    // "212°F", or the Celsius value followed by "°C".
    static QString text(int temperature, TemperatureUnit unit);
    static QFont font();
    static QSize chipSize(int temperature, TemperatureUnit unit);
    static void paintChip(QPainter& painter, const QRectF& rect, int temperature,
                          const QString& recipeName, TemperatureUnit unit);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _updateSpokenText();

    int _temperature;
    QString _recipeName;
    TemperatureUnit _unit;
};

} // namespace hobwright
