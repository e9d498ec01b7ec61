/*
 * Paints a temperature as a dot and a coloured arc on a three-quarter circle, with the number in
 * the middle. The setters store their values and call _rebuild(), which gathers what is to be
 * painted into a new Layers and asks for a repaint if it differs from the last one; paintEvent()
 * then draws from that Layers. The blurred images come from the cache behind RecipeViewGlow, and
 * glowJobs() fills it through the same functions that painting uses, so both arrive at the same
 * keys. Temperatures are handled in Fahrenheit throughout, and the unit affects only the text.
 */
#include "widgets/views/temperature_dial.h"

#include "models/recipe.h"
#include "theme/hobwright_theme.h"
#include "utils/recipe_color.h"
#include "utils/recipe_spoken_text.h"
#include "widgets/common/accessible_role.h"
#include "widgets/views/recipe_view_glow.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hobwright {

namespace {

constexpr int minTemperature = Recipe::minTemperature;
constexpr int maxTemperature = Recipe::maxTemperature;
constexpr qreal arcWidth = 8;
constexpr qreal glowWidth = 12;
constexpr qreal glowSigma = 4;
const QColor& trackColor = palette::border;

// A clockwise arc from `start` over `sweep` degrees on the circle of the arcs.
QPainterPath arcPath(qreal size, double start, double sweep) {
    const qreal r = TemperatureDial::trackRadius(size);
    const QRectF bounds(size / 2 - r, size / 2 - r, 2 * r, 2 * r);
    QPainterPath path;
    // QPainterPath counts angles counter-clockwise; ours run clockwise on screen.
    path.arcMoveTo(bounds, -start);
    // arcTo() joins the current point to the start of the arc with a straight line; the move above
    // has already put the path there, so no such line appears.
    path.arcTo(bounds, -start, -sweep);
    return path;
}

// The value arc's colours laid over the whole track, so a point's colour depends on its angle
// alone. Qt's conical gradient runs counter-clockwise from its start angle, so the track's end
// (405°, i.e. Qt's 315°) is position 0 and its start position 0.75; the open quarter below keeps
// the end colours, split at the bottom, as a clamped sweep would.
QConicalGradient trackGradient(qreal size) {
    static const std::pair<qreal, QColor> stops[] = {
        {0.0, palette::coolBlue}, {0.2, palette::mildGreen},     {0.4, palette::warmYellow},
        {0.6, palette::warning},  {0.8, palette::hotDeepOrange}, {1.0, palette::hottestRed}};
    constexpr qreal trackShare = 270.0 / 360.0;
    QConicalGradient gradient(QPointF(size / 2, size / 2), 315);
    // The stops are listed from the track's start to its end and are mirrored here because the
    // gradient runs the other way. Position 0.4 lands at 0.6 * 0.75 = 0.45, which is 162°
    // counter-clockwise from Qt's 315°, or 243° clockwise on screen: the same as 135° + 0.4 *
    // 270°.
    for (const auto& [position, color] : stops) {
        gradient.setColorAt((1.0 - position) * trackShare, color);
    }
    // 0.875 is the middle of the open quarter from 0.75 to 1. The tiny step keeps both colours,
    // since a second stop at the same position would replace the first. The round caps reach into
    // this quarter and so take the colour of their own end.
    gradient.setColorAt(0.875, stops[0].second);
    gradient.setColorAt(0.875 + 1e-6, stops[5].second);
    gradient.setColorAt(1.0, stops[5].second);
    return gradient;
}

class TickMarkPainter {
public:
    int tickCount = 11;
    qreal strokeWidth = 2;

    void paint(QPainter& painter, qreal size) const {
        painter.setPen(QPen(trackColor, strokeWidth, Qt::SolidLine, Qt::RoundCap));
        // Eleven ticks leave ten gaps of 27°, which together span the 270° of the track. On a dial
        // of 140 each tick runs from 58 to 66 from the centre.
        for (int i = 0; i < tickCount; ++i) {
            const double angle = TemperatureDial::tickAngle(i);
            painter.drawLine(TemperatureDial::pointAt(angle, size / 2 - 12, size),
                             TemperatureDial::pointAt(angle, size / 2 - 4, size));
        }
    }
    // _rebuild() leaves the ticks at their defaults, so they never call for a repaint.
    bool shouldRepaint(const TickMarkPainter&) const { return false; }
};

class ArcPainter {
public:
    QColor color = trackColor;
    qreal strokeWidth = arcWidth;
    double sweepAngle = TemperatureDial::sweepAngle;

