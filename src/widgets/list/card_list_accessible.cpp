/*
 * Presents a QListView to assistive technology as a table and makes its cells on demand. Row
 * queries go through rowCount(), which first calls _followModel, so a model changed on the view is
 * noticed at the next question rather than by a signal. child() makes a cell the first time its
 * row is asked for and keeps its id by row in _cells; the model's signals then renumber or drop
 * those cells. The other ways to a cell, by point, focus, position or selection, lead through
 * child().
 */
#include "widgets/list/card_list_accessible.h"

#include "widgets/list/card_list_cell_accessible.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QListView>

namespace hobwright {

CardListAccessible::CardListAccessible(QListView* view)
    : QAccessibleWidget(view, QAccessible::Table) {}

CardListAccessible::~CardListAccessible() {
    // The connections belong to the model and the view, either of which can outlive this object,
    // and their lambdas hold `this`. Left in place, they would call into a destroyed object at the
    // next model change.
    for (const QMetaObject::Connection& connection : std::as_const(_modelConnections)) {
        QObject::disconnect(connection);
    }
    _forgetCells();
}

void* CardListAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        // The cast moves the pointer to the table base of this object, which lies elsewhere than
        // the widget base. Since the result is a void*, the caller cannot make up for a missing
        // cast.
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QListView* CardListAccessible::view() const {
    return static_cast<QListView*>(widget());
}

// Const, with mutable members, because it runs from const queries. It returns at once while the
// model is the same; otherwise it drops the old connections and cells before taking up the new
// model.
void CardListAccessible::_followModel() const {
    QAbstractItemModel* model = view()->model();
    if (model == _model) {
        return;
    }
    for (const QMetaObject::Connection& connection : std::as_const(_modelConnections)) {
        QObject::disconnect(connection);
    }
    _modelConnections.clear();
    // Rows of the old model say nothing about the new one, so no cell is carried over.
    _forgetCells();
    _model = model;
    if (!model) {
        return;
    }
    // Cells whose row still exists stay and now read the new card there; the rest go. A reset from
    // 10 rows to 4 drops the cells of rows 4 to 9.
    const auto keepRows = [this] { _forgetCells(rowCount()); };
    _modelConnections << QObject::connect(model, &QAbstractItemModel::modelReset, view(), keepRows)
                      << QObject::connect(model, &QAbstractItemModel::layoutChanged, view(),
                                          keepRows)
                      << QObject::connect(model, &QAbstractItemModel::rowsMoved, view(), keepRows)
                      << QObject::connect(model, &QAbstractItemModel::rowsInserted, view(),
                                          [this](const QModelIndex&, int first, int last) {
                                              _rowsInserted(first, last);
                                          })
                      << QObject::connect(model, &QAbstractItemModel::rowsRemoved, view(),
                                          [this](const QModelIndex&, int first, int last) {
                                              _rowsRemoved(first, last);
                                          });
}

// Cells at or after the first new row move down by the number of rows added: with rows 2 to 3
// inserted, the cell of row 5 becomes 7 and that of row 1 stays. A new map is filled because
// changing keys in place could run into entries not yet moved. An id that no longer has an
// interface is left out.
void CardListAccessible::_rowsInserted(int first, int last) const {
    std::unordered_map<int, QAccessible::Id> moved;
    for (const auto& [row, id] : _cells) {
        const int now = row >= first ? row + (last - first + 1) : row;
        if (auto* cell =
                static_cast<CardListCellAccessible*>(QAccessible::accessibleInterface(id))) {
            cell->setRow(now);
            moved.emplace(now, id);
        }
    }
    _cells = std::move(moved);
}

// The reverse of _rowsInserted: with rows 2 to 3 removed, their cells are deleted, the cell of row
// 5 becomes 3 and that of row 1 stays.
void CardListAccessible::_rowsRemoved(int first, int last) const {
    std::unordered_map<int, QAccessible::Id> kept;
    for (const auto& [row, id] : _cells) {
        if (row >= first && row <= last) {
            QAccessible::deleteAccessibleInterface(id);
            continue;
        }
        const int now = row > last ? row - (last - first + 1) : row;
        if (auto* cell =
                static_cast<CardListCellAccessible*>(QAccessible::accessibleInterface(id))) {
            cell->setRow(now);
            kept.emplace(now, id);
        }
    }
    _cells = std::move(kept);
}

void CardListAccessible::_forgetCells(int fromRow) const {
    for (auto cell = _cells.begin(); cell != _cells.end();) {
        if (cell->first >= fromRow) {
            QAccessible::deleteAccessibleInterface(cell->second);
            // erase returns the next entry, so the loop steps forward itself only when it keeps a
            // cell.
            cell = _cells.erase(cell);
        } else {
            ++cell;
        }
    }
}

int CardListAccessible::rowCount() const {
    _followModel();
    // _model is a QPointer and turns null when the model is destroyed, which then counts as no
    // rows.
    return _model ? _model->rowCount(view()->rootIndex()) : 0;
}

int CardListAccessible::columnCount() const {
    return rowCount() > 0 ? 1 : 0;
}

int CardListAccessible::childCount() const {
    return rowCount();
}

// The same row gives the same cell until the rows change, so that a screen reader can tell the
// card it is on from another.
QAccessibleInterface* CardListAccessible::child(int index) const {
    // rowCount() comes before the lookup because it may find a new model and empty _cells.
    if (index < 0 || index >= rowCount()) {
        return nullptr;
    }
    if (const auto found = _cells.find(index); found != _cells.end()) {
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(found->second)) {
            return cell;
        }
        // The id is known but its interface is gone; the entry must go too, or emplace below would
        // leave the old id in place.
        _cells.erase(found);
    }
    auto* cell = new CardListCellAccessible(view(), index);
    // Registering hands the cell to Qt's accessibility cache, which is why cells are removed
    // through deleteAccessibleInterface and not with delete.
    _cells.emplace(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int CardListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Role and parent are checked before the cast, since a caller may pass any interface.
    if (!child || child->role() != QAccessible::Cell || child->parent() != this) {
        return -1;
    }
    const auto* cell = static_cast<const CardListCellAccessible*>(child);
    return cell->isValid() ? cell->rowIndex() : -1;
}

QAccessibleInterface* CardListAccessible::childAt(int x, int y) const {
    // Accessibility gives screen coordinates, while indexAt expects those of the viewport.
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* CardListAccessible::focusChild() const {
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? child(current.row()) : nullptr;
}

QAccessibleInterface* CardListAccessible::cellAt(int row, int column) const {
    return column == 0 ? child(row) : nullptr;
}

int CardListAccessible::selectedCellCount() const {
    return selectedRowCount();
}

QList<QAccessibleInterface*> CardListAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const int row : selectedRows()) {
        if (QAccessibleInterface* cell = child(row)) {
            cells << cell;
        }
    }
    return cells;
}

