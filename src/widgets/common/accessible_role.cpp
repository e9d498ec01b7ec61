/*
 * Gives widgets an accessible role and checked state by storing both as dynamic properties. A
 * factory registered with Qt looks for the role property and supplies a RoleAccessible for widgets
 * that have it.
 */
#include "widgets/common/accessible_role.h"

#include "platform/accessibility_events.h"
#include "widgets/common/role_accessible.h"

#include <QWidget>

namespace hobwright {

namespace {

QAccessibleInterface* roleAccessibleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(RoleAccessible::roleProperty).isValid()) {
        return new RoleAccessible(widget);
    }
    // Null tells Qt that this factory does not handle the object, so others can.
    return nullptr;
}

void installFactoryOnce() {
    // The initialiser of a local static runs once, so repeated calls do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(roleAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    installFactoryOnce();
    widget->setProperty(RoleAccessible::roleProperty, static_cast<int>(role));
}

void setAccessibleChecked(QWidget* widget, bool checked) {
    const QVariant previous = widget->property(RoleAccessible::checkedProperty);
    widget->setProperty(RoleAccessible::checkedProperty, checked);
    // The first call sends an event even for false, because no earlier value exists.
    if (previous.isValid() && previous.toBool() == checked) {
        return;
    }
    QAccessible::State changed;
    // Marks which state changed, not its new value, so it is true for unchecking as well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void updateAccessibleName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

void announceAlert(QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::Alert);
    accessibilityEvents()->send(event);
}

} // namespace hobwright
