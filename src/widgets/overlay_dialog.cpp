/*
 * Lays a frameless modal window exactly over its parent's window, paints a darkened picture of
 * that window and centres the content card on top. The constructor starts watching the parent's
 * window, and eventFilter() then keeps the cover and the picture in step with its moves and
 * resizes. Without a parent the dialog shrinks to its content and has no picture behind the
 * barrier.
 */
#include "widgets/overlay_dialog.h"

#include "theme/hobwright_theme.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace hobwright {

namespace {
// Alpha 138 of 255 leaves about 46 percent of the picture: a colour channel of 200 comes out near
// 92.
const QColor barrierColor(0, 0, 0, 138);
} // namespace

OverlayDialog::OverlayDialog(QWidget* parent, int cardWidth, int innerMargin,
                             bool closesOnOutsideClick)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), _card(new QFrame(this)),
      _content(new QVBoxLayout(_card)), _closesOnOutsideClick(closesOnOutsideClick) {
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    _card->setObjectName(QStringLiteral("dialogCard"));
    // The selector names the card alone; a bare declaration would also pass the background and the
    // round corners on to the widgets inside it.
    _card->setStyleSheet(QStringLiteral("#dialogCard { background: %1; border-radius: 12px; }")
                             .arg(palette::raised.name()));
    _card->setFixedWidth(cardWidth);
    _content->setContentsMargins(innerMargin, innerMargin, innerMargin, innerMargin);
    _content->setSpacing(0);

    auto* centre = new QVBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(_card, 0, Qt::AlignCenter);
    if (parent) {
        parent->window()->installEventFilter(this);
        _coverHostWindow();
    }
}

void OverlayDialog::showEvent(QShowEvent* event) {
    _coverHostWindow();
    _pictureHostWindow();
    QDialog::showEvent(event);
}

void OverlayDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!_hostPicture.isNull()) {
        painter.drawPixmap(0, 0, _hostPicture);
    }
    painter.fillRect(rect(), barrierColor);
}

void OverlayDialog::mousePressEvent(QMouseEvent* event) {
    // Presses that the card's own widgets ignore travel up to the dialog too, so the position is
    // tested against the card. Both are in the dialog's coordinates.
    if (_closesOnOutsideClick && !_card->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

bool OverlayDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        _coverHostWindow();
    }
    // A hidden dialog can skip the picture, because showEvent() takes a fresh one.
    if (event->type() == QEvent::Resize && isVisible()) {
        _pictureHostWindow();
    }
    return QDialog::eventFilter(watched, event);
}

QWidget* OverlayDialog::_hostWindow() const {
    return parentWidget() ? parentWidget()->window() : nullptr;
}

void OverlayDialog::_coverHostWindow() {
    const QWidget* host = _hostWindow();
    if (!host) {
        adjustSize();
        return;
    }
    setGeometry(QRect(host->mapToGlobal(QPoint(0, 0)), host->size()));
}

// Nothing changes in the window under a modal dialog but its size.
void OverlayDialog::_pictureHostWindow() {
    QWidget* host = _hostWindow();
    _hostPicture = host ? host->grab() : QPixmap();
}

QPushButton* OverlayDialog::makeButton(const QString& text, const QString& objectName,
                                       QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    // Push buttons in a QDialog start out as auto-default, and Return could then press a focused
    // one even after setDefault(false).
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace hobwright
