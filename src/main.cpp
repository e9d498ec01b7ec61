#include "platform/app_command_line.h"
#include "platform/application_identity.h"
#include "platform/file_open_relay.h"
#include "platform/first_frame_probe.h"
#include "platform/single_instance.h"
#include "platform/window_screenshot.h"
#include "screens/home_screen.h"
#include "screens/window_placement.h"
#include "services/settings_service.h"
#include "services/ui_language.h"
#include "theme/hobwright_theme.h"
#include "widgets/common/keyboard_focus_ring.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    hobwright::FirstFrameProbe::noteMainStarted();
    hobwright::ApplicationIdentity::apply();
    // The store needs the application's name, not its object: the help and the usage errors
    // speak the language chosen in the window too.
    hobwright::settingsService().init();
    if (hobwright::AppCommandLine::answeredHelpOrVersion(
            argc, argv, hobwright::settingsService().getLanguage())) {
        return 0;
    }
    // Takes Qt's own options (-platform, -style, -reverse, ...) out of the arguments.
    QApplication app(argc, argv);
    hobwright::UiLanguage::install(app, hobwright::settingsService().getLanguage());
    const std::optional<QStringList> files =
        hobwright::AppCommandLine::filesToOpen(QCoreApplication::arguments());
    if (!files) {
        return hobwright::AppCommandLine::usageErrorExitCode;
    }
    hobwright::ApplicationIdentity::setWindowIcon();
    hobwright::SingleInstance instance;
    if (instance.handToRunningInstance(*files)) {
        return 0;
    }
    instance.listen();
    hobwright::HobwrightTheme::apply(app, hobwright::settingsService().getHighContrast()
                                              ? hobwright::Look::highContrast
                                              : hobwright::Look::standard);
    hobwright::KeyboardFocusRing focusRing;

    hobwright::HomeScreen window;
    hobwright::placeWindow(window);
    hobwright::FirstFrameProbe::installIfRequested(window);
    // Ready once the file given has been read, with no question in front of it.
    hobwright::WindowScreenshot::installIfRequested(window, [&window, files] {
        const bool opened = files->isEmpty() || window.book().filePath().has_value();
        return opened && !window.isLoading() && !QApplication::activeModalWidget();
    });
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
