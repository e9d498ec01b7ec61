#include "widgets/common/anchored_menu.h"

#include <QScreen>

#include <algorithm>

namespace hobwright {

AnchoredMenu::AnchoredMenu(QWidget* anchor) : QMenu(anchor), _anchor(anchor) {}

void AnchoredMenu::showEvent(QShowEvent* event) {
    QMenu::showEvent(event);
    if (!_anchor) {
        return;
    }
    const int anchorRight = _anchor->mapToGlobal(QPoint(_anchor->width(), 0)).x();
    int left = anchorRight - width();
    // Never past the left edge of the window, nor of the screen.
    left = std::max(left, _anchor->window()->mapToGlobal(QPoint(0, 0)).x());
    if (const QScreen* screen = _anchor->screen()) {
        left = std::max(left, screen->availableGeometry().left());
    }
    move(left, y());
}

} // namespace hobwright
