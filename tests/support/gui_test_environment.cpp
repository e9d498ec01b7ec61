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
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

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

void onNextModal(const std::function<void(QWidget*)>& action, int timeoutMs) {
    auto* clock = new QElapsedTimer;
    clock->start();
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, clock, action, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && clock->elapsed() < timeoutMs) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (modal) {
            action(modal);
        }
    });
    poll->start();
}

void onNextDialog(const std::function<void(QWidget*)>& action) {
    onNextModal([action](QWidget* dialog) {
        QTRY_VERIFY(dialog->isActiveWindow());
        action(dialog);
    });
}

void onNextPopup(const std::function<void(QWidget*)>& action, int timeoutMs) {
    auto* clock = new QElapsedTimer;
    clock->start();
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, clock, action, timeoutMs] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup && clock->elapsed() < timeoutMs) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (popup) {
            action(popup);
        }
    });
    poll->start();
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
