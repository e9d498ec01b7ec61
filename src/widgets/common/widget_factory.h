#pragma once

#include <QString>
#include <Qt>

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

namespace hobwright {

// The small widgets that views and dialogs build alike.

// A label that shows `text` as typed, never as markup: names come from files. `styleSheet` is
// the label's own (see theme/style_parts.h).
QLabel* textLabel(const QString& text, const QString& styleSheet = QString(),
                  QWidget* parent = nullptr);

// A line one pixel thick in the border colour, across the width of its row (or, standing, the
// height of its column).
QFrame* divider(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

// A frameless area that scrolls `content` and shows what lies behind it.
QScrollArea* scrollArea(QWidget* content, QWidget* parent = nullptr);
// The same for a column of rows whose controls take the focus: it scrolls up and down only, and
// takes no focus itself, so that the focus goes straight to a row and the area follows it.
QScrollArea* rowScrollArea(QWidget* rows, const QString& objectName);

} // namespace hobwright
