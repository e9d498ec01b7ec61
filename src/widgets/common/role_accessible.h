#pragma once

#include <QAccessibleWidget>

namespace hobwright {

// The accessible face of a widget that paints what it shows: the role it was given with
// setAccessibleRole() and, for a choice among options, whether it is the chosen one (a checkable
// button's own checked state, unless set with setAccessibleChecked()). Its name and description
// are the widget's own accessibleName and accessibleDescription.
class RoleAccessible : public QAccessibleWidget {
public:
    static constexpr const char* roleProperty = "hobwrightAccessibleRole";
    static constexpr const char* checkedProperty = "hobwrightAccessibleChecked";

    explicit RoleAccessible(QWidget* widget);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
};

} // namespace hobwright
