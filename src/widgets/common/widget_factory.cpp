/*
 * Creates small widgets with their shared settings already applied and returns them as plain
 * pointers. A widget made without a parent belongs to the caller until a layout or a parent takes
 * it.
 */
#include "widgets/common/widget_factory.h"

#include "theme/style_parts.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>

namespace hobwright {

QLabel* textLabel(const QString& text, const QString& styleSheet, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (!styleSheet.isEmpty()) {
        label->setStyleSheet(styleSheet);
    }
    return label;
}

QFrame* divider(QWidget* parent, Qt::Orientation orientation) {
    auto* line = new QFrame(parent);
    if (orientation == Qt::Horizontal) {
        line->setFixedHeight(1);
    } else {
        line->setFixedWidth(1);
    }
    line->setStyleSheet(style_parts::divider());
    return line;
}

QScrollArea* scrollArea(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the size of the viewport instead of keeping its own.
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(style_parts::transparentScrollArea());
    // The scroll area takes ownership of the content here, so the caller must not delete it.
    scroll->setWidget(content);
    return scroll;
}

QScrollArea* rowScrollArea(QWidget* rows, const QString& objectName) {
    QScrollArea* scroll = scrollArea(rows);
    scroll->setObjectName(objectName);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

} // namespace hobwright
