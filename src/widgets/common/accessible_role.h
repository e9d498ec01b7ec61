#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace hobwright {

// Gives a custom-painted widget a role for screen readers (a graphic, an alert, an option to
// choose) in place of the nameless client area Qt assumes. Call it in the widget's constructor,
// before anything asks for the widget's accessible interface.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Marks an option as chosen or not, for a widget given the radio button role.
void setAccessibleChecked(QWidget* widget, bool checked);

// Sets the name only when it differs, so that screen readers hear of real changes only.
void updateAccessibleName(QWidget* widget, const QString& name);

// Tells screen readers to read the widget out now, as they read an alert: for transient messages.
void announceAlert(QWidget* widget);

} // namespace hobwright
