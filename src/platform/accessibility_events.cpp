/*
 * Passes each accessibility event first to the observer, if one is set, then on to Qt.
 */
#include "platform/accessibility_events.h"

namespace hobwright {

void AccessibilityEvents::send(QAccessibleEvent& event) {
    if (_observer) {
        _observer(event);
    }
    QAccessible::updateAccessibility(&event);
}

AccessibilityEvents* accessibilityEvents() {
    static AccessibilityEvents instance;
    return &instance;
}

} // namespace hobwright
