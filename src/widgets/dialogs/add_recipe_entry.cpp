/*
 * Builds one entry of a choice list and turns mouse and keyboard input into two signals: clicked
 * for choosing the entry, activated for taking it. Input handlers only emit; after construction
 * the highlight and the Tab stop change only through setHighlighted and setTabStop, so a listener
 * has to update them. Arrow keys find the neighbouring entry through the parent's layout, which
 * means entries must be added to that layout in display order.
 */
#include "widgets/dialogs/add_recipe_entry.h"

#include "theme/hobwright_theme.h"
#include "theme/style_parts.h"
#include "widgets/common/accessible_role.h"
#include "widgets/common/widget_factory.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

namespace hobwright {

namespace {

// Names come from device files, so they are shown as plain text, never as markup.
QLabel* entryLabel(const QString& text, const QColor& color, int pixelSize, const QString& name) {
    QLabel* label = textLabel(text, style_parts::textOverParent(color, pixelSize));
    label->setObjectName(name);
    return label;
}

} // namespace

AddRecipeEntry::AddRecipeEntry(const QString& key, const QString& title, const QString& description,
                               QWidget* chip, QWidget* parent)
    : QFrame(parent), _key(key) {
    setObjectName(QStringLiteral("addRecipeEntry"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::RadioButton);
    // Read once, here: the chip must not be null and needs its accessible name before it is passed
    // in, as a later change to it would not reach this name.
    setAccessibleName(
        QStringList{title, description, chip->accessibleName()}.join(QStringLiteral(", ")));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(16);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(entryLabel(title, palette::textPrimary, 14, QStringLiteral("entryTitle")));
    QLabel* details =
        entryLabel(description, palette::textSecondary, 13, QStringLiteral("entryDescription"));
    // Descriptions in longer languages take a second line rather than widen the list.
    details->setWordWrap(true);
    texts->addWidget(details);
    layout->addLayout(texts, 1);
    layout->addWidget(chip, 0, Qt::AlignVCenter);
    // Applies the first style sheet and the unchecked state, which the field's default value alone
    // would not do.
    setHighlighted(false);
}

void AddRecipeEntry::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    // The object name in the selector keeps the background off the labels and the chip inside.
    setStyleSheet(QStringLiteral("#addRecipeEntry { background: %1; border-radius: 6px; }")
                      .arg(highlighted ? palette::border.name() : QStringLiteral("transparent")));
    setAccessibleChecked(this, highlighted);
}

void AddRecipeEntry::setTabStop(bool tabStop) {
    // ClickFocus only takes the entry out of the Tab order; a click and the setFocus call behind
    // the arrow keys still reach it.
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void AddRecipeEntry::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
        emit clicked();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The order matters: a directly connected listener has recorded the choice by the time
        // activated arrives.
        emit clicked();
        emit activated();
        event->accept();
        return;
    case Qt::Key_Down:
    case Qt::Key_Up:
        _focusNeighbour(event->key() == Qt::Key_Down ? 1 : -1);
        event->accept();
        return;
    default:
        // The base class ignores the key, so it travels on to the parent, as Escape must to close
        // a dialog.
        QFrame::keyPressEvent(event);
    }
}

// The entries of one list, in the order they are shown.
void AddRecipeEntry::_focusNeighbour(int step) {
    QWidget* list = parentWidget();
    if (!list || !list->layout()) {
        return;
    }
    QList<AddRecipeEntry*> entries;
    for (int i = 0; i < list->layout()->count(); ++i) {
        // Spacers and nested layouts have no widget and drop out here, as do hidden entries, so a
        // step lands on the next entry that can be seen.
        if (auto* entry = qobject_cast<AddRecipeEntry*>(list->layout()->itemAt(i)->widget());
            entry && entry->isVisible()) {
            entries << entry;
        }
    }
    // There is no wrapping round. With three entries, Down on index 2 gives 3 and Up on index 0
    // gives -1, and both leave the focus where it is.
    const qsizetype next = entries.indexOf(this) + step;
    if (next < 0 || next >= entries.size()) {
        return;
    }
    AddRecipeEntry* neighbour = entries.at(next);
    neighbour->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Choice follows focus, as in a group of radio buttons; the signal comes from the neighbour,
    // not from this entry.
    emit neighbour->clicked();
    for (QWidget* ancestor = list; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(ancestor)) {
            scroll->ensureWidgetVisible(neighbour);
            break;
        }
    }
}

// A double click chooses the entry and takes it, whatever was chosen before.
void AddRecipeEntry::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends press, release, double click, release, so one double click emits clicked three
    // times and activated once. Listeners must bear the repeats.
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        emit activated();
    }
    event->accept();
}

// Accepting the press makes the release come here too, wherever inside the entry it began.
void AddRecipeEntry::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void AddRecipeEntry::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the entry cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    event->accept();
}

} // namespace hobwright
