#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <source_location>

class QAbstractButton;

namespace hobwright {
class HomeScreen;
}

namespace hobwright::testing {

// A fresh home folder and preferences store for one GUI test program, and the application's theme.
// Create it once, in the test object, before anything reads settings.
class GuiTestEnvironment {
public:
    GuiTestEnvironment();

    QString path(const QString& name) const { return _home.filePath(name); }
    QString homePath() const { return _home.path(); }

    // Empties the preferences store and the recorded browser requests.
    void reset();

private:
    QTemporaryDir _home;
};

// Closes whatever dialog is left open, so the next test starts on the bare screen.
void closeModals();

// A home screen placed and shown as the application shows it; callers wait for its window.
std::unique_ptr<HomeScreen> showHomeScreen();

// The home screen as a returning user finds it: the introduction already seen, the window shown
// and active, so that keys reach it.
std::unique_ptr<HomeScreen> startHomeScreen();

// Runs `action` on the next modal widget as soon as one is open (dialogs started with exec()).
// A test that arranges one expects it: when none opens within `timeoutMs`, the test fails at
// verifyArrangedWindowsOpened(), which the cleanup() of every test that arranges one calls.
void onNextModal(const std::function<void(QWidget*)>& action, int timeoutMs = 5000,
                 std::source_location arrangedAt = std::source_location::current());

// Runs `action` on the next dialog once it has the keyboard focus, as it has for the user; like
// onNextModal, a dialog that never opens fails the test.
void onNextDialog(const std::function<void(QWidget*)>& action,
                  std::source_location arrangedAt = std::source_location::current());

// Runs `action` on the next pop-up menu once it is open. A menu opened by a key press or a click
// runs its own event loop, so this is arranged before the key is pressed. A menu that never opens
// fails the test as a dialog does.
void onNextPopup(const std::function<void(QWidget*)>& action, int timeoutMs = 5000,
                 std::source_location arrangedAt = std::source_location::current());

// Waits until every window arranged with onNextModal, onNextDialog or onNextPopup has opened and
// been handled, or its wait has run out, and fails the test for each that never opened.
void verifyArrangedWindowsOpened();

// Presses a key where the keyboard focus is, once a window has it: after a dialog closes, the
// window system hands the activation back to the window below a moment later.
void pressKey(int key, Qt::KeyboardModifiers modifiers = {});

// The first visible button of `parent` whose text is `text`.
QAbstractButton* findButton(QWidget* parent, const QString& text);

} // namespace hobwright::testing
