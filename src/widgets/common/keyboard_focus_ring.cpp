#include "widgets/common/keyboard_focus_ring.h"

#include "theme/hobwright_theme.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace hobwright {

namespace {

constexpr qreal ringWidth = 2;
constexpr qreal separatorWidth = 1;
constexpr qreal ringRadius = 6;

// The ring itself, drawn inside the control: outside it would be cut off wherever the control
// fills its parent, as the entries of a list do. A focus frame, so that screen readers skip it.
class InnerRing : public QFocusFrame {
public:
    InnerRing() { setObjectName(QStringLiteral("keyboardFocusRing")); }

    void surround(QWidget* widget) {
        setParent(widget);
        fit();
        raise();
        show();
    }

    void fit() { setGeometry(parentWidget()->rect()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        // The accent ring, with a thin dark line inside it so that it also stands out on the
        // orange of a filled button.
        const qreal inset = ringWidth / 2;
        painter.setPen(QPen(palette::focusRing, ringWidth));
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), ringRadius,
                                ringRadius);
        const qreal innerInset = ringWidth + separatorWidth / 2;
        painter.setPen(QPen(palette::surface, separatorWidth));
        painter.drawRoundedRect(
            QRectF(rect()).adjusted(innerInset, innerInset, -innerInset, -innerInset),
            ringRadius - ringWidth, ringRadius - ringWidth);
    }
};

} // namespace

KeyboardFocusRing::KeyboardFocusRing(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

KeyboardFocusRing::~KeyboardFocusRing() {
    delete _ring;
}

QWidget* KeyboardFocusRing::ringedWidget() const {
    return _ring && _ring->isVisible() ? _ring->parentWidget() : nullptr;
}

bool KeyboardFocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!_keyboardInUse) {
            _keyboardInUse = true;
            _follow(QApplication::focusWidget());
        }
        break;
    case QEvent::MouseButtonPress:
        _keyboardInUse = false;
        _hide();
        break;
    case QEvent::FocusIn:
        if (watched->isWidgetType()) {
            _follow(static_cast<QWidget*>(watched));
        }
        break;
    case QEvent::Resize:
        if (_ring && watched == _ring->parentWidget()) {
            static_cast<InnerRing*>(_ring.data())->fit();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardFocusRing::_follow(QWidget* focused) {
    if (!_keyboardInUse || !focused || focused->isWindow() || _showsOwnFocus(focused)) {
        _hide();
        return;
    }
    // The ring goes with the control it surrounds; a rebuilt pane may have taken it along.
    if (!_ring) {
        _ring = new InnerRing;
    }
    static_cast<InnerRing*>(_ring.data())->surround(focused);
}

void KeyboardFocusRing::_hide() {
    if (_ring) {
        _ring->hide();
    }
}

bool KeyboardFocusRing::_showsOwnFocus(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

} // namespace hobwright
