/*
 * Draws a three-quarter arc that a timer turns clockwise. Each tick advances the angle and asks
 * for a repaint, and paintEvent() draws the arc from that angle. The show and hide events start
 * and stop the timer, so a hidden spinner causes no ticks.
 */
#include "widgets/views/loading_spinner.h"

#include "theme/hobwright_theme.h"

#include <QPainter>

namespace hobwright {

namespace {
constexpr int diameter = 48;
constexpr int strokeWidth = 4;
constexpr int frameIntervalMs = 16;
constexpr int degreesPerFrame = 6;
constexpr int arcSpanDegrees = 270;
} // namespace

LoadingSpinner::LoadingSpinner(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("loadingSpinner"));
    setAccessibleName(tr("Loading"));
    setFixedSize(diameter, diameter);
    _frameTimer.setInterval(frameIntervalMs);
    connect(&_frameTimer, &QTimer::timeout, this, [this] {
        // Wraps at a full turn: 354 + 6 gives 0. A turn takes 60 ticks of 16 ms, about one second.
        _angle = (_angle + degreesPerFrame) % 360;
        update();
    });
}

QSize LoadingSpinner::sizeHint() const {
    return {diameter, diameter};
}

bool LoadingSpinner::isTurning() const {
    return _frameTimer.isActive();
}

void LoadingSpinner::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette::primary, strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // The pen is centred on the circle's line, so half its width falls outside: 4 / 2 + 1 = 3
    // keeps the stroke inside the widget with a pixel to spare for smoothing.
    const qreal inset = strokeWidth / 2.0 + 1;
    const QRectF circle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // QPainter counts arcs in sixteenths of a degree, counter-clockwise.
    painter.drawArc(circle, -_angle * 16, arcSpanDegrees * 16);
}

void LoadingSpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    _frameTimer.start();
}

void LoadingSpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    _frameTimer.stop();
}

} // namespace hobwright
