#pragma once

#include "services/onboarding_flag.h"
#include "services/settings_service.h"
#include "theme/hobwright_theme.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace hobwright::bench {

// What the benchmarks that show the home screen need around it: the offscreen platform unless
// another is asked for, the application's theme, and a preferences store of its own, so that the
// runs neither read nor change the user's preferences. The introduction counts as seen.
class WindowBenchEnvironment {
public:
    // Before the QApplication is made.
    static void chooseOffscreenUnlessSet() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }

    explicit WindowBenchEnvironment(QApplication& app) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, _store.path());
        QCoreApplication::setOrganizationName(QStringLiteral("HobwrightBench"));
        HobwrightTheme::apply(app);
        settingsService().init();
        OnboardingFlag::markCompleted();
    }

private:
    QTemporaryDir _store;
};

// Lets the window lay out and paint everything the action asked for.
inline void untilPainted() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A benchmark whose action did nothing measures nothing.
inline void expect(bool done, const char* what) {
    if (!done) {
        std::fprintf(stderr, "failed: %s\n", what);
        std::exit(1);
    }
}

} // namespace hobwright::bench