    void paint(QPainter& painter, qreal size) const {
        painter.setPen(QPen(color, strokeWidth, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(arcPath(size, TemperatureDial::startAngle, sweepAngle));
    }
    bool shouldRepaint(const ArcPainter& old) const { return color != old.color; }
};

class GradientArcPainter {
public:
    double angle = 0;
    qreal strokeWidth = arcWidth;

    void paint(QPainter& painter, qreal size) const {
        // At or below the lowest temperature the angle is 0 and only the bare track shows.
        if (angle <= 0) {
            return;
        }
        const int margin = RecipeViewGlow::margin(glowSigma);
        // The blurred image is larger than the dial by the margin on every side, 12 for a sigma of
        // 4, so it starts that far up and to the left.
        painter.drawImage(QPointF(-margin, -margin), glow(size, angle));
        painter.setPen(QPen(QBrush(trackGradient(size)), strokeWidth, Qt::SolidLine, Qt::RoundCap));
        const QPainterPath path = arcPath(size, TemperatureDial::startAngle, angle);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    bool shouldRepaint(const GradientArcPainter& old) const { return angle != old.angle; }

    static QImage glow(qreal size, double angle) {
        // The gradient depends on the size alone, and blurred() adds size and sigma to the key, so
        // the angle is all that has to be named here. Anything new that alters the drawing must go
        // into the key too, or a stale image comes back. The canvas fills the widget, hence the
        // fade at the edges.
        return RecipeViewGlow::blurred(
            QStringLiteral("dial-arc|%1").arg(angle), QSize(qCeil(size), qCeil(size)), glowSigma,
            [&](QPainter& p) {
                p.setPen(QPen(QBrush(trackGradient(size)), glowWidth, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(arcPath(size, TemperatureDial::startAngle, angle));
            },
            true);
    }
};

class IndicatorDotPainter {
public:
    double angle = 0;
    QColor color;
    qreal strokeWidth = arcWidth;

    void paint(QPainter& painter, qreal size) const {
        if (angle <= 0) {
            return;
        }
        // The dot sits at the moving end of the value arc; on a dial of 140 its centre is 66 from
        // the middle.
        const QPointF centre = TemperatureDial::pointAt(TemperatureDial::startAngle + angle,
                                                        (size - strokeWidth) / 2, size);
        const int margin = RecipeViewGlow::margin(glowSigma);
        // The glow's canvas is 12 by 12 with its circle centred at (6, 6), so the image starts 6
        // plus the margin before the dot's centre.
        painter.drawImage(centre - QPointF(6 + margin, 6 + margin), glow(color));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(centre, 4, 4);
        painter.setBrush(palette::textPrimary);
        painter.drawEllipse(centre, 2, 2);
    }
    bool shouldRepaint(const IndicatorDotPainter& old) const {
        return angle != old.angle || color != old.color;
    }

    static QImage glow(const QColor& color) {
        // The glow has the same size on every dial, so dots of one colour share an image whatever
        // their angle.
        return RecipeViewGlow::blurred(QStringLiteral("dial-dot|%1").arg(color.name()),
                                       QSize(12, 12), glowSigma, [&](QPainter& p) {
                                           p.setPen(Qt::NoPen);
                                           p.setBrush(HobwrightTheme::withOpacity(color, 0.4));
                                           p.drawEllipse(QPointF(6, 6), 6, 6);
                                       });
    }
};

QFont pixelFont(qreal pixels, QFont::Weight weight = QFont::Normal) {
    QFont font;
    // Qt rejects pixel sizes of 0 and below, which a very small dial would round to.
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setWeight(weight);
    return font;
}

QFont numberFont(qreal size) {
    QFont font = HobwrightTheme::monoFont(10, QFont::Bold);
    // The pixel size replaces the size of 10 above; a dial of 140 gives 39.
    font.setPixelSize(std::max(1, qRound(0.28 * size)));
    return font;
}

// The number's shadow: blur radius 10 is a normal blur of sigma 10 * 0.57735 + 0.5.
constexpr qreal shadowSigma = 10 * 0.57735 + 0.5;

// The canvas is as wide as the dial and as high as one line of the number. Font and alignment
// match those in _paintCentreText(), which keeps the shadow exactly behind the digits; change them
// together.
QImage numberShadow(qreal size, const QString& number, const QColor& color) {
    const QFont font = numberFont(size);
    const qreal numberHeight = QFontMetricsF(font).height();
    return RecipeViewGlow::blurred(
        QStringLiteral("dial-text|%1|%2").arg(number, color.name()),
        QSize(qCeil(size), qCeil(numberHeight)), shadowSigma, [&](QPainter& p) {
            p.setFont(font);
            p.setPen(HobwrightTheme::withOpacity(color, 0.5));
            p.drawText(QRectF(0, 0, size, numberHeight), Qt::AlignCenter, number);
        });
}

} // namespace

// What one repaint draws, kept so that _rebuild() can compare the next state with it. The dot's
// colour is also the colour of the number.
struct TemperatureDial::Layers {
    TickMarkPainter ticks;
    ArcPainter track;
    GradientArcPainter value;
    IndicatorDotPainter dot;
    QString number;
};

TemperatureDial::TemperatureDial(int temperature, qreal size, TemperatureUnit unit,
                                 std::optional<QString> recipeName, bool showTicks, QWidget* parent)
    : QWidget(parent), _temperature(temperature), _size(size), _recipeName(std::move(recipeName)),
      _showTicks(showTicks), _unit(unit) {
    setFixedSize(qCeil(size), qCeil(size));
    setAccessibleRole(this, QAccessible::Graphic);
    _rebuild(true);
}

// Defined here, after Layers, because destroying _layers needs the complete type.
TemperatureDial::~TemperatureDial() = default;

void TemperatureDial::setTemperature(int temperature, std::optional<QString> recipeName) {
    _temperature = temperature;
    _recipeName = std::move(recipeName);
    _rebuild(false);
}

void TemperatureDial::setUnit(TemperatureUnit unit) {
    _unit = unit;
    _rebuild(false);
}

// Replaces _layers with one made from the current fields, so the fields must be set before the
// call. With `force` the widget is updated whatever the comparison says.
void TemperatureDial::_rebuild(bool force) {
    auto next = std::make_unique<Layers>();
    const double angle = temperatureToAngle(_temperature);
    next->value.angle = angle;
    next->dot.angle = angle;
    next->dot.color = dialColor(_temperature, _recipeName);
    next->number = centreNumber(_temperature, _unit);
    // Compared before the move below, while the old layers still exist. The dot's colour is
    // compared even at angle 0, where no dot is painted, since the number uses it too.
    const bool changed = force || !_layers || next->ticks.shouldRepaint(_layers->ticks) ||
                         next->track.shouldRepaint(_layers->track) ||
                         next->value.shouldRepaint(_layers->value) ||
                         next->dot.shouldRepaint(_layers->dot) || next->number != _layers->number;
    _layers = std::move(next);
    // Spoken in the unit the number is painted in.
    updateAccessibleName(this, RecipeSpokenText::dial(_temperature, _unit));
    if (changed) {
        update();
    }
}

std::vector<std::function<void()>>
TemperatureDial::glowJobs(int temperature, qreal size, TemperatureUnit unit,
                          const std::optional<QString>& recipeName) {
    // Angle, colour and number are worked out just as in _rebuild(); a difference would give other
    // keys, and the prepared images would go unused.
    const double angle = temperatureToAngle(temperature);
    const QColor color = dialColor(temperature, recipeName);
    std::vector<std::function<void()>> jobs;
    if (angle > 0) {
        // Captured by value, because the job runs after this function has returned. The image it
        // returns is dropped: the purpose is the copy left in the cache. At angle 0 neither
        // painter draws anything, so these two jobs are left out.
        jobs.emplace_back([=] { GradientArcPainter::glow(size, angle); });
        jobs.emplace_back([=] { IndicatorDotPainter::glow(color); });
    }
    jobs.emplace_back(
        [=, number = centreNumber(temperature, unit)] { numberShadow(size, number, color); });
    return jobs;
}

double TemperatureDial::temperatureToAngle(int temperature) {
    // The cast comes before the division, which would otherwise cut the share down to a whole
    // number.
    const double share =
        static_cast<double>(temperature - minTemperature) / (maxTemperature - minTemperature);
    // Halfway through the range gives 135°. Temperatures outside it stop at 0° or 270°, though the
    // number in the middle still shows them as they are.
    return std::clamp(share, 0.0, 1.0) * sweepAngle;
}

QColor TemperatureDial::dialColor(int temperature, const std::optional<QString>& recipeName) {
    // What counts is whether a name was given at all; an empty one still takes the recipe's colour
    // rather than the temperature band's.
    if (recipeName) {
        return HobwrightTheme::recipeColor(*recipeName, temperature);
    }
    return QColor(QRgb(temperatureBandColor(temperature)));
}

QString TemperatureDial::centreNumber(int temperature, TemperatureUnit unit) {
    const int shown =
        unit == TemperatureUnit::celsius ? fahrenheitToCelsius(temperature) : temperature;
    return QString::number(shown) + QStringLiteral("°");
}

QString TemperatureDial::unitLetter(TemperatureUnit unit) {
    return unit == TemperatureUnit::celsius ? QStringLiteral("C") : QStringLiteral("F");
}

double TemperatureDial::tickAngle(int tick) {
    return startAngle + 27.0 * tick;
}

QPointF TemperatureDial::pointAt(double angle, qreal distance, qreal size) {
    // On screen y grows downwards, so growing angles run clockwise from the right: 90° at a
    // distance of 66 on a dial of 140 is (70, 136), straight below the centre.
    const double radians = angle * std::numbers::pi / 180.0;
    return QPointF(size / 2 + distance * std::cos(radians),
                   size / 2 + distance * std::sin(radians));
}

QSize TemperatureDial::sizeHint() const {
    return QSize(qCeil(_size), qCeil(_size));
}

void TemperatureDial::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (_showTicks) {
        _layers->ticks.paint(painter, _size);
    }
    // Painted from back to front: the value arc covers the track, and the dot covers the end of
    // the arc.
    _layers->track.paint(painter, _size);
    _layers->value.paint(painter, _size);
    _layers->dot.paint(painter, _size);
    _paintCentreText(painter, _layers->dot.color, _unit);
    if (showsRangeLabels()) {
        _paintRangeLabels(painter);
    }
}

void TemperatureDial::_paintCentreText(QPainter& painter, const QColor& color,
                                       TemperatureUnit unit) const {
    const QFont font = numberFont(_size);
    const QFont unitFont = pixelFont(0.12 * _size);
    const qreal numberHeight = QFontMetricsF(font).height();
    const qreal columnHeight = numberHeight + QFontMetricsF(unitFont).height();
    // Number and unit letter are centred as one column, so the number itself stands a little above
    // the middle.
    const QRectF numberRect(0, (_size - columnHeight) / 2, _size, numberHeight);
    const QString& number = _layers->number;

    const int margin = RecipeViewGlow::margin(shadowSigma);
    // Painted before the number so that the digits lie on top. A sigma of about 6.27 gives a
    // margin of 19.
    painter.drawImage(numberRect.topLeft() - QPointF(margin, margin),
                      numberShadow(_size, number, color));

    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(numberRect, Qt::AlignCenter, number);
    painter.setFont(unitFont);
    painter.setPen(palette::textSecondary);
    painter.drawText(QRectF(0, numberRect.bottom(), _size, columnHeight - numberHeight),
                     Qt::AlignCenter, unitLetter(unit));
}

QString TemperatureDial::rangeLabel(RangeEnd end, TemperatureUnit unit) {
    return centreNumber(end == RangeEnd::lowest ? minTemperature : maxTemperature, unit);
}

QRectF TemperatureDial::capBounds(RangeEnd end, qreal size) {
    // The lowest end is at 135°, lower left, and the highest at 405°, the same direction as 45°,
    // lower right.
    const double angle = end == RangeEnd::lowest ? startAngle : startAngle + sweepAngle;
    const QPointF centre = pointAt(angle, trackRadius(size), size);
    return QRectF(centre - QPointF(capRadius, capRadius), QSizeF(2 * capRadius, 2 * capRadius));
}

// Each label stands centred under its end of the track, clear of the arc's round cap and of the
// indicator dot that sits there at either end of the range, and inside the dial's square.
QRectF TemperatureDial::rangeLabelBounds(RangeEnd end, TemperatureUnit unit) const {
    const QFontMetricsF metrics(pixelFont(0.08 * _size));
    const QRectF cap = capBounds(end, _size);
    const qreal width = metrics.horizontalAdvance(rangeLabel(end, unit));
    const qreal height = metrics.height();
    // Normally the label starts capGap below the cap; where that would run past the bottom of the
    // dial it moves up just enough to fit.
    const qreal top = std::min(cap.bottom() + capGap, _size - height);
    // std::clamp needs its lower bound to be no greater than its upper one, so the label must not
    // be wider than the dial.
    const qreal left = std::clamp(cap.center().x() - width / 2, 0.0, _size - width);
    return QRectF(left, top, width, height);
}

void TemperatureDial::_paintRangeLabels(QPainter& painter) const {
    // The same font as rangeLabelBounds() measures with; a larger one here would outgrow the
    // rectangles.
    painter.setFont(pixelFont(0.08 * _size));
    painter.setPen(palette::textTertiary);
    for (const RangeEnd end : {RangeEnd::lowest, RangeEnd::highest}) {
        painter.drawText(rangeLabelBounds(end, _unit), Qt::AlignCenter, rangeLabel(end, _unit));
    }
}

} // namespace hobwright
