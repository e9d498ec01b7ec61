#include "widgets/dialogs/dialog_body.h"

#include "theme/style_parts.h"

#include <QScrollBar>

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
    setStyleSheet(style_parts::transparentScrollArea());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

// A scroll area's own hint is capped at a couple of dozen lines; the body asks for all it holds.
QSize DialogBody::sizeHint() const {
    if (!widget()) {
        return QScrollArea::sizeHint();
    }
    const QSize content = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    return content + QSize(2 * frameWidth(), 2 * frameWidth());
}

QSize DialogBody::minimumSizeHint() const {
    if (!widget()) {
        return QScrollArea::minimumSizeHint();
    }
    const int width = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width();
    return {width + 2 * frameWidth(), shortestHeight};
}

} // namespace hobwright
