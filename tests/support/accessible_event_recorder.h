#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

namespace hobwright::testing {

// Records what the application announces to screen readers while it lives: each event's type
// and the name of what it points at, read when it was sent.
class AccessibleEventRecorder {
public:
    AccessibleEventRecorder();
    ~AccessibleEventRecorder();
    AccessibleEventRecorder(const AccessibleEventRecorder&) = delete;
    AccessibleEventRecorder& operator=(const AccessibleEventRecorder&) = delete;

    void clear() { _events.clear(); }
    // The names carried by the events of `type`, in the order they were sent.
    QStringList names(QAccessible::Event type) const;

private:
    struct Event {
        QAccessible::Event type;
        QString name;
    };

    QList<Event> _events;
};

} // namespace hobwright::testing
