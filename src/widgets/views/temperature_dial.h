#pragma once

#include "models/temperature_unit.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hobwright {

// A recipe's target temperature as a gauge: a 270° track open at the bottom, a value arc over
// 75-510 °F with a dot at its end, optional tick marks and the number in the unit it is given.
// Angles are degrees clockwise from pointing right, with y pointing down.
class TemperatureDial : public QWidget {
    Q_OBJECT

public:
    static constexpr double startAngle = 135.0;
    static constexpr double sweepAngle = 270.0;
    static constexpr int rangeLabelMinSize = 140;
    // The space the round cap of the arcs and the indicator dot take at an end of the track, and
    // the room kept between them and the range label below.
    static constexpr qreal capRadius = 6;
    static constexpr qreal capGap = 2;

    enum class RangeEnd { lowest, highest };

    TemperatureDial(int temperature, qreal size, TemperatureUnit unit,
                    std::optional<QString> recipeName = std::nullopt, bool showTicks = false,
                    QWidget* parent = nullptr);
    ~TemperatureDial() override;

    // Repaints only what the new values change.
    void setTemperature(int temperature, std::optional<QString> recipeName = std::nullopt);
    // The unit of the number in the middle.
    void setUnit(TemperatureUnit unit);
    TemperatureUnit unit() const { return _unit; }

    int temperature() const { return _temperature; }
    qreal dialSize() const { return _size; }
    bool showsRangeLabels() const { return _size >= rangeLabelMinSize; }
    // The ends of the cooktop's range under the track, in the unit shown ("75°" or "24°").
    static QString rangeLabel(RangeEnd end, TemperatureUnit unit);
    static QRectF capBounds(RangeEnd end, qreal size);
    // Where the label of an end of the range is drawn.
    QRectF rangeLabelBounds(RangeEnd end, TemperatureUnit unit) const;

    // Each makes one of the glows and shadows a dial of these values paints, so that painting it
    // later finds them made; any thread may run them.
    static std::vector<std::function<void()>> glowJobs(int temperature, qreal size,
                                                       TemperatureUnit unit,
                                                       const std::optional<QString>& recipeName);

    static double temperatureToAngle(int temperature);
    static QColor dialColor(int temperature, const std::optional<QString>& recipeName);
    // The number with its degree sign ("212°"), and the unit letter below it.
    static QString centreNumber(int temperature, TemperatureUnit unit);
    static QString unitLetter(TemperatureUnit unit);
    static double tickAngle(int tick);
    static QPointF pointAt(double angle, qreal distance, qreal size);
    static qreal trackRadius(qreal size) { return size / 2 - 4; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layers;

    void _rebuild(bool force);
    void _paintCentreText(QPainter& painter, const QColor& color, TemperatureUnit unit) const;
    void _paintRangeLabels(QPainter& painter) const;

    int _temperature;
    qreal _size;
    std::optional<QString> _recipeName;
    bool _showTicks;
    TemperatureUnit _unit;
    std::unique_ptr<Layers> _layers;
};

} // namespace hobwright
