#pragma once

#include "support/gui_test_environment.h"

#include <QObject>

#include <memory>

namespace hobwright {
class HomeScreen;
}

namespace hobwright::testing {

// The fixture of the home screen's test programs, whose test objects derive from it. Each test
// function starts with an empty preferences store, the introduction already seen and a home
// screen of its own, shown as the application shows it; it ends with the arranged dialogs
// checked, every dialog closed and the screen gone. A program that needs more around that writes
// its own init() or cleanup() from prepare(), startScreen() and finish().
class HomeScreenTestCase : public QObject {
    Q_OBJECT

protected:
    // What a new screen is waited for: to be on the screen, or to have the keyboard too.
    enum class Wait { untilExposed, untilActive };

    explicit HomeScreenTestCase(Wait wait = Wait::untilActive);
    ~HomeScreenTestCase() override;

    HomeScreen& screen() { return *_screen; }

    // An empty preferences store and the introduction already seen.
    void prepare();
    // A new home screen in place of the one shown, as at the application's next start.
    void startScreen();
    // No answer left for the file dialog, every arranged dialog checked and every dialog closed;
    // then the screen goes.
    void finish();

    GuiTestEnvironment _env;
    std::unique_ptr<HomeScreen> _screen;

protected slots:
    void init();
    void cleanup();

private:
    Wait _wait;
};

} // namespace hobwright::testing
