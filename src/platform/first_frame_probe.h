#pragma once

#include <QObject>

class QWidget;

namespace hobwright {

// For start-up measurements: when HOBWRIGHT_EXIT_AFTER_FIRST_FRAME is set, prints the
// milliseconds from the start of main to the first painted frame of `window` and leaves the
// process at once. Does nothing otherwise.
class FirstFrameProbe : public QObject {
    Q_OBJECT

public:
    // Called first thing in main; the measure starts here.
    static void noteMainStarted();
    static void installIfRequested(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstFrameProbe(QObject* parent) : QObject(parent) {}
};

} // namespace hobwright
