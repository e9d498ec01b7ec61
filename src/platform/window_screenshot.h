#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace hobwright {

// For the documents' screenshot (scripts/screenshot): when HOBWRIGHT_SCREENSHOT names a PNG file,
// the window is given the size in HOBWRIGHT_SCREENSHOT_SIZE ("1280x800", else its own), and once
// `ready` says so and the window has settled, it is saved to that file and the program ends:
// with 0 when the file was written, 1 when not. Does nothing otherwise.
class WindowScreenshot : public QObject {
    Q_OBJECT

public:
    static void installIfRequested(QWidget& window, std::function<bool()> ready);

private:
    WindowScreenshot(QWidget& window, QString path, std::function<bool()> ready);
    void _checkReady();
    void _save();

    QWidget& _window;
    QString _path;
    std::function<bool()> _ready;
};

} // namespace hobwright
