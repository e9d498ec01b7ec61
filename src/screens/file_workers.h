#pragma once

#include <QObject>

#include <atomic>
#include <memory>

class QThreadPool;

namespace hobwright {

// The threads the screen's files are read and written on, apart from the ones Qt paints with (a
// drive that hangs holds up a read, never the window's drawing), and whether a file is being read
// into the list. While one is, the commands that would change or replace the list wait: the list
// the read brings would overwrite whatever they did.
class FileWorkers : public QObject {
    Q_OBJECT

public:
    explicit FileWorkers(QObject* parent = nullptr);

    QThreadPool* pool() const { return _pool; }

    bool isReading() const { return _reading; }
    // A read that may be stopped sets `stop` when cancel() is called.
    void beginReading(std::shared_ptr<std::atomic_bool> stop = {});
    void endReading();
    bool canCancel() const { return _stop != nullptr; }
    void cancel();

signals:
    void readingChanged(bool reading);

private:
    QThreadPool* _pool = nullptr;
    bool _reading = false;
    std::shared_ptr<std::atomic_bool> _stop;
};

} // namespace hobwright
