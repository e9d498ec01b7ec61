/*
 * Installs one event filter on the whole application, so a combo box needs no set-up of its own.
 * When a popup is shown or resized, its mask is computed afresh from its current size.
 */
#include "theme/rounded_popups.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace hobwright {

namespace {

// The window that holds a drop-down's list; Qt does not name its class in its headers.
bool isDropDownPopup(const QWidget& widget) {
    // The isWindow() test keeps out a combo box's inner children, such as its line edit.
    return widget.isWindow() && qobject_cast<const QComboBox*>(widget.parentWidget());
}

void roundCorners(QWidget& popup) {
    QPainterPath path;
    path.addRoundedRect(QRectF(popup.rect()), RoundedPopups::cornerRadius,
                        RoundedPopups::cornerRadius);
    popup.setMask(QRegion(path.toFillPolygon().toPolygon()));
}

} // namespace

RoundedPopups::RoundedPopups(QObject* parent) : QObject(parent) {
    // qApp must already exist here.
    qApp->installEventFilter(this);
}

bool RoundedPopups::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) &&
        watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (isDropDownPopup(*widget)) {
            roundCorners(*widget);
        }
    }
    // The base class returns false, so the popup still handles the event.
    return QObject::eventFilter(watched, event);
}

} // namespace hobwright
