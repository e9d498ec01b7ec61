#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace hobwright::testing {

// Walks what a screen reader finds under `window` (only what is shown) and returns one line for
// every object it could not name: the window itself, every control (focusable or not) and every
// object that shows information, such as a text, a picture the application paints, a value or a
// list entry. Containers and pictures in labels, which always stand beside a text that says the
// same, may stay nameless.
QStringList unnamedAccessibles(QWidget* window);

// What a screen reader reads as the name and the description of `object`.
QString accessibleName(QObject* object);
QString accessibleDescription(QObject* object);
// The name of the `row`th entry of a list view, as a screen reader reads it.
QString accessibleItemName(QWidget* listView, int row);

// Presses Tab on whatever has the focus, as a person does, once round the window's controls, and
// returns the names of the controls it stopped at, starting with the one named `first`.
QStringList tabCycle(QWidget* window, const QString& first, int maxStops = 40);

// Presses Tab until the control named `name` has the focus; false when it never does.
bool tabTo(QWidget* window, const QString& name, int maxStops = 40);

} // namespace hobwright::testing
