/*
 * Filters events sent to the application object and turns a FileOpen event that names a file into
 * a signal.
 */
#include "platform/file_open_relay.h"

#include <QCoreApplication>
#include <QFileOpenEvent>

namespace hobwright {

FileOpenRelay::FileOpenRelay(QObject* parent) : QObject(parent) {
    // The application object must exist by now; instance() is null before that.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FileOpenRelay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::FileOpen) {
        const QString file = static_cast<QFileOpenEvent*>(event)->file();
        // An event may carry a URL that is no local file; it then passes on unhandled.
        if (!file.isEmpty()) {
            emit filesReceived({file});
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hobwright
