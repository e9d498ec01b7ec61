/*
 * Sets the application's names, version and desktop entry through static setters, and the window
 * icon in a separate, later step.
 */
#include "platform/application_identity.h"

#include "theme/hobwright_theme.h"

#include <QApplication>
#include <QIcon>

namespace hobwright {

const QString ApplicationIdentity::desktopId = QStringLiteral("io.hobwright.RecipeManager");

void ApplicationIdentity::apply() {
    QApplication::setOrganizationName(QStringLiteral("Hobwright"));
    QApplication::setApplicationName(QStringLiteral("Hobwright Recipe Manager"));
    QApplication::setApplicationDisplayName(QStringLiteral("Hobwright Recipe Manager"));
    QApplication::setApplicationVersion(QStringLiteral(HOBWRIGHT_VERSION));
    QApplication::setDesktopFileName(desktopId);
}

void ApplicationIdentity::setWindowIcon() {
    // Resources come first: a `:/` path finds nothing until the resource that holds it is
    // registered.
    HobwrightTheme::initResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/logo.png")));
}

} // namespace hobwright
