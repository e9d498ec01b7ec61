/*
 * Accepts the ShortcutOverride of the listed keys, so that Qt delivers them as ordinary key
 * presses instead of triggering shortcuts.
 */
#include "screens/control_keys.h"

#include <QKeyEvent>

#include <utility>

namespace hobwright {

ControlKeys::ControlKeys(QList<int> keys, QObject* parent)
    : QObject(parent), _keys(std::move(keys)) {}

bool ControlKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter arrives with KeypadModifier set; left in, it would fail the NoModifier test
        // below.
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (_keys.contains(key->key()) && modifiers == Qt::NoModifier) {
            key->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hobwright
