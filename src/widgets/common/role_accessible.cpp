/*
 * Answers role and state queries from dynamic properties of the widget, read afresh at each call.
 */
#include "widgets/common/role_accessible.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

namespace hobwright {

RoleAccessible::RoleAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

QAccessible::Role RoleAccessible::role() const {
    return static_cast<QAccessible::Role>(widget()->property(roleProperty).toInt());
}

QAccessible::State RoleAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const QVariant checked = widget()->property(checkedProperty);
    // A property that was set, even to false, makes the widget checkable and wins over the
    // button's own state.
    if (checked.isValid()) {
        state.checkable = true;
        state.checked = checked.toBool();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget());
               button && button->isCheckable()) {
        state.checkable = true;
        state.checked = button->isChecked();
    }
    return state;
}

} // namespace hobwright
