#pragma once

#include "models/temperature_unit.h"

#include <QAccessible>
#include <QString>

class QComboBox;
class QSlider;
class QWidget;

namespace hobwright {

// Gives a custom-painted widget a role for screen readers (a graphic, an alert, an option to
// choose) in place of the nameless client area Qt assumes. Call it in the widget's constructor,
// before anything asks for the widget's accessible interface.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Has screen readers read a slider of degrees Fahrenheit in `unit`: its value, range and steps.
// Call it in the constructor, as setAccessibleRole().
void setSpokenTemperatureUnit(QSlider* slider, TemperatureUnit unit);

// Has screen readers hear a drop-down's choice, which they do not find in it: as its description,
// read with the label that names it, and read out as it changes under the focus.
void speakChoice(QComboBox* list);
// Only reads a drop-down's new choice out as it changes under the focus: for one whose name is
// its choice already.
void sayNewChoice(QComboBox* list);

// Marks an option as chosen or not, for a widget given the radio button role.
void setAccessibleChecked(QWidget* widget, bool checked);

// Sets the name only when it differs, so that screen readers hear of real changes only; the
// focused control's new name is read out.
void updateAccessibleName(QWidget* widget, const QString& name);

// Makes the widget a notification to screen readers: a message they read out as it appears. Call
// it in the constructor, as setAccessibleRole(), for a widget later shown with announceAlert().
void setAnnouncesItself(QWidget* widget);

// Shows a notification (see setAnnouncesItself()) and has screen readers read it out now, wherever
// the focus is; a message replacing one still shown is read too. A label is read by its text.
void announceAlert(QWidget* widget);

// Has screen readers read `text` out now, for a change that shows no message of its own (a new
// selection while the focus is in another control). `context` is any widget of the window.
void announce(QWidget* context, const QString& text);

} // namespace hobwright
