#include "widgets/dialogs/overlay_dialog.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "widgets/dialogs/dialog_body.h"

#include <QApplication>
#include <QBackingStore>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace hobwright {

namespace {
const QColor& barrierColor = palette::barrier;
const char* const returnDoesNotPress = "hobwrightReturnDoesNotPress";
// What the card leaves of the window around it when the window is smaller than the card.
constexpr int windowMargin = 8;
} // namespace

OverlayDialog::OverlayDialog(QWidget* parent, int cardWidth, int innerMargin,
                             bool closesOnOutsideClick)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), _card(new QFrame(this)),
      _content(new QVBoxLayout), _bodyContent(new QWidget), _footerRow(new QWidget(_card)),
      _footer(new QVBoxLayout(_footerRow)), _cardWidth(cardWidth), _innerMargin(innerMargin),
      _closesOnOutsideClick(closesOnOutsideClick) {
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    _card->setObjectName(QStringLiteral("dialogCard"));
    _card->setStyleSheet(
        style_parts::card(QStringLiteral("#dialogCard"), 12) +
        HobwrightTheme::styled(QStringLiteral(" #dialogCard { border: 1px solid {dialogEdge}; }")));
    _card->setFixedWidth(cardWidth);

    auto* body = new DialogBody(_card);
    _bodyContent->setLayout(_content);
    // Never resized below the height it asks for: below that, the body scrolls.
    _bodyContent->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    body->setWidget(_bodyContent);
    _content->setContentsMargins(innerMargin, innerMargin, innerMargin, innerMargin);
    _content->setSpacing(0);
    _footer->setContentsMargins(innerMargin, 0, innerMargin, innerMargin);
    _footer->setSpacing(0);
    _footerRow->hide();
    auto* column = new QVBoxLayout(_card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(body, 1);
    column->addWidget(_footerRow);
    // Wherever the focus comes from (a footer button, a click, the dialog itself), the control
    // that takes it is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [body](QWidget*, QWidget* focused) {
        if (focused && body->widget()->isAncestorOf(focused)) {
            body->ensureWidgetVisible(focused, 0, 8);
        }
    });

    auto* centre = new QVBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(_card, 0, Qt::AlignCenter);
    if (parent) {
        parent->window()->installEventFilter(this);
        _coverHostWindow();
    }
}

void OverlayDialog::setCardHeight(int height) {
    _cardHeight = height;
    _fitCard();
}

void OverlayDialog::widenCardTo(int width) {
    _cardWidth = std::max(_cardWidth, width);
    _fitCard();
}

void OverlayDialog::letListShrinkFirst() {
    _bodyContent->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void OverlayDialog::showEvent(QShowEvent* event) {
    if (_footer->count() > 0) {
        _footerRow->show();
        _content->setContentsMargins(_innerMargin, _innerMargin, _innerMargin, 0);
    }
    _coverHostWindow();
    _pictureHostWindow();
    QDialog::showEvent(event);
    _placeFirstFocus();
}

// The window manager hands the keyboard back to the window under a dialog only when the dialog
// was active as it closed; a dialog closed right after a question of its own was not yet, and the
// keyboard would be left with no window at all.
void OverlayDialog::done(int result) {
    QDialog::done(result);
    if (QWidget* host = _hostWindow(); host && host->isVisible()) {
        host->activateWindow();
    }
}

void OverlayDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (const QImage* window = _hostWindowImage()) {
        painter.drawImage(0, 0, *window);
    } else if (!_hostPicture.isNull()) {
        painter.drawPixmap(0, 0, _hostPicture);
    }
    painter.fillRect(rect(), barrierColor);
}

void OverlayDialog::resizeEvent(QResizeEvent* event) {
    _fitCard();
    QDialog::resizeEvent(event);
}

