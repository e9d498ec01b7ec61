#include "platform/first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace hobwright {

namespace {

std::chrono::steady_clock::time_point mainStarted = std::chrono::steady_clock::now();

} // namespace

void FirstFrameProbe::noteMainStarted() {
    mainStarted = std::chrono::steady_clock::now();
}

void FirstFrameProbe::installIfRequested(QWidget& window) {
    if (qEnvironmentVariableIsSet("HOBWRIGHT_EXIT_AFTER_FIRST_FRAME")) {
        window.installEventFilter(new FirstFrameProbe(&window));
    }
}

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // Runs once the whole frame has been painted and shown. The measure ends there, so the
        // process leaves at once: neither what the application queues after its first frame nor
        // the clean-up of the window is part of it.
        QTimer::singleShot(0, qApp, [] {
            const std::chrono::duration<double, std::milli> elapsed =
                std::chrono::steady_clock::now() - mainStarted;
            std::printf("first frame after %.3f ms\n", elapsed.count());
            std::fflush(stdout);
            std::_Exit(0);
        });
        watched->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hobwright