int CardListAccessible::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

// The rows come in the selection model's order, which is not sorted.
QList<int> CardListAccessible::selectedRows() const {
    QList<int> rows;
    if (const QItemSelectionModel* selection = view()->selectionModel()) {
        for (const QModelIndex& index : selection->selectedIndexes()) {
            rows << index.row();
        }
    }
    return rows;
}

bool CardListAccessible::isRowSelected(int row) const {
    const QItemSelectionModel* selection = view()->selectionModel();
    return selection && row >= 0 && row < rowCount() &&
           selection->isRowSelected(row, view()->rootIndex());
}

bool CardListAccessible::selectRow(int row) {
    // rowCount() also brings _model up to date, and a row below it means that the model is not
    // null, so the line after may use it.
    if (!view()->selectionModel() || row < 0 || row >= rowCount()) {
        return false;
    }
    const QModelIndex index = _model->index(row, view()->modelColumn(), view()->rootIndex());
    // With single selection the new row replaces the old one; in the other modes it is added to
    // what is selected.
    const auto how = view()->selectionMode() == QAbstractItemView::SingleSelection
                         ? QItemSelectionModel::ClearAndSelect
                         : QItemSelectionModel::Select;
    view()->selectionModel()->select(index, how);
    return true;
}

bool CardListAccessible::unselectRow(int row) {
    // This also turns away rows out of range and a view without a selection model, so neither is
    // checked again below.
    if (!isRowSelected(row)) {
        return false;
    }
    const QModelIndex index = _model->index(row, view()->modelColumn(), view()->rootIndex());
    view()->selectionModel()->select(index, QItemSelectionModel::Deselect);
    return true;
}

// The model's own signals, which come also while no screen reader listens, keep the cells.
void CardListAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

} // namespace hobwright
