#include "support/gui_test_environment.h"

#include "screens/home_screen.h"
#include "screens/window_placement.h"

#include "platform/file_dialog.h"
#include "platform/mounted_volumes.h"
#include "platform/url_opener.h"
#include "services/backup_service.h"
#include "services/onboarding_flag.h"
#include "services/settings_service.h"
#include "theme/hobwright_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <utility>

namespace hobwright::testing {

GuiTestEnvironment::GuiTestEnvironment() {
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", _home.path().toLocal8Bit());
    qputenv("USERPROFILE", _home.path().toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("HobwrightTests"));
    QCoreApplication::setApplicationName(QStringLiteral("Hobwright Recipe Manager Tests"));
    const QString store = _home.filePath(QStringLiteral("settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, store);
    settingsService().init();
    // The windows are tested as main() shows them: with the application's theme.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        HobwrightTheme::apply(*application);
    }
    urlOpener()->setTestMode(true);
    fileDialog()->setTestMode(true);
    reset();
}

void GuiTestEnvironment::reset() {
    QSettings().clear();
    QSettings().sync();
    urlOpener()->clearOpenedUrls();
    // No drive of the machine the tests run on shows up in them.
    mountedVolumes()->setVolumesForTesting(QList<MountedVolume>{});
}

// Dialogs are ended without being asked: a wizard holding input would ask before closing.
void closeModals() {
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(QDialog::Rejected);
        } else {
            modal->close();
        }
        QApplication::processEvents();
    }
}

std::unique_ptr<HomeScreen> showHomeScreen() {
    auto screen = std::make_unique<HomeScreen>();
    placeWindow(*screen);
    screen->show();
    return screen;
}

std::unique_ptr<HomeScreen> startHomeScreen() {
    OnboardingFlag::markCompleted();
    auto screen = showHomeScreen();
    screen->activateWindow();
    // Callers check that the window is active; a window that never becomes so fails there.
    static_cast<void>(QTest::qWaitForWindowActive(screen.get()));
    return screen;
}

// As the window system does it: the key goes to the control with the focus, or to the active
// window itself when no control has it.
void pressKey(int key, Qt::KeyboardModifiers modifiers) {
    const auto target = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()
                                           : QApplication::activeWindow();
    };
    QTRY_VERIFY(target() != nullptr);
    QTest::keyClick(target(), Qt::Key(key), modifiers);
}

namespace {

// The windows arranged and not yet opened, and those whose wait ran out, for the test running.
struct ArrangedWindows {
    int waiting = 0;
    QStringList neverOpened;
};

ArrangedWindows& arrangedWindows() {
    static ArrangedWindows arranged;
    return arranged;
}

// Polls for the window `find` returns and runs `action` on it once it is there; records a failure
// when none is there within `timeoutMs`.
void onNextWindow(const std::function<QWidget*()>& find,
                  const std::function<void(QWidget*)>& action, int timeoutMs, const char* kind,
                  const std::source_location& arrangedAt) {
    ++arrangedWindows().waiting;
    auto* clock = new QElapsedTimer;
    clock->start();
    auto* poll = new QTimer;
    poll->setInterval(10);
    const QString never = QStringLiteral("No %1 opened within %2 ms of the one arranged at %3:%4")
                              .arg(QLatin1String(kind))
                              .arg(timeoutMs)
                              .arg(QFileInfo(QString::fromUtf8(arrangedAt.file_name())).fileName())
                              .arg(arrangedAt.line());
    QObject::connect(poll, &QTimer::timeout, [poll, clock, find, action, timeoutMs, never] {
        QWidget* window = find();
        if (!window && clock->elapsed() < timeoutMs) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (window) {
            action(window);
        } else {
            arrangedWindows().neverOpened << never;
        }
        --arrangedWindows().waiting;
    });
    poll->start();
}

} // namespace

void onNextModal(const std::function<void(QWidget*)>& action, int timeoutMs,
                 std::source_location arrangedAt) {
    onNextWindow([] { return QApplication::activeModalWidget(); }, action, timeoutMs, "dialog",
                 arrangedAt);
}

void onNextDialog(const std::function<void(QWidget*)>& action, std::source_location arrangedAt) {
    onNextModal(
        [action](QWidget* dialog) {
            QTRY_VERIFY(dialog->isActiveWindow());
            action(dialog);
        },
        5000, arrangedAt);
}

void onNextPopup(const std::function<void(QWidget*)>& action, int timeoutMs,
                 std::source_location arrangedAt) {
    onNextWindow([] { return QApplication::activePopupWidget(); }, action, timeoutMs, "menu",
                 arrangedAt);
}

void verifyArrangedWindowsOpened() {
    // A wait runs out after its own time at the latest; this only adds a margin to it.
    QTRY_VERIFY_WITH_TIMEOUT(arrangedWindows().waiting == 0, 30000);
    const QStringList neverOpened = std::exchange(arrangedWindows().neverOpened, {});
    QVERIFY2(neverOpened.isEmpty(), qPrintable(neverOpened.join(QLatin1Char('\n'))));
}

QAbstractButton* findButton(QWidget* parent, const QString& text) {
    const auto buttons = parent->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->text() == text && button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

} // namespace hobwright::testing
