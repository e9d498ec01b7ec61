#pragma once

#include <QAccessible>

#include <functional>

namespace hobwright {

// Tells screen readers what the application announces itself: a new selection, a transient
// message. Qt drops every event while no screen reader listens (always so on the offscreen
// platform), so a test watches what is sent through the hook instead.
class AccessibilityEvents {
public:
    using Observer = std::function<void(QAccessibleEvent&)>;

    void send(QAccessibleEvent& event);

    // Test hook: `observer` sees every event sent, whether or not a screen reader listens.
    void setObserver(Observer observer) { _observer = std::move(observer); }

private:
    Observer _observer;
};

AccessibilityEvents* accessibilityEvents();

} // namespace hobwright
