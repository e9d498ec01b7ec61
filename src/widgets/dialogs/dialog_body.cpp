#include "widgets/dialogs/dialog_body.h"

#include "theme/style_parts.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace hobwright {

namespace {
// Room for a few lines of text, so that a scrolled body still shows what it scrolls.
constexpr int shortestHeight = 48;
} // namespace

DialogBody::DialogBody(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("dialogBody"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    // The scroll bar keeps clear of the card's round corners.
    verticalScrollBar()->setObjectName(QStringLiteral("dialogBodyScrollBar"));
    setStyleSheet(style_parts::transparentScrollArea() +
                  QStringLiteral(" QScrollBar#dialogBodyScrollBar:vertical { margin: 12px 2px; }"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

// A scroll area's own hint is capped at a couple of dozen lines; the body asks for all it holds.
QSize DialogBody::sizeHint() const {
    if (!widget()) {
        return QScrollArea::sizeHint();
    }
    QSize content = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    // Wrapped text asks for its height at the width the card gives it.
    if (widget()->hasHeightForWidth() && width() > 0) {
        content.setHeight(std::max(content.height(), widget()->heightForWidth(width())));
    }
    return content + QSize(2 * frameWidth(), 2 * frameWidth());
}

void DialogBody::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) {
        updateGeometry();
    }
}

QSize DialogBody::minimumSizeHint() const {
    if (!widget()) {
        return QScrollArea::minimumSizeHint();
    }
    const int width = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width();
    return {width + 2 * frameWidth(), shortestHeight};
}

} // namespace hobwright
