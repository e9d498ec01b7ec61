#include "widgets/common/keyboard_focus_ring.h"

#include "theme/contrast.h"
#include "theme/hobwright_theme.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace hobwright {

namespace {

constexpr qreal ringWidth = 2;
constexpr qreal separatorWidth = 1;
constexpr qreal ringRadius = 6;
// Between a button and the ring around it, so that the ring never reads as the button's own
// outline or as the mark of a chosen chip.
constexpr int ringOffset = 2;
constexpr int outerExtent = ringOffset + int(ringWidth);
constexpr double enoughContrast = 3.0;

// A control that asks for a round ring ("round" property) gets one that follows its circle.
qreal cornerRadius(const QWidget& widget) {
    if (widget.property("round").toBool()) {
        return std::min(widget.width(), widget.height()) / 2.0;
    }
    return ringRadius;
}

// The colour the button is filled with, where the ring's own colour would vanish into it.
QColor buttonFill(QWidget& button) {
    const QImage image = button.grab().toImage();
    if (image.isNull()) {
        return Qt::transparent;
    }
    return image.pixelColor(image.width() / 2, qMin(2, image.height() - 1));
}

// The focus colour of the look, or the text colour where the focus colour would not stand out
// on a filled button.
QColor ringColorAround(QWidget& button) {
    const QColor fill = buttonFill(button);
    if (fill.alpha() < 128 || contrast::ratio(palette::focusRing, fill) >= enoughContrast) {
        return palette::focusRing;
    }
    return contrast::ratio(palette::textPrimary, fill) > contrast::ratio(palette::focusRing, fill)
               ? palette::textPrimary
               : palette::focusRing;
}

QRect outerRect(const QWidget& widget, const QWidget& holder) {
    return QRect(widget.mapTo(&holder, QPoint(0, 0)), widget.size())
        .adjusted(-outerExtent, -outerExtent, outerExtent, outerExtent);
}

// The nearest of the widget's ancestors with room for the ring around it, or none.
QWidget* roomAround(QWidget& widget) {
    for (QWidget* holder = widget.parentWidget(); holder; holder = holder->parentWidget()) {
        if (holder->rect().contains(outerRect(widget, *holder))) {
            return holder;
        }
        if (holder->isWindow()) {
            break;
        }
    }
    return nullptr;
}

// The ring itself. Around a button it is drawn outside the button, apart from it, in the button's
// nearest ancestor with room for it; around anything else (a list, a slider), and around a button
// that fills its window, it is drawn inside the control, where it cannot be cut off. A focus frame,
// so that screen readers skip it.
class FocusRingFrame : public QFocusFrame {
public:
    FocusRingFrame() { setObjectName(QStringLiteral("keyboardFocusRing")); }

    void surround(QWidget* widget) {
        if (_target) {
            disconnect(_target, &QObject::destroyed, this, nullptr);
        }
        _target = widget;
        // A ring drawn beside its button must not stay behind when a rebuilt pane takes the
        // button away.
        connect(widget, &QObject::destroyed, this, &QWidget::hide);
        QWidget* holder = qobject_cast<QAbstractButton*>(widget) ? roomAround(*widget) : nullptr;
        _outside = holder != nullptr;
        _color = _outside ? ringColorAround(*widget) : palette::focusRing;
        setParent(_outside ? holder : widget);
        fit();
        raise();
        show();
    }

    QWidget* target() const { return _target; }

    void fit() {
        if (!_target) {
            return;
        }
        if (_outside) {
            setGeometry(outerRect(*_target, *parentWidget()));
        } else {
            setGeometry(_target->rect());
        }
        _radius = cornerRadius(*_target);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        const qreal inset = ringWidth / 2;
        const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        if (_outside) {
            const qreal radius = _radius + ringOffset + inset;
            painter.setPen(QPen(_color, ringWidth));
            painter.drawRoundedRect(ring, radius, radius);
            return;
        }
        // The accent ring, with a thin dark line inside it so that it also stands out on what
        // the control draws beneath.
        painter.setPen(QPen(_color, ringWidth));
        painter.drawRoundedRect(ring, _radius, _radius);
        const qreal innerInset = ringWidth + separatorWidth / 2;
        const qreal innerRadius = std::max<qreal>(_radius - ringWidth, 0);
        painter.setPen(QPen(palette::surface, separatorWidth));
        painter.drawRoundedRect(
            QRectF(rect()).adjusted(innerInset, innerInset, -innerInset, -innerInset), innerRadius,
            innerRadius);
    }

private:
    QPointer<QWidget> _target;
    bool _outside = false;
    QColor _color;
    qreal _radius = ringRadius;
};

} // namespace

KeyboardFocusRing::KeyboardFocusRing(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

KeyboardFocusRing::~KeyboardFocusRing() {
    delete _ring;
}

QWidget* KeyboardFocusRing::ringedWidget() const {
    return _ring && _ring->isVisible() ? static_cast<FocusRingFrame*>(_ring.data())->target()
                                       : nullptr;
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
    case QEvent::Move:
        // The ring follows its control also where the control moves with a sliding page.
        if (_ring && watched->isWidgetType() && watched != _ring) {
            auto* ring = static_cast<FocusRingFrame*>(_ring.data());
            QWidget* target = ring->target();
            if (target &&
                (watched == target || static_cast<QWidget*>(watched)->isAncestorOf(target))) {
                ring->fit();
            }
        }
        break;
    case QEvent::Hide:
        if (_ring && watched == static_cast<FocusRingFrame*>(_ring.data())->target()) {
            _hide();
        }
        break;
    case QEvent::ZOrderChange:
        // Scroll areas raise their scroll bars whenever they lay them out; the ring stays on top
        // of them, so that none of its sides is hidden.
        if (_ring && _ring->isVisible() && watched != _ring && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->parentWidget() == _ring->parentWidget()) {
            _ring->raise();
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
        _ring = new FocusRingFrame;
    }
    static_cast<FocusRingFrame*>(_ring.data())->surround(focused);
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
