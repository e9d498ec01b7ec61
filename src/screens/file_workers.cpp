/*
 * Holds the reading state: cancel() only raises the shared stop flag, and reading lasts until
 * endReading().
 */
#include "screens/file_workers.h"

#include <QThreadPool>

#include <utility>

namespace hobwright {

FileWorkers::FileWorkers(QObject* parent) : QObject(parent), _pool(new QThreadPool(this)) {
    _pool->setObjectName(QStringLiteral("fileWorkers"));
}

void FileWorkers::beginReading(std::shared_ptr<std::atomic_bool> stop) {
    _stop = std::move(stop);
    _reading = true;
    emit readingChanged(true);
}

void FileWorkers::endReading() {
    // Both fields change before the signal, because its listeners ask isReading() and canCancel()
    // while handling it.
    _stop.reset();
    _reading = false;
    emit readingChanged(false);
}

void FileWorkers::cancel() {
    if (_stop) {
        _stop->store(true);
    }
}

} // namespace hobwright