void OverlayDialog::mousePressEvent(QMouseEvent* event) {
    if (_closesOnOutsideClick && !_card->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

// Buttons here are never default buttons (Return in a field must not answer the dialog), so the
// focused button's Return comes up to the dialog, which presses it. Enter on the keypad counts as
// Return, as it does in every desktop dialog.
void OverlayDialog::keyPressEvent(QKeyEvent* event) {
    const bool isReturn = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                          (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    if (isReturn && button && button->isEnabled() && button->isVisible() && isAncestorOf(button)) {
        if (!button->property(returnDoesNotPress).toBool()) {
            button->animateClick();
        }
        event->accept();
        return;
    }
    // A text field passes Return on once it has taken what it wanted of it.
    if (isReturn && _mainButton && _mainButton->isEnabled() && _mainButton->isVisible() &&
        qobject_cast<QLineEdit*>(focusWidget())) {
        _mainButton->animateClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Only the window behind is followed here; what a subclass watches itself passes through.
bool OverlayDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != _hostWindow()) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Move:
        _coverHostWindow();
        break;
    case QEvent::Resize:
        _coverHostWindow();
        if (isVisible()) {
            _pictureHostWindow();
        }
        break;
    case QEvent::UpdateRequest:
        // The window repaints under the dialog (a list finishing its layout, a spinner turning):
        // the backdrop shows the window as it is, not as it was when the dialog opened.
        if (isVisible()) {
            _pictureHostWindowSoon();
        }
        break;
    default:
        break;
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
    _fitCard();
    setGeometry(QRect(host->mapToGlobal(QPoint(0, 0)), host->size()));
}

// No wider and no higher than the window leaves; the body scrolls what no longer fits.
void OverlayDialog::_fitCard() {
    const QWidget* host = _hostWindow();
    const QSize room = host ? host->size() - QSize(2 * windowMargin, 2 * windowMargin)
                            : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    _card->setFixedWidth(std::max(0, std::min(_cardWidth, room.width())));
    const int highest = std::max(0, room.height());
    if (_cardHeight > 0) {
        _card->setFixedHeight(std::min(_cardHeight, highest));
    } else {
        _card->setMinimumHeight(0);
        _card->setMaximumHeight(highest);
    }
}

// A window painted into an image in memory (on every platform that paints widgets without the
// graphics card) holds its picture as it last painted it: showing that costs a copy, where
// painting the whole window again takes longer than a frame with a large list in it. A window
// not painted that way yet, or of another size than the image, is painted again.
const QImage* OverlayDialog::_hostWindowImage() const {
    const QWidget* host = _hostWindow();
    if (!host || !host->isVisible() || !host->windowHandle() ||
        !host->windowHandle()->isExposed() || !host->backingStore()) {
        return nullptr;
    }
    const QPaintDevice* device = host->backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image) {
        return nullptr;
    }
    const auto* image = static_cast<const QImage*>(device);
    if (image->isNull() || image->deviceIndependentSize().toSize() != host->size()) {
        return nullptr;
    }
    return image;
}

void OverlayDialog::_pictureHostWindow() {
    _pictureDue = false;
    QWidget* host = _hostWindow();
    _hostPicture = host && !_hostWindowImage() ? host->grab() : QPixmap();
    update();
}

void OverlayDialog::_pictureHostWindowSoon() {
    if (_pictureDue) {
        return;
    }
    _pictureDue = true;
    QTimer::singleShot(0, this, [this] {
        if (_pictureDue) {
            _pictureHostWindow();
        }
    });
}

// Space right after opening must not close the dialog: the first focus goes to the control the
// dialog names, or to the first one that is not the close button.
void OverlayDialog::_placeFirstFocus() {
    if (_firstFocus) {
        _firstFocus->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto isCloseButton = [](const QWidget* widget) {
        return widget->objectName() == QLatin1String("closeButton") &&
               qobject_cast<const QToolButton*>(widget);
    };
    // A dialog that placed the focus itself keeps it there.
    if (QWidget* focused = focusWidget(); focused && !isCloseButton(focused)) {
        return;
    }
    for (QWidget* next = nextInFocusChain(); next && next != this;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(this) && next->isEnabled() &&
            isAncestorOf(next) && !isCloseButton(next)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QPushButton* OverlayDialog::makeButton(const QString& text, const QString& objectName,
                                       QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QAbstractButton* OverlayDialog::makeCloseButton(QWidget* parent) {
    auto* close = new QToolButton(parent);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAccessibleName(tr("Close"));
    close->setToolTip(tr("Close"));
    close->setIcon(HobwrightTheme::icon(QStringLiteral("close"), palette::textSecondary, 22));
    close->setIconSize(QSize(22, 22));
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    return close;
}

void OverlayDialog::setMainButton(QAbstractButton* button) {
    _mainButton = button;
}

void OverlayDialog::keepReturnFromPressing(QAbstractButton* button) {
    button->setProperty(returnDoesNotPress, true);
}

} // namespace hobwright
