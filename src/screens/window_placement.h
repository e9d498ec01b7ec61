#pragma once

#include <QRect>

#include <optional>

class QWidget;

namespace hobwright {

// Puts the window where the user left it, or at 1100 by 800 in the middle of its screen when no
// usable bounds are stored; either way inside the screen, so that its title bar can be reached.
void placeWindow(QWidget& window);

// The window's bounds on a screen whose usable area is `available`, leaving `titleBar` pixels
// above the window for the frame: the stored bounds when they fit, else moved and, only when
// they are larger than the area, shrunk (not below 800 by 600 unless the area is smaller). Without
// stored bounds, 1100 by 800 fitted the same way and centred.
QRect fittedWindowBounds(const std::optional<QRect>& stored, const QRect& available, int titleBar);

} // namespace hobwright
