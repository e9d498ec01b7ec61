// A bare window started the way the application starts, for the start-up comparison.
#include "platform/first_frame_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    hobwright::FirstFrameProbe::noteMainStarted();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1100, 800);
    hobwright::FirstFrameProbe::installIfRequested(window);
    window.show();
    return QApplication::exec();
}
