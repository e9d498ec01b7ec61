/*
 * Answers for one card by looking it up in the view's model at each question. It stores just the
 * view and a row number, which CardListAccessible corrects through setRow as rows come and go.
 * Text, place on screen and state all start from _index(), and an invalid index gives empty
 * answers or the invalid state.
 */
#include "widgets/list/card_list_cell_accessible.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QWindow>

namespace hobwright {

CardListCellAccessible::CardListCellAccessible(QListView* view, int row) : _view(view), _row(row) {}

void* CardListCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}

// Made anew each time, because a QModelIndex that is kept may no longer be right once the model
// changes. It is invalid when the view is gone, as the QPointer is then null, or has no model.
QModelIndex CardListCellAccessible::_index() const {
    if (!_view || !_view->model()) {
        return {};
    }
    return _view->model()->index(_row, _view->modelColumn(), _view->rootIndex());
}

bool CardListCellAccessible::isValid() const {
    return _index().isValid();
}

QWindow* CardListCellAccessible::window() const {
    // windowHandle() is null until the top-level widget has a native window.
    return _view ? _view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* CardListCellAccessible::parent() const {
    return _view ? QAccessible::queryAccessibleInterface(_view) : nullptr;
}

QString CardListCellAccessible::text(QAccessible::Text t) const {
    const QModelIndex index = _index();
    switch (t) {
    case QAccessible::Name: {
        const QString spoken = index.data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? index.data(Qt::DisplayRole).toString() : spoken;
    }
    case QAccessible::Description: {
        const QString description = index.data(Qt::AccessibleDescriptionRole).toString();
        // An invalid index must return here, since _view may be null and is used below. For a
        // valid one the row counts from 1: row 2 of 60000 reads "3 of 60000".
        if (!description.isEmpty() || !index.isValid()) {
            return description;
        }
        // A table's cells say nothing of where they stand: the card's place is its description.
        return QCoreApplication::translate("hobwright::CardListAccessible", "%1 of %2",
                                           "a card's place in the list, read after the card")
            .arg(_row + 1)
            .arg(_view->model()->rowCount(_view->rootIndex()));
    }
    default:
        return {};
    }
}

QRect CardListCellAccessible::rect() const {
    const QModelIndex index = _index();
    if (!index.isValid()) {
        return {};
    }
    // visualRect is relative to the viewport, and accessibility expects screen coordinates.
    const QRect shown = _view->visualRect(index);
    return shown.translated(_view->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State CardListCellAccessible::state() const {
    QAccessible::State state;
    const QModelIndex index = _index();
    if (!index.isValid()) {
        state.invalid = true;
        return state;
    }
    const Qt::ItemFlags flags = index.flags();
    state.disabled = !(flags & Qt::ItemIsEnabled);
    state.selectable = flags.testFlag(Qt::ItemIsSelectable);
    state.selected = isSelected();
    state.focusable = true;
    state.focused = _view->hasFocus() && _view->currentIndex() == index;
    // Both rectangles are in screen coordinates. A card that is partly scrolled out still
    // intersects the viewport and so is not reported as off screen.
    const QRect viewport(_view->viewport()->mapToGlobal(QPoint(0, 0)), _view->viewport()->size());
    if (!viewport.intersects(rect())) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

bool CardListCellAccessible::isSelected() const {
    const QModelIndex index = _index();
    // A valid index implies that _view is not null.
    return index.isValid() && _view->selectionModel() && _view->selectionModel()->isSelected(index);
}

} // namespace hobwright
