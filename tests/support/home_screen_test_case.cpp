/*
 * Gives each test function a home screen of its own, built in init() and taken down in cleanup().
 */
#include "support/home_screen_test_case.h"

#include "platform/file_dialog.h"
#include "screens/home_screen.h"
#include "services/onboarding_flag.h"

#include <QTest>

namespace hobwright::testing {

HomeScreenTestCase::HomeScreenTestCase(Wait wait) : _wait(wait) {}

HomeScreenTestCase::~HomeScreenTestCase() = default;

void HomeScreenTestCase::prepare() {
    _env.reset();
    OnboardingFlag::markCompleted();
}

void HomeScreenTestCase::startScreen() {
    // Destroys the old screen first; assignment alone would have both alive while the new one is
    // built.
    _screen.reset();
    _screen = showHomeScreen();
    if (_wait == Wait::untilExposed) {
        QVERIFY(QTest::qWaitForWindowExposed(_screen.get()));
        return;
    }
    _screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(_screen.get()));
}

void HomeScreenTestCase::finish() {
    fileDialog()->clearNextFileName();
    // A failed check returns only from that function, so the dialogs and the screen still go.
    verifyArrangedWindowsOpened();
    closeModals();
    _screen.reset();
}

void HomeScreenTestCase::init() {
    prepare();
    startScreen();
}

void HomeScreenTestCase::cleanup() {
    finish();
}

} // namespace hobwright::testing
