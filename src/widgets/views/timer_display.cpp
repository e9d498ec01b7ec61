/*
 * Paints a timer as a progress ring with digits, unit letters and a small pill telling how it
 * starts. The constructor and setTimer store the duration and start mode and then call _rebuild,
 * which turns them into a Layers snapshot and requests a repaint if the picture changed. The paint
 * event draws from that snapshot: first the background ring, then either an icon for no timer or
 * the coloured ring, digits and pill. The digits and the legend must agree on the number of
 * groups, since the letters are matched to the digit groups by position.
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

namespace hobwright {

namespace {

using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

const QColor& trackColor = palette::border;
constexpr qreal glowSigma = 4;

QFont pixelFont(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// Strokes a ring, or part of one, and serves both the background track and the coloured share. It
// is built with braces, so the order of color, progress and showGlow is part of its use.
class TimerRingPainter {
public:
    QColor color;
    double progress = 0;
    bool showGlow = false;

    void paint(QPainter& painter, const QSizeF& size) const {
        const QPointF centre(size.width() / 2, size.height() / 2);
        // Half of the 4 wide stroke stays inside the edge: in a 100 wide square the radius is 48
        // and the stroke covers 46 to 50.
        const qreal radius = (size.width() - 4) / 2;
        const QPen mainStroke(color, 4, Qt::SolidLine, Qt::RoundCap);
        painter.setBrush(Qt::NoBrush);
        // A complete ring is drawn as an ellipse, without round caps meeting at the top, and
        // returns before the glow whatever showGlow says. The background track takes this way.
        if (progress >= 1) {
            painter.setPen(mainStroke);
            painter.drawEllipse(centre, radius, radius);
            return;
        }
        const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        QPainterPath arc;
        // From twelve o'clock, clockwise; QPainterPath counts degrees counter-clockwise.
        arc.arcMoveTo(bounds, 90);
        // A progress of 0.25 sweeps -90° and ends at three o'clock.
        arc.arcTo(bounds, 90, -progress * 360.0);
        if (showGlow) {
            _paintGlow(painter, size, arc);
        }
        painter.setPen(mainStroke);
        painter.drawPath(arc);
    }

    bool shouldRepaint(const TimerRingPainter& old) const {
        // A progress that is not a number never compares equal, so it always repaints.
        return color != old.color || !(progress == old.progress) || showGlow != old.showGlow;
    }

private:
    void _paintGlow(QPainter& painter, const QSizeF& size, const QPainterPath& arc) const {
        const QImage glow = RecipeViewGlow::blurred(
            QStringLiteral("timer-ring|%1|%2").arg(color.name()).arg(progress), size.toSize(),
            glowSigma,
            [&](QPainter& p) {
                // Twice as wide as the ring's own pen, so the faint colour shows 2 beyond it on
                // each side even before the blur.
                p.setPen(
                    QPen(HobwrightTheme::withOpacity(color, 0.3), 8, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(arc);
            },
            true);
        const int margin = RecipeViewGlow::margin(glowSigma);
        // Drawn back by the blur margin so that the glow lies under the arc.
        painter.drawImage(QPointF(-margin, -margin), glow);
    }
};

struct Split {
    qint64 hours;
    qint64 minutes;
    qint64 seconds;
};

// Cuts a duration into clock parts. Fractions of a second are dropped, and hours are not wrapped,
// so 3725 seconds become 1, 2 and 5.
Split split(std::chrono::microseconds duration) {
    return {duration_cast<hours>(duration).count(), duration_cast<minutes>(duration).count() % 60,
            duration_cast<seconds>(duration).count() % 60};
}

} // namespace

// What the paint event needs, worked out once per rebuild and kept for comparison with the next
// one. The track is constant: a full ring without a glow.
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
    _rebuild(true);
}

TimerDisplay::~TimerDisplay() = default;

void TimerDisplay::setTimer(std::chrono::microseconds duration, TimerStart timerStart) {
    _duration = duration;
    _timerStart = timerStart;
    _rebuild(false);
}

// Builds the next snapshot, compares it with the current one, then replaces it; the comparison has
// to come first because the move frees the old layers.
void TimerDisplay::_rebuild(bool force) {
    auto next = std::make_unique<Layers>();
    // Zero and negative durations count as no timer. Half a second still counts as one, although
    // its digits read 00:00 and its progress is 0.
    next->hasTimer = _duration.count() > 0;
    next->ring = TimerRingPainter{timerColor(_duration), progress(_duration), true};
    const Split parts = split(_duration);
    next->digits = formatTime(parts.hours, parts.minutes, parts.seconds);
    next->legend = legend(parts.hours);
    next->timerStart = _timerStart;
    // The legend needs no test of its own: it changes only at the one-hour border, where the
    // digits gain or lose a group as well.
    const bool changed = force || !_layers || next->ring.shouldRepaint(_layers->ring) ||
                         next->hasTimer != _layers->hasTimer || next->digits != _layers->digits ||
                         next->timerStart != _layers->timerStart;
    _layers = std::move(next);
    // Refreshed on each rebuild, whether or not the picture changes.
    updateAccessibleName(this,
                         RecipeSpokenText::timer(duration_cast<seconds>(_duration), _timerStart));
    if (changed) {
        update();
    }
}

QString TimerDisplay::formatTime(qint64 hours, qint64 minutes, qint64 seconds) {
    // Pads to at least two digits, so 5 becomes 05, while a number with three digits is kept
    // whole.
    auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (hours < 1) {
        return two(minutes) + QLatin1Char(':') + two(seconds);
    }
    return two(hours) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') + two(seconds);
}

double TimerDisplay::progress(std::chrono::microseconds duration) {
    const auto whole = duration_cast<seconds>(duration).count();
    // Works on whole seconds and clamps to 0 to 1, so a longer timer still gives a full ring. One
    // hour is 3600 / 359999, about 0.01, or some 3.6° of arc.
    return std::clamp(static_cast<double>(whole) / 359999.0, 0.0, 1.0);
}

QColor TimerDisplay::timerColor(std::chrono::microseconds duration) {
    // Whole minutes decide the colour, so 4:59 still counts as 4 and falls in the first band,
    // while 5:00 starts the second. The later bands start at 30 and 120 minutes.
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
        // Leaves the switch for the shared return below, which also gives values outside the
        // listed cases a result.
        break;
    }
    return QStringLiteral("play_arrow");
}

QString TimerDisplay::startText(TimerStart timerStart) {
    switch (timerStart) {
    case TimerStart::atTemp:
        return QStringLiteral("@TEMP");
    case TimerStart::manual:
        return QStringLiteral("MANUAL");
    case TimerStart::immediate:
        break;
    }
    return QStringLiteral("NOW");
}

QString TimerDisplay::legend(qint64 hours) {
    // Switches at one hour, exactly as formatTime does, so there is one letter for each digit
    // group.
    return hours >= 1 ? QStringLiteral("H    M    S") : QStringLiteral("M    S");
}

void TimerDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF square(displaySize, displaySize);
    _layers->track.paint(painter, square);
    // Without a timer only the track and the icon are shown; the ring, digits and start label are
    // skipped.
    if (!_layers->hasTimer) {
        RecipeViewIcons::paint(painter, QRectF(QPointF(0, 0), square), QStringLiteral("timer_off"),
                               30, palette::textTertiary);
        return;
    }
    _layers->ring.paint(painter, square);
    _paintDigits(painter);
    _paintStartIndicator(painter);
}

void TimerDisplay::_paintDigits(QPainter& painter) const {
    QFont digitsFont = HobwrightTheme::monoFont(10, QFont::Bold);
    digitsFont.setPixelSize(18);
    const QFont legendFont = pixelFont(8);
    const qreal digitsHeight = QFontMetricsF(digitsFont).height();
    const qreal legendHeight = QFontMetricsF(legendFont).height();
    // Centres the digits and the legend as one block, so the digits alone sit slightly above the
    // middle.
    const qreal top = (displaySize - digitsHeight - legendHeight) / 2;
    const QRectF digitsRect(0, top, displaySize, digitsHeight);
    const QColor color = _layers->ring.color;

    // Blur radius 8 converted to a sigma, about 5.12.
    constexpr qreal shadowSigma = 8 * 0.57735 + 0.5;
    const QImage shadow = RecipeViewGlow::blurred(
        QStringLiteral("timer-text|%1|%2").arg(_layers->digits, color.name()),
        QSize(displaySize, qCeil(digitsHeight)), shadowSigma, [&](QPainter& p) {
            p.setFont(digitsFont);
            p.setPen(HobwrightTheme::withOpacity(color, 0.3));
            // Drawn at the origin of its own image with the size and alignment of digitsRect, so
            // that it lands behind the sharp digits.
            p.drawText(QRectF(0, 0, displaySize, digitsHeight), Qt::AlignCenter, _layers->digits);
        });
    const int margin = RecipeViewGlow::margin(shadowSigma);
    painter.drawImage(digitsRect.topLeft() - QPointF(margin, margin), shadow);
    painter.setFont(digitsFont);
    painter.setPen(color);
    painter.drawText(digitsRect, Qt::AlignCenter, _layers->digits);

    painter.setFont(legendFont);
    painter.setPen(palette::textTertiary);
    const QRectF legendRow(0, digitsRect.bottom(), displaySize, legendHeight);
    // The digits' metrics are passed on, because the letters are placed by the width of the digits
    // and not by their own font.
    _paintLegend(painter, legendRow, QFontMetricsF(digitsFont));
}

// Each legend letter sits centred under its digit group. Set as one spaced-out line the hours
// legend is wider than the ring, so the letters are placed group by group instead.
void TimerDisplay::_paintLegend(QPainter& painter, const QRectF& row,
                                const QFontMetricsF& digitMetrics) const {
    // The legend separates its letters with several spaces; skipping the empty parts leaves just
    // the letters.
    const QStringList letters = _layers->legend.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList groups = _layers->digits.split(QLatin1Char(':'));
    // One width stands for each digit and the colon, which relies on the digits' font being
    // monospaced.
    const qreal charWidth = digitMetrics.horizontalAdvance(QLatin1Char('0'));
    qreal groupLeft = (displaySize - digitMetrics.horizontalAdvance(_layers->digits)) / 2;
    for (qsizetype i = 0; i < groups.size() && i < letters.size(); ++i) {
        const qreal groupWidth = charWidth * groups[i].size();
        const QRectF cell(groupLeft, row.top(), groupWidth, row.height());
        // A letter may be larger than its cell, so clipping is turned off.
        painter.drawText(cell, Qt::AlignCenter | Qt::TextDontClip, letters[i]);
        // With characters 11 wide, 01:02:05 is 88 wide and starts at x = 6, so the groups start at
        // 6, 39 and 72.
        groupLeft += groupWidth + charWidth; // the group and its colon
    }
}

void TimerDisplay::_paintStartIndicator(QPainter& painter) const {
    QFont textFont = pixelFont(8, QFont::Bold);
    textFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    const QString text = startText(_layers->timerStart);
    const QFontMetricsF metrics(textFont);
    constexpr qreal iconSize = 10;
    constexpr qreal paddingX = 6;
    constexpr qreal paddingY = 2;
    // Padding, icon, a gap of 2, text and padding again: a text 30 wide gives a pill of 54 that
    // starts at x = 23.
    const qreal width = paddingX + iconSize + 2 + metrics.horizontalAdvance(text) + paddingX;
    const qreal height = std::max(iconSize, metrics.height()) + 2 * paddingY;
    const QRectF pill((displaySize - width) / 2, 12, width, height);

    painter.setPen(QPen(trackColor, 1));
    painter.setBrush(palette::raised);
    painter.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    const QRectF icon(pill.left() + paddingX, pill.center().y() - iconSize / 2, iconSize, iconSize);
    RecipeViewIcons::paint(painter, icon, startIcon(_layers->timerStart), 10,
                           palette::textSecondary);
    painter.setFont(textFont);
    painter.setPen(palette::textSecondary);
    // The box is wider than the room left in the pill, but the text is left-aligned and the pill
    // was sized for it, so it ends before the right padding.
    painter.drawText(QRectF(icon.right() + 2, pill.top(), width, pill.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace hobwright
