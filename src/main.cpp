#include "platform/first_frame_probe.h"
#include "screens/home_screen.h"
#include "screens/window_placement.h"
#include "services/settings_service.h"
#include "theme/hobwright_theme.h"
#include "widgets/keyboard_focus_ring.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    hobwright::FirstFrameProbe::noteMainStarted();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Hobwright"));
    QApplication::setApplicationName(QStringLiteral("Hobwright Recipe Manager"));
    QApplication::setApplicationDisplayName(QStringLiteral("Hobwright Recipe Manager"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    hobwright::HobwrightTheme::apply(app);
    hobwright::KeyboardFocusRing focusRing;
    hobwright::settingsService().init();

    hobwright::HomeScreen window;
    hobwright::placeWindow(window);
    hobwright::FirstFrameProbe::installIfRequested(window);
    window.show();
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}
