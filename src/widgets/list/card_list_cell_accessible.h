#pragma once

#include <QAccessible>
#include <QPointer>

class QListView;
class QModelIndex;

namespace hobwright {

// One card of a CardListAccessible, as a cell of its only column: read by the card's spoken
// text and its place in the list ("3 of 60000"), selected and focused as the view's selection
// and current card are.
class CardListCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CardListCellAccessible(QListView* view, int row);

    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return _row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    void setRow(int row) { _row = row; }

private:
    QModelIndex _index() const;

    QPointer<QListView> _view;
    int _row;
};

} // namespace hobwright
