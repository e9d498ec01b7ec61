/*
 * Keeps a message bar laid over the bottom edge of its parent, outside any layout of that parent.
 * showMessage() sets the text, places the bar and starts a single-shot timer that hides it. An
 * event filter on the parent places the bar again when the parent is resized.
 */
#include "widgets/views/snack_bar.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "widgets/common/accessible_role.h"

#include <QEvent>
#include <QHBoxLayout>

namespace hobwright {

namespace {
constexpr int margin = 16;
constexpr int maxWidth = 640;
} // namespace

SnackBar::SnackBar(QWidget* parent) : QWidget(parent), _label(new QLabel(this)) {
    setObjectName(QStringLiteral("snackBar"));
    setAttribute(Qt::WA_StyledBackground);
    setAnnouncesItself(this);
    setStyleSheet(style_parts::card(QStringLiteral("#snackBar"), 6, true) +
                  QStringLiteral(" QLabel { %1 }").arg(style_parts::text(palette::textPrimary)));
    _label->setWordWrap(true);
    _label->setTextFormat(Qt::PlainText);
    _label->setFont(HobwrightTheme::font(TextStyle::bodyLarge));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(_label);

    _hideTimer.setSingleShot(true);
    connect(&_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    // The parent must not be null: it is the bar's frame of reference, and its resize events reach
    // eventFilter() from here on.
    parent->installEventFilter(this);
    hide();
}

void SnackBar::showMessage(const QString& message, int durationMs) {
    _label->setText(message);
    setAccessibleName(message);
    _placeAtBottom();
    raise();
    announceAlert(this);
    // Starting a running timer restarts it, so a new message gets its full time.
    _hideTimer.start(durationMs);
}

QString SnackBar::message() const {
    return isVisible() ? _label->text() : QString();
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        _placeAtBottom();
    }
    return QWidget::eventFilter(watched, event);
}

void SnackBar::_placeAtBottom() {
    const QWidget* host = parentWidget();
    // A host 1000 wide gives a bar of 640 at x 180; one 400 wide gives 368 at x 16.
    const int width = qMin(maxWidth, host->width() - 2 * margin);
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setGeometry((host->width() - width) / 2, host->height() - height - margin, width, height);
}

} // namespace hobwright
