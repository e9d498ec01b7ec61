#pragma once

#include <QObject>

class QWidget;

namespace hobwright {

// For start-up measurements: when HOBWRIGHT_EXIT_AFTER_FIRST_FRAME is set, quits the application
// as soon as `window` has painted its first frame. Does nothing otherwise.
class FirstFrameProbe : public QObject {
    Q_OBJECT

public:
    static void installIfRequested(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstFrameProbe(QObject* parent) : QObject(parent) {}
};

} // namespace hobwright
