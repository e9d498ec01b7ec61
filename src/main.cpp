#include "platform/app_command_line.h"
#include "platform/application_identity.h"
#include "platform/file_open_relay.h"
#include "platform/first_frame_probe.h"
#include "platform/single_instance.h"
#include "screens/home_screen.h"
#include "screens/window_placement.h"
#include "services/settings_service.h"
#include "theme/hobwright_theme.h"
#include "widgets/common/keyboard_focus_ring.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

int main(int argc, char* argv[]) {
    hobwright::FirstFrameProbe::noteMainStarted();
    hobwright::ApplicationIdentity::apply();
    const std::optional<QStringList> files = hobwright::AppCommandLine::filesToOpen(argc, argv);
    if (!files) {
        return hobwright::AppCommandLine::usageErrorExitCode;
    }
    QApplication app(argc, argv);
    hobwright::ApplicationIdentity::setWindowIcon();
    hobwright::SingleInstance instance;
    if (instance.handToRunningInstance(*files)) {
        return 0;
    }
    instance.listen();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    hobwright::settingsService().init();
    hobwright::HobwrightTheme::apply(app, hobwright::settingsService().getHighContrast()
                                              ? hobwright::Look::highContrast
                                              : hobwright::Look::standard);
    hobwright::KeyboardFocusRing focusRing;

    hobwright::HomeScreen window;
    hobwright::placeWindow(window);
    hobwright::FirstFrameProbe::installIfRequested(window);
    window.show();
    window.raise();
    window.activateWindow();
    QObject::connect(&instance, &hobwright::SingleInstance::filesReceived, &window,
                     &hobwright::HomeScreen::openFromOutside);
    hobwright::FileOpenRelay finderFiles;
    QObject::connect(&finderFiles, &hobwright::FileOpenRelay::filesReceived, &window,
                     &hobwright::HomeScreen::openFromOutside);
    if (!files->isEmpty()) {
        // Once the window is up, so that a question about the file has a window to sit on.
        QTimer::singleShot(0, &window, [&window, files] { window.openFromOutside(*files); });
    }
    return QApplication::exec();
}
