#include "platform/first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace hobwright {

void FirstFrameProbe::installIfRequested(QWidget& window) {
    if (qEnvironmentVariableIsSet("HOBWRIGHT_EXIT_AFTER_FIRST_FRAME")) {
        window.installEventFilter(new FirstFrameProbe(&window));
    }
}

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // Quit once the paint has finished, not from inside it.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        watched->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hobwright
