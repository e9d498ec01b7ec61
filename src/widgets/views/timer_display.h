#pragma once

#include "models/control_byte.h"

#include <QFontMetricsF>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace hobwright {

// A recipe's timer as a 100 by 100 ring: the filled share of the longest timer (99:59:59), the
// digits, a colour for short or long timers and a label saying when the timer starts.
class TimerDisplay : public QWidget {
    Q_OBJECT

public:
    static constexpr int displaySize = 100;
    static constexpr qint64 longestTimerSeconds = 359999;

    TimerDisplay(std::chrono::microseconds duration, TimerStart timerStart,
                 QWidget* parent = nullptr);
    ~TimerDisplay() override;

    void setTimer(std::chrono::microseconds duration, TimerStart timerStart);
    // Each makes the glow or the shadow a ring of this timer paints, so that painting it later
    // finds them made; any thread may run them.
    static std::vector<std::function<void()>> glowJobs(std::chrono::microseconds duration);

    static QString formatTime(qint64 hours, qint64 minutes, qint64 seconds);
    static double progress(std::chrono::microseconds duration);
    static QColor timerColor(std::chrono::microseconds duration);
    // The start label's icon ligature and text.
    static QString startIcon(TimerStart timerStart);
    static QString startText(TimerStart timerStart);
    // "H    M    S" or "M    S", under the digit groups.
    static QString legend(qint64 hours);

    // Where the start label is painted: its pill, its text's place and font, 8 pixels unless a
    // translation needs a smaller one to keep the pill within the ring's outer edge.
    struct StartLabel {
        QRectF pill;
        QRectF text;
        QFont font;
    };
    static StartLabel startLabel(TimerStart timerStart);
    // The legend's captions, each centred under its group of `digits` (as formatTime writes
    // them), and their font, 8 pixels unless a translated caption needs a smaller one to stay
    // clear of its neighbours.
    struct Legend {
        QList<QRectF> captions;
        QStringList texts;
        QFont font;
    };
    static Legend legendLayout(const QString& digits, const QString& legend, qreal top);
    // The font sizes a painted caption may shrink to.
    static constexpr int captionPixels = 8;
    static constexpr int smallestCaptionPixels = 6;

    QSize sizeHint() const override { return QSize(displaySize, displaySize); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layers;

    void _rebuild(bool force);
    void _paintDigits(QPainter& painter) const;
    void _paintStartIndicator(QPainter& painter) const;

    std::chrono::microseconds _duration;
    TimerStart _timerStart;
    std::unique_ptr<Layers> _layers;
};

} // namespace hobwright
