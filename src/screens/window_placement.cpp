/*
 * Chooses the window's size and position at start from the stored bounds or a default, first
 * fitting the size to the screen and then moving the result inside it.
 */
#include "screens/window_placement.h"

#include "services/settings_service.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace hobwright {

namespace {

const QSize defaultSize(1100, 800);
const QSize smallestSize(800, 600);

// The size within the area, never below the smallest the window is made for unless the area
// itself is smaller.
QSize fittedSize(const QSize& wanted, const QSize& area) {
    // On an area of 700 by 500 the floor shrinks to that too, so the result never exceeds the
    // area, as movedInside needs.
    const QSize floor = smallestSize.boundedTo(area);
    return wanted.boundedTo(area).expandedTo(floor);
}

// Moves `bounds` as little as needed to lie inside `area`.
QRect movedInside(QRect bounds, const QRect& area) {
    // QRect's right edge is left + width - 1, hence the + 1: in an area 1920 wide starting at 0, a
    // window 1100 wide may start at 820 at most.
    bounds.moveLeft(std::clamp(bounds.left(), area.left(), area.right() - bounds.width() + 1));
    bounds.moveTop(std::clamp(bounds.top(), area.top(), area.bottom() - bounds.height() + 1));
    return bounds;
}

} // namespace

QRect fittedWindowBounds(const std::optional<QRect>& stored, const QRect& available, int titleBar) {
    const QRect area = available.adjusted(0, titleBar, 0, 0);
    if (!stored) {
        return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                   fittedSize(defaultSize, area.size()), area);
    }
    const QRect sized(stored->topLeft(), fittedSize(stored->size(), area.size()));
    return movedInside(sized, area);
}

void placeWindow(QWidget& window) {
    std::optional<QRect> stored;
    if (const auto bounds = settingsService().getWindowBounds()) {
        stored = bounds->toRect();
    }
    const QScreen* screen = window.screen();
    if (!screen) {
        // Without a screen there is nothing to fit against, so stored bounds are used unchanged.
        window.setGeometry(stored.value_or(QRect(QPoint(0, 0), defaultSize)));
        return;
    }
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    window.setGeometry(fittedWindowBounds(stored, screen->availableGeometry(), titleBar));
}

} // namespace hobwright
