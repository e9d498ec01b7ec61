#pragma once

class QWidget;

namespace hobwright {

// Puts the window where the user left it, or at 1100 by 800 in the middle of its screen when no
// usable bounds are stored.
void placeWindow(QWidget& window);

} // namespace hobwright
