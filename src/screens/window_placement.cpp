#include "screens/window_placement.h"

#include "services/settings_service.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace hobwright {

namespace {
const QSize defaultSize(1100, 800);
} // namespace

void placeWindow(QWidget& window) {
    if (const auto bounds = settingsService().getWindowBounds()) {
        window.setGeometry(bounds->toRect());
        return;
    }
    window.resize(defaultSize);
    if (const QScreen* screen = window.screen()) {
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, defaultSize,
                                               screen->availableGeometry()));
    }
}

} // namespace hobwright
