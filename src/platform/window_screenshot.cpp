/*
 * Saves a picture of the window and ends the program, in steps run by single-shot timers on the
 * event loop. An object is made only when a path is set. It polls until the window is visible and
 * the caller's test holds, waits once more, then grabs; each step schedules the next.
 */
#include "platform/window_screenshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace hobwright {

namespace {

constexpr int pollMilliseconds = 100;
// Long enough for the list and the detail pane to be painted after the file was read.
constexpr int settleMilliseconds = 1000;

QSize requestedSize() {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch match =
        pattern.match(qEnvironmentVariable("HOBWRIGHT_SCREENSHOT_SIZE"));
    // "1280x800" gives 1280 by 800; unset or other text, such as "1280", gives a default QSize,
    // which is invalid, so the window keeps its size.
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

} // namespace

void WindowScreenshot::installIfRequested(QWidget& window, std::function<bool()> ready) {
    const QString path = qEnvironmentVariable("HOBWRIGHT_SCREENSHOT");
    if (path.isEmpty()) {
        return;
    }
    if (const QSize size = requestedSize(); size.isValid()) {
        window.resize(size);
    }
    // Owned by the window as its QObject parent, so no pointer is kept.
    new WindowScreenshot(window, path, std::move(ready));
}

WindowScreenshot::WindowScreenshot(QWidget& window, QString path, std::function<bool()> ready)
    : QObject(&window), _window(window), _path(std::move(path)), _ready(std::move(ready)) {
    QTimer::singleShot(pollMilliseconds, this, &WindowScreenshot::_checkReady);
}

void WindowScreenshot::_checkReady() {
    if (!_window.isVisible() || !_ready()) {
        QTimer::singleShot(pollMilliseconds, this, &WindowScreenshot::_checkReady);
        return;
    }
    // Neither condition is checked again after this wait.
    QTimer::singleShot(settleMilliseconds, this, &WindowScreenshot::_save);
}

void WindowScreenshot::_save() {
    const bool saved = _window.grab().save(_path, "PNG");
    if (!saved) {
        std::fprintf(stderr, "hobwright: could not write the screenshot %s\n",
                     qUtf8Printable(_path));
    }
    QCoreApplication::exit(saved ? 0 : 1);
}

} // namespace hobwright
