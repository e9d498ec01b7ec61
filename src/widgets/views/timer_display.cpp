/*
 * Paints a recipe's timer as a ring with digits, captions and a start label, and can make the
 * blurred images under them ahead of time. A duration goes through progress, timerColor, split and
 * formatTime into a Layers snapshot, which paintEvent then draws from. _rebuild makes that
 * snapshot and compares it with the previous one to decide on a repaint, so it has to run before
 * the first paint and after a change of duration or start. glowJobs derives the same colour,
 * progress and digits without a widget, so its images are the ones painting asks for.
 */
#include "widgets/views/timer_display.h"

#include "theme/hobwright_theme.h"
#include "utils/recipe_spoken_text.h"
#include "widgets/common/accessible_role.h"
#include "widgets/views/recipe_view_glow.h"
#include "widgets/views/recipe_view_icons.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace hobwright {

namespace {

using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

const QColor& trackColor = palette::border;
constexpr qreal glowSigma = 4;

// Sized in pixels rather than points, so the text keeps its proportion to the fixed 100 pixel
// square whatever the screen's DPI.
QFont pixelFont(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

class TimerRingPainter {
public:
    // These three are filled by position in braces (colour, progress, glow), so their order
    // matters to Layers, _rebuild and glowJobs.
    QColor color;
    double progress = 0;
    bool showGlow = false;

    void paint(QPainter& painter, const QSizeF& size) const {
        const QPointF centre(size.width() / 2, size.height() / 2);
        // The inset is half the stroke at each side: at size 100 the radius is 48, and the 4 pixel
        // pen reaches out to exactly 50, the edge of the widget.
        const qreal radius = (size.width() - 4) / 2;
        const QPen mainStroke(color, 4, Qt::SolidLine, Qt::RoundCap);
        painter.setBrush(Qt::NoBrush);
        // A full ring is a plain ellipse, with no round caps meeting at the top, and returns
        // before the glow whatever showGlow says. glowJobs leaves the ring's glow out by the same
        // test, so the two have to change together.
        if (progress >= 1) {
            painter.setPen(mainStroke);
            painter.drawEllipse(centre, radius, radius);
            return;
        }
        // The glow goes down first so that the sharp arc lies on top of it. Its image is larger
        // than the ring by the margin on each side, hence the negative origin.
        if (showGlow) {
            const int margin = RecipeViewGlow::margin(glowSigma);
            painter.drawImage(QPointF(-margin, -margin), glow(size));
        }
        painter.setPen(mainStroke);
        painter.drawPath(arcOf(size));
    }

    bool shouldRepaint(const TimerRingPainter& old) const {
        // A progress that is not a number never compares equal, so it always repaints.
        return color != old.color || !(progress == old.progress) || showGlow != old.showGlow;
    }

    // The glow under a ring that is not full.
    QImage glow(const QSizeF& size) const {
        // The text carries the colour and the progress, the values that tell one ring's glow from
        // another's. Anything new that changes the drawing below belongs in it too, or different
        // glows would share one name.
        return RecipeViewGlow::blurred(
            QStringLiteral("timer-ring|%1|%2").arg(color.name()).arg(progress), size.toSize(),
            glowSigma,
            [&](QPainter& p) {
                // Twice the width of the ring's own stroke, so the glow already shows 2 pixels on
                // either side of it before the blur spreads it.
                p.setPen(
                    QPen(HobwrightTheme::withOpacity(color, 0.3), 8, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(arcOf(size));
            },
            true);
    }

private:
    QPainterPath arcOf(const QSizeF& size) const {
        const QPointF centre(size.width() / 2, size.height() / 2);
        const qreal radius = (size.width() - 4) / 2;
        const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        QPainterPath arc;
        // From twelve o'clock, clockwise; QPainterPath counts degrees counter-clockwise.
        arc.arcMoveTo(bounds, 90);
        // The minus sign makes the sweep clockwise: a progress of 0.25 sweeps -90 degrees, from
        // twelve o'clock to three.
        arc.arcTo(bounds, 90, -progress * 360.0);
        return arc;
    }
};

// Whether a rounded box lies within the ring's outer edge (it may lie over the stroke, as the
// start label does): the box is its inner rectangle grown by the corner radius, so the inner
// rectangle's corners must lie that much inside the edge.
bool withinTheRing(const QRectF& box, qreal cornerRadius) {
    const QPointF centre(TimerDisplay::displaySize / 2.0, TimerDisplay::displaySize / 2.0);
    // Half a pixel is kept free inside the edge. For a box 14 high with a corner radius of 7 the
    // room is 50 - 0.5 - 7 = 42.5, and each inner corner has to be that near the centre.
    const qreal room = TimerDisplay::displaySize / 2.0 - 0.5 - cornerRadius;
    const QRectF inner = box.adjusted(cornerRadius, cornerRadius, -cornerRadius, -cornerRadius);
    for (const QPointF& corner :
         {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        if (std::hypot(corner.x() - centre.x(), corner.y() - centre.y()) > room) {
            return false;
        }
    }
    return true;
}

struct Split {
    qint64 hours;
    qint64 minutes;
    qint64 seconds;
};

// Fractions of a second are cut off, not rounded. The hours are not wrapped as the minutes and
// seconds are, so 3725 seconds give 1, 2 and 5, while 100 hours stay 100.
Split split(std::chrono::microseconds duration) {
    return {duration_cast<hours>(duration).count(), duration_cast<minutes>(duration).count() % 60,
            duration_cast<seconds>(duration).count() % 60};
}

QFont digitFont() {
    QFont font = HobwrightTheme::monoFont(10, QFont::Bold);
    // Set last, because a pixel size replaces the size the font was created with.
    font.setPixelSize(18);
    return font;
}

// Used both to blur the shadow and to work out its margin in _paintDigits; with two different
// values the shadow would sit off the digits.
constexpr qreal digitsShadowSigma = 8 * 0.57735 + 0.5;

// Lays the digits out in a box as wide as the dial and as high as the font, centred just as
// _paintDigits centres the sharp ones, so the two coincide once the margin is taken off. The image
// height is rounded up so that a fractional last row is not lost.
QImage digitsShadow(const QString& digits, const QColor& color) {
    const QFont font = digitFont();
    const qreal height = QFontMetricsF(font).height();
    const int size = TimerDisplay::displaySize;
    return RecipeViewGlow::blurred(QStringLiteral("timer-text|%1|%2").arg(digits, color.name()),
                                   QSize(size, qCeil(height)), digitsShadowSigma, [&](QPainter& p) {
                                       p.setFont(font);
                                       p.setPen(HobwrightTheme::withOpacity(color, 0.3));
                                       p.drawText(QRectF(0, 0, size, height), Qt::AlignCenter,
                                                  digits);
                                   });
}

} // namespace

// What one paint needs, worked out beforehand. The track is a ring at progress 1, so it takes the
// full ellipse path and has no glow.
struct TimerDisplay::Layers {
    TimerRingPainter track{trackColor, 1.0, false};
    TimerRingPainter ring;
    bool hasTimer = false;
    QString digits;
    QString legend;
    TimerStart timerStart = TimerStart::immediate;
};

TimerDisplay::TimerDisplay(std::chrono::microseconds duration, TimerStart timerStart,
                           QWidget* parent)
    : QWidget(parent), _duration(duration), _timerStart(timerStart) {
    setFixedSize(displaySize, displaySize);
    setAccessibleRole(this, QAccessible::Graphic);
    // Forced, as there is no earlier snapshot to compare with; paintEvent uses _layers without a
    // null check and relies on this call.
    _rebuild(true);
}

// Defined here, where Layers is complete: the unique_ptr in the header can't delete a type that is
// only declared.
TimerDisplay::~TimerDisplay() = default;

void TimerDisplay::setTimer(std::chrono::microseconds duration, TimerStart timerStart) {
    _duration = duration;
    _timerStart = timerStart;
    _rebuild(false);
}

void TimerDisplay::_rebuild(bool force) {
    auto next = std::make_unique<Layers>();
    next->hasTimer = _duration.count() > 0;
    next->ring = TimerRingPainter{timerColor(_duration), progress(_duration), true};
    const Split parts = split(_duration);
    next->digits = formatTime(parts.hours, parts.minutes, parts.seconds);
    next->legend = legend(parts.hours);
    next->timerStart = _timerStart;
    // The comparison has to come before the move below, which discards the old snapshot. hasTimer
    // counts on its own: going from zero to half a second leaves the digits at 00:00 and the ring
    // the same, yet the icon must give way to them. The legend is not compared; it switches at one
    // hour, where the digits gain a group as well.
    const bool changed = force || !_layers || next->ring.shouldRepaint(_layers->ring) ||
                         next->hasTimer != _layers->hasTimer || next->digits != _layers->digits ||
                         next->timerStart != _layers->timerStart;
    _layers = std::move(next);
    updateAccessibleName(this,
                         RecipeSpokenText::timer(duration_cast<seconds>(_duration), _timerStart));
    if (changed) {
        update();
    }
}

QString TimerDisplay::formatTime(qint64 hours, qint64 minutes, qint64 seconds) {
    // Two is a minimum width, so 5 becomes "05" but 100 keeps its three digits.
    auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (hours < 1) {
        return two(minutes) + QLatin1Char(':') + two(seconds);
    }
    return two(hours) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') + two(seconds);
}

// Counts whole seconds, so changes within a second leave the ring as it is. One hour is 3600 /
// 359999, about 0.01 or 3.6 degrees of arc; the clamp keeps negative durations at 0 and those past
// 99:59:59 at 1.
double TimerDisplay::progress(std::chrono::microseconds duration) {
    const auto whole = duration_cast<seconds>(duration).count();
    return std::clamp(static_cast<double>(whole) / 359999.0, 0.0, 1.0);
}

QColor TimerDisplay::timerColor(std::chrono::microseconds duration) {
    // Whole minutes, cut off: 4:59 counts as 4 and is still blue, 5:00 is green, 30:00 yellow and
    // 2:00:00 coral.
    const auto m = duration_cast<minutes>(duration).count();
    if (m < 5) {
        return palette::coolBlue;
    }
    if (m < 30) {
        return palette::mildGreen;
    }
    return m < 120 ? palette::warmYellow : palette::hotCoral;
}

QString TimerDisplay::startIcon(TimerStart timerStart) {
    switch (timerStart) {
    case TimerStart::atTemp:
        return QStringLiteral("thermostat");
    case TimerStart::manual:
        return QStringLiteral("touch_app");
    case TimerStart::immediate:
        break;
    }
    return QStringLiteral("play_arrow");
}

// The second argument of tr is part of the key a translation is looked up by, so rewording it
// parts the caption from translations stored under the old wording.
QString TimerDisplay::startText(TimerStart timerStart) {
    switch (timerStart) {
    case TimerStart::atTemp:
        return tr("@TEMP", "the timer starts once the pan is at temperature: a short capital "
                           "caption painted small at the top of the timer ring");
    case TimerStart::manual:
        return tr("MANUAL", "the timer is started by hand: a short capital caption painted "
                            "small at the top of the timer ring");
    case TimerStart::immediate:
        break;
    }
    return tr("NOW", "the timer starts at once: a short capital caption painted small at the "
                     "top of the timer ring");
}

// legendLayout splits this at its spaces and pairs the pieces with the digit groups in order, so a
// translation needs one word without spaces for each group.
QString TimerDisplay::legend(qint64 hours) {
    return hours >= 1 ? tr("H    M    S", "captions under the timer's hours, minutes and "
                                          "seconds: one short word each, four spaces apart")
                      : tr("M    S", "captions under the timer's minutes and seconds: one "
                                     "short word each, four spaces apart");
}

TimerDisplay::StartLabel TimerDisplay::startLabel(TimerStart timerStart) {
    constexpr qreal iconSize = 10;
    constexpr qreal paddingX = 6;
    constexpr qreal paddingY = 2;
    constexpr qreal iconGap = 2;
    constexpr qreal top = 12;
    constexpr qreal cornerRadius = 8;
    const QString text = startText(timerStart);
    StartLabel label;
    // Tries 8, 7 and then 6 pixels and stops at the first pill that fits. If none does, the 6
    // pixel layout is what remains in label and is returned.
    for (int pixels = captionPixels; pixels >= smallestCaptionPixels; --pixels) {
        label.font = pixelFont(pixels, QFont::Bold);
        label.font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
        const QFontMetricsF metrics(label.font);
        const qreal textWidth = metrics.horizontalAdvance(text);
        // With text 30 wide this is 6 + 10 + 2 + 30 + 6 = 54, so the pill starts at 23 and the
        // text at 23 + 18 = 41.
        const qreal width = paddingX + iconSize + iconGap + textWidth + paddingX;
        const qreal height = std::max(iconSize, metrics.height()) + 2 * paddingY;
        label.pill = QRectF((displaySize - width) / 2, top, width, height);
        label.text =
            QRectF(label.pill.left() + paddingX + iconSize + iconGap, top, textWidth, height);
        // The radius is capped at half the height, since a rounded rectangle can't have corners
        // larger than that.
        if (withinTheRing(label.pill, std::min(cornerRadius, height / 2))) {
            break;
        }
    }
    return label;
}

// Set as one spaced-out line the hours legend would be wider than the ring, so each caption sits
// centred under its digit group instead, and may use half of each colon beside it, less a pixel.
TimerDisplay::Legend TimerDisplay::legendLayout(const QString& digits, const QString& legend,
                                                qreal top) {
    const QFontMetricsF digitMetrics(digitFont());
    const qreal charWidth = digitMetrics.horizontalAdvance(QLatin1Char('0'));
    const QStringList groups = digits.split(QLatin1Char(':'));
    Legend layout;
    layout.texts = legend.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Two digits and half a colon on each side make three characters, less a pixel at each side.
    // This counts on a monospaced font, where the colon is as wide as a digit: at 11 pixels a
    // character the room is 31.
    const qreal room = 3 * charWidth - 2;
    for (int pixels = captionPixels; pixels >= smallestCaptionPixels; --pixels) {
        layout.font = pixelFont(pixels);
        const QFontMetricsF metrics(layout.font);
        qreal widest = 0;
        for (const QString& text : std::as_const(layout.texts)) {
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
        if (widest <= room) {
            break;
        }
    }
    const QFontMetricsF metrics(layout.font);
    // The digits are centred as one line, so this is where the first group begins. With 11 pixel
    // characters "12:34" is 55 wide and starts at 22.5; its second group starts 33 further on, at
    // 55.5.
    qreal groupLeft = (displaySize - digitMetrics.horizontalAdvance(digits)) / 2;
    for (qsizetype i = 0; i < groups.size() && i < layout.texts.size(); ++i) {
        const qreal groupWidth = charWidth * groups[i].size();
        const qreal width = metrics.horizontalAdvance(layout.texts[i]);
        layout.captions << QRectF(groupLeft + (groupWidth - width) / 2, top, width,
                                  metrics.height());
        groupLeft += groupWidth + charWidth; // the group and its colon
    }
    // Drops captions that had no digit group, so that texts and captions have equal length and
    // _paintDigits can index both with one counter.
    layout.texts = layout.texts.mid(0, layout.captions.size());
    return layout;
}

void TimerDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF square(displaySize, displaySize);
    _layers->track.paint(painter, square);
    // Without a timer only the track and this icon are painted, which is why glowJobs has no jobs
    // for such a duration.
    if (!_layers->hasTimer) {
        RecipeViewIcons::paint(painter, QRectF(QPointF(0, 0), square), QStringLiteral("timer_off"),
                               30, palette::textTertiary);
        return;
    }
    _layers->ring.paint(painter, square);
    _paintDigits(painter);
    // Painted last because the pill may lie over the ring's stroke.
    _paintStartIndicator(painter);
}

std::vector<std::function<void()>> TimerDisplay::glowJobs(std::chrono::microseconds duration) {
    std::vector<std::function<void()>> jobs;
    if (duration.count() <= 0) {
        return jobs;
    }
    const TimerRingPainter ring{timerColor(duration), progress(duration), true};
    if (ring.progress < 1) {
        // The jobs capture copies, as they may run on another thread after this function has
        // returned. The image itself is dropped here; what counts is that the later paint finds it
        // made.
        jobs.emplace_back([ring] { ring.glow(QSizeF(displaySize, displaySize)); });
    }
    const Split parts = split(duration);
    jobs.emplace_back([digits = formatTime(parts.hours, parts.minutes, parts.seconds),
                       color = ring.color] { digitsShadow(digits, color); });
    return jobs;
}

void TimerDisplay::_paintDigits(QPainter& painter) const {
    const QFont digitsFont = digitFont();
    // Serves only to measure the height. The captions may be drawn in a smaller font from
    // legendLayout, but the digits stay at the same height in every language.
    const QFont legendFont = pixelFont(8);
    const qreal digitsHeight = QFontMetricsF(digitsFont).height();
    const qreal legendHeight = QFontMetricsF(legendFont).height();
    const qreal top = (displaySize - digitsHeight - legendHeight) / 2;
    const QRectF digitsRect(0, top, displaySize, digitsHeight);
    const QColor color = _layers->ring.color;

    const int margin = RecipeViewGlow::margin(digitsShadowSigma);
    painter.drawImage(digitsRect.topLeft() - QPointF(margin, margin),
                      digitsShadow(_layers->digits, color));
    painter.setFont(digitsFont);
    painter.setPen(color);
    painter.drawText(digitsRect, Qt::AlignCenter, _layers->digits);

    const Legend legend = legendLayout(_layers->digits, _layers->legend, digitsRect.bottom());
    painter.setFont(legend.font);
    painter.setPen(palette::textTertiary);
    for (qsizetype i = 0; i < legend.captions.size(); ++i) {
        // The rectangle is exactly as wide as the measured text, so clipping to it could shave off
        // an edge pixel.
        painter.drawText(legend.captions[i], Qt::AlignCenter | Qt::TextDontClip, legend.texts[i]);
    }
}

void TimerDisplay::_paintStartIndicator(QPainter& painter) const {
    const StartLabel label = startLabel(_layers->timerStart);
    painter.setPen(QPen(trackColor, 1));
    painter.setBrush(palette::raised);
    // Moved in by half the pen's width, so that the border's outer edge falls on the pill's
    // bounds, the ones startLabel checked against the ring.
    painter.drawRoundedRect(label.pill.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    constexpr qreal iconSize = 10;
    // Steps back from the text by the icon gap and size that startLabel reserved. Both are
    // repeated here as numbers, so a change there has to be made here too.
    const QRectF icon(label.text.left() - 2 - iconSize, label.pill.center().y() - iconSize / 2,
                      iconSize, iconSize);
    RecipeViewIcons::paint(painter, icon, startIcon(_layers->timerStart), 10,
                           palette::textSecondary);
    painter.setFont(label.font);
    painter.setPen(palette::textSecondary);
    painter.drawText(label.text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                     startText(_layers->timerStart));
}

} // namespace hobwright
