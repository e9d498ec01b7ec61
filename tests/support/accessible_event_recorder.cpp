/*
 * Keeps the accessibility events that are sent between construction and destruction, and hands out
 * their names by type.
 */
#include "support/accessible_event_recorder.h"

#include "platform/accessibility_events.h"

namespace hobwright::testing {

AccessibleEventRecorder::AccessibleEventRecorder() {
    accessibilityEvents()->setObserver([this](QAccessibleEvent& event) {
        // An event may come without an interface; it is kept with an empty name.
        QAccessibleInterface* iface = event.accessibleInterface();
        _events.append({event.type(), iface ? iface->text(QAccessible::Name) : QString()});
    });
}

AccessibleEventRecorder::~AccessibleEventRecorder() {
    // The observer captures this, so it must be gone before _events is destroyed.
    accessibilityEvents()->setObserver(nullptr);
}

QStringList AccessibleEventRecorder::names(QAccessible::Event type) const {
    QStringList result;
    for (const Event& event : _events) {
        if (event.type == type) {
            result << event.name;
        }
    }
    return result;
}

} // namespace hobwright::testing
