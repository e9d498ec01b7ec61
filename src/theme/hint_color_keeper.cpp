/*
 * Puts the tertiary hint colour back on a field whenever Qt polishes it or changes its palette, by
 * watching the field's own events.
 */
#include "theme/hint_color_keeper.h"

#include "theme/hobwright_theme.h"

#include <QEvent>
#include <QWidget>

namespace hobwright {

// The field is the parent, so the keeper is deleted together with it.
HintColorKeeper::HintColorKeeper(QWidget& field) : QObject(&field) {
    field.installEventFilter(this);
    _apply(field);
}

bool HintColorKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::Polish) {
        _apply(*static_cast<QWidget*>(watched));
    }
    // The event is only observed; the field still handles it.
    return false;
}

void HintColorKeeper::_apply(QWidget& field) {
    if (field.palette().color(QPalette::PlaceholderText) == palette::textTertiary) {
        return; // also ends the palette change this causes
    }
    QPalette hints = field.palette();
    hints.setColor(QPalette::PlaceholderText, palette::textTertiary);
    field.setPalette(hints);
}

} // namespace hobwright
